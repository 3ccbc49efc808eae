#pragma once
// Meat traceability: for each order of a loading manifest whose customer takes part, the boxes
// shipped and the slaughter and origin data of their meat, written as the service's XML, stored
// per manifest and per order, and handed order by order to the outside delivery library. A
// failure marks the manifest pending and queues an e-mail notification. The library is named by
// the installation's setting [SafeTrace] Biblioteca= (an absolute path) and exports
//   extern "C" const char* envioXML(const char* url, const char* xml, const char* usuario, const char* senha);
// with single-byte (Latin-1) strings; the answer is copied at once. The password is read from the
// company's settings and never shown, logged or stored.
#include "db/database.h"

#include <QList>
#include <QString>

namespace brexa::integrations {

using EnvioXMLSafeTrace = const char* (*)(const char* url, const char* xml, const char* usuario, const char* senha);

struct LoteDesossaSafeTrace {
    QString inter;
};

struct CaixaSafeTrace {
    qint32 codigoArquivo = 2;
    QString numeroPedido;
    qint64 codigoProduto = 0;
    QString nomeProduto, pesoLiquidoProduto, idCaixa, dataDesossa;
    LoteDesossaSafeTrace loteDesossa;
    QString sifFrigorifico, numeroNota, palete;
    qint64 cnpjDestino = 0;
};

struct EntradaSafeTrace {
    qint32 codigoArquivo = 1;
    QString numeroPedido, dataAbate, loteAbate, sequencialAbateLote, sexo, idBanda;
    qint32 qtdeDentes = 0;
    QString acabamento, pesoCarcacaQuente, dataDesossa, loteDesossa, nomeQuarto, sifFrigorifico,
        razaosocialFrigorifico;
    qint64 cnpjFrigorifico = 0;
    QString ufFrigorifico, municipioFrigorifico, nomePropriedade, razaoSocialPropriedade;
    qint64 cnpjPropriedade = 0;
    QString ufPropriedade, nirfPropriedade, municipioPropriedade, latitudePropriedade, longitudePropriedade, CAR,
        codPropriedade, nfPropriedade, GTA, sifDesossa;
};

struct PedidoSafeTrace {
    QString tipoProteina, numeroPedido, emailRetorno, sifFrigorifico, siglaWebService;
    QList<EntradaSafeTrace> entradas;
    QList<CaixaSafeTrace> caixas;
};

struct RomaneioSafeTrace {
    QList<PedidoSafeTrace> pedidos;
};

// The XML of a manifest (its "pedidos" element) and of one order (its "pedido" element), each
// after the XML declaration.
QString XMLPedidosSafeTrace(const RomaneioSafeTrace& romaneio);
QString XMLPedidoSafeTrace(const PedidoSafeTrace& pedido);
// A weight as the service's pattern shows it: three decimals, "," between thousands, "." before
// the decimals, right-aligned in ten characters with the sign's place. Raises ErroIntegracao for
// a weight the pattern cannot hold (10,000 or more).
QString PesoSafeTrace(const db::Decimal& peso);
// A text as the library's single-byte code page carries it: characters beyond Latin-1 as XML
// character references.
QByteArray TextoCodigoPagina(const QString& xml);

// Exports manifest `romaneio` of company `empresa`. `texto` is empty from the manager; `gera`
// stores what is built. Raises ErroIntegracao with the failure's text.
void EnviaSafeTrace(QString& texto, bool gera, qint64 empresa, qint64 romaneio);

// One order's export, built from the host session (mode "S" when the plant slaughters).
RomaneioSafeTrace CriaRomaneioSafeTrace(qint64 empresa, qint64 romaneio, qint64 pedido);

// Every statement of the unit, for the tests that prepare them.
QStringList sqlSafeTrace();

} // namespace brexa::integrations
