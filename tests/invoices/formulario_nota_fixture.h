#pragma once
// The invoice form driven on one invoice of the browser's statement, with the clerk's messages
// recorded and every error a handler let through collected, for the tests of its lists and editors.
#include "GravacaoNota.h"
#include "NotasEntradaSql.h"
#include "TF_NotasEntradaDetalhe.h"
#include "boundfixture.h"

#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"
#include "widgets/fieldlink.h"

#include <QLineEdit>

#include <QTimer>
#include <QtTest>

#include <ctime>
#include <functional>
#include <memory>
#include <span>

namespace brexa::teste {

struct FormularioNotaFixture : BoundFixture {
    std::shared_ptr<RecordingMessageService> m_mensagens;
    QStringList m_erros;
    db::UpdateSQL m_upd = invoices::UpdNotaEntrada();

    // The browser's query on one invoice, holding its changes as the browser does.
    std::unique_ptr<db::Query> nota(int sequencial) {
        auto q = std::make_unique<db::Query>(*m_db);
        q->setSQL(invoices::sql::Q_Nota_Entrada);
        q->setCachedUpdates(true);
        q->setUpdateObject(&m_upd);
        q->paramByName("CODIGO_EMPRESA").setAsFloat(0);
        q->paramByName("DATA_INICIAL").setAsDate(QDate(2000, 1, 1));
        q->paramByName("DATA_FINAL").setAsDate(QDate(2100, 1, 1));
        q->paramByName("CHAVE").setAsFloat(sequencial);
        for (const char* s : {"CANCELADA", "DENEGADA", "FECHADA"})
            q->paramByName(s).setAsString("S");
        q->open();
        return q;
    }

    // The invoice form on the invoice; `passo` runs while it is shown, the form closes after it.
    void naNota(db::Query& q, bool somenteConsulta,
                const std::function<void(invoices::TF_NotasEntradaDetalhe&)>& passo) {
        invoices::TF_NotasEntradaDetalhe f(q);
        bool rodou = false;
        QTimer::singleShot(0, &f, [&] {
            rodou = true;
            passo(f);
            db::Query& n = *f.Q_Nota_Entrada();
            if (n.state() != db::DataSet::State::Browse) n.cancel();
            n.cancelUpdates();
            f.close();
        });
        QTimer::singleShot(30000, &f, [&] {
            if (f.isVisible()) {
                m_erros << QStringLiteral("the form did not close");
                f.hide();
            }
        });
        f.Abre(somenteConsulta);
        QVERIFY(rodou);
    }

    QString valor(const QString& s) { return m_tdb.value(s); }

    // Every statement of `comandos` as a row of the case's table ("texto").
    static void linhasComandos(std::span<const invoices::sql::Comando> comandos) {
        QTest::addColumn<QString>("texto");
        for (const invoices::sql::Comando& c : comandos)
            QTest::newRow(c.nome) << QString::fromUtf8(c.texto);
    }
    // The row's statement parses against the stand-in on the clerk's session.
    void preparaComando() {
        QFETCH(QString, texto);
        db::Query q(*m_db);
        q.setSQL(texto);
        q.prepare();
    }

    // The clerk types into the bound edit and leaves it; false when it may not be typed into or
    // its exit refused the text.
    static bool digitaESai(QWidget* janela, const char* edit, const QString& texto) {
        auto* e = janela->findChild<QLineEdit*>(QString::fromLatin1(edit));
        if (!e || !e->isEnabled() || e->isReadOnly()) return false;
        widgets::FieldLink::bringToFront(e);
        e->selectAll();
        QTest::keyClicks(e, texto);
        return widgets::FieldLink::of(e)->tryExit();
    }

    // The database in the clerks' zone with the fixture, errors collected.
    void iniciaFormulario(const QString& fixture) {
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PGTZ", "America/Sao_Paulo");
        tzset();
        bindAfter(fixture);
        setExceptionHandler([this](const std::exception_ptr& e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                m_erros << QString::fromUtf8(x.what());
            }
        });
    }
    void encerraFormulario() {
        setExceptionHandler(nullptr);
        setMessageService(nullptr);
        release();
    }
    // Each case: messages recorded afresh, errors cleared, the fixture's rows restored.
    void reiniciaFormulario(const char* reinicio) {
        m_mensagens = std::make_shared<RecordingMessageService>();
        setMessageService(m_mensagens);
        m_erros.clear();
        m_tdb.exec(QString::fromUtf8(reinicio));
    }
};

} // namespace brexa::teste
