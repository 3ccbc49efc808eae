/*
 * Lists the company's notes that match the main query's emission-form filter and are still pending
 * or rejected, and lets the user tick them and pass each one to the document manager's resolve
 * step. Q_Nota feeds the grid, the counters and the tick buttons. ProcessaNotas reads the ticked
 * rows and can regenerate each note through RegeneraNFe before any of them is sent. The ids it
 * handles go into clause list 2, so a refresh keeps showing them even after their situation
 * changes. vEnviandoSefaz and qtdEnvio hold the state of a run and are reset by ProcessaNotas
 * itself.
 */
#include "TF_eDocContingenciaEPEC.h"

#include "ErroEdoc.h"
#include "RegrasDialogosEdoc.h"
#include "RetornoNFe.h"

#include "U_BREXA.h"
#include "forms/BaseCadastro.h"
#include "db/database.h"
#include "db/field.h"
#include "db/query.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "widgets/dbgrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace brexa::edoc_dialogs {

TF_eDocContingenciaEPEC::TF_eDocContingenciaEPEC(edocs::GerenciadorEdoc& gerenciador, QWidget* parent)
    : TF_DetailGrid5(parent), m_gerenciador(gerenciador) {
    // The object name and the window title are set before the toolbar is changed, so the base
    // form's buttons already exist when they are hidden.
    setObjectName(QStringLiteral("F_eDocContingenciaEPEC"));
    setWindowTitle(tr("Documentos em Contingência EPEC não Autorizados"));
    // Hiding the action removes the toolbar slot itself; disabling the buttons as well keeps a
    // shortcut from firing them.
    for (QAction* a : ToolBar1->actions()) {
        QWidget* w = ToolBar1->widgetForAction(a);
        if (w == B_Novo || w == B_Sair) a->setVisible(false);
    }
    B_Novo->setEnabled(false);
    B_Sair->setEnabled(false);
    Novo1->setVisible(false);
    // B_Grava keeps its slot but now starts a run without regeneration, through B_GravaClick.
    B_Grava->setText(tr("&Transmitir"));
    B_Grava->setToolTip(tr("Transmitir NFe"));
    // These three buttons are created here and wired at the end of the constructor; SpeedButton2
    // only closes the window.
    b_Resolver = framework::BotaoBarra(ToolBar1, "b_Resolver", tr("&Resolver"), tr("Resolver NFe"));
    b_localiza = framework::BotaoBarra(ToolBar1, "b_localiza", tr("&Localiza"), tr("Localizar NFe"));
    SpeedButton2 = framework::BotaoBarra(ToolBar1, "SpeedButton2", tr("&Sair"), tr("Fechar a janela"));

    auto* contadores = new QWidget(this);
    auto* hc = new QHBoxLayout(contadores);
    // Adds a caption plus an empty value label, and stores the value label in the member passed by
    // reference, so atualizaContadores can fill it later.
    const auto rotulo = [&](const QString& texto, QLabel*& valor, const char* nome) {
        hc->addWidget(new QLabel(texto, contadores));
        valor = new QLabel(contadores);
        valor->setObjectName(QString::fromLatin1(nome));
        hc->addWidget(valor);
    };
    rotulo(tr("Documentos Enviados:"), lblTransmQTD, "lblTransmQTD");
    rotulo(tr("Autorizados:"), lblAutorizadosQTD, "lblAutorizadosQTD");
    rotulo(tr("Com Erro:"), lblErrosQTD, "lblErrosQTD");
    hc->addStretch(1);
    // SpeedButton1 runs the same B_GravaClick as the toolbar's Transmitir button, so
    // HabilitaControles has to disable both.
    SpeedButton1 = new QPushButton(tr("&Grava"), contadores);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(tr("Gravar e fechar a tela"));
    hc->addWidget(SpeedButton1);
    Corpo()->addWidget(contadores);

    cxGrid1DBTableView1 = new widgets::DBGrid(this);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    // Each pair is a query field and its column caption; SEL has no caption and shows the tick
    // that MarcaNotas and ProcessaNotas read.
    cxGrid1DBTableView1->setColumns({{QStringLiteral("SEL"), QString()},
                                     {QStringLiteral("MODELO"), tr("Mod.")},
                                     {QStringLiteral("ESPECIE"), tr("Esp.")},
                                     {QStringLiteral("SERIE"), tr("Serie ")},
                                     {QStringLiteral("NUMERO_DOCUMENTO"), tr("Documento")},
                                     {QStringLiteral("ID_NOTA_FISCAL"), tr("Chave")},
                                     {QStringLiteral("MODO"), tr("Modo ")},
                                     {QStringLiteral("SITUACAO_NOTA"), tr("Situação")},
                                     {QStringLiteral("CODIGO_ENTIDADE_DEST"), tr("Destinatário")},
                                     {QStringLiteral("NOME_DEST"), tr("Razão Social")},
                                     {QStringLiteral("DATA_EMISSAO"), tr("Emissão")},
                                     {QStringLiteral("DATA_SAIDA_ENTRADA"), tr("Saída/Entrada")},
                                     {QStringLiteral("VALOR_TOTAL"), tr("Valor Total")},
                                     {QStringLiteral("CATEGORIA"), tr("Categoria ")},
                                     {QStringLiteral("CRIACAO"), tr("Usuário Criação")},
                                     {QStringLiteral("CHAVE_ACESSO"), tr("Chave de Acesso")}});
    Corpo()->addWidget(cxGrid1DBTableView1, 1);

    auto* marcas = new QWidget(this);
    auto* hm = new QHBoxLayout(marcas);
    b_MarcarTodos = new QPushButton(tr("Selecionar Todos"), marcas);
    b_MarcarTodos->setObjectName(QStringLiteral("b_MarcarTodos"));
    b_DesmarcarTodos = new QPushButton(tr("Desmarcar Todos"), marcas);
    b_DesmarcarTodos->setObjectName(QStringLiteral("b_DesmarcarTodos"));
    b_InverterSelecao = new QPushButton(tr("Inverter Seleção"), marcas);
    b_InverterSelecao->setObjectName(QStringLiteral("b_InverterSelecao"));
    b_Exportar = new QPushButton(tr("Exportar"), marcas);
    b_Exportar->setObjectName(QStringLiteral("b_Exportar"));
    // Exportar is wired below but starts hidden, so it only acts if some other code shows it.
    b_Exportar->setVisible(false);
    for (QPushButton* b : {b_MarcarTodos, b_DesmarcarTodos, b_InverterSelecao, b_Exportar}) hm->addWidget(b);
    hm->addStretch(1);
    Corpo()->addWidget(marcas);

    auto* progresso = new QGroupBox(tr("Progresso"), this);
    RichProgresso = new QTextEdit(progresso);
    RichProgresso->setObjectName(QStringLiteral("RichProgresso"));
    RichProgresso->setReadOnly(true);
    (new QHBoxLayout(progresso))->addWidget(RichProgresso);
    Corpo()->addWidget(progresso, 1);

    // The query is built with its SQL only and is first opened by b_localizaClick from FormShow;
    // MarcaNotas and ProcessaNotas open it themselves if that has not happened yet.
    Q_Nota = std::make_unique<db::Query>();
    Q_Nota->setObjectName(QStringLiteral("Q_Nota"));
    Q_Nota->setSQL(SqlNota());
    // The tick edits made by MarcaNotas are posted to this query and ProcessaNotas reads them back
    // from its rows.
    Q_Nota->setCachedUpdates(true);

    // Works for both QToolButton and QPushButton because the clicked signal is taken from the
    // pointer's own type; every handler runs through guard.
    const auto liga = [this](auto* b, std::function<void()> h) {
        connect(b, &std::remove_pointer_t<decltype(b)>::clicked, this, [h] { guard(h); });
    };
    liga(b_Resolver, [this] { b_ResolverClick(); });
    liga(b_localiza, [this] { b_localizaClick(); });
    liga(SpeedButton2, [this] { close(); });
    liga(SpeedButton1, [this] { B_GravaClick(); });
    // MarcaNotas takes the mode the header lists: 1 ticks all, 0 unticks all, 2 inverts.
    liga(b_MarcarTodos, [this] { MarcaNotas(1); });
    liga(b_DesmarcarTodos, [this] { MarcaNotas(0); });
    liga(b_InverterSelecao, [this] { MarcaNotas(2); });
    liga(b_Exportar, [this] {
        // Exports only when the query is open and has rows; otherwise the click does nothing.
        if (Q_Nota->active() && !Q_Nota->isEmpty()) core::ExportaGridExcel(*cxGrid1DBTableView1);
    });
    resize(980, 600);

    // The documents this dialog processed stay listed for its whole life, and only for it.
    core::LimpaClausulaIn(2);
}

TF_eDocContingenciaEPEC::~TF_eDocContingenciaEPEC() = default;

QString TF_eDocContingenciaEPEC::SqlNota() {
    return QStringLiteral(
        "SELECT /*9038*/ CASE WHEN nf.situacao IN ('P', 'D', 'R') THEN 1 ELSE 0 END sel,\n"
        "       coalesce(m.codigo, '55') modelo, nf.especie, nf.serie, nf.numero_documento,\n"
        "       substr(brexa_nfe.descricao_situacao(nf.situacao, 'NF'), 1, 100) situacao_nota,\n"
        "       substr(brexa_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) modo,\n"
        "       nf.categoria, nf.id_entidade_dest, e.codigo_entidade codigo_entidade_dest, nf.nome_dest,\n"
        "       nf.data_emissao, nf.data_saida_entrada, nf.valor_total,\n"
        "       nf.usuario_criacao || ' ' || to_char(nf.data_criacao, 'dd/mm/yyyy hh24:mi:ss') criacao,\n"
        "       nf.id_nota_fiscal, nf.chave_acesso, nf.situacao, nf.codigo_empresa, nf.tipo_documento,\n"
        "       nf.forma_emissao, nf.peso_bruto, e.nome razao,\n"
        "       count(*) FILTER (WHERE nf.situacao IN ('R', 'P')) OVER () qtd_erros,\n"
        "       count(*) FILTER (WHERE nf.situacao = 'A') OVER () qtd_autorizados,\n"
        "       count(*) OVER () qtd_total\n"
        "  FROM brexa_nfe.nota_fiscal nf\n"
        "  JOIN brexa_ven.entidade e ON e.id_entidade = nf.id_entidade_dest\n"
        "  LEFT JOIN brexa_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = nf.id_modelo_documento_efd\n"
        " WHERE nf.forma_emissao = 4\n"
        "   AND (nf.situacao IN ('P', 'R')\n"
        "        OR nf.id_nota_fiscal IN (SELECT c.numero FROM brexa.clausula_in c WHERE c.chave = 2))\n"
        " ORDER BY nf.numero_documento, nf.id_nota_fiscal");
}

QString TF_eDocContingenciaEPEC::SqlNotaOrigem() {
    return QStringLiteral(
        "SELECT sequencial_nota, origem FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = :p_id_nota_fiscal");
}

QString TF_eDocContingenciaEPEC::SqlItensOrigem() {
    return QStringLiteral(
        "SELECT i.id_item_saida_produto id_item FROM brexa_ven.item_saida_produto i\n"
        " WHERE :origem = 'F' AND i.sequencial_nota_saida = :sequencial_nota\n"
        "UNION SELECT s.sequencial_item_nota_servico FROM brexa_mat.item_nota_servico s\n"
        " WHERE :origem = 'A' AND s.sequencial_nota_saida = :sequencial_nota\n"
        "UNION SELECT ie.sequencial_item_entrada FROM brexa_mat.item_entrada ie\n"
        " WHERE :origem = 'ES' AND ie.sequencial_nota_entrada = :sequencial_nota\n"
        "UNION SELECT ien.id_item_especie_nota FROM brexa_pec.item_especie_nota ien\n"
        " WHERE :origem IN ('FEA', 'FE') AND ien.sequencial_nota_entrada = :sequencial_nota\n"
        "UNION SELECT idn.id_item_descricao_nota FROM brexa_pec.item_descricao_nota idn\n"
        " WHERE :origem IN ('FEM', 'FE') AND idn.sequencial_nota_entrada = :sequencial_nota\n"
        "UNION SELECT dci.id_devolucao_cliente_item\n"
        "  FROM brexa_ven.devolucao_cliente_item dci\n"
        "  JOIN brexa_ven.devolucao_cliente_nota dcn ON dcn.id_devolucao_cliente_nota = dci.id_devolucao_cliente_nota\n"
        "  JOIN brexa_ven.devolucao_cliente dc ON dc.id_devolucao_cliente = dcn.id_devolucao_cliente\n"
        " WHERE :origem = 'DS' AND dc.sequencial_nota_entrada = :sequencial_nota\n"
        "UNION SELECT ind.id_item_nota_devolucao\n"
        "  FROM brexa_pec.item_nota_devolucao ind\n"
        "  JOIN brexa_mat.entrada_nota_devolucao ed ON ed.id_entrada_nota_devolucao = ind.id_entrada_nota_devolucao\n"
        "  JOIN brexa_mat.nota_devolucao nd ON nd.id_nota_devolucao = ed.id_nota_devolucao\n"
        " WHERE :origem = 'DE' AND nd.sequencial_nota_saida = :sequencial_nota\n"
        " ORDER BY 1");
}

void TF_eDocContingenciaEPEC::FormShow() {
    TF_DetailGrid5::FormShow();
    // Loads the list as soon as the form is shown, so the grid and the counters start filled.
    b_localizaClick();
}

void TF_eDocContingenciaEPEC::b_localizaClick() {
    // Closing before opening makes the query run again, so notes whose situation changed since the
    // last load appear or drop out.
    Q_Nota->close();
    Q_Nota->open();
    cxGrid1DBTableView1->setDataSet(Q_Nota.get());
    atualizaContadores();
}

void TF_eDocContingenciaEPEC::atualizaContadores() {
    // An empty result has no row to read a total from, so 0 is used instead. That is also why the
    // other two labels fall back to "0".
    const int total = Q_Nota->isEmpty() ? 0 : int(Q_Nota->fieldByName(QStringLiteral("qtd_total")).asInteger());
    lblTransmQTD->setText(TextoEnviados(qtdEnvio, total));
    lblAutorizadosQTD->setText(
        Q_Nota->isEmpty() ? QStringLiteral("0") : Q_Nota->fieldByName(QStringLiteral("qtd_autorizados")).asString());
    lblErrosQTD->setText(Q_Nota->isEmpty() ? QStringLiteral("0")
                                           : Q_Nota->fieldByName(QStringLiteral("qtd_erros")).asString());
}

void TF_eDocContingenciaEPEC::ContaEnvio() {
    // Counts only while ProcessaNotas has a run in progress.
    if (!vEnviandoSefaz) return;
    const int total = Q_Nota->isEmpty() ? 0 : int(Q_Nota->fieldByName(QStringLiteral("qtd_total")).asInteger());
    // ProximoEnvio gets the total of listed rows and, as the header states, caps the count at that
    // total.
    qtdEnvio = ProximoEnvio(qtdEnvio, total);
    lblTransmQTD->setText(TextoEnviados(qtdEnvio, total));
}

void TF_eDocContingenciaEPEC::MarcaNotas(int modo) {
    if (!Q_Nota->active()) Q_Nota->open();
    // The ticks are read in one pass and written back in a second one, because InverteSelecao and
    // MarcaTodos work on the whole list at once.
    QVector<int> sel;
    for (Q_Nota->first(); !Q_Nota->eof(); Q_Nota->next())
        sel << int(Q_Nota->fieldByName(QStringLiteral("sel")).asInteger());
    const QVector<int> novas = modo == 2 ? edocs::InverteSelecao(sel) : edocs::MarcaTodos(sel, modo);
    int i = 0;
    for (Q_Nota->first(); !Q_Nota->eof(); Q_Nota->next(), ++i) {
        Q_Nota->edit();
        // value(i) gives 0 for an index beyond the returned list, so an extra row ends up
        // unticked.
        Q_Nota->fieldByName(QStringLiteral("sel")).setAsInteger(novas.value(i));
        Q_Nota->post();
    }
    // Leaves the grid on the first row once the second pass has reached the end.
    Q_Nota->first();
}

void TF_eDocContingenciaEPEC::B_GravaClick() {
    ProcessaNotas(false);
}

void TF_eDocContingenciaEPEC::b_ResolverClick() {
    ProcessaNotas(true);
}

void TF_eDocContingenciaEPEC::HabilitaControles(bool habilita) {
    // These are the three buttons that start a run, switched off so that a second run cannot start
    // while one is in progress.
    B_Grava->setEnabled(habilita);
    b_Resolver->setEnabled(habilita);
    SpeedButton1->setEnabled(habilita);
}

void TF_eDocContingenciaEPEC::ExibeProgresso(const QString& texto, const QColor& cor) {
    QTextCharFormat formato;
    formato.setForeground(cor);
    // Black text stays normal weight and any other colour is bold. That is how the red wait line
    // stands out from the black closing line.
    formato.setFontWeight(cor == QColor(Qt::black) ? QFont::Normal : QFont::Bold);
    QTextCursor c(RichProgresso->document());
    c.movePosition(QTextCursor::End);
    // A new block is added only after existing text, so the first message has no empty line above
    // it.
    if (!RichProgresso->document()->isEmpty()) c.insertBlock();
    c.insertText(texto, formato);
}

void TF_eDocContingenciaEPEC::CopiaLogGerenciador() {
    RichProgresso->clear();
    // The manager's log replaces all the text in the panel, including the red wait line written
    // earlier in the run.
    RichProgresso->setHtml(m_gerenciador.logHtml());
}

void TF_eDocContingenciaEPEC::ProcessaNotas(bool regenera) {
    // Regenerating rewrites the notes: a clerk who may not change records may not run it, and
    // then nothing of the run is sent either.
    if (regenera && framework::LeDireitos(this).NO_Update) {
        // The refusal is thrown before the controls are disabled, so nothing has to be restored.
        MessageDlg(tr("Atenção! Usuário sem permissão para regenerar as notas."), MsgDlgType::Warning,
                   MsgDlgBtn::OK);
        throw Abort();
    }
    HabilitaControles(false);
    vEnviandoSefaz = true;
    // Whether the run ends normally or by an exception, the buttons come back and the run flag
    // drops, so ContaEnvio stops counting.
    const auto fim = qScopeGuard([this] {
        HabilitaControles(true);
        vEnviandoSefaz = false;
        RichProgresso->setFocus();
    });
    if (!Q_Nota->active()) Q_Nota->open();
    // Lists 1 and 10 are emptied for each run; list 2 only grows, so the rows handled earlier stay
    // on the grid after a refresh.
    core::LimpaClausulaIn(1);
    core::LimpaClausulaIn(10);
    QList<edocs::NotaSelecionada> marcadas;
    for (Q_Nota->first(); !Q_Nota->eof(); Q_Nota->next()) {
        if (Q_Nota->fieldByName(QStringLiteral("sel")).asInteger() != 1) continue;
        const qint64 id = Q_Nota->fieldByName(QStringLiteral("id_nota_fiscal")).asInteger();
        if (regenera) {
            try {
                // Regeneration happens while the rows are scanned, before any note is resolved. A
                // failure turns into ErroEdoc and leaves the method, so no note of that run is
                // sent, though notes regenerated before it stay regenerated.
                RegeneraNFe(id);
            } catch (const std::exception& e) {
                throw edocs::ErroEdoc(edocs::TextoErro(e));
            }
        }
        // The id is kept both in this run's list 1 and in the dialog's list 2, which SqlNota
        // reads.
        core::InsereClausulaIn(1, double(id));
        core::InsereClausulaIn(2, double(id));
        edocs::NotaSelecionada n;
        n.id_nota_fiscal = id;
        n.numero_documento = Q_Nota->fieldByName(QStringLiteral("numero_documento")).asString();
        n.serie = Q_Nota->fieldByName(QStringLiteral("serie")).asString();
        n.situacao = Q_Nota->fieldByName(QStringLiteral("situacao")).asString();
        n.chave_acesso = Q_Nota->fieldByName(QStringLiteral("chave_acesso")).asString();
        n.forma_emissao = int(Q_Nota->fieldByName(QStringLiteral("forma_emissao")).asInteger());
        n.tipo_documento = int(Q_Nota->fieldByName(QStringLiteral("tipo_documento")).asInteger());
        n.codigo_empresa = int(Q_Nota->fieldByName(QStringLiteral("codigo_empresa")).asInteger());
        marcadas << n;
    }
    // The count is reset just before sending, so regeneration and the row scan are not counted as
    // sent documents.
    qtdEnvio = 0;
    RichProgresso->clear();
    ExibeProgresso(tr("Aguarde o processamento em vermelho"), QColor(Qt::red));
    // Only the ticked documents go to the resolve road: an unticked one was left out on purpose.
    for (const edocs::NotaSelecionada& n : marcadas) {
        // Each note is resolved on its own, so the sent counter can move on after every one.
        // Example: with 3 ticked notes out of 5 listed, the counter ends at 3 of 5.
        m_gerenciador.resolve({n});
        ContaEnvio();
    }
    CopiaLogGerenciador();
    ExibeProgresso(tr("Processo Concluído"), QColor(Qt::black));
}

void TF_eDocContingenciaEPEC::RegeneraNFe(qint64 idNotaFiscal) {
    // Without the connection named Data_Base nothing is regenerated and the caller gets ErroEdoc.
    db::Database* base = db::Database::find(QStringLiteral("Data_Base"));
    if (!base) throw edocs::ErroEdoc(tr("Banco de dados não conectado."));
    db::Query rpl(*base);
    // The same query object switches replication mode on and off. It is switched off on both the
    // error path and the success path.
    const auto replicacao = [&rpl](bool liga) {
        rpl.setSQL(liga ? QStringLiteral("CALL pkg_rpl.enable_replication_mode()")
                        : QStringLiteral("CALL pkg_rpl.disable_replication_mode()"));
        rpl.execSQL();
    };
    try {
        // The note and all its items, or nothing: a transaction of its own (a savepoint inside
        // the caller's, whose commit stays the caller's).
        db::Database::Unit unidade(*base);
        // Replication mode is switched on inside the unit, so an error while switching it on also
        // reaches the catch and switches it off.
        replicacao(true);
        db::Query nota(*base);
        nota.setSQL(SqlNotaOrigem());
        nota.paramByName(QStringLiteral("p_id_nota_fiscal")).setAsInteger(idNotaFiscal);
        nota.open();
        if (nota.eof()) throw edocs::ErroEdoc(tr("NFe %1 não encontrada.").arg(idNotaFiscal));
        // The sequence number is kept as a QVariant and passed on unchanged to both later
        // statements.
        const QVariant sequencial = nota.fieldByName(QStringLiteral("sequencial_nota")).value();
        const QString origem = nota.fieldByName(QStringLiteral("origem")).asString();
        db::Query gera(*base);
        gera.setSQL(QStringLiteral("CALL pkg_nota_fiscal.gerar_nfe(:sequencial_nota, :origem, 1)"));
        gera.paramByName(QStringLiteral("sequencial_nota")).setValue(sequencial);
        gera.paramByName(QStringLiteral("origem")).setAsString(origem);
        gera.execSQL();
        db::Query itens(*base);
        itens.setSQL(SqlItensOrigem());
        itens.paramByName(QStringLiteral("origem")).setAsString(origem);
        itens.paramByName(QStringLiteral("sequencial_nota")).setValue(sequencial);
        itens.open();
        db::Query item(*base);
        // The call is prepared once and its parameters are set again for each item row.
        item.setSQL(QStringLiteral("CALL pkg_item_nota.gerar_item_nfe(:id_item, :origem, 1)"));
        for (; !itens.eof(); itens.next()) {
            item.paramByName(QStringLiteral("id_item")).setValue(itens.field(0).value());
            item.paramByName(QStringLiteral("origem")).setAsString(origem);
            item.execSQL();
        }
        // Marks the unit as successful; without this line the unit ends without success when it
        // leaves scope.
        unidade.finish(true);
    } catch (...) {
        // Locals of the try block, the unit among them, are destroyed before this handler runs, so
        // the unit has ended before replication mode is switched off.
        replicacao(false);
        throw;
    }
    replicacao(false);
}

} // namespace brexa::edoc_dialogs
