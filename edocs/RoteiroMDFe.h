#pragma once
// The MDF-e road of the document manager, apart from its screen: the selected manifests, the lot
// send, resolve, the query by key, the answers applied to the manifest (each setter with its own
// commit), the service status and the mode change; the events (cancellation, closing, driver
// inclusion) each in one unit of work committed on the authority's acceptance; the e-mail per
// address, the XML export and the DAMDFE download.
#include "ClienteManagerEdoc.h"
#include "RetornoMDFe.h"
#include "TX2MDFe.h"

#include <QList>
#include <QString>

#include <functional>

namespace brexa::edocs {

// One selected manifest (a row of Q_MDFeSelecionado).
struct MDFeSelecionado {
    qint64 id_mdfe = 0;
    QString numero;
    QString situacao;
    QString chave_acesso;
    int forma_emissao = 1;
    qint64 sequencial_romaneio = 0;
    int codigo_empresa = 0;
    QString numero_protocolo;
    QString data_hora_evento;
    LinhaSelecao linha() const { return {numero, situacao, forma_emissao}; }
};

class RoteiroMDFe {
public:
    using Log = std::function<void(const LinhaLog&)>;
    RoteiroMDFe(ClienteManagerEdoc& cliente, Log log);

    // The mode chosen in the list and its reason.
    TFormaEmissao forma = FormaEmissaoMDFe(0);
    // The warnings of the checks (a dialog on the form); without one they go to the log.
    std::function<void(const QString&)> aviso;
    // The technical-note switches and hash settings of one manifest (the form fills them).
    std::function<ContextoTX2MDFe(qint64 idMDFe)> contextoTX2;

    // --- Selection (IN-list key 1) ---
    static QString SqlMDFeSelecionado();
    QList<MDFeSelecionado> selecionarMDFe(const QList<qint64>& ids);
    static QList<LinhaSelecao> linhas(const QList<MDFeSelecionado>& sel);
    // The manifest's romaneio holds an invoice that is not authorised, cancelled or in
    // contingency: the warning, else nothing.
    std::optional<QString> NotasPendentesRomaneio(const MDFeSelecionado& m);

    // --- Setters: each commits its own change ---
    void gravarFormaEmissaoMDFe(TMDFe& mdfe);
    // Into a lot: only from typing; a manifest another clerk already took is refused.
    void assumeMDFeParaEnvio(qint64 id);
    void setarSituacaoMDFeProcessamento(qint64 id);
    void setarSituacaoMDFeAutorizado(const TRetornoManager& r);
    void setarSituacaoMDFeEncerrado(const TRetornoManager& r);
    void setarSituacaoMDFeCancelado(const QString& chave, qint64 id);
    void setarSituacaoMDFeDenegado(qint64 id);
    void setarSituacaoMDFeDigitacao(qint64 id);
    void gravarXMLMDFe(const TRetornoManager& r);

    // --- Service ---
    StatusMDFe consultarStatusMDFe();
    QString alterarModoMDFe(const QString& modo);
    TRetornoManager consultarMDFe(const QString& chave, qint64 id);
    QString buscarXMLCancelamentoMDFe(const QString& chave);
    void descartarMDFe(const QString& chave);
    void processarRetornoMDFe(const TRetornoManager& r, bool descartar);
    void enviarLoteMDFe(const QList<MDFeSelecionado>& sel);
    void resolverUmMDFe(qint64 id, const QString& chave);
    // The whole commands with their checks and red lines.
    void enviarMDFe(const QList<MDFeSelecionado>& sel);
    void resolverMDFe(const QList<MDFeSelecionado>& sel);

    // --- Events ---
    // Returns the warning of a manifest that is not authorised (nothing sent), else nothing.
    std::optional<QString> cancelarUmMDFe(qint64 id, const QString& justificativa);
    std::optional<QString> encerrarUmMDFe(qint64 id);
    std::optional<QString> incluirCondutorMDFe(const MDFeSelecionado& m, qint64 codigoFuncionario);
    // The driver search of the staff in the configured driver functions ("Código", "CPF", "Nome").
    static QString SqlPesquisaCondutor();

    // --- Outputs ---
    void enviarEmailMDFe(const QString& chave, qint64 id, const QString& numero);
    void exportarXMLMDFe(const QString& chave, const QString& pasta);
    // Downloads each printable manifest's DAMDFE into `pasta` under its key; the files.
    QStringList baixarDAMDFE(const QList<MDFeSelecionado>& sel, const QString& pasta);

private:
    void exec(const QString& sql, const std::function<void(db::Query&)>& binds, const QString& prefixoErro,
              qint64* linhas = nullptr);
    void avisa(const QString& texto) const {
        if (aviso)
            aviso(texto);
        else
            log(texto);
    }
    void log(const QString& texto, CorLog cor = CorLog::Preto) const {
        if (m_log) m_log({texto, cor});
    }

    ClienteManagerEdoc& m_cliente;
    Log m_log;
};

} // namespace brexa::edocs
