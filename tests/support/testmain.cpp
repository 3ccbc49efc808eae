// main() of a shared test binary: `tests_<area> <class> [QtTest options]` runs one test class, as
// CTest does for each; without a test name it runs every one in turn, each in its own process, as
// a fresh binary would.
#include "testrun.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace brexa::test {

static std::map<std::string, TestRun>& registeredTests() {
    static std::map<std::string, TestRun> tests;
    return tests;
}

TestRegistration::TestRegistration(const char* name, TestRun run) {
    registeredTests()[name] = run;
}

} // namespace brexa::test

namespace {

int runInChild(const char* self, const std::string& name) {
    const pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        execl("/proc/self/exe", self, name.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    const auto& tests = brexa::test::registeredTests();
    if (argc > 1 && argv[1][0] != '-') {
        const auto it = tests.find(argv[1]);
        if (it == tests.end()) {
            std::fprintf(stderr, "%s: no test named %s; the tests of this binary are:\n", argv[0], argv[1]);
            for (const auto& [name, run] : tests)
                std::fprintf(stderr, "  %s\n", name.c_str());
            return 2;
        }
        // The test sees its own options, with the binary's name in front.
        argv[1] = argv[0];
        return it->second(argc - 1, argv + 1);
    }
    if (argc > 1) {
        std::fprintf(stderr, "usage: %s [test [QtTest options]]\n", argv[0]);
        return 2;
    }
    int failed = 0;
    for (const auto& [name, run] : tests)
        if (runInChild(argv[0], name) != 0) {
            std::fprintf(stderr, "%s: %s failed\n", argv[0], name.c_str());
            ++failed;
        }
    std::printf("%s: %zu tests, %d failed\n", argv[0], tests.size(), failed);
    return failed ? 1 : 0;
}
