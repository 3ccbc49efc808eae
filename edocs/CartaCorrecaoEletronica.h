#pragma once
// The electronic correction letter (CC-e) of an authorised NF-e, without its screens: the
// statements the letter screens open, the note as they read it, the letter text's cleaning, the
// request forms, and the service that queries the note at the manager, sends a letter and
// records it, e-mails its XML to the recipient, previews and prints it. The browser
// TF_CartaCorrecaoEletronica owns one CartaCorrecaoEletronica and hands it its log and controls.
#include "ClienteManagerEdoc.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace brexa::edocs {

// --- Statements of the letter screens --------------------------------------------------------

// `Q_NFe` (:id_nota_fiscal): the note, its state's tax-authority code and time zone, the
// company's tax number and name.
QString SqlNFeCCe();
// `MainTable` (:id_nota_fiscal): the note's letters by event number (one row with null letter
// columns when it has none), the note's columns and the texts `criacao` and `email`.
QString SqlCartasCCe();
// `Q_buscaEvento` (:id_nota_fiscal): the next event number, `evento`.
QString SqlBuscaEventoCCe();
// `Q_DadosEmail` (:id_entidade): the entity's billing ('FA') addresses, column `email`.
QString SqlDadosEmailCCe();
// `Q_Parametros` (:codigo_empresa): the company's printers of the manager, `impressoras_edoc`.
QString SqlParametrosImpressaoCCe();
// `Q_UsuarioPreferencias`: the database user's print preferences.
QString SqlUsuarioPreferenciasCCe();
// Recording a letter: the insert, the protocol, the last e-mail.
QString SqlInsereCCe();
QString SqlProtocoloCCe();
QString SqlUltimoEmailCCe();

// --- Pure routines ---------------------------------------------------------------------------

// The letter text as the manager takes it: "ç"/"Ç" become "c"/"C"; letters (accented ones
// too), digits, blanks and the marks <>!@#$%¨&*()_-+={}[]?;:,.|/ " ~^´` stay; a carriage
// return becomes two blanks; anything else (line feed, tab, apostrophe, backslash, "º", ...)
// is dropped.
QString removeCaracteresEnter(const QString& texto);

// The fields of a letter's send.
struct DadosEnvioCCe {
    QString chaveAcesso;
    QString dhEvento; // yyyy-MM-ddTHH:mm:ss, the server's clock
    QString orgao;    // the state's tax-authority code
    int seqEvento = 1;
    QString correcao; // the cleaned letter text
    QString fuso;     // the state's time zone ("-03:00"); empty leaves the field out
};
// POST "/ManagerAPIWeb/nfe/envia": DOCUMENTO, chavenota, dhEvento, orgao, SeqEvento, correcao,
// lote, fuso, then `arquivo` = CodificaURL of all of them as lines. Inside `arquivo` the letter
// text goes as typed (the encoding there protects it); as its own field `correcao` it is
// form-encoded, so an "&", "=", "+" or "%" the clerk typed cannot add or change a field.
FormularioManager MontaFormularioEnvioCCe(const DadosEnvioCCe& dados);
// POST "/ManagerAPIWeb/nfe/email": one line, CodificaURL of the fields (each CodificaURL'd).
FormularioManager MontaFormularioEmailCCe(const QString& chaveAcesso, const QString& email);

// The print form's printer list: the pieces of `lista` cut at ";", trimmed, empty ones left out;
// `indice` is the entry equal to the preferred printer, else 0 (-1 for an empty list).
struct ListaImpressorasCCe {
    QStringList nomes;
    int indice = -1;
};
ListaImpressorasCCe CarregaImpressoras(const QString& lista, const QString& preferida);
// The printer to send: the chosen entry when the manager prints and it is not the first (which
// stands for the manager's default printer); otherwise empty.
QString ImpressoraSelecionada(bool utilizaManager, const ListaImpressorasCCe& lista);

// --- The note --------------------------------------------------------------------------------

struct NotaCCe {
    QVariant id_nota_fiscal;
    QString chave_acesso;
    QVariant codigo_empresa;
    QVariant codigo_entidade;
    QString codigo_orgao_sefaz;
    QString fuso_horario;
    QString situacao;
    int tipo_documento = 0;
};
// The note's row of `Q_NFe`; raises when there is none.
NotaCCe LeNotaCCe(const QVariant& idNotaFiscal);
// Opening the letters of a note: one that is not authorised ('A'), or no note at all (an invoice
// without NF-e), gets the warning "Somente é possível gerar carta de correção eletrônica para NFe
// Autorizada!" and the silent abort.
NotaCCe AbreNotaCCe(const QVariant& idNotaFiscal);
// Number of letters recorded for the note.
int QuantidadeCCe(const QVariant& idNotaFiscal);

// --- The service -----------------------------------------------------------------------------

class CartaCorrecaoEletronica {
public:
    // What the screens do for the service: the detail form's progress log (`exibirLog`), its
    // controls (`habilitarControles`, `limparFormulario` of the log), and the browser's list,
    // reopened on the letter just recorded or e-mailed.
    struct Tela {
        std::function<void(const QString& texto, const QColor& cor)> exibirLog;
        std::function<void(bool habilitar)> habilitarControles;
        std::function<void()> limparLog;
        std::function<void(const QVariant& idNotaFiscalCCe)> atualizaCartas;
    };

    explicit CartaCorrecaoEletronica(NotaCCe nota, Tela tela = {});

    const NotaCCe& nota() const { return m_nota; }
    ClienteManagerEdoc& cliente() { return m_cliente; }

    // Configures the client for the note's company (the letters' settings query); unlike the
    // letters' original road, missing or unusable settings raise before anything is sent.
    void setarParametrosCookie();
    // Asks the manager for the note's situation; logs the reason. Raises on a failed request or
    // an answer without the reason and situation fields.
    void consultarNFeManagerEdoc();
    // Sends the letter typed in the detail form and records it; never raises: a failure is
    // logged in red and shown in the error box. Only a letter the manager authorised is recorded,
    // with its protocol, in one transaction; when recording fails after the authorisation, the
    // message names the protocol.
    void enviarCCE(const QString& textoDigitado);
    // E-mails the letter's XML to every billing address of the recipient, then stamps the letter
    // `idNotaFiscalCCe` with the date and user of the e-mail. Raises on failure; no address:
    // raised when resending, logged in red after a send.
    void EnviarXMLCCeDestinatario(bool reenviandoEmail, const QVariant& idNotaFiscalCCe);
    // Downloads the letter's PDF from the manager into the module's private temporary folder as
    // <key>.pdf and returns its path.
    QString baixaPdfCCe();
    // Preview: the downloaded PDF opened with the desktop's program.
    void visualizaCCe();
    // Print: by the manager on `impressora` (empty: its default printer), or the downloaded PDF on
    // the station's default printer; then "Documento impresso na impressora padrão!".
    void imprimeCCe(bool utilizaManager, const QString& impressora);

    // State of the last exchange.
    int idEvento() const { return m_idEvento; }
    const QString& situacao() const { return m_situacao; }
    const QString& protocolo() const { return m_protocolo; }
    // The event's result code (third field of an authorised send answer: 135 registered and
    // linked to the NF-e) of the last send whose letter was recorded, compared with "135" by the
    // detail form's OK; empty after a send that recorded nothing.
    const QString& getcStat() const { return m_cStat; }
    bool getcStatusEmail() const { return m_statusEmail; }
    // Clears the kept protocol and the e-mail status (the browser's show step).
    void reinicia();

private:
    void exibirLog(const QString& texto, const QColor& cor = Qt::black) const;
    void validaRetornoConsulta(const QString& retorno);
    void validaRetornoEnvio(const QString& retorno);
    QVariant registraCarta(const QString& textoDigitado, const QString& dataRegistro);
    QString caminhoImpressao() const;

    NotaCCe m_nota;
    Tela m_tela;
    ClienteManagerEdoc m_cliente{ClienteManagerEdoc::Perfil::CartaCorrecao};
    int m_idEvento = 0;
    QString m_situacao;
    QString m_motivo;
    QString m_protocolo;
    QString m_retornoEnvio;
    QString m_cStat;
    QString m_cStatEnvio; // of the last authorised answer, until its letter is recorded
    bool m_statusEmail = false;
};

} // namespace brexa::edocs
