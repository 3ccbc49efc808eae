#pragma once
// The module's application object: makes sure a Qt application exists (a host that is not a Qt
// program gets one), owns the module-wide instances and releases what is left when the
// library unloads.
#include <QObject>

namespace brexa::core {

class Application {
public:
    // Creates the QApplication when the host has none. Returns true when one exists afterwards.
    static bool ensureQApplication();
    // Parent of the module-wide objects; lives until the library unloads.
    static QObject* owner();
    // Frees what the owner still holds (the library's unload calls it).
    static void release();
};

} // namespace brexa::core
