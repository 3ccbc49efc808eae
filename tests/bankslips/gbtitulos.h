#pragma once

// Small fixtures of the slip tests: a title described as "Campo=valor;Campo=valor" so that each
// table row shows exactly the fields its bank reads, and the digitable line read back.

#include "bankslips/engine/gbcobranca.h"

#include <QString>

namespace brexa::bankslips::teste {

// Fields: banco, NossoNumero, Carteira, Parcela, DataJuliana, CobrancaRegistrada, Vencimento
// (yyyy-MM-dd), Centavos, Especie (enumeration position), CodigoCedente, DigitoCodigoCedente,
// CodigoConvenio, CodigoEmpresaBanco, Cedente7posicoes (0/1), CodigoAgencia, DigitoAgencia,
// PostoAgencia, NumeroConta, DigitoConta, BancoCorrespondente, CodigoAgenciaCorrespondente,
// TipoConta, TipoContrato, NumeroContrato, DigitoContrato, UsoBanco, ImprimirDigitoBoleto,
// NossoNumeroRegraPadrao, Hoje (yyyy-MM-dd, the clock the rules read).
TgbTitulo tituloDe(const QString& campos);

// Due date 2024-05-10 and amount 1.234,56, as "Campo=valor;" fields.
extern const QString vencimento;
// The fields of a title of the bank whose bar code the engine computes.
QString camposBanco(const QString& banco);
// A printable title of the bank, with the people the slip names; `extra` overrides fields.
TgbTitulo titulo(const QString& banco, const QString& extra = QString());

// The 44-digit bar code that a digitable line stands for, or an empty text when one of its
// field digits does not check out.
QString codigoDaLinha(const QString& linha);

// Reads an interleaved 2 of 5 element pattern (0 narrow, 1 wide) back into its digits; an empty
// text when it is not a whole symbol.
QString digitosDasBarras(const QString& barras);

} // namespace brexa::bankslips::teste
