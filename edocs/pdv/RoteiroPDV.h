#pragma once
// The point-of-sale coupons' road at the e-document manager, on the caller's point-of-sale
// connection: the settings, the coupon log ("fita"), the send with its answer and row setters,
// discarding and the cancellation. Public for the point-of-sale front end; nothing in the module
// calls it.
#include "ClienteManagerEdoc.h"
#include "RegrasPDV.h"

#include <QString>

class QTextEdit;

namespace brexa::db {
class Database;
}

namespace brexa::edocs::pdv {

class ManagerPDV {
public:
    explicit ManagerPDV(db::Database& pdv);

    // Reads the company's point-of-sale parameters (for the station, 0: the first of the company)
    // and configures the manager's client; a company without a row changes nothing. The settings
    // are checked in the manager's order before anything is kept.
    void setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, TOrigemEnvio_Log origem,
                                 double sequencialPDV);
    ClienteManagerEdoc& cliente() { return m_cliente; }

    // Appends "   " + occurrence to the fita and stores the coupon log by the origin's rules.
    void RegistrarLogNFCe(const QString& ocorrencia, QTextEdit* fita, double idCupom, CorLog cor = CorLog::Preto);

    // Sends one coupon in typing; true when it counts as sent.
    bool EnviarNFCe(QTextEdit* fita, const TFormaEmissao& forma, TTipoEnvioNFCe tipo, double idCupom);
    // The consult by key (the description of an authorised answer set).
    TRetornoManager ConsultarChaveManager(const QString& chave, TTipoEnvioNFCe tipo, double idCupom);
    void DescartarNFCe(const QString& chave, QTextEdit* fita, TTipoEnvioNFCe tipo, double idCupom);
    // Cancels an authorised coupon: the database's cancellation and the manager's in one unit,
    // kept only when the manager reports it cancelled.
    void CancelarNFCe(const QString& chave, const QString& justificativa, TTipoEnvioNFCe tipo,
                      const QString& usuario, QTextEdit* fita, double idCupom);

    // Printing: the reprint by the station's print mode ("E" the manager prints, "P" through the
    // print manager, "L" the PDF sent to this station's printer) and the PDF preview. A blank key
    // does nothing; a key that is not 44 digits is refused before anything is asked.
    void ImprimirNFCe(const QString& chave, QTextEdit* fita);
    void PreviewNFCe(const QString& chave, QTextEdit* fita);
    // One print request ("I" first print, "R" reprint); the manager's answer. A PDF is fetched
    // only from the configured manager, into the module's private temporary folder under the key,
    // and opened or printed through the shell service.
    QString ImprimirNFe_NFCeManagerEdoc(const QString& chave, const QString& tipoImpressao, TTipoEnvioNFCe tipo);

    // Row setters (each commits by itself unless a unit of work is open).
    void AtualizarSituacaoNFCe(const TRetornoManager& retorno, QTextEdit* fita, TTipoEnvioNFCe tipo);
    void SetarNFCeAutorizada(const TRetornoManager& retorno);
    void SetarNFCeDigitacao(double idCupom);
    void SetarNFCeProcessamento(double idCupom);
    void GravarXMLRetornoSefaz(const QString& xml, const QString& retorno, double idCupom);

private:
    void autorizada(const TRetornoManager& r);
    void situacao(double idCupom, const QString& letra);
    QString executaImpressao(const PedidoImpressaoNFCe& pedido, const QString& chave);
    QString cabecalhoLog(QTextEdit* fita) const;

    db::Database& m_pdv;
    ClienteManagerEdoc m_cliente;
    TOrigemEnvio_Log m_origem = TOrigemEnvio_Log::oePDV;
    TTipoConexao m_tipoConexao = TTipoConexao::tcDBE;
    QString m_cnpj;
    QString m_grupo;
    QString m_formaImpressao;
    QString m_impressora;
};

} // namespace brexa::edocs::pdv
