#pragma once
// The NFS-e road's rules as plain functions over text: the batch header, the reading of an
// answer line (the service's NFS-e field list), what an answer does to the invoice, the
// existing-RPS notice, the e-mail fields, the printer line, the status shown, the key dialog's
// protocol text. No database, no network: the road calls them, tests and fuzz targets drive them.
#include "RetornoManager.h"
#include "RetornoNFe.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace brexa::edocs {

// The town whose layout the RPS text follows: the company's city exactly as stored.
bool CidadeBirigui(const QString& cidade);

// The first lines of a batch: "formato=tx2", "padrao=TecnoNFSe" unless the city is exactly
// "BIRIGUI", "nomecidade=" + city.
QStringList CabecalhoLoteNFSe(const QString& cidade);

// The fields every NFS-e query asks for, in the order the answer gives them.
QString CamposConsultaNFSe();

// An existing RPS named by a send answer ("EspdManNFSeJaExiste ... rps(N) série(S)").
bool LinhaNFSeJaExiste(const QString& linha);
struct RpsExistente {
    QString numero;
    QString serie;
};
// Reads "rps(" and "série(" up to the next ")"; a line without either (or with an empty number)
// raises an ErroEdoc naming what is missing.
RpsExistente LeRpsExistente(const QString& linha);

// The handle of a send answer line: the text before the first delimiter. Empty (no delimiter, or
// nothing before it) ends the reading of the answer.
QString HandleLinhaNFSe(const QString& linha, const QString& delimitador);

// The letter of the service's NFS-e situation word; empty for a word the road does not know.
QString LetraSituacaoNFSe(const QString& situacao);

// Reads one answer line by the NFS-e field list (nprotocolo, idintegracao, motivo, situacao,
// envemail, email, dtCancelamento, dtAutorizacao, nrps, serie, nprotcanc) into the record: the
// protocol, the integration id (as chaveAcesso and, when numeric, the invoice id), the reason, the
// situation letter, the e-mail fields, the dates, the RPS number and series, the cancellation
// protocol. A line short of its eleven fields, a non-numeric integration id or an unknown
// situation raises an ErroEdoc naming the RPS when the line gives it.
TRetornoManager LerRetornoNFSe(const QString& linha, const QString& delimitador, double idPadrao = 0);

enum class AcaoRetornoNFSe { Autoriza, Denega, Cancela, Processamento, DescartaDigitacao, Nenhuma };
AcaoRetornoNFSe PlanoRetornoNFSe(const TRetornoManager& r);

// The service found the RPS: the upper-cased answer holds no "NENHUM".
bool NFSeLocalizada(const QString& retorno);

// The e-mail re-send check over the selection from its current row: the warning, or nothing.
struct LinhaEmailNFSe {
    QString numero;
    QString situacao;
};
std::optional<QString> VerificaSelecaoReenviarEmailNFSe(const QList<LinhaEmailNFSe>& apartirDaAtual);

// The lines of one e-mail request (before the whole text is encoded as one value).
QStringList CamposEmailNFSe(const QString& email, const QString& handle, const QString& cnpj,
                            const QString& cidade, const QString& numero);
// The green line of a sent e-mail: the answer without any "OK,", then the note and recipient.
QString LinhaEmailEnviadoNFSe(const QString& retorno, const QString& numero, const QString& nome);

// The printer line of an RPS: "IMPRESSORA=" + printer, unless the preferences have no row, do not
// use the e-document printer (0), or use it (1) while the list shows its first entry; nothing for
// a blank printer.
std::optional<QString> LinhaImpressoraNFSe(bool temPreferencia, int utilizaImpressaoEdoc,
                                           const QString& impressora, bool comboNaPrimeira);

// FATURA blocks only when the invoice has more than one receivable title.
bool IncluiFaturasNFSe(int linhas, int cont);

// What the status shows for the NFS-e sheet: no request is made; the environment is the one the
// company's settings send the RPS in (1 production, any other homologation).
struct StatusNFSe {
    QString ambiente;
    QString sefaz = QStringLiteral("-");
    QString scan = QStringLiteral("-");
};
StatusNFSe StatusExibidoNFSe(int identificacaoAmbiente);

// The key dialog: a key of at least 8 characters and a number are needed.
bool ChaveNFSeInformada(const QString& chave, const QString& numero);
// The protocol the key dialog writes: key + "_" + day/month/year + " 00:00:00_1_2705101".
QString ProtocoloChaveNFSe(const QString& chave, const QDate& hoje);

} // namespace brexa::edocs
