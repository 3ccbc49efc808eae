#pragma once
// A text that should hold a number (or hexadecimal digits) and does not. The check-digit and
// hex routines raise it where the user typed something that cannot be read.
#include <QString>

#include <stdexcept>

namespace brexa {

class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

} // namespace brexa
