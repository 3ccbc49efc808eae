// CNAB files of banks 341, 653 and 104: the remittances byte for byte, the fields at the layouts'
// edges, random titles through every writer, the return readers with good and bad files, and
// the collection report.

#include "bankslips/bancos/gbcnab.h"
#include "bankslips/engine/gbcobranca.h"
#include "bankslips/engine/gbregras.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace brexa::bankslips;

namespace {

// Folder of the stored reference remittances, taken from the build macro BREXA_CNAB_GOLDEN_DIR.
// arquivosGolden compares the writers' output with these files and rewrites them when
// BREXA_GRAVAR_GOLDEN is set; semDataDocumento patches them to build its expected bytes.
const QString pastaGolden = QStringLiteral(BREXA_CNAB_GOLDEN_DIR);

// Builds a fixed title for `banco`, varied by n. n == 1 gives an individual payer with a CPF; odd
// n sets aceite to adSim; only n == 2 gets interest, discount, protest and write-off. For n = 2:
// NossoNumero "1002", SeuNumero "NF502/1", due 2024-06-12, value 246912 cents (2469,12), protest
// 2024-07-12 and write-off 2024-10-10. The due day is 10 + n, so n must stay at most 20 for the
// June date to be valid.
TgbTitulo tituloCnab(const QString& banco, int n) {
    TgbTitulo t;
    t.Cedente.TipoInscricao = tiPessoaJuridica;
    t.Cedente.NumeroCPFCGC = QStringLiteral("12345678000195");
    t.Cedente.Nome = QStringLiteral("Frigorífico São João Ltda");
    t.Cedente.CodigoCedente = QStringLiteral("123456");
    t.Cedente.DigitoCodigoCedente = QStringLiteral("7");
    auto& conta = t.Cedente.ContaBancaria;
    conta.Banco.setCodigo(banco);
    conta.CodigoAgencia = QStringLiteral("1234");
    conta.DigitoAgencia = QStringLiteral("5");
    conta.NumeroConta = QStringLiteral("67890");
    conta.DigitoConta = QStringLiteral("1");
    // Bank 104 takes carteira "14" and the other banks take "109"; the report test expects "109"
    // for bank 341.
    t.Carteira = banco == QLatin1String("104") ? QStringLiteral("14") : QStringLiteral("109");
    t.NossoNumero = QString::number(1000 + n);
    t.SeuNumero = QStringLiteral("NF%1/1").arg(500 + n);
    t.NumeroDocumento = QStringLiteral("DOC%1").arg(n);
    t.EspecieDocumento = edDuplicataMercantil;
    t.AceiteDocumento = n % 2 ? adSim : adNao;
    t.DataDocumento = QDate(2024, 5, 2);
    t.DataVencimento = QDate(2024, 6, 10 + n);
    // For n = 1 this is 123456 cents. bordas_data reads it back as "0000000123456" at positions
    // 127–139 of the first detail.
    t.ValorDocumento = Currency::fromCents(123456 * n);
    t.ValorMoraJuros = n == 2 ? Currency::fromCents(41) : Currency();
    t.DataMoraJuros = n == 2 ? QDate(2024, 6, 13) : QDate();
    t.ValorDesconto = n == 2 ? Currency::fromCents(1000) : Currency();
    t.DataDesconto = n == 2 ? QDate(2024, 6, 5) : QDate();
    t.Sacado.TipoInscricao = n == 1 ? tiPessoaFisica : tiPessoaJuridica;
    t.Sacado.NumeroCPFCGC = n == 1 ? QStringLiteral("12345678909") : QStringLiteral("98765432000110");
    t.Sacado.Nome = n == 1 ? QStringLiteral("José da Conceição Açougue") : QStringLiteral("Supermercado Ávila S/A");
    t.Sacado.Endereco.Rua = QStringLiteral("Rua das Palmeiras");
    t.Sacado.Endereco.Numero = QString::number(100 * n);
    t.Sacado.Endereco.Complemento = QStringLiteral("Sala %1").arg(n);
    t.Sacado.Endereco.Bairro = QStringLiteral("Centro");
    // Only five digits here. The report test sets an eight-digit CEP to check the 79002-120
    // formatting.
    t.Sacado.Endereco.CEP = QStringLiteral("79002");
    t.Sacado.Endereco.Cidade = QStringLiteral("Campo Grande");
    t.Sacado.Endereco.setEstado(QStringLiteral("MS"));
    t.Instrucoes = QStringList{QStringLiteral("Não receber após"), QStringLiteral("30 dias")};
    // The 30 and 120 days here show up in bank 104's CNAB 240 P segment as "130" at 221 and "1120"
    // at 224, which bordas_data checks.
    if (n == 2) {
        t.DataProtesto = t.DataVencimento.addDays(30);
        t.DataBaixa = t.DataVencimento.addDays(120);
    }
    return t;
}

// Clears any titles and loads titles 1 and 2 with a fixed file date, 2024-05-10 14:30:15 UTC, and
// file number 7. With these fixed inputs, repeated runs write the same bytes that the reference
// files hold.
void preencherCobranca(TgbCobranca& c, const QString& banco, TLayoutArquivo layout) {
    c.Titulos.Clear();
    c.Titulos.Add(tituloCnab(banco, 1));
    c.Titulos.Add(tituloCnab(banco, 2));
    c.DataArquivo = QDateTime(QDate(2024, 5, 10), QTime(14, 30, 15), Qt::UTC);
    c.NumeroArquivo = 7;
    c.LayoutArquivo = layout;
    c.TipoMovimento = tmRemessa;
}

// Builds the standard collection, applies `mudar` to it if one is given, and returns the lines
// DespacharGerarRemessa produces in memory, without writing a file. An EgbErro from validation
// propagates, so rows that expect a refusal wrap the call in erroDe.
QStringList remessa(const QString& banco, TLayoutArquivo layout,
                    const std::function<void(TgbCobranca&)>& mudar = {}) {
    TgbCobranca c;
    preencherCobranca(c, banco, layout);
    if (mudar) mudar(c);
    QStringList linhas;
    DespacharGerarRemessa(c, linhas);
    return linhas;
}

QString campo(const QStringList& linhas, int linha, int pos, int tam) {
    // `pos` is 1-based, as in the layouts' field tables, so `campo(r341, 1, 127, 13)` reads
    // characters 127–139 of the second line, the first detail.
    return linhas.at(linha).mid(pos - 1, tam);
}

// Runs f and returns the message of any EgbErro it throws. It returns "(sem erro)" when nothing is
// thrown. Other exception types are not caught here.
QString erroDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const EgbErro& e) {
        return e.Mensagem();
    }
    return QStringLiteral("(sem erro)");
}

// A record of `largura` characters: blanks with the given texts at their 1-based positions.
QString registro(int largura, std::initializer_list<std::pair<int, QString>> campos) {
    // Starts from all blanks so every unset field is space-filled. Each text overwrites exactly
    // its own length at pos - 1, and a later entry wins where two overlap.
    QString l(largura, QLatin1Char(' '));
    for (const auto& [pos, texto] : campos)
        l.replace(pos - 1, texto.size(), texto);
    return l;
}

QString cabecalhoRetorno400(const QString& banco) {
    // The return header: "02RETORNO01COBRANCA" from position 1, the bank code at 77, the date
    // "100524" at 95 and "00042" at 109. retorno400Lido expects the file number 42 and the date
    // 2024-05-10 from this record.
    return registro(400, {{1, "02RETORNO01COBRANCA"}, {47, "FRIGORIFICO SAO JOAO"}, {77, banco},
                          {95, "100524"}, {109, "00042"}, {390, "00042"}});
}

QString detalheRetorno341(const QString& nossoNumero, const QString& ocorrencia, const QString& valor,
                          const QString& credito) {
    // A type-1 detail of a 400-column return. It carries inscription type "02" with the CNPJ at 4,
    // agency and account at 18/24, SeuNumero at 38, the nosso número at 63, the occurrence at 109,
    // the amount at 153, species "01" at 174, a fee of 250 cents at 176 and the credit date at
    // 296. The zero-filled 13-digit fields keep the reader's numeric parsing from failing.
    return registro(400, {{1, "1"}, {2, "02"}, {4, "12345678000195"}, {18, "1234"}, {24, "67890"}, {29, "1"},
                          {38, "NF501/1"}, {63, nossoNumero}, {83, "109"}, {109, ocorrencia},
                          {153, valor}, {174, "01"}, {176, "0000000000250"}, {215, "0000000000000"},
                          {228, "0000000000000"}, {241, "0000000000000"}, {267, "0000000000000"},
                          {280, "0000000000000"}, {296, credito}, {325, "JOSE DA CONCEICAO"}});
}

QString trailer400() {
    // The trailer holds only the record type 9; these tests show the readers accept it with no
    // sequence number.
    return registro(400, {{1, "9"}});
}

// A return of bank 104 in CNAB 240: header, lot header, the given segments, lot and file trailers.
QStringList retorno240(const QStringList& segmentos) {
    // The file header puts 104 as the bank, lot 0000, record type 0, the beneficiary code
    // "0000000000123456" at 33 and "2" at 143. retornoReconhecido shows that a "1" at 143 makes
    // the reader reject the file.
    QStringList l;
    l << registro(240, {{1, "1040000"}, {8, "0"}, {18, "2"}, {19, "12345678000195"}, {33, "0000000000123456"},
                        {53, "01234"}, {58, "5"}, {59, "000000067890"}, {71, "1"},
                        {73, "FRIGORIFICO SAO JOAO"}, {143, "2"}});
    // The lot header holds "00000042" at 184 and "10052024" at 192. retorno240Lido expects file
    // number 42 and date 2024-05-10, and the file header carries neither value.
    l << registro(240, {{1, "10400011"}, {9, "T01"}, {184, "00000042"}, {192, "10052024"}});
    l << segmentos;
    l << registro(240, {{1, "10400015"}});
    l << registro(240, {{1, "10499999"}});
    return l;
}

QString segmentoT(const QString& nossoNumero, const QString& valor) {
    // A T segment: bank 104, lot 0001, record type 3, movement "06" at 16 (read as liquidated),
    // the nosso número at 47, due date "10062024" at 74, value at 82, payer type "1" at 133 (read
    // as an individual), a fee at 199 and the rejection code "A1" at 214.
    return registro(240, {{1, "10400013"}, {14, "T"}, {16, "06"}, {47, nossoNumero}, {59, "NF501/1"},
                          {74, "10062024"}, {82, valor}, {133, "1"}, {134, "000012345678909"},
                          {149, "JOSE DA CONCEICAO"}, {199, "000000000000250"}, {214, "A1"}});
}

QString segmentoU(const QString& juros, const QString& credito) {
    // A U segment: interest at 18, the discount "…100" at 33 (read as 1,00), the zero-filled
    // fields the reader parses as numbers, and the credit date at 146.
    return registro(240, {{1, "10400013"}, {14, "U"}, {18, juros}, {33, "000000000000100"},
                          {48, "000000000000000"}, {63, "000000000000000"}, {108, "000000000000000"},
                          {123, "000000000000000"}, {146, credito}});
}

QString gravarRetorno(const QTemporaryDir& dir, const QString& nome, const QStringList& linhas,
                      const QByteArray& fim = "\r\n") {
    // Each line is written as Latin-1 followed by `fim`, so "\r\n" by default and plain "\n" in
    // retornoRuim. If the file can't be opened the path is returned empty, and the reader then
    // gets an empty name.
    const QString caminho = dir.filePath(nome);
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) return QString();
    for (const QString& l : linhas)
        f.write(l.toLatin1() + fim);
    return caminho;
}

} // namespace

// Each slot with a `_data` twin runs once per row that the twin adds.
class TstGbCnab : public QObject {
    Q_OBJECT

private slots:
    void arquivosGolden_data();
    void arquivosGolden();
    void semDataDocumento_data();
    void semDataDocumento();
    void bordas_data();
    void bordas();
    void titulosAleatorios();
    void remessaFalhaNaoDeixaArquivo();
    void tipoMovimentoDaRemessa();
    void retorno400Lido();
    void retorno240Lido();
    void retornoRuim_data();
    void retornoRuim();
    void retornoReconhecido_data();
    void retornoReconhecido();
    void relatorio_data();
    void relatorio();
};

void TstGbCnab::arquivosGolden_data() {
    // Layouts travel as int because a QTest column needs a registered type.
    QTest::addColumn<QString>("banco");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("largura");
    QTest::addColumn<QString>("golden");
    QTest::newRow("341 CNAB 400") << "341" << int(laCNAB400) << 400 << "remessa341_400.rem";
    QTest::newRow("653 CNAB 400") << "653" << int(laCNAB400) << 400 << "remessa653_400.rem";
    QTest::newRow("104 CNAB 240") << "104" << int(laCNAB240) << 240 << "remessa104_240.rem";
    QTest::newRow("104 CNAB 400") << "104" << int(laCNAB400) << 400 << "remessa104_400.rem";
}

// Writes the standard remittance to a temporary folder and compares it byte for byte with the
// reference file. It then checks the line count, width, ASCII content and sequence numbers
// directly, so a broken reference file can't hide them.
void TstGbCnab::arquivosGolden() {
    QFETCH(QString, banco);
    QFETCH(int, layout);
    QFETCH(int, largura);
    QFETCH(QString, golden);

    QTemporaryDir dir;
    TgbCobranca c;
    preencherCobranca(c, banco, TLayoutArquivo(layout));
    c.NomeArquivo = dir.filePath(golden);
    // GerarRemessa writes to NomeArquivo, which points into the temporary folder; the reference
    // folder is written only through the environment switch below.
    QVERIFY(c.GerarRemessa());

    QFile gerado(c.NomeArquivo);
    QVERIFY(gerado.open(QIODevice::ReadOnly));
    const QByteArray bytes = gerado.readAll();
    // With BREXA_GRAVAR_GOLDEN set, the produced bytes replace the reference first, so the
    // comparison below passes by construction on that run.
    if (qEnvironmentVariableIsSet("BREXA_GRAVAR_GOLDEN")) {
        QFile g(pastaGolden + QLatin1Char('/') + golden);
        QVERIFY(g.open(QIODevice::WriteOnly));
        g.write(bytes);
    }
    QFile esperado(pastaGolden + QLatin1Char('/') + golden);
    QVERIFY2(esperado.open(QIODevice::ReadOnly), qPrintable(esperado.fileName()));
    QCOMPARE(bytes, esperado.readAll());

    // Every line ends in "\r\n", so splitting on '\n' leaves an empty last piece and keeps each
    // '\r'. A 400 file has header, two details and trailer (4). A 240 file has file header, lot
    // header, P and Q for two titles, lot trailer and file trailer (8).
    const QList<QByteArray> linhas = bytes.split('\n');
    QCOMPARE(linhas.last(), QByteArray());
    const int esperadas = layout == laCNAB240 ? 8 : 4;
    QCOMPARE(linhas.size() - 1, esperadas);
    for (int i = 0; i < esperadas; ++i) {
        // Width plus one, for the '\r' left by the split.
        QCOMPARE(linhas.at(i).size(), largura + 1);
        QVERIFY(linhas.at(i).endsWith('\r'));
        for (const char ch : linhas.at(i))
            QVERIFY2(uchar(ch) < 128, "only ASCII in a CNAB line");
    }
    // In the 400 layouts positions 395–400 number the records from 000001 (header) to 000004
    // (trailer).
    if (largura == 400)
        for (int i = 0; i < 4; ++i)
            QCOMPARE(linhas.at(i).mid(394, 6), QByteArray::number(i + 1).rightJustified(6, '0'));
    else {
        // The four segment lines, indices 2–5, number themselves 00001–00004 at positions 9–13
        // within the lot.
        for (int i = 2; i < 6; ++i)
            QCOMPARE(linhas.at(i).mid(8, 5), QByteArray::number(i - 1).rightJustified(5, '0'));
        // The lot trailer counts 6 records: the lot header, four segments and itself. The file
        // trailer shows 000001 lot and 000008 records.
        QCOMPARE(linhas.at(6).mid(17, 6), QByteArray("000006"));
        QCOMPARE(linhas.at(7).mid(17, 12), QByteArray("000001000008"));
    }
}

// A title without a document date: an entry is refused and no file is written; any other
// instruction gets the golden file with its occurrence code and the zero date in the date's place.
void TstGbCnab::semDataDocumento_data() {
    // Each row names a writer, the ocurrence to give the first title, patches to apply to the
    // reference file, and the expected refusal message, where an empty message means success is
    // expected.
    QTest::addColumn<QString>("banco");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("golden");
    QTest::addColumn<int>("ocorrencia");
    QTest::addColumn<QStringList>("trocas"); // "line:position:text" over the golden file, 1-based
    QTest::addColumn<QString>("mensagem");
    const QString recusa = QStringLiteral(
        "A data do documento do título não foi informada - Nosso número: 1001 / Seu número: NF501/1");
    struct Gravador {
        const char* nome;
        QString banco;
        TLayoutArquivo layout;
        QString golden;
        QStringList baixa; // the first title as a write-off without document date
        QStringList vencimento; // the same as a change of due date
    };
    const Gravador gravadores[] = {
        {"341 CNAB 400", "341", laCNAB400, "remessa341_400.rem", {"2:109:02", "2:151:301299"},
         {"2:109:06", "2:151:301299"}},
        {"653 CNAB 400", "653", laCNAB400, "remessa653_400.rem", {"2:109:02", "2:151:301299"},
         {"2:109:06", "2:151:301299"}},
        {"104 CNAB 240", "104", laCNAB240, "remessa104_240.rem", {"3:16:02", "3:110:30121899", "4:16:02"},
         {"3:16:06", "3:110:30121899", "4:16:06"}},
    };
    // Three rows per writer: an entry that is refused, and a write-off and a due-date change that
    // are accepted.
    for (const Gravador& g : gravadores) {
        QTest::addRow("%s, entry refused", g.nome)
            << g.banco << int(g.layout) << g.golden << int(toRemessaRegistrar) << QStringList() << recusa;
        QTest::addRow("%s, write-off with the zero date", g.nome)
            << g.banco << int(g.layout) << g.golden << int(toRemessaBaixar) << g.baixa << QString();
        QTest::addRow("%s, due-date change with the zero date", g.nome)
            << g.banco << int(g.layout) << g.golden << int(toRemessaAlterarVencimento) << g.vencimento << QString();
    }
    // The 104 CNAB 400 layout writes every detail with the fixed occurrence 01, an entry: a title
    // without its document date is refused whatever its instruction.
    for (const int ocorrencia : {int(toRemessaRegistrar), int(toRemessaBaixar), int(toRemessaAlterarVencimento)})
        QTest::addRow("104 CNAB 400, occurrence %d refused", ocorrencia)
            << QStringLiteral("104") << int(laCNAB400) << QStringLiteral("remessa104_400.rem") << ocorrencia
            << QStringList() << recusa;
}

void TstGbCnab::semDataDocumento() {
    QFETCH(QString, banco);
    QFETCH(int, layout);
    QFETCH(QString, golden);
    QFETCH(int, ocorrencia);
    QFETCH(QStringList, trocas);
    QFETCH(QString, mensagem);

    QTemporaryDir dir;
    TgbCobranca c;
    preencherCobranca(c, banco, TLayoutArquivo(layout));
    // Only the first title, nosso número 1001 / NF501/1, changes, so a refusal names that title.
    c.Titulos[0].TipoOcorrencia = TTipoOcorrencia(ocorrencia);
    c.Titulos[0].DataDocumento = QDate();
    c.NomeArquivo = dir.filePath(golden);
    // A refusal must leave no file behind at NomeArquivo.
    if (!mensagem.isEmpty()) {
        QCOMPARE(erroDe([&] { c.GerarRemessa(); }), mensagem);
        QVERIFY(!QFile::exists(c.NomeArquivo));
        return;
    }
    QVERIFY(c.GerarRemessa());

    QFile esperado(pastaGolden + QLatin1Char('/') + golden);
    QVERIFY2(esperado.open(QIODevice::ReadOnly), qPrintable(esperado.fileName()));
    // The expected bytes are the reference file with the row's patches applied.
    QList<QByteArray> linhas = esperado.readAll().split('\n');
    for (const QString& troca : trocas) {
        const QStringList partes = troca.split(QLatin1Char(':'));
        QByteArray& linha = linhas[partes.at(0).toInt() - 1];
        const QByteArray texto = partes.at(2).toLatin1();
        // Each patch must really change bytes, so a row whose patch already matches the reference
        // fails instead of passing unnoticed.
        QVERIFY(linha.mid(partes.at(1).toInt() - 1, texto.size()) != texto);
        linha.replace(partes.at(1).toInt() - 1, texto.size(), texto);
    }
    QFile gerado(c.NomeArquivo);
    QVERIFY(gerado.open(QIODevice::ReadOnly));
    // Joining on '\n' restores the exact file, since each piece kept its '\r'.
    QCOMPARE(gerado.readAll(), linhas.join('\n'));
}

void TstGbCnab::bordas_data() {
    // Every row's value is computed here, in the data function; refusals are caught by erroDe so
    // one failing case can't abort the table.
    QTest::addColumn<QString>("obtido");
    QTest::addColumn<QString>("esperado");

    const QStringList r341 = remessa("341", laCNAB400);
    QTest::newRow("1234.56 written in cents") << campo(r341, 1, 127, 13) << "0000000123456";
    // The bank name at 80–94 of the header, 15 characters.
    QTest::newRow("341 bank name upper-cased, folded, cut") << campo(r341, 0, 80, 15) << "BANCO ITAU S.A.";
    QTest::newRow("653 bank name") << campo(remessa("653", laCNAB400), 0, 80, 15) << "BANCO INDUSVAL ";
    // The first title has no discount, so the date field is zero-filled; the second gives 05/06/24
    // as "050624".
    QTest::newRow("discount date not set") << campo(r341, 1, 174, 6) << "000000";
    QTest::newRow("discount date set") << campo(r341, 2, 174, 6) << "050624";
    QTest::newRow("payer name folded") << campo(r341, 1, 235, 30) << "JOSE DA CONCEICAO ACOUGUE     ";

    TgbCobranca lido;
    // Three credit dates test the two-digit year: "311299" is read as 1999, "010170" as 1970 and
    // "010169" as 2069.
    DespacharLerRetorno("341", lido,
                        {cabecalhoRetorno400("341"), detalheRetorno341("00001001", "06", "0000000123456", "311299"),
                         detalheRetorno341("00001002", "02", "0000000000001", "010170"),
                         detalheRetorno341("00001003", "02", "0000000000001", "010169"), trailer400()});
    // raw() holds four decimal places: 1234,56 is 12345600, which is why titulosAleatorios
    // multiplies the written cents by 100.
    QTest::newRow("0000000123456 read as 1234.56")
        << QString::number(lido.Titulos[0].ValorDocumento.raw()) << "12345600";
    QTest::newRow("311299") << lido.Titulos[0].DataCredito.toString(Qt::ISODate) << "1999-12-31";
    QTest::newRow("010170") << lido.Titulos[1].DataCredito.toString(Qt::ISODate) << "1970-01-01";
    QTest::newRow("010169") << lido.Titulos[2].DataCredito.toString(Qt::ISODate) << "2069-01-01";

    const QStringList r240 = remessa("104", laCNAB240);
    QTest::newRow("protest 30 days after due") << campo(r240, 4, 221, 3) << "130";
    // Protest on the due date itself and no write-off date give "300" and "2000": zero days with a
    // different leading digit.
    const QStringList semProtesto = remessa("104", laCNAB240, [](TgbCobranca& c) {
        c.Titulos[1].DataProtesto = c.Titulos[1].DataVencimento;
        c.Titulos[1].DataBaixa = QDate();
    });
    QTest::newRow("protest on the due date") << campo(semProtesto, 4, 221, 3) << "300";
    QTest::newRow("write-off 120 days after due") << campo(r240, 4, 224, 4) << "1120";
    QTest::newRow("write-off not set") << campo(semProtesto, 4, 224, 4) << "2000";
    // Title 1 has no interest: "4" followed by 23 zeros. Title 2 gets "1", its interest date
    // 13062024 and 41 cents in 15 digits.
    QTest::newRow("no interest") << campo(r240, 2, 118, 24) << "4" + QString(23, '0');
    QTest::newRow("interest") << campo(r240, 4, 118, 24) << "113062024000000000000041";
    // The day fields hold two and three digits, so 100 and 1000 days are refused with the title
    // named, while 999 days is written as "1999".
    QTest::newRow("protest of 100 days refused")
        << erroDe([] {
               remessa("104", laCNAB240, [](TgbCobranca& c) {
                   c.Titulos[1].DataProtesto = c.Titulos[1].DataVencimento.addDays(100);
               });
           })
        << "Prazo de protesto de 100 dias acima do máximo de 99 dias do arquivo remessa - "
           "Nosso número: 1002 / Seu número: NF502/1";
    QTest::newRow("write-off of 1000 days refused")
        << erroDe([] {
               remessa("104", laCNAB240, [](TgbCobranca& c) {
                   c.Titulos[1].DataBaixa = c.Titulos[1].DataVencimento.addDays(1000);
               });
           })
        << "Prazo de baixa de 1000 dias acima do máximo de 999 dias do arquivo remessa - "
           "Nosso número: 1002 / Seu número: NF502/1";
    QTest::newRow("999 days of write-off")
        << campo(remessa("104", laCNAB240,
                         [](TgbCobranca& c) { c.Titulos[1].DataBaixa = c.Titulos[1].DataVencimento.addDays(999); }),
                 4, 224, 4)
        << "1999";

    // tiOutro for the beneficiary writes "3" at position 18 of both headers; for the payer it
    // writes "9" in the first title's Q segment.
    const QStringList outro = remessa("104", laCNAB240, [](TgbCobranca& c) {
        c.Titulos[0].Cedente.TipoInscricao = tiOutro;
        c.Titulos[0].Sacado.TipoInscricao = tiOutro;
    });
    QTest::newRow("tiOutro beneficiary 3") << campo(outro, 0, 18, 1) + campo(outro, 1, 18, 1) << "33";
    QTest::newRow("tiOutro payer 9") << campo(outro, 3, 18, 1) << "9";
    // A test remittance puts "REMESSA-TESTE", padded to 20, at 192; a normal one leaves the field
    // blank.
    QTest::newRow("REMESSA-TESTE")
        << campo(remessa("104", laCNAB240, [](TgbCobranca& c) { c.TipoMovimento = tmRemessaTeste; }), 0, 192, 20)
        << "REMESSA-TESTE       ";
    QTest::newRow("no REMESSA-TESTE") << campo(r240, 0, 192, 20) << QString(20, ' ');
    // DataArquivo written as ddMMyyyyhhmmss: 10/05/2024 14:30:15.
    QTest::newRow("file date and time") << campo(r240, 0, 144, 14) << "10052024143015";

    TgbCobranca ret400;
    // A bank 104 400-column return whose detail has "099" at 80. The reader turns it into a
    // refused registration and keeps the code as MotivoRejeicaoComando.
    DespacharLerRetorno("104", ret400,
                        {cabecalhoRetorno400("104"),
                         registro(400, {{1, "1"}, {80, "099"}, {153, "0000000010000"}, {176, "0000000000000"},
                                        {215, "0000000000000"}, {228, "0000000000000"}, {241, "0000000000000"},
                                        {267, "0000000000000"}, {280, "0000000000000"}, {294, "000000"}}),
                         trailer400()});
    QTest::newRow("occurrence 099")
        << QString::number(ret400.Titulos[0].TipoOcorrencia) + "/" + ret400.Titulos[0].MotivoRejeicaoComando
        << QString::number(toRetornoRegistroRecusado) + "/099";

    TgbCobranca curta;
    const QString erroCurta =
        erroDe([&] { DespacharLerRetorno("104", curta, {QString(399, 'X'), QString(), QString()}); });
    QTest::newRow("399-character first line") << erroCurta + "/" + QString::number(curta.LayoutArquivo)
                                              << "Tamanho de registro inválido: 399/" + QString::number(laOutro);

    QTest::newRow("due date not set")
        << erroDe([] { remessa("341", laCNAB400, [](TgbCobranca& c) { c.Titulos[1].DataVencimento = QDate(); }); })
        << "A data de vencimento do título não foi informada - Nosso número: 1002 / Seu número: NF502/1";
    // Each writer refuses a title of another bank, in its own wording.
    QTest::newRow("title of another bank")
        << erroDe([] {
               remessa("341", laCNAB400, [](TgbCobranca& c) { c.Titulos[1].Cedente.ContaBancaria.Banco.setCodigo("237"); });
           })
        << "Titulo não pertence ao banco 341 - Banco Itaú S.A.";
    QTest::newRow("title of another bank, 653")
        << erroDe([] {
               remessa("653", laCNAB400, [](TgbCobranca& c) { c.Titulos[1].Cedente.ContaBancaria.Banco.setCodigo("341"); });
           })
        << "Titulo não pertence ao banco 653 - Banco Indusval S. A. - Voiter";
    QTest::newRow("title of another bank, 104 240")
        << erroDe([] {
               remessa("104", laCNAB240, [](TgbCobranca& c) { c.Titulos[1].Cedente.ContaBancaria.Banco.setCodigo("341"); });
           })
        << "O título (Nosso Número: 1002) não pertence ao banco 104 (Caixa Econ. Federal)";
    QTest::newRow("debit occurrence refused")
        << erroDe([] {
               remessa("341", laCNAB400, [](TgbCobranca& c) { c.Titulos[0].TipoOcorrencia = toRemessaDebitarEmConta; });
           })
        << "Ocorrência inválida em remessa - Nosso número: 1001 / Seu número: NF501/1";
    // The 104 400 writer puts the nosso número in 10 digits at 63 and then its check digit, 11
    // characters in all.
    QTest::newRow("104 400 check digit of the nosso numero")
        << campo(remessa("104", laCNAB400), 1, 63, 11)
        << "0000001001" + tituloCnab("104", 1).CalcularDigitoNossoNumero();
    // Instructions are upper-cased, their accents dropped and the two joined by two blanks, padded
    // to 30.
    QTest::newRow("104 400 instructions joined by two blanks")
        << campo(remessa("104", laCNAB400), 1, 77, 30) << "NAO RECEBER APOS  30 DIAS     ";
    // Layout Outro makes the bank 104 dispatcher produce no lines at all.
    QTest::newRow("104 layout Outro writes nothing")
        << QString::number(remessa("104", laOutro).size()) << "0";
}

void TstGbCnab::bordas() {
    QFETCH(QString, obtido);
    QFETCH(QString, esperado);
    QCOMPARE(obtido, esperado);
}

// Random titles through every writer: each line has the layout's width, the sequences run without
// a gap, and the fields read back from their positions give the title's values.
void TstGbCnab::titulosAleatorios() {
    // A fixed seed makes any failure repeat exactly on the next run.
    QRandomGenerator rnd(20240510);
    // Accented letters, quotes and slashes test the folding to printable ASCII and the cutting to
    // field width.
    const QString letras = QStringLiteral("ABCÇDÉFGHÍJKLMNÕPQRSTÚVWXYZ abcáãéíóú'\"-/.");
    // Returns between 0 and max characters, so empty names and streets are covered too.
    auto texto = [&](int max) {
        QString s;
        const int n = rnd.bounded(max + 1);
        for (int i = 0; i < n; ++i)
            s += letras.at(rnd.bounded(letras.size()));
        return s;
    };
    struct Caso {
        QString banco;
        TLayoutArquivo layout;
        int largura;
    };
    const Caso casos[] = {{"341", laCNAB400, 400}, {"653", laCNAB400, 400}, {"104", laCNAB240, 240}, {"104", laCNAB400, 400}};
    for (int rodada = 0; rodada < 40; ++rodada) {
        for (const Caso& caso : casos) {
            TgbCobranca c;
            // File dates spread over about 33 years from 2000, with random hours.
            c.DataArquivo = QDateTime(QDate(2000, 1, 1).addDays(rnd.bounded(12000)), QTime(rnd.bounded(24), 0), Qt::UTC);
            c.LayoutArquivo = caso.layout;
            const int n = 1 + rnd.bounded(12);
            for (int i = 0; i < n; ++i) {
                TgbTitulo t = tituloCnab(caso.banco, 1);
                // bounded's upper end is exclusive, so at most 8 digits, which fits the 8-digit
                // field of the 341 and 653 layouts.
                t.NossoNumero = QString::number(rnd.bounded(1, 99999999));
                t.SeuNumero = texto(11).trimmed();
                t.Sacado.Nome = texto(60);
                t.Sacado.Endereco.Rua = texto(50);
                // Due dates from 1970 up to 30000 days later.
                t.DataVencimento = QDate(1970, 1, 1).addDays(rnd.bounded(30000));
                // At most 999999999 × 50 cents, 11 digits, inside the 13-digit 400 field and the
                // 15-digit 240 field.
                t.ValorDocumento = Currency::fromCents(qint64(rnd.bounded(1, 1000000000)) * (1 + rnd.bounded(50)));
                c.Titulos.Add(t);
            }
            QStringList linhas;
            QVERIFY(DespacharGerarRemessa(c, linhas));
            // For n = 3: 240 gives 2·3 + 4 = 10 lines (two headers, three P/Q pairs, two
            // trailers); 400 gives 3 + 2 = 5.
            const int esperadas = caso.layout == laCNAB240 ? 2 * n + 4 : n + 2;
            QCOMPARE(linhas.size(), esperadas);
            for (const QString& l : linhas) {
                QCOMPARE(l.size(), caso.largura);
                // Every character must be printable ASCII whatever the random input held.
                for (const QChar ch : l)
                    QVERIFY(ch.unicode() >= 32 && ch.unicode() < 127);
            }
            for (int i = 0; i < n; ++i) {
                const TgbTitulo& t = c.Titulos[i];
                const QString venc6 = t.DataVencimento.toString("ddMMyy");
                const QString nome = FormatarCampo(t.Sacado.Nome, 30, true, ' ');
                if (caso.layout == laCNAB240) {
                    const QString& p = linhas.at(2 + 2 * i);
                    const QString& q = linhas.at(3 + 2 * i);
                    // Inside the lot P takes the odd record numbers and Q the even ones: 1 and 2
                    // for the first title, 3 and 4 for the next.
                    QCOMPARE(p.mid(8, 5).toInt(), 2 * i + 1);
                    QCOMPARE(q.mid(8, 5).toInt(), 2 * i + 2);
                    // The P segment holds the nosso número at 47–57, the due date at 78–85 and the
                    // cents at 86–100.
                    QCOMPARE(p.mid(46, 11).toLongLong(), t.NossoNumero.toLongLong());
                    QCOMPARE(p.mid(77, 8), t.DataVencimento.toString("ddMMyyyy"));
                    QCOMPARE(p.mid(85, 15).toLongLong() * 100, t.ValorDocumento.raw());
                    QCOMPARE(q.mid(33, 40), FormatarCampo(t.Sacado.Nome, 40, true, ' '));
                } else {
                    const QString& d = linhas.at(1 + i);
                    // The 400 header is sequence 1, so detail i carries i + 2.
                    QCOMPARE(d.right(6).toInt(), i + 2);
                    QCOMPARE(d.mid(120, 6), venc6);
                    QCOMPARE(d.mid(126, 13).toLongLong() * 100, t.ValorDocumento.raw());
                    // The 104 400 layout has a 10-digit nosso número and a 40-wide payer name; the
                    // others have 8 digits and 30 characters.
                    if (caso.banco == QLatin1String("104")) {
                        QCOMPARE(d.mid(62, 10).toLongLong(), t.NossoNumero.toLongLong());
                        QCOMPARE(d.mid(234, 40), FormatarCampo(t.Sacado.Nome, 40, true, ' '));
                    } else {
                        QCOMPARE(d.mid(62, 8).toLongLong(), t.NossoNumero.toLongLong());
                        QCOMPARE(d.mid(234, 30), nome);
                    }
                }
            }
            if (caso.layout == laCNAB240) {
                // The lot trailer counts every record except the file header and file trailer; the
                // file trailer counts them all.
                QCOMPARE(linhas.at(esperadas - 2).mid(17, 6).toInt(), esperadas - 2);
                QCOMPARE(linhas.last().mid(23, 6).toInt(), esperadas);
            } else {
                QCOMPARE(linhas.first().right(6), QString("000001"));
                QCOMPARE(linhas.last().right(6).toInt(), esperadas);
            }

            // The titles come back from a return holding the same values (bank 341's reader).
            if (caso.banco == QLatin1String("341")) {
                // The nosso número and amount are copied from the written detail into a 341 return
                // and read back. They are compared as numbers because the reader keeps the leading
                // zeros, as in "00001001".
                QStringList ret{cabecalhoRetorno400("341")};
                for (int i = 0; i < n; ++i) {
                    const QString& d = linhas.at(1 + i);
                    ret << detalheRetorno341(d.mid(62, 8), "02", d.mid(126, 13), "010124");
                }
                ret << trailer400();
                TgbCobranca lido;
                QVERIFY(DespacharLerRetorno("341", lido, ret));
                QCOMPARE(lido.Titulos.Count(), n);
                for (int i = 0; i < n; ++i) {
                    QCOMPARE(lido.Titulos[i].NossoNumero.toLongLong(), c.Titulos[i].NossoNumero.toLongLong());
                    QCOMPARE(lido.Titulos[i].ValorDocumento, c.Titulos[i].ValorDocumento);
                }
            }
        }
    }
}

void TstGbCnab::remessaFalhaNaoDeixaArquivo() {
    QTemporaryDir dir;
    TgbCobranca c;
    preencherCobranca(c, "341", laCNAB400);
    c.NomeArquivo = dir.filePath("remessa.rem");
    // Only the second title is invalid, so the writer fails after the first one is handled, yet
    // the folder must stay empty, with no partial or temporary file.
    c.Titulos[1].TipoOcorrencia = toRemessaDebitarEmConta;
    QVERIFY(!erroDe([&] { c.GerarRemessa(); }).isEmpty());
    QVERIFY(!QFile::exists(c.NomeArquivo));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());

    // An earlier remittance of the same name stays whole.
    c.Titulos[1].TipoOcorrencia = toRemessaRegistrar;
    // A good run creates the file that the failing run below must leave alone.
    QVERIFY(c.GerarRemessa());
    QFile f(c.NomeArquivo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray antes = f.readAll();
    f.close();
    // Failing on the first title again must keep the earlier bytes and add no other file next to
    // them.
    c.Titulos[0].DataVencimento = QDate();
    QCOMPARE(erroDe([&] { c.GerarRemessa(); }),
             QString("A data de vencimento do título não foi informada - Nosso número: 1001 / Seu número: NF501/1"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), antes);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"remessa.rem"});

    TgbCobranca vazia;
    vazia.NomeArquivo = dir.filePath("vazia.rem");
    // An empty collection is refused with a message and no file is created.
    QCOMPARE(erroDe([&] { vazia.GerarRemessa(); }),
             QString("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    QVERIFY(!QFile::exists(vazia.NomeArquivo));

    // Bank 104 with layout Outro: False and no file.
    TgbCobranca outro;
    // Layout Outro is not an error for bank 104: GerarRemessa returns false and writes nothing.
    preencherCobranca(outro, "104", laOutro);
    outro.NomeArquivo = dir.filePath("outro.rem");
    QVERIFY(!outro.GerarRemessa());
    QVERIFY(!QFile::exists(outro.NomeArquivo));
}

void TstGbCnab::tipoMovimentoDaRemessa() {
    QTemporaryDir dir;
    TgbCobranca c;
    preencherCobranca(c, "104", laCNAB240);
    c.NomeArquivo = dir.filePath("r.rem");
    // A collection marked as a return is switched to tmRemessa by GerarRemessa, while
    // tmRemessaTeste is kept as set.
    c.TipoMovimento = tmRetorno;
    QVERIFY(c.GerarRemessa());
    QCOMPARE(c.TipoMovimento, tmRemessa);
    c.TipoMovimento = tmRemessaTeste;
    QVERIFY(c.GerarRemessa());
    QCOMPARE(c.TipoMovimento, tmRemessaTeste);
    QFile f(c.NomeArquivo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Bytes 192–204 of the file header carry the test marker.
    QCOMPARE(f.readAll().mid(191, 13), QByteArray("REMESSA-TESTE"));
}

void TstGbCnab::retorno400Lido() {
    QTemporaryDir dir;
    TgbCobranca c;
    // A type-4 record sits between the two details and must be skipped: only two titles come back.
    c.NomeArquivo = gravarRetorno(dir, "ret341.ret",
                                  {cabecalhoRetorno400("341"),
                                   detalheRetorno341("00001001", "06", "0000000123456", "120624"),
                                   registro(400, {{1, "4"}}),
                                   detalheRetorno341("00001002", "28", "0000000000990", "000000"), trailer400()});
    QVERIFY(c.LerRetorno());
    QCOMPARE(c.LayoutArquivo, laCNAB400);
    QCOMPARE(c.TipoMovimento, tmRetorno);
    QCOMPARE(c.NumeroArquivo, 42);
    QCOMPARE(c.DataArquivo.date(), QDate(2024, 5, 10));
    QCOMPARE(c.Titulos.Count(), 2);
    const TgbTitulo& t = c.Titulos[0];
    QCOMPARE(t.NossoNumero, QString("00001001"));
    QCOMPARE(t.SeuNumero.trimmed(), QString("NF501/1"));
    // Occurrence "06" maps to liquidated and "28" to a fee debit.
    QCOMPARE(t.TipoOcorrencia, toRetornoLiquidado);
    QCOMPARE(t.ValorDocumento, Currency::fromCents(123456));
    QCOMPARE(t.ValorDespesaCobranca, Currency::fromCents(250));
    QCOMPARE(t.EspecieDocumento, edDuplicataMercantil);
    QCOMPARE(t.DataCredito, QDate(2024, 6, 12));
    QCOMPARE(t.Cedente.Nome, QString("FRIGORIFICO SAO JOAO"));
    QCOMPARE(t.Cedente.TipoInscricao, tiPessoaJuridica);
    // The beneficiary code comes from the account field "67890" at 24.
    QCOMPARE(t.Cedente.CodigoCedente, QString("67890"));
    QCOMPARE(t.Cedente.ContaBancaria.Banco.Codigo(), QString("341"));
    QCOMPARE(t.Sacado.TipoInscricao, tiOutro);
    QCOMPARE(c.Titulos[1].TipoOcorrencia, toRetornoDebitoTarifas);
    // A credit date of "000000" leaves the date invalid instead of failing the read.
    QVERIFY(!c.Titulos[1].DataCredito.isValid());

    // Only a header and a trailer: no titles, True.
    TgbCobranca vazio;
    // The stray title proves the reader empties the collection even when the return has no
    // details.
    vazio.Titulos.Add(TgbTitulo());
    QVERIFY(DespacharLerRetorno("653", vazio, {cabecalhoRetorno400("653"), trailer400()}));
    QCOMPARE(vazio.Titulos.Count(), 0);
}

void TstGbCnab::retorno240Lido() {
    QTemporaryDir dir;
    TgbCobranca c;
    // Two titles of a T and its U with a segment Y between them, a blank line after the trailer.
    c.NomeArquivo = gravarRetorno(dir, "ret104.ret",
                                  retorno240({segmentoT("0000001001", "000000000123456"),
                                              segmentoU("000000000000041", "12062024"),
                                              registro(240, {{1, "10400013"}, {14, "Y"}}),
                                              segmentoT("0000001002", "000000000000990"),
                                              segmentoU("000000000000777", "13062024")}) +
                                      QStringList{QString()});
    // The Y segment is skipped without breaking the T/U pairing, and the blank line after the file
    // trailer is accepted.
    QVERIFY(c.LerRetorno());
    QCOMPARE(c.LayoutArquivo, laCNAB240);
    QCOMPARE(c.NumeroArquivo, 42);
    QCOMPARE(c.DataArquivo.date(), QDate(2024, 5, 10));
    QCOMPARE(c.Titulos.Count(), 2);
    const TgbTitulo& a = c.Titulos[0];
    QCOMPARE(a.NossoNumero, QString("0000001001"));
    QCOMPARE(a.TipoOcorrencia, toRetornoLiquidado);
    QCOMPARE(a.ValorDocumento, Currency::fromCents(123456));
    QCOMPARE(a.ValorMoraJuros, Currency::fromCents(41));
    // The U segment's "…100" at 33 becomes a discount of 1,00.
    QCOMPARE(a.ValorDesconto, Currency::fromCents(100));
    QCOMPARE(a.DataCredito, QDate(2024, 6, 12));
    QCOMPARE(a.DataVencimento, QDate(2024, 6, 10));
    QCOMPARE(a.Sacado.Nome, QString("JOSE DA CONCEICAO"));
    QCOMPARE(a.Sacado.TipoInscricao, tiPessoaFisica);
    QCOMPARE(a.Cedente.Nome, QString("FRIGORIFICO SAO JOAO"));
    QCOMPARE(a.Cedente.CodigoCedente, QString("0000000000123456"));
    QCOMPARE(a.MotivoRejeicaoComando.trimmed(), QString("A1"));
    const TgbTitulo& b = c.Titulos[1];
    QCOMPARE(b.NossoNumero, QString("0000001002"));
    QCOMPARE(b.ValorDocumento, Currency::fromCents(990));
    QCOMPARE(b.ValorMoraJuros, Currency::fromCents(777));
    QCOMPARE(b.DataCredito, QDate(2024, 6, 13));
}

void TstGbCnab::retornoRuim_data() {
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<QString>("mensagem");
    QString largo = detalheRetorno341("00001002", "06", "0000000000990", "120624");
    largo.chop(1);
    QTest::newRow("341 line of the wrong width")
        << QStringList{cabecalhoRetorno400("341"), detalheRetorno341("00001001", "06", "0000000123456", "120624"),
                       largo, trailer400()}
        << "Arquivo retorno, linha 3: o registro tem 399 caracteres, esperados 400";
    QTest::newRow("341 text for an amount")
        << QStringList{cabecalhoRetorno400("341"), detalheRetorno341("00001001", "06", "0000000123456", "120624"),
                       detalheRetorno341("00001002", "06", "00000001A3456", "120624"), trailer400()}
        << "Arquivo retorno, linha 3, coluna 153: '00000001A3456' não é um número válido";
    QTest::newRow("341 impossible date")
        << QStringList{cabecalhoRetorno400("341"), detalheRetorno341("00001001", "06", "0000000123456", "310224"),
                       trailer400()}
        << "Arquivo retorno, linha 2, coluna 296: '310224' não é uma data válida";
    QTest::newRow("104 240 text for a movement code")
        << retorno240({segmentoT("0000001001", "000000000123456"), segmentoU("000000000000041", "12062024"),
                       segmentoT("0000001002", "000000000123456").replace(15, 2, "X6"),
                       segmentoU("000000000000041", "12062024")})
        << "Arquivo retorno, linha 5, coluna 16: 'X6' não é um número válido";
    const QString t1 = segmentoT("0000001001", "000000000123456");
    const QString u1 = segmentoU("000000000000041", "12062024");
    const QString t2 = segmentoT("0000001002", "000000000000990");
    const QString u2 = segmentoU("000000000000777", "13062024");
    const QString y = registro(240, {{1, "10400013"}, {14, "Y"}});
    QTest::newRow("104 240 U without its T")
        << retorno240({t1, u1, u2}) << "Arquivo retorno, linha 5: segmento U sem o segmento T do seu título";
    QTest::newRow("104 240 U first")
        << retorno240({u1, t2, u2}) << "Arquivo retorno, linha 3: segmento U sem o segmento T do seu título";
    QTest::newRow("104 240 U after a segment Y")
        << retorno240({t1, u1, y, u2}) << "Arquivo retorno, linha 6: segmento U sem o segmento T do seu título";
    // t2 is the last segment before the lot trailer, so its U never comes.
    QTest::newRow("104 240 T without its U, before the trailers")
        << retorno240({t1, u1, t2}) << "Arquivo retorno, linha 5: segmento T sem o segmento U do seu título";
    QTest::newRow("104 240 T followed by a T")
        << retorno240({t1, t2, u2}) << "Arquivo retorno, linha 3: segmento T sem o segmento U do seu título";
    QTest::newRow("104 240 T followed by a segment Y")
        << retorno240({t1, y, u1, t2, u2}) << "Arquivo retorno, linha 3: segmento T sem o segmento U do seu título";
    // One extra digit makes the U segment 241 wide.
    QTest::newRow("104 240 segment of the wrong width")
        << retorno240({segmentoT("0000001001", "000000000123456"), segmentoU("000000000000041", "12062024") + "9"})
        << "Arquivo retorno, linha 4: o registro tem 241 caracteres, esperados 240";
}

void TstGbCnab::retornoRuim() {
    QFETCH(QStringList, linhas);
    QFETCH(QString, mensagem);
    QTemporaryDir dir;
    TgbCobranca c;
    // Plain "\n" endings: the messages expected below are the reasons for failing, not the line
    // ending.
    c.NomeArquivo = gravarRetorno(dir, "ruim.ret", linhas, "\n");
    // The title added first must be gone after the failure, so a broken return never leaves titles
    // behind.
    c.Titulos.Add(TgbTitulo());
    QCOMPARE(erroDe([&] { c.LerRetorno(); }), mensagem);
    QCOMPARE(c.Titulos.Count(), 0);
}

void TstGbCnab::retornoReconhecido_data() {
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<int>("layout");
    // "%ARQ%" stands in for the temporary path, filled in when the row runs.
    const QString nome = QStringLiteral("%ARQ%");
    QStringList rem240 = retorno240({segmentoT("0000001001", "000000000123456")});
    // Index 142 is position 143 of the file header; "1" there is read as a remittance, not a
    // return.
    rem240[0].replace(142, 1, "1");
    QTest::newRow("240 with 1 at 143") << rem240 << nome + " não é um arquivo de retorno de cobrança com layout CNAB240"
                                       << int(laCNAB240);
    QTest::newRow("01REMESSA header")
        << QStringList{registro(400, {{1, "01REMESSA01COBRANCA"}, {77, "341"}}), trailer400(), trailer400()}
        << nome + " não é um arquivo de retorno de cobrança com layout CNAB400" << int(laCNAB400);
    QTest::newRow("399-character first line") << QStringList{QString(399, '0'), trailer400(), trailer400()}
                                              << nome + " não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"
                                              << int(laOutro);
    // The layout is still found, CNAB400, before the bank code 999 is refused.
    QTest::newRow("bank without files")
        << QStringList{cabecalhoRetorno400("999"), trailer400(), trailer400()}
        << "Processamento de arquivos remessa / retorno para o banco 999 não está disponível" << int(laCNAB400);
    QTest::newRow("653 return without details")
        << QStringList{cabecalhoRetorno400("653").replace(76, 3, "653"), trailer400(), trailer400()}
        << "(sem erro)" << int(laCNAB400);
    // A header and trailer without a third line make LerRetorno return false with no error.
    QTest::newRow("two lines") << QStringList{cabecalhoRetorno400("341"), trailer400()} << "False" << int(laCNAB400);
    // No file is written, and the reader must report the missing path. The expected layout is
    // laCNAB400 even though nothing was read.
    QTest::newRow("missing file") << QStringList() << "O arquivo %ARQ% não foi localizado" << int(laCNAB400);
}

void TstGbCnab::retornoReconhecido() {
    QFETCH(QStringList, linhas);
    QFETCH(QString, mensagem);
    QFETCH(int, layout);
    QTemporaryDir dir;
    TgbCobranca c;
    // An empty row means the reader gets a path that was never created.
    c.NomeArquivo = linhas.isEmpty() ? dir.filePath("nada.ret") : gravarRetorno(dir, "x.ret", linhas);
    c.Titulos.Add(TgbTitulo());
    QString obtido;
    try {
        // The result is folded into one string so that success, false and each error message
        // compare in the same column.
        obtido = c.LerRetorno() ? QStringLiteral("(sem erro)") : QStringLiteral("False");
    } catch (const EgbErro& e) {
        obtido = e.Mensagem();
    }
    QCOMPARE(obtido, QString(mensagem).replace("%ARQ%", c.NomeArquivo));
    QCOMPARE(int(c.LayoutArquivo), layout);
    // In every row, whatever the outcome, the pre-added title is gone.
    QCOMPARE(c.Titulos.Count(), 0);
}

void TstGbCnab::relatorio_data() {
    QTest::addColumn<QStringList>("obtido");
    QTest::addColumn<QStringList>("esperado");
    const QString igual(80, '=');
    const QString traco(80, '-');

    TgbCobranca minimo;
    // The fewest fields set: no date, no number, and a beneficiary of type tiOutro, which is shown
    // with its raw inscription "X1".
    minimo.NomeArquivo = "ret.txt";
    minimo.LayoutArquivo = laCNAB240;
    minimo.TipoMovimento = tmRetornoTeste;
    TgbTitulo so;
    so.TipoOcorrencia = toRetornoLiquidadoPorConta;
    so.ValorDocumento = Currency::fromCents(10000);
    so.Cedente.TipoInscricao = tiOutro;
    so.Cedente.Nome = "A";
    so.Cedente.NumeroCPFCGC = "X1";
    so.Sacado.Nome = "B";
    so.Sacado.NumeroCPFCGC = "12345678909";
    minimo.Titulos.Add(so);
    // A liquidated-by-account occurrence prints as unidentified, 100,00 prints as "100", and the
    // payer's 11 digits come out formatted as a CPF.
    QTest::newRow("minimal title") << minimo.GerarRelatorio()
                                   << QStringList{igual,
                                                  "",
                                                  "Nome do arquivo  : ret.txt",
                                                  "Número do arquivo: 0",
                                                  "Data do arquivo  : ",
                                                  "Layout do arquivo: CNAB240",
                                                  "Tipo de movimento: Retorno - Teste",
                                                  "",
                                                  igual,
                                                  "",
                                                  "Tipo ocorrência  : Outra ocorrência não identificada",
                                                  "Valor documento  : 100",
                                                  "CEDENTE",
                                                  " Nome / Inscrição: A / X1",
                                                  "SACADO",
                                                  " Nome / CPF      : B / 123.456.789-09",
                                                  "",
                                                  traco};

    TgbCobranca rico;
    rico.NomeArquivo = "rem.txt";
    rico.NumeroArquivo = 12;
    rico.DataArquivo = QDateTime(QDate(2024, 5, 10), QTime(14, 30, 15), Qt::UTC);
    rico.LayoutArquivo = laCNAB400;
    rico.TipoMovimento = tmRemessa;
    // Title 2 brings the interest, discount, protest and write-off lines; the fields set below
    // fill the remaining lines of the report.
    TgbTitulo t = tituloCnab("341", 2);
    t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
    t.MotivoRejeicaoComando = "A1";
    t.DataCredito = QDate(2024, 6, 14);
    t.ValorDespesaCobranca = Currency::fromCents(250);
    t.ValorAbatimento = Currency::fromCents(123456);
    t.DataAbatimento = QDate(2024, 6, 1);
    t.ValorOutrosCreditos = Currency::fromCents(5);
    t.ValorIOF = Currency::fromCents(7);
    t.ValorOutrasDespesas = Currency::fromCents(3);
    t.Sacado.Endereco.CEP = "79002120";
    rico.Titulos.Add(t);
    // Value 2469,12 is title 2's 123456 × 2 cents. Protest and write-off dates are due + 30 and
    // due + 120. The 8-digit CEP prints as 79002-120, and both instructions end up in one element
    // joined by "\r\n".
    QTest::newRow("rich title") << rico.GerarRelatorio()
                                << QStringList{igual,
                                               "",
                                               "Nome do arquivo  : rem.txt",
                                               "Número do arquivo: 12",
                                               "Data do arquivo  : 10/05/2024 14:30:15",
                                               "Layout do arquivo: CNAB400",
                                               "Tipo de movimento: Remessa",
                                               "",
                                               igual,
                                               "",
                                               "Tipo ocorrência  : Registrar o título no banco",
                                               "Motivo rejeição  : A1",
                                               "Seu número       : NF502/1",
                                               "Nosso número     : 1002-" + t.CalcularDigitoNossoNumero(),
                                               "Carteira         : 109",
                                               "Número documento : DOC2",
                                               "Data documento   : 02/05/2024",
                                               "Data vencimento  : 12/06/2024",
                                               "Data crédito     : 14/06/2024",
                                               "Valor documento  : 2469,12",
                                               "Despesa cobrança : 2,50",
                                               "Abatimento até   : 01/06/2024",
                                               "Valor abatimento : 1.234,56",
                                               "Desconto até     : 05/06/2024",
                                               "Vr. desconto/dia : 10,00",
                                               "Juros a partir de: 13/06/2024",
                                               "Valor juros/dia  : 0,41",
                                               "Outros acréscimos: 0,05",
                                               "Valor IOF        : 0,07",
                                               "Valor do crédito : 1.222,49",
                                               "Protestar em     : 12/07/2024",
                                               "Baixar em        : 10/10/2024",
                                               "CEDENTE",
                                               " Nome / CNPJ     : Frigorífico São João Ltda / 12.345.678/0001-95",
                                               " Banco/Ag./Conta : 341-7 - Banco Itaú S.A. / 1234 / 67890-1",
                                               " Código cedente  : 123456-7",
                                               "SACADO",
                                               " Nome / CNPJ     : Supermercado Ávila S/A / 98.765.432/0001-10",
                                               " Endereço        : Rua das Palmeiras 200 Sala 2 - Centro - Campo Grande - MS - 79002-120",
                                               "<INSTRUÇÕES>     :",
                                               "Não receber após\r\n30 dias",
                                               "",
                                               traco};
}

void TstGbCnab::relatorio() {
    QFETCH(QStringList, obtido);
    QFETCH(QStringList, esperado);
    QCOMPARE(obtido, esperado);
}

// A test main without a GUI application. The .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TstGbCnab)
#include "tst_gbcnab.moc"
