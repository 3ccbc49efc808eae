// The e-document manager's texts without network or database: the URL and form encodings, the
// answer reader, the exception answers of each caller, the letter text's cleaning, the request
// bodies of a correction letter and of its e-mail, the settings checks and the printer list.
#include "CartaCorrecaoEletronica.h"
#include "ClienteManagerEdoc.h"
#include "CodificaURL.h"
#include "ParametrosEdoc.h"
#include "RetornoManager.h"

#include "DataModule_Library.h"

#include <QtTest>

using namespace brexa::edocs;

namespace {
// A 44-character access key shared by the letter-body, e-mail-body and TRetornoManager tests; it
// appears verbatim inside the expected bodies, so changing it means rewriting those byte strings
// too.
const QString kChave = QStringLiteral("35181112345678000195550010000012341000012347");

// Selects which of the three exception checks excecao calls; the data table stores it as an int
// and excecoes casts it back with Variante(variante).
enum Variante { Manager, CCe, SAT };

// The message an exception answer raises in a variant; "-" when it does not raise.
QString excecao(Variante v, const QString& retorno, const QString& delimitador) {
    // Only the branch matching the variant runs. Exceptions of other C++ types are not caught here
    // and reach QtTest as an error for the row.
    try {
        if (v == Manager) validaException(retorno, delimitador);
        if (v == CCe) validaExceptionCCe(retorno, delimitador);
        if (v == SAT) ValidaExcecaoSAT(retorno, delimitador);
    } catch (const ErroManagerEdoc& e) {
        // A throw of the right class but another Tipo gives a text no row expects, so the row
        // fails with a readable mismatch instead of passing on the message alone.
        if (e.tipo() != ErroManagerEdoc::Tipo::Excecao) return QStringLiteral("tipo errado");
        return e.mensagem();
    }
    // "-" marks "did not raise" in the data rows, so an answer that raised with the message "-"
    // could not be told apart from one that did not raise.
    return QStringLiteral("-");
}

// Every check in ValidaParametrosEdoc passes on this set, as the "valid" row shows with an empty
// error. Each parametros row changes just one field from it, so the message seen belongs to that
// field alone.
ParametrosEdoc parametrosValidos() {
    ParametrosEdoc p;
    p.edoc_host = QStringLiteral("manager.local");
    p.edoc_porta = QStringLiteral("8080");
    p.edoc_grupo = QStringLiteral("Grupo 1");
    p.edoc_usuario = QStringLiteral("fiscal");
    p.edoc_senha = QStringLiteral("s3gr3d0!");
    p.edoc_delimitador = QStringLiteral("|");
    p.cnpj = QStringLiteral("12345678000195");
    return p;
}

// What a form-reading service makes of a form value: "+" is a blank, then the escapes.
QString decodificaCampo(const QString& valor) {
    // toLatin1 is enough because encoded values are ASCII. Plus turns into a blank before the
    // escapes are read, so an escaped plus survives: "c%2Bd+e" becomes "c%2Bd e", then "c+d e".
    return QString::fromUtf8(QByteArray::fromPercentEncoding(valor.toLatin1().replace('+', ' ')));
}

// The value of a field of a form body.
QString campoDoCorpo(const QByteArray& corpo, const QString& nome) {
    // The prefix includes '=', so "correcao" cannot match a longer name such as "correcaoX". The
    // first match wins, and mid skips the name and the '='. "<ausente>" differs from every
    // expected value, including the empty one.
    for (const QByteArray& par : corpo.split('&'))
        if (par.startsWith(nome.toLatin1() + '='))
            return decodificaCampo(QString::fromLatin1(par.mid(nome.size() + 1)));
    return QStringLiteral("<ausente>");
}

// An empty QString means the settings passed, which is what the "valid" and accepted-host rows
// expect.
QString erroConfiguracao(const ParametrosEdoc& p, const QString& cnpj) {
    try {
        ValidaParametrosEdoc(p, cnpj);
    } catch (const ErroManagerEdoc& e) {
        return e.tipo() == ErroManagerEdoc::Tipo::Configuracao ? e.mensagem() : QStringLiteral("tipo errado");
    }
    return {};
}
} // namespace

// Each test with a _data partner runs once per row, and QFETCH reads that row's columns by name.
class TstEdocsTextos : public QObject {
    Q_OBJECT

private slots:
    // The expected outputs use upper-case hex escapes of UTF-8 bytes. A blank becomes '+', while
    // the ten listed marks and letters pass through unchanged.
    void codificaURL_data() {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("saida");
        QTest::newRow("letters stay") << "abc"
                                      << "abc";
        QTest::newRow("blank becomes plus") << "a b"
                                            << "a+b";
        QTest::newRow("plus is escaped") << "+"
                                         << "%2B";
        QTest::newRow("the ten marks stay") << "!$'()*-.@_"
                                            << "!$'()*-.@_";
        QTest::newRow("tilde and comma are escaped") << "~,"
                                                     << "%7E%2C";
        QTest::newRow("CR LF inside a text") << "A\r\nB"
                                             << "A%0D%0AB";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("form and path marks") << "/&=\t%"
                                             << "%2F%26%3D%09%25";
        QTest::newRow("other ASCII marks") << "\"#:;<>?[\\]^`{|}"
                                           << "%22%23%3A%3B%3C%3E%3F%5B%5C%5D%5E%60%7B%7C%7D";
        QTest::newRow("control character") << QString(QChar(0x01)) << "%01";
        // An existing escape is not recognised, so encoding twice turns "%20" into "%2520".
        // Callers must encode a value exactly once.
        QTest::newRow("an escape is escaped again") << "%20"
                                                    << "%2520";
        QTest::newRow("accented letters in UTF-8") << "éçã"
                                                   << "%C3%A9%C3%A7%C3%A3";
        QTest::newRow("euro sign") << "€"
                                   << "%E2%82%AC";
        // A lone surrogate half cannot become UTF-8 on its own. Each half is written as U+FFFD's
        // three bytes, giving two replacement characters for the one emoji.
        QTest::newRow("each surrogate half alone is U+FFFD")
            << QString::fromUtf8("😀") << "%EF%BF%BD%EF%BF%BD";
        // The explicit length of 5 keeps the NUL and "cd" inside the QString. The expected "ab"
        // shows the encoder treats U+0000 as the end of the text.
        QTest::newRow("the walk stops at U+0000") << QString::fromUtf16(u"ab\0cd", 5) << "ab";
    }
    void codificaURL() {
        QFETCH(QString, entrada);
        QFETCH(QString, saida);
        QCOMPARE(CodificaURL(entrada), saida);
    }

    // These rows cover the encoder used for form field values. Only letters, digits and "*-._" are
    // shown staying unchanged, and a blank becomes '+'.
    void codificaCampoFormulario_data() {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("saida");
        // '&', '=', '+' and '%' are all escaped, so a typed value cannot end its field, start a
        // new one, or read as a blank or an escape on the server side.
        QTest::newRow("field marks cannot add a field") << "a&b=c+d%e f"
                                                        << "a%26b%3Dc%2Bd%25e+f";
        QTest::newRow("unreserved stay") << "Az09*-._"
                                         << "Az09*-._";
        QTest::newRow("colon and comma") << "1:2,"
                                         << "1%3A2%2C";
        QTest::newRow("accented letter") << "ç"
                                         << "%C3%A7";
        QTest::newRow("empty") << ""
                               << "";
    }
    // The second check holds for every row because decodificaCampo turns '+' into a blank before
    // it reads escapes, which reverses the encoder's order.
    void codificaCampoFormulario() {
        QFETCH(QString, entrada);
        QFETCH(QString, saida);
        QCOMPARE(CodificaCampoFormulario(entrada), saida);
        // A form reader gives the text back as typed.
        QCOMPARE(decodificaCampo(saida), entrada);
    }

    // A maximo of 0 means no limit. With a positive maximo, the last field keeps the rest of the
    // text, delimiters included. Empty fields are kept wherever they fall, and no padding is
    // added.
    void divideRetorno_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("delimitador");
        QTest::addColumn<int>("maximo");
        QTest::addColumn<QStringList>("campos");
        QTest::newRow("three fields") << "a|b|c"
                                      << "|" << 0 << QStringList{"a", "b", "c"};
        QTest::newRow("empty field in the middle") << "a||c"
                                                   << "|" << 0 << QStringList{"a", "", "c"};
        QTest::newRow("trailing delimiter: an empty last field") << "a|b|"
                                                                 << "|" << 0 << QStringList{"a", "b", ""};
        // An empty answer still yields one empty field, so callers can read field 0 without
        // checking for an empty list.
        QTest::newRow("empty answer") << ""
                                      << "|" << 0 << QStringList{""};
        QTest::newRow("multi-character delimiter") << "a#@#b#@#c"
                                                   << "#@#" << 0 << QStringList{"a", "b", "c"};
        // Only the whole "#@#" splits; the "#@" before "b" stays as text in the first field.
        QTest::newRow("part of a multi-character delimiter is text")
            << "a#@b#@#c"
            << "#@#" << 0 << QStringList{"a#@b", "c"};
        // A maximo of 3 keeps the '|' inside the XML from cutting the document, because the third
        // field takes everything after the second delimiter.
        QTest::newRow("XML last field holding the delimiter")
            << "AUTORIZADA|135|<nfeProc><x>a|b</x></nfeProc>"
            << "|" << 3 << QStringList{"AUTORIZADA", "135", "<nfeProc><x>a|b</x></nfeProc>"};
        QTest::newRow("fewer fields than the most") << "a|b"
                                                    << "|" << 5 << QStringList{"a", "b"};
        QTest::newRow("wrong delimiter: one field") << "a;b;c"
                                                    << "|" << 0 << QStringList{"a;b;c"};
        // An empty delimiter does not split between characters; the whole answer comes back as one
        // field.
        QTest::newRow("empty delimiter: one field") << "a|b"
                                                    << "" << 0 << QStringList{"a|b"};
    }
    void divideRetorno() {
        QFETCH(QString, texto);
        QFETCH(QString, delimitador);
        QFETCH(int, maximo);
        QFETCH(QStringList, campos);
        QCOMPARE(DivideRetorno(texto, delimitador, maximo), campos);
    }

    // pula(1) skips "1", and each proximo moves past one delimiter. resto returns the unread text
    // without consuming it: the next proximo still yields "<xml>a". After the last field fim is
    // true, and a further proximo gives an empty string rather than failing.
    void leitorRetorno() {
        LeitorRetorno l(QStringLiteral("1||motivo||AUTORIZADA||<xml>a||b</xml>"), QStringLiteral("||"));
        l.pula(1);
        QCOMPARE(l.proximo(), QStringLiteral("motivo"));
        QCOMPARE(l.proximo(), QStringLiteral("AUTORIZADA"));
        QCOMPARE(l.resto(), QStringLiteral("<xml>a||b</xml>"));
        QVERIFY(!l.fim());
        QCOMPARE(l.proximo(), QStringLiteral("<xml>a"));
        QCOMPARE(l.proximo(), QStringLiteral("b</xml>"));
        QVERIFY(l.fim());
        QCOMPARE(l.proximo(), QString());
    }

    // The three variants disagree. Manager matches "exception" in any case and joins class and
    // message with a blank. CCe matches only upper case, returns the message alone, and falls back
    // to the whole answer. SAT matches lower case and puts a blank before the message.
    void excecoes_data() {
        QTest::addColumn<int>("variante");
        QTest::addColumn<QString>("retorno");
        QTest::addColumn<QString>("delimitador");
        QTest::addColumn<QString>("mensagem");
        const QString classe =
            QStringLiteral("EXCEPTION|EspdManNFeHandleNotFoundException|Nota não encontrada");
        QTest::newRow("manager: class and message")
            << int(Manager) << classe << "|"
            << "EspdManNFeHandleNotFoundException Nota não encontrada";
        QTest::newRow("manager: lower case raises too") << int(Manager) << "exception|Cls|falhou"
                                                        << "|"
                                                        << "Cls falhou";
        // With no delimiter, the class is empty and the message is the whole answer, so the text
        // starts with the joining blank.
        QTest::newRow("manager: no delimiter, a blank and the whole answer")
            << int(Manager) << "EXCEPTION ao processar"
            << "|"
            << " EXCEPTION ao processar";
        QTest::newRow("manager: one delimiter, empty class") << int(Manager) << "EXCEPTION|sem classe"
                                                             << "|"
                                                             << " sem classe";
        // Only "#@#" splits here, so the '|' in "m|n" stays inside the message.
        QTest::newRow("manager: multi-character delimiter") << int(Manager) << "EXCEPTION#@#Cls#@#m|n"
                                                            << "#@#"
                                                            << "Cls m|n";
        QTest::newRow("manager: an ordinary answer") << int(Manager) << "AUTORIZADA|1|2"
                                                     << "|"
                                                     << "-";
        QTest::newRow("letters: the message alone") << int(CCe) << classe << "|"
                                                    << "Nota não encontrada";
        QTest::newRow("letters: lower case does not raise") << int(CCe) << "exception|Cls|falhou"
                                                            << "|"
                                                            << "-";
        QTest::newRow("letters: mixed case does not raise") << int(CCe) << "Exception|Cls|falhou"
                                                            << "|"
                                                            << "-";
        // EXCEPTION is not first here, yet it still raises. The field after it is empty, so the
        // message shown is the whole answer unchanged.
        QTest::newRow("letters: a blank message shows the answer") << int(CCe) << "x|EXCEPTION|"
                                                                   << "|"
                                                                   << "x|EXCEPTION|";
        QTest::newRow("coupon: a blank before the message") << int(SAT) << "exception|Cls|falhou"
                                                            << "|"
                                                            << " falhou";
        QTest::newRow("coupon: an ordinary answer") << int(SAT) << "OK|1"
                                                    << "|"
                                                    << "-";
    }
    void excecoes() {
        QFETCH(int, variante);
        QFETCH(QString, retorno);
        QFETCH(QString, delimitador);
        QFETCH(QString, mensagem);
        QCOMPARE(excecao(Variante(variante), retorno, delimitador), mensagem);
        // For every row this returns whether "exception" appears anywhere in any case. The variant
        // and the delimiter play no part, so it can be true where the CCe check does not raise.
        QCOMPARE(validaExceptionSemRetornarExcecao(retorno),
                 retorno.contains("exception", Qt::CaseInsensitive));
    }

    // A charset in the content type is honoured, with UTF-8 as the default. A byte order mark is
    // dropped. Invalid UTF-8 is rejected rather than replaced, and the error gives the line and
    // the 1-based column of the first bad byte.
    void decodificaRetorno_data() {
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<QByteArray>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("erro");
        QTest::newRow("UTF-8") << QByteArray("Autoriza\xC3\xA7\xC3\xA3o") << QByteArray("text/html")
                               << "Autorização"
                               << "";
        QTest::newRow("byte order mark dropped") << QByteArray("\xEF\xBB\xBFok") << QByteArray() << "ok"
                                                 << "";
        QTest::newRow("declared Latin-1")
            << QByteArray("Autoriza\xE7\xE3o") << QByteArray("text/html; charset=ISO-8859-1") << "Autorização"
            << "";
        QTest::newRow("Latin-1 sent as UTF-8: line and column")
            << QByteArray("linha 1\nAutoriza\xE7\xE3o") << QByteArray() << ""
            << "A resposta do Manager eDoc não é um texto UTF-8 válido (linha 2, coluna 9).";
        // An overlong encoding is refused even though it decodes to an ASCII character, hence
        // column 1.
        QTest::newRow("overlong form")
            << QByteArray("\xC0\xAF") << QByteArray() << ""
            << "A resposta do Manager eDoc não é um texto UTF-8 válido (linha 1, coluna 1).";
        QTest::newRow("surrogate in UTF-8")
            << QByteArray("ab\xED\xA0\x80") << QByteArray() << ""
            << "A resposta do Manager eDoc não é um texto UTF-8 válido (linha 1, "
               "coluna 3).";
        // A sequence cut off at the end of the body is reported at its first byte, column 3, not
        // past the end.
        QTest::newRow("cut sequence at the end")
            << QByteArray("ab\xE2\x82") << QByteArray() << ""
            << "A resposta do Manager eDoc não é um texto UTF-8 válido (linha "
               "1, coluna 3).";
    }
    // A row that expects an error also expects an empty text. If no throw happens, the compare or
    // the QVERIFY fails; if a throw happens, its type and message are checked instead.
    void decodificaRetorno() {
        QFETCH(QByteArray, corpo);
        QFETCH(QByteArray, tipo);
        QFETCH(QString, texto);
        QFETCH(QString, erro);
        try {
            QCOMPARE(DecodificaRetorno(corpo, tipo), texto);
            QVERIFY(erro.isEmpty());
        } catch (const ErroManagerEdoc& e) {
            QCOMPARE(e.tipo(), ErroManagerEdoc::Tipo::RespostaInvalida);
            QCOMPARE(e.mensagem(), erro);
        }
    }

    // Only ç and Ç lose their cedilla; other accented letters such as ã, á and ê stay. Removed
    // characters leave no blank, but existing blanks stay: "R€ 5 ½ ²" keeps three blanks.
    void removeCaracteresEnter_data() {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("saida");
        QTest::newRow("CR LF: two blanks, the line feed dropped") << "Linha 1\r\nLinha 2"
                                                                  << "Linha 1  Linha 2";
        QTest::newRow("c cedilla") << "Ação ÇA"
                                   << "Acão CA";
        QTest::newRow("apostrophe, tab and backslash dropped") << "d'água\tx\\y"
                                                               << "dáguaxy";
        QTest::newRow("ordinal indicators dropped") << "nº 5 1ª"
                                                    << "n 5 1";
        QTest::newRow("the 33 marks stay") << "<>!@#$%¨&*()_-+={}[]?;:,.|/\"~^´`"
                                           << "<>!@#$%¨&*()_-+={}[]?;:,.|/\"~^´`";
        QTest::newRow("other symbols dropped") << "R€ 5 ½ ²"
                                               << "R 5  ";
        // Both halves of the emoji go, so no lone surrogate is left behind.
        QTest::newRow("emoji dropped") << QString::fromUtf8("ok😀") << "ok";
    }
    void removeCaracteresEnter() {
        QFETCH(QString, entrada);
        QFETCH(QString, saida);
        QCOMPARE(brexa::edocs::removeCaracteresEnter(entrada), saida);
    }

    // Trace: "a" replaces "A" in its place and takes the new spelling, so names are
    // case-insensitive. An empty value leaves "B" out and removes "C". Values are not encoded, so
    // "x=y" stays as typed. The raw line is appended after the fields. texto joins with CRLF and
    // corpo with '&', so the '&' inside the raw line makes two fields in the body.
    void formulario() {
        FormularioManager f;
        f.defineCampo(QStringLiteral("A"), QStringLiteral("1"));
        f.defineCampo(QStringLiteral("B"), QString());
        f.defineCampo(QStringLiteral("C"), QStringLiteral("3"));
        f.defineCampo(QStringLiteral("a"), QStringLiteral("x=y"));
        QCOMPARE(f.linhas(), (QStringList{"a=x=y", "C=3"}));
        f.defineCampo(QStringLiteral("c"), QString());
        QCOMPARE(f.linhas(), QStringList{"a=x=y"});
        f.adicionaLinha(QStringLiteral("ChaveNota=1&Justificativa=j"));
        QCOMPARE(f.texto(), QStringLiteral("a=x=y\r\nChaveNota=1&Justificativa=j"));
        QCOMPARE(f.corpo(), QByteArray("a=x=y&ChaveNota=1&Justificativa=j"));
    }

    // Trace for correcao: the cleaning turns CRLF into two blanks and drops the apostrophe. The
    // form encoder then writes blanks as '+', ',' as %2C, '&' as %26, '%' as %25 and ê as UTF-8
    // escapes. dhEvento and fuso keep their raw colons at the top level. The fuso field appears
    // only when it is not empty.
    void corpoEnvioCCe_data() {
        QTest::addColumn<QString>("fuso");
        QTest::addColumn<QByteArray>("corpo");
        QTest::newRow("with the time zone")
            << "-03:00"
            << QByteArray(
                   "DOCUMENTO=CCE&chavenota=35181112345678000195550010000012341000012347"
                   "&dhEvento=2018-11-04T01:30:00&orgao=35&SeqEvento=1"
                   "&correcao=Onde+se+l%C3%AA+10+caixas%2C++leia-se+12+%26+mais+5%25+d%C3%A1gua"
                   "&lote=0&fuso=-03:00"
                   "&arquivo=DOCUMENTO%3DCCE%0D%0Achavenota%3D35181112345678000195550010000012341000012347"
                   "%0D%0AdhEvento%3D2018-11-04T01%3A30%3A00%0D%0Aorgao%3D35%0D%0ASeqEvento%3D1"
                   "%0D%0Acorrecao%3DOnde+se+l%C3%AA+10+caixas%2C++leia-se+12+%26+mais+5%25+d%C3%A1gua"
                   "%0D%0Alote%3D0%0D%0Afuso%3D-03%3A00");
        QTest::newRow("an empty time zone leaves the field out")
            << ""
            << QByteArray(
                   "DOCUMENTO=CCE&chavenota=35181112345678000195550010000012341000012347"
                   "&dhEvento=2018-11-04T01:30:00&orgao=35&SeqEvento=1"
                   "&correcao=Onde+se+l%C3%AA+10+caixas%2C++leia-se+12+%26+mais+5%25+d%C3%A1gua"
                   "&lote=0"
                   "&arquivo=DOCUMENTO%3DCCE%0D%0Achavenota%3D35181112345678000195550010000012341000012347"
                   "%0D%0AdhEvento%3D2018-11-04T01%3A30%3A00%0D%0Aorgao%3D35%0D%0ASeqEvento%3D1"
                   "%0D%0Acorrecao%3DOnde+se+l%C3%AA+10+caixas%2C++leia-se+12+%26+mais+5%25+d%C3%A1gua"
                   "%0D%0Alote%3D0");
    }
    // arquivo repeats the same lines joined by CRLF, with '=', ':' and CRLF escaped. Its correcao
    // bytes match the top-level field, so decoding it once yields correcao as cleaned.
    void corpoEnvioCCe() {
        QFETCH(QString, fuso);
        QFETCH(QByteArray, corpo);
        DadosEnvioCCe d;
        d.chaveAcesso = kChave;
        d.dhEvento = QStringLiteral("2018-11-04T01:30:00");
        d.orgao = QStringLiteral("35");
        d.seqEvento = 1;
        d.correcao = brexa::edocs::removeCaracteresEnter(
            QStringLiteral("Onde se lê 10 caixas,\r\nleia-se 12 & mais 5% d'água"));
        d.fuso = fuso;
        QCOMPARE(MontaFormularioEnvioCCe(d).corpo(), corpo);
        // The service reads the letter text back as typed (after the cleaning) from either field.
        QCOMPARE(campoDoCorpo(corpo, QStringLiteral("correcao")), d.correcao);
        // The whole form again inside `arquivo`, decoded once more by the manager.
        QVERIFY(campoDoCorpo(corpo, QStringLiteral("arquivo"))
                    .contains(QStringLiteral("\r\ncorrecao=") + d.correcao + QStringLiteral("\r\n")));
    }

    // The whole body is one encoded text: lines joined by CRLF, '=' as %3D, and no top-level '&'.
    // Subject and text are form-encoded first and then escaped again, so their '+' shows as %2B
    // and each '%' of a UTF-8 escape as %25. The '@' in the address stays.
    void corpoEmailCCe() {
        QCOMPARE(MontaFormularioEmailCCe(kChave, QStringLiteral("compras@cliente.com.br")).corpo(),
                 QByteArray(
                     "DOCUMENTO%3DCCE%0D%0AEmailDestinatario%3Dcompras@cliente.com.br%0D%0AChaveNota%3D"
                     "35181112345678000195550010000012341000012347%0D%0AAssunto%3DEnvio%2Bde%2BNota%2BFiscal"
                     "%2BEletr%25C3%25B4nica%0D%0ATexto%3DSegue%2Bem%2Banexo%2Bo%2BXML%2Bda%2BCarta%2Bde"
                     "%2BCorre%25C3%25A7%25C3%25A3o%2BEletr%25C3%25B4nica%0D%0AAnexaPDF%3D1"));
        // An address that holds form marks stays inside the one encoded line.
        const QByteArray estranho = MontaFormularioEmailCCe(kChave, QStringLiteral("a&b=c@x.com")).corpo();
        // Even an address holding '&' and '=' leaves neither raw in the body, so it cannot add
        // top-level fields.
        QVERIFY(!estranho.contains('&'));
        QVERIFY(!estranho.contains('='));
    }

    // An empty campo keeps the valid set. Hosts with a path or '@' are rejected, while an https
    // scheme and a bracketed IPv6 address pass. Ports must be numeric and within range, so "80a"
    // and 70000 fail.
    void parametros_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("erro");
        QTest::newRow("valid") << ""
                               << ""
                               << "";
        QTest::newRow("host missing") << "host"
                                      << ""
                                      << "Atenção! Host não configurado!";
        QTest::newRow("port missing") << "porta"
                                      << ""
                                      << "Atenção! Porta não configurada!";
        QTest::newRow("group missing") << "grupo"
                                       << ""
                                       << "Atenção! Grupo não configurado!";
        QTest::newRow("user missing") << "usuario"
                                      << ""
                                      << "Atenção! Usuario não configurado!";
        QTest::newRow("password missing") << "senha"
                                          << ""
                                          << "Atenção! Senha não configurada!";
        QTest::newRow("delimiter missing") << "delimitador"
                                           << ""
                                           << "Atenção! Delimitador não configurado!";
        QTest::newRow("host with a path") << "host"
                                          << "evil.example/x"
                                          << "Atenção! Host do Manager eDoc inválido: evil.example/x";
        QTest::newRow("host with credentials") << "host"
                                               << "a@b"
                                               << "Atenção! Host do Manager eDoc inválido: a@b";
        QTest::newRow("https host") << "host"
                                    << "https://manager.local"
                                    << "";
        QTest::newRow("IPv6 host") << "host"
                                   << "[::1]"
                                   << "";
        QTest::newRow("port not a number") << "porta"
                                           << "80a"
                                           << "Atenção! Porta do Manager eDoc inválida: 80a";
        QTest::newRow("port out of range") << "porta"
                                           << "70000"
                                           << "Atenção! Porta do Manager eDoc inválida: 70000";
        // These characters are refused because the group, user, password and CNPJ are written raw
        // into the cookie, which MontaCookie separates with '&' and '=' and ends with ';'. %1
        // receives the field's name.
        const QString cookie = QStringLiteral(
            "Atenção! Nos parâmetros do eDoc, %1 contém um caractere que não pode ser enviado ao Manager "
            "eDoc "
            "(\";\", \"&\", \"=\", quebra de linha ou caractere de controle). Corrija o cadastro.");
        QTest::newRow("semicolon in the password") << "senha"
                                                   << "ab;cd" << cookie.arg("a senha");
        QTest::newRow("ampersand in the group") << "grupo"
                                                << "G&1" << cookie.arg("o grupo");
        QTest::newRow("equals sign in the user") << "usuario"
                                                 << "u=x" << cookie.arg("o usuário");
        QTest::newRow("line break in the password") << "senha"
                                                    << "ab\r\nX-Evil: 1" << cookie.arg("a senha");
        QTest::newRow("semicolon in the tax number") << "cnpj"
                                                     << "1;2" << cookie.arg("o CNPJ");
    }
    // The CNPJ is passed apart from p.cnpj, so the "cnpj" row changes only the argument, and the
    // check is applied to that argument. Each row spoils only one field, so the order in which
    // fields are checked is not exercised.
    void parametros() {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, erro);
        ParametrosEdoc p = parametrosValidos();
        QString cnpj = p.cnpj;
        if (campo == "host") p.edoc_host = valor;
        if (campo == "porta") p.edoc_porta = valor;
        if (campo == "grupo") p.edoc_grupo = valor;
        if (campo == "usuario") p.edoc_usuario = valor;
        if (campo == "senha") p.edoc_senha = valor;
        if (campo == "delimitador") p.edoc_delimitador = valor;
        if (campo == "cnpj") cnpj = valor;
        const QString obtido = erroConfiguracao(p, cnpj);
        QCOMPARE(obtido, erro);
        // The password is never repeated in a message.
        QVERIFY(!obtido.contains(p.edoc_senha) || p.edoc_senha.isEmpty());
    }

    void enderecoECookie() {
        ParametrosEdoc p = parametrosValidos();
        QCOMPARE(MontaServerURL(p), QStringLiteral("http://manager.local:8080"));
        QCOMPARE(
            MontaCookie(p, p.cnpj),
            QByteArray("ManagerAPIWeb=cnpj=12345678000195&grupo=Grupo 1&usuario=fiscal&senha=s3gr3d0!;"));
        p.edoc_host = QStringLiteral("https://manager.local");
        QCOMPARE(MontaServerURL(p), QStringLiteral("https://manager.local:8080"));
    }

    // The list splits on ';' with blanks trimmed around names, and empty entries are dropped.
    // indice is the preferred printer's position, 0 when it is absent, and -1 for an empty list.
    // Index 0 stands for the default printer, so it sends an empty name.
    void impressoras_data() {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("preferida");
        QTest::addColumn<QStringList>("nomes");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("enviada");
        QTest::newRow("preferred in the list") << "A; B;;C;"
                                               << "C" << QStringList{"A", "B", "C"} << 2 << "C";
        QTest::newRow("preferred not in the list: the first") << "A; B;;C;"
                                                              << "X" << QStringList{"A", "B", "C"} << 0 << "";
        QTest::newRow("the first stands for the default printer") << "A;B"
                                                                  << "A" << QStringList{"A", "B"} << 0 << "";
        QTest::newRow("a printer with a blank")
            << "HP LaserJet;Epson L3150"
            << "Epson L3150" << QStringList{"HP LaserJet", "Epson L3150"} << 1 << "Epson L3150";
        QTest::newRow("empty list") << " ; ;"
                                    << "A" << QStringList{} << -1 << "";
    }
    // With the first argument false, the result is empty for every row, so no printer name is
    // sent.
    void impressoras() {
        QFETCH(QString, lista);
        QFETCH(QString, preferida);
        QFETCH(QStringList, nomes);
        QFETCH(int, indice);
        QFETCH(QString, enviada);
        const ListaImpressorasCCe l = CarregaImpressoras(lista, preferida);
        QCOMPARE(l.nomes, nomes);
        QCOMPARE(l.indice, indice);
        QCOMPARE(ImpressoraSelecionada(true, l), enviada);
        QCOMPARE(ImpressoraSelecionada(false, l), QString());
    }

    // The limit is read in seconds from TempoLimite under [ManagerEdoc] in notasentrada.ini. A
    // missing file, a non-number or zero falls back to 120 seconds.
    void tempoLimiteDaInstalacao_data() {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<int>("segundos");
        QTest::newRow("no file: 120 s") << QString() << 120;
        QTest::newRow("the installation's setting") << "[ManagerEdoc]\nTempoLimite=45\n" << 45;
        QTest::newRow("not a number: 120 s") << "[ManagerEdoc]\nTempoLimite=muito\n" << 120;
        QTest::newRow("zero: 120 s") << "[ManagerEdoc]\nTempoLimite=0\n" << 120;
    }
    // A null ini means no file is written; QString() is null, unlike an empty string. The QFile
    // closes when its block ends, so the text is on disk before the setting is read.
    void tempoLimiteDaInstalacao() {
        QFETCH(QString, ini);
        QFETCH(int, segundos);
        QTemporaryDir pasta;
        if (!ini.isNull()) {
            QFile f(pasta.filePath("notasentrada.ini"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(ini.toUtf8());
        }
        // The host folder points the settings lookup at the temporary directory. It is reset to
        // empty afterwards so later tests do not read from a folder QTemporaryDir deletes.
        brexa::core::TDataModule_Library::setHostFolderForTests(pasta.path());
        // Both the static default and a fresh client's limit are checked, so the constructor takes
        // its value from the same setting.
        QCOMPARE(ClienteManagerEdoc::tempoLimitePadrao(), std::chrono::milliseconds(segundos * 1000));
        QCOMPARE(ClienteManagerEdoc().tempoLimite(), std::chrono::milliseconds(segundos * 1000));
        brexa::core::TDataModule_Library::setHostFolderForTests(QString());
    }

    // In kChave, "55" sits at characters 21–22, right after the CNPJ used in parametrosValidos.
    // "1" sits at character 35, and "7" is the last character.
    void retornoManager() {
        TRetornoManager r;
        r.defineChaveAcesso(kChave);
        QCOMPARE(r.digitoChaveAcesso, QStringLiteral("7"));
        QCOMPARE(r.formaEmissao, QStringLiteral("1"));
        QCOMPARE(r.modeloDocumento, QStringLiteral("55"));
        // A key too short for those positions clears formaEmissao and modeloDocumento instead of
        // keeping the values from the previous key.
        r.defineChaveAcesso(QStringLiteral("3518"));
        QCOMPARE(r.formaEmissao, QString());
        QCOMPARE(r.modeloDocumento, QString());
    }
};

QTEST_GUILESS_MAIN(TstEdocsTextos)
#include "tst_edocs_textos.moc"
