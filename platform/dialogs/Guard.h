#pragma once
// The silent abort and the guard every event handler runs under: an Abort stops the current
// action and shows nothing, any other exception goes to the installed handler (the error form),
// and without one its text is shown through the message service.
#include "base/Abort.h"

#include <exception>
#include <functional>

namespace brexa {

using ExceptionHandler = std::function<void(const std::exception_ptr&)>;

// Installs the handler of every exception but Abort that reaches a guard; returns the one it
// replaces. An empty handler goes back to showing the text through the message service.
ExceptionHandler setExceptionHandler(ExceptionHandler handler);

// Runs an event handler. Returns true when it ran to its end, false when it stopped with an
// exception (silent abort included). No exception leaves the guard.
bool guard(const std::function<void()>& handler);

// What the guard does without a handler: the exception's text in an error box.
void showException(const std::exception_ptr& error);

} // namespace brexa
