// The VCL-style message calls as the user sees them: caption, text, buttons and the answer.
#include "dialogs/Messages.h"
#include "dialogs/RecordingMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace brexa;

Q_DECLARE_METATYPE(brexa::MsgDlgType)
Q_DECLARE_METATYPE(brexa::MsgDlgBtn)
Q_DECLARE_METATYPE(brexa::MsgDlgButtons)

namespace {

// Runs `acao` on the next modal dialog once it is on screen.
void quandoModalAbrir(std::function<void(QWidget*)> acao) {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, acao] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            acao(modal);
        }
    });
    timer->start(10);
}

QStringList textosDosBotoes(QMessageBox* box) {
    QStringList textos;
    for (QAbstractButton* b : box->buttons())
        textos.append(b->text());
    textos.sort();
    return textos;
}

} // namespace

class TstMessages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationDisplayName(u"Notas de Entrada"_qs); }

    void messageDlg_data();
    void messageDlg();
    void showMessage();
    void messageBox_data();
    void messageBox();
    void inputQuery();

    void qtBoxShowsPortugueseCaptionAndButtons();
    void qtInputBoxShowsPortugueseButtons();
};

void TstMessages::messageDlg_data() {
    QTest::addColumn<MsgDlgType>("tipo");
    QTest::addColumn<MsgDlgButtons>("botoes");
    QTest::addColumn<QList<MsgDlgBtn>>("roteiro");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<MsgDlgBtn>("padrao");
    QTest::addColumn<MsgDlgBtn>("resposta");
    const MsgDlgButtons simNao = MsgDlgBtn::Yes | MsgDlgBtn::No;
    QTest::newRow("confirmation answered Yes") << MsgDlgType::Confirmation << simNao << QList{MsgDlgBtn::Yes}
                                               << u"Confirmação"_qs << MsgDlgBtn::Yes << MsgDlgBtn::Yes;
    QTest::newRow("confirmation closed: No") << MsgDlgType::Confirmation << simNao << QList<MsgDlgBtn>{}
                                             << u"Confirmação"_qs << MsgDlgBtn::Yes << MsgDlgBtn::No;
    QTest::newRow("three buttons closed: Cancel")
        << MsgDlgType::Confirmation << (simNao | MsgDlgBtn::Cancel) << QList<MsgDlgBtn>{} << u"Confirmação"_qs
        << MsgDlgBtn::Yes << MsgDlgBtn::Cancel;
    QTest::newRow("warning") << MsgDlgType::Warning << MsgDlgButtons(MsgDlgBtn::OK) << QList{MsgDlgBtn::OK}
                             << u"Atenção"_qs << MsgDlgBtn::OK << MsgDlgBtn::OK;
    QTest::newRow("error") << MsgDlgType::Error << MsgDlgButtons(MsgDlgBtn::OK) << QList<MsgDlgBtn>{}
                           << u"Erro"_qs << MsgDlgBtn::OK << MsgDlgBtn::OK;
    QTest::newRow("information") << MsgDlgType::Information << MsgDlgButtons(MsgDlgBtn::OK)
                                 << QList<MsgDlgBtn>{} << u"Informação"_qs << MsgDlgBtn::OK << MsgDlgBtn::OK;
    QTest::newRow("OK preferred as default")
        << MsgDlgType::Custom << (MsgDlgBtn::OK | MsgDlgBtn::Cancel) << QList{MsgDlgBtn::Cancel}
        << u"Notas de Entrada"_qs << MsgDlgBtn::OK << MsgDlgBtn::Cancel;
}

void TstMessages::messageDlg() {
    QFETCH(MsgDlgType, tipo);
    QFETCH(MsgDlgButtons, botoes);
    QFETCH(QList<MsgDlgBtn>, roteiro);
    QFETCH(QString, titulo);
    QFETCH(MsgDlgBtn, padrao);
    QFETCH(MsgDlgBtn, resposta);
    auto servico = std::make_shared<RecordingMessageService>();
    ScopedMessageService instalado(servico);
    for (const MsgDlgBtn b : roteiro)
        servico->answer(b);

    QCOMPARE(MessageDlg(u"Deseja excluir registro?"_qs, tipo, botoes), resposta);

    QCOMPARE(servico->records().size(), 1);
    const auto& r = servico->records().first();
    QCOMPARE(r.type, tipo);
    QCOMPARE(r.caption, titulo);
    QCOMPARE(r.text, u"Deseja excluir registro?"_qs);
    QCOMPARE(r.buttons, botoes);
    QCOMPARE(r.defaultButton, padrao);
}

void TstMessages::showMessage() {
    auto servico = std::make_shared<RecordingMessageService>();
    ScopedMessageService instalado(servico);
    ShowMessage(u"Exportação do grid concluída."_qs);
    QCOMPARE(servico->texts(), QStringList{u"Exportação do grid concluída."_qs});
    QCOMPARE(servico->records().first().caption, u"Notas de Entrada"_qs);
    QCOMPARE(servico->records().first().buttons, MsgDlgButtons(MsgDlgBtn::OK));
}

void TstMessages::messageBox_data() {
    QTest::addColumn<int>("flags");
    QTest::addColumn<QList<MsgDlgBtn>>("roteiro");
    QTest::addColumn<MsgDlgType>("tipo");
    QTest::addColumn<MsgDlgButtons>("botoes");
    QTest::addColumn<MsgDlgBtn>("padrao");
    QTest::addColumn<int>("resposta");
    QTest::newRow("warning OK") << (MB_OK | MB_ICONWARNING) << QList<MsgDlgBtn>{} << MsgDlgType::Warning
                                << MsgDlgButtons(MsgDlgBtn::OK) << MsgDlgBtn::OK << IDOK;
    QTest::newRow("question Yes/No answered Yes")
        << (MB_YESNO | MB_ICONQUESTION) << QList{MsgDlgBtn::Yes} << MsgDlgType::Confirmation
        << (MsgDlgBtn::Yes | MsgDlgBtn::No) << MsgDlgBtn::Yes << IDYES;
    QTest::newRow("second button as default, closed")
        << (MB_YESNOCANCEL | MB_ICONERROR | MB_DEFBUTTON2) << QList<MsgDlgBtn>{} << MsgDlgType::Error
        << (MsgDlgBtn::Yes | MsgDlgBtn::No | MsgDlgBtn::Cancel) << MsgDlgBtn::No << IDCANCEL;
    QTest::newRow("information OK/Cancel answered OK")
        << (MB_OKCANCEL | MB_ICONINFORMATION) << QList{MsgDlgBtn::OK} << MsgDlgType::Information
        << (MsgDlgBtn::OK | MsgDlgBtn::Cancel) << MsgDlgBtn::OK << IDOK;
    QTest::newRow("retry") << (MB_RETRYCANCEL) << QList{MsgDlgBtn::Retry} << MsgDlgType::Custom
                           << (MsgDlgBtn::Retry | MsgDlgBtn::Cancel) << MsgDlgBtn::Retry << IDRETRY;
}

void TstMessages::messageBox() {
    QFETCH(int, flags);
    QFETCH(QList<MsgDlgBtn>, roteiro);
    QFETCH(MsgDlgType, tipo);
    QFETCH(MsgDlgButtons, botoes);
    QFETCH(MsgDlgBtn, padrao);
    QFETCH(int, resposta);
    auto servico = std::make_shared<RecordingMessageService>();
    ScopedMessageService instalado(servico);
    for (const MsgDlgBtn b : roteiro)
        servico->answer(b);

    QCOMPARE(MessageBox(u"Texto da mensagem"_qs, u".:: Advertência ::."_qs, flags), resposta);

    const auto& r = servico->records().first();
    QCOMPARE(r.caption, u".:: Advertência ::."_qs);
    QCOMPARE(r.text, u"Texto da mensagem"_qs);
    QCOMPARE(r.type, tipo);
    QCOMPARE(r.buttons, botoes);
    QCOMPARE(r.defaultButton, padrao);
}

void TstMessages::inputQuery() {
    auto servico = std::make_shared<RecordingMessageService>();
    ScopedMessageService instalado(servico);
    servico->answerInput(u"000123"_qs);
    servico->cancelInput();

    QString valor = u"1"_qs;
    QVERIFY(InputQuery(u"Nosso Número"_qs, u"Informe o número:"_qs, valor));
    QCOMPARE(valor, u"000123"_qs);
    QVERIFY(!InputQuery(u"Nosso Número"_qs, u"Informe o número:"_qs, valor));
    QCOMPARE(valor, u"000123"_qs);

    QCOMPARE(servico->records().size(), 2);
    QCOMPARE(servico->records().at(0).caption, u"Nosso Número"_qs);
    QCOMPARE(servico->records().at(0).text, u"Informe o número:"_qs);
    QCOMPARE(servico->records().at(0).value, u"1"_qs);
    QCOMPARE(servico->records().at(1).value, u"000123"_qs);
}

void TstMessages::qtBoxShowsPortugueseCaptionAndButtons() {
    QString titulo, texto;
    QStringList botoes;
    quandoModalAbrir([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        titulo = box->windowTitle();
        texto = box->text();
        botoes = textosDosBotoes(box);
        for (QAbstractButton* b : box->buttons())
            if (b->text() == u"Não"_qs) b->click();
    });
    const MsgDlgBtn resposta =
        MessageDlg(u"Dados alterados. Deseja gravar o registro?"_qs, MsgDlgType::Confirmation,
                   MsgDlgBtn::Yes | MsgDlgBtn::No | MsgDlgBtn::Cancel);
    QCOMPARE(resposta, MsgDlgBtn::No);
    QCOMPARE(titulo, u"Confirmação"_qs);
    QCOMPARE(texto, u"Dados alterados. Deseja gravar o registro?"_qs);
    QCOMPARE(botoes, (QStringList{u"Cancelar"_qs, u"Não"_qs, u"Sim"_qs}));
}

void TstMessages::qtInputBoxShowsPortugueseButtons() {
    QStringList botoes;
    quandoModalAbrir([&](QWidget* modal) {
        auto* dialogo = qobject_cast<QInputDialog*>(modal);
        QVERIFY(dialogo);
        for (QAbstractButton* b : dialogo->findChildren<QAbstractButton*>())
            botoes.append(b->text());
        botoes.sort();
        dialogo->findChild<QLineEdit*>()->setText(u"novo valor"_qs);
        dialogo->accept();
    });
    QString valor = u"antigo"_qs;
    QVERIFY(InputQuery(u"Título"_qs, u"Valor:"_qs, valor));
    QCOMPARE(valor, u"novo valor"_qs);
    QCOMPARE(botoes, (QStringList{u"Cancelar"_qs, u"OK"_qs}));
}

QTEST_MAIN(TstMessages)
#include "tst_messages.moc"
