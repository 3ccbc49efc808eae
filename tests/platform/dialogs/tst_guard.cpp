// Event handlers under the guard: the silent abort shows nothing, other failures reach the
// installed handler or, without one, an error box.
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"

#include <QTest>

#include <stdexcept>

using namespace brexa;

class TstGuard : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_servico = std::make_shared<RecordingMessageService>();
        m_anterior = setMessageService(m_servico);
    }
    void cleanup() {
        setExceptionHandler({});
        setMessageService(m_anterior);
    }

    void completedHandler();
    void abortShowsNothing();
    void errorWithoutHandler_data();
    void errorWithoutHandler();
    void errorGoesToInstalledHandler();
    void failingHandlerFallsBackToErrorBox();

private:
    std::shared_ptr<RecordingMessageService> m_servico;
    std::shared_ptr<MessageService> m_anterior;
};

void TstGuard::completedHandler() {
    bool rodou = false;
    QVERIFY(guard([&] { rodou = true; }));
    QVERIFY(rodou);
    QVERIFY(m_servico->records().isEmpty());
}

void TstGuard::abortShowsNothing() {
    bool chamado = false;
    setExceptionHandler([&](const std::exception_ptr&) { chamado = true; });
    bool depois = false;
    QVERIFY(!guard([&] {
        throw Abort();
        depois = true;
    }));
    QVERIFY(!depois);
    QVERIFY(!chamado);
    QVERIFY(m_servico->records().isEmpty());
}

void TstGuard::errorWithoutHandler_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("texto");
    QTest::newRow("std::exception") << 0 << u"Extensão de arquivo não suportada!"_qs;
    QTest::newRow("anything else thrown") << 1 << u"Erro desconhecido."_qs;
}

void TstGuard::errorWithoutHandler() {
    QFETCH(int, tipo);
    QFETCH(QString, texto);
    QVERIFY(!guard([&] {
        if (tipo == 0) throw std::runtime_error(texto.toStdString());
        throw 42;
    }));
    QCOMPARE(m_servico->texts(), QStringList{texto});
    QCOMPARE(m_servico->records().first().type, MsgDlgType::Error);
    QCOMPARE(m_servico->records().first().caption, u"Erro"_qs);
}

void TstGuard::errorGoesToInstalledHandler() {
    QString recebido;
    setExceptionHandler([&](const std::exception_ptr& e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& erro) {
            recebido = QString::fromUtf8(erro.what());
        }
    });
    QVERIFY(!guard([] { throw std::runtime_error("ORA-20001: título aprovado"); }));
    QCOMPARE(recebido, u"ORA-20001: título aprovado"_qs);
    QVERIFY(m_servico->records().isEmpty());
}

void TstGuard::failingHandlerFallsBackToErrorBox() {
    setExceptionHandler([](const std::exception_ptr&) { throw std::runtime_error("conexão perdida"); });
    QVERIFY(!guard([] { throw std::runtime_error("falha original"); }));
    QCOMPARE(m_servico->texts(), QStringList{u"falha original"_qs});
}

QTEST_MAIN(TstGuard)
#include "tst_guard.moc"
