/*
 * Dialogs that void a range of document numbers through a remote service and then record the range
 * locally. TF_InutilizacaoBase holds the shared flow. B_GravaClick checks the insert right and
 * asks for confirmation, and inutiliza validates the typed range. EnviaInutilizacao then posts a
 * subclass-built form to the subclass's path, and the reply is checked for a failure and then for
 * a protocol before grava inserts the row and the grid is reloaded. TF_Inutilizacao_eDoc serves
 * NF-e or NFS-e for the session's company, choosing the path and the list by m_tipo.
 * TF_Inutilizacao_CTe adds a company combo and an emitter typed by code, and keys its list and
 * insert on that emitter.
 */
#include "TF_Inutilizacao.h"

#include "CodificaURL.h"
#include "ErroEdoc.h"

#include "U_BREXA.h"
#include "db/field.h"
#include "db/query.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "pesquisa/TF_PesquisaGlobal2.h"
#include "widgets/dbgrid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

namespace brexa::edoc_dialogs {

namespace {

// The operation combo changes by mouse only: every key is discarded.
class ComboOperacao : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void keyPressEvent(QKeyEvent* e) override { e->accept(); }
};

QLineEdit* campoInutilizacao(QWidget* pai, const char* nome) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

} // namespace

// --- Base ------------------------------------------------------------------------------------

TF_InutilizacaoBase::TF_InutilizacaoBase(QWidget* parent) : TF_DetailGrid5(parent) {
    B_Grava->setText(tr("&Inutilizar"));
    B_Grava->setToolTip(tr("Inutiliza faixa de numeração"));
    // The New action is hidden: the dialog only voids ranges, and Grava is relabelled as the void
    // button.
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == B_Novo) a->setVisible(false);
    Novo1->setVisible(false);
    resize(760, 480);
}

TF_InutilizacaoBase::~TF_InutilizacaoBase() = default;

// Creates the fields, the grid and the query that both subclasses share. Each subclass constructor
// must call it before setting columns and SQL, since cxGrid1DBTableView1 and Q_Inutilizacoes only
// exist after it. extras goes above the series row. The series is limited to 3 characters and the
// reason to 60.
void TF_InutilizacaoBase::montaEntrada(QWidget* extras) {
    auto* entrada = new QWidget(this);
    auto* form = new QFormLayout(entrada);
    edSerie = campoInutilizacao(entrada, "edSerie");
    edSerie->setMaxLength(3);
    edNumeroInicial = campoInutilizacao(entrada, "edNumeroInicial");
    edNumeroFinal = campoInutilizacao(entrada, "edNumeroFinal");
    edMotivo = campoInutilizacao(entrada, "edMotivo");
    edMotivo->setMaxLength(60);
    if (extras) form->addRow(extras);
    form->addRow(tr("Série"), edSerie);
    form->addRow(tr("Faixa Inicial"), edNumeroInicial);
    form->addRow(tr("Faixa Final"), edNumeroFinal);
    form->addRow(tr("Motivo"), edMotivo);
    Corpo()->addWidget(entrada);
    cxGrid1DBTableView1 = new widgets::DBGrid(this);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    Corpo()->addWidget(cxGrid1DBTableView1, 1);
    // The query is owned through the unique_ptr, not through a Qt parent.
    Q_Inutilizacoes = std::make_unique<db::Query>();
    Q_Inutilizacoes->setObjectName(QStringLiteral("Q_Inutilizacoes"));
    FirstTabField = edSerie;
}

// Only the four range fields are cleared; the company, operation and emitter are kept.
void TF_InutilizacaoBase::limpaEntrada() {
    for (QLineEdit* e : {edSerie, edNumeroInicial, edNumeroFinal, edMotivo}) e->clear();
}

// Inserts the voided range with the protocol the service returned. The SQL and any extra parameter
// come from the subclass. Series and reason are taken as typed; the numbers arrive already parsed.
// A database failure propagates to validaRetornoInutilizacao, which reports it.
void TF_InutilizacaoBase::grava(qint64 inicial, qint64 final_, const QString& protocolo) {
    db::Query q;
    q.setSQL(sqlInsere());
    q.paramByName(QStringLiteral("serie")).setAsString(edSerie->text());
    q.paramByName(QStringLiteral("numero_inicial")).setAsInteger(inicial);
    q.paramByName(QStringLiteral("numero_final")).setAsInteger(final_);
    q.paramByName(QStringLiteral("motivo")).setAsString(edMotivo->text());
    // The company of the dialog (the CT-e's chosen in its combo, default emitter or not).
    q.paramByName(QStringLiteral("codigo_empresa")).setValue(empresa());
    q.paramByName(QStringLiteral("numero_protocolo")).setAsString(protocolo);
    completaInsercao(q);
    q.execSQL();
}

// B_GravaClick reads NO_Insert from these rights.
void TF_InutilizacaoBase::leDireitos() {
    const framework::Direitos d = framework::LeDireitos(this);
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
}

void TF_InutilizacaoBase::B_GravaClick() {
    // A clerk who may not insert records may not record a voided range either.
    if (NO_Insert) {
        MessageDlg(tr("Atenção! Usuário sem permissão para inutilizar numeração."), MsgDlgType::Warning,
                   MsgDlgBtn::OK);
        // The silent Abort ends the click without a further message.
        throw Abort();
    }
    if (MessageDlg(tr("Deseja realmente Inutilizar essa faixa de numeração?"), MsgDlgType::Confirmation,
                   MsgDlgBtn::Yes | MsgDlgBtn::No) == MsgDlgBtn::Yes)
        inutiliza();
}

// ValidaFaixa returns a refusal, with its text and whether it is only a warning, or nothing when
// the range may be sent. The numbers are dereferenced after it, so it must reject any number
// NumeroInteiro cannot parse. The result is false only when sending throws something other than
// Abort. It is true even when the range was voided but not recorded, since
// validaRetornoInutilizacao reports that itself.
bool TF_InutilizacaoBase::inutiliza() {
    FaixaInutilizacao f;
    f.numeroInicial = edNumeroInicial->text();
    f.numeroFinal = edNumeroFinal->text();
    f.serie = edSerie->text();
    f.motivo = edMotivo->text();
    f.emitente = emitente();
    if (const auto recusa = ValidaFaixa(f, cte())) {
        MessageDlg(recusa->mensagem, recusa->aviso ? MsgDlgType::Warning : MsgDlgType::Error, MsgDlgBtn::OK);
        throw Abort();
    }
    const qint64 inicial = *NumeroInteiro(f.numeroInicial);
    const qint64 final_ = *NumeroInteiro(f.numeroFinal);
    try {
        EnviaInutilizacao(inicial, final_);
    } catch (const Abort&) {
        throw;
    } catch (const std::exception& e) {
        MessageDlg(tr("Problemas ao inutilizar faixa de numeração!") + QLatin1Char('\r') + edocs::TextoErro(e),
                   MsgDlgType::Error, MsgDlgBtn::OK);
        return false;
    }
    return true;
}

// Reads the request data for the dialog's company, configures the client with its parameters and
// CNPJ, keeps the server URL and posts the subclass's form to the subclass's path. The reply is
// checked in order: first for a failure the service reports, then for the protocol.
void TF_InutilizacaoBase::EnviaInutilizacao(qint64 inicial, qint64 final_) {
    const Pedido p = lePedido(empresa());
    m_cliente.configura(p.parametros, p.cnpj);
    m_serverURL = m_cliente.ServerURL();
    const QString resposta = m_cliente.post(caminho(), formulario(p, inicial, final_));
    validaException(resposta);
    validaRetornoInutilizacao(resposta);
}

// A reply that FalhaInutilizacao recognises as a failure becomes an ErroEdoc with its text, which
// inutiliza shows.
void TF_InutilizacaoBase::validaException(const QString& retorno) {
    if (const auto falha = FalhaInutilizacao(retorno)) throw edocs::ErroEdoc(*falha);
}

// leProtocolo splits the reply into the protocol and the rest of the text. Without a protocol,
// only the first 200 characters of the reply go into the error.
void TF_InutilizacaoBase::validaRetornoInutilizacao(const QString& retorno) {
    const auto lido = leProtocolo(retorno);
    // Nothing is stored without a protocol the range can be proved by.
    if (!lido)
        throw edocs::ErroEdoc(tr("A resposta do Manager eDoc não traz o protocolo da inutilização: ") +
                              retorno.left(200));
    setarProtocolo(lido->protocolo);
    setarRetorno(lido->resto);
    // The fields still hold what inutiliza parsed, because they are cleared only after a
    // successful insert.
    const qint64 inicial = *NumeroInteiro(edNumeroInicial->text());
    const qint64 final_ = *NumeroInteiro(edNumeroFinal->text());
    try {
        grava(inicial, final_, lido->protocolo);
    } catch (const std::exception& e) {
        // The authority has voided the range: the protocol must not be lost with the record.
        // The range is voided all the same: the entry stays as typed beside the message.
        MessageDlg(tr("A faixa de numeração foi inutilizada (protocolo %1), mas não foi registrada no "
                      "sistema. Anote o protocolo e informe o suporte.")
                           .arg(lido->protocolo) +
                       QLatin1Char('\r') + edocs::TextoErro(e),
                   MsgDlgType::Error, MsgDlgBtn::OK);
        return;
    }
    // On success the service's text is shown, the list is reloaded and the fields are cleared for
    // the next range.
    MessageDlg(lido->resto, MsgDlgType::Information, MsgDlgBtn::OK);
    atualizaGrid();
    limpaEntrada();
}

// --- NF-e and NFS-e --------------------------------------------------------------------------

TF_Inutilizacao_eDoc::TF_Inutilizacao_eDoc(QWidget* parent) : TF_InutilizacaoBase(parent) {
    setObjectName(QStringLiteral("F_Inutilizacao_eDoc"));
    setWindowTitle(tr("Inutilização"));
    auto* operacao = new QWidget(this);
    auto* h = new QHBoxLayout(operacao);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(tr("Operação"), operacao));
    cmbOperacao = new ComboOperacao(operacao);
    cmbOperacao->setObjectName(QStringLiteral("cmbOperacao"));
    // The selected index is stored as indicador_operacao, so 0 must stay Entrada and 1 Saída;
    // Saída is the default.
    cmbOperacao->addItems({tr("0 - Entrada"), tr("1 - Saída")});
    cmbOperacao->setCurrentIndex(1);
    h->addWidget(cmbOperacao, 1);
    // montaEntrada must run before the grid's columns and the query's SQL are set below.
    montaEntrada(operacao);
    cxGrid1DBTableView1->setColumns({{QStringLiteral("SERIE"), tr("Série")},
                                     {QStringLiteral("NUMERO_INICIAL"), tr("Faixa Inicial")},
                                     {QStringLiteral("NUMERO_FINAL"), tr("Faixa Final")},
                                     {QStringLiteral("MOTIVO_FORMATADO"), tr("Motivo")},
                                     {QStringLiteral("DATA_CRIACAO"), tr("Data")},
                                     {QStringLiteral("NUMERO_PROTOCOLO"), tr("Protocolo")},
                                     {QStringLiteral("USUARIO_CRIACAO"), tr("Usuário")},
                                     {QStringLiteral("INDICADOR_OPERACAO"), tr("Operação")}});
    Q_Inutilizacoes->setSQL(SqlInutilizacoes());
}

// Lists only ranges with a protocol, for the company. When nota_servico_eletronica is 1, only the
// series set for NFS-e in the sales parameters is shown; at 0 every series is shown. Newest first,
// with the id breaking ties.
QString TF_Inutilizacao_eDoc::SqlInutilizacoes() {
    return QStringLiteral(
        "SELECT /*9037*/ i.serie, i.numero_inicial, i.numero_final, substr(i.motivo, 1, 250) motivo_formatado,\n"
        "       i.data_criacao, i.numero_protocolo, i.usuario_criacao, i.indicador_operacao, i.id_inutilizacao_nfe\n"
        "  FROM brexa_mat.inutilizacao_nfe i\n"
        " WHERE i.numero_protocolo IS NOT NULL\n"
        "   AND i.codigo_empresa = :codigo_empresa\n"
        "   AND (:nota_servico_eletronica = 0\n"
        "        OR i.serie = (SELECT v.serie_nfse FROM brexa_ven.parametros v\n"
        "                       WHERE v.codigo_empresa = :codigo_empresa))\n"
        " ORDER BY i.data_criacao DESC, i.id_inutilizacao_nfe DESC");
}

// The id comes from the sequence and the date and user from the database session; grava and
// completaInsercao bind the other values.
QString TF_Inutilizacao_eDoc::SqlInsere() {
    return QStringLiteral(
        "INSERT INTO brexa_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final,\n"
        "  data_criacao, usuario_criacao, motivo, codigo_empresa, numero_protocolo, indicador_operacao)\n"
        "VALUES (nextval('brexa_mat.sq_inutilizacao_nfe'), :serie, :numero_inicial, :numero_final,\n"
        "  brexa.sysdate(), upper(session_user), :motivo, :codigo_empresa, :numero_protocolo, "
        ":indicador_operacao)");
}

// Gives the two-digit year and the company's CNPJ passed through brexa.so_numero.
QString TF_Inutilizacao_eDoc::SqlPedido() {
    return QStringLiteral("SELECT to_char(brexa.sysdate(), 'YY') ano, brexa.so_numero(e.cgc) cnpj\n"
                          "  FROM brexa_nfe.parametros p\n"
                          "  JOIN brexa_fis.empresa e ON e.codigo_empresa = p.codigo_empresa\n"
                          " WHERE p.codigo_empresa = :codigo_empresa");
}

// Each showing rereads the rights, reloads the list and clears the fields.
void TF_Inutilizacao_eDoc::FormShow() {
    TF_InutilizacaoBase::FormShow();
    leDireitos();
    atualizaGrid();
    limpaEntrada();
}

// NF-e and NFS-e always use the session's current company.
QVariant TF_Inutilizacao_eDoc::empresa() const {
    return core::EmpresaAtual();
}

void TF_Inutilizacao_eDoc::atualizaGrid() {
    Q_Inutilizacoes->close();
    Q_Inutilizacoes->paramByName(QStringLiteral("codigo_empresa")).setValue(empresa());
    // Any non-zero m_tipo means NFS-e: the list is narrowed to the NFS-e series, and caminho picks
    // the nfse path.
    Q_Inutilizacoes->paramByName(QStringLiteral("nota_servico_eletronica")).setAsInteger(m_tipo != 0 ? 1 : 0);
    Q_Inutilizacoes->open();
    cxGrid1DBTableView1->setDataSet(Q_Inutilizacoes.get());
}

TF_InutilizacaoBase::Pedido TF_Inutilizacao_eDoc::lePedido(const QVariant& codigoEmpresa) {
    Pedido p;
    p.parametros = edocs::LeParametrosEdoc(codigoEmpresa);
    db::Query q;
    q.setSQL(SqlPedido());
    q.paramByName(QStringLiteral("codigo_empresa")).setValue(codigoEmpresa);
    q.open();
    p.ano = q.fieldByName(QStringLiteral("ano")).asString();
    p.cnpj = q.fieldByName(QStringLiteral("cnpj")).asString();
    return p;
}

QString TF_Inutilizacao_eDoc::caminho() const {
    return m_tipo != 0 ? QStringLiteral("/ManagerAPIWeb/nfse/inutiliza") : QStringLiteral("/ManagerAPIWeb/nfe/inutiliza");
}

edocs::FormularioManager TF_Inutilizacao_eDoc::formulario(const Pedido& p, qint64 inicial, qint64 final_) const {
    // The form's values are encoded as a form reader expects them, so a typed "&" stays text.
    using edocs::CodificaCampoFormulario;
    edocs::FormularioManager f;
    f.defineCampo(QStringLiteral("Grupo"), CodificaCampoFormulario(p.parametros.edoc_grupo));
    f.defineCampo(QStringLiteral("CNPJ"), CodificaCampoFormulario(p.cnpj));
    // The year goes through AnoInutilizacao, and the numbers are plain digits that need no
    // encoding.
    f.defineCampo(QStringLiteral("Ano"), AnoInutilizacao(p.ano));
    f.defineCampo(QStringLiteral("Serie"), CodificaCampoFormulario(edSerie->text()));
    f.defineCampo(QStringLiteral("NFIni"), QString::number(inicial));
    f.defineCampo(QStringLiteral("NFFin"), QString::number(final_));
    f.defineCampo(QStringLiteral("Justificativa"), CodificaCampoFormulario(edMotivo->text()));
    return f;
}

std::optional<ProtocoloInutilizacao> TF_Inutilizacao_eDoc::leProtocolo(const QString& retorno) const {
    return LeProtocoloNFe(retorno);
}

void TF_Inutilizacao_eDoc::completaInsercao(db::Query& q) const {
    // The operation as the combo stands when the range is recorded.
    q.paramByName(QStringLiteral("indicador_operacao")).setAsInteger(cmbOperacao->currentIndex());
}

// --- CT-e ------------------------------------------------------------------------------------

TF_Inutilizacao_CTe::TF_Inutilizacao_CTe(QWidget* parent) : TF_InutilizacaoBase(parent) {
    setObjectName(QStringLiteral("F_Inutilizacao_CTe"));
    setWindowTitle(tr("Inutilização CTe"));
    auto* extras = new QWidget(this);
    auto* form = new QFormLayout(extras);
    form->setContentsMargins(0, 0, 0, 0);
    // Each item shows a company's display text and carries its code as item data, which empresa()
    // returns.
    DBLookupComboBox1 = new QComboBox(extras);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    form->addRow(tr("Empresa"), DBLookupComboBox1);
    auto* linha = new QWidget(extras);
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    edtEmitente = new QLineEdit(linha);
    edtEmitente->setObjectName(QStringLiteral("edtEmitente"));
    sbEmitente = new QToolButton(linha);
    sbEmitente->setObjectName(QStringLiteral("sbEmitente"));
    sbEmitente->setText(QStringLiteral("..."));
    lblEmitente = new QLabel(linha);
    lblEmitente->setObjectName(QStringLiteral("lblEmitente"));
    h->addWidget(edtEmitente);
    h->addWidget(sbEmitente);
    h->addWidget(lblEmitente, 1);
    form->addRow(tr("Emitente"), linha);
    montaEntrada(extras);
    cxGrid1DBTableView1->setColumns({{QStringLiteral("SERIE"), tr("Série")},
                                     {QStringLiteral("NUMERO_INICIAL"), tr("Faixa Inicial")},
                                     {QStringLiteral("NUMERO_FINAL"), tr("Faixa Final")},
                                     {QStringLiteral("MOTIVO_FORMATADO"), tr("Motivo")},
                                     {QStringLiteral("DATA_CRIACAO"), tr("Data")},
                                     {QStringLiteral("NUMERO_PROTOCOLO"), tr("Protocolo")},
                                     {QStringLiteral("USUARIO_CRIACAO"), tr("Usuário")}});
    Q_Inutilizacoes->setSQL(SqlInutilizacoes());
    // Leaving the code field, the search button and picking a company each reload the emitter and
    // the list.
    connect(edtEmitente, &QLineEdit::editingFinished, this, [this] { guard([this] { edtEmitenteExit(); }); });
    connect(sbEmitente, &QToolButton::clicked, this, [this] { guard([this] { sbEmitenteClick(); }); });
    connect(DBLookupComboBox1, &QComboBox::activated, this,
            [this] { guard([this] { DBLookupComboBox1CloseUp(); }); });
}

// Ranges are listed by emitter, not by company. With no emitter the parameter is cleared, and a
// comparison with NULL matches no row, so the list is empty.
QString TF_Inutilizacao_CTe::SqlInutilizacoes() {
    return QStringLiteral(
        "SELECT i.serie, i.numero_inicial, i.numero_final, substr(i.motivo, 1, 250) motivo_formatado,\n"
        "       i.data_criacao, i.numero_protocolo, i.usuario_criacao, i.id_cte_inutilizacao\n"
        "  FROM brexa_fis.cte_inutilizacao i\n"
        " WHERE i.numero_protocolo IS NOT NULL\n"
        "   AND i.id_entidade_emit = :id_entidade_emit\n"
        " ORDER BY i.data_criacao DESC, i.id_cte_inutilizacao DESC");
}

QString TF_Inutilizacao_CTe::SqlInsere() {
    return QStringLiteral(
        "INSERT INTO brexa_fis.cte_inutilizacao (id_cte_inutilizacao, serie, numero_inicial, numero_final,\n"
        "  data_criacao, usuario_criacao, motivo, codigo_empresa, numero_protocolo, id_entidade_emit)\n"
        "VALUES (nextval('brexa_fis.sq_cte_inutilizacao'), :serie, :numero_inicial, :numero_final,\n"
        "  brexa.sysdate(), upper(session_user), :motivo, :codigo_empresa, :numero_protocolo, :id_entidade_emit)");
}

QString TF_Inutilizacao_CTe::SqlPedido() {
    return QStringLiteral("SELECT to_char(brexa.sysdate(), 'YY') ano, brexa.so_numero(en.cpf_cnpj) cnpj\n"
                          "  FROM brexa_nfe.parametros p\n"
                          "  JOIN brexa_ven.entidade en ON en.id_entidade = :id_entidade\n"
                          " WHERE p.codigo_empresa = :codigo_empresa");
}

// Companies the session may use, shown as the code padded to two digits in brackets before the
// name (5 becomes "(05) ..."), ordered by that text.
QString TF_Inutilizacao_CTe::SqlEmpresas() {
    return QStringLiteral("SELECT e.codigo_empresa \"Empresa\",\n"
                          "       '(' || to_char(e.codigo_empresa, 'FM09') || ') ' || e.razao_social \"Razão Social\"\n"
                          "  FROM brexa_fis.empresa e\n"
                          " WHERE e.codigo_empresa IN (SELECT codigo_empresa FROM brexa.empresas_permitidas)\n"
                          " ORDER BY 2");
}

// The company's own entity, matched by CNPJ to an entity's CPF/CNPJ, and only when that entity is
// a carrier with gerar_conhecimento_transporte = 1.
QString TF_Inutilizacao_CTe::SqlEmitenteDefault() {
    return QStringLiteral(
        "SELECT e.codigo_empresa, en.id_entidade, en.codigo_entidade\n"
        "  FROM brexa_fis.empresa e, brexa_ven.entidade en\n"
        " WHERE brexa.so_numero(e.cgc) = brexa.so_numero(en.cpf_cnpj)\n"
        "   AND EXISTS (SELECT 1 FROM brexa_ven.transportadora t\n"
        "                WHERE t.id_entidade = en.id_entidade AND t.gerar_conhecimento_transporte = 1)\n"
        "   AND e.codigo_empresa = :codigo_empresa");
}

// Looks up the code the user typed; only a carrier with gerar_conhecimento_transporte = 1 counts
// as an emitter.
QString TF_Inutilizacao_CTe::SqlEmitentePorCodigo() {
    return QStringLiteral(
        "SELECT etd.id_entidade, etd.nome\n"
        "  FROM brexa_ven.entidade etd, brexa_ven.transportadora tr\n"
        " WHERE etd.id_entidade = tr.id_entidade AND tr.gerar_conhecimento_transporte = 1\n"
        "   AND etd.codigo_entidade = :codigo_entidade");
}

// Fills the combo and selects the session's company by comparing codes as text; if that company is
// absent, the first item stays selected. Then it clears the fields, shows the list for any emitter
// kept from an earlier showing, and looks up the chosen company's default emitter.
void TF_Inutilizacao_CTe::FormShow() {
    TF_InutilizacaoBase::FormShow();
    leDireitos();
    DBLookupComboBox1->clear();
    db::Query q;
    q.setSQL(SqlEmpresas());
    q.open();
    for (; !q.eof(); q.next())
        DBLookupComboBox1->addItem(q.field(1).asString(), q.field(0).value());
    const QVariant atual = core::EmpresaAtual();
    for (int i = 0; i < DBLookupComboBox1->count(); ++i)
        if (DBLookupComboBox1->itemData(i).toString() == atual.toString()) DBLookupComboBox1->setCurrentIndex(i);
    limpaEntrada();
    if (m_idEmitente) atualizaGrid();
    setarEmitenteDefault();
}

QVariant TF_Inutilizacao_CTe::empresa() const {
    return DBLookupComboBox1->currentData();
}

// m_emitenteDefault is reset to 0 and stays 0 when the company has no carrier entity of its own;
// the emitter and typed code are then left as they are. Otherwise the code is filled in only when
// the field is empty or 0, so a typed code wins. edtEmitenteExit then resolves whatever code the
// field holds.
void TF_Inutilizacao_CTe::setarEmitenteDefault() {
    m_emitenteDefault = 0;
    db::Query q;
    q.setSQL(SqlEmitenteDefault());
    q.paramByName(QStringLiteral("codigo_empresa")).setValue(empresa());
    q.open();
    if (q.eof()) return;
    m_idEmitente = q.fieldByName(QStringLiteral("id_entidade")).asInteger();
    m_emitenteDefault = *m_idEmitente;
    if (NumeroInteiro(edtEmitente->text()).value_or(0) == 0)
        edtEmitente->setText(q.fieldByName(QStringLiteral("codigo_entidade")).asString());
    edtEmitenteExit();
}

// Blank means no emitter; text that is not an integer gets a message and the silent Abort. The
// emitter is cleared before the lookup, so code 0 or a non-carrier leaves no emitter, an empty
// name and an empty list.
void TF_Inutilizacao_CTe::edtEmitenteExit() {
    const QString texto = edtEmitente->text().trimmed();
    const auto codigo = NumeroInteiro(texto);
    if (!texto.isEmpty() && !codigo) {
        MessageDlg(tr("O código do Emitente deve ser um número inteiro!"), MsgDlgType::Error, MsgDlgBtn::OK);
        throw Abort();
    }
    lblEmitente->clear();
    m_idEmitente.reset();
    if (codigo && *codigo != 0) {
        db::Query q;
        q.setSQL(SqlEmitentePorCodigo());
        q.paramByName(QStringLiteral("codigo_entidade")).setAsInteger(*codigo);
        q.open();
        if (!q.eof()) {
            m_idEmitente = q.fieldByName(QStringLiteral("id_entidade")).asInteger();
            lblEmitente->setText(q.fieldByName(QStringLiteral("nome")).asString());
        }
    }
    atualizaGrid();
}

// Opens the global carrier search only when the search form exists, and turns a chosen row's id
// into that entity's code. Whether or not anything was chosen, the field is then validated and the
// emitter reloaded.
void TF_Inutilizacao_CTe::sbEmitenteClick() {
    edtEmitente->setFocus();
    if (framework::F_PesquisaGlobal5) {
        const QVariant id = framework::F_PesquisaGlobal5->Open(
            QStringLiteral("SELECT en.codigo_entidade \"Emitente\", en.nome \"Razão Social\", en.id_entidade\n"
                           "  FROM brexa_ven.entidade en, brexa_ven.transportadora tr\n"
                           " WHERE en.id_entidade = tr.id_entidade AND tr.gerar_conhecimento_transporte = 1\n"
                           " ORDER BY en.nome"),
            3, 2, 3, framework::pgWordSearch, QString());
        if (!id.isNull()) {
            const QVariant codigo =
                core::BuscaCampo(QStringLiteral("BREXA_VEN.ENTIDADE"), QStringLiteral("CODIGO_ENTIDADE"),
                                 QStringLiteral("ID_ENTIDADE"), QString(), id);
            edtEmitente->setText(codigo.toString());
        }
    }
    edtEmitenteExit();
}

// A new company first reloads the list for the current emitter. Its default emitter is then looked
// up, which reloads the list again when one is found.
void TF_Inutilizacao_CTe::DBLookupComboBox1CloseUp() {
    atualizaGrid();
    setarEmitenteDefault();
}

void TF_Inutilizacao_CTe::atualizaGrid() {
    Q_Inutilizacoes->close();
    if (m_idEmitente)
        Q_Inutilizacoes->paramByName(QStringLiteral("id_entidade_emit")).setAsInteger(*m_idEmitente);
    else
        Q_Inutilizacoes->paramByName(QStringLiteral("id_entidade_emit")).clear();
    Q_Inutilizacoes->open();
    cxGrid1DBTableView1->setDataSet(Q_Inutilizacoes.get());
}

// With no emitter, id 0 is bound. When the query returns no row, the user is told and the silent
// Abort stops the void before anything is posted.
TF_InutilizacaoBase::Pedido TF_Inutilizacao_CTe::lePedido(const QVariant& codigoEmpresa) {
    db::Query q;
    q.setSQL(SqlPedido());
    q.paramByName(QStringLiteral("codigo_empresa")).setValue(codigoEmpresa);
    q.paramByName(QStringLiteral("id_entidade")).setAsInteger(m_idEmitente.value_or(0));
    q.open();
    if (q.eof()) {
        MessageDlg(tr("Parâmetros não cadastrados para empresa %1! Por Favor verifique!").arg(codigoEmpresa.toString()),
                   MsgDlgType::Error, MsgDlgBtn::OK);
        throw Abort();
    }
    Pedido p;
    p.parametros = edocs::LeParametrosEdoc(codigoEmpresa);
    p.ano = q.fieldByName(QStringLiteral("ano")).asString();
    p.cnpj = q.fieldByName(QStringLiteral("cnpj")).asString();
    return p;
}

QString TF_Inutilizacao_CTe::caminho() const {
    return QStringLiteral("/ManagerAPIWeb/cte/inutiliza");
}

edocs::FormularioManager TF_Inutilizacao_CTe::formulario(const Pedido& p, qint64 inicial, qint64 final_) const {
    edocs::FormularioManager f;
    // The year, CNPJ and numbers are never encoded here.
    f.defineCampo(QStringLiteral("Ano"), AnoInutilizacao(p.ano));
    f.defineCampo(QStringLiteral("cnpj"), p.cnpj);
    f.defineCampo(QStringLiteral("Serie"), edSerie->text());
    f.defineCampo(QStringLiteral("CTIni"), QString::number(inicial));
    f.defineCampo(QStringLiteral("CTFin"), QString::number(final_));
    f.defineCampo(QStringLiteral("Justificativa"), edMotivo->text());
    // The six lines travel again as the manager's document text; the plain fields are encoded
    // as a form reader expects them.
    const QString arquivo = edocs::CodificaURL(f.texto());
    // These replace values already captured in arquivo; encoding them before arquivo was built
    // would put them into it encoded twice.
    f.defineCampo(QStringLiteral("Serie"), edocs::CodificaCampoFormulario(edSerie->text()));
    f.defineCampo(QStringLiteral("Justificativa"), edocs::CodificaCampoFormulario(edMotivo->text()));
    f.defineCampo(QStringLiteral("arquivo"), arquivo);
    return f;
}

std::optional<ProtocoloInutilizacao> TF_Inutilizacao_CTe::leProtocolo(const QString& retorno) const {
    return LeProtocoloCTe(retorno);
}

void TF_Inutilizacao_CTe::completaInsercao(db::Query& q) const {
    // Requires an emitter, since m_idEmitente is dereferenced; the range is recorded under it,
    // which is what the list filters on.
    q.paramByName(QStringLiteral("id_entidade_emit")).setAsInteger(*m_idEmitente);
}

} // namespace brexa::edoc_dialogs
