#include "gbtitulos.h"

#include "bankslips/engine/gbrotinas.h"

#include <QStringList>

#include <stdexcept>

namespace brexa::bankslips::teste {

TgbTitulo tituloDe(const QString& campos) {
    TgbTitulo t;
    auto& c = t.Cedente;
    auto& conta = c.ContaBancaria;
    for (const QString& par : campos.split(';', Qt::SkipEmptyParts)) {
        const qsizetype igual = par.indexOf('=');
        if (igual < 0) throw std::invalid_argument(par.toStdString());
        const QString k = par.left(igual).trimmed();
        const QString v = par.mid(igual + 1);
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
            t.Relogio = [hoje] { return hoje; };
        } else
            throw std::invalid_argument(("campo desconhecido: " + k).toStdString());
    }
    return t;
}

namespace {

// A field of the line with its modulo-10 digit: the digit must check out.
bool campoConfere(const QString& campo) {
    return Modulo10(campo.left(campo.size() - 1)) == campo.right(1);
}

} // namespace

QString codigoDaLinha(const QString& linha) {
    QString d = linha;
    d.remove('.').remove(' ');
    if (d.size() != 47 || !SomenteDigitos(d)) return QString();
    const QString c1 = d.mid(0, 10), c2 = d.mid(10, 11), c3 = d.mid(21, 11);
    if (!campoConfere(c1) || !campoConfere(c2) || !campoConfere(c3)) return QString();
    return c1.left(4) + d.mid(32, 1) + d.mid(33, 14) + c1.mid(4, 5) + c2.left(10) + c3.left(10);
}

} // namespace brexa::bankslips::teste
