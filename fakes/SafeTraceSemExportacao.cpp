// A library in the traceability library's place that lacks its export: the module must say so.
extern "C" __attribute__((visibility("default"))) int outraFuncao() {
    return 0;
}
