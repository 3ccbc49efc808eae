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

// The 44-digit bar code that a digitable line stands for, or an empty text when one of its
// field digits does not check out.
QString codigoDaLinha(const QString& linha);

} // namespace brexa::bankslips::teste
