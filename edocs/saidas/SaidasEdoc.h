#pragma once
// The document manager's outputs on the NF-e road, apart from its screen: cancelling a note at
// the manager and in the database in one unit of work, the cancellation XML, the XML export to
// the folder the clerk chose, the e-mail of a note to each billing address and the e-mail lines
// of its text, the certificate's expiry, the DANFE unit setting, the print and PDF roads, the
// billing-date control and the small lookups. The form owns one per command; tests drive it
// against the fake manager and the stand-in database.
#include "ClienteManagerEdoc.h"
#include "RegrasSaidas.h"
#include "RetornoManager.h"
#include "RetornoNFe.h"
#include "TX2NFe.h"
#include "gerenciador/GerenciadorEdoc.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace brexa::edocs {

// One row of the print selection.
struct NotaImpressao {
    qint64 id_nota_fiscal = 0;
    QString numero_documento;
    QString serie;
    QString situacao;
    int forma_emissao = 1;
    QString chave_acesso;
    int nfe_tarja_cancelada = 0;
    int imprime_documento_pdf = 0;
};

struct ResultadoImpressao {
    bool imprimiu = false;
    QStringList naoImpressos;          // numbers, joined by ", " in the message
    QList<qint64> conferencia;         // ids for the local conference report (IN-list key 5)
    QStringList arquivos;              // PDFs downloaded
    QString mesclado;                  // the merged file handed to the shell
    QStringList conferencias;          // the conference reports handed to the shell
    MensagemImpressao mensagem;
};

struct ResultadoCertificado {
    QString lblInfoCertificado;
    QString lblInfoDataCertificado;
    bool vermelho = false;
    QString erro; // the error box's text, when the query failed
};

class SaidasEdoc {
public:
    using Log = std::function<void(const LinhaLog&)>;
    SaidasEdoc(ClienteManagerEdoc& cliente, const ParametrosEdoc& parametros, DadosCancelamento& dados, Log log);

    // The NFS-e sheet is showing: cancellation and export go the NFS-e way.
    bool abaNFSe = false;
    // The cancellation dialog handled several documents with reader items.
    bool variosDocumentosComLeitor = false;
    // The company uses NF-e (sales parameters' utiliza_nfe not 0): the error box's wording.
    bool utilizaNFe = true;

    static QString SqlCancelamento();
    static QString SqlEmail();
    static QString SqlDestinatariosEmail();

    // --- Cancellation ---
    // Cancels one note. The note goes to 'P', the database cancellation runs and the manager is
    // asked, all in one transaction: committed (and the cancellation recorded with its protocol,
    // date and XML) only when the manager answers a cancelled situation; any refusal or failure
    // rolls everything back, the note keeps its situation. Errors are raised with the clerk's text.
    void CancelaNFe(const QString& chave, qint64 id);
    TRetornoManager validaRetornoCancelamento(const QString& retorno, qint64 id, const QString& chave);
    // The database cancellation with the dialog's data (inside the caller's transaction).
    void CancelaNFeBanco(qint64 id, const QString& dataCancelamento, double idRecepcaoNota = 0,
                         double pedidoDestinoNota = 0);
    // The batch: each note's error logged in red, the others go on.
    void gerenciaCancelamento(const QList<NotaSelecionada>& notas);
    QString BuscaXMLCancelamentoNFe(const QString& chave);

    // --- XML and e-mail ---
    // Writes the XML as received into pasta/<key>.xml (the key checked as 44 digits); returns the
    // path. With the NFS-e sheet showing, the NFS-e's export (ExportaXMLNFSe) of the note `id`.
    QString ExportaXMLNFe(const QString& chave, const QString& pasta, qint64 id);
    void EnviaEmailNFe(const QString& chave, const QString& nome, const QString& numero, qint64 idEntidade);
    struct Destinatarios {
        QString destinatarios;
        QString transportadoras;
        QString numero;
    };
    static Destinatarios DestinatariosEmail(qint64 idNota);
    // The NFS-e's XML: the export form goes as one line; the manager answers a download address
    // of its own (http://<host:port>/files/...), fetched from the configured manager only, as the
    // PDFs are, and written as received (UTF-8) into pasta/<number>.xml.
    QString ExportaXMLNFSe(qint64 id, const QString& pasta);
    // The CT-e twins: the XML as received into pasta/<key>.xml, the e-mail to each billing address.
    QString ExportaXMLCTe(const QString& chave, const QString& pasta);
    void EnviaEmailCTe(const QString& chave, const QString& nome, const QString& numero, qint64 idEntidade);
    static void IncluiEmailNFe(TNFe& nfe);

    // --- Certificate and unit ---
    ResultadoCertificado VerificaVencimentoCertificado(const QString& tipo, const QDate& hoje);
    // Tells the manager whether the DANFE prints the taxable unit (IN-list key 1 holds the
    // selection); returns the flag sent.
    QString ConfiguraUnidadeTributada(const QString& nomeInstalacao);

    // --- Printing ---
    // Prints the NF-e selection: PDF mode downloads each note's PDF from the manager into the
    // private temporary folder, merges them and hands the file to the shell's print; printer mode
    // asks the manager to print on `impressora`. Notes needing conference (and, in printer mode,
    // cancelled notes with the banner, wherever they stand) are printed as the local conference.
    ResultadoImpressao ImprimeNFe(const QList<NotaImpressao>& notas, const QString& impressora,
                                  const QDateTime& agora);
    // Asks the manager for one document's PDF and downloads it from the configured manager only
    // into the private temporary folder (under the checked key; an NFS-e under the note's id, its
    // key checked as an NFS-e key); returns its path. Raises ErroEdoc when the manager or the
    // download fails.
    QString BaixaPdf(TipoImpressao tipo, const NotaImpressao& n);

    // --- Lookups and checks ---
    static int TipoDocumentoNota(qint64 idNota);
    static QString ModeloDocumentoNota(qint64 idNota);
    static int empresaDaNota(qint64 idNota);
    struct DadosMDFe {
        int codigoEmpresa = 0;
        QString modelo;
    };
    static std::optional<DadosMDFe> LeDadosMDFe(qint64 idMDFe);
    // Raises ErroEdoc with the refusal when the billing date does not fit.
    static void ValidaDataFaturamento(const QDate& dataFaturamento, const QDate& dataNota, int codigoEmpresa);

    DadosCancelamento& dados() { return m_dados; }
    void exibeLog(const QString& texto, CorLog cor) const { log(texto, cor); }

private:
    void log(const QString& texto, CorLog cor = CorLog::Preto) const {
        if (m_log) m_log({texto, cor});
    }
    void baixaPdfDoManager(const QString& endereco, const QString& arquivo);
    // The path and query of an address the manager answered, refused unless it is the manager's.
    QString caminhoNoManager(const QString& endereco) const;
    // Prints the local conference of the notes (IN-list key 5 left holding them) through the shell.
    QString imprimeConferencia(const QList<qint64>& ids, bool cancelado, const QDateTime& agora);
    QString gravaXML(const QString& chave, const QString& pasta, const QString& caminhoManager, const QString& documento);
    void enviaEmail(bool cte, const QString& chave, const QString& nome, const QString& numero, qint64 idEntidade);

    ClienteManagerEdoc& m_cliente;
    ParametrosEdoc m_parametros;
    DadosCancelamento& m_dados;
    Log m_log;
    QString m_ultimaMensagem;
};

} // namespace brexa::edocs
