#pragma once
// A clerk in a process of his own, for the cases where clerks save at once: the process says what
// it does one line at a time (diz), works on a session of its own (SessaoEscrivao) and waits for
// the test's word before it saves (esperaOrdem). Header only: the test links brexa_db and
// brexa_dialogs through its libraries.
#include "db/database.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"

#include <libpq-fe.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace brexa::test {

// One line on the output, at once.
inline void diz(const QString& linha) {
    QString l = linha;
    std::puts(qPrintable(l.replace(u'\n', u' ')));
    std::fflush(stdout);
}

// Says "PRONTO" and waits for a line on the input.
inline void esperaOrdem() {
    diz(QStringLiteral("PRONTO"));
    std::string ordem;
    std::getline(std::cin, ordem);
}

// The clerk's session: the connection of `conninfo` bound to a Database, the message boxes
// recorded in `mensagens` and every error that reaches the handler said as "ERRO <text>". A
// connection refused is said as "ERRO <why>" and leaves ok() false.
class SessaoEscrivao {
public:
    explicit SessaoEscrivao(const char* conninfo) : m_conexao(PQconnectdb(conninfo)) {
        if (PQstatus(m_conexao) != CONNECTION_OK) {
            diz(QStringLiteral("ERRO ") + QString::fromUtf8(PQerrorMessage(m_conexao)));
            return;
        }
        m_banco = std::make_unique<db::Database>();
        m_banco->bind(m_conexao);
        m_servico = std::make_unique<ScopedMessageService>(mensagens);
        setExceptionHandler([](const std::exception_ptr& e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                diz(QStringLiteral("ERRO ") + QString::fromUtf8(x.what()));
            }
        });
    }
    ~SessaoEscrivao() {
        if (m_banco) setExceptionHandler(nullptr);
        m_servico.reset();
        m_banco.reset();
        PQfinish(m_conexao);
    }
    SessaoEscrivao(const SessaoEscrivao&) = delete;
    SessaoEscrivao& operator=(const SessaoEscrivao&) = delete;

    bool ok() const { return m_banco != nullptr; }
    PGconn* conexao() const { return m_conexao; }

    const std::shared_ptr<RecordingMessageService> mensagens = std::make_shared<RecordingMessageService>();

private:
    PGconn* m_conexao;
    std::unique_ptr<db::Database> m_banco;
    std::unique_ptr<ScopedMessageService> m_servico;
};

} // namespace brexa::test
