/*
 * Builds bank-slip titles for the tests from "Campo=valor;" text and reads the engine's output
 * back into digits. tituloDe applies each pair to a TgbTitulo, its Cedente and that cedente's
 * ContaBancaria. camposBanco gives each bank's own field text, and titulo joins it with the fixed
 * due date and the caller's extras, then fills in the names and the address. codigoDaLinha turns a
 * 47-digit digitable line back into the 44-digit bar code once its three field digits check out.
 * digitosDasBarras decodes a narrow/wide interleaved 2 of 5 pattern.
 */
#include "gbtitulos.h"

#include "bankslips/engine/gbrotinas.h"

#include <QDate>

#include <QHash>
#include <QStringList>

#include <stdexcept>

namespace brexa::bankslips::teste {

// Pairs are applied in order, so a later key overwrites an earlier one; titulo relies on this to
// let `extra` replace bank defaults. A pair with no '=' or an unknown key throws
// std::invalid_argument, so a typo in a table row fails the test instead of being ignored.
TgbTitulo tituloDe(const QString& campos) {
    TgbTitulo t;
    auto& c = t.Cedente;
    auto& conta = c.ContaBancaria;
    // SkipEmptyParts tolerates the trailing ';' and the ";;" that the concatenation in titulo
    // produces.
    for (const QString& par : campos.split(';', Qt::SkipEmptyParts)) {
        const qsizetype igual = par.indexOf('=');
        if (igual < 0) throw std::invalid_argument(par.toStdString());
        // The split is at the first '=', so a value may itself contain '='. Only the key is
        // trimmed, so a space after '=' stays in the value.
        const QString k = par.left(igual).trimmed();
        const QString v = par.mid(igual + 1);
        // Numeric fields go through toInt/toLongLong, which give 0 for text that is not a number.
        // A date not in yyyy-MM-dd gives an invalid QDate. Neither case throws.
        if (k == "banco")
            conta.Banco.setCodigo(v);
        else if (k == "NossoNumero")
            t.NossoNumero = v;
        else if (k == "Carteira")
            t.Carteira = v;
        else if (k == "Parcela")
            t.Parcela = v;
        else if (k == "DataJuliana")
            t.DataJuliana = v;
        else if (k == "CobrancaRegistrada")
            t.CobrancaRegistrada = v.toInt();
        else if (k == "Vencimento")
            t.DataVencimento = QDate::fromString(v, Qt::ISODate);
        else if (k == "Centavos")
            t.ValorDocumento = Currency::fromCents(v.toLongLong());
        else if (k == "Especie")
            t.EspecieDocumento = static_cast<TEspecieDocumento>(v.toInt());
        else if (k == "CodigoCedente")
            c.CodigoCedente = v;
        else if (k == "DigitoCodigoCedente")
            c.DigitoCodigoCedente = v;
        else if (k == "CodigoConvenio")
            c.CodigoConvenio = v;
        else if (k == "CodigoEmpresaBanco")
            c.CodigoEmpresaBanco = v;
        else if (k == "Cedente7posicoes")
            c.Cedente7posicoes = v == "1";
        else if (k == "CodigoAgencia")
            conta.CodigoAgencia = v;
        else if (k == "DigitoAgencia")
            conta.DigitoAgencia = v;
        else if (k == "PostoAgencia")
            conta.PostoAgencia = v;
        else if (k == "NumeroConta")
            conta.NumeroConta = v;
        else if (k == "DigitoConta")
            conta.DigitoConta = v;
        else if (k == "BancoCorrespondente")
            conta.BancoCorrespondente = v;
        else if (k == "CodigoAgenciaCorrespondente")
            conta.CodigoAgenciaCorrespondente = v;
        else if (k == "TipoConta")
            conta.TipoConta = v;
        else if (k == "TipoContrato")
            conta.TipoContrato = v;
        else if (k == "NumeroContrato")
            conta.NumeroContrato = v;
        else if (k == "DigitoContrato")
            conta.DigitoContrato = v;
        else if (k == "UsoBanco")
            conta.UsoBanco = v;
        else if (k == "ImprimirDigitoBoleto")
            conta.ImprimirDigitoBoleto = v.toInt();
        else if (k == "NossoNumeroRegraPadrao")
            conta.NossoNumeroRegraPadrao = v.toInt();
        else if (k == "Hoje") {
            const QDate hoje = QDate::fromString(v, Qt::ISODate);
            // The lambda captures the date by value, so the title's clock keeps returning this
            // same day after tituloDe returns.
            t.Relogio = [hoje] { return hoje; };
        } else
            throw std::invalid_argument(("campo desconhecido: " + k).toStdString());
    }
    return t;
}

// The trailing ';' lets `extra` be appended directly. Centavos=123456 becomes 1.234,56 through
// Currency::fromCents.
const QString vencimento = QStringLiteral("Vencimento=2024-05-10;Centavos=123456;");

QString camposBanco(const QString& banco) {
    // The table is built once, on first call. For a bank code missing from it, value() gives an
    // empty text, so the result is "banco=XXX;;" and only the bank is set.
    static const QHash<QString, QString> campos{
        {"001", "CodigoConvenio=1234567;NossoNumero=12345678901234567;Carteira=18"},
        {"004", "CodigoAgencia=0123;NumeroConta=1234567;DigitoConta=8;NossoNumero=1234567;Carteira=21"},
        {"021", "NossoNumero=12345678;NumeroConta=1234567;DigitoConta=8;CodigoAgencia=0123;CodigoCedente=55"},
        {"033", "CodigoCedente=7654321;Carteira=101;NossoNumero=1234567"},
        {"104",
         "CodigoCedente=123456;DigitoCodigoCedente=7;NossoNumero=24000000000000001;CodigoAgencia=1234"},
        {"212", "CodigoAgencia=1234;Carteira=110;CodigoConvenio=7654321;NossoNumero=12345"},
        {"224", "CodigoAgencia=1234;Carteira=110;CodigoConvenio=7654321;NossoNumero=12345"},
        {"237", "Carteira=09;NossoNumero=123;CodigoAgencia=1234;NumeroConta=7654321;CodigoCedente=55"},
        {"246", "CodigoAgencia=1234;Carteira=110;CodigoConvenio=7654321;NossoNumero=12345"},
        {"275", "CodigoAgencia=1234;NumeroConta=7654321;DigitoConta=8;NossoNumero=1234567890123"},
        {"329", "CodigoAgencia=1234;Carteira=09;NossoNumero=123;NumeroConta=7654321"},
        {"341", "CodigoAgencia=0057;NumeroConta=12345;Carteira=109;NossoNumero=12345678"},
        {"347", "CodigoAgencia=1234;CodigoCedente=7654321;NossoNumero=1234567890125"},
        {"356", "CodigoAgencia=1234;NumeroConta=7654321;NossoNumero=1234567"},
        {"399",
         "CobrancaRegistrada=1;NossoNumero=1234567890;CodigoAgencia=0123;NumeroConta=12345;DigitoConta=67;"
         "CodigoCedente=7654321"},
        {"409", "CodigoAgencia=1234;DigitoAgencia=5;NossoNumero=1234567890"},
        {"422", "CodigoAgencia=12345;NumeroConta=12345678;DigitoCodigoCedente=9;NossoNumero=12345678"},
        {"453",
         "CodigoAgencia=0123;TipoContrato=01;NumeroContrato=1234567;DigitoContrato=8;NossoNumero=1234567"},
        {"457", "CodigoAgencia=1234;Carteira=09;NossoNumero=123;NumeroConta=7654321"},
        {"479", "CodigoCedente=123456789;NossoNumero=12345678901234"},
        {"604", "CodigoAgencia=1234;Carteira=110;CodigoConvenio=7654321;NossoNumero=12345"},
        {"643", "CodigoAgencia=1234;Carteira=110;CodigoConvenio=7654321;NossoNumero=12345"},
        {"653", "NossoNumero=12345678;CodigoEmpresaBanco=87654321"},
        {"707", "CodigoAgencia=1234;Carteira=110;CodigoConvenio=7654321;NossoNumero=12345"},
        {"745", "Carteira=123;CodigoConvenio=123456789;NossoNumero=12345678"},
        {"748", "CodigoAgencia=1234;PostoAgencia=03;NumeroConta=99999;Carteira=1;NossoNumero=12345678;"
                "CodigoCedente=54321"},
        {"756",
         "CodigoAgencia=3069;CodigoCedente=12345;DigitoCodigoCedente=6;Carteira=1;NossoNumero=2;Parcela=001"},
    };
    // Example: camposBanco("033") gives
    // "banco=033;CodigoCedente=7654321;Carteira=101;NossoNumero=1234567;".
    return QStringLiteral("banco=") + banco + QLatin1Char(';') + campos.value(banco) + QLatin1Char(';');
}

TgbTitulo titulo(const QString& banco, const QString& extra) {
    // `extra` comes last so its keys override both the bank fields and the due date. The fields
    // assigned below have no tituloDe key, so `extra` cannot change them.
    TgbTitulo t = tituloDe(camposBanco(banco) + vencimento + extra);
    t.NumeroDocumento = QStringLiteral("NF123-1");
    t.DataDocumento = QDate(2024, 4, 10);
    t.DataProcessamento = QDate(2024, 4, 11);
    t.Cedente.Nome = QStringLiteral("Frigorífico Boa Vista Ltda");
    t.Cedente.NumeroCPFCGC = QStringLiteral("12345678000195");
    t.Sacado.Nome = QStringLiteral("Açougue São João");
    t.Sacado.TipoInscricao = tiPessoaJuridica;
    t.Sacado.NumeroCPFCGC = QStringLiteral("11222333000181");
    t.Sacado.Endereco.Rua = QStringLiteral("Rua das Flores");
    t.Sacado.Endereco.Numero = QStringLiteral("120");
    t.Sacado.Endereco.Complemento = QStringLiteral("sala 3");
    t.Sacado.Endereco.setCEP(QStringLiteral("88010400"));
    t.Sacado.Endereco.Bairro = QStringLiteral("Centro");
    t.Sacado.Endereco.Cidade = QStringLiteral("Florianópolis");
    t.Sacado.Endereco.setEstado(QStringLiteral("SC"));
    return t;
}

namespace {

// A field of the line with its modulo-10 digit: the digit must check out.
bool campoConfere(const QString& campo) {
    // left(size-1) is the body and right(1) is its check digit. Example: a 10-character first
    // field checks its first 9 digits against the 10th.
    return Modulo10(campo.left(campo.size() - 1)) == campo.right(1);
}

} // namespace

QString codigoDaLinha(const QString& linha) {
    QString d = linha;
    d.remove('.').remove(' ');
    // Dots and spaces are dropped first. Anything other than exactly 47 digits then yields an
    // empty text.
    if (d.size() != 47 || !SomenteDigitos(d)) return QString();
    // c1 holds 9 digits plus a check digit, and c2 and c3 each hold 10 digits plus one. Position
    // 32 and the 14 digits after it follow the three fields.
    const QString c1 = d.mid(0, 10), c2 = d.mid(10, 11), c3 = d.mid(21, 11);
    if (!campoConfere(c1) || !campoConfere(c2) || !campoConfere(c3)) return QString();
    // The result is 4+1+14+5+10+10 = 44 digits, with each field's check digit left out. The digit
    // at position 32 is copied as is, without being checked here.
    return c1.left(4) + d.mid(32, 1) + d.mid(33, 14) + c1.mid(4, 5) + c2.left(10) + c3.left(10);
}

QString digitosDasBarras(const QString& barras) {
    // A pattern's index is the digit it encodes; each pattern has five elements, two of them wide.
    static const QStringList padroes{"00110", "10001", "01001", "11000", "00101",
                                     "10100", "01100", "00011", "10010", "01010"};
    // The four narrow elements must open the symbol and wide-narrow-narrow must close it. These 7
    // elements are cut off before decoding.
    if (!barras.startsWith(QLatin1String("0000")) || !barras.endsWith(QLatin1String("100"))) return QString();
    const QString meio = barras.mid(4, barras.size() - 7);
    QString digitos;
    // Each 10 elements carry two digits: the even offsets are the bars of the first digit and the
    // odd offsets are the spaces of the second.
    for (qsizetype i = 0; i + 10 <= meio.size(); i += 10) {
        QString barra, espaco;
        for (int k = 0; k < 5; ++k) {
            barra += meio.at(i + 2 * k);
            espaco += meio.at(i + 2 * k + 1);
        }
        // Any group that matches no pattern empties the whole result. Example: "0100101001" gives
        // bars "00110" and spaces "10001", which reads "01".
        if (padroes.indexOf(barra) < 0 || padroes.indexOf(espaco) < 0) return QString();
        digitos += QString::number(padroes.indexOf(barra)) + QString::number(padroes.indexOf(espaco));
    }
    return digitos;
}

} // namespace brexa::bankslips::teste
