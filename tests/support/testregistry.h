#pragma once
// The test classes of one area share one binary (cmake/Brexa.cmake, brexa_add_test). This header
// is included ahead of every unit of such a test: QTEST_MAIN, QTEST_GUILESS_MAIN and
// QTEST_APPLESS_MAIN keep their meaning (the same application object, the same qExec) but register
// the class under its name instead of defining main(); testmain.cpp runs the one named on the
// command line.
#include "testrun.h"

#include <QtTest/qtest.h>

#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                                                  \
    static int brexaRunTest_##TestObject(int argc, char* argv[]) {                                                        \
        TESTLIB_SELFCOVERAGE_START(#TestObject)                                                              \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                   \
        __VA_ARGS__                                                                                          \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }                                                                                                        \
    static const ::brexa::test::TestRegistration brexaTestRegistration_##TestObject(#TestObject,                 \
                                                                                   brexaRunTest_##TestObject);
