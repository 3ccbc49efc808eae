#pragma once

// Registry of the bank rules: one rule class per bank (TgbBanco001, TgbBanco237, ...), found by
// the three-digit bank code. A rule may lack an operation; the engine then names what is missing.

#include "bankslips/engine/gbcobranca.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace brexa::bankslips {

struct TgbRegraBanco {
    QString NomeClasse; // "TgbBanco" + code
    QString (*GetNomeBanco)() = nullptr;
    QString (*CalcularDigitoNossoNumero)(const TgbTitulo& ATitulo) = nullptr;
    QString (*GetCampoLivreCodigoBarra)(const TgbTitulo& ATitulo) = nullptr;
    void (*FormatarBoleto)(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                           QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) = nullptr;
    bool (*GerarRemessa)(TgbCobranca& ACobranca, QStringList& Remessa) = nullptr;
    bool (*LerRetorno)(TgbCobranca& ACobranca, const QStringList& Retorno) = nullptr;
};

class TgbRegistroBancos {
public:
    // The registry with the rules of every supported bank, filled on first use.
    static TgbRegistroBancos& Padrao();

    // codigo: three digits. Registering a code again replaces its rule.
    void Registrar(const QString& codigo, const TgbRegraBanco& regra);
    // The rule of a three-character code, or nullptr when no bank has it.
    const TgbRegraBanco* Localizar(const QString& codigo) const;
    QStringList Codigos() const;

private:
    std::array<std::optional<TgbRegraBanco>, 1000> fRegras;
};

// The bank code as the dispatch names it: three characters, "000" when the bank is not set.
QString CodigoDespacho(const QString& codigo);

// Rule operations reached through the bank code, with the engine's messages when the bank or the
// operation is missing.
QString DespacharGetNomeBanco(const QString& codigoBanco);
QString DespacharCalcularDigitoNossoNumero(const TgbTitulo& ATitulo);
QString DespacharGetCampoLivreCodigoBarra(const TgbTitulo& ATitulo);
// Layout fillers leave the pre-filled texts alone when the bank or its operation is missing.
void DespacharFormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                             QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
bool DespacharGerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa);
bool DespacharLerRetorno(const QString& codigoArquivo, TgbCobranca& ACobranca, const QStringList& Retorno);

} // namespace brexa::bankslips
