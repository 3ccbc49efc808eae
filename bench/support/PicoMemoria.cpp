/*
 * Replaces the C allocator's entry points with wrappers that call glibc's internal __libc_
 * functions and keep two atomic totals: bytes of live blocks, measured by malloc_usable_size, and
 * the highest value that total has reached. zeraPicoMemoria lowers the peak to the current live
 * total, so picoMemoria minus memoriaEmUso gives the rise over a span.
 */
#include "PicoMemoria.h"

#include <atomic>
#include <cstddef>
#include <malloc.h>

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);
void* __libc_memalign(size_t, size_t);
}

namespace {
std::atomic<long long> g_vivo{0};
std::atomic<long long> g_pico{0};
void cresceu(void* p) {
    if (!p) return;
    // Counts usable size, not the requested size, because free sees only the pointer, and the same
    // measure on both sides keeps the total balanced.
    const long long agora = g_vivo += static_cast<long long>(malloc_usable_size(p));
    long long pico = g_pico.load();
    // Raises the peak only while the new total is higher; a failed exchange reloads pico and
    // compares again, so concurrent threads never lower it.
    while (agora > pico && !g_pico.compare_exchange_weak(pico, agora)) {
    }
}
void encolheu(void* p) {
    if (p) g_vivo -= static_cast<long long>(malloc_usable_size(p));
}
} // namespace

extern "C" {
void* malloc(size_t n) {
    void* p = __libc_malloc(n);
    cresceu(p);
    return p;
}
void* calloc(size_t a, size_t b) {
    void* p = __libc_calloc(a, b);
    cresceu(p);
    return p;
}
void* realloc(void* antigo, size_t n) {
    // The old block is subtracted first, since the new one may lie elsewhere with a different
    // usable size. A zero-size realloc that returns null is not added back.
    encolheu(antigo);
    void* p = __libc_realloc(antigo, n);
    if (p)
        cresceu(p);
    else if (n)
        cresceu(antigo); // failed: the old block stays
    return p;
}
void free(void* p) {
    encolheu(p);
    __libc_free(p);
}
void* memalign(size_t a, size_t n) {
    void* p = __libc_memalign(a, n);
    cresceu(p);
    return p;
}
void* aligned_alloc(size_t a, size_t n) {
    // Routed through memalign so that these blocks are counted as well.
    return memalign(a, n);
}
int posix_memalign(void** saida, size_t a, size_t n) {
    *saida = memalign(a, n);
    return *saida ? 0 : 12;
}
}

namespace brexa::bench {

long long memoriaEmUso() {
    return g_vivo.load();
}

void zeraPicoMemoria() {
    // Starts a new span from what is live now, not from zero.
    g_pico = g_vivo.load();
}

long long picoMemoria() {
    return g_pico.load();
}

} // namespace brexa::bench
