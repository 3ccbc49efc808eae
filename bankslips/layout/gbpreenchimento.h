#pragma once

// The fill of the slip layouts: which layout serves a title, and what every field of its bands
// shows. The result is the layout's item map (gbboleto.h), which a report engine draws as it is
// for the preview, the printer and the PDF.

#include "bankslips/engine/gbcobranca.h"
#include "bankslips/layout/gbboleto.h"

#include <QDateTime>
#include <QString>

namespace brexa::bankslips {

struct TOpcoesBoleto {
    // Folder of the installation's own pictures of the bank marks ("033.png", ...); without it,
    // or without a bank's picture, the mark's box shows the bank's code and name.
    QString PastaLogotipos;
};

// The layout of a title, on its bank: 399 without registration TBoletoSemRegistro, 104
// TBoleto104, 021 TBoleto021, any other TBoleto.
TLayoutBoleto EscolherLayoutBoleto(const TgbTitulo& titulo);

// Fills the title's layout. A title that cannot be printed raises EgbErro: a nosso número empty
// or zero ("Nosso Número em branco ou Inválido (...)!"), one that is not a number (EgbConversao),
// a bank without a rule. Reads CodigoBarra, which sets the title's ChaveASBACE.
TMapaBoleto PreencherBoleto(TgbTitulo& titulo, const TOpcoesBoleto& opcoes = {});
// Fills the given layout whatever the bank (the slip's picture always takes TBoleto).
TMapaBoleto PreencherBoleto(TgbTitulo& titulo, TLayoutBoleto layout, const TOpcoesBoleto& opcoes = {});

// The slip's PDF file name: "Tit" + nosso número + document number + the digits of the moment
// (dd/mm/yyyy hh:nn:ss) + ".pdf"; characters a file name may not hold are left out, so the name
// never leaves the folder it is written to.
QString NomeArquivoPDFTitulo(const TgbTitulo& titulo, const QDateTime& agora);

// The installation's folder of bank-mark pictures: [Boleto] PastaLogotipos of "notasentrada.ini"
// beside the host, relative to the host's folder; empty when not set.
QString PastaLogotiposInstalacao();
// The picture of a bank's mark in that folder ("<code>.png", ".jpg", ".jpeg" or ".bmp"), or an
// empty text.
QString ArquivoLogotipo(const QString& pasta, const QString& codigoBanco);

} // namespace brexa::bankslips
