// Month names, substitutions, line joining and splitting, file names, the scrambler and the
// access-key check.
#include "text/ConversionError.h"
#include "text/Extenso.h"
#include "text/TextoBrexa.h"

#include <QRegularExpression>
#include <QTest>

using namespace brexa;

namespace {
// The fixed key that init installs before every row. chaveAcimaDeLatin1Recusada compares against
// it to show that a refused key leaves it in place, and codificaTextoDependeDaChaveFixa sets it
// back after switching keys.
const QString chaveDaInstalacao = QStringLiteral("chave de teste da instalacao com 47 caracteres!");
} // namespace

// Each slot ending in _data fills a table, and QTest runs the slot of the same name once per row.
// That slot reads the columns by name with QFETCH, and init runs before each row.
class TstTextoBrexa : public QObject {
    Q_OBJECT

private slots:
    // Every case starts from an installation key of 47 characters, as the shipped settings hold.
    void init() { DefineChaveFixaCodificaTexto(chaveDaInstalacao); }

    void nomeMes_data();
    void nomeMes();
    void iifVariant_data();
    void iifVariant();
    void substituiTexto_data();
    void substituiTexto();
    void juntaLinhas_data();
    void juntaLinhas();
    void divideTexto_data();
    void divideTexto();
    void nomeArquivoValido_data();
    void nomeArquivoValido();

    void codificaTextoIdaEVolta_data();
    void codificaTextoIdaEVolta();
    void codificaTextoDecodificaConhecido_data();
    void codificaTextoDecodificaConhecido();
    void codificaTextoOutroModo();
    void codificaTextoRecusa_data();
    void codificaTextoRecusa();
    void codificaTextoDependeDaChaveFixa();
    void chaveAcimaDeLatin1Recusada_data();
    void chaveAcimaDeLatin1Recusada();

    void validaChaveAcesso_data();
    void validaChaveAcesso();

    void extenso_data();
    void extenso();
    void extensoForaDoLimite_data();
    void extensoForaDoLimite();
};

void TstTextoBrexa::nomeMes_data() {
    QTest::addColumn<int>("mes");
    QTest::addColumn<QString>("nome");
    // The first and last months bound the range. March has a cedilla, so the name must compare
    // exactly as a non-ASCII string.
    QTest::newRow("1") << 1 << "Janeiro";
    QTest::newRow("3") << 3 << u"Março"_qs;
    QTest::newRow("12") << 12 << "Dezembro";
}

void TstTextoBrexa::nomeMes() {
    QFETCH(int, mes);
    QFETCH(QString, nome);
    QCOMPARE(NomeMes(mes), nome);
}

void TstTextoBrexa::iifVariant_data() {
    QTest::addColumn<QVariant>("condicao");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("true") << QVariant(true) << "sim";
    QTest::newRow("false") << QVariant(false) << "nao";
    // IIfVariant is expected to read the integer 1 and 0, and the texts "True" and "False", the
    // same way as the booleans.
    QTest::newRow("number 1") << QVariant(1) << "sim";
    QTest::newRow("number 0") << QVariant(0) << "nao";
    QTest::newRow("text True") << QVariant(u"True"_qs) << "sim";
    QTest::newRow("text False") << QVariant(u"False"_qs) << "nao";
}

void TstTextoBrexa::iifVariant() {
    QFETCH(QVariant, condicao);
    QFETCH(QString, esperado);
    QCOMPARE(IIfVariant(condicao, u"sim"_qs, u"nao"_qs).toString(), esperado);
}

void TstTextoBrexa::substituiTexto_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("antigo");
    QTest::addColumn<QString>("novo");
    QTest::addColumn<QString>("esperado");
    // Every occurrence is replaced, here two, and the text around each one is left as it was.
    QTest::newRow("operator in a criterion") << "AND X = :X AND Y = :Y"
                                             << "="
                                             << "LIKE"
                                             << "AND X LIKE :X AND Y LIKE :Y";
    // Each of the three "a" becomes "aa" exactly once, giving six. If the inserted text were
    // scanned again, every new "a" would be replaced again.
    QTest::newRow("inserted text not scanned again") << "aaa"
                                                     << "a"
                                                     << "aa"
                                                     << "aaaaaa";
    // An empty old text leaves the text unchanged rather than inserting "x" between characters.
    QTest::newRow("empty old text") << "abc"
                                    << ""
                                    << "x"
                                    << "abc";
    QTest::newRow("not found") << "abc"
                               << "z"
                               << "x"
                               << "abc";
}

void TstTextoBrexa::substituiTexto() {
    QFETCH(QString, texto);
    QFETCH(QString, antigo);
    QFETCH(QString, novo);
    QFETCH(QString, esperado);
    QCOMPARE(SubstituiTexto(texto, antigo, novo), esperado);
}

void TstTextoBrexa::juntaLinhas_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    // Each line is trimmed and the lines are joined with one blank. The trailing CR LF adds no
    // blank at the end, so the result is exactly "Rua A, 10 Centro".
    QTest::newRow("CR LF lines trimmed") << "  Rua A, 10  \r\n Centro\r\n"
                                         << "Rua A, 10 Centro";
    // The empty middle line still brings its joining blank, so "a" and "b" end up two blanks
    // apart.
    QTest::newRow("empty line keeps its blank") << "a\n\nb"
                                                << "a  b";
    QTest::newRow("single line") << "  texto  "
                                 << "texto";
    QTest::newRow("empty") << ""
                           << "";
}

void TstTextoBrexa::juntaLinhas() {
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    QCOMPARE(JuntaLinhas(texto), esperado);
}

void TstTextoBrexa::divideTexto_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("delimitador");
    QTest::addColumn<QStringList>("pedacos");
    // Five pieces come back: the empty piece between the two bars and the empty piece after the
    // last bar are both kept.
    QTest::newRow("empty pieces kept") << "a|b||c|"
                                       << "|" << QStringList{"a", "b", "", "c", ""};
    // CR and LF are dropped before splitting, so "ab\r\n|c\nd" becomes "ab|cd" and splits into
    // "ab" and "cd".
    QTest::newRow("line breaks removed first") << "ab\r\n|c\nd"
                                               << "|" << QStringList{"ab", "cd"};
    // The delimiter string is a set of single characters, so ";" and "," each split the text.
    QTest::newRow("each character a delimiter") << "a;b,c"
                                                << ";," << QStringList{"a", "b", "c"};
    QTest::newRow("no delimiter") << "abc"
                                  << "|" << QStringList{"abc"};
    // Empty text yields an empty list, not one empty piece. Text with no delimiter still yields
    // one piece.
    QTest::newRow("empty text") << ""
                                << "|" << QStringList{};
}

void TstTextoBrexa::divideTexto() {
    QFETCH(QString, texto);
    QFETCH(QString, delimitador);
    QFETCH(QStringList, pedacos);
    QCOMPARE(DivideTexto(texto, delimitador), pedacos);
}

void TstTextoBrexa::nomeArquivoValido_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("slash and colon") << "12/2024:1"
                                     << "12-2024-1";
    QTest::newRow("every refused character") << R"(a"b*c/d:e<f>g?h\i|j)"
                                             << "a-b-c-d-e-f-g-h-i-j";
    // Accented letters, blanks and the dot before the extension pass through unchanged.
    QTest::newRow("accents and blanks kept") << u"Título 10.pdf"_qs << u"Título 10.pdf"_qs;
}

void TstTextoBrexa::nomeArquivoValido() {
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    QCOMPARE(NomeArquivoValido(texto), esperado);
}

void TstTextoBrexa::codificaTextoIdaEVolta_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("chave");
    // An empty caller key must still give a text that decodes back to the original.
    QTest::newRow("homologation key, no caller key") << "1|237|20240315|HOMOLOGADO"
                                                     << "";
    QTest::newRow("with a caller key") << "conta 12345-6"
                                       << "segredo";
    // Characters up to ÿ (U+00FF) must come back intact, since each is written as two hexadecimal
    // digits.
    QTest::newRow("Latin letters") << u"Ação São João ÿ"_qs << "";
    // 120 characters against a one-letter caller key exercises a text longer than either key.
    QTest::newRow("longer than the key") << QString(120, u'x') << "k";
}

void TstTextoBrexa::codificaTextoIdaEVolta() {
    QFETCH(QString, texto);
    QFETCH(QString, chave);
    const QString codificado = CodificaTexto(u"E"_qs, texto, chave);
    // A start byte, then two upper-case hexadecimal digits per character.
    QCOMPARE(codificado.size(), 2 + 2 * texto.size());
    // The pattern is anchored at both ends, so any lower-case digit, blank or other character
    // fails the match.
    QVERIFY(QRegularExpression(u"^[0-9A-F]+$"_qs).match(codificado).hasMatch());
    // Decoding with the same caller key must return exactly the original text.
    QCOMPARE(CodificaTexto(u"D"_qs, codificado, chave), texto);
}

void TstTextoBrexa::codificaTextoDecodificaConhecido_data() {
    QTest::addColumn<QString>("codificado");
    QTest::addColumn<QString>("texto");
    // Key "AB" (41, 42), start byte 00: H (48) gives (00+48) xor 41 = 09, i (69) gives (09+69) xor 42 = 30.
    QTest::newRow("Hi from start byte 00") << "000930"
                                           << "Hi";
    // Start byte FF, then ÿ (FF): (FF+FF) mod 255 = 00, xor 41 = 41; read back modulo 255.
    QTest::newRow("start byte FF before ÿ") << "FF41"
                                           << u"ÿ"_qs;
    // A last single digit is read as the last value: 1 xor 41 = 40, 40 - 30 = 10.
    QTest::newRow("odd length") << "0009301"
                                << "Hi\x10";
}

void TstTextoBrexa::codificaTextoDecodificaConhecido() {
    QFETCH(QString, codificado);
    QFETCH(QString, texto);
    // The fixed key becomes "AB" so that the worked values in the table hold. init restores the
    // installation key before the next row.
    DefineChaveFixaCodificaTexto(u"AB"_qs);
    QCOMPARE(CodificaTexto(u"D"_qs, codificado, {}), texto);
}

void TstTextoBrexa::codificaTextoOutroModo() {
    // Only the upper-case modes "E" and "D" do anything. Lower case or any other letter returns an
    // empty string instead of throwing.
    QCOMPARE(CodificaTexto(u"e"_qs, u"abc"_qs, {}), QString());
    QCOMPARE(CodificaTexto(u"d"_qs, u"000930"_qs, {}), QString());
    QCOMPARE(CodificaTexto(u"X"_qs, u"abc"_qs, {}), QString());
}

void TstTextoBrexa::codificaTextoRecusa_data() {
    QTest::addColumn<QString>("codificado");
    // A start byte with no character after it is refused like empty input. In "00G1" the G is not
    // a hexadecimal digit.
    QTest::newRow("start byte only") << "A5";
    QTest::newRow("empty") << "";
    QTest::newRow("not hexadecimal") << "00G1";
}

void TstTextoBrexa::codificaTextoRecusa() {
    QFETCH(QString, codificado);
    QVERIFY_THROWS_EXCEPTION(ConversionError, CodificaTexto(u"D"_qs, codificado, {}));
}

void TstTextoBrexa::codificaTextoDependeDaChaveFixa() {
    const QString texto = u"HOMOLOGADO"_qs;
    // The text is encoded under the installation key that init set.
    const QString codificado = CodificaTexto(u"E"_qs, texto, {});
    DefineChaveFixaCodificaTexto(u"outra chave da instalacao"_qs);
    // Decoding under a different fixed key does not throw; it just yields some other text.
    QVERIFY(CodificaTexto(u"D"_qs, codificado, {}) != texto);
    // Back to the installation's key, texts recorded before read back again.
    DefineChaveFixaCodificaTexto(chaveDaInstalacao);
    QCOMPARE(CodificaTexto(u"D"_qs, codificado, {}), texto);
    // Without the setting nothing is encoded or decoded with a key nobody chose.
    DefineChaveFixaCodificaTexto({});
    // An empty fixed key makes both directions throw std::runtime_error, not ConversionError.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, CodificaTexto(u"E"_qs, texto, {}));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, CodificaTexto(u"D"_qs, codificado, {}));
}

void TstTextoBrexa::chaveAcimaDeLatin1Recusada_data() {
    QTest::addColumn<QString>("chave");
    QTest::addColumn<bool>("daInstalacao");
    QTest::addColumn<QString>("mensagem");
    // The message names the offending character and its code point, and says whether the
    // installation key or the caller's key held it.
    QTest::newRow("installation key with a euro sign")
        << u"chave €"_qs << true
        << u"A chave de codificação da instalação contém o caractere '€' (U+20AC), que a codificação não "
           u"aceita: "
           "use somente caracteres até U+00FF."_qs;
    QTest::newRow("caller's key with an emoji")
        << u"chave \U0001F511"_qs << false
        << u"A chave de codificação contém o caractere '\U0001F511' (U+1F511), que a codificação não aceita: "
           "use somente caracteres até U+00FF."_qs;
}

// A key character above U+00FF would be written as more than two digits and never decode: such a
// key is refused, and the key in use stays as it was.
void TstTextoBrexa::chaveAcimaDeLatin1Recusada() {
    QFETCH(QString, chave);
    QFETCH(bool, daInstalacao);
    QFETCH(QString, mensagem);
    try {
        // The flag chooses which entry point receives the key, so both paths must refuse it with
        // the same exception type.
        if (daInstalacao)
            DefineChaveFixaCodificaTexto(chave);
        else
            CodificaTexto(u"E"_qs, u"texto"_qs, chave);
        // This is reached only if neither call threw, meaning the key above U+00FF was accepted.
        QFAIL("the key was taken");
    } catch (const ChaveCodificacaoInvalida& e) {
        // what() returns UTF-8, so it is decoded before it is compared with the accented message.
        QCOMPARE(QString::fromUtf8(e.what()), mensagem);
    }
    // After either refusal, the fixed key is still the one init installed.
    QCOMPARE(ChaveFixaCodificaTexto(), chaveDaInstalacao);
    // The whole Latin-1 range is taken and round-trips.
    QString latin1;
    // The loop runs from 1 to 0xFF, which is 255 characters with NUL left out. The char16_t
    // reaches 0x100 and the loop stops.
    for (char16_t c = 1; c <= 0xFF; ++c)
        latin1 += QChar(c);
    DefineChaveFixaCodificaTexto(latin1);
    const QString texto = u"Homologação Nº 1"_qs;
    // The 255-character key serves as both the fixed key and the caller key. ç, ã and º all lie
    // within Latin-1 and must round-trip.
    QCOMPARE(CodificaTexto(u"D"_qs, CodificaTexto(u"E"_qs, texto, latin1), latin1), texto);
}

void TstTextoBrexa::validaChaveAcesso_data() {
    // NF-e MOC example key: state 52, April 2006, CNPJ 33009911002506, model 55, series 12, number 780.
    const QString chave = u"52060433009911002506550120000007800267301615"_qs;
    const QString cabecalho = u"Divergencia entre Chave de Acesso e Informação Digitada na Nota: \n"_qs;
    const QString rodape = u"Por Favor Corrija a Informação e Tente Novamente!"_qs;
    // The key carries only year and month (06 and 04), so the day and time here play no part in
    // the comparison.
    const QDateTime abril2006(QDate(2006, 4, 10), QTime(9, 0));

    QTest::addColumn<QString>("chave");
    QTest::addColumn<int>("uf");
    QTest::addColumn<QString>("cnpj");
    QTest::addColumn<QDateTime>("emissao");
    QTest::addColumn<int>("modelo");
    QTest::addColumn<int>("serie");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("cpf");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("NF-e MOC example matching the invoice")
        << chave << 52 << "33009911002506" << abril2006 << 55 << 12 << 780 << ""
        << "";
    // Length is checked first. With 43 characters only the length message is returned, without any
    // check-digit message.
    QTest::newRow("43 characters") << chave.left(43) << 52 << "33009911002506" << abril2006 << 55 << 12 << 780
                                   << "" << u"Chave de Acesso deve possuir 44 dígitos\n"_qs;
    // The last digit 5 is replaced by 4. Only the invalid-key line comes back, with no header or
    // footer.
    QTest::newRow("wrong check digit") << chave.left(43) + u'4' << 52 << "33009911002506" << abril2006 << 55
                                       << 12 << 780 << "" << u"Chave de Acesso Inválida!\n"_qs;
    // An empty CNPJ yields an empty result even though state, date, model, series and number all
    // differ from the key.
    QTest::newRow("no CNPJ: nothing compared")
        << chave << 35 << "" << QDateTime(QDate(2020, 1, 1), QTime()) << 65 << 1 << 1 << ""
        << "";
    // Each mismatch gets its own indented line between header and footer, in the fixed order:
    // state, month, year, CNPJ/CPF, model, series, number.
    QTest::newRow("every field different")
        << chave << 35 << "11222333000181" << QDateTime(QDate(2007, 5, 1), QTime()) << 65 << 1 << 1
        << "12345678909"
        << cabecalho +
               u"   Estado inválido\n   Mês Inválido\n   Ano Inválido\n   CNPJ/CPF inválido\n"
               "   Modelo inválido\n   Série inválida\n   Número inválido\n"_qs +
               rodape;
    // A different CNPJ with an empty CPF produces no CNPJ/CPF line. Only the number, 781 against
    // 780, is reported.
    QTest::newRow("other CNPJ without CPF is not reported")
        << chave << 52 << "11222333000181" << abril2006 << 55 << 12 << 781 << ""
        << cabecalho + u"   Número inválido\n"_qs + rodape;
}

void TstTextoBrexa::validaChaveAcesso() {
    QFETCH(QString, chave);
    QFETCH(int, uf);
    QFETCH(QString, cnpj);
    QFETCH(QDateTime, emissao);
    QFETCH(int, modelo);
    QFETCH(int, serie);
    QFETCH(int, numero);
    QFETCH(QString, cpf);
    QFETCH(QString, esperado);
    QCOMPARE(ValidaChaveAcesso(chave, uf, cnpj, emissao, modelo, serie, numero, cpf), esperado);
}

void TstTextoBrexa::extenso_data() {
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("palavras");
    QTest::newRow("0,01") << "0.01" << u"um centavo"_qs;
    // Half a cent rounds up, so 0,005 reads as one cent.
    QTest::newRow("0,005 rounds to a cent") << "0.005" << u"um centavo"_qs;
    QTest::newRow("1") << "1" << u"um real"_qs;
    QTest::newRow("1,50") << "1.50" << u"um real e cinquenta centavos"_qs;
    QTest::newRow("100") << "100.00" << u"cem reais"_qs;
    QTest::newRow("101") << "101" << u"cento e um reais"_qs;
    QTest::newRow("950") << "950.00" << u"novecentos e cinquenta reais"_qs;
    // A thousand reads "mil", with no "um" before it.
    QTest::newRow("1.000") << "1000" << u"mil reais"_qs;
    // "mil e duzentos" joins with "e", while 1.234 reads "mil duzentos e trinta e quatro" without
    // one.
    QTest::newRow("1.200") << "1200" << u"mil e duzentos reais"_qs;
    QTest::newRow("1.234,56") << "1234.56"
                              << u"mil duzentos e trinta e quatro reais e cinquenta e seis centavos"_qs;
    QTest::newRow("1.000.000") << "1000000" << u"um milhão de reais"_qs;
    QTest::newRow("2.500.000") << "2500000" << u"dois milhões e quinhentos mil reais"_qs;
    QTest::newRow("1.000.000.000") << "1000000000" << u"um bilhão de reais"_qs;
    QTest::newRow("1.000.000.001") << "1000000001" << u"um bilhão e um reais"_qs;
    QTest::newRow("9.999.999.999.999,99")
        << "9999999999999.99"
        << u"nove trilhões novecentos e noventa e nove bilhões novecentos e noventa e nove milhões "
           "novecentos e noventa e nove mil novecentos e noventa e nove reais e noventa e nove "
           "centavos"_qs;
    // Zero takes the singular "real".
    QTest::newRow("0") << "0" << u"zero real"_qs;
    // Negative amounts are read as their magnitude, prefixed with "menos".
    QTest::newRow("-10") << "-10" << u"menos dez reais"_qs;
}

void TstTextoBrexa::extenso() {
    QFETCH(QString, valor);
    QFETCH(QString, palavras);
    // Every valor in the table parses, so the result of fromString is dereferenced directly.
    QCOMPARE(Extenso(*db::Decimal::fromString(valor)), palavras);
}

void TstTextoBrexa::extensoForaDoLimite_data() {
    QTest::addColumn<QString>("valor");
    // The largest accepted amount is 9.999.999.999.999,99, so ten trillion is refused.
    QTest::newRow("10.000.000.000.000") << "10000000000000";
    // ,995 rounds up to 10.000.000.000.000,00, so rounding must happen before the limit check for
    // this row to throw.
    QTest::newRow("9.999.999.999.999,995 rounds past it") << "9999999999999.995";
    // The limit applies to the magnitude, so large negative amounts are refused too.
    QTest::newRow("-10.000.000.000.000") << "-10000000000000";
    QTest::newRow("38 digits") << "99999999999999999999999999999999999999";
}

void TstTextoBrexa::extensoForaDoLimite() {
    QFETCH(QString, valor);
    QVERIFY_THROWS_EXCEPTION(ExtensoForaDoLimite, Extenso(*db::Decimal::fromString(valor)));
}

// This builds a main that runs the class without a GUI application. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstTextoBrexa)
#include "tst_textobrexa.moc"
