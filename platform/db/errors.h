#pragma once
// Failures of the dataset layer. Everything is an exception: a server error keeps the
// server's own text and SQLSTATE; a lost connection has a SQLSTATE of class 08 (or the
// server's 57P01-57P03 when it ended the session); a misuse of the layer, or a value the layer
// refuses, has an empty SQLSTATE.
#include "base/Abort.h"

#include <QString>

#include <exception>
#include <string>

namespace brexa::db {

class DatabaseError : public std::exception {
public:
    explicit DatabaseError(QString message, QString sqlState = {}, QString detail = {});
    // A guarded write refused because another session changed what it would overwrite since the
    // record was read (UpdateSQL::setChangedColumnsOnly); the message is the clerk's.
    static DatabaseError conflict(QString message);
    // The server's primary message (or the layer's own text).
    const QString& message() const { return m_message; }
    // Five-character SQLSTATE of a server error; empty for errors raised by the layer itself.
    const QString& sqlState() const { return m_sqlState; }
    const QString& detail() const { return m_detail; }
    // The session with the server is gone: nothing more can run on it.
    bool isConnectionLost() const;
    // Raised by the layer itself (misuse, a value that does not fit its field), not the server.
    bool isLayerError() const { return m_sqlState.isEmpty() && !m_conflict; }
    // Another session changed the record since it was read: reading it again is the way on.
    bool isConflict() const { return m_conflict; }
    // The server gave up the work only because of other sessions working at the same moment
    // (deadlock, serialization failure, lock not available): the same work may simply be run again.
    bool isRetryable() const;
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    QString m_message;
    QString m_sqlState;
    QString m_detail;
    std::string m_what;
    bool m_conflict = false;
};

// The silent abort (one type for the module): deliberately not derived from DatabaseError, so a
// handler that reports database errors lets it through.
using brexa::Abort;

[[noreturn]] inline void abort() {
    throw Abort();
}

} // namespace brexa::db
