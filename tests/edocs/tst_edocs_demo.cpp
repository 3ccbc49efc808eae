// The demo's NF-e road as scripts/demo sets it up: the demo data and the demo's fake manager
// script (its cookie, its NF-e answers). A clerk opens the manager from the invoice browser's
// e-document command on a note in typing, sends it, sees it authorised in the log in green and
// the browser shows the new situation.
#include "FakeManagerEdoc.h"
#include "TF_NotasEntrada.h"
#include "TF_eDoc.h"

#include "boundfixture.h"
#include "dialogs/RecordingMessages.h"
#include "notas_fixture.h"
#include "quandoabrir.h"

#include <QFile>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

using namespace brexa;
using brexa::fakes::FakeManagerEdoc;

class TstEdocsDemo : public QObject, BoundFixture {
    Q_OBJECT
    FakeManagerEdoc m_fake;
    std::shared_ptr<RecordingMessageService> m_mensagens = std::make_shared<RecordingMessageService>();

private slots:
    void initTestCase() {
        QFile roteiro(QStringLiteral(BREXA_SOURCE_DIR "/fakes/demo-manager.json"));
        QVERIFY(roteiro.open(QIODevice::ReadOnly));
        QString erro;
        QVERIFY2(m_fake.carregaRoteiro(roteiro.readAll(), &erro), qPrintable(erro));
        QVERIFY(m_fake.inicia() != 0);
        QVERIFY(teste::carregaDemo(m_tdb));
        // What scripts/demo does once the fake listens.
        bindAfter(QStringLiteral("UPDATE brexa_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = %1 "
                                 "WHERE codigo_empresa = 1")
                      .arg(m_fake.porta()));
        setMessageService(m_mensagens);
    }
    void cleanupTestCase() {
        setMessageService(nullptr);
        release();
    }

    void enviaNotaDoNavegador() {
        // The demo's first closed invoice (the browser lists closed ones) whose own NF-e is in typing.
        const QString nota = m_tdb.value(
            QStringLiteral("SELECT e.sequencial_nota_entrada || ';' || n.numero_documento "
                           "FROM brexa_mat.nota_entrada e JOIN brexa_nfe.nota_fiscal n "
                           "ON n.id_nota_fiscal = e.id_nota_fiscal WHERE n.situacao = 'D' AND e.situacao = 'F' "
                           "ORDER BY e.sequencial_nota_entrada LIMIT 1"));
        const QStringList partes = nota.split(u';');
        QCOMPARE(partes.size(), 2);
        const qint64 sequencial = partes[0].toLongLong();
        const QString numero = partes[1];

        invoices::TF_NotasEntrada navegador;
        navegador.show();
        navegador.AdrockDateTimeEdit1->setDate(QDate(2000, 1, 1));
        navegador.AdrockDateTimeEdit2->setDate(QDate::currentDate().addYears(1));
        navegador.b_executa->click();
        db::Query& notas = *navegador.Q_Nota_Entrada;
        QVERIFY(notas.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), sequencial));
        QCOMPARE(notas.fieldByName(QStringLiteral("SITUACAO_NFE")).asString(), QStringLiteral("D"));

        bool abriu = false;
        QList<QPair<QString, QColor>> linhas;
        quandoAbrir<edocs::TF_eDoc>([&](edocs::TF_eDoc* f) {
            abriu = true;
            QVERIFY(!f->FSemControle);
            f->btnEnvia->click();
            for (QTextBlock b = f->RichProgresso->document()->begin(); b.isValid(); b = b.next())
                linhas.append({b.text(), b.begin().atEnd() ? QColor()
                                                           : b.begin().fragment().charFormat().foreground().color()});
            f->close();
        });
        navegador.BtneDoc->click();
        QVERIFY2(abriu, "the manager did not open");
        QVERIFY2(m_mensagens->texts().isEmpty(), qPrintable(m_mensagens->texts().join(u'\n')));
        QVERIFY(linhas.contains(qMakePair(QStringLiteral("NFe %1 adicionado ao lote.").arg(numero),
                                          QColor(Qt::black))));
        QVERIFY(linhas.contains(qMakePair(QStringLiteral("NFe: %1 : Autorizado o uso da NF-e").arg(numero),
                                          QColor(0, 128, 0))));
        // The browser reads the row again on the same invoice.
        QCOMPARE(notas.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asInteger(), sequencial);
        QCOMPARE(notas.fieldByName(QStringLiteral("SITUACAO_NFE")).asString(), QStringLiteral("A"));
    }
};

QTEST_MAIN(TstEdocsDemo)
#include "tst_edocs_demo.moc"
