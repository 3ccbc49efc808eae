#pragma once
// Failures of the dataset layer. Everything is an exception: a server error keeps the
// server's own text and SQLSTATE, a misuse of the layer has an empty SQLSTATE.
#include "base/Abort.h"

#include <QString>

#include <exception>
#include <string>

namespace brexa::db {

class DatabaseError : public std::exception {
public:
    explicit DatabaseError(QString message, QString sqlState = {}, QString detail = {});
    // The server's primary message (or the layer's own text).
    const QString& message() const { return m_message; }
    // Five-character SQLSTATE of a server error; empty for errors raised by the layer itself.
    const QString& sqlState() const { return m_sqlState; }
    const QString& detail() const { return m_detail; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    QString m_message;
    QString m_sqlState;
    QString m_detail;
    std::string m_what;
};

// The silent abort (one type for the module): deliberately not derived from DatabaseError, so a
// handler that reports database errors lets it through.
using brexa::Abort;

[[noreturn]] inline void abort() {
    throw Abort();
}

} // namespace brexa::db
