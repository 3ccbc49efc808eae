#pragma once
// How a test class of a shared test binary is found: its unit registers a run function under the
// class name (testregistry.h), and testmain.cpp calls the one asked for.
namespace brexa::test {

using TestRun = int (*)(int argc, char* argv[]);

struct TestRegistration {
    TestRegistration(const char* name, TestRun run);
};

} // namespace brexa::test
