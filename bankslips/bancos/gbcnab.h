#pragma once

// What the CNAB units of the banks share: amounts in cents, the dates of the records, the title
// checks of a remittance and the reading of a return line field by field, each refusal naming
// the line and the column where the file went wrong.

#include "bankslips/bancos/gbregrautil.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace brexa::bankslips::cnab {

// An amount written in cents: value × 100, to the nearest cent, zero-filled to `tamanho`. A
// negative amount or one wider than its field is refused: the bank would read another value.
QString Centavos(Currency valor, int tamanho, const TgbTitulo& t);
// The same written at the end of a record being built.
void AnexarCentavos(QString& linha, Currency valor, int tamanho, const TgbTitulo& t);

// ddmmyy / ddmmyyyy; a date not set is the zero date the banks know (30/12/1899).
QString DDMMAA(const QDate& d);
QString DDMMAAAA(const QDate& d);
// A date the record cannot go without: not set, the title is refused naming it.
QString DDMMAAObrigatoria(const QDate& d, const QString& nomeData, const TgbTitulo& t);
QString DDMMAAAAObrigatoria(const QDate& d, const QString& nomeData, const TgbTitulo& t);
// The document date of a remittance record: an entry (registration) cannot go to the bank without
// it, so such a title is refused naming it; any other instruction writes the zero date for a date
// not set.
QString DataDocumentoDDMMAA(const TgbTitulo& t);
QString DataDocumentoDDMMAAAA(const TgbTitulo& t);

// "Nosso número: %1 / Seu número: %2", the end of every refusal of one title.
QString IdentificacaoTitulo(const TgbTitulo& t);

// The lines of a return as a rule reads them: blank lines at the end of the file (an editor's
// last line break, a copy) are not records.
QStringList SemLinhasFinaisEmBranco(const QStringList& linhas);

// One line of a return file (numero: 1-based, as an editor shows it). Positions are 1-based.
class LinhaRetorno {
public:
    LinhaRetorno(const QStringList& linhas, int indice);

    // Every record of the file has the layout's width; another width stops the reading.
    void ExigirLargura(int largura) const;
    QString Texto(int pos, int tam) const { return fTexto.mid(pos - 1, tam); }
    QChar Caractere(int pos) const { return pos <= fTexto.size() ? fTexto.at(pos - 1) : QChar(); }
    // Digits only (blanks around them allowed); anything else stops the reading.
    qint64 Inteiro(int pos, int tam) const;
    // Digits of cents: the amount divided by 100. aparar: blanks around the digits are allowed.
    Currency Valor(int pos, int tam) const;
    // ddmmyy (a two-digit year above 69 is 19yy, else 20yy) and ddmmyyyy. All zeros or all blanks
    // is a date not set; another impossible date stops the reading.
    QDate Data6(int pos) const;
    QDate Data8(int pos) const;
    int Numero() const { return fNumero; }

    [[noreturn]] void Recusar(int pos, int tam, const QString& oQue) const;
    // The whole record is out of place: "Arquivo retorno, linha n: " + motivo.
    [[noreturn]] void Recusar(const QString& motivo) const;

private:
    QString fTexto;
    int fNumero;
};

// The CNAB 400 files of the banks whose remittance and return are those of bank 341.
bool GerarRemessa400Padrao(TgbCobranca& ACobranca, QStringList& Remessa, const QString& codigo,
                           const QString& nome);
bool LerRetorno400Padrao(TgbCobranca& ACobranca, const QStringList& Retorno, const QString& codigo,
                         const QString& nome);

// Bank 104: CNAB 240 and CNAB 400.
bool GerarRemessa104(TgbCobranca& ACobranca, QStringList& Remessa);
bool LerRetorno104(TgbCobranca& ACobranca, const QStringList& Retorno);

} // namespace brexa::bankslips::cnab
