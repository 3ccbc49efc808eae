// The module's only public symbols: the three calls of the host.
#include "Application.h"
#include "lifecycle/Library.h"

#include <QCoreApplication>

#include <cstdint>

#define BREXA_EXPORT extern "C" __attribute__((visibility("default")))

// Only the second argument, the host's session handle, is read.
BREXA_EXPORT void DBSync(void* /*unused*/, void* handle, void* /*unused*/) {
    brexa::core::DBSync(static_cast<PGconn*>(handle));
}

// Only the low byte of Modal counts.
BREXA_EXPORT void Ex_F_NotasEntrada(void* /*unused*/, std::uintptr_t Modal) {
    brexa::core::Ex_F_NotasEntrada((Modal & 0xFF) != 0);
}

BREXA_EXPORT void LibExit() { brexa::core::LibExit(); }

namespace {
// The library's main block runs at load when the host is a Qt program; otherwise the first
// DBSync runs it, after making the application object.
__attribute__((constructor)) void libraryLoaded() {
    if (QCoreApplication::instance()) brexa::core::Load();
}

__attribute__((destructor)) void libraryUnloaded() { brexa::core::Application::release(); }
} // namespace
