// Bar codes and digitable lines of payment instructions, without screen or database: the slip
// check per bank, layout and modality; the line turned into its code (against the slip engine,
// which makes the line from the code); collection codes cut into blocks, value and due date; the
// block checks of the tax tabs; the configured field map.
#include "ChavePix.h"
#include "CodigoBarrasPagamento.h"
#include "LeitorCodBar.h"

#include "bankslips/engine/gbcobranca.h"
#include "text/Rotinas.h"

#include <QTest>

using namespace brexa;
using namespace brexa::banking;

namespace {

// Refusal texts the checks must return word for word, including the carriage return between the
// two sentences; a test passes only when the returned message matches one of these exactly.
const QString kQtdLinha = QStringLiteral("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!");
const QString kLinhaIncorreta =
    QStringLiteral("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!");
const QString kQtdCodigo = QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
const QString kCodigoIncorreto = QStringLiteral(
    "Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!");
const QString kDigitoArrecadacao = QStringLiteral("Atenção! Dígito Verificador não confere!");

// Published slips (bar code as the banks publish them).
struct Publicado {
    const char* fonte;
    const char* codigo;
};
// Published 44-digit codes. verificaEntrada_data walks this array in a cycle, so its order decides
// which code each bank's entry is tested with.
const Publicado kPublicados[] = {
    {"Banco do Brasil classic slip (bank's published example)",
     "00193373700000001000500940144816060680935031"},
    {"Bradesco slip of the published boleto-validator examples",
     "23799755200003700003381260007827139500006330"},
    {"Itau slip of the published boleto-validator examples", "34195843800000260001790001043510049102015000"},
    {"Banco Real slip of the bank's published example", "35691128300000135004042006190030000777700168"},
    {"Citibank slip of the published open-source boleto examples",
     "74595545200000009993621305080446000000000027"},
    {"Santander slip of the published open-source boleto examples",
     "03394561400000178329632964000000000012520102"},
};

// The slip engine's line of a code, without the separators printed on the slip.
QString linhaDe(const QString& codigo) {
    // The slip engine builds a line from a code. That makes each round trip below compare two
    // independent implementations.
    bankslips::TgbCobCodBar cb;
    cb.Codigo = codigo;
    // The separators the engine prints are removed, so the result has 47 digits for a 44-digit
    // code, as linhaParaCodigo asserts.
    return cb.LinhaDigitavel().remove(QLatin1Char('.')).remove(QLatin1Char(' '));
}

// Raises the digit at the 1-based position by one, wrapping 9 to 0 (for example '3' becomes '4'
// and '9' becomes '0'). The result always differs from the input at that position, so any check
// digit covering it must fail.
QString trocaDigito(QString texto, int posicao) {
    QChar& c = texto[posicao - 1];
    c = QChar(u'0' + (c.unicode() - u'0' + 1) % 10);
    return texto;
}

// A collection code with its general digit computed by the given modulus.
QString arrecadacao(const QString& semDigito43, int modulo) {
    // Inserts the general digit as the fourth character of the 43 digits, giving the 44-digit
    // collection code the decomposition expects. The digit is computed over all 43 digits with the
    // chosen modulus.
    return semDigito43.left(3) + QString::number(DigitoModulo(semDigito43, modulo)) + semDigito43.mid(3);
}

// No refusal maps to an empty string. Every empty expected message in the tables therefore means
// the text was accepted.
QString mensagem(const std::optional<RecusaCodigo>& r) {
    return r ? r->mensagem : QString();
}

} // namespace

// Each test slot reads its rows from the matching _data slot through QFETCH; pacotes has no table
// and runs once.
class TstCodigoBarras : public QObject {
    Q_OBJECT
private slots:
    void verificaEntrada_data();
    void verificaEntrada();
    void linhaParaCodigo_data();
    void linhaParaCodigo();
    void digitoGeralDaLinha_data();
    void digitoGeralDaLinha();
    void decompoe_data();
    void decompoe();
    void blocos_data();
    void blocos();
    void mapa_data();
    void mapa();
    void chavePix_data();
    void chavePix();
    // A CPF/CNPJ key pasted (no key filter on a paste) is checked on leaving it.
    void chaveColada_data();
    void chaveColada();
    void parametrosLeitor_data();
    void parametrosLeitor();
    void pacotes();
    void alvoPacote_data();
    void alvoPacote();
};

void TstCodigoBarras::verificaEntrada_data() {
    QTest::addColumn<int>("banco");
    QTest::addColumn<QString>("leiaute");
    QTest::addColumn<QString>("modalidade");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("recusa");

    // The counter gives each bank's entry a different published code in turn, wrapping to the
    // first when the entries outnumber the codes.
    int n = 0;
    for (const EntradaBoleto& e : EntradasBoleto()) {
        const QString codigo = QString::fromLatin1(kPublicados[n++ % std::size(kPublicados)].codigo);
        const QString linha = linhaDe(codigo);
        const QString leiaute = e.cnab240 ? QStringLiteral("CNAB 240") : QStringLiteral("PAGFOR");
        // An entry checked by stretch is tested with modality 31; any other entry is tested with
        // the first modality it lists.
        const QString mod = e.porTrecho ? QStringLiteral("31") : e.modalidades.first();
        const auto row = [&](const char* caso, const QString& m, int layout, const QString& texto,
                             const QString& r) {
            QTest::addRow("%s: %s", e.edit, caso) << e.banco << leiaute << m << layout << texto << r;
        };
        // Layout 1 is a typed line and layout 0 a bar code, the same switch VerificaBoleto takes.
        // Both the clean line and the clean code must pass.
        row("line of 47 digits", mod, 1, linha, QString());
        row("line of 48", mod, 1, linha + u'0', kQtdLinha);
        // Changing the 21st digit of the line must be refused with the line-check message, not the
        // count message, since the length is still 47.
        row("line with a wrong field digit", mod, 1, trocaDigito(linha, 21), kLinhaIncorreta);
        row("line one digit short", mod, 1, linha.left(46), kQtdLinha);
        row("line with letters", mod, 1, linha.left(40) + QStringLiteral("ABCDEFG"), kLinhaIncorreta);
        row("code of 44 digits", mod, 0, codigo, QString());
        row("code of 45", mod, 0, codigo + u'0', kQtdCodigo);
        // In the codes built in this file, the general digit sits at position 5. Changing it must
        // give the bar-code check message.
        row("code with a wrong general digit", mod, 0, trocaDigito(codigo, 5), kCodigoIncorreto);
        row("code one digit short", mod, 0, codigo.left(43), kQtdCodigo);
        row("code with letters", mod, 0, codigo.left(40) + QStringLiteral("ABCD"), kCodigoIncorreto);
        // With modality 01 neither a 20-digit code nor a 3-digit line is refused. These rows prove
        // the check only runs for the modalities an entry lists.
        row("code of another modality, unchecked", QStringLiteral("01"), 0, codigo.left(20), QString());
        row("line of another modality, unchecked", QStringLiteral("01"), 1, QStringLiteral("123"), QString());
        // An empty text is accepted even for a checked modality, so a cleared field never raises a
        // refusal.
        row("empty, unchecked", mod, 1, QString(), QString());
    }
    // Modalities a tab checks beyond the common ones.
    QTest::newRow("Santander checks modality 11") << 33 << ""
                                                  << "11" << 0 << "1234" << kQtdCodigo;
    // In these rows the short text "1234" is only a probe. A count refusal shows the modality is
    // checked, and an empty message shows it is not.
    QTest::newRow("Itau checks modality 28") << 341 << ""
                                             << "28" << 0 << "1234" << kQtdCodigo;
    // For bank 745 the two-digit "81" is not checked; alvoPacote_data shows that bank under "081".
    QTest::newRow("Citibank checks 081, not 81") << 745 << ""
                                                 << "81" << 0 << "1234" << QString();
    QTest::newRow("Bradesco PagFor checks only 31") << 237 << "PAGFOR"
                                                    << "30" << 0 << "1234" << QString();
    QTest::newRow("Bradesco CNAB 240 checks 30") << 237 << "CNAB 240"
                                                 << "30" << 0 << "1234" << kQtdCodigo;
    // The modality matches a part of the entry's list, while a value outside the list (the next
    // row) is left unchecked.
    QTest::newRow("Sicoob: a part of \"30, 31\" is checked") << 756 << ""
                                                             << "30" << 0 << "1234" << kQtdCodigo;
    QTest::newRow("Sicoob: 32 is no part of it") << 756 << ""
                                                 << "32" << 0 << "1234" << QString();
}

void TstCodigoBarras::verificaEntrada() {
    QFETCH(int, banco);
    QFETCH(QString, leiaute);
    QFETCH(QString, modalidade);
    QFETCH(int, layout);
    QFETCH(QString, texto);
    QFETCH(QString, recusa);
    // The entry is looked up by bank and layout name; a missing entry fails the row here instead
    // of crashing below.
    const EntradaBoleto* e = EntradaDoBanco(banco, leiaute);
    QVERIFY(e);
    const auto r = VerificaEntradaBoleto(*e, modalidade, layout, texto);
    QCOMPARE(mensagem(r), recusa);
    // Every refusal this check gives must have its aviso flag cleared.
    if (r) QCOMPARE(r->aviso, false);
}

void TstCodigoBarras::linhaParaCodigo_data() {
    QTest::addColumn<QString>("codigo");
    for (const Publicado& p : kPublicados)
        QTest::newRow(p.fonte) << QString::fromLatin1(p.codigo);
}

void TstCodigoBarras::linhaParaCodigo() {
    QFETCH(QString, codigo);
    const QString linha = linhaDe(codigo);
    // A 44-digit code yields a 47-digit line; the conversion back must restore the exact code.
    QCOMPARE(linha.size(), 47);
    // The line and the code are then each checked in their own layout, and both must pass.
    QCOMPARE(LinhaDigitavelParaCodBarra(linha), codigo);
    QCOMPARE(mensagem(VerificaBoleto(linha, 1)), QString());
    QCOMPARE(mensagem(VerificaBoleto(codigo, 0)), QString());
}

void TstCodigoBarras::digitoGeralDaLinha_data() {
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QString>("recusa");
    // In this typed line the 33rd digit is the general digit, the same position the loop below
    // swaps.
    const QString bb = QStringLiteral("00190500954014481606906809350314337370000000100");
    QTest::newRow("Banco do Brasil published line as typed") << bb << QString();
    // Changing a digit of the amount, the factor, the general digit or a field digit must each be
    // refused with the same line message.
    QTest::newRow("one digit of the amount changed") << trocaDigito(bb, 45) << kLinhaIncorreta;
    QTest::newRow("first digit of the amount changed") << trocaDigito(bb, 38) << kLinhaIncorreta;
    QTest::newRow("one digit of the factor changed") << trocaDigito(bb, 35) << kLinhaIncorreta;
    QTest::newRow("the general digit changed") << trocaDigito(bb, 33) << kLinhaIncorreta;
    QTest::newRow("a field check digit wrong") << trocaDigito(bb, 10) << kLinhaIncorreta;

    // Every general digit: the free field varied until each remainder of modulus 11 shows; the
    // remainders 0, 1 and 10 all give 1. Each code's line passes, and the same line with any
    // other general digit is refused.
    QList<int> vistos;
    // The free field is counted upward until all 11 remainders of modulus 11 have appeared. The
    // bound of 1000 stops the loop if they never do, and the QCOMPARE after the loop then fails
    // the data.
    for (int livre = 0; vistos.size() < 11 && livre < 1000; ++livre) {
        // The base has 43 digits: 4 + 4 + 10 + a free field padded to 25. The general digit is
        // inserted after the first 4.
        const QString base = QStringLiteral("0019") + QStringLiteral("3737") + QStringLiteral("0000000100") +
                             QStringLiteral("%1").arg(livre, 25, 10, QLatin1Char('0'));
        // Weights run 2 to 9 from the rightmost digit and then start again at 2. For the digits
        // "12", the sum is 2×2 + 1×3 = 7.
        int soma = 0, peso = 2;
        for (int i = int(base.size()) - 1; i >= 0; --i) {
            soma += (base.at(i).unicode() - '0') * peso;
            peso = peso == 9 ? 2 : peso + 1;
        }
        const int resto = soma % 11;
        // Only the first free field giving each remainder is kept, so each remainder adds one
        // passing row and nine refused rows.
        if (vistos.contains(resto)) continue;
        vistos << resto;
        // Remainders 0, 1 and 10 give digit 1; any other remainder r gives 11 − r. With the sum of
        // 7 above, r is 7 and the digit is 4.
        const int dv = resto == 0 || resto == 1 || resto == 10 ? 1 : 11 - resto;
        // The digit goes in as the fifth character. That is why trocaDigito(codigo, 5) elsewhere
        // targets the general digit.
        const QString codigo = base.left(4) + QString::number(dv) + base.mid(4);
        const QString linha = linhaDe(codigo);
        QTest::addRow("remainder %d gives general digit %d", resto, dv) << linha << QString();
        // Each of the other nine digits put in the line's 33rd place must be refused.
        for (int outro = 0; outro <= 9; ++outro)
            if (outro != dv)
                QTest::addRow("remainder %d with general digit %d typed", resto, outro)
                    << linha.left(32) + QString::number(outro) + linha.mid(33) << kLinhaIncorreta;
    }
    QCOMPARE(vistos.size(), 11);
}

void TstCodigoBarras::digitoGeralDaLinha() {
    QFETCH(QString, linha);
    QFETCH(QString, recusa);
    QCOMPARE(mensagem(VerificaBoleto(linha, 1)), recusa);
}

void TstCodigoBarras::decompoe_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QDate>("emissao");
    QTest::addColumn<QString>("recusa");
    QTest::addColumn<QStringList>("blocos");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QDate>("vencimento");
    // A date with the flag false means no due date is found; the flag is checked separately
    // through CodBarTemVencimento.
    QTest::addColumn<bool>("comVencimento"); // the date alone, whatever the digit says

    // An issue date this early keeps any due date of the built codes, since none falls before it.
    const QDate cedo(2000, 1, 1);
    // For the published codes, each 12-digit block is 11 digits of the code plus its own check
    // digit. For example "84610000000" gets 5, giving "846100000005". An 11-digit value of 2461
    // becomes 24.61.
    QTest::newRow("Febraban collection layout 8461..., modulus 10 (published)")
        << "84610000000246100291100054603390069589506108" << cedo << QString()
        << QStringList{"846100000005", "246100291102", "005460339004", "695895061080"} << "24.61" << QDate()
        << false;
    QTest::newRow("modulus 11 collection 8589... (boleto-brasileiro-validator)")
        << "85890000460524601791606075930508683148300001" << cedo << QString()
        << QStringList{"858900004609", "524601791605", "607593050865", "831483000010"} << "46052.46"
        << QDate() << false;
    QTest::newRow("electricity bill 8362... (boleto-brasileiro-validator)")
        << "83620000000667800481001809756573100158963608" << cedo << QString()
        << QStringList{"836200000005", "667800481000", "180975657313", "001589636081"} << "66.78" << QDate()
        << false;

    // Codes built here: segment, value kind (modulus), date at 20 or at 24 for segment 6.
    const QString valor = QStringLiteral("00000012345");
    // 3 + 11 + 4 + 8 + 17 = 43 digits. The date starts at index 18 here, and once the general
    // digit is inserted it starts at position 20. The value 00000012345 is read as 123.45.
    const QString seg8 = QStringLiteral("828") + valor + QStringLiteral("0001") + QStringLiteral("20181104") +
                         QStringLiteral("00000000000000000");
    // The digits before the date are 3 + 11 + 8 = 22, so after the general digit is inserted the
    // date starts at position 24.
    const QString seg6 = QStringLiteral("866") + valor + QStringLiteral("12345678") +
                         QStringLiteral("20240315") + QStringLiteral("0000000000000");
    // The same date placed at position 20 in a code whose third digit is 6. The row below expects
    // no due date, because for that digit only position 24 is read.
    const QString seg6Em20 = QStringLiteral("866") + valor + QStringLiteral("1234") +
                             QStringLiteral("20240315") + QStringLiteral("00000000000000000");
    // Builds the four 12-digit blocks the decomposition must return, using the modulus the code's
    // third digit calls for.
    const auto blocosDe = [](const QString& c, int m) {
        QStringList b;
        for (int i = 0; i < 4; ++i)
            b << c.mid(i * 11, 11) + QString::number(DigitoModulo(c.mid(i * 11, 11), m));
        return b;
    };
    const QString c8 = arrecadacao(seg8, 11);
    QTest::newRow("segment 2, value kind 8 (modulus 11), due 2018-11-04 from position 20")
        << c8 << QDate(2018, 11, 1) << QString() << blocosDe(c8, 11) << "123.45" << QDate(2018, 11, 4)
        << true;
    // A due date before the issue date is dropped. A due date on the issue day is kept, as the
    // next row shows.
    QTest::newRow("due 2018-11-04 before the issue: discarded")
        << c8 << QDate(2018, 11, 5) << QString() << blocosDe(c8, 11) << "123.45" << QDate() << false;
    QTest::newRow("due on the issue day: kept") << c8 << QDate(2018, 11, 4) << QString() << blocosDe(c8, 11)
                                                << "123.45" << QDate(2018, 11, 4) << true;
    const QString c6 = arrecadacao(seg6, 10);
    QTest::newRow("segment 6, value kind 6 (modulus 10), due from position 24")
        << c6 << cedo << QString() << blocosDe(c6, 10) << "123.45" << QDate(2024, 3, 15) << true;
    const QString c6em20 = arrecadacao(seg6Em20, 10);
    QTest::newRow("segment 6 with the date at 20: none at 24")
        << c6em20 << cedo << QString() << blocosDe(c6em20, 10) << "123.45" << QDate() << false;
    // Guards the refused row below: if both moduli gave the same digit, the crossed code would be
    // valid and the row would prove nothing.
    QVERIFY(DigitoModulo(seg8, 10) != DigitoModulo(seg8, 11));
    QTest::newRow("value kind 8 checked by modulus 10: refused")
        << arrecadacao(seg8, 10) << cedo << kDigitoArrecadacao << QStringList{} << "0" << QDate() << true;
    QVERIFY(DigitoModulo(seg6, 10) != DigitoModulo(seg6, 11));
    QTest::newRow("value kind 6 checked by modulus 11: refused")
        << arrecadacao(seg6, 11) << cedo << kDigitoArrecadacao << QStringList{} << "0" << QDate() << true;
    // Wrong lengths are refused with the count message, and CodBarTemVencimento finds no date for
    // them either.
    QTest::newRow("43 digits: refused for its length")
        << c8.left(43) << cedo << kQtdCodigo << QStringList{} << "0" << QDate() << false;
    QTest::newRow("45 digits") << c8 + u'1' << cedo << kQtdCodigo << QStringList{} << "0" << QDate() << false;
    // Letters replacing indexes 5 to 7 fail the general digit, but the date at position 20 is
    // still found.
    QTest::newRow("letters in the value") << c8.left(5) + QStringLiteral("ABC") + c8.mid(8) << cedo
                                          << kDigitoArrecadacao << QStringList{} << "0" << QDate() << true;
    // 3 + 11 + 29 zeros is the same 43-digit string as 3 + 40 zeros. A zero value decomposes
    // without refusal and gives no due date.
    QTest::newRow("zero value") << arrecadacao(QStringLiteral("827") + QString(11, u'0') + QString(29, u'0'),
                                               10)
                                << cedo << QString()
                                << blocosDe(arrecadacao(QStringLiteral("827") + QString(40, u'0'), 10), 10)
                                << "0" << QDate() << false;
}

void TstCodigoBarras::decompoe() {
    QFETCH(QString, codigo);
    QFETCH(QDate, emissao);
    QFETCH(QString, recusa);
    QFETCH(QStringList, blocos);
    QFETCH(QString, valor);
    QFETCH(QDate, vencimento);
    QFETCH(bool, comVencimento);
    TCodBarFEBRABAN r;
    // The value is preset to 7 so the test can see that the decomposition overwrites it. Refused
    // rows expect 0, so a refusal resets the value to zero.
    r.Valor = db::Decimal(7);
    QCOMPARE(mensagem(DecompoeCodBarArrecadacao(codigo, emissao, r)), recusa);
    // The expected value goes through Decimal::fromString, so "123.45" is compared as a decimal
    // and not as text.
    QCOMPARE(r.Valor, *db::Decimal::fromString(valor));
    QCOMPARE(r.DataVencimento, vencimento);
    const QStringList obtidos{r.linhaDigitavelBloco1, r.linhaDigitavelBloco2, r.linhaDigitavelBloco3,
                              r.linhaDigitavelBloco4};
    // On refusal all four blocks must come back empty, and no block may be left over from a
    // partial run.
    const QStringList esperados =
        blocos.isEmpty() ? QStringList{QString(), QString(), QString(), QString()} : blocos;
    QCOMPARE(obtidos, esperados);
    QCOMPARE(CodBarTemVencimento(codigo, emissao), comVencimento);
    if (recusa.isEmpty()) {
        QCOMPARE(r.codigoBarra, codigo);
        // Four blocks of 12 make the 48 characters of the full line.
        QCOMPARE(r.blocos().size(), 48);
    }
}

void TstCodigoBarras::blocos_data() {
    QTest::addColumn<QStringList>("blocos");
    QTest::addColumn<int>("bloco");
    QTest::addColumn<bool>("focoBloco1");
    QTest::addColumn<QString>("recusa");
    QTest::addColumn<int>("foco");
    QTest::addColumn<QString>("codigo");

    // The first 11 digits of each of these blocks, joined in order, rebuild the 44-digit code
    // below.
    const QStringList pub{"846100000005", "246100291102", "005460339004", "695895061080"};
    const QString codigo = QStringLiteral("84610000000246100291100054603390069589506108");
    const QString doze =
        QStringLiteral("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.");
    const QString primeiro = QStringLiteral(
        "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.");
    const QString digito = QStringLiteral("Atenção! Dígito Verificardo não confere!");
    // The same rows run with the block-1 focus mode off and on. Only the expected focus differs: 0
    // or 1 in the mode, the block's own number otherwise.
    for (bool b1 : {false, true}) {
        const char* aba = b1 ? "Banrisul/Sofisa" : "Bradesco/Santander/Sicoob";
        QTest::addRow("%s: the four blocks in order give the code", aba)
            << pub << 4 << b1 << QString() << 0 << codigo;
        QTest::addRow("%s: block 2 of three blocks, no code yet", aba)
            << QStringList{pub[0], pub[1], pub[2], QString()} << 2 << b1 << QString() << 0 << QString();
        QTest::addRow("%s: an empty block is left alone", aba)
            << QStringList{pub[0], QString(), QString(), QString()} << 2 << b1 << QString() << 0 << QString();
        // A short block is refused with focus on that block in both modes, and no code is built.
        QTest::addRow("%s: 11 digits", aba) << QStringList{pub[0], pub[1].left(11), QString(), QString()} << 2
                                            << b1 << doze << 2 << QString();
        // Filling block 3 while block 1 is empty is refused. The mode sends the focus to 0,
        // otherwise it goes to block 3.
        QTest::addRow("%s: block 3 before block 1", aba)
            << QStringList{QString(), QString(), pub[2], QString()} << 3 << b1 << primeiro << (b1 ? 0 : 3)
            << QString();
        // Changing the block's 12th character breaks its check digit, as do the letters in the
        // next row.
        QTest::addRow("%s: wrong digit of block 3", aba)
            << QStringList{pub[0], pub[1], trocaDigito(pub[2], 12), QString()} << 3 << b1 << digito
            << (b1 ? 1 : 3) << QString();
        QTest::addRow("%s: letters in block 2", aba)
            << QStringList{pub[0], QStringLiteral("24610029110A"), QString(), QString()} << 2 << b1 << digito
            << (b1 ? 1 : 2) << QString();
    }
    // Block 1's third digit is 8, so every block is checked by modulus 11 and the code is still
    // rebuilt.
    const QStringList mod11{"858900004609", "524601791605", "607593050865", "831483000010"};
    QTest::newRow("modulus 11 by block 1's value kind")
        << mod11 << 3 << false << QString() << 0
        << QStringLiteral("85890000460524601791606075930508683148300001");
}

void TstCodigoBarras::blocos() {
    QFETCH(QStringList, blocos);
    QFETCH(int, bloco);
    QFETCH(bool, focoBloco1);
    QFETCH(QString, recusa);
    QFETCH(int, foco);
    QFETCH(QString, codigo);
    // Block numbers are 1-based; foco 0 and an empty code mean nothing to focus and no complete
    // code yet.
    const ResultadoBloco r = VerificaBlocoArrecadacao(bloco, blocos, focoBloco1);
    QCOMPARE(mensagem(r.recusa), recusa);
    QCOMPARE(r.foco, foco);
    QCOMPARE(r.codigoBarra, codigo);
    // Every refusal except the check-digit one is flagged as a warning.
    if (r.recusa) QCOMPARE(r.recusa->aviso, recusa != u"Atenção! Dígito Verificardo não confere!");
}

using Campos = QList<CampoMapa>;
using Valores = QStringList; // "COLUNA=texto" or "COLUNA=#número"

void TstCodigoBarras::mapa_data() {
    QTest::addColumn<Campos>("campos");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("recusa");
    QTest::addColumn<Valores>("valores");
    const QString codigo = QStringLiteral("23799755200003700003381260007827139500006330");

    // Entries hold a label, a column, a 1-based start and a length. The free field reaches 20 + 25
    // − 1 = 44, beyond a 40-digit text, so the whole map is refused with both numbers in the
    // message.
    QTest::newRow("entries to 44 against a text of 40")
        << Campos{{"Banco", "BANCO", 1, 3}, {"Livre", "CAMPO_LIVRE", 20, 25}} << codigo.left(40)
        << QStringLiteral(
               "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização "
               "desse banco!\rExistem campos parametrizados que vão até a posição 44 e o código de barras "
               "informado possui apenas 40 posições.")
        << Valores{};
    // Pieces of one column are joined in entry order: "12" from position 1 and "34" from position
    // 3 give 1234.
    QTest::newRow("two pieces of one column join in order: 12 + 34")
        << Campos{{"A", "NOSSO_NUMERO", 1, 2}, {"B", "NOSSO_NUMERO", 3, 2}} << QStringLiteral("1234")
        << QString() << Valores{"NOSSO_NUMERO=1234"};
    // The document value is a whole number divided by 100, so 0000012345 gives 123.45.
    QTest::newRow("VALOR_DOCUMENTO 0000012345 is 123.45")
        << Campos{{"Valor", "VALOR_DOCUMENTO", 1, 10}} << QStringLiteral("0000012345") << QString()
        << Valores{"VALOR_DOCUMENTO=#123.45"};
    // Fifteen nines keep every digit through the division, so the value is exact and not rounded.
    QTest::newRow("a 15-digit VALOR_DOCUMENTO exact")
        << Campos{{"Valor", "VALOR_DOCUMENTO", 1, 15}} << QStringLiteral("999999999999999") << QString()
        << Valores{"VALOR_DOCUMENTO=#9999999999999.99"};
    // The pieces "12" and "345" are joined first, and the joined 12345 is then divided into
    // 123.45.
    QTest::newRow("two pieces of VALOR_DOCUMENTO join before the division")
        << Campos{{"V1", "VALOR_DOCUMENTO", 1, 2}, {"V2", "VALOR_DOCUMENTO", 3, 3}} << QStringLiteral("12345")
        << QString() << Valores{"VALOR_DOCUMENTO=#123.45"};
    // A piece that is not a number refuses the map, and even the valid bank column is left out of
    // the values.
    QTest::newRow("a VALOR_DOCUMENTO piece with letters: nothing taken")
        << Campos{{"Banco", "BANCO", 1, 3}, {"Valor", "VALOR_DOCUMENTO", 4, 5}} << QStringLiteral("23712A45")
        << QStringLiteral("'12A45' não é um valor de ponto flutuante válido") << Valores{};
    // Entries naming these key columns are skipped, so only the bank column comes out.
    QTest::newRow("the instruction's key columns are never taken")
        << Campos{{"Id", "ID_TITULO_PAGAR_MODALIDADE", 1, 3},
                  {"Seq", "sequencial_titulo_pagar", 4, 2},
                  {"Banco", "BANCO", 1, 3}}
        << QStringLiteral("23799") << QString() << Valores{"BANCO=237"};
    // Positions 10 to 19 of this code are 0000370000, giving 3700.00; positions 20 to 44 are the
    // 25-digit free field.
    QTest::newRow("the published Bradesco code: bank, value, free field")
        << Campos{{"Banco", "BANCO", 1, 3},
                  {"Valor", "VALOR_DOCUMENTO", 10, 10},
                  {"Livre", "CAMPO_LIVRE", 20, 25}}
        << codigo << QString()
        << Valores{"BANCO=237", "VALOR_DOCUMENTO=#3700.00", "CAMPO_LIVRE=3381260007827139500006330"};
    // With no entries there is neither a refusal nor any value.
    QTest::newRow("no entries: nothing") << Campos{} << codigo << QString() << Valores{};
}

void TstCodigoBarras::mapa() {
    QFETCH(Campos, campos);
    QFETCH(QString, texto);
    QFETCH(QString, recusa);
    QFETCH(Valores, valores);
    const ResultadoMapa r = AplicaMapa(campos, texto);
    QCOMPARE(mensagem(r.recusa), recusa);
    Valores obtidos;
    for (const ValorMapa& v : r.valores)
        obtidos << v.nomeCampo + u'=' + (v.numero ? u'#' + v.numero->toString() : v.texto);
    QCOMPARE(obtidos, valores);
}

// A PIX key typed key by key (a typed text of one key per character), then left.
void TstCodigoBarras::chavePix_data() {
    // The type numbers are the ones the rows name: 0 phone, 1 e-mail, 2 CPF/CNPJ, 3 random and 4
    // bank data.
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("chave"); // after typing (before the limit, which the edit applies)
    QTest::addColumn<int>("limite");
    QTest::addColumn<QString>("recusa"); // on leaving it
    const QString email = QStringLiteral("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.");
    const QString cpf =
        QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.");
    // The prefix appears when the second key is typed: after "1", typing "1" turns the text into
    // "+5511".
    QTest::newRow("phone digits get +55 at the second key") << 0 << "11988887777"
                                                            << "+5511988887777" << 14 << QString();
    // Rejected keys are skipped, so only the digits 1, 1 and 9 reach the text.
    QTest::newRow("phone: letters and signs dropped") << 0 << "1a1-9"
                                                      << "+55119" << 14 << QString();
    QTest::newRow("phone: a single digit stays as typed") << 0 << "1"
                                                          << "1" << 14 << QString();
    QTest::newRow("e-mail with @") << 1 << "a@b.c"
                                   << "a@b.c" << 77 << QString();
    QTest::newRow("e-mail without @") << 1 << "ab.c"
                                      << "ab.c" << 77 << email;
    // The e-mail check only needs an @; an empty key is not refused.
    QTest::newRow("empty e-mail passes") << 1 << ""
                                         << "" << 77 << QString();
    QTest::newRow("CPF of 11 digits") << 2 << "12345678901"
                                      << "12345678901" << 14 << QString();
    QTest::newRow("CNPJ of 14 digits") << 2 << "11222333000181"
                                       << "11222333000181" << 14 << QString();
    // A CPF/CNPJ key must have exactly 11 or 14 digits, so 12 and 13 are refused on leaving the
    // control.
    QTest::newRow("12 digits") << 2 << "123456789012"
                               << "123456789012" << 14 << cpf;
    QTest::newRow("13 digits") << 2 << "1234567890123"
                               << "1234567890123" << 14 << cpf;
    // The key filter drops the dots and the dash, so the 11 digits pass.
    QTest::newRow("CPF typed with dots: only digits reach it") << 2 << "123.456.789-01"
                                                               << "12345678901" << 14 << QString();
    QTest::newRow("random key") << 3 << "abc-123"
                                << "abc-123" << 36 << QString();
    QTest::newRow("bank data (Banrisul)") << 4 << "x"
                                          << "x" << 36 << QString();
}

void TstCodigoBarras::chaveColada_data() {
    QTest::addColumn<QString>("chave");
    QTest::addColumn<bool>("aceita");
    // A paste skips the key filter, so letters or signs are left for VerificaChavePix to refuse
    // even at the right length.
    QTest::newRow("11 digits") << "12345678901" << true;
    QTest::newRow("eleven characters with letters") << "1234567890A" << false;
    QTest::newRow("fourteen characters with dots") << "123.456.789-0" << false;
    // Blanks around 14 digits do not stop the key from being accepted.
    QTest::newRow("blanks around 14 digits") << " 11222333000181 " << true;
}

void TstCodigoBarras::chaveColada() {
    QFETCH(QString, chave);
    QFETCH(bool, aceita);
    // Accepted means the check returned no refusal.
    QCOMPARE(!VerificaChavePix(2, chave).has_value(), aceita);
}

void TstCodigoBarras::chavePix() {
    QFETCH(int, tipo);
    QFETCH(QString, teclas);
    QFETCH(QString, chave);
    QFETCH(int, limite);
    QFETCH(QString, recusa);
    QString texto;
    // Typing is simulated key by key. A key the filter rejects leaves the text unchanged.
    for (const QChar c : teclas) {
        if (!TeclaChavePixAceita(tipo, c)) continue;
        // The text may be rewritten before each accepted key is appended; this is where the phone
        // prefix is added.
        texto = ChavePixAntesDaTecla(tipo, texto, c) + c;
    }
    QCOMPARE(texto, chave);
    // The length limit is returned separately and not applied while typing, so the typed key can
    // exceed it.
    QCOMPARE(LimiteChavePix(tipo), limite);
    QCOMPARE(mensagem(VerificaChavePix(tipo, texto)), recusa);
}

using Parada = ConfigLeitor::Parada;
using Paridade = ConfigLeitor::Paridade;
using Fluxo = ConfigLeitor::Fluxo;

void TstCodigoBarras::parametrosLeitor_data() {
    QTest::addColumn<QVariantMap>("linha");
    QTest::addColumn<QString>("esperado"); // porta baud dados parada paridade fluxo
    const auto linha = [](const char* porta, int baud, int dados, const char* parada, const char* paridade,
                          const char* fluxo) {
        // The parameter row's keys use mixed case, and AplicaParametrosLeitor must find each of
        // them as written.
        return QVariantMap{{"PORTA_LEITOR", porta},
                           {"BITS_SEGUNDOS_LEITOR", baud},
                           {"BITS_DADOS_LEITOR", dados},
                           {"Bits_Parada_leitor", parada},
                           {"Paridade_leitor", QString::fromUtf8(paridade)},
                           {"Controle_Fluxo_leitor", fluxo}};
    };
    // Expected fields are port, baud, data bits, then the stop bits, parity and flow enums as
    // integers.
    QTest::newRow("all applied") << linha("/dev/ttyUSB0", 19200, 7, "1", "Par", "Software")
                                 << "/dev/ttyUSB0 19200 7 0 1 2";
    // An unsupported 115200 and 9 data bits leave the rate and data bits at 9600 and 8.
    QTest::newRow("115200 keeps the rate, 9 keeps the data bits")
        << linha("/dev/ttyUSB0", 115200, 9, "1", "Nenhum", "Nenhum") << "/dev/ttyUSB0 9600 8 0 0 0";
    QTest::newRow("1.5 stop bits, odd")
        << linha("/dev/ttyS0", 2400, 5, "1.5", "Ímpar", "Hardware") << "/dev/ttyS0 2400 5 1 2 1";
    // An empty flow gives the same value as Hardware in the row above.
    QTest::newRow("2 stop bits, mark")
        << linha("/dev/ttyS0", 4800, 6, "2", "Marca", "") << "/dev/ttyS0 4800 6 2 3 1";
    // Stop bits "3" give the same value as "2". The unaccented "impar" does not match the accented
    // spelling and gives 4. "RTS" gives the same flow value as Hardware.
    QTest::newRow("other stop bits two, other parity space, other flow kept")
        << linha("COM1", 38400, 8, "3", "impar", "RTS") << "COM1 38400 8 2 4 1";
}

void TstCodigoBarras::parametrosLeitor() {
    QFETCH(QVariantMap, linha);
    QFETCH(QString, esperado);
    ConfigLeitor c;
    AplicaParametrosLeitor(c, linha);
    // The enums are cast to int so the comparison covers their exact values.
    QCOMPARE(QStringLiteral("%1 %2 %3 %4 %5 %6")
                 .arg(c.porta)
                 .arg(c.baud)
                 .arg(c.bitsDados)
                 .arg(int(c.parada))
                 .arg(int(c.paridade))
                 .arg(int(c.fluxo)),
             esperado);
}

void TstCodigoBarras::pacotes() {
    SeparadorPacotes s;
    // Bytes are buffered until a CR LF, so a packet split across calls returns nothing until the
    // pair arrives, even with CR and LF in separate calls.
    QCOMPARE(s.recebe("  2379"), QStringList{});
    QCOMPARE(s.recebe("9 \r"), QStringList{});
    // Packets keep their blanks, and two CR LF pairs in a row give an empty packet.
    QCOMPARE(s.recebe("\n1234\r\n\r\n"), (QStringList{"  23799 ", "1234", ""}));
    // Noise without CR LF is not kept beyond a few kilobytes; what follows still arrives.
    QCOMPARE(s.recebe(QByteArray(SeparadorPacotes::kMaximo + 10, 'x')), QStringList{});
    // After the oversized noise is dropped, the next complete packet arrives alone, with no noise
    // in front of it.
    QCOMPARE(s.recebe("42\r\n"), QStringList{"42"});
    // kMaximo − 2 bytes plus the CR stay within the limit, so the packet is kept whole and arrives
    // once the LF comes.
    QCOMPARE(s.recebe(QByteArray(SeparadorPacotes::kMaximo - 2, 'y') + "\r"), QStringList{});
    QCOMPARE(s.recebe("\n7\r\n"), (QStringList{QString(SeparadorPacotes::kMaximo - 2, u'y'), "7"}));
}

void TstCodigoBarras::alvoPacote_data() {
    QTest::addColumn<int>("banco");
    QTest::addColumn<QString>("modalidade");
    QTest::addColumn<QString>("leiaute");
    QTest::addColumn<QString>("alvo");
    // Each bank and modality is mapped to the object name of the edit that receives a reader
    // packet. Bank 237 alone also depends on the layout.
    QTest::newRow("237 CNAB 240, 31") << 237 << "31"
                                      << "CNAB 240"
                                      << "edtCodBarBradesco";
    QTest::newRow("237 CNAB 240, 11") << 237 << "11"
                                      << "CNAB 240"
                                      << "edtCodBarraBradescoCtaTriComCodigoBarra";
    QTest::newRow("237 PagFor, 11") << 237 << "11"
                                    << "PAGFOR"
                                    << "ed_Codigo_Barra";
    QTest::newRow("1, 11") << 1 << "11"
                           << ""
                           << "edtCodBarBB";
    QTest::newRow("33, 11") << 33 << "11"
                            << ""
                            << "edtCodBarraSantanderCtaTriComCodigoBarra";
    QTest::newRow("33, 30") << 33 << "30"
                            << ""
                            << "edtCodBarSantander";
    QTest::newRow("41, 11") << 41 << "11"
                            << ""
                            << "EdtCodBarraBanrisulCtaTriComCodigoBarra";
    QTest::newRow("41, 31") << 41 << "31"
                            << ""
                            << "edtBanrisulCodBarraTT";
    QTest::newRow("341, 11") << 341 << "11"
                             << ""
                             << "edtCodBarItau";
    QTest::newRow("637, 11") << 637 << "11"
                             << ""
                             << "EdtCodBarraSofisaCtaTriComCodigoBarra";
    QTest::newRow("745, 081") << 745 << "081"
                              << ""
                              << "edtCodBarCtb";
    QTest::newRow("756, 11") << 756 << "11"
                             << ""
                             << "EdtCodBarraSicoobCtaTriComCodigoBarra";
    QTest::newRow("756, 30") << 756 << "30"
                             << ""
                             << "EdtCodBarraSicoob";
    // A bank with no target gives a null name, which the test turns into an empty string.
    QTest::newRow("104: none") << 104 << "30"
                               << ""
                               << "";
}

void TstCodigoBarras::alvoPacote() {
    QFETCH(int, banco);
    QFETCH(QString, modalidade);
    QFETCH(QString, leiaute);
    QFETCH(QString, alvo);
    // A null pointer means no edit takes the packet.
    const char* a = AlvoPacoteLeitor(banco, modalidade, leiaute);
    QCOMPARE(a ? QString::fromLatin1(a) : QString(), alvo);
}

// The tests run with no application object created.
QTEST_APPLESS_MAIN(TstCodigoBarras)
#include "tst_codigo_barras.moc"
