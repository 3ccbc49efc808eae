#pragma once
// The silent abort: stops the current action and shows nothing. One type for the whole module,
// so the guard of event handlers and the dataset layer speak of the same thing.
#include <exception>

namespace brexa {

class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

} // namespace brexa
