// Payment bar codes seen from outside, case by case as a clerk types, pastes or scans them: the
// slip check per bank and modality, a digitable line with a mistyped amount, factor or general
// digit, the line turned into its code and back through the slip engine, collection codes cut
// into blocks, value and due date, the tax tabs' block checks, the configured field map, PIX keys
// and the serial reader's settings, packets and targets. The check digits below are computed
// here, from the published rules, so that a wrong routine cannot agree with itself.
#include "ChavePix.h"
#include "CodigoBarrasPagamento.h"
#include "LeitorCodBar.h"

#include "TF_Titulo_Pagar_Detalhe_Modalidade.h"

#include "boundfixture.h"
#include "quandoabrir.h"
#include "titulos_fixture.h"

#include "TF_Titulo_Pagar.h"
#include "TF_Titulo_Pagar_Detalhe.h"

#include "U_BREXA.h"
#include "bankslips/engine/gbcobranca.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"
#include "widgets/dbcontrols.h"

#include <QLineEdit>
#include <QSocketNotifier>
#include <QTest>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <algorithm>

using namespace brexa;
using namespace brexa::banking;

namespace {

// Refusal texts the checks must return, compared word for word; a \r (or \r\n in the PIX texts) is
// kept inside the text as the dialog's line break.
const QString kQtdLinha = QStringLiteral("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!");
const QString kDacLinha = QStringLiteral("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!");
const QString kQtdCodigo = QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
const QString kDvCodigo =
    QStringLiteral("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!");
const QString kDvArrecadacao = QStringLiteral("Atenção! Dígito Verificador não confere!");
const QString kBloco12 =
    QStringLiteral("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.");
const QString kBloco1 = QStringLiteral(
    "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.");
const QString kDvBloco = QStringLiteral("Atenção! Dígito Verificardo não confere!");
const QString kEmail = QStringLiteral("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.");
const QString kCpfCnpj = QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.");

// Modulus 10, weights 2, 1, ... from the right, two-digit products added digit by digit.
int mod10(const QString& s) {
    // Worked example: "4" gives 4*2 = 8, sum 8, remainder 8, digit 2; "123" gives 3*2 + 2*1 + 1*2
    // = 10, remainder 0, digit 0.
    int soma = 0, peso = 2;
    // The rightmost digit always takes weight 2, whatever the length of the string.
    for (qsizetype i = s.size() - 1; i >= 0; --i) {
        const int p = s.at(i).digitValue() * peso;
        // A product of two digits is summed digit by digit, so 7*2 = 14 adds 1 + 4 = 5, not 14.
        soma += p / 10 + p % 10;
        peso = peso == 2 ? 1 : 2;
    }
    // A sum that is a multiple of 10 gives 0, never 10, so the digit always fits in one character.
    const int r = soma % 10;
    return r == 0 ? 0 : 10 - r;
}
// Weights 2..9 repeating from the right, the sum modulo 11 (the slip's general digit is taken
// over the 43 digits but the 5th).
int restoGeral(const QString& digitos) {
    // Worked example: "12" gives 2*2 + 1*3 = 7, and 7 % 11 = 7; the caller turns the remainder
    // into a digit.
    int soma = 0, peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        soma += digitos.at(i).digitValue() * peso;
        // After weight 9 the cycle starts again at 2, so a 43-digit string runs through the
        // weights 2..9 more than five times.
        peso = peso == 9 ? 2 : peso + 1;
    }
    return soma % 11;
}
// The collection-code digit, modulus 11: 0 for the remainders 0 and 1.
int mod11Arrecadacao(const QString& s) {
    // Worked example: remainder 7 gives 11 - 7 = 4; remainders 0 and 1 would give 11 or 10, which
    // are not single digits, so both become 0.
    const int r = restoGeral(s);
    return (r == 0 || r == 1) ? 0 : 11 - r;
}
// General digit of a slip, taken over the 43 digits without it: remainder 0 would give 11 and
// remainder 1 would give 10, so both become 1; remainder 10 gives 11 - 10 = 1 on its own, so all
// three give 1.
int dvGeral(const QString& codigo43) {
    const int r = restoGeral(codigo43);
    return (r == 0 || r == 1 || r == 10) ? 1 : 11 - r;
}
// A slip code: bank (3), currency 9, factor (4), value (10), free field (25), with its general digit.
QString boleto(const QString& banco, const QString& fator, const QString& valor, const QString& livre) {
    // 3 + 1 + 4 + 10 + 25 = 43 digits; the callers always pass fields of exactly those widths.
    const QString sem = banco + u'9' + fator + valor + livre;
    // The digit goes in after the first four characters (bank and currency), giving the 44-digit
    // code with the general digit at position 5.
    return sem.left(4) + QString::number(dvGeral(sem)) + sem.mid(4);
}
// Its digitable line, 47 digits.
QString linha(const QString& c) {
    // Field 1 joins bank and currency (positions 1-4 of the code) with the first five digits of
    // the free field (positions 20-24).
    const QString f1 = c.left(4) + c.mid(19, 5);
    // Fields 2 and 3 are the rest of the free field, positions 25-34 and 35-44 of the code.
    const QString f2 = c.mid(24, 10);
    const QString f3 = c.mid(34, 10);
    // 10 + 11 + 11 + 1 + 14 = 47: each field's digit lands at line positions 10, 21 and 32, the
    // general digit at 33, the factor at 34-37 and the amount at 38-47, the positions the check
    // cases mistype.
    return f1 + QString::number(mod10(f1)) + f2 + QString::number(mod10(f2)) + f3 + QString::number(mod10(f3)) +
           c.at(4) + c.mid(5, 14);
}
// Adds one to the digit at 1-based position `posicao1`, wrapping 9 to 0, so the string always
// differs in exactly that one place and keeps its length.
QString troca(QString s, int posicao1) {
    const int d = s.at(posicao1 - 1).digitValue();
    s[posicao1 - 1] = QChar(u'0' + (d + 1) % 10);
    return s;
}
// A collection code: segment, value kind, value (11), then company and free field (29), with its
// general digit at position 4.
QString codArrecadacao(QChar segmento, QChar tipo, const QString& valor, const QString& resto29) {
    // "8", segment, value kind, 11 value digits and 29 more: 43 digits without the general digit.
    const QString sem = QStringLiteral("8") + segmento + tipo + valor + resto29;
    // Value kinds 6 and 7 take modulus 10; every other kind takes modulus 11.
    const int dv = (tipo == u'6' || tipo == u'7') ? mod10(sem) : mod11Arrecadacao(sem);
    // The general digit is put at position 4, after "8", the segment and the value kind, giving 44
    // digits.
    return sem.left(3) + QString::number(dv) + sem.mid(3);
}
// Splits a 44-digit collection code into four blocks of 11 and appends to each its own digit,
// giving the 48 digits a clerk types in four blocks of 12.
QString blocosDe(const QString& c) {
    // The modulus for every block follows the value kind at position 3, the same rule as for the
    // general digit.
    const bool m10 = c.at(2) == u'6' || c.at(2) == u'7';
    QString r;
    for (int k = 0; k < 4; ++k) {
        const QString b = c.mid(k * 11, 11);
        r += b + QString::number(m10 ? mod10(b) : mod11Arrecadacao(b));
    }
    return r;
}
// Keeps only the digits, so the slip engine's punctuated line can be compared with the bare 47
// digits.
QString digitos(const QString& s) {
    QString r;
    for (const QChar c : s)
        if (c.isDigit()) r += c;
    return r;
}
// The literal must be a decimal the library parses, since the result is dereferenced at once.
db::Decimal dec(const char* s) { return *db::Decimal::fromString(QString::fromLatin1(s)); }

// Free field of exactly 25 digits for the slip codes built here.
const QString kLivre = QStringLiteral("1234567890123456789012345");

} // namespace

// Title 11 (issued today) of supplier 100 with one Santander slip instruction (1) of 10,00 whose
// bar code and due date are already filled.
const char* const kSantander = R"SQL(
INSERT INTO brexa_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico) VALUES (33, 'Santander', 1);
INSERT INTO brexa_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
  valor_documento, modalidade_pagamento, descricao_modalidade, codigo_banco_modalidade, codigo_barra_boleto,
  data_vencimento_boleto, pagamento_fgts, codigo_indice)
VALUES (1, 11, 10.00, 10.00, '30', 'Liquidação de Títulos', 33, '%1', current_date + 3, 0, 1);
)SQL";

using brexa::MsgDlgBtn;
using brexa::RecordingMessageService;
using brexa::payables::TF_Titulo_Pagar;
using brexa::payables::TF_Titulo_Pagar_Detalhe;
using Op = brexa::payables::GanchosTituloPagar::OperacaoModalidade;

// The code already stored in instruction 1: Santander, factor 1111, amount 0000001000, that is
// 10,00, the instruction's own value; the form cases expect it back whenever a typed line is
// refused.
const QString kCodigoAntigo =
    boleto(QStringLiteral("033"), QStringLiteral("1111"), QStringLiteral("0000001000"), kLivre);

// One clerk on a private database, the title browser, and the instruction editor opened on
// instruction 1 of title 11; `passo` runs while it is up, then the editor closes unsaved.
struct Balcao {
    // The private database: `bindAfter` loads the rows, `m_tdb` reads them outside the form and
    // `m_conn` is the clerk's connection.
    BoundFixture f;
    // Every message the form shows is recorded here instead of opening a dialog; `answer` sets the
    // reply to a question.
    std::shared_ptr<RecordingMessageService> msgs = std::make_shared<RecordingMessageService>();
    // Installs the recording service for as long as the clerk exists; reset in the destructor
    // before the fixture is released.
    std::unique_ptr<brexa::ScopedMessageService> escopo;
    // Texts of the exceptions the form's handlers raised, so a case can see them beside the
    // messages.
    QStringList erros;
    TF_Titulo_Pagar* nav = nullptr;
    explicit Balcao(const QString& extra = QString()) {
        // The shared title rows, then the Santander instruction with the old code filled in for
        // %1, then the case's own SQL, which may change that instruction or add rows.
        f.bindAfter(QString::fromUtf8(brexa::teste::kTitulos) + QString::fromUtf8(kSantander).arg(kCodigoAntigo) +
                    extra);
        escopo = std::make_unique<brexa::ScopedMessageService>(msgs);
        // An exception raised inside a form handler is recorded by its what() text, so the case
        // can compare it like a message.
        brexa::setExceptionHandler([this](const std::exception_ptr& e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                erros << QString::fromUtf8(x.what());
            }
        });
    }
    ~Balcao() {
        // The browser and whatever it still holds go first, while the recording service and the
        // exception handler are still installed to take what they say.
        delete nav;
        brexa::setExceptionHandler(nullptr);
        escopo.reset();
        f.release();
    }
    // The messages from index `desde` on, then every recorded exception text since the clerk was
    // built, joined by "|"; an empty result means nothing was said.
    QString ditos(qsizetype desde) const { return (msgs->texts().mid(desde) + erros).join(u'|'); }
    // The whole instruction row as JSON text; comparing it before and after a case shows nothing
    // was stored.
    QString instrucao() const {
        return f.m_tdb.value(QStringLiteral("SELECT row_to_json(m)::text FROM brexa_fin.titulo_pagar_modalidade m "
                                            "WHERE id_titulo_pagar_modalidade = 1"));
    }
    // Drives the path a clerk takes: browser, search, title 11, its detail, instruction 1 in
    // change mode; `passo` runs inside the instruction editor. Returns false when the title is not
    // found or the editor never opened.
    bool abre(const std::function<void(TF_Titulo_Pagar_Detalhe_Modalidade*)>& passo) {
        nav = new TF_Titulo_Pagar;
        nav->show();
        // The three filter boxes are ticked so the search returns title 11.
        nav->CheckBox1->setChecked(true);
        nav->CheckBox2->setChecked(true);
        nav->CheckBox3->setChecked(true);
        nav->B_Pesquisa->click();
        if (!nav->Q_TituloPagar->locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 11)) return false;
        bool abriu = false;
        // Runs when the title's detail form opens on the Altera click further down; the nested
        // handler runs when the instruction editor opens inside it.
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* ed) {
            // Without instruction 1 in the detail's query nothing is opened and `abriu` stays
            // false.
            if (!ed->Q_Titulo_Modalidade->locate(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), 1)) return;
            quandoAbrir<TF_Titulo_Pagar_Detalhe_Modalidade>([&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
                abriu = true;
                passo(m);
                // If the first Sair leaves the editor open, No is queued as the answer and Sair is
                // clicked again, so the editor closes without saving.
                m->B_Sair->click();
                if (m->isVisible()) {
                    msgs->answer(MsgDlgBtn::No);
                    m->B_Sair->click();
                }
            });
            // Each step runs under guard, so a raised error goes to the handler set in the
            // constructor instead of leaving the test.
            brexa::guard([&] { brexa::payables::ganchosTituloPagar().abreModalidade(*ed, Op::Altera); });
            brexa::guard([&] { ed->B_Sair->click(); });
        });
        // The click that starts the whole chain; by the time it returns, `passo` has run if the
        // editor opened.
        nav->B_Altera->click();
        return abriu;
    }
};

// A field of the editor's current row as text.
QString campo(TF_Titulo_Pagar_Detalhe_Modalidade* m, const char* nome) {
    return m->MainTable->fieldByName(QString::fromLatin1(nome)).asString();
}
// The Santander slip entry on layout `layout` holding `texto`; its entry (nullptr when missing).
const EntradaBoleto* digitaSantander(TF_Titulo_Pagar_Detalhe_Modalidade* m, int layout, const QString& texto) {
    // Sets the Santander layout choice: 0 takes the text as the 44-digit code, 1 as the 47-digit
    // line, as in the check cases.
    m->posicionaGrupo(m->grupo(QStringLiteral("rgTipoLayoutSantander")), layout);
    auto* e = m->findChild<QLineEdit*>(QStringLiteral("edtCodBarSantander"));
    if (!e) return nullptr;
    e->setText(texto);
    // The entry description for Santander under the editor's current PagFor layout, which the
    // caller hands to the exit or Enter handler.
    return EntradaDoBanco(33, m->leiaute_pagfor);
}

// Data-driven Qt tests: each `_data` slot lists rows, and the slot of the same name runs once per
// row through QFETCH; the pure checks are called directly, the cases prefixed "forma" build a
// clerk with a fresh database per row.
class TstExternoCodigoBarras : public QObject {
    Q_OBJECT

private slots:
    // --- The slip check of the entry edits --------------------------------------------------------
    void verificaBoleto_data() {
        // The typed text exactly as the clerk enters it, without trimming.
        QTest::addColumn<QString>("texto");
        // 0 checks the text as a bar code, 1 as a digitable line.
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("mensagem"); // empty: accepted; "*": any refusal of the Part
        // A Bradesco slip, value 123,45 and factor 9876.
        const QString c = boleto(QStringLiteral("237"), QStringLiteral("9876"), QStringLiteral("0000012345"), kLivre);
        const QString l = linha(c);
        QTest::newRow("code 44") << c << 0 << "";
        // One digit too many is refused on the count, before any digit is checked.
        QTest::newRow("code 45") << c + u'0' << 0 << kQtdCodigo;
        // Position 5 holds the general digit.
        QTest::newRow("code bad general digit") << troca(c, 5) << 0 << kDvCodigo;
        // Position 19 is the last amount digit; the general digit covers it, so the code fails as
        // a whole.
        QTest::newRow("code amount changed") << troca(c, 19) << 0 << kDvCodigo;
        // Short codes may be refused on either the count or the digit; "*" accepts either text of
        // that layout.
        QTest::newRow("code 43") << c.left(43) << 0 << "*";
        QTest::newRow("code 4 digits") << c.left(4) << 0 << "*";
        // A letter at position 21, inside the free field.
        QTest::newRow("code with a letter") << c.left(20) + u'A' + c.mid(21) << 0 << "*";
        QTest::newRow("line 47") << l << 1 << "";
        QTest::newRow("line 48") << l + u'0' << 1 << kQtdLinha;
        // A wrong field digit together with a wrong length still gives the count message, so the
        // length is checked first.
        QTest::newRow("line 48, digits wrong too") << troca(l, 10) + u'0' << 1 << kQtdLinha;
        QTest::newRow("line field 1 digit") << troca(l, 10) << 1 << kDacLinha;
        QTest::newRow("line field 2 digit") << troca(l, 21) << 1 << kDacLinha;
        QTest::newRow("line field 3 digit") << troca(l, 32) << 1 << kDacLinha;
        // Positions 38-47 are the amount, 34-37 the factor and 33 the general digit; the field
        // digits do not cover them, so these cases need the general digit computed back from the
        // line.
        QTest::newRow("line amount digit") << troca(l, 47) << 1 << kDacLinha;
        QTest::newRow("line amount first digit") << troca(l, 38) << 1 << kDacLinha;
        QTest::newRow("line factor digit") << troca(l, 34) << 1 << kDacLinha;
        QTest::newRow("line general digit") << troca(l, 33) << 1 << kDacLinha;
        QTest::newRow("line 46") << l.left(46) << 1 << "*";
        // The first 32 characters: fields 1 to 3 with all their digits correct, but no general
        // digit, factor or amount.
        QTest::newRow("line 32, field digits hold") << l.left(32) << 1 << "*";
        QTest::newRow("line with a letter") << l.left(40) + u'X' + l.mid(41) << 1 << "*";
        // The printed form with dots and blanks is refused too: the check takes no punctuation.
        QTest::newRow("line with dots and blanks")
            << l.left(5) + u'.' + l.mid(5, 5) + u' ' + l.mid(10, 5) + u'.' + l.mid(15) << 1 << "*";
    }
    void verificaBoleto() {
        QFETCH(QString, texto);
        QFETCH(int, layout);
        QFETCH(QString, mensagem);
        // An exception counts as a failure; every refusal must come back as a value with its
        // message.
        std::optional<RecusaCodigo> r;
        try {
            r = VerificaBoleto(texto, layout);
        } catch (...) {
            QFAIL("the check raised instead of refusing with a message");
        }
        // An empty expected message means the text must be accepted, with no refusal returned.
        if (mensagem.isEmpty()) {
            QVERIFY2(!r, r ? qPrintable(r->mensagem) : "");
            return;
        }
        QVERIFY2(r.has_value(), "accepted");
        // Slip refusals are errors, never warnings.
        QVERIFY(!r->aviso);
        if (mensagem == u'*') {
            // For "*" either message of the chosen layout will do.
            const QStringList daParte = layout == 0 ? QStringList{kQtdCodigo, kDvCodigo} : QStringList{kQtdLinha, kDacLinha};
            QVERIFY2(daParte.contains(r->mensagem), qPrintable(r->mensagem));
        } else {
            QCOMPARE(r->mensagem, mensagem);
        }
    }

    // Every value of the general digit: the remainders 0, 1 and 10 give 1; the code with its digit
    // passes both as a code and as its line, any other digit fails both.
    void digitoGeral_data() {
        // One row for every remainder 0 to 10 of the weighted sum.
        QTest::addColumn<int>("resto");
        for (int r = 0; r <= 10; ++r)
            QTest::addRow("remainder %d", r) << r;
    }
    void digitoGeral() {
        QFETCH(int, resto);
        QString sem;
        // Counts the value field up from 0 until the 43 digits (bank 001, currency 9, factor 1000,
        // the value, the free field) give the wanted remainder.
        for (int v = 0; v < 100000 && sem.isEmpty(); ++v) {
            const QString s = QStringLiteral("0019") + QStringLiteral("1000") +
                              QStringLiteral("%1").arg(v, 10, 10, QChar(u'0')) + kLivre;
            if (restoGeral(s) == resto) sem = s;
        }
        // Fails if no value under 100000 gives that remainder.
        QVERIFY(!sem.isEmpty());
        const int dv = dvGeral(sem);
        QCOMPARE(dv, (resto == 0 || resto == 1 || resto == 10) ? 1 : 11 - resto);
        // Tries all ten digits at position 5: only the computed digit passes, as a code and as the
        // line built from that code.
        for (int d = 0; d <= 9; ++d) {
            const QString c = sem.left(4) + QString::number(d) + sem.mid(4);
            const bool bom = d == dv;
            // The line from a wrong code still has correct field digits, so only its general digit
            // can make the line check refuse it.
            QCOMPARE(!VerificaBoleto(c, 0), bom);
            QCOMPARE(!VerificaBoleto(linha(c), 1), bom);
        }
    }

    // The line as typed gives the code the slip engine printed it from, one slip per bank.
    void linhaParaCodigo_data() {
        // One slip per bank, each with a different factor, amount and free field.
        QTest::addColumn<QString>("codigo");
        int i = 0;
        for (const char* b : {"001", "033", "041", "237", "341", "356", "399", "409", "637", "745", "756"}) {
            // Factors 1000 + 737 * i, from 1000 up to 8370 for the eleventh bank.
            const QString fator = QStringLiteral("%1").arg(1000 + 737 * i, 4, 10, QChar(u'0'));
            // Amounts 123456789 * (i + 1) modulo 9999999999, left-padded to 10 digits; for i = 10
            // that is 1358024679.
            const QString valor = QStringLiteral("%1").arg(qint64(123456789) * (i + 1) % 9999999999LL, 10, 10, QChar(u'0'));
            QString livre = kLivre;
            // The free field is rotated left by i places, so each bank gets a different one.
            std::rotate(livre.begin(), livre.begin() + i, livre.end());
            QTest::newRow(b) << boleto(QString::fromLatin1(b), fator, valor, livre);
            ++i;
        }
        // Every amount digit 9 and the largest factor.
        QTest::newRow("largest amount") << boleto(QStringLiteral("341"), QStringLiteral("9999"),
                                                  QStringLiteral("9999999999"), kLivre);
    }
    void linhaParaCodigo() {
        QFETCH(QString, codigo);
        // The slip engine builds the printed line from the code, independently of the helpers in
        // this file.
        bankslips::TgbCobCodBar cb;
        cb.Codigo = codigo;
        // The engine's line may carry dots and blanks; only its digits are compared.
        const QString l = digitos(cb.LinhaDigitavel());
        QCOMPARE(l, linha(codigo));
        // The line turned back into a code must give exactly the code it was printed from.
        QCOMPARE(LinhaDigitavelParaCodBarra(l), codigo);
        QVERIFY(!VerificaBoleto(l, 1));
        QVERIFY(!VerificaBoleto(codigo, 0));
    }

    // --- Which entry and which modalities are checked -----------------------------------------------
    void entradas_data() {
        // The bank of the instruction.
        QTest::addColumn<int>("banco");
        // The PagFor layout name, which only changes the result for bank 237 here.
        QTest::addColumn<QString>("leiaute");
        QTest::addColumn<QString>("edit");       // empty: no entry
        QTest::addColumn<QString>("fornecedor"); // supplier-bank edit tested first
        QTest::addColumn<QString>("sim");        // modalities checked
        QTest::addColumn<QString>("nao");        // modalities not checked
        // Modalities are given as text and matched as such, so for bank 745 "081" is checked and
        // "81" is not.
        QTest::newRow("1") << 1 << "" << "edtCodBarBB" << "" << "30 31" << "01 11 3";
        QTest::newRow("33") << 33 << "" << "edtCodBarSantander" << "" << "11 30 31" << "01 19";
        QTest::newRow("41") << 41 << "" << "edtBanrisulCodBarraTT" << "edtBanrisulBancoFornecedorTT" << "30 31"
                            << "01 11 45";
        QTest::newRow("237 PagFor") << 237 << "PAGFOR" << "ed_Codigo_Barra" << "" << "31" << "30 19 01";
        QTest::newRow("237 CNAB 240") << 237 << "CNAB 240" << "edtCodBarBradesco" << "" << "19 30 31" << "01 11";
        QTest::newRow("341") << 341 << "" << "edtCodBarItau" << "" << "13 19 28 30 31" << "01 11 45";
        QTest::newRow("356") << 356 << "" << "edtCodBarReal" << "" << "30 31" << "01";
        QTest::newRow("399") << 399 << "" << "edtCodBarHSBC" << "" << "31" << "30 01";
        QTest::newRow("409") << 409 << "" << "edtCodBarUnb" << "" << "30 31" << "01";
        QTest::newRow("637") << 637 << "" << "edtSofisaCodBarraTT" << "edtSofisaBancoFornecedorTT" << "30 31" << "01 11";
        QTest::newRow("745") << 745 << "" << "edtCodBarCtb" << "" << "081" << "81 31 01";
        QTest::newRow("756") << 756 << "" << "EdtCodBarraSicoob" << "DBEdtCodBancoFornSicoob" << "30 31" << "01 11";
        // Bank 104 has no slip entry at all.
        QTest::newRow("104: none") << 104 << "" << "" << "" << "" << "";
    }
    void entradas() {
        QFETCH(int, banco);
        QFETCH(QString, leiaute);
        QFETCH(QString, edit);
        QFETCH(QString, fornecedor);
        QFETCH(QString, sim);
        QFETCH(QString, nao);
        // The entry for that bank and layout; null when the bank has none.
        const EntradaBoleto* e = EntradaDoBanco(banco, leiaute);
        if (edit.isEmpty()) {
            QVERIFY(!e);
            return;
        }
        QVERIFY(e);
        QCOMPARE(QString::fromLatin1(e->edit), edit);
        // A bank without a supplier-bank edit has a null name, compared as empty.
        QCOMPARE(QString::fromLatin1(e->bancoFornecedor ? e->bancoFornecedor : ""), fornecedor);
        // A BB code with its general digit changed, refused by any check that looks at it.
        const QString ruim = troca(boleto(QStringLiteral("001"), QStringLiteral("1000"), QStringLiteral("0000000100"), kLivre), 5);
        for (const QString& m : sim.split(u' ', Qt::SkipEmptyParts)) {
            QVERIFY2(ModalidadeVerificada(*e, m), qPrintable(m));
            // A checked modality refuses the bad code.
            QVERIFY2(VerificaEntradaBoleto(*e, m, 0, ruim).has_value(), qPrintable(m));
            // An empty text is not refused, even on a checked modality.
            QVERIFY2(!VerificaEntradaBoleto(*e, m, 0, QString()), qPrintable(m));
        }
        for (const QString& m : nao.split(u' ', Qt::SkipEmptyParts)) {
            QVERIFY2(!ModalidadeVerificada(*e, m), qPrintable(m));
            // A modality outside the checked list lets the bad code through untouched.
            QVERIFY2(!VerificaEntradaBoleto(*e, m, 0, ruim), qPrintable(m));
        }
    }

    // --- Collection codes -------------------------------------------------------------------------
    void arrecadacao_data() {
        // The 44-digit collection code.
        QTest::addColumn<QString>("codigo");
        // The issue date, against which the due date is judged.
        QTest::addColumn<QDate>("emissao");
        // Expected refusal: empty accepts, "*" either the count or the digit message.
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QDate>("vencimento");
        QTest::addColumn<QString>("valor");
        // A four-digit company number puts the free field at position 20.
        const QString emp4 = QStringLiteral("0123");
        // segment 6: the due date from position 24 (after an 8-digit company number)
        QTest::newRow("segment 6, modulus 10, due after issue")
            << codArrecadacao(u'6', u'6', QStringLiteral("00000012345"),
                           QStringLiteral("12345678") + QStringLiteral("20240315") + QStringLiteral("1234567890123"))
            << QDate(2024, 3, 1) << "" << QDate(2024, 3, 15) << "123.45";
        // A due date equal to the issue date is kept; value kind 8 takes modulus 11.
        QTest::newRow("segment 6, modulus 11, due on the issue day")
            << codArrecadacao(u'6', u'8', QStringLiteral("00000099999"),
                           QStringLiteral("12345678") + QStringLiteral("20240315") + QStringLiteral("9876543210987"))
            << QDate(2024, 3, 15) << "" << QDate(2024, 3, 15) << "999.99";
        // Segment 1: company 0123 at 16-19, the date at 20-27; 00000500000 is 5000,00.
        QTest::newRow("segment 1: the date from position 20")
            << codArrecadacao(u'1', u'7', QStringLiteral("00000500000"),
                           emp4 + QStringLiteral("20250131") + QStringLiteral("12345678901234567"))
            << QDate(2025, 1, 1) << "" << QDate(2025, 1, 31) << "5000.00";
        // Value kind 9 still gives the value as cents: 00000000100 is 1,00.
        QTest::newRow("segment 2, value kind 9")
            << codArrecadacao(u'2', u'9', QStringLiteral("00000000100"),
                           emp4 + QStringLiteral("20251231") + QStringLiteral("00000000000000000"))
            << QDate(2025, 1, 1) << "" << QDate(2025, 12, 31) << "1.00";
        // The due date must come back as the day written in the code, with no shift.
        QTest::newRow("summer time starts 2018-11-04")
            << codArrecadacao(u'3', u'8', QStringLiteral("00000001050"),
                           emp4 + QStringLiteral("20181104") + QStringLiteral("55555555555555555"))
            << QDate(2018, 11, 1) << "" << QDate(2018, 11, 4) << "10.50";
        // The code of the first row with an issue one day after its due date: the date is dropped
        // but the value is still read.
        QTest::newRow("due before issue discarded")
            << codArrecadacao(u'6', u'6', QStringLiteral("00000012345"),
                           QStringLiteral("12345678") + QStringLiteral("20240315") + QStringLiteral("1234567890123"))
            << QDate(2024, 3, 16) << "" << QDate() << "123.45";
        // Segment 6 reads positions 24-31, "01019999", which is not a date, though positions 20-27
        // hold "20240101"; so no due date.
        QTest::newRow("segment 6 read at 20 would be a date: not used")
            << codArrecadacao(u'6', u'6', QStringLiteral("00000000001"),
                           QStringLiteral("1234") + QStringLiteral("20240101") + QStringLiteral("9999") +
                               QStringLiteral("1234567890123"))
            << QDate(2020, 1, 1) << "" << QDate() << "0.01";
        // Month 13 is not a date, so the code has no due date.
        QTest::newRow("no date in the free field")
            << codArrecadacao(u'1', u'6', QStringLiteral("00000000200"),
                           emp4 + QStringLiteral("20241399") + QStringLiteral("12345678901234567"))
            << QDate(2020, 1, 1) << "" << QDate() << "2.00";
        // Eleven nines give 999999999,99 with no loss.
        QTest::newRow("largest value")
            << codArrecadacao(u'1', u'8', QStringLiteral("99999999999"),
                           emp4 + QStringLiteral("20300101") + QStringLiteral("12345678901234567"))
            << QDate(2020, 1, 1) << "" << QDate(2030, 1, 1) << "999999999.99";
        // An accepted modulus 11 code, the base for the refusals below.
        const QString bom = codArrecadacao(u'1', u'8', QStringLiteral("00000001234"),
                                        emp4 + QStringLiteral("20300101") + QStringLiteral("12345678901234567"));
        // Position 4 is the general digit.
        QTest::newRow("bad general digit") << troca(bom, 4) << QDate(2020, 1, 1) << kDvArrecadacao << QDate() << "";
        // Position 10 is inside the value, covered by the general digit.
        QTest::newRow("value digit changed") << troca(bom, 10) << QDate(2020, 1, 1) << kDvArrecadacao << QDate() << "";
        // One digit too many gives the count message.
        QTest::newRow("45 digits") << bom + u'0' << QDate(2020, 1, 1) << kQtdCodigo << QDate() << "";
        QTest::newRow("43 digits") << bom.left(43) << QDate(2020, 1, 1) << "*" << QDate() << "";
        QTest::newRow("with a letter") << bom.left(30) + u'A' + bom.mid(31) << QDate(2020, 1, 1) << "*" << QDate()
                                       << "";
    }
    // Runs the decomposition and, when it accepts, compares every derived part with what this file
    // computes itself.
    void arrecadacao() {
        QFETCH(QString, codigo);
        QFETCH(QDate, emissao);
        QFETCH(QString, mensagem);
        QFETCH(QDate, vencimento);
        QFETCH(QString, valor);
        TCodBarFEBRABAN r;
        std::optional<RecusaCodigo> recusa;
        try {
            // Fills `r` and returns a refusal, or none on success; an exception fails the case.
            recusa = DecompoeCodBarArrecadacao(codigo, emissao, r);
        } catch (...) {
            QFAIL("the decomposition raised instead of refusing with a message");
        }
        if (!mensagem.isEmpty()) {
            QVERIFY2(recusa.has_value(), "accepted");
            if (mensagem == u'*')
                QVERIFY2(QStringList({kQtdCodigo, kDvArrecadacao}).contains(recusa->mensagem),
                         qPrintable(recusa->mensagem));
            else
                QCOMPARE(recusa->mensagem, mensagem);
            // A refused code may still be 44 digits (a wrong digit only), so it is only required
            // that a code of another length reports no due date.
            QVERIFY(!CodBarTemVencimento(codigo, emissao) || codigo.size() == 44);
            return;
        }
        QVERIFY2(!recusa, recusa ? qPrintable(recusa->mensagem) : "");
        QCOMPARE(r.codigoBarra, codigo);
        // The four blocks with their digits, 48 characters.
        QCOMPARE(r.blocos(), blocosDe(codigo));
        // Blocks 1 and 4 as the 12 digits shown in their edits.
        QCOMPARE(r.linhaDigitavelBloco1, blocosDe(codigo).left(12));
        QCOMPARE(r.linhaDigitavelBloco4, blocosDe(codigo).mid(36));
        QCOMPARE(r.DataVencimento, vencimento);
        // Compared as decimals, so "123.45" and "123.450" agree.
        QVERIFY2(r.Valor == dec(valor.toLatin1().constData()), qPrintable(r.Valor.toString()));
        // The two date helpers must agree with the full decomposition.
        QCOMPARE(CodBarTemVencimento(codigo, emissao), vencimento.isValid());
        QCOMPARE(VencimentoArrecadacao(codigo, emissao), vencimento);
        // the record is emptied before each use
        TCodBarFEBRABAN outro;
        outro.DataVencimento = QDate(1999, 1, 1);
        outro.linhaDigitavelBloco1 = QStringLiteral("x");
        QVERIFY(!DecompoeCodBarArrecadacao(codigo, emissao, outro));
        QCOMPARE(outro.DataVencimento, vencimento);
        QCOMPARE(outro.blocos(), r.blocos());
    }

    void moduloArrecadacao_data() {
        // The value kind, third character of the code.
        QTest::addColumn<QChar>("tipo");
        QTest::addColumn<int>("modulo");
        QTest::newRow("6") << QChar(u'6') << 10;
        QTest::newRow("7") << QChar(u'7') << 10;
        QTest::newRow("8") << QChar(u'8') << 11;
        QTest::newRow("9") << QChar(u'9') << 11;
        QTest::newRow("5") << QChar(u'5') << 11;
    }
    void moduloArrecadacao() {
        QFETCH(QChar, tipo);
        QFETCH(int, modulo);
        // Only the first three characters matter here: kinds 6 and 7 give 10, the others 11.
        QCOMPARE(ModuloArrecadacao(QStringLiteral("81") + tipo + QStringLiteral("0000")), modulo);
    }

    // A 43-character code never has a due date (whatever it holds).
    void temVencimentoSoCom44() {
        // A 44-digit code with a valid due date.
        const QString c = codArrecadacao(u'1', u'8', QStringLiteral("00000001234"),
                                      QStringLiteral("0123") + QStringLiteral("20300101") +
                                          QStringLiteral("12345678901234567"));
        QVERIFY(CodBarTemVencimento(c, QDate(2020, 1, 1)));
        // The same digits cut to 43 or grown to 45, and the empty text, never report a due date.
        QVERIFY(!CodBarTemVencimento(c.left(43), QDate(2020, 1, 1)));
        QVERIFY(!CodBarTemVencimento(c + u'1', QDate(2020, 1, 1)));
        QVERIFY(!CodBarTemVencimento(QString(), QDate(2020, 1, 1)));
    }

    // --- Block entry on the tax tabs ---------------------------------------------------------------
    void blocos_data() {
        // The block the clerk has just left, 1 to 4.
        QTest::addColumn<int>("bloco");
        // The four block texts as they stand, empty where nothing is typed.
        QTest::addColumn<QStringList>("blocos");
        // True for the tabs that send focus back to block 1 on a wrong digit.
        QTest::addColumn<bool>("focoBloco1");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("aviso");
        // The block the focus goes to after a refusal; 0 leaves it where it is.
        QTest::addColumn<int>("foco");
        // The joined 44-digit code, empty until all four blocks are good.
        QTest::addColumn<QString>("codigo");
        // A value kind 6 code, its blocks checked with modulus 10.
        const QString c10 = codArrecadacao(u'6', u'6', QStringLiteral("00000012345"),
                                        QStringLiteral("12345678") + QStringLiteral("20240315") +
                                            QStringLiteral("1234567890123"));
        // A value kind 8 code, its blocks checked with modulus 11.
        const QString c11 = codArrecadacao(u'1', u'8', QStringLiteral("00000001234"),
                                        QStringLiteral("0123") + QStringLiteral("20300101") +
                                            QStringLiteral("12345678901234567"));
        // Cuts the 48 digits into the four 12-digit blocks a clerk types.
        auto partes = [](const QString& b48) {
            return QStringList{b48.left(12), b48.mid(12, 12), b48.mid(24, 12), b48.mid(36, 12)};
        };
        const QStringList b10 = partes(blocosDe(c10)), b11 = partes(blocosDe(c11));
        // Each case runs for both tab families; they differ only in where the focus goes after a
        // wrong digit or a block typed before block 1.
        for (const bool f1 : {false, true}) {
            const char* aba = f1 ? "Banrisul/Sofisa" : "Bradesco/Santander/Sicoob";
            // Four good blocks rebuild the code they came from.
            QTest::addRow("%s: four blocks, modulus 10", aba) << 4 << b10 << f1 << "" << false << 0 << c10;
            QTest::addRow("%s: four blocks, modulus 11", aba) << 4 << b11 << f1 << "" << false << 0 << c11;
            // Three good blocks and the fourth empty: no message and no code yet.
            QTest::addRow("%s: block 2 of three", aba)
                << 2 << QStringList{b11[0], b11[1], b11[2], QString()} << f1 << "" << false << 0 << "";
            // A wrong length is a warning, and the focus stays on that block.
            QTest::addRow("%s: block 2 of 11 digits", aba)
                << 2 << QStringList{b11[0], b11[1].left(11), QString(), QString()} << f1 << kBloco12 << true << 2
                << "";
            QTest::addRow("%s: block 3 of 13 digits", aba)
                << 3 << QStringList{b11[0], b11[1], b11[2] + u'0', QString()} << f1 << kBloco12 << true << 3 << "";
            // With block 1 empty the first family returns focus 0, the other keeps it on block 3.
            QTest::addRow("%s: block 3 before block 1", aba)
                << 3 << QStringList{QString(), QString(), b11[2], QString()} << f1 << kBloco1 << true << (f1 ? 0 : 3)
                << "";
            // Position 12 of a block is its own digit; a wrong digit is an error, not a warning,
            // and sends the focus to block 1 or to that block.
            QTest::addRow("%s: block 4 digit wrong", aba)
                << 4 << QStringList{b11[0], b11[1], b11[2], troca(b11[3], 12)} << f1 << kDvBloco << false
                << (f1 ? 1 : 4) << "";
            QTest::addRow("%s: block 2 digit wrong, modulus 10", aba)
                << 2 << QStringList{b10[0], troca(b10[1], 12), QString(), QString()} << f1 << kDvBloco << false
                << (f1 ? 1 : 2) << "";
            // Leaving an empty block is not refused.
            QTest::addRow("%s: empty block left", aba)
                << 2 << QStringList{b11[0], QString(), QString(), QString()} << f1 << "" << false << 0 << "";
        }
    }
    void blocos() {
        QFETCH(int, bloco);
        QFETCH(QStringList, blocos);
        QFETCH(bool, focoBloco1);
        QFETCH(QString, mensagem);
        QFETCH(bool, aviso);
        QFETCH(int, foco);
        QFETCH(QString, codigo);
        // Checks block `bloco` against the others and joins the code when all four pass.
        const ResultadoBloco r = VerificaBlocoArrecadacao(bloco, blocos, focoBloco1);
        if (mensagem.isEmpty()) {
            QVERIFY2(!r.recusa, r.recusa ? qPrintable(r.recusa->mensagem) : "");
        } else {
            QVERIFY2(r.recusa.has_value(), "accepted");
            QCOMPARE(r.recusa->mensagem, mensagem);
            QCOMPARE(r.recusa->aviso, aviso);
            QCOMPARE(r.foco, foco);
        }
        // The code is compared in every case, empty for every row that does not have all four
        // blocks good.
        QCOMPARE(r.codigoBarra, codigo);
    }

    // --- The configured field map -----------------------------------------------------------------
    void mapa_data() {
        // Entries of description, column, 1-based position and size.
        QTest::addColumn<QList<CampoMapa>>("campos");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        // The expected values in output order; a number follows a second "=" when the column is a
        // value.
        QTest::addColumn<QString>("valores"); // COLUMN=text[=number];...
        const QString c44 = boleto(QStringLiteral("341"), QStringLiteral("9876"), QStringLiteral("0000012345"), kLivre);
        // The free field starts at 20 and runs 25 digits, to position 44.
        const QList<CampoMapa> banco20{{QStringLiteral("Banco"), QStringLiteral("CODIGO_BANCO"), 1, 3},
                                       {QStringLiteral("Livre"), QStringLiteral("NOSSO_NUMERO"), 20, 25}};
        // A 40-digit text is too short for an entry that ends at 44; the message names both
        // lengths.
        QTest::newRow("44 against 40")
            << banco20 << c44.left(40)
            << QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização "
                              "desse banco!\rExistem campos parametrizados que vão até a posição 44 e o código de "
                              "barras informado possui apenas 40 posições.")
            << "";
        QTest::newRow("44 against 44") << banco20 << c44 << "" << "CODIGO_BANCO=341;NOSSO_NUMERO=" + kLivre;
        // Two entries on one column are joined in order: "12" then "34".
        QTest::newRow("12 + 34 joined")
            << QList<CampoMapa>{{QStringLiteral("a"), QStringLiteral("CARTEIRA"), 1, 2},
                                {QStringLiteral("b"), QStringLiteral("CARTEIRA"), 3, 2}}
            << "1234" << "" << "CARTEIRA=1234";
        // A document value is read as cents: 0000012345 is 123,45.
        QTest::newRow("document value in cents")
            << QList<CampoMapa>{{QStringLiteral("Valor"), QStringLiteral("VALOR_DOCUMENTO"), 1, 10}} << "0000012345"
            << "" << "VALOR_DOCUMENTO=0000012345=123.45";
        // Fifteen digits from position 3 of 17, with no loss when divided into 9999999999999,99.
        QTest::newRow("15-digit value exact")
            << QList<CampoMapa>{{QStringLiteral("Valor"), QStringLiteral("VALOR_DOCUMENTO"), 3, 15}}
            << "00999999999999999" << "" << "VALOR_DOCUMENTO=999999999999999=9999999999999.99";
        // The pieces are joined before the division: "00000" + "12345" is 123,45.
        QTest::newRow("two value pieces joined before the division")
            << QList<CampoMapa>{{QStringLiteral("V1"), QStringLiteral("VALOR_DOCUMENTO"), 1, 5},
                                {QStringLiteral("V2"), QStringLiteral("VALOR_DOCUMENTO"), 6, 5}}
            << "0000012345" << "" << "VALOR_DOCUMENTO=0000012345=123.45";
        // "12" and "345" join to 12345, which is 123,45, not 0,12 plus 3,45.
        QTest::newRow("two value pieces, the first not zero")
            << QList<CampoMapa>{{QStringLiteral("V1"), QStringLiteral("VALOR_DOCUMENTO"), 1, 2},
                                {QStringLiteral("V2"), QStringLiteral("VALOR_DOCUMENTO"), 3, 3}}
            << "12345" << "" << "VALOR_DOCUMENTO=12345=123.45";
        // "AB12" is not a number: the map is refused and no column is written, not even the good
        // NOSSO_NUMERO before it.
        QTest::newRow("value not a number: nothing written")
            << QList<CampoMapa>{{QStringLiteral("Nosso"), QStringLiteral("NOSSO_NUMERO"), 1, 3},
                                {QStringLiteral("Valor"), QStringLiteral("VALOR_DOCUMENTO"), 4, 4}}
            << "123AB12" << "*" << "";
        // The two key columns are skipped; only CARTEIRA, from position 7, is written.
        QTest::newRow("key columns never written")
            << QList<CampoMapa>{{QStringLiteral("Id"), QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), 1, 3},
                                {QStringLiteral("Seq"), QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 4, 3},
                                {QStringLiteral("Cart"), QStringLiteral("CARTEIRA"), 7, 2}}
            << "99988877" << "" << "CARTEIRA=77";
        // NOSSO_NUMERO keeps the place of its first entry: "34" from position 3, then "1" from
        // position 1 appended, giving "341", still before CARTEIRA.
        QTest::newRow("order of first entry")
            << QList<CampoMapa>{{QStringLiteral("b"), QStringLiteral("NOSSO_NUMERO"), 3, 2},
                                {QStringLiteral("a"), QStringLiteral("CARTEIRA"), 1, 2},
                                {QStringLiteral("c"), QStringLiteral("NOSSO_NUMERO"), 1, 1}}
            << "1234" << "" << "NOSSO_NUMERO=341;CARTEIRA=12";
        // An empty map writes nothing and refuses nothing.
        QTest::newRow("no entries") << QList<CampoMapa>{} << c44 << "" << "";
    }
    void mapa() {
        QFETCH(QList<CampoMapa>, campos);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        QFETCH(QString, valores);
        ResultadoMapa r;
        try {
            // Returns the values to write and an optional refusal; an exception fails the case.
            r = AplicaMapa(campos, texto);
        } catch (...) {
            QFAIL("the map raised instead of refusing with a message");
        }
        if (mensagem.isEmpty()) {
            QVERIFY2(!r.recusa, r.recusa ? qPrintable(r.recusa->mensagem) : "");
        } else {
            QVERIFY2(r.recusa.has_value(), "accepted");
            // With "*" any message will do, but it must not be empty.
            if (mensagem != u'*') QCOMPARE(r.recusa->mensagem, mensagem);
            QVERIFY(!r.recusa->mensagem.isEmpty());
        }
        QStringList v;
        for (const ValorMapa& m : r.valores)
            v << m.nomeCampo + u'=' + m.texto + (m.numero ? u'=' + m.numero->toString() : QString());
        // After a refusal the values are compared only if some came back, and the expected list is
        // then empty, so a refused map must return none.
        if (mensagem.isEmpty() || !r.valores.isEmpty()) QCOMPARE(v.join(u';'), valores);
        for (const ValorMapa& m : r.valores)
            if (m.numero) {
                // No row yields more than one number, so the text after the second "=" and before
                // the next ";" is that number.
                const QString esperado = valores.section(u'=', 2, 2).section(u';', 0, 0);
                // The number is compared as a decimal as well as by its text.
                QVERIFY(*m.numero == dec(esperado.toLatin1().constData()));
            }
    }

    void colunasChave_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("chave");
        QTest::newRow("id") << "ID_TITULO_PAGAR_MODALIDADE" << true;
        QTest::newRow("title") << "SEQUENCIAL_TITULO_PAGAR" << true;
        QTest::newRow("id lower case") << "id_titulo_pagar_modalidade" << true;
        QTest::newRow("document value") << "VALOR_DOCUMENTO" << false;
        QTest::newRow("our number") << "NOSSO_NUMERO" << false;
    }
    void colunasChave() {
        QFETCH(QString, nome);
        QFETCH(bool, chave);
        // Key column names are recognised whatever their case.
        QCOMPARE(ColunaChaveModalidade(nome), chave);
        // a lower-case key column in a map is not written either
        const ResultadoMapa r = AplicaMapa({{QStringLiteral("x"), nome, 1, 2}}, QStringLiteral("12"));
        QCOMPARE(r.valores.isEmpty(), chave);
    }

    // --- PIX keys ------------------------------------------------------------------------------------
    void pixLimite() {
        // Key lengths per key type: 0 and 2 take 14, 1 takes 77, and 3, 4 and the unknown -1 take
        // 36.
        QCOMPARE(LimiteChavePix(0), 14);
        QCOMPARE(LimiteChavePix(1), 77);
        QCOMPARE(LimiteChavePix(2), 14);
        QCOMPARE(LimiteChavePix(3), 36);
        QCOMPARE(LimiteChavePix(4), 36);
        QCOMPARE(LimiteChavePix(-1), 36);
    }
    void pixTecla_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QChar>("tecla");
        QTest::addColumn<bool>("aceita");
        // Type 0 takes digits and backspace (code 8) only; "+" is not typed by the clerk.
        QTest::newRow("phone digit") << 0 << QChar(u'7') << true;
        QTest::newRow("phone letter") << 0 << QChar(u'a') << false;
        QTest::newRow("phone plus") << 0 << QChar(u'+') << false;
        QTest::newRow("phone backspace") << 0 << QChar(8) << true;
        // Type 2 takes digits and backspace; dots are refused.
        QTest::newRow("cpf digit") << 2 << QChar(u'0') << true;
        QTest::newRow("cpf dot") << 2 << QChar(u'.') << false;
        QTest::newRow("cpf backspace") << 2 << QChar(8) << true;
        // Types 1, 3 and 4 take every key tried here.
        QTest::newRow("e-mail letter") << 1 << QChar(u'a') << true;
        QTest::newRow("e-mail at") << 1 << QChar(u'@') << true;
        QTest::newRow("random dash") << 3 << QChar(u'-') << true;
        QTest::newRow("bank data letter") << 4 << QChar(u'x') << true;
    }
    void pixTecla() {
        QFETCH(int, tipo);
        QFETCH(QChar, tecla);
        QFETCH(bool, aceita);
        QCOMPARE(TeclaChavePixAceita(tipo, tecla), aceita);
    }
    void pixMais55_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QChar>("tecla");
        QTest::addColumn<QString>("antes");
        // The key text as it must stand before the typed key is added: a phone key holding one
        // digit gets "+55" in front when a second digit is typed.
        QTest::newRow("second digit") << 0 << "1" << QChar(u'1') << "+551";
        // An empty key, a key of two or more characters, a lone non-digit or one already starting
        // with "+55" are left as they are.
        QTest::newRow("first digit") << 0 << "" << QChar(u'1') << "";
        QTest::newRow("two already") << 0 << "11" << QChar(u'9') << "11";
        QTest::newRow("single non-digit") << 0 << "+" << QChar(u'5') << "+";
        QTest::newRow("already prefixed") << 0 << "+5511" << QChar(u'9') << "+5511";
        // Only type 0 gets the prefix.
        QTest::newRow("cpf single digit") << 2 << "1" << QChar(u'2') << "1";
        QTest::newRow("e-mail single digit") << 1 << "1" << QChar(u'2') << "1";
    }
    void pixMais55() {
        QFETCH(int, tipo);
        QFETCH(QString, chave);
        QFETCH(QChar, tecla);
        QFETCH(QString, antes);
        QCOMPARE(ChavePixAntesDaTecla(tipo, chave, tecla), antes);
    }
    // Typing a phone number digit by digit into an empty key: "+55" and the digits.
    void pixTelefoneDigitado() {
        // Plays the edit's steps per key: the key check, the text before the key, then the key
        // itself while under the limit.
        QString chave;
        for (const QChar c : QStringLiteral("11987654321")) {
            if (!TeclaChavePixAceita(0, c)) continue;
            chave = ChavePixAntesDaTecla(0, chave, c);
            // The first "1" goes in alone; the second makes "+551" and then "+5511"; the nine
            // digits after it reach 14 characters, the limit for type 0.
            if (chave.size() < LimiteChavePix(0)) chave += c;
        }
        QCOMPARE(chave, QStringLiteral("+5511987654321"));
    }
    void pixSaida_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("mensagem");
        // An e-mail key needs an "@".
        QTest::newRow("e-mail without @") << 1 << "fulano.empresa.com" << kEmail;
        QTest::newRow("e-mail with @") << 1 << "fulano@empresa.com" << "";
        // Empty or blank keys are not refused, for any type.
        QTest::newRow("e-mail empty") << 1 << "" << "";
        QTest::newRow("e-mail blanks") << 1 << "   " << "";
        QTest::newRow("cpf 11") << 2 << "12345678901" << "";
        QTest::newRow("cnpj 14") << 2 << "12345678000190" << "";
        // The blanks around the digits are not counted.
        QTest::newRow("cpf 11 with blanks around") << 2 << " 12345678901 " << "";
        QTest::newRow("12") << 2 << "123456789012" << kCpfCnpj;
        QTest::newRow("13") << 2 << "1234567890123" << kCpfCnpj;
        QTest::newRow("10") << 2 << "1234567890" << kCpfCnpj;
        QTest::newRow("cpf empty") << 2 << "" << "";
        // Eleven or fourteen characters are not enough: letters are refused.
        QTest::newRow("pasted 11 letters") << 2 << "ABCDEFGHIJK" << kCpfCnpj;
        QTest::newRow("pasted 14 with letters") << 2 << "1234567800019X" << kCpfCnpj;
        // Phone and random keys are not checked on leaving the edit.
        QTest::newRow("phone anything") << 0 << "abc" << "";
        QTest::newRow("random anything") << 3 << "abc" << "";
    }
    void pixSaida() {
        QFETCH(int, tipo);
        QFETCH(QString, chave);
        QFETCH(QString, mensagem);
        const std::optional<RecusaCodigo> r = VerificaChavePix(tipo, chave);
        if (mensagem.isEmpty()) {
            QVERIFY2(!r, r ? qPrintable(r->mensagem) : "");
        } else {
            QVERIFY2(r.has_value(), "accepted");
            QCOMPARE(r->mensagem, mensagem);
            // Key refusals are errors, not warnings.
            QVERIFY(!r->aviso);
        }
    }

    // --- The serial reader ---------------------------------------------------------------------------
    // A parameter row holds every reader column; each case changes some of a usual row.
    void leitorConfig_data() {
        // Columns to replace in the usual row, named in capitals.
        QTest::addColumn<QVariantMap>("muda");
        QTest::addColumn<QString>("esperado"); // port|baud|bits|stop|parity|flow
        // Stop bit 1 gives 0, no parity gives 0 and hardware flow gives 1.
        QTest::newRow("usual row") << QVariantMap{} << "/dev/ttyUSB0|9600|8|0|0|1";
        QTest::newRow("19200, 7 bits") << QVariantMap{{"BITS_SEGUNDOS_LEITOR", 19200}, {"BITS_DADOS_LEITOR", 7}}
                                       << "/dev/ttyUSB0|19200|7|0|0|1";
        // 115200 is not a rate the reader takes, so the rate stays at 9600.
        QTest::newRow("115200 keeps the rate") << QVariantMap{{"BITS_SEGUNDOS_LEITOR", 115200}}
                                               << "/dev/ttyUSB0|9600|8|0|0|1";
        QTest::newRow("14400") << QVariantMap{{"BITS_SEGUNDOS_LEITOR", 14400}} << "/dev/ttyUSB0|14400|8|0|0|1";
        QTest::newRow("38400 and 5 bits") << QVariantMap{{"BITS_SEGUNDOS_LEITOR", 38400}, {"BITS_DADOS_LEITOR", 5}}
                                          << "/dev/ttyUSB0|38400|5|0|0|1";
        // 9 data bits is refused, so the 8 stays.
        QTest::newRow("9 bits kept") << QVariantMap{{"BITS_DADOS_LEITOR", 9}} << "/dev/ttyUSB0|9600|8|0|0|1";
        // 1.5 stop bits gives 1 and 2 gives 2; 3 and 0 also give 2.
        QTest::newRow("stop 1.5") << QVariantMap{{"BITS_PARADA_LEITOR", 1.5}} << "/dev/ttyUSB0|9600|8|1|0|1";
        QTest::newRow("stop 2") << QVariantMap{{"BITS_PARADA_LEITOR", 2}} << "/dev/ttyUSB0|9600|8|2|0|1";
        QTest::newRow("stop 3") << QVariantMap{{"BITS_PARADA_LEITOR", 3}} << "/dev/ttyUSB0|9600|8|2|0|1";
        QTest::newRow("stop 0") << QVariantMap{{"BITS_PARADA_LEITOR", 0}} << "/dev/ttyUSB0|9600|8|2|0|1";
        // "Par" gives 1, "Ímpar" 2, "Marca" 3; any other name, even "Impar" without its accent,
        // gives 4.
        QTest::newRow("parity Par") << QVariantMap{{"PARIDADE_LEITOR", "Par"}} << "/dev/ttyUSB0|9600|8|0|1|1";
        QTest::newRow("parity Ímpar") << QVariantMap{{"PARIDADE_LEITOR", QStringLiteral("Ímpar")}}
                                      << "/dev/ttyUSB0|9600|8|0|2|1";
        QTest::newRow("parity Marca") << QVariantMap{{"PARIDADE_LEITOR", "Marca"}} << "/dev/ttyUSB0|9600|8|0|3|1";
        QTest::newRow("parity other: space") << QVariantMap{{"PARIDADE_LEITOR", "Impar"}}
                                             << "/dev/ttyUSB0|9600|8|0|4|1";
        // "Nenhum" gives 0, "Software" 2, and any other name 1, the same as "Hardware".
        QTest::newRow("flow Nenhum") << QVariantMap{{"CONTROLE_FLUXO_LEITOR", "Nenhum"}} << "/dev/ttyUSB0|9600|8|0|0|0";
        QTest::newRow("flow Software") << QVariantMap{{"CONTROLE_FLUXO_LEITOR", "Software"}}
                                       << "/dev/ttyUSB0|9600|8|0|0|2";
        QTest::newRow("flow other kept") << QVariantMap{{"CONTROLE_FLUXO_LEITOR", "XON"}} << "/dev/ttyUSB0|9600|8|0|0|1";
    }
    void leitorConfig() {
        QFETCH(QVariantMap, muda);
        QFETCH(QString, esperado);
        // The usual row with its column names in mixed case.
        QVariantMap linha{{"porta_leitor", "/dev/ttyUSB0"}, {"bits_segundos_leitor", 9600},
                          {"bits_dados_leitor", 8},          {"Bits_Parada_leitor", 1},
                          {"Paridade_leitor", "Nenhum"},     {"Controle_Fluxo_leitor", "Hardware"}};
        // the same columns as the server names them, in capitals
        for (auto it = muda.cbegin(); it != muda.cend(); ++it) {
            // keys() returns a copy of the key list, so removing from the map inside this loop is
            // allowed.
            for (const QString& k : linha.keys())
                if (k.compare(it.key(), Qt::CaseInsensitive) == 0) linha.remove(k);
            linha.insert(it.key(), it.value());
        }
        ConfigLeitor c;
        AplicaParametrosLeitor(c, linha);
        // Port, rate, bits, then stop, parity and flow as their numeric enum values, joined with
        // "|".
        const QString r = QStringList{c.porta, QString::number(c.baud), QString::number(c.bitsDados),
                                      QString::number(int(c.parada)), QString::number(int(c.paridade)),
                                      QString::number(int(c.fluxo))}
                              .join(u'|');
        QCOMPARE(r, esperado);
    }
    // The settings before any parameter row: COM2, 9600, 8 bits, one stop bit, no parity.
    void leitorInicial() {
        // A default-built configuration, before any parameter row is applied.
        const ConfigLeitor c;
        QCOMPARE(c.porta, QStringLiteral("COM2"));
        QCOMPARE(c.baud, 9600);
        QCOMPARE(c.bitsDados, 8);
        QCOMPARE(int(c.parada), int(ConfigLeitor::Parada::Um));
        QCOMPARE(int(c.paridade), int(ConfigLeitor::Paridade::Nenhuma));
    }
    // A rate the reader does not know keeps the one set before, not the first one.
    void leitorTaxaAnterior() {
        ConfigLeitor c;
        // A first row sets 38400 and 6 bits.
        AplicaParametrosLeitor(c, {{"BITS_SEGUNDOS_LEITOR", 38400}, {"BITS_DADOS_LEITOR", 6}});
        // A second row with an unknown rate and 4 data bits changes neither: each keeps the value
        // set by the first row.
        AplicaParametrosLeitor(c, {{"BITS_SEGUNDOS_LEITOR", 115200}, {"BITS_DADOS_LEITOR", 4}});
        QCOMPARE(c.baud, 38400);
        QCOMPARE(c.bitsDados, 6);
    }

    void separador_data() {
        // The chunks as they arrive from the port.
        QTest::addColumn<QList<QByteArray>>("partes");
        QTest::addColumn<QStringList>("pacotes");
        // CR LF ends a packet and is not part of it.
        QTest::newRow("one packet") << QList<QByteArray>{"123\r\n"} << QStringList{"123"};
        QTest::newRow("two at once") << QList<QByteArray>{"123\r\n456\r\n"} << QStringList{"123", "456"};
        // Bytes are kept across calls until CR LF arrives.
        QTest::newRow("cut in the middle") << QList<QByteArray>{"12", "3\r\n4", "56\r\n"} << QStringList{"123", "456"};
        // A CR at the end of one chunk and its LF at the start of the next still end the packet.
        QTest::newRow("CR and LF apart") << QList<QByteArray>{"789\r", "\n"} << QStringList{"789"};
        QTest::newRow("no stop yet") << QList<QByteArray>{"789"} << QStringList{};
        // A CR or LF alone, not followed or preceded by its partner, stays inside the packet.
        QTest::newRow("a lone CR stays") << QList<QByteArray>{"7\r8\r\n"} << QStringList{"7\r8"};
        QTest::newRow("a lone LF stays") << QList<QByteArray>{"7\n8\r\n"} << QStringList{"7\n8"};
    }
    void separador() {
        QFETCH(QList<QByteArray>, partes);
        QFETCH(QStringList, pacotes);
        SeparadorPacotes s;
        QStringList r;
        for (const QByteArray& p : partes)
            r += s.recebe(p);
        QCOMPARE(r, pacotes);
    }
    // A stream with no CR LF: what is kept stays within the bound, and the next line still arrives.
    void separadorSemFim() {
        // 100 chunks of 1000 digits with no CR LF, then the stop.
        SeparadorPacotes s;
        QStringList r;
        for (int i = 0; i < 100; ++i)
            r += s.recebe(QByteArray(1000, '9'));
        r += s.recebe("\r\n");
        // Whatever comes out of the stream is no longer than kMaximo.
        for (const QString& p : r)
            QVERIFY2(p.size() <= SeparadorPacotes::kMaximo, qPrintable(QString::number(p.size())));
        // The next packet arrives alone, with nothing kept from the stream before it.
        r = s.recebe("34191\r\n");
        QCOMPARE(r, QStringList{"34191"});
    }

    void alvoPacote_data() {
        QTest::addColumn<int>("banco");
        QTest::addColumn<QString>("leiaute");
        // The edit a packet goes to for modality 11.
        QTest::addColumn<QString>("alvo11");
        // The edit for the other modalities (31 and 01 are tried).
        QTest::addColumn<QString>("alvoOutra");
        QTest::newRow("1") << 1 << "" << "edtCodBarBB" << "edtCodBarBB";
        // Modality 11 sends Santander, Banrisul, Bradesco on CNAB 240, Sofisa and Sicoob to their
        // tax tab's edit; the other banks use their slip edit for every modality.
        QTest::newRow("33") << 33 << "" << "edtCodBarraSantanderCtaTriComCodigoBarra" << "edtCodBarSantander";
        QTest::newRow("41") << 41 << "" << "EdtCodBarraBanrisulCtaTriComCodigoBarra" << "edtBanrisulCodBarraTT";
        QTest::newRow("237 CNAB 240") << 237 << "CNAB 240" << "edtCodBarraBradescoCtaTriComCodigoBarra"
                                      << "edtCodBarBradesco";
        QTest::newRow("237 PagFor") << 237 << "PAGFOR" << "ed_Codigo_Barra" << "ed_Codigo_Barra";
        // Bradesco without a layout uses the PagFor edit.
        QTest::newRow("237 no layout") << 237 << "" << "ed_Codigo_Barra" << "ed_Codigo_Barra";
        QTest::newRow("341") << 341 << "" << "edtCodBarItau" << "edtCodBarItau";
        QTest::newRow("356") << 356 << "" << "edtCodBarReal" << "edtCodBarReal";
        QTest::newRow("399") << 399 << "" << "edtCodBarHSBC" << "edtCodBarHSBC";
        QTest::newRow("409") << 409 << "" << "edtCodBarUnb" << "edtCodBarUnb";
        QTest::newRow("637") << 637 << "" << "EdtCodBarraSofisaCtaTriComCodigoBarra" << "edtSofisaCodBarraTT";
        QTest::newRow("745") << 745 << "" << "edtCodBarCtb" << "edtCodBarCtb";
        QTest::newRow("756") << 756 << "" << "EdtCodBarraSicoobCtaTriComCodigoBarra" << "EdtCodBarraSicoob";
        // Banks 104 and 0 have no target.
        QTest::newRow("104: none") << 104 << "" << "" << "";
        QTest::newRow("0: none") << 0 << "" << "" << "";
    }
    void alvoPacote() {
        QFETCH(int, banco);
        QFETCH(QString, leiaute);
        QFETCH(QString, alvo11);
        QFETCH(QString, alvoOutra);
        // A null name is compared as an empty string.
        auto nome = [](const char* s) { return s ? QString::fromLatin1(s) : QString(); };
        QCOMPARE(nome(AlvoPacoteLeitor(banco, QStringLiteral("11"), leiaute)), alvo11);
        QCOMPARE(nome(AlvoPacoteLeitor(banco, QStringLiteral("31"), leiaute)), alvoOutra);
        QCOMPARE(nome(AlvoPacoteLeitor(banco, QStringLiteral("01"), leiaute)), alvoOutra);
    }
    // --- On the form, over a real database ----------------------------------------------------------
    // A Santander slip typed as its line: the good line gives its code; a mistyped amount, factor
    // or general digit is refused with the line message and changes neither the code nor the
    // amount; nothing is stored.
    void formaLinhaSantander_data() {
        // The typed text, in the line layout.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        // The code expected in the field after leaving the entry: the new one when accepted, the
        // old one otherwise.
        QTest::addColumn<QString>("codigo");
        // A Santander slip, factor 9876, amount 123,45.
        const QString c = boleto(QStringLiteral("033"), QStringLiteral("9876"), QStringLiteral("0000012345"), kLivre);
        const QString l = linha(c);
        QTest::newRow("published line") << l << "" << c;
        // Position 45 is in the amount (38-47), 35 in the factor (34-37), 33 the general digit and
        // 21 the second field's digit.
        QTest::newRow("amount digit") << troca(l, 45) << kDacLinha << kCodigoAntigo;
        QTest::newRow("factor digit") << troca(l, 35) << kDacLinha << kCodigoAntigo;
        QTest::newRow("general digit") << troca(l, 33) << kDacLinha << kCodigoAntigo;
        QTest::newRow("field digit") << troca(l, 21) << kDacLinha << kCodigoAntigo;
        // A 46-digit line may be refused on the count or the digits.
        QTest::newRow("46 digits") << l.left(46) << "*" << kCodigoAntigo;
    }
    void formaLinhaSantander() {
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        QFETCH(QString, codigo);
        // A fresh database per row, so an earlier row's work never shows here.
        Balcao b;
        // The stored row before the editor opens, for the last comparison.
        const QString antes = b.instrucao();
        QVERIFY(b.abre([&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            // Layout 1 makes the entry read the text as a line.
            const EntradaBoleto* en = digitaSantander(m, 1, texto);
            QVERIFY(en);
            // Message count before the exit, so only what the exit says is compared.
            const qsizetype n = b.msgs->texts().size();
            // The handler the entry runs when the clerk leaves it.
            brexa::guard([&] { m->entradaBoletoExit(*en); });
            const QString ditos = b.ditos(n);
            if (mensagem.isEmpty())
                QVERIFY2(ditos.isEmpty(), qPrintable(ditos));
            else if (mensagem == u'*')
                QVERIFY2(ditos == kQtdLinha || ditos == kDacLinha, qPrintable(ditos));
            else
                QCOMPARE(ditos, mensagem);
            // A good line writes its code; a refused one leaves the old code in the field.
            QCOMPARE(campo(m, "CODIGO_BARRA_BOLETO"), codigo);
            // In every row the amount stays 10,00: leaving the slip entry does not write it from
            // the line.
            QCOMPARE(m->MainTable->fieldByName(QStringLiteral("VALOR")).asDecimal().toString(), QStringLiteral("10.00"));
        }));
        // The editor closed without saving, so the stored row must be unchanged.
        QCOMPARE(b.instrucao(), antes);
    }

    // Leaving the Santander tax tab's bar code: blocks, joined line, value (also the document
    // value) and due date; a due date before the issue leaves the one there, a zero value leaves
    // the amount there.
    void formaArrecadacaoSantander_data() {
        // The 11 value digits of the code.
        QTest::addColumn<QString>("valor11");
        // Days from today to the due date in the code.
        QTest::addColumn<int>("dias"); // due date from today
        // The amount expected in the editor afterwards.
        QTest::addColumn<QString>("valor");
        // Days from today of the due date expected afterwards.
        QTest::addColumn<int>("diasFicam");
        QTest::newRow("value and due date") << "00000012345" << 20 << "123.45" << 20;
        // A due date yesterday, before an issue of today, leaves the stored date of today plus 3.
        QTest::newRow("due before the issue") << "00000012345" << -1 << "123.45" << 3;
        // A zero value leaves the stored amount of 10,00.
        QTest::newRow("zero value") << "00000000000" << 20 << "10.00" << 20;
        QTest::newRow("largest value") << "99999999999" << 20 << "999999999.99" << 20;
    }
    void formaArrecadacaoSantander() {
        QFETCH(QString, valor11);
        QFETCH(int, dias);
        QFETCH(QString, valor);
        QFETCH(int, diasFicam);
        // Modality 11 puts the bill on the tax tab.
        Balcao b(QStringLiteral("UPDATE brexa_fin.titulo_pagar_modalidade SET modalidade_pagamento = '11';"));
        const QDate hoje = QDate::currentDate();
        // Segment 1, value kind 8, company 0123, then the due date as yyyyMMdd at positions 20-27.
        const QString c = codArrecadacao(u'1', u'8', valor11,
                                         QStringLiteral("0123") + hoje.addDays(dias).toString(QStringLiteral("yyyyMMdd")) +
                                             QStringLiteral("12345678901234567"));
        QVERIFY(b.abre([&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            // The code goes into the field and, when the tab has one, into its edit, the way a
            // clerk would leave it.
            m->MainTable->fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).setAsString(c);
            if (auto* e = m->findChild<QLineEdit*>(QStringLiteral("edtCodBarraSantanderCtaTriComCodigoBarra")))
                e->setText(c);
            const qsizetype n = b.msgs->texts().size();
            // The exit handler of the tax tab's bar code, for bank 33.
            brexa::guard([&] { m->codBarraTributoExit(33); });
            QVERIFY2(b.ditos(n).isEmpty(), qPrintable(b.ditos(n)));
            // The joined line is the 48 block digits, and block 3 its third group of 12.
            QCOMPARE(campo(m, "LINHA_DIGITAVEL_BOLETO"), blocosDe(c));
            QCOMPARE(campo(m, "LINHA_DIGITAVEL_BLOCO3"), blocosDe(c).mid(24, 12));
            // The due date written, or the one stored before when the code's date is refused.
            QCOMPARE(m->MainTable->fieldByName(QStringLiteral("DATA_VENCIMENTO_BOLETO")).asDate(),
                     hoje.addDays(diasFicam));
            // VALOR is compared as a decimal.
            QVERIFY2(m->MainTable->fieldByName(QStringLiteral("VALOR")).asDecimal() == dec(valor.toLatin1().constData()),
                     qPrintable(campo(m, "VALOR")));
        }));
    }

    // The reader on a pseudo-terminal named in the station's parameters: a packet lands trimmed in
    // the modality's entry, a second replaces it.
    void formaLeitor_data() {
        // The modality put on the instruction.
        QTest::addColumn<QString>("mod");
        // The edit the packet must reach for that modality.
        QTest::addColumn<QString>("edit");
        QTest::newRow("slip 30") << "30" << "edtCodBarSantander";
        QTest::newRow("bill 11") << "11" << "edtCodBarraSantanderCtaTriComCodigoBarra";
    }
    void formaLeitor() {
        QFETCH(QString, mod);
        QFETCH(QString, edit);
        int mestre = -1, escravo = -1;
        char nome[256] = {};
        // A pseudo-terminal pair: the test writes on the master side, and `nome` holds the path of
        // the other side, which the form opens as its reader.
        QVERIFY(openpty(&mestre, &escravo, nome, nullptr, nullptr) == 0);
        Balcao b(QStringLiteral("UPDATE brexa_fin.titulo_pagar_modalidade SET modalidade_pagamento = '%1';").arg(mod));
        // The station's reader parameters for this company and machine, naming the pseudo-terminal
        // at 9600, 8 bits, one stop bit, no parity, no flow control.
        b.f.m_tdb.exec(QStringLiteral("INSERT INTO brexa_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, "
                                      "bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, "
                                      "controle_fluxo_leitor) VALUES (%1, '%2', '%3', 9600, 8, 1, 'Nenhum', 'Nenhum')")
                           .arg(brexa::core::EmpresaAtual().toInt())
                           .arg(brexa::NomeMaquinaCliente(), QString::fromLocal8Bit(nome)));
        QVERIFY(b.abre([&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            // The reader must be open once the editor is up; any message or error said so far is
            // shown if it is not.
            QVERIFY2(m->leitorConectado(), qPrintable(b.ditos(0)));
            auto* e = m->findChild<QLineEdit*>(edit);
            QVERIFY(e);
            // Blanks around the code and CR LF at its end: the edit must get the code alone.
            const QByteArray p1 = "  " + kCodigoAntigo.toLatin1() + " \r\n";
            QCOMPARE(::write(mestre, p1.constData(), size_t(p1.size())), ssize_t(p1.size()));
            // Waits for the event loop to read the port and fill the edit.
            QTRY_COMPARE(e->text(), kCodigoAntigo);
            // A second packet replaces the text in the edit instead of adding to it.
            const QByteArray p2 = "8123\r\n";
            QCOMPARE(::write(mestre, p2.constData(), size_t(p2.size())), ssize_t(p2.size()));
            QTRY_COMPARE(e->text(), QStringLiteral("8123"));
        }));
        ::close(escravo);
        ::close(mestre);
    }
    // "Atualizar Fornecedor" on a slip instruction writes its account into the title's supplier;
    // with the clerk's session ended by the server first, a message and the supplier unchanged.
    void formaAtualizaFornecedor_data() {
        // True ends the clerk's database session just before the click.
        QTest::addColumn<bool>("encerrada");
        QTest::newRow("written") << false;
        QTest::newRow("session ended") << true;
    }
    void formaAtualizaFornecedor() {
        QFETCH(bool, encerrada);
        // The instruction's supplier account (104, 0104-1, 4444-2) differs from what supplier 100
        // holds (341, 1234-5, 98765-4).
        Balcao b(QStringLiteral(
            "UPDATE brexa_fin.titulo_pagar_modalidade SET codigo_banco_fornecedor = 104, "
            "codigo_agencia_fornecedor = '0104', digito_agencia_fornecedor = '1', conta_corrente_fornecedor = '4444', "
            "digito_conta_fornecedor = '2';"
            "UPDATE brexa_mat.fornecedor SET codigo_banco = 341, codigo_agencia = '1234', digito_agencia = '5', "
            "conta_corrente_fornecedor = '98765', digito_conta_corrente = '4' WHERE codigo_fornecedor = 100;"));
        // Every supplier as code:bank/agency-digit/account-digit in code order, with empty text
        // for NULLs, so any change to any supplier shows.
        const QString sql = QStringLiteral(
            "SELECT string_agg(codigo_fornecedor || ':' || coalesce(codigo_banco::text, '') || '/' || "
            "coalesce(codigo_agencia::text, '') || '-' || coalesce(digito_agencia, '') || '/' || "
            "coalesce(conta_corrente_fornecedor::text, '') || '-' || coalesce(digito_conta_corrente, ''), ' ' "
            "ORDER BY codigo_fornecedor) FROM brexa_mat.fornecedor");
        const QString antes = b.f.m_tdb.value(sql);
        QVERIFY(b.abre([&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            // The update button must be enabled on a slip instruction.
            QVERIFY(m->B_AtualizaCadForn->isEnabled());
            // The test connection ends the server process of the clerk's own connection.
            if (encerrada) b.f.m_tdb.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(PQbackendPID(b.f.m_conn)));
            const qsizetype n = b.msgs->texts().size();
            // Yes answers the confirmation the click asks.
            b.msgs->answer(MsgDlgBtn::Yes);
            brexa::guard([&] { m->B_AtualizaCadForn->click(); });
            const QString ditos = b.ditos(n);
            // The success or failure message must be among what was said.
            QVERIFY2(ditos.contains(encerrada ? QStringLiteral("Não foi possível atualizar os dados no cad. do forncedor!")
                                              : QStringLiteral("Dados atualizados!")),
                     qPrintable(ditos));
        }));
        const QString depois = b.f.m_tdb.value(sql);
        QString esperado = antes;
        // Only supplier 100 should take the instruction's account.
        esperado.replace(QStringLiteral("100:341/1234-5/98765-4"), QStringLiteral("100:104/0104-1/4444-2"));
        // With the session ended, no supplier changes.
        QCOMPARE(depois, encerrada ? antes : esperado);
    }
    // Enter in the Santander slip entry with a map on the instruction's type: a good code fills
    // the mapped columns and the grid; a code the exit check refuses, or "!", maps nothing.
    void formaEnterMapa_data() {
        // The text typed in the code layout before Enter.
        QTest::addColumn<QString>("texto");
        // True when the code passes and the map writes its columns.
        QTest::addColumn<bool>("mapeia");
        const QString c = boleto(QStringLiteral("033"), QStringLiteral("9876"), QStringLiteral("0000012345"), kLivre);
        QTest::newRow("good code") << c << true;
        QTest::newRow("bad general digit") << troca(c, 5) << false;
        QTest::newRow("amount changed") << troca(c, 19) << false;
        QTest::newRow("43 digits") << c.left(43) << false;
        QTest::newRow("bang") << "!" << false;
    }
    void formaEnterMapa() {
        QFETCH(QString, texto);
        QFETCH(bool, mapeia);
        // A code type for bank 33 maps NOSSO_NUMERO from positions 20-44 and VALOR_DOCUMENTO from
        // 10-19; the instruction takes that type and NOSSO_NUMERO "ANTES".
        Balcao b(QStringLiteral(
            "INSERT INTO brexa_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) "
            "VALUES (1, 33, 'Santander', 1);"
            "INSERT INTO brexa_fin.config_boleto (sequencial_config_boleto, codigo_banco, id_tipo_codbar, tipo, ordem, "
            "descricao, nome_campo, posicao, tamanho) VALUES "
            "(1, 33, 1, 0, 1, 'Nosso Número', 'NOSSO_NUMERO', 20, 25), (2, 33, 1, 0, 2, 'Valor', 'VALOR_DOCUMENTO', 10, 10);"
            "UPDATE brexa_fin.titulo_pagar_modalidade SET id_tipo_codbar = 1, nosso_numero = 'ANTES';"));
        // The stored row before the editor opens, for the last comparison.
        const QString antes = b.instrucao();
        QVERIFY(b.abre([&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            // Layout 0 makes the entry read the text as the 44-digit code.
            const EntradaBoleto* en = digitaSantander(m, 0, texto);
            QVERIFY(en);
            // The Enter handler of the entry.
            brexa::guard([&] { m->entradaBoletoEnter(*en); });
            // A good code writes its free field, kLivre, into NOSSO_NUMERO.
            QCOMPARE(campo(m, "NOSSO_NUMERO"), mapeia ? kLivre : QStringLiteral("ANTES"));
            // Positions 10-19 of the code are its amount, 0000012345, so a good code gives 123,45;
            // otherwise the stored 10,00 stays.
            QVERIFY2(m->MainTable->fieldByName(QStringLiteral("VALOR_DOCUMENTO")).asDecimal() ==
                         dec(mapeia ? "123.45" : "10.00"),
                     qPrintable(campo(m, "VALOR_DOCUMENTO")));
            // The grid is only checked when the map wrote something.
            if (!mapeia) return;
            // the grid shows what the map wrote
            QStringList grade;
            // Each grid row is shown as column=value.
            for (const auto& g : m->gradeCampos())
                grade << g.nomeCampo + u'=' + g.valor;
            QVERIFY2(grade.contains(QStringLiteral("NOSSO_NUMERO=") + kLivre), qPrintable(grade.join(u'|')));
        }));
        // The editor closed without saving, so the stored row must be unchanged.
        QCOMPARE(b.instrucao(), antes);
    }
    // The grid's values copied back before the post: a column the clerk did not touch keeps its
    // NULL (no "0" for a number, no blank for a text) and an empty text stays empty.
    void formaGradeVolta() {
        // Three map entries; NOSSO_NUMERO and VALOR_DOCUMENTO stored as NULL, CARTEIRA as an empty
        // text.
        Balcao b(QStringLiteral(
            "INSERT INTO brexa_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) "
            "VALUES (1, 33, 'Santander', 1);"
            "INSERT INTO brexa_fin.config_boleto (sequencial_config_boleto, codigo_banco, id_tipo_codbar, tipo, ordem, "
            "descricao, nome_campo, posicao, tamanho) VALUES "
            "(1, 33, 1, 0, 1, 'Nosso Número', 'NOSSO_NUMERO', 20, 25), (2, 33, 1, 0, 2, 'Valor', 'VALOR_DOCUMENTO', 10, 10),"
            "(3, 33, 1, 0, 3, 'Carteira', 'CARTEIRA', 1, 2);"
            "UPDATE brexa_fin.titulo_pagar_modalidade SET id_tipo_codbar = 1, nosso_numero = NULL, valor_documento = NULL, "
            "carteira = '';"));
        QVERIFY(b.abre([&](TF_Titulo_Pagar_Detalhe_Modalidade* m) {
            // The row must be in edit state before the grid's values are copied back.
            if (m->MainTable->state() == brexa::db::DataSet::State::Browse) m->MainTable->edit();
            // Builds one grid row per map entry, three here.
            brexa::guard([&] { m->MontaGridCampoBoleto(); });
            QCOMPARE(m->gradeCampos().size(), 3);
            // Copies the grid's values back into the row, as happens before the post.
            brexa::guard([&] { m->SetaValorCampoBoleto(true); });
            brexa::db::DataSet& d = *m->MainTable;
            // Untouched columns stay NULL: no "0" for the value and no blank for the number.
            QVERIFY2(d.fieldByName(QStringLiteral("NOSSO_NUMERO")).isNull(), qPrintable(campo(m, "NOSSO_NUMERO")));
            QVERIFY2(d.fieldByName(QStringLiteral("VALOR_DOCUMENTO")).isNull(), qPrintable(campo(m, "VALOR_DOCUMENTO")));
            // The empty text stays a non-NULL empty string.
            QVERIFY(!d.fieldByName(QStringLiteral("CARTEIRA")).isNull());
            QCOMPARE(campo(m, "CARTEIRA"), QString());
        }));
    }
};

// Builds the test binary's main; the moc output included below holds the meta-object code for the
// test class.
QTEST_MAIN(TstExternoCodigoBarras)
#include "tst_externo_codigo_barras.moc"
