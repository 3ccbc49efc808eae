/*
 * Composes e-mail notifications for a list of entities and queues them in the database: one
 * notification row per ticked recipient, plus rows for the files that go with it.
 * gerenciarNotificacoes prepares the form by loading the senders and filling the recipient grid
 * from each entity's stored addresses. The clerk then edits the subject, message, recipients and
 * attachments. btnEnviarClick turns the ticked rows into TNotificacoes through
 * alimentarListaNotificacoes, validates them, records new addresses and hands the list to
 * notificar. notificar reads the files and runs one statement per notification, built by
 * SqlNotificacao. The form-wide state idProcesso, vTabela, codigoEmpresa, listaAnexos and
 * ListaEntidades_ feeds every notification, and listaNotificacoes exists only while a send runs.
 */
#include "reports/TF_Notify.h"

#include "U_BREXA.h"
#include "db/format.h"
#include "db/query.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "pesquisa/Pesquisas.h"
#include "pesquisa/TF_PesquisaGlobal2.h"
#include "system/Shell.h"
#include "widgets/datasetmodel.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <stdexcept>

namespace brexa::framework {

namespace {

// The tag key whose value AnexosQueVao overwrites with the names of the files going with a
// notification, so a message can list them through tag substitution.
const QString kListaAnexo = QStringLiteral("<LISTA_ANEXO>");

// A reading or writing failure of one notification, with the text the clerk sees.
class FalhaNotificacao : public std::runtime_error {
public:
    // Keeps the QString beside the narrowed what() text, so the dialog shows the message exactly
    // as built, accents included.
    explicit FalhaNotificacao(const QString& texto)
        : std::runtime_error(texto.toStdString()), m_texto(texto) {}
    const QString& texto() const { return m_texto; }

private:
    QString m_texto;
};

// An attachment goes with the notification when it is for every entity or for this one.
bool anexoVai(const TAnexo& a, const TEntidade& e) {
    const QVariant& id = a.idEntidade;
    // A null, blank or zero entity id marks a file for every recipient; btnAnexarArquivoClick
    // always stores 0, so a file attached on the form goes to all.
    if (id.isNull() || id.toString().trimmed().isEmpty() || id.toDouble() == 0) return true;
    // Otherwise both ids are compared as numbers, so 12 and "12" match, while a recipient whose
    // own id is null never receives an entity-specific file.
    return !e.idEntidade.isNull() && id.toDouble() == e.idEntidade.toDouble();
}

// Numbers spliced into a search's statement: digits, a point and a sign only.
QString numeroSql(double v) {
    // Fifteen significant digits without padding, so an integral process id such as 7 prints as
    // "7" and not "7.0" or "7.000000".
    return QString::number(v, 'g', 15);
}

// The address type the notification process uses.
QString tipoEmail(double processo, const QString& outros) {
    if (processo == 1) return QStringLiteral("FI");
    if (processo == 2) return QStringLiteral("CP");
    return outros;
}

// A text-only tool button with an object name, so it can be found by name; with no hint given, the
// tooltip stays empty.
QToolButton* botaoAviso(QWidget* pai, const QString& nome, const QString& texto, const QString& dica = {}) {
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(texto);
    b->setToolTip(dica);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

// The query runs on the "Data_Base" connection and is owned by dono, so it is deleted with the
// form; it is only prepared here, not opened.
db::Query* consulta(QObject* dono, const QString& nome, const QString& sql) {
    auto* q = new db::Query(QStringLiteral("Data_Base"), dono);
    q->setObjectName(nome);
    q->setSQL(sql);
    return q;
}

} // namespace

// The tag is keyed by its variable's text, the key AnexosQueVao looks up; the result is false in
// every case.
bool TEntidade::adicionarTag(std::shared_ptr<TTag> tag) {
    const QString texto = tag->variavel.toString();
    ListaTags.add(texto, std::move(tag));
    return false;
}

bool TEntidade::adicionarTag(const QVariant& variavel, const QVariant& valor) {
    return adicionarTag(std::make_shared<TTag>(TTag{variavel, valor}));
}

// One function object shared by every form and returned by reference, so it can be replaced. The
// default yields nothing when the dialog does not exist or when it returns null.
std::function<std::optional<QVariant>(const QString&, int)>& TF_Notify::Pesquisa() {
    // The global search dialog, its word search on the second column.
    static std::function<std::optional<QVariant>(const QString&, int)> pesquisa =
        [](const QString& sql, int campoResultado) -> std::optional<QVariant> {
        if (!F_PesquisaGlobal2) return std::nullopt;
        const QVariant v = F_PesquisaGlobal2->Open(sql, campoResultado, 2, 3, pgWordSearch);
        if (v.isNull()) return std::nullopt;
        return v;
    };
    return pesquisa;
}

// Builds the form in code, from top to bottom: send button, sender, subject and message, recipient
// grid with its buttons, attachments. It then prepares the queries, the grid model and the button
// connections.
TF_Notify::TF_Notify(QWidget* parent) : TF_Single_Form5(parent) {
    CriaPesquisaGlobal2(this);
    setObjectName(QStringLiteral("F_Notify"));
    setWindowTitle(QObject::tr("Notificação"));

    btnEnviar = botaoAviso(ToolBar1, QStringLiteral("btnEnviar"), QObject::tr("&Enviar"),
                      QObject::tr("Enviar Notificação"));
    btnEnviar->setAutoRaise(true);
    // Inserting before the first action puts Send at the front; on an empty toolbar value(0) is
    // null and the button is appended.
    ToolBar1->insertWidget(ToolBar1->actions().value(0), btnEnviar);

    pnlRemetente = new QWidget(this);
    pnlRemetente->setObjectName(QStringLiteral("pnlRemetente"));
    auto* linhaRemetente = new QHBoxLayout(pnlRemetente);
    lblRemetente = new QLabel(QObject::tr("Remetente"), pnlRemetente);
    lblRemetente->setObjectName(QStringLiteral("lblRemetente"));
    cmbRemetente = new QComboBox(pnlRemetente);
    cmbRemetente->setObjectName(QStringLiteral("cmbRemetente"));
    linhaRemetente->addWidget(lblRemetente);
    linhaRemetente->addWidget(cmbRemetente, 1);
    // Only the message panel and the recipient box get stretch 1, so the two of them share any
    // extra height.
    Corpo()->addWidget(pnlRemetente);

    pnlDados = new QWidget(this);
    pnlDados->setObjectName(QStringLiteral("pnlDados"));
    auto* dados = new QGridLayout(pnlDados);
    Label1 = new QLabel(QObject::tr("Assunto"), pnlDados);
    Label1->setObjectName(QStringLiteral("Label1"));
    edtAssunto = new QLineEdit(pnlDados);
    edtAssunto->setObjectName(QStringLiteral("edtAssunto"));
    btnLocalizarAssunto = botaoAviso(pnlDados, QStringLiteral("btnLocalizarAssunto"), QStringLiteral("..."),
                                QObject::tr("Selecionar o Assunto"));
    Label2 = new QLabel(QObject::tr("Mensagem"), pnlDados);
    Label2->setObjectName(QStringLiteral("Label2"));
    meMensagens = new QPlainTextEdit(pnlDados);
    meMensagens->setObjectName(QStringLiteral("meMensagens"));
    dados->addWidget(Label1, 0, 0);
    dados->addWidget(edtAssunto, 0, 1);
    dados->addWidget(btnLocalizarAssunto, 0, 2);
    dados->addWidget(Label2, 1, 0, Qt::AlignTop);
    // The message spans the subject field's column and the search button's column below them.
    dados->addWidget(meMensagens, 1, 1, 1, 2);
    Corpo()->addWidget(pnlDados, 1);

    grbDestinatario = new QGroupBox(QObject::tr("Destinatários"), this);
    grbDestinatario->setObjectName(QStringLiteral("grbDestinatario"));
    auto* destinatarios = new QHBoxLayout(grbDestinatario);
    grdDestinatario = new QTableView(grbDestinatario);
    grdDestinatario->setObjectName(QStringLiteral("grdDestinatario"));
    auto* lado = new QVBoxLayout;
    btnEmailDestinatario =
        botaoAviso(grbDestinatario, QStringLiteral("btnEmailDestinatario"), QStringLiteral("@"));
    b_SelecionarTodos =
        botaoAviso(grbDestinatario, QStringLiteral("b_SelecionarTodos"), QObject::tr("Selecionar Todos"));
    b_DesmarcarTodos =
        botaoAviso(grbDestinatario, QStringLiteral("b_DesmarcarTodos"), QObject::tr("Desmarcar Todos"));
    b_InverterSelecao =
        botaoAviso(grbDestinatario, QStringLiteral("b_InverterSelecao"), QObject::tr("Inverter Seleção"));
    for (QToolButton* b : {btnEmailDestinatario, b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao})
        lado->addWidget(b);
    lado->addStretch();
    destinatarios->addWidget(grdDestinatario, 1);
    destinatarios->addLayout(lado);
    Corpo()->addWidget(grbDestinatario, 1);

    pnlAnexo = new QWidget(this);
    pnlAnexo->setObjectName(QStringLiteral("pnlAnexo"));
    auto* anexos = new QGridLayout(pnlAnexo);
    lblAnexo = new QLabel(QObject::tr("Anexo"), pnlAnexo);
    lblAnexo->setObjectName(QStringLiteral("lblAnexo"));
    btnAnexarArquivo = botaoAviso(pnlAnexo, QStringLiteral("btnAnexarArquivo"), QObject::tr("Anexar Arquivo"));
    btnRemoverAnexo = botaoAviso(pnlAnexo, QStringLiteral("btnRemoverAnexo"), QObject::tr("Remover Anexo"));
    lvAnexos = new QTreeWidget(pnlAnexo);
    lvAnexos->setObjectName(QStringLiteral("lvAnexos"));
    // Column 0 holds the file name, the key that btnRemoverAnexoClick and lvAnexosDblClick use to
    // find the entry in listaAnexos.
    lvAnexos->setHeaderLabels({QObject::tr("Arquivo"), QObject::tr("Tamanho")});
    lvAnexos->setRootIsDecorated(false);
    anexos->addWidget(lblAnexo, 0, 0);
    anexos->addWidget(btnAnexarArquivo, 0, 1);
    anexos->addWidget(btnRemoverAnexo, 0, 2);
    anexos->addWidget(lvAnexos, 1, 0, 1, 3);
    Corpo()->addWidget(pnlAnexo);

    // An empty grid the code fills: rows are never written back.
    qryDestinatario =
        consulta(this, QStringLiteral("qryDestinatario"),
                 QStringLiteral("SELECT 0 SELECIONADO, ID_ENTIDADE, CODIGO_ENTIDADE CODIGO_CLIENTE,\n"
                                "       NOME RAZAO_SOCIAL, CAST(E_MAIL AS VARCHAR(4000)) EMAIL\n"
                                "  FROM BREXA_VEN.ENTIDADE\n"
                                " WHERE 1 = 2"));
    // With cached updates and an empty update object, the rows appended and edited by the code
    // stay in the dataset's cache; nothing reaches the server.
    qryDestinatario->setCachedUpdates(true);
    m_updDestinatario = std::make_unique<db::UpdateSQL>();
    qryDestinatario->setUpdateObject(m_updDestinatario.get());
    // The process's default sender comes first (ORDER 1), then the current user's own addresses
    // (ORDER 2); UNION also drops an address that appears in both.
    qryRemetente =
        consulta(this, QStringLiteral("qryRemetente"),
                 QStringLiteral("SELECT REMETENTE_DEFAULT, 1 ORDEM\n"
                                "  FROM BREXA.PROCESSO_NOTIFICACAO\n"
                                " WHERE ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO\n"
                                "UNION\n"
                                "SELECT M.EMAIL, 2\n"
                                "  FROM BREXA_RH.FUNCIONARIO F\n"
                                "  JOIN BREXA_VEN.ENTIDADE_EMAIL M ON M.ID_ENTIDADE = F.ID_ENTIDADE\n"
                                " WHERE UPPER(TRIM(F.USERNAME)) = :USUARIO\n"
                                " ORDER BY 2"));
    // The LEFT JOIN still gives one row for an entity without addresses (EMAIL null, TIPO_MAIL
    // 'PE'), so every entity gets a grid line; rows come in address-key order.
    qryEntidade = consulta(
        this, QStringLiteral("qryEntidade"),
        QStringLiteral("SELECT E.CODIGO_ENTIDADE, E.NOME, M.EMAIL, NVL(M.TIPO_MAIL, 'PE') TIPO_MAIL\n"
                       "  FROM BREXA_VEN.ENTIDADE E\n"
                       "  LEFT JOIN BREXA_VEN.ENTIDADE_EMAIL M ON M.ID_ENTIDADE = E.ID_ENTIDADE\n"
                       " WHERE E.ID_ENTIDADE = :ID_ENTIDADE\n"
                       " ORDER BY M.ID_ENTIDADE_EMAIL"));
    // Stores the address in lower case under a key from the sequence; RegistraEmailsEntidade runs
    // this only after qryLocalizaEmailEntidade found no match.
    qryInserirEmailEntidade = consulta(
        this, QStringLiteral("qryInserirEmailEntidade"),
        QStringLiteral(
            "INSERT INTO BREXA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)\n"
            "VALUES (nextval('brexa_ven.sq_entidade_email'), :ID_ENTIDADE, :TIPO_MAIL, LOWER(:EMAIL))"));
    qryLocalizaEmailEntidade = consulta(this, QStringLiteral("qryLocalizaEmailEntidade"),
                                        QStringLiteral("SELECT ID_ENTIDADE_EMAIL\n"
                                                       "  FROM BREXA_VEN.ENTIDADE_EMAIL\n"
                                                       " WHERE ID_ENTIDADE = :ID_ENTIDADE\n"
                                                       "   AND TIPO_MAIL = :TIPO_MAIL\n"
                                                       "   AND UPPER(EMAIL) = UPPER(:EMAIL)"));

    m_modelo = new widgets::DataSetModel(qryDestinatario, this);
    // Four dataset columns in this order; ID_ENTIDADE is not listed but stays in the dataset,
    // where the send code reads it as each row's key.
    m_modelo->setColumns({{QStringLiteral("SELECIONADO"), QString(), false, true, 1, 0},
                          {QStringLiteral("CODIGO_CLIENTE"), QObject::tr("Código"), true},
                          {QStringLiteral("RAZAO_SOCIAL"), QObject::tr("Razão Social"), true},
                          {QStringLiteral("EMAIL"), QObject::tr("e-mail")}});
    grdDestinatario->setModel(m_modelo);
    grdDestinatario->horizontalHeader()->setStretchLastSection(true);

    // Kept as a member that btnAnexarArquivoClick calls, so the file chooser can be swapped
    // without touching the handler.
    escolheArquivo = [this] {
        return QFileDialog::getOpenFileName(this, QObject::tr("Anexar Arquivo"), QString(),
                                            QStringLiteral("*.*"));
    };

    // Each click runs its handler through guard, which receives whatever the handler throws,
    // including the Abort that btnEnviarClick rethrows.
    auto liga = [this](QToolButton* b, void (TF_Notify::*manipulador)()) {
        connect(b, &QToolButton::clicked, this,
                [this, manipulador] { guard([this, manipulador] { (this->*manipulador)(); }); });
    };
    liga(btnEnviar, &TF_Notify::btnEnviarClick);
    liga(btnLocalizarAssunto, &TF_Notify::btnLocalizarAssuntoClick);
    liga(btnEmailDestinatario, &TF_Notify::btnEmailDestinatarioClick);
    liga(btnAnexarArquivo, &TF_Notify::btnAnexarArquivoClick);
    liga(btnRemoverAnexo, &TF_Notify::btnRemoverAnexoClick);
    liga(b_SelecionarTodos, &TF_Notify::b_SelecionarTodosClick);
    liga(b_DesmarcarTodos, &TF_Notify::b_DesmarcarTodosClick);
    liga(b_InverterSelecao, &TF_Notify::b_InverterSelecaoClick);
    connect(lvAnexos, &QTreeWidget::itemDoubleClicked, this,
            [this] { guard([this] { lvAnexosDblClick(); }); });
    resize(640, 600);
}

// The view lets go of the model first, so while the form's children are destroyed it never reads a
// model or query that is being torn down.
TF_Notify::~TF_Notify() {
    grdDestinatario->setModel(nullptr);
}

// Rebuilds the attachment list from listaAnexos on every show, so files added through
// adicionarAnexo before the form opened appear too.
void TF_Notify::FormShow() {
    TF_Single_Form5::FormShow();
    lvAnexos->clear();
    for (const auto& item : listaAnexos)
        new QTreeWidgetItem(lvAnexos, {item.texto, item.objeto->tamanhoArquivo.toString()});
}

// --- Writing the queue --------------------------------------------------------------------------

QString TF_Notify::SqlNotificacao(int anexos, const QString& antes) {
    // The notification row and its files' rows as one statement: the outside sender sees a
    // notification whole or not at all, and the queue costs one exchange with the server. The
    // files' keys follow their order in the list.
    const QString linha = QStringLiteral(
        "INSERT INTO BREXA.NOTIFICACAO\n"
        "  (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO,\n"
        "   REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)\n"
        "VALUES\n"
        "  (nextval('brexa.sq_notificacao'), :ID_PROCESSO_NOTIFICACAO, BREXA.SYSDATE(), TRIM(UPPER(SESSION_USER)), "
        ":TIPO,\n"
        "   :REMETENTE, :DESTINATARIO, :ASSUNTO, :MENSAGEM_NOTIFICACAO, 0, :TABELA, :CHAVE, :CODIGO_EMPRESA)");
    // The caller's common table expressions followed by a comma, so N can follow them. For
    // example, with two files the result is "WITH <antes>,\nN AS (INSERT … RETURNING
    // ID_NOTIFICACAO)\nINSERT INTO NOTIFICACAO_ANEXO … VALUES (…:ANEXO_1…), (…:ANEXO_2…) A (ID,
    // ANEXO, NOME)".
    const QString partes = antes.isEmpty() ? QString() : antes + QStringLiteral(",\n");
    // Without files the result is the plain insert, wrapped in WITH only when the caller passed
    // expressions.
    if (anexos == 0) return antes.isEmpty() ? linha : QStringLiteral("WITH ") + antes + QLatin1Char('\n') + linha;
    QStringList linhas;
    // The placeholders count from 1, the same numbering ParametrosNotificacao gives ANEXO_n and
    // NOME_ARQUIVO_n. The casts give the VALUES rows their column types.
    for (int i = 1; i <= anexos; ++i)
        linhas << QStringLiteral("(nextval('brexa.sq_notificacao_anexo'), CAST(:ANEXO_%1 AS bytea), "
                                 "CAST(:NOME_ARQUIVO_%1 AS varchar))")
                      .arg(i);
    // N returns exactly one row, so the cross join gives every file row the new notification's
    // key, and each file row draws its own sequence value.
    return QStringLiteral("WITH ") + partes + QStringLiteral("N AS (") + linha +
           QStringLiteral(" RETURNING ID_NOTIFICACAO)\n"
                          "INSERT INTO BREXA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, "
                          "NOME_ARQUIVO)\n"
                          "SELECT A.ID, N.ID_NOTIFICACAO, A.ANEXO, A.NOME FROM N CROSS JOIN (VALUES ") +
           linhas.join(QStringLiteral(", ")) + QStringLiteral(") A (ID, ANEXO, NOME)");
}

// Filters the notification's files for its entity and writes their names, joined with "; ", into
// the entity's attachment-list tag when it has one. For files a.pdf (id 0) and b.pdf (entity 5)
// sent to entity 7, only a.pdf goes and the tag reads "a.pdf". n.Entidade must be set, because it
// is dereferenced here.
std::vector<const TAnexo*> TF_Notify::AnexosQueVao(const TNotificacoes& n) {
    std::vector<const TAnexo*> vao;
    QStringList nomes;
    for (const auto& a : n.ListaAnexos)
        if (anexoVai(*a.objeto, *n.Entidade)) {
            vao.push_back(a.objeto.get());
            nomes << a.objeto->nomeArquivo.toString();
        }
    const int tag = n.Entidade->ListaTags.indexOf(kListaAnexo);
    if (tag >= 0) n.Entidade->ListaTags.objeto(tag)->valor = nomes.join(QStringLiteral("; "));
    return vao;
}

// The parameter names match SqlNotificacao's placeholders, and TIPO is always "E". Subject and
// message get tag substitution, so AnexosQueVao must already have filled the attachment-list tag.
// File pairs stop at the shorter list, and in notificar the two lists have equal length.
void TF_Notify::ParametrosNotificacao(const TNotificacoes& n, const std::vector<const TAnexo*>& anexos,
                                      const std::vector<QByteArray>& conteudos, db::Params& p) {
    p.add(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).setValue(n.idProcesso);
    p.add(QStringLiteral("TIPO")).setAsString(QStringLiteral("E"));
    p.add(QStringLiteral("REMETENTE")).setAsString(n.remetente.toString());
    p.add(QStringLiteral("DESTINATARIO")).setAsString(n.destinatario.toString());
    p.add(QStringLiteral("TABELA")).setAsString(n.tabela.toString());
    p.add(QStringLiteral("CHAVE")).setAsString(n.chave.toString());
    p.add(QStringLiteral("CODIGO_EMPRESA")).setValue(n.codigoEmpresa);
    p.add(QStringLiteral("MENSAGEM_NOTIFICACAO"))
        .setAsMemo(SubstituiVariavelMensagem(n.Entidade->ListaTags, n.mensagem.toString()));
    p.add(QStringLiteral("ASSUNTO")).setAsString(SubstituiVariavelMensagem(n.Entidade->ListaTags, n.assunto.toString()));
    for (std::size_t i = 0; i < anexos.size() && i < conteudos.size(); ++i) {
        p.add(QStringLiteral("ANEXO_%1").arg(i + 1)).setAsBlob(conteudos[i]);
        p.add(QStringLiteral("NOME_ARQUIVO_%1").arg(i + 1)).setAsString(anexos[i]->nomeArquivo.toString());
    }
}

// Each notification is written, or fails, on its own: a failure is shown to the clerk and the loop
// goes on. The result is true only for a non-empty list with every notification queued, and
// gravadas receives the key of each one written.
bool TF_Notify::notificar(const ListaNotificacoes& pListaNotificacoes, QStringList* gravadas) {
    // An empty list counts as nothing sent, so the result starts false.
    bool todas = !pListaNotificacoes.isEmpty();
    for (const auto& item : pListaNotificacoes) {
        const TNotificacoes& n = *item.objeto;
        try {
            db::Database* base = db::Database::find(QStringLiteral("Data_Base"));
            if (!base)
                throw db::DatabaseError(QObject::tr("O banco de dados \"Data_Base\" não está aberto."));
            const std::vector<const TAnexo*> vao = AnexosQueVao(n);

            // The files are read before anything is written: one that cannot be read leaves
            // nothing of its notification.
            std::vector<QByteArray> conteudos;
            for (const TAnexo* a : vao) {
                // The stored path is trimmed, the same way lvAnexosDblClick trims it before
                // opening.
                QFile arquivo(a->caminhoArquivo.toString().trimmed());
                if (!arquivo.open(QIODevice::ReadOnly))
                    throw FalhaNotificacao(QObject::tr("Erro ao gerar Notificação. Erro: ") +
                                           QObject::tr("o arquivo \"%1\" não pôde ser lido (%2).")
                                               .arg(arquivo.fileName(), arquivo.errorString()));
                conteudos.push_back(arquivo.readAll());
                // readAll can stop part way through a file, so the device error is checked after
                // reading, not only after opening.
                if (arquivo.error() != QFileDevice::NoError)
                    throw FalhaNotificacao(QObject::tr("Erro ao gerar Notificação. Erro: ") +
                                           QObject::tr("o arquivo \"%1\" não pôde ser lido (%2).")
                                               .arg(arquivo.fileName(), arquivo.errorString()));
            }

            db::Params p;
            ParametrosNotificacao(n, vao, conteudos, p);
            try {
                base->execute(SqlNotificacao(int(vao.size())), p);
            } catch (const db::DatabaseError& e) {
                // Without files, the statement was the notification row alone; on a lost
                // connection no retry is possible. In both cases the original error goes to the
                // outer handler unchanged.
                if (vao.empty() || e.isConnectionLost()) throw;
                // Which row the server refused: the notification's alone, tried and undone.
                bool linhaAceita = false;
                try {
                    // The unit is never finished, so this trial insert does not stay.
                    db::Database::Unit prova(*base);
                    base->execute(SqlNotificacao(0), p);
                    linhaAceita = true;
                } catch (const db::DatabaseError&) {
                }
                // The notification row itself is refused, so the original error is shown as a
                // notification error; otherwise the fault lies with the files.
                if (!linhaAceita) throw;
                throw FalhaNotificacao(QObject::tr("Erro ao gerar Anexo Notificação. Erro: ") + e.message());
            }
            if (gravadas) *gravadas << n.chave.toString();
        } catch (const FalhaNotificacao& e) {
            todas = false;
            MessageDlg(e.texto(), MsgDlgType::Error, MsgDlgBtn::OK);
        } catch (const db::DatabaseError& e) {
            todas = false;
            MessageDlg(QObject::tr("Erro ao gerar Notificação. Erro: ") + e.message(), MsgDlgType::Error,
                       MsgDlgBtn::OK);
        }
    }
    return todas;
}

// Each tag's variable text is replaced case-insensitively by its value, in list order, so a later
// tag also matches text produced by an earlier one. For example, tag "<NOME>" = "Ana" turns "Olá
// <nome>" into "Olá Ana".
QString TF_Notify::SubstituiVariavelMensagem(const ListaTexto<TTag>& ListaTags,
                                             const QString& mensagemOriginal) {
    QString texto = mensagemOriginal;
    for (const auto& item : ListaTags) {
        const QString variavel = item.objeto->variavel.toString();
        // A tag with an empty variable is skipped; replacing an empty string would put the value
        // between every pair of characters.
        if (!variavel.isEmpty()) texto.replace(variavel, item.objeto->valor.toString(), Qt::CaseInsensitive);
    }
    return texto;
}

qint64 TF_Notify::TamanhoArquivoBytes(const QString& arquivo) {
    const QFileInfo info(arquivo);
    // The result is -1 for a missing path or a folder, which FormataTamanhoArquivo then shows in
    // the bytes branch.
    return info.exists() && info.isFile() ? info.size() : -1;
}

// Each unit applies only strictly above its threshold, so exactly 1024 shows as bytes. 1536 falls
// in the Kb branch as 1536 / 1024 = 1.5, and 2,000,000 in the Mb branch as about 1.91.
QString TF_Notify::FormataTamanhoArquivo(qint64 n) {
    constexpr qint64 kKb = 1024, kMb = 1048576, kGb = 1073741824;
    if (n > kGb) return db::formatFloat(QStringLiteral("#.## Gb"), double(n) / kGb);
    if (n > kMb) return db::formatFloat(QStringLiteral("#.## Mb"), double(n) / kMb);
    if (n <= kKb) return db::formatFloat(QStringLiteral("#.## bytes"), double(n));
    return db::formatFloat(QStringLiteral("#.## Kb"), double(n) / kKb);
}

QString TF_Notify::getTamanhoArquivoFormatado(const QString& Caminho) {
    return FormataTamanhoArquivo(TamanhoArquivoBytes(Caminho));
}

// --- Interactive road ---------------------------------------------------------------------------

void TF_Notify::gerenciarNotificacoes(double idTipoProcesso, const QString& tabela,
                                      std::shared_ptr<ListaEntidades> ListaEntidade, double vCodigoEmpresa,
                                      bool vExibiListaAnexos) {
    // The process, table and company are kept for every notification built later. The attachments
    // panel shows only on request, and the message box is taller when the panel is hidden.
    idProcesso = idTipoProcesso;
    vTabela = tabela;
    codigoEmpresa = vCodigoEmpresa;
    pnlAnexo->setVisible(vExibiListaAnexos);
    meMensagens->setMinimumHeight(vExibiListaAnexos ? 248 : 378);
    // Reopening the WHERE 1 = 2 query empties the grid before it is filled again.
    qryDestinatario->close();
    qryDestinatario->open();
    qryRemetente->close();
    qryRemetente->paramByName(QStringLiteral("ID_PROCESSO")).setAsFloat(idTipoProcesso);
    qryRemetente->paramByName(QStringLiteral("USUARIO")).setAsString(core::UsuarioBanco().trimmed());
    qryRemetente->open();
    cmbRemetente->clear();
    const db::Field& remetente = qryRemetente->fieldByName(QStringLiteral("REMETENTE_DEFAULT"));
    // The combo follows the query's order, so the default sender, when the process has one, is the
    // first entry and is selected.
    for (int r = 0; r < qryRemetente->recordCount(); ++r)
        cmbRemetente->addItem(qryRemetente->valueAt(r, remetente).toString());
    cmbRemetente->setCurrentIndex(cmbRemetente->count() > 0 ? 0 : -1);
    // The entity list is kept after filling, so alimentarListaNotificacoes can find each ticked
    // row's entity by ID_ENTIDADE. A null list leaves the grid empty.
    if (ListaEntidade) alimentarGridDestinatario(*ListaEntidade);
    ListaEntidades_ = std::move(ListaEntidade);
}

// Gives one ticked grid row per entity and fills EMAIL with the addresses of the process's type,
// joined with ";". For process 1 and addresses PE a@x, FI b@x, FI c@x, the row is created on a@x
// with EMAIL blank, then becomes "b@x", then "b@x;c@x". Other processes leave EMAIL blank.
void TF_Notify::alimentarGridDestinatario(const ListaEntidades& ListaEntidade) {
    if (!qryDestinatario->active()) qryDestinatario->open();
    const QString tipo = tipoEmail(idProcesso, QString());
    for (const auto& item : ListaEntidade) {
        qryEntidade->close();
        qryEntidade->paramByName(QStringLiteral("ID_ENTIDADE")).setValue(item.objeto->idEntidade);
        qryEntidade->open();
        for (qryEntidade->first(); !qryEntidade->eof(); qryEntidade->next()) {
            const QString email = qryEntidade->fieldByName(QStringLiteral("EMAIL")).asString();
            const bool doProcesso =
                !tipo.isEmpty() && qryEntidade->fieldByName(QStringLiteral("TIPO_MAIL")).asString() == tipo;
            // The entity's first address row creates the grid row; later rows only edit it, and
            // the new row is still current because each step posts it.
            if (qryEntidade->recNo() == 1) {
                qryDestinatario->append();
                qryDestinatario->fieldByName(QStringLiteral("SELECIONADO")).setAsInteger(1);
                qryDestinatario->fieldByName(QStringLiteral("CODIGO_CLIENTE"))
                    .setValue(qryEntidade->fieldByName(QStringLiteral("CODIGO_ENTIDADE")).value());
                qryDestinatario->fieldByName(QStringLiteral("RAZAO_SOCIAL"))
                    .setAsString(qryEntidade->fieldByName(QStringLiteral("NOME")).asString());
                qryDestinatario->fieldByName(QStringLiteral("ID_ENTIDADE")).setValue(item.objeto->idEntidade);
                if (doProcesso) qryDestinatario->fieldByName(QStringLiteral("EMAIL")).setAsString(email);
            } else if (doProcesso) {
                qryDestinatario->edit();
                db::Field& atual = qryDestinatario->fieldByName(QStringLiteral("EMAIL"));
                atual.setAsString(atual.asString().trimmed().isEmpty()
                                      ? email
                                      : atual.asString() + QLatin1Char(';') + email);
            }
            // Each step posts the row, so the next address row edits a posted record and not one
            // still being appended.
            qryDestinatario->checkBrowseMode();
        }
    }
    qryEntidade->close();
}

bool TF_Notify::ExisteDestinatarioSelecionado() {
    if (!qryDestinatario->active()) return false;
    const db::Field& sel = qryDestinatario->fieldByName(QStringLiteral("SELECIONADO"));
    // Reads each row by index, so the grid's current row does not move.
    for (int r = 0; r < qryDestinatario->recordCount(); ++r)
        if (qryDestinatario->valueAt(r, sel).toInt() == 1) return true;
    return false;
}

// Builds one notification per ticked row, keyed by ID_ENTIDADE. All of them share the subject,
// message, sender and the same attachment objects, with no copies made.
void TF_Notify::alimentarListaNotificacoes() {
    db::Query& q = *qryDestinatario;
    const db::Field& sel = q.fieldByName(QStringLiteral("SELECIONADO"));
    const db::Field& id = q.fieldByName(QStringLiteral("ID_ENTIDADE"));
    for (int r = 0; r < q.recordCount(); ++r) {
        if (q.valueAt(r, sel).toInt() != 1) continue;
        auto n = std::make_shared<TNotificacoes>();
        n->assunto = edtAssunto->text();
        n->mensagem = meMensagens->toPlainText();
        n->remetente = cmbRemetente->currentText();
        n->destinatario = q.valueAt(r, q.fieldByName(QStringLiteral("EMAIL"))).toString();
        n->tabela = vTabela;
        n->chave = q.valueAt(r, id);
        n->nome = q.valueAt(r, q.fieldByName(QStringLiteral("RAZAO_SOCIAL"))).toString();
        n->idProcesso = idProcesso;
        n->codigoEmpresa = codigoEmpresa;
        for (const auto& a : listaAnexos)
            n->ListaAnexos.add(a.texto, a.objeto);
        if (ListaEntidades_) {
            // A ticked row whose entity is missing from the list raises out_of_range, which
            // btnEnviarClick reports through its std::exception handler.
            const int i = ListaEntidades_->indexOf(n->chave.toString());
            if (i < 0)
                throw std::out_of_range(
                    QObject::tr("Índice da lista fora dos limites (%1)").arg(i).toStdString());
            n->Entidade = ListaEntidades_->objeto(i);
        }
        listaNotificacoes->add(n->chave.toString(), n);
    }
}

bool TF_Notify::EmailValido(const QString& email) {
    static const QString proibidos =
        QStringLiteral("àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/\\|#$%&*§!()][{}<>˜ˆ´ªº+¹²³");
    if (email.size() < 8 || email.count(QLatin1Char('@')) != 1 || !email.contains(QLatin1Char('.')))
        return false;
    const auto ponta = [](QChar c) { return c == QLatin1Char('.') || c == QLatin1Char('@'); };
    if (ponta(email.front()) || ponta(email.back())) return false;
    const int arroba = int(email.indexOf(QLatin1Char('@')));
    if (email.at(arroba + 1) == QLatin1Char('.') || email.at(arroba - 1) == QLatin1Char('.')) return false;
    for (QChar c : email)
        if (proibidos.contains(c)) return false;
    return true;
}

bool TF_Notify::validarListaDeEmail(const ListaNotificacoes& pListaNotificacoes) {
    for (const auto& item : pListaNotificacoes) {
        const TNotificacoes& n = *item.objeto;
        const QString fim =
            n.chave.toString() + QStringLiteral(" - ") + n.nome.toString() + QStringLiteral("!");
        // Warns with the entity's key and name and makes the whole check false, so validation
        // stops at the first bad notification.
        auto falha = [&](const QString& inicio) {
            MessageDlg(inicio + fim, MsgDlgType::Warning, MsgDlgBtn::OK);
            return false;
        };
        if (n.mensagem.toString().trimmed().isEmpty())
            return falha(QObject::tr("É Necessário Informar uma Mensagem para a Entidade: "));
        if (n.remetente.toString().trimmed().isEmpty())
            return falha(QObject::tr("É Necessário Informar o Remetente para a Entidade: "));
        if (n.assunto.toString().trimmed().isEmpty())
            return falha(QObject::tr("É Necessário Informar o Assunto para a Entidade: "));
        QString enderecos = n.destinatario.toString().trimmed();
        if (enderecos.isEmpty()) return falha(QObject::tr("É Necessário informar o Email para a Entidade: "));
        // Each address up to a ";", then what remains: a trailing ";" leaves an empty last one.
        while (enderecos.contains(QLatin1Char(';'))) {
            const int i = int(enderecos.indexOf(QLatin1Char(';')));
            const QString endereco = enderecos.left(i);
            enderecos = enderecos.mid(i + 1);
            if (!EmailValido(endereco)) return falha(QObject::tr("Email Inválido para a Entidade: "));
        }
        if (!EmailValido(enderecos)) return falha(QObject::tr("Email Inválido para a Entidade: "));
    }
    return true;
}

// Stores each address of each notification in the entity's address book under the process's type
// ("PE" for other processes), unless the same address is already stored. This runs before
// notificar, so addresses are kept even when queuing fails.
void TF_Notify::RegistraEmailsEntidade(const ListaNotificacoes& lista) {
    db::Database* base = db::Database::find(QStringLiteral("Data_Base"));
    for (const auto& item : lista) {
        const TNotificacoes& n = *item.objeto;
        // The added ";" and the skip of empty pieces let one split cover a single address, a list
        // and a trailing ";"; line breaks typed into the grid are removed first.
        QString texto = n.destinatario.toString().trimmed() + QLatin1Char(';');
        texto.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        const QString tipo = tipoEmail(n.idProcesso.toDouble(), QStringLiteral("PE"));
        for (const QString& pedaco : texto.split(QLatin1Char(';'))) {
            const QString email = pedaco.trimmed();
            if (email.isEmpty()) continue;
            qryLocalizaEmailEntidade->close();
            qryLocalizaEmailEntidade->paramByName(QStringLiteral("ID_ENTIDADE")).setValue(n.chave);
            qryLocalizaEmailEntidade->paramByName(QStringLiteral("TIPO_MAIL")).setAsString(tipo);
            qryLocalizaEmailEntidade->paramByName(QStringLiteral("EMAIL")).setAsString(email);
            qryLocalizaEmailEntidade->open();
            const bool existe = !qryLocalizaEmailEntidade->eof();
            qryLocalizaEmailEntidade->close();
            // Without the database nothing is inserted, but the lookups above still ran.
            if (existe || !base) continue;
            try {
                // Its own unit: the address book grows without committing the caller's work.
                db::Database::Unit unidade(*base);
                qryInserirEmailEntidade->paramByName(QStringLiteral("ID_ENTIDADE")).setValue(n.chave);
                qryInserirEmailEntidade->paramByName(QStringLiteral("TIPO_MAIL")).setAsString(tipo);
                qryInserirEmailEntidade->paramByName(QStringLiteral("EMAIL")).setAsString(email);
                qryInserirEmailEntidade->execSQL();
                unidade.finish(true);
            } catch (const db::DatabaseError&) {
                // Keeping the address book is a convenience: a refused address stops nothing.
            }
        }
    }
}

// The send path asks for confirmation, builds and validates the list, records addresses, queues
// and then either closes the form or unticks what was written.
void TF_Notify::btnEnviarClick() {
    if (MessageDlg(QObject::tr("Deseja Enviar as Notificações?"), MsgDlgType::Confirmation,
                   MsgDlgBtn::Yes | MsgDlgBtn::No) != MsgDlgBtn::Yes)
        return;
    // Posts an edit still open in the grid, so a box ticked just before clicking counts.
    qryDestinatario->checkBrowseMode();
    if (!ExisteDestinatarioSelecionado()) {
        MessageDlg(QObject::tr("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique."),
                   MsgDlgType::Warning, MsgDlgBtn::OK);
        return;
    }
    try {
        listaNotificacoes = std::make_unique<ListaNotificacoes>();
        alimentarListaNotificacoes();
        // A refused list writes nothing and keeps the form open for the clerk to mend it.
        if (!validarListaDeEmail(*listaNotificacoes)) {
            listaNotificacoes.reset();
            return;
        }
        RegistraEmailsEntidade(*listaNotificacoes);
        QStringList gravadas;
        const bool todas = notificar(*listaNotificacoes, &gravadas);
        listaNotificacoes.reset();
        if (!todas) {
            // What was queued is unticked, so sending again queues only what failed.
            const db::Field& id = qryDestinatario->fieldByName(QStringLiteral("ID_ENTIDADE"));
            for (int r = 0; r < qryDestinatario->recordCount(); ++r) {
                if (!gravadas.contains(qryDestinatario->valueAt(r, id).toString())) continue;
                // Record numbers start at 1, while r counts from 0.
                qryDestinatario->setRecNo(r + 1);
                qryDestinatario->edit();
                qryDestinatario->fieldByName(QStringLiteral("SELECIONADO")).setAsInteger(0);
                qryDestinatario->post();
            }
            return;
        }
        MessageDlg(QObject::tr("Notificações Geradas com Sucesso!"), MsgDlgType::Warning, MsgDlgBtn::OK);
        // After a full success the form closes through the base form's exit button.
        B_Sair->click();
    } catch (const Abort&) {
        // Abort is passed on after the list is cleared; any other failure is shown here and keeps
        // the form open.
        listaNotificacoes.reset();
        throw;
    } catch (const std::exception& e) {
        listaNotificacoes.reset();
        // A database error's own message is preferred to the narrowed what() text.
        const auto* base = dynamic_cast<const db::DatabaseError*>(&e);
        MessageDlg(QObject::tr("Erro: ") + (base ? base->message() : QString::fromUtf8(e.what())),
                   MsgDlgType::Warning, MsgDlgBtn::OK);
    }
}

// Picks a stored text of this process by its code (column 1). The subject is replaced and the
// message appended, so text the clerk already typed stays.
void TF_Notify::btnLocalizarAssuntoClick() {
    if (!Pesquisa()) {
        MessageDlg(QObject::tr("A pesquisa não está disponível."), MsgDlgType::Warning, MsgDlgBtn::OK);
        return;
    }
    const std::optional<QVariant> escolhido = Pesquisa()(sqlAutoTexto(), 1);
    if (!escolhido || escolhido->isNull()) return;
    // Both lookups are limited to the current process, matching the rows sqlAutoTexto offered.
    const QString condicao = QStringLiteral("id_processo_notificacao = ") + numeroSql(idProcesso);
    edtAssunto->setText(core::BuscaCampo(QStringLiteral("BREXA.AUTO_TEXTO"), QStringLiteral("ASSUNTO"),
                                         QStringLiteral("ID_AUTO_TEXTO"), condicao, *escolhido)
                            .toString());
    meMensagens->appendPlainText(core::BuscaCampo(QStringLiteral("BREXA.AUTO_TEXTO"),
                                                  QStringLiteral("MENSAGEM"), QStringLiteral("ID_AUTO_TEXTO"),
                                                  condicao, *escolhido)
                                     .toString());
}

// Adds an address picked from the current row's entity to that row, after a ";" when the row
// already has one.
void TF_Notify::btnEmailDestinatarioClick() {
    if (!qryDestinatario->active() || qryDestinatario->isEmpty()) return;
    // Posts a pending edit so the code is read from the current, saved row.
    qryDestinatario->checkBrowseMode();
    if (!Pesquisa()) {
        MessageDlg(QObject::tr("A pesquisa não está disponível."), MsgDlgType::Warning, MsgDlgBtn::OK);
        return;
    }
    const qint64 codigo = qryDestinatario->fieldByName(QStringLiteral("CODIGO_CLIENTE")).asInteger();
    const std::optional<QVariant> escolhido = Pesquisa()(sqlEmailsDaEntidade(codigo), 1);
    if (!escolhido || escolhido->toString().isEmpty()) return;
    qryDestinatario->edit();
    db::Field& email = qryDestinatario->fieldByName(QStringLiteral("EMAIL"));
    email.setAsString(email.asString().trimmed().isEmpty()
                          ? escolhido->toString()
                          : email.asString() + QLatin1Char(';') + escolhido->toString());
    qryDestinatario->post();
}

QString TF_Notify::sqlEmailsDaEntidade(qint64 codigoCliente) const {
    return QStringLiteral("SELECT M.EMAIL \"Email\",\n"
                          "       CASE M.TIPO_MAIL WHEN 'FI' THEN 'Financeiro' WHEN 'FA' THEN 'Faturamento'\n"
                          "                        WHEN 'CO' THEN 'Comercial' WHEN 'EX' THEN 'Exportação'\n"
                          "                        WHEN 'PE' THEN 'Pessoal' WHEN 'CP' THEN 'Compras'\n"
                          "                        ELSE 'Transferencia de Arquivos' END \"Tipo de Email\"\n"
                          "  FROM BREXA_VEN.ENTIDADE_EMAIL M\n"
                          "  JOIN BREXA_VEN.ENTIDADE E ON E.ID_ENTIDADE = M.ID_ENTIDADE\n"
                          " WHERE E.CODIGO_ENTIDADE = %1\n"
                          "   AND NVL(M.TIPO_MAIL, ' ') <> '%2'")
        .arg(codigoCliente)
        .arg(tipoEmail(idProcesso, QStringLiteral("TODOS")));
}

QString TF_Notify::sqlAutoTexto() const {
    return QStringLiteral("SELECT ID_AUTO_TEXTO \"Código\", ASSUNTO \"Assunto\", MENSAGEM \"Mensagem\"\n"
                          "  FROM BREXA.AUTO_TEXTO\n"
                          " WHERE ID_PROCESSO_NOTIFICACAO = %1")
        .arg(numeroSql(idProcesso));
}

// Stores a copy of the attachment with the given entity id, where 0 means every recipient. The
// file name is the key, so a second file with that name from another folder is refused with a
// warning.
bool TF_Notify::adicionarAnexo(const TAnexo& anexo, double idEntidade) {
    auto novo = std::make_shared<TAnexo>(anexo);
    novo->idEntidade = idEntidade;
    const QString nome = novo->nomeArquivo.toString();
    if (listaAnexos.indexOf(nome) >= 0) {
        MessageDlg(QObject::tr("ATENÇÃO: O Arquivo") + QStringLiteral(" \" ") + nome + QStringLiteral("\"") +
                       QObject::tr(" já foi anexado. Por favor verifique."),
                   MsgDlgType::Warning, MsgDlgBtn::OK);
        return false;
    }
    listaAnexos.add(nome, std::move(novo));
    return true;
}

// A name not in the list is ignored.
void TF_Notify::removerAnexo(const QString& arquivo) {
    const int i = listaAnexos.indexOf(arquivo);
    if (i >= 0) listaAnexos.removeAt(i);
}

void TF_Notify::btnAnexarArquivoClick() {
    const QString caminho = escolheArquivo ? escolheArquivo() : QString();
    // Only an existing regular file is accepted; a cancelled dialog returns an empty path.
    if (caminho.isEmpty() || !QFileInfo(caminho).isFile()) return;
    TAnexo anexo;
    anexo.nomeArquivo = QFileInfo(caminho).fileName();
    anexo.caminhoArquivo = caminho;
    anexo.tamanhoArquivo = getTamanhoArquivoFormatado(caminho);
    // The list line appears only when adicionarAnexo accepted the file, so the list and
    // listaAnexos stay in step.
    if (adicionarAnexo(anexo, 0))
        new QTreeWidgetItem(lvAnexos, {anexo.nomeArquivo.toString(), anexo.tamanhoArquivo.toString()});
}

void TF_Notify::btnRemoverAnexoClick() {
    QTreeWidgetItem* linha = lvAnexos->currentItem();
    if (!linha) return;
    // The name is read before the line is deleted, because it is the key for listaAnexos.
    const QString nome = linha->text(0);
    delete linha;
    removerAnexo(nome);
}

void TF_Notify::lvAnexosDblClick() {
    QTreeWidgetItem* linha = lvAnexos->currentItem();
    if (!linha) return;
    const int i = listaAnexos.indexOf(linha->text(0));
    if (i < 0) return;
    // Opens a private copy, not the clerk's file, so the viewer works on the copy.
    AbreCopiaPrivada(listaAnexos.objeto(i)->caminhoArquivo.toString().trimmed());
}

// 1 ticks, 0 unticks, and any negative value inverts each row. Walking the dataset moves its
// cursor, so the bookmark brings the clerk back to the row they were on.
void TF_Notify::marcaTodos(int como) {
    db::Query& q = *qryDestinatario;
    if (!q.active() || q.isEmpty()) return;
    const db::Bookmark marca = q.bookmark();
    for (q.first(); !q.eof(); q.next()) {
        q.edit();
        db::Field& sel = q.fieldByName(QStringLiteral("SELECIONADO"));
        sel.setAsInteger(como < 0 ? (sel.asInteger() == 0 ? 1 : 0) : como);
        q.post();
    }
    if (q.bookmarkValid(marca)) q.gotoBookmark(marca);
}

void TF_Notify::b_SelecionarTodosClick() {
    marcaTodos(1);
}

void TF_Notify::b_DesmarcarTodosClick() {
    marcaTodos(0);
}

void TF_Notify::b_InverterSelecaoClick() {
    marcaTodos(-1);
}

// Copies the file into the session's private folder and asks the shell to open the copy. The
// result is false when the folder could not be made, the source is not a file, or the copy fails.
bool AbreCopiaPrivada(const QString& arquivo) {
    // One folder only the session's user can read, gone when the module unloads.
    static QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/brexa-XXXXXX"));
    const QFileInfo origem(arquivo);
    if (!pasta.isValid() || !origem.isFile()) return false;
    // The bare name: whatever folders the clerk's path held stay out of the copy's place.
    const QString copia = pasta.filePath(origem.fileName());
    // QFile::copy does not overwrite, so an earlier copy with the same name is removed first;
    // opening a second file of that name replaces the first copy.
    QFile::remove(copia);
    if (!QFile::copy(origem.absoluteFilePath(), copia)) return false;
    return shellService().open(copia);
}

} // namespace brexa::framework
