// The manager's grid sheets: romaneios and cattle purchase orders (whose notes go the NF-e road),
// trips, CT-e and MDF-e (listed; their roads come later), the romaneio entries and the
// following of a romaneio's trips and MDF-e.
#include "TF_eDoc.h"

#include "ErroEdoc.h"
#include "RoteiroNFSe.h"
#include "RotinasSaidas.h"

#include "U_BREXA.h"
#include "db/field.h"
#include "db/query.h"
#include "dialogs/Messages.h"
#include "widgets/dbgrid.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace brexa::edocs {

namespace {

using Coluna = widgets::DataSetModel::Column;

// Builds the grid's tick column, bound to the dataset field `sel`, which every grid query below
// computes. It has no caption, is 28 pixels wide and is not marked read-only, unlike the text
// columns, so the clerk can tick it in the grid.
Coluna colunaSel() {
    Coluna c;
    c.field = QStringLiteral("sel");
    c.title = QString();
    c.checkBox = true;
    c.width = 28;
    return c;
}

// Builds a read-only text column; the width defaults to 90 pixels when none is given. The field
// name is read as Latin-1, so it must match a column alias in the sheet's SQL exactly (for example
// "situacao_nota" from DESCRICOES).
Coluna colunaTexto(const char* campo, const QString& titulo, int largura = 90) {
    Coluna c;
    c.field = QString::fromLatin1(campo);
    c.title = titulo;
    c.readOnly = true;
    c.width = largura;
    return c;
}

// The situation and mode descriptions of a document's letter and mode.
#define DESCRICOES(t)                                                                                   \
    "       substr(brexa_nfe.descricao_situacao(" t ".situacao, 'NF'), 1, 100) situacao_nota,\n"        \
    "       substr(brexa_nfe.descricao_forma_emissao(" t ".forma_emissao), 1, 100) modo,\n"

// The CT-e columns of the trip and CT-e sheets: ticked when in typing or processing and not a
// document issued outside the system.
#define COLUNAS_CTE                                                                                     \
    "SELECT CASE WHEN c.situacao IN ('P', 'D') AND coalesce(k.documento_emitido_fora_sistema, 0) = 0\n" \
    "            THEN 1 ELSE 0 END sel,\n"                                                              \
    "       c.id_cte, c.id_cte_viagem, c.codigo_empresa, c.numero_documento, c.serie, c.especie,\n"    \
    "       c.situacao, coalesce(c.forma_emissao, 1) forma_emissao,\n" DESCRICOES("c")                  \
    "       c.nome_dest, c.data_emissao, c.valor_total, c.chave_acesso, c.cnpj\n"                     \
    "  FROM brexa_fis.cte c\n"                                                                        \
    "  LEFT JOIN brexa_fis.categoria_cte k ON k.sequencial_categoria_cte = c.sequencial_categoria_cte\n"

// The MDF-e columns use the same 'P'/'D' tick rule as the NF-e lists, with no check for documents
// issued outside the system as the CT-e columns have. A null forma_emissao is read as 1, as in
// every other list here.
#define COLUNAS_MDFE                                                                                    \
    "SELECT CASE WHEN m.situacao IN ('P', 'D') THEN 1 ELSE 0 END sel,\n"                                \
    "       m.id_mdfe, m.codigo_empresa, m.numero_mdfe, m.serie, m.situacao,\n"                        \
    "       coalesce(m.forma_emissao, 1) forma_emissao,\n" DESCRICOES("m")                              \
    "       m.uf_inicio, m.uf_fim, m.data_emissao, m.chave_acesso, m.emitente_cnpj\n"                  \
    "  FROM brexa_fis.mdfe m\n"

} // namespace

// The notes of the romaneios whose numbers the caller stored under IN-list key 14, pre-ticked when
// in situation 'P' or 'D'. The reentrega column is the text 'Sim' or 'Não', and SelecionaRomaneios
// counts re-deliveries by comparing against 'Sim', so the two must change together.
QString TF_eDoc::SqlRomaneio() {
    return QStringLiteral(
        "SELECT CASE WHEN n.situacao IN ('P', 'D') THEN 1 ELSE 0 END sel,\n"
        "       n.id_nota_fiscal, p.sequencial_romaneio, n.codigo_empresa, n.numero_documento, n.serie,\n"
        "       n.especie, n.situacao, coalesce(n.forma_emissao, 1) forma_emissao,\n" DESCRICOES("n")
        "       n.nome_dest, n.data_emissao, n.valor_total, ns.peso_bruto, n.chave_acesso,\n"
        "       CASE WHEN coalesce(p.reentrega, 0) = 1 THEN 'Sim' ELSE 'Não' END reentrega,\n"
        "       ns.sequencial_pedido\n"
        "  FROM brexa_nfe.nota_fiscal n\n"
        "  JOIN brexa_mat.nota_saida ns ON ns.sequencial_nota_saida = n.sequencial_nota_saida\n"
        "  JOIN brexa_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido\n"
        " WHERE p.sequencial_romaneio IN (SELECT c.numero FROM brexa.clausula_in c WHERE c.chave = 14)\n"
        " ORDER BY p.sequencial_romaneio, n.numero_documento, n.id_nota_fiscal");
}

// The one parameter :id_ordem_compra_gado appears in both halves of the UNION and is set once by
// preparaOrdemCompra. The outer SELECT * lets a single ORDER BY sort both halves. The return notes
// get a NULL categoria cast to numeric so the union's column types match, and a note missing from
// vw_nfe2 shows the model '55'.
QString TF_eDoc::SqlOrdemCompra() {
    // The settlements' incoming notes and their outgoing return notes, once the settlement is
    // closed or the note has left typing for good.
    return QStringLiteral(
        "SELECT * FROM (\n"
        "SELECT CASE WHEN n.situacao IN ('P', 'D') THEN 1 ELSE 0 END sel,\n"
        "       n.id_nota_fiscal, n.codigo_empresa, coalesce(v.\"mod_B06\", '55') modelo, n.especie, n.serie,\n"
        "       n.numero_documento, n.situacao, coalesce(n.forma_emissao, 1) forma_emissao,\n" DESCRICOES("n")
        "       ne.sequencial_categoria_entrada categoria, n.nome_dest, n.data_emissao, n.valor_total,\n"
        "       n.chave_acesso, 'Entrada' tipo\n"
        "  FROM brexa_pec.acerto a\n"
        "  JOIN brexa_pec.acerto_nota_fiscal an ON an.sequencial_acerto = a.sequencial_acerto\n"
        "  JOIN brexa_mat.nota_entrada ne ON ne.sequencial_nota_entrada = an.sequencial_nota_entrada\n"
        "  JOIN brexa_nfe.nota_fiscal n ON n.id_nota_fiscal = ne.id_nota_fiscal\n"
        "  LEFT JOIN brexa_nfe.vw_nfe2 v ON v.id_nota = n.id_nota_fiscal\n"
        " WHERE a.id_ordem_compra_gado = :id_ordem_compra_gado\n"
        "   AND ne.origem IN ('F', 'P')\n"
        "   AND (a.situacao = 'F' OR n.situacao IN ('A', 'C', 'G'))\n"
        "UNION ALL\n"
        "SELECT CASE WHEN n.situacao IN ('P', 'D') THEN 1 ELSE 0 END sel,\n"
        "       n.id_nota_fiscal, n.codigo_empresa, coalesce(v.\"mod_B06\", '55') modelo, n.especie, n.serie,\n"
        "       n.numero_documento, n.situacao, coalesce(n.forma_emissao, 1) forma_emissao,\n" DESCRICOES("n")
        "       CAST(NULL AS numeric) categoria, n.nome_dest, n.data_emissao, n.valor_total,\n"
        "       n.chave_acesso, 'Saída' tipo\n"
        "  FROM brexa_pec.acerto a\n"
        "  JOIN brexa_pec.acerto_nota_devolucao ad ON ad.sequencial_acerto = a.sequencial_acerto\n"
        "  JOIN brexa_nfe.nota_fiscal n ON n.sequencial_nota_saida = ad.sequencial_nota_saida\n"
        "  LEFT JOIN brexa_nfe.vw_nfe2 v ON v.id_nota = n.id_nota_fiscal\n"
        " WHERE a.id_ordem_compra_gado = :id_ordem_compra_gado\n"
        "   AND (a.situacao = 'F' OR n.situacao IN ('A', 'C', 'G'))) o\n"
        " ORDER BY o.tipo, o.numero_documento, o.id_nota_fiscal");
}

// The CT-e of the trips listed under IN-list key 14, the same key the romaneio list reads;
// gerenciarRomaneio clears that key when the form closes. habilitaEdoc_Nfe_Cte replaces this SQL
// with SqlViagemCteNfe once a romaneio's trips are followed.
QString TF_eDoc::SqlViagem() {
    return QStringLiteral(COLUNAS_CTE
                          " WHERE c.id_cte_viagem IN (SELECT i.numero FROM brexa.clausula_in i WHERE i.chave = 14)\n"
                          " ORDER BY c.id_cte_viagem, c.numero_documento, c.id_cte");
}

// The CT-e linked to the orders of one romaneio through cte_viagem_pedido. habilitaEdoc_Nfe_Cte
// installs this SQL, and AjustaBotoesAba later only rebinds :sequencial_romaneio, so that rebind
// depends on this SQL being the one installed.
QString TF_eDoc::SqlViagemCteNfe() {
    return QStringLiteral(COLUNAS_CTE
                          " WHERE c.id_cte IN (SELECT vp.id_cte\n"
                          "                      FROM brexa_fis.cte_viagem_pedido vp\n"
                          "                      JOIN brexa_ven.pedido p ON p.sequencial_pedido = vp.sequencial_pedido\n"
                          "                     WHERE p.sequencial_romaneio = :sequencial_romaneio)\n"
                          " ORDER BY c.id_cte_viagem, c.numero_documento, c.id_cte");
}

// The standalone CT-e listed under IN-list key 15.
QString TF_eDoc::SqlCte() {
    return QStringLiteral(COLUNAS_CTE
                          " WHERE c.id_cte IN (SELECT i.numero FROM brexa.clausula_in i WHERE i.chave = 15)\n"
                          " ORDER BY c.numero_documento, c.id_cte");
}

// The MDF-e listed under IN-list key 16. verificarMDFeRomaneioViagem swaps this SQL for
// SqlMDFeRomaneioViagem, and AjustaBotoesAba reopens with whichever SQL is currently installed.
QString TF_eDoc::SqlMDFe() {
    return QStringLiteral(COLUNAS_MDFE
                          " WHERE m.id_mdfe IN (SELECT i.numero FROM brexa.clausula_in i WHERE i.chave = 16)\n"
                          " ORDER BY m.numero_mdfe, m.id_mdfe");
}

// A zero disables its own branch. For example, romaneio 120 with trip 0 matches only MDF-e of
// romaneio 120, and romaneio 0 with trip 0 matches nothing.
QString TF_eDoc::SqlMDFeRomaneioViagem() {
    return QStringLiteral(COLUNAS_MDFE
                          " WHERE (m.sequencial_romaneio = :sequencial_romaneio AND :sequencial_romaneio <> 0)\n"
                          "    OR (m.id_cte_viagem = :id_cte_viagem AND :id_cte_viagem <> 0)\n"
                          " ORDER BY m.numero_mdfe, m.id_mdfe");
}

// DISTINCT and the ordering put the lowest trip id in the first row, and VerificaViagemRomaneio
// keeps only that first row.
QString TF_eDoc::SqlVerificaFatNFeCTe() {
    // The trips whose ordered invoices belong to the romaneio and travel under a CT-e.
    return QStringLiteral("SELECT DISTINCT vp.id_cte_viagem\n"
                          "  FROM brexa_fis.cte_viagem_pedido vp\n"
                          "  JOIN brexa_mat.nota_saida ns ON ns.sequencial_pedido = vp.sequencial_pedido\n"
                          "  JOIN brexa_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido\n"
                          "  JOIN brexa_fis.cte c ON c.id_cte = vp.id_cte\n"
                          " WHERE p.sequencial_romaneio = :sequencial_romaneio\n"
                          " ORDER BY vp.id_cte_viagem");
}

#undef COLUNAS_CTE
#undef COLUNAS_MDFE
#undef DESCRICOES

// Builds the five grid datasets and their grids. The sheets and their layouts must already exist,
// because each grid is inserted into its sheet's layout. Cached updates keep the clerk's ticks in
// memory only, and every cancelUpdates below discards them.
void TF_eDoc::montaAbasGrade() {
    // Each call replaces the previous query object for that sheet, with its own SQL and object
    // name.
    const auto consulta = [this](std::unique_ptr<db::Query>& q, const char* nome, const QString& sql) {
        q = std::make_unique<db::Query>();
        q->setObjectName(QString::fromLatin1(nome));
        q->setCachedUpdates(true);
        q->setSQL(sql);
    };
    consulta(Q_Romaneio, "Q_Romaneio", SqlRomaneio());
    consulta(Q_OrdemCompra, "Q_OrdemCompra", SqlOrdemCompra());
    consulta(Q_Viagem, "Q_Viagem", SqlViagem());
    consulta(Q_Cte, "Q_Cte", SqlCte());
    consulta(Q_MDFe, "Q_MDFe", SqlMDFe());
    montaAbaNFSe();
    // Opening the romaneio list records its first romaneio (see Q_RomaneioAfterOpen). Moving
    // through the list is run inside guard, while the open hook is called directly.
    Q_Romaneio->afterOpen = [this](db::DataSet&) { Q_RomaneioAfterOpen(); };
    Q_Romaneio->afterScroll = [this](db::DataSet&) {
        guard([this] { Q_RomaneioAfterScroll(); });
    };

    const auto grade = [](QWidget* aba, const char* nome, db::Query* q, const QList<Coluna>& colunas) {
        auto* g = new widgets::DBGrid(aba);
        g->setObjectName(QString::fromLatin1(nome));
        g->setDataSet(q);
        g->setColumns(colunas);
        // The grid goes to the top of the sheet's layout (index 0) with stretch 1, so it takes the
        // spare height. The static_cast requires that layout to be a QVBoxLayout.
        static_cast<QVBoxLayout*>(aba->layout())->insertWidget(0, g, 1);
        return g;
    };
    // The columns shared by the romaneio and purchase-order grids, with the tick column first.
    const QList<Coluna> notas = {colunaSel(),
                                 colunaTexto("id_nota_fiscal", tr("ID"), 70),
                                 colunaTexto("numero_documento", tr("Documento")),
                                 colunaTexto("serie", tr("Série"), 45),
                                 colunaTexto("situacao_nota", tr("Situação"), 110),
                                 colunaTexto("modo", tr("Modo"), 90),
                                 colunaTexto("nome_dest", tr("Razão Social"), 220),
                                 colunaTexto("data_emissao", tr("Data Emissão")),
                                 colunaTexto("valor_total", tr("Valor"))};
    QList<Coluna> romaneio = notas;
    // Index 1 puts the romaneio number right after the tick column: sel, Romaneio, ID, Documento,
    // and so on.
    romaneio.insert(1, colunaTexto("sequencial_romaneio", tr("Romaneio"), 80));
    romaneio << colunaTexto("peso_bruto", tr("Peso Bruto")) << colunaTexto("reentrega", tr("Reentrega"), 70);
    DBTVRomaneio = grade(TabSheetRomaneio, "DBTVRomaneio", Q_Romaneio.get(), romaneio);
    QList<Coluna> ordem = notas;
    // Modelo goes in at index 2 and Espécie at index 3, after it, giving sel, ID, Modelo, Espécie,
    // Documento, and so on. The ID column is hidden again by preparaOrdemCompra.
    ordem.insert(2, colunaTexto("modelo", tr("Modelo"), 50));
    ordem.insert(3, colunaTexto("especie", tr("Espécie"), 60));
    ordem << colunaTexto("categoria", tr("Categoria"), 70) << colunaTexto("tipo", tr("Tipo"), 60);
    DBTVOrdemCompra = grade(TabSheetOrdemCompra, "DBTVOrdemCompra", Q_OrdemCompra.get(), ordem);
    const QList<Coluna> ctes = {colunaSel(),
                                colunaTexto("id_cte", tr("ID"), 70),
                                colunaTexto("id_cte_viagem", tr("Viagem"), 70),
                                colunaTexto("numero_documento", tr("Documento")),
                                colunaTexto("serie", tr("Série"), 45),
                                colunaTexto("situacao_nota", tr("Situação"), 110),
                                colunaTexto("modo", tr("Modo"), 90),
                                colunaTexto("nome_dest", tr("Razão Social"), 220),
                                colunaTexto("data_emissao", tr("Data Emissão")),
                                colunaTexto("valor_total", tr("Valor"))};
    // The trip and CT-e sheets share one column list because both queries come from COLUNAS_CTE.
    cxGridDBTViagem = grade(TabSheetViagem, "cxGridDBTViagem", Q_Viagem.get(), ctes);
    cxGridDBTCTeAvulso = grade(TabSheetCTe, "cxGridDBTCTeAvulso", Q_Cte.get(), ctes);
    cxGridDBTVMDFe = grade(TabSheetMDFe, "cxGridDBTVMDFe", Q_MDFe.get(),
                           {colunaSel(), colunaTexto("numero_mdfe", tr("MDFe")), colunaTexto("serie", tr("Série"), 45),
                            colunaTexto("situacao_nota", tr("Situação"), 110), colunaTexto("modo", tr("Modo"), 90),
                            colunaTexto("uf_inicio", tr("UF Início"), 60), colunaTexto("uf_fim", tr("UF Fim"), 60),
                            colunaTexto("data_emissao", tr("Data Emissão"))});
}

// A sheet counts as visible when its tab is shown, whether or not it is the current one. A widget
// that is not a page gives index -1, which reads as not visible.
bool TF_eDoc::abaVisivel(QWidget* aba) const {
    return PageControl1->isTabVisible(PageControl1->indexOf(aba));
}

// Leaves only the given sheet's tab visible and makes it current. The blocker keeps PageControl1
// from emitting signals during these changes. m_abaAtual records the sheet the form was opened on.
void TF_eDoc::mostraSomente(QWidget* aba) {
    const QSignalBlocker bloqueio(PageControl1);
    m_abaAtual = aba;
    for (QWidget* t : {TabSheetNFe, TabSheetCTe, TabSheetNFSe, TabSheetRomaneio, TabSheetOrdemCompra,
                       TabSheetViagem, TabSheetMDFe})
        PageControl1->setTabVisible(PageControl1->indexOf(t), t == aba);
    PageControl1->setCurrentWidget(aba);
}

bool TF_eDoc::AbaCTeAtiva() const {
    // The standalone CT-e sheet counts whenever it is visible, but the trip sheet counts only
    // while it is the current sheet, because it appears next to the romaneio sheet.
    return abaVisivel(TabSheetCTe) || (abaVisivel(TabSheetViagem) && PageControl1->currentWidget() == TabSheetViagem);
}

bool TF_eDoc::AbaMDFeAtiva() const {
    // The MDF-e sheet can appear next to the romaneio sheet, so it must be both visible and
    // current.
    return abaVisivel(TabSheetMDFe) && PageControl1->currentWidget() == TabSheetMDFe;
}

bool TF_eDoc::AbaNFSeAtiva() const {
    return abaVisivel(TabSheetNFSe) && PageControl1->currentWidget() == TabSheetNFSe;
}

// Reads the company's sales settings into three flags, using a fresh query each time. A company
// with no settings row gets all three flags false, m_utilizaNFe included, so the romaneio and
// NFS-e entries then show the pre-printed form layout.
void TF_eDoc::abreParametrosVendas(const QVariant& empresa) {
    Q_ParametrosVendas = std::make_unique<db::Query>();
    Q_ParametrosVendas->setSQL(SqlParametrosVendas());
    Q_ParametrosVendas->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    Q_ParametrosVendas->open();
    // Only an exact 1 turns a flag on; null, 0 or any other value leaves it false.
    const auto flag = [&](const char* c) {
        return !Q_ParametrosVendas->isEmpty() &&
               Q_ParametrosVendas->fieldByName(QString::fromLatin1(c)).asInteger() == 1;
    };
    utilizaSistemaMonitoramento = flag("utiliza_monitoramento_viagem");
    utilizaIntegracaoSafeTrace = flag("integra_safe_trace");
    m_utilizaNFe = flag("utiliza_nfe");
}

// Reads the company's e-Doc settings and gives them to the manager client, showing any exception
// in an error box instead of rethrowing it. If LeParametrosEdoc throws, m_parametros keeps the
// previous company's values. A non-empty cnpj (the CT-e or MDF-e issuer's) overrides the one in
// the settings.
void TF_eDoc::configuraConexao(const QVariant& codigoEmpresa, const QString& cnpj) {
    try {
        m_parametros = LeParametrosEdoc(codigoEmpresa);
        if (!cnpj.isEmpty()) m_parametros.cnpj = cnpj;
        m_parametrosLidos = true;
        m_cliente->configura(m_parametros);
    } catch (const std::exception& e) {
        MessageDlg(tr("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.") +
                       QLatin1Char('\r') + TextoErro(e),
                   MsgDlgType::Error, MsgDlgBtn::OK);
    }
}

// Order matters here. The list must be opened before the company can be read from its first row,
// and the two order flags are reset before the empty check, so an empty order leaves them false.
bool TF_eDoc::preparaOrdemCompra(qint64 idOrdemCompra) {
    mostraSomente(TabSheetOrdemCompra);
    btnComprovante->setVisible(false);
    // The ID column is hidden on this sheet only; the column still exists in the grid.
    DBTVOrdemCompra->setColumnVisible(DBTVOrdemCompra->columnOfField(QStringLiteral("id_nota_fiscal")), false);
    Q_OrdemCompra->close();
    Q_OrdemCompra->paramByName(QStringLiteral("id_ordem_compra_gado")).setAsInteger(idOrdemCompra);
    Q_OrdemCompra->open();
    Panel4->setVisible(true);
    V_ValidaSigSifApuracaoFechamentoAbate = false;
    V_ExistGuiaRecolhimento = false;
    if (Q_OrdemCompra->isEmpty()) {
        MessageDlg(tr("Nenhum documento eletrônico (Próprio) a ser gerenciado"), MsgDlgType::Warning,
                   MsgDlgBtn::OK);
        return false;
    }
    // The first row's company is taken for the whole order, and both the connection and the
    // certificate check use it.
    const QVariant empresa = Q_OrdemCompra->fieldByName(QStringLiteral("codigo_empresa")).value();
    abreParametrosVendas(empresa);
    configuraConexao(empresa, QString());
    VerificaVencimentoCertificado(QStringLiteral("nfe"));
    CarregaMotivosContingencia(m_parametros.edoc_motivos_contingencia);
    // These two flags are filled only after the connection is configured, and gerenciarOrdemCompra
    // clears them again once the form closes.
    V_ValidaSigSifApuracaoFechamentoAbate = OrdemCompraApuracaoFechada(idOrdemCompra);
    V_ExistGuiaRecolhimento = ExisteGuiaRecolhimento(idOrdemCompra, empresa);
    return true;
}

// Runs the form modally only when there is something to manage. Afterwards the mode list goes back
// to the NF-e modes, and the order flags are cleared whether or not the form was shown.
void TF_eDoc::gerenciarOrdemCompra(qint64 idOrdemCompra) {
    if (preparaOrdemCompra(idOrdemCompra)) {
        exec();
        CarregaModosNFe();
    }
    V_ValidaSigSifApuracaoFechamentoAbate = false;
    V_ExistGuiaRecolhimento = false;
}

// Always returns true: an empty romaneio list still opens the form, with the signed-in company
// (core::EmpresaAtual) standing in for the first row's company.
bool TF_eDoc::preparaRomaneio() {
    mostraSomente(TabSheetRomaneio);
    btnExportaRomaneioExcel->setVisible(true);
    btnComprovante->setVisible(true);
    Q_Romaneio->close();
    Q_Romaneio->open();
    Panel4->setVisible(true);
    const QVariant empresa = Q_Romaneio->isEmpty()
                                 ? core::EmpresaAtual()
                                 : Q_Romaneio->fieldByName(QStringLiteral("codigo_empresa")).value();
    abreParametrosVendas(empresa);
    if (!m_utilizaNFe) {
        // The company prints pre-printed invoices: no request goes to the manager at all.
        Panel1->setVisible(false);
        pnlVerificaCertificado->setVisible(false);
        Pnl_Impressao->setVisible(true);
        BtnCancelaFormulario->setEnabled(false);
    } else {
        pnlVerificaCertificado->setVisible(true);
        configuraConexao(empresa, QString());
        VerificaVencimentoCertificado(QStringLiteral("nfe"));
        CarregaMotivosContingencia(m_parametros.edoc_motivos_contingencia);
        Panel1->setVisible(true);
        Pnl_Impressao->setVisible(false);
    }
    // The romaneio shown first is followed as a scroll to it would.
    if (!Q_Romaneio->isEmpty()) {
        // Q_RomaneioAfterOpen has already recorded this romaneio, so the first afterScroll would
        // skip it; the trips and MDF-e are therefore followed here explicitly.
        const qint64 romaneio = Q_Romaneio->fieldByName(QStringLiteral("sequencial_romaneio")).asInteger();
        VerificaViagemRomaneio(romaneio);
        verificarMDFeRomaneioViagem(romaneio, 0);
    }
    return true;
}

// The result of preparaRomaneio is ignored because it is always true. IN-list key 14, which is
// shared by the romaneio and trip queries, is cleared after the form closes.
void TF_eDoc::gerenciarRomaneio() {
    preparaRomaneio();
    exec();
    CarregaModosNFe();
    core::LimpaClausulaIn(14);
}

void TF_eDoc::btnExportaRomaneioExcelClick() {
    // The list as the clerk sees it: the grid's columns, captions and rows.
    if (Q_Romaneio->active() && !Q_Romaneio->isEmpty()) core::ExportaGridExcel(*DBTVRomaneio);
}

// Sets the display formats (value with two decimals, gross weight with three) and records the
// first row's romaneio. An empty list records 0.
void TF_eDoc::Q_RomaneioAfterOpen() {
    if (db::Field* f = Q_Romaneio->findField(QStringLiteral("valor_total")))
        f->setDisplayFormat(QStringLiteral("#,0.00"));
    if (db::Field* f = Q_Romaneio->findField(QStringLiteral("peso_bruto")))
        f->setDisplayFormat(QStringLiteral("#,0.000"));
    v_sequencial_romaneio_selecionado =
        Q_Romaneio->isEmpty() ? 0 : Q_Romaneio->fieldByName(QStringLiteral("sequencial_romaneio")).asInteger();
}

// Skipped while controls are disabled, so the locate and post calls in remarcaAba do not query
// trips again. Only a change of romaneio follows it: in rows 120, 120, 121, moving between the two
// rows of 120 does nothing, while moving to 121 queries 121's trips and MDF-e.
void TF_eDoc::Q_RomaneioAfterScroll() {
    if (Q_Romaneio->isEmpty() || Q_Romaneio->controlsDisabled()) return;
    const qint64 romaneio = Q_Romaneio->fieldByName(QStringLiteral("sequencial_romaneio")).asInteger();
    if (romaneio == v_sequencial_romaneio_selecionado) return;
    v_sequencial_romaneio_selecionado = romaneio;
    VerificaViagemRomaneio(romaneio);
    verificarMDFeRomaneioViagem(romaneio, 0);
}

// Follows the lowest trip that carries the romaneio's invoices under a CT-e. When the romaneio has
// none, v_id_viagem_romaneio, v_sequencial_romaneio_viagem and the trip list keep their earlier
// values.
void TF_eDoc::VerificaViagemRomaneio(qint64 romaneio) {
    db::Query q;
    q.setObjectName(QStringLiteral("Q_VerificaFat_NFe_CTe"));
    q.setSQL(SqlVerificaFatNFeCTe());
    q.paramByName(QStringLiteral("sequencial_romaneio")).setAsInteger(romaneio);
    q.open();
    if (q.eof()) return;
    v_id_viagem_romaneio = q.fieldByName(QStringLiteral("id_cte_viagem")).asInteger();
    v_sequencial_romaneio_viagem = romaneio;
    habilitaEdoc_Nfe_Cte(romaneio);
}

// Switches the trip list to this romaneio's CT-e. The trip sheet is shown when the list has rows
// and is never hidden here.
void TF_eDoc::habilitaEdoc_Nfe_Cte(qint64 romaneio) {
    // The ticks of the trips of another romaneio go with it.
    if (Q_Viagem->active()) Q_Viagem->cancelUpdates();
    Q_Viagem->setSQL(SqlViagemCteNfe());
    Q_Viagem->close();
    Q_Viagem->paramByName(QStringLiteral("sequencial_romaneio")).setAsInteger(romaneio);
    Q_Viagem->open();
    if (!Q_Viagem->isEmpty()) PageControl1->setTabVisible(PageControl1->indexOf(TabSheetViagem), true);
}

// A throwaway query checks for MDF-e first, so Q_MDFe keeps its current list (the IN-list one or a
// previous romaneio's) when this romaneio has none. Its ticks are discarded only when there is a
// new list to show.
void TF_eDoc::verificarMDFeRomaneioViagem(qint64 romaneio, qint64 viagem) {
    db::Query q;
    q.setSQL(SqlMDFeRomaneioViagem());
    q.paramByName(QStringLiteral("sequencial_romaneio")).setAsInteger(romaneio);
    q.paramByName(QStringLiteral("id_cte_viagem")).setAsInteger(viagem);
    q.open();
    if (q.eof()) return;
    if (Q_MDFe->active()) Q_MDFe->cancelUpdates();
    Q_MDFe->setSQL(SqlMDFeRomaneioViagem());
    Q_MDFe->close();
    Q_MDFe->paramByName(QStringLiteral("sequencial_romaneio")).setAsInteger(romaneio);
    Q_MDFe->paramByName(QStringLiteral("id_cte_viagem")).setAsInteger(viagem);
    Q_MDFe->open();
    if (!Q_MDFe->isEmpty()) PageControl1->setTabVisible(PageControl1->indexOf(TabSheetMDFe), true);
}

// Sets up the shared buttons, the print caption and the connection for the current sheet. The
// helper moves the document caption to the given x position and the print button to one pixel to
// the right of it.
void TF_eDoc::AjustaBotoesAba() {
    QWidget* atual = PageControl1->currentWidget();
    const auto coloca = [this](const QString& documento, int esquerda) {
        LblDanfeDacte->setText(documento);
        LblDanfeDacte->move(esquerda, LblDanfeDacte->y());
        btnImprime->move(esquerda + 1, btnImprime->y());
    };
    if (atual == TabSheetViagem) {
        // v_sequencial_romaneio_viagem is set only just before habilitaEdoc_Nfe_Cte installs
        // SqlViagemCteNfe, so here the parameter exists. Reopening discards the trip ticks.
        if (v_sequencial_romaneio_viagem != 0) {
            if (Q_Viagem->active()) Q_Viagem->cancelUpdates();
            Q_Viagem->close();
            Q_Viagem->paramByName(QStringLiteral("sequencial_romaneio")).setAsInteger(v_sequencial_romaneio_viagem);
            Q_Viagem->open();
        }
        // With no trip rows, the buttons, the connection and the mode list stay as they were.
        if (!Q_Viagem->active() || Q_Viagem->isEmpty()) return;
        for (QPushButton* b : {btnComprovante, btnTermoCompromisso, btnEncerra, BtnCertificados})
            b->setVisible(false);
        for (QPushButton* b : {btnDocumentos, btnPreview, btnExporta, btnInutiliza})
            b->setVisible(true);
        coloca(tr("DACTE"), 273);
        // The CT-e's own issuer and the CT-e modes; its service status belongs to the CT-e road.
        configuraConexao(Q_Viagem->fieldByName(QStringLiteral("codigo_empresa")).value(),
                         Q_Viagem->fieldByName(QStringLiteral("cnpj")).asString());
        CarregaModosCTe();
    } else if (atual == TabSheetRomaneio) {
        for (QPushButton* b :
             {btnComprovante, btnDocumentos, btnTermoCompromisso, btnPreview, btnExporta, btnInutiliza})
            b->setVisible(true);
        for (QPushButton* b : {btnEncerra, BtnCertificados})
            b->setVisible(false);
        coloca(tr("DANFE"), 273);
        // A company on pre-printed forms gets no connection, modes or status query.
        if (!m_utilizaNFe) return;
        configuraConexao(Q_Romaneio->active() && !Q_Romaneio->isEmpty()
                             ? Q_Romaneio->fieldByName(QStringLiteral("codigo_empresa")).value()
                             : core::EmpresaAtual(),
                         QString());
        CarregaModosNFe();
        AtualizaStatusServico();
    } else if (atual == TabSheetMDFe) {
        // Entering the MDF-e sheet reopens its list with the installed SQL, so any ticks made
        // before are lost.
        if (Q_MDFe->active()) Q_MDFe->cancelUpdates();
        Q_MDFe->close();
        Q_MDFe->open();
        for (QPushButton* b : {btnInserirCondutor, btnComprovante, btnDocumentos, btnTermoCompromisso, btnPreview,
                               btnInutiliza, BtnCertificados})
            b->setVisible(false);
        for (QPushButton* b : {btnEncerra, btnExporta})
            b->setVisible(true);
        coloca(tr("DAMDFE"), 350);
        if (Q_MDFe->isEmpty()) return;
        // The MDF-e's issuer and modes; its service status belongs to the MDF-e road.
        configuraConexao(Q_MDFe->fieldByName(QStringLiteral("codigo_empresa")).value(),
                         Q_MDFe->fieldByName(QStringLiteral("emitente_cnpj")).asString());
        CarregaMotivosContingencia(m_parametros.edoc_motivos_contingencia);
        CarregaModosMDFe();
    } else if (m_listaModos != ListaModos::NFe) {
        // The NF-e sheets send NF-e: the list goes back to the NF-e modes.
        CarregaModosNFe();
    }
}

// Reads every row by index rather than by moving the cursor, so the grid's position and the scroll
// handler are untouched. For example, three ticked rows with one 'Sim' give three ids and
// V_QtdeReentradaSelecionado = 1. The counter is reset even when the list is closed.
QList<qint64> TF_eDoc::SelecionaRomaneios() {
    V_QtdeReentradaSelecionado = 0;
    QList<qint64> ids;
    if (!Q_Romaneio->active()) return ids;
    const db::Field& sel = Q_Romaneio->fieldByName(QStringLiteral("sel"));
    const db::Field& id = Q_Romaneio->fieldByName(QStringLiteral("id_nota_fiscal"));
    const db::Field& reentrega = Q_Romaneio->fieldByName(QStringLiteral("reentrega"));
    for (int i = 0; i < Q_Romaneio->recordCount(); ++i) {
        if (Q_Romaneio->valueAt(i, sel).toInt() != 1) continue;
        ids << Q_Romaneio->valueAt(i, id).toString().toLongLong();
        if (Q_Romaneio->valueAt(i, reentrega).toString() == QLatin1String("Sim")) ++V_QtdeReentradaSelecionado;
    }
    return ids;
}

// The same row-by-index scan as for romaneios, without a re-delivery count.
QList<qint64> TF_eDoc::SelecionaOrdensCompra() {
    QList<qint64> ids;
    if (!Q_OrdemCompra->active()) return ids;
    const db::Field& sel = Q_OrdemCompra->fieldByName(QStringLiteral("sel"));
    const db::Field& id = Q_OrdemCompra->fieldByName(QStringLiteral("id_nota_fiscal"));
    for (int i = 0; i < Q_OrdemCompra->recordCount(); ++i)
        if (Q_OrdemCompra->valueAt(i, sel).toInt() == 1) ids << Q_OrdemCompra->valueAt(i, id).toString().toLongLong();
    return ids;
}

// Reloads the visible purchase-order or romaneio list, checked in that order, and ticks again the
// given notes. Reopening drops the clerk's other ticks and restores each row's SQL-computed tick.
// Ids that are no longer listed are skipped.
void TF_eDoc::remarcaAba(const QList<qint64>& ids) {
    db::Query* q = abaVisivel(TabSheetOrdemCompra) ? Q_OrdemCompra.get()
                   : abaVisivel(TabSheetRomaneio)  ? Q_Romaneio.get()
                                                   : nullptr;
    if (!q) return;
    q->cancelUpdates();
    q->close();
    q->open();
    // The notes just worked on stay ticked; the others show their stored ticks.
    q->disableControls();
    for (const qint64 id : ids)
        if (q->locate(QStringLiteral("id_nota_fiscal"), id)) {
            q->edit();
            q->fieldByName(QStringLiteral("sel")).setAsInteger(1);
            q->post();
        }
    q->enableControls();
    q->first();
}

// --- NFS-e sheet ------------------------------------------------------------------------------

std::function<void(QWidget*, const QString&, const QString&)>& TF_eDoc::dialogoChaveNFSe() {
    // One dialog shared by every form, empty until the fiscal dialogs register it; comandoNFSe
    // calls it only when it is set.
    static std::function<void(QWidget*, const QString&, const QString&)> dialogo;
    return dialogo;
}

// The :id_nota_fiscal parameter holds the IN-list key (the chave given to preparaNFSe), not an
// invoice id.
QString TF_eDoc::SqlNFSe() {
    return QStringLiteral(
        "SELECT /*9038*/ CASE WHEN n.situacao IN ('P', 'D') THEN 1 ELSE 0 END sel,\n"
        "       n.especie, n.serie, CAST(n.numero_documento AS varchar) numero_documento,\n"
        "       substr(brexa_nfe.descricao_situacao(n.situacao, 'NF'), 1, 100) situacao_nota,\n"
        "       n.id_entidade_dest, n.nome_dest, n.data_emissao, n.valor_total, n.id_nota_fiscal, n.situacao,\n"
        "       n.codigo_empresa\n"
        "  FROM brexa_nfe.nota_fiscal n\n"
        " WHERE n.id_nota_fiscal IN (SELECT c.numero FROM brexa.clausula_in c WHERE c.chave = :id_nota_fiscal)\n"
        " ORDER BY n.especie, n.serie, n.numero_documento");
}

// Built like the other grid datasets, with cached ticks, but this grid is appended to the sheet's
// layout instead of being placed at the top.
void TF_eDoc::montaAbaNFSe() {
    Q_NFSe = std::make_unique<db::Query>();
    Q_NFSe->setObjectName(QStringLiteral("Q_NFSe"));
    Q_NFSe->setCachedUpdates(true);
    Q_NFSe->setSQL(SqlNFSe());
    Q_NFSe->afterOpen = [this](db::DataSet&) {
        if (db::Field* f = Q_NFSe->findField(QStringLiteral("valor_total"))) f->setDisplayFormat(QStringLiteral("#,0.00"));
    };
    cxGridNFSeDBTb = new widgets::DBGrid(TabSheetNFSe);
    cxGridNFSeDBTb->setObjectName(QStringLiteral("cxGridNFSeDBTb"));
    cxGridNFSeDBTb->setDataSet(Q_NFSe.get());
    cxGridNFSeDBTb->setColumns({colunaSel(), colunaTexto("id_nota_fiscal", tr("ID"), 70),
                                colunaTexto("numero_documento", tr("Documento")), colunaTexto("serie", tr("Série"), 45),
                                colunaTexto("situacao_nota", tr("Situação"), 110),
                                colunaTexto("nome_dest", tr("Razão Social"), 220),
                                colunaTexto("data_emissao", tr("Data Emissão")), colunaTexto("valor_total", tr("Valor"))});
    static_cast<QVBoxLayout*>(TabSheetNFSe->layout())->addWidget(cxGridNFSeDBTb, 1);
}

// Unlike the purchase-order entry, this configures the connection before reading the sales
// settings, and those settings decide the panels and the height. With Panel1 120 pixels high, the
// pre-printed layout resizes the form to 607 − 120 = 487.
bool TF_eDoc::preparaNFSe(qint64 chave) {
    mostraSomente(TabSheetNFSe);
    btnExportaRomaneioExcel->setVisible(false);
    btnComprovante->setVisible(false);
    Q_NFSe->close();
    Q_NFSe->paramByName(QStringLiteral("id_nota_fiscal")).setAsInteger(chave);
    Q_NFSe->open();
    Panel4->setVisible(true);
    if (Q_NFSe->isEmpty()) {
        MessageDlg(tr("Nenhum documento eletrônico (Próprio) a ser gerenciado"), MsgDlgType::Warning, MsgDlgBtn::OK);
        return false;
    }
    const QVariant empresa = Q_NFSe->fieldByName(QStringLiteral("codigo_empresa")).value();
    configuraConexao(empresa, QString());
    VerificaVencimentoCertificado(QStringLiteral("nfse"));
    CarregaMotivosContingencia(m_parametros.edoc_motivos_contingencia);
    abreParametrosVendas(empresa);
    if (m_utilizaNFe) {
        Panel1->setVisible(true);
        Pnl_Impressao->setVisible(false);
        resize(width(), 600);
    } else {
        Panel1->setVisible(false);
        Pnl_Impressao->setVisible(true);
        resize(width(), 607 - Panel1->height());
        BtnCancelaFormulario->setEnabled(false);
    }
    // Nothing is asked of the service: the environment the RPS go to, as the settings say.
    const StatusNFSe status = StatusExibidoNFSe(m_parametros.identificacao_ambiente_nfe);
    lblAmbiente->setText(status.ambiente);
    lblSefaz->setText(status.sefaz);
    lblScan->setText(status.scan);
    return true;
}

// Runs the form modally only when the IN-list key lists at least one invoice; nothing is cleared
// afterwards.
void TF_eDoc::gerenciarNFSe(qint64 chave) {
    if (preparaNFSe(chave)) exec();
}

// The ids of the ticked service invoices, read by row index as in the other grids.
QList<qint64> TF_eDoc::SelecionaNFSe() {
    QList<qint64> ids;
    if (!Q_NFSe->active()) return ids;
    const db::Field& sel = Q_NFSe->fieldByName(QStringLiteral("sel"));
    const db::Field& id = Q_NFSe->fieldByName(QStringLiteral("id_nota_fiscal"));
    for (int i = 0; i < Q_NFSe->recordCount(); ++i)
        if (Q_NFSe->valueAt(i, sel).toInt() == 1) ids << Q_NFSe->valueAt(i, id).toString().toLongLong();
    return ids;
}

// Send ('E') or resolve ('R') of the ticked service invoices; the list is read again after.
void TF_eDoc::comandoNFSe(bool enviar) {
    // The road writes its log through exibirLog, into the form's progress log.
    RoteiroNFSe r(cliente(), m_parametros, [this](const LinhaLog& l) { exibirLog(l.texto, l.cor); });
    // The key dialog gets the company's CNPJ from the settings and the RPS number from the road;
    // it is skipped when none is registered.
    r.informaChave = [this](const QString& numero) {
        if (dialogoChaveNFSe()) dialogoChaveNFSe()(this, m_parametros.cnpj, numero);
    };
    // True when the first printer is chosen, and also for an empty printer list, which has index
    // -1.
    r.impressoraNaPrimeira = ComboBoxImpressoras->currentIndex() <= 0;
    const QList<NotaNFSe> notas = r.selecionarNFSe(SelecionaNFSe());
    // The check runs before the log is cleared, so a refusal leaves the previous log on screen.
    if (const auto aviso = r.validaSelecao(enviar ? QStringLiteral("E") : QStringLiteral("R"), notas)) {
        MessageDlg(*aviso, MsgDlgType::Warning, MsgDlgBtn::OK);
        return;
    }
    RichProgresso->clear();
    if (enviar)
        r.enviarNFSe(notas);
    else
        r.resolverNFSe(notas);
    // The list is read again so the new situations show; this also discards the ticks.
    Q_NFSe->cancelUpdates();
    Q_NFSe->close();
    Q_NFSe->open();
}

void TF_eDoc::reenviarEmailNFSe() {
    // The buttons come back whatever happens, the refusal and the "No" included.
    const auto religa = qScopeGuard([this] { HabilitaBotoesAcao(true); });
    RoteiroNFSe r(cliente(), m_parametros, [this](const LinhaLog& l) { exibirLog(l.texto, l.cor); });
    r.aviso = [](const QString& texto) { MessageDlg(texto, MsgDlgType::Warning, MsgDlgBtn::OK); };
    // Only a Yes clears the log and disables the buttons; the scope guard enables them again when
    // the method returns.
    r.pergunta = [this](const QString& texto) {
        if (MessageDlg(texto, MsgDlgType::Confirmation, MsgDlgBtn::Yes | MsgDlgBtn::No) != MsgDlgBtn::Yes) return false;
        RichProgresso->clear();
        HabilitaBotoesAcao(false);
        return true;
    };
    // The ticked invoices are resolved by the road into its notes before the resend, which asks
    // the question through pergunta.
    r.gerenciaReenvioemailsNFSe(r.selecionarNFSe(SelecionaNFSe()));
}

} // namespace brexa::edocs
