// The spreadsheet export read back as the .xlsx (zip) it is, and the export's questions.
#include "dialogs/RecordingMessages.h"
#include "system/SystemRoutines.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace brexa;

namespace {

QString membro(const QString& xlsx, const QString& nome) {
    QProcess unzip;
    unzip.start(u"unzip"_qs, {u"-p"_qs, xlsx, nome});
    if (!unzip.waitForFinished() || unzip.exitCode() != 0) return {};
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

// The value of a numeric cell (no type attribute), NaN when the cell is missing or not a number.
double numero(const QString& folha, const QString& celula) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("<c r=\"%1\"(?: s=\"\\d+\")?><v>([^<]+)</v>").arg(celula))
            .match(folha);
    return m.hasMatch() ? m.captured(1).toDouble() : qQNaN();
}

// Excel's serial day number of a date.
int serial(const QDate& data) {
    return int(QDate(1899, 12, 30).daysTo(data));
}

Planilha notas() {
    return {{u"Número"_qs, u"Fornecedor"_qs, u"Valor"_qs, u"Emissão"_qs, u"Cancelada"_qs},
            {{4711, u"Açougue São João Ltda"_qs, 1234.5, QDate(2024, 3, 15), false},
             {4712, u"Frigorífico <Sul> & Cia"_qs, 99.99, QDate(2024, 3, 16), true},
             {4713, QVariant(), 0, QVariant(), false}}};
}

} // namespace

class TstSpreadsheet : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_servico = std::make_shared<RecordingMessageService>();
        m_anterior = setMessageService(m_servico);
    }
    void cleanup() { setMessageService(m_anterior); }

    void writesSheetWithTypedCells();
    void exportAsksForFileAndConfirms();
    void exportOverExistingFile_data();
    void exportOverExistingFile();
    void exportRefusesOtherExtensions_data();
    void exportRefusesOtherExtensions();
    void exportCancelled();

private:
    QTemporaryDir m_dir;
    std::shared_ptr<RecordingMessageService> m_servico;
    std::shared_ptr<MessageService> m_anterior;
};

void TstSpreadsheet::writesSheetWithTypedCells() {
    const QString arquivo = m_dir.filePath(u"notas.xlsx"_qs);
    GravaPlanilhaXlsx(arquivo, notas());

    const QString folha = membro(arquivo, u"xl/worksheets/sheet1.xml"_qs);
    const QString textos = membro(arquivo, u"xl/sharedStrings.xml"_qs);
    QVERIFY2(!folha.isEmpty(), "no first sheet in the workbook");
    for (const QString& t : {u"Número"_qs, u"Fornecedor"_qs, u"Emissão"_qs, u"Açougue São João Ltda"_qs,
                             u"Frigorífico &lt;Sul&gt; &amp; Cia"_qs})
        QVERIFY2(textos.contains(t), qPrintable(t));
    // Numbers, dates and flags are cells of their own type, not texts.
    QCOMPARE(numero(folha, u"A2"_qs), 4711.0);
    QCOMPARE(numero(folha, u"C2"_qs), 1234.5);
    QCOMPARE(numero(folha, u"C3"_qs), 99.99);
    QCOMPARE(numero(folha, u"D2"_qs), double(serial(QDate(2024, 3, 15))));
    QVERIFY(folha.contains(u"<c r=\"E3\" t=\"b\"><v>1</v></c>"_qs));
    // Empty values leave their cells out.
    QVERIFY(!folha.contains(u"r=\"B4\""_qs));
    QVERIFY(!folha.contains(u"r=\"D4\""_qs));
    QVERIFY(folha.contains(u"r=\"C4\""_qs));
    QVERIFY(membro(arquivo, u"xl/styles.xml"_qs).contains(u"dd/mm/yyyy"_qs));
}

void TstSpreadsheet::exportAsksForFileAndConfirms() {
    const QString arquivo = m_dir.filePath(u"exportado.XLSX"_qs);
    QFile::remove(arquivo);
    m_servico->answerSaveFile(arquivo);

    ExportaGridExcel(notas());

    QVERIFY(membro(arquivo, u"xl/sharedStrings.xml"_qs).contains(u"Açougue São João Ltda"_qs));
    const auto& registros = m_servico->records();
    QCOMPARE(registros.size(), 2);
    QCOMPARE(registros.at(0).kind, RecordingMessageService::Record::Kind::SaveFile);
    QCOMPARE(registros.at(0).caption, u"Exportar dados do grid"_qs);
    QCOMPARE(registros.at(1).type, MsgDlgType::Information);
    QCOMPARE(registros.at(1).text, u"Exportação do grid concluída."_qs);
    QCOMPARE(registros.at(1).buttons, MsgDlgButtons(MsgDlgBtn::OK));
}

void TstSpreadsheet::exportOverExistingFile_data() {
    QTest::addColumn<MsgDlgBtn>("resposta");
    QTest::addColumn<bool>("substitui");
    QTest::newRow("replace") << MsgDlgBtn::Yes << true;
    QTest::newRow("keep") << MsgDlgBtn::No << false;
}

void TstSpreadsheet::exportOverExistingFile() {
    QFETCH(MsgDlgBtn, resposta);
    QFETCH(bool, substitui);
    const QString arquivo = m_dir.filePath(u"existente.xlsx"_qs);
    {
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("conteudo anterior");
    }
    m_servico->answerSaveFile(arquivo);
    m_servico->answer(resposta);

    ExportaGridExcel(notas());

    QCOMPARE(m_servico->records().at(1).text, u"Arquivo já existe. Deseja substituí-lo?"_qs);
    QCOMPARE(m_servico->records().at(1).type, MsgDlgType::Confirmation);
    QCOMPARE(m_servico->records().at(1).buttons, MsgDlgBtn::Yes | MsgDlgBtn::No);
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll() != "conteudo anterior", substitui);
    QCOMPARE(m_servico->texts().contains(u"Exportação do grid concluída."_qs), substitui);
}

void TstSpreadsheet::exportRefusesOtherExtensions_data() {
    QTest::addColumn<QString>("nome");
    QTest::newRow("old binary format") << "dados.xls";
    QTest::newRow("typed without extension") << "dados.Null";
    QTest::newRow("text file") << "dados.csv";
}

void TstSpreadsheet::exportRefusesOtherExtensions() {
    QFETCH(QString, nome);
    const QString arquivo = m_dir.filePath(nome);
    m_servico->answerSaveFile(arquivo);
    try {
        ExportaGridExcel(notas());
        QFAIL("the export went through");
    } catch (const std::runtime_error& e) {
        QCOMPARE(QString::fromUtf8(e.what()), u"Extensão de arquivo não suportada!"_qs);
    }
    QVERIFY(!QFile::exists(arquivo));
}

void TstSpreadsheet::exportCancelled() {
    ExportaGridExcel(notas());
    QCOMPARE(m_servico->records().size(), 1);
    QCOMPARE(m_servico->records().at(0).kind, RecordingMessageService::Record::Kind::SaveFile);
}

QTEST_GUILESS_MAIN(TstSpreadsheet)
#include "tst_spreadsheet.moc"
