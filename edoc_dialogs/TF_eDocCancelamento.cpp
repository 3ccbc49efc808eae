/*
 * Collects what the cancellation of electronic documents needs and writes it back into the
 * e-document manager: a justification and, for billed notes, a motive with either a closed
 * physical reception or a destination order. These are typed in fields for one document, or in a
 * grid when several documents have reader items. FormShow reads the manager's documents and the
 * company's parameters, ConfiguraPaineis turns them into the plan m_p, and aplicaPaineis shows
 * that plan. preencheGrade maps grid rows to documents through m_listadas, and m_atual marks the
 * current one. Under new billing, expedited boxes move to the destination order and move back when
 * the destination changes, the motive changes or the form closes unconfirmed.
 */
#include "TF_eDocCancelamento.h"

#include "forms/BaseCadastro.h"
#include "db/field.h"
#include "db/query.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "pesquisa/TF_PesquisaGlobal2.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace brexa::edoc_dialogs {

// One shared opener of the expedition transfer screen, a function-local static. While it is empty,
// transfere warns and returns false, and desfaz counts everything as undone.
AberturaTransferenciaExpedicao& aberturaTransferenciaExpedicao() {
    static AberturaTransferenciaExpedicao abertura;
    return abertura;
}

namespace {
// Columns of cxGrid2Level1NotasFat, in the order of the header labels set in the constructor.
// ColBotao holds a push button per row instead of an item.
enum ColunaCancelamento { ColDocumento, ColRecepcao, ColPedido, ColTransferencia, ColBotao };

// A bare child widget with the given object name; the caller gives it a layout and adds it to the
// form's body.
QWidget* painelCancelamento(QWidget* pai, const char* nome) {
    auto* w = new QWidget(pai);
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}
} // namespace

// Builds the panels in body order: justification, motive, reception, destination order, transfer
// flag, then the documents grid, which gets the stretch. Every handler is then wired through
// guard.
TF_eDocCancelamento::TF_eDocCancelamento(edocs::GerenciadorEdoc& gerenciador, QWidget* parent)
    : TF_Single_Form5(parent), m_gerenciador(gerenciador) {
    setObjectName(QStringLiteral("F_eDocCancelamento"));
    setWindowTitle(tr("Cancelamento"));
    // The inherited exit button confirms; the added one leaves.
    B_Sair->setText(tr("&OK"));
    B_Sair->setToolTip(tr("Confirma os dados"));
    // Removes every connection made from B_Sair, so a click runs only the confirmation wired next.
    B_Sair->disconnect();
    connect(B_Sair, &QToolButton::clicked, this, [this] { guard([this] { SpeedButton3Click(); }); });
    // The leave button is added to ToolBar1 and runs B_SairClick, which stores the data
    // unconfirmed.
    SpeedButton3 = framework::BotaoBarra(ToolBar1, "SpeedButton3", tr("&Sair"), tr("Fecha a tela"));
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { guard([this] { B_SairClick(); }); });

    pnlJustificativa = painelCancelamento(this, "pnlJustificativa");
    auto* vj = new QVBoxLayout(pnlJustificativa);
    vj->addWidget(new QLabel(tr("Justificativa"), pnlJustificativa));
    MemoJustificativaCancelamento = new QPlainTextEdit(pnlJustificativa);
    MemoJustificativaCancelamento->setObjectName(QStringLiteral("MemoJustificativaCancelamento"));
    vj->addWidget(MemoJustificativaCancelamento);
    Corpo()->addWidget(pnlJustificativa);

    pnlMotivoCancelamento = painelCancelamento(this, "pnlMotivoCancelamento");
    auto* hm = new QHBoxLayout(pnlMotivoCancelamento);
    hm->addWidget(new QLabel(tr("Motivo"), pnlMotivoCancelamento));
    rdbDesistenciaVenda = new QRadioButton(tr("Desistência da Venda"), pnlMotivoCancelamento);
    rdbDesistenciaVenda->setObjectName(QStringLiteral("rdbDesistenciaVenda"));
    // Giving up is preselected. situacao reads only rdbNovoFaturamento, so anything that is not
    // new billing counts as giving up.
    rdbDesistenciaVenda->setChecked(true);
    rdbNovoFaturamento = new QRadioButton(tr("Novo Faturamento"), pnlMotivoCancelamento);
    rdbNovoFaturamento->setObjectName(QStringLiteral("rdbNovoFaturamento"));
    hm->addWidget(rdbDesistenciaVenda);
    hm->addWidget(rdbNovoFaturamento);
    Corpo()->addWidget(pnlMotivoCancelamento);

    pnlRecepcaoFisica = painelCancelamento(this, "pnlRecepcaoFisica");
    auto* hr = new QHBoxLayout(pnlRecepcaoFisica);
    hr->addWidget(new QLabel(tr("Recepção Física"), pnlRecepcaoFisica));
    edtRecepcaoFisica = new QLineEdit(pnlRecepcaoFisica);
    edtRecepcaoFisica->setObjectName(QStringLiteral("edtRecepcaoFisica"));
    spBtnPesquisaRecepFisica = new QToolButton(pnlRecepcaoFisica);
    spBtnPesquisaRecepFisica->setObjectName(QStringLiteral("spBtnPesquisaRecepFisica"));
    spBtnPesquisaRecepFisica->setText(QStringLiteral("..."));
    hr->addWidget(edtRecepcaoFisica);
    hr->addWidget(spBtnPesquisaRecepFisica);
    Corpo()->addWidget(pnlRecepcaoFisica);

    pnlPedidoDestino = painelCancelamento(this, "pnlPedidoDestino");
    auto* hp = new QHBoxLayout(pnlPedidoDestino);
    hp->addWidget(new QLabel(tr("Pedido Destino"), pnlPedidoDestino));
    edtPedidoDestino = new QLineEdit(pnlPedidoDestino);
    edtPedidoDestino->setObjectName(QStringLiteral("edtPedidoDestino"));
    spBtnPesquisaPedidoDestino = new QToolButton(pnlPedidoDestino);
    spBtnPesquisaPedidoDestino->setObjectName(QStringLiteral("spBtnPesquisaPedidoDestino"));
    spBtnPesquisaPedidoDestino->setText(QStringLiteral("..."));
    btnTranferenciaExpedicao = new QPushButton(tr("Transferir Expedição"), pnlPedidoDestino);
    btnTranferenciaExpedicao->setObjectName(QStringLiteral("btnTranferenciaExpedicao"));
    btnTranferenciaExpedicao->setToolTip(tr("Transferir Expedição do Pedido Origem para o Pedido Destino"));
    hp->addWidget(edtPedidoDestino);
    hp->addWidget(spBtnPesquisaPedidoDestino);
    hp->addWidget(btnTranferenciaExpedicao);
    Corpo()->addWidget(pnlPedidoDestino);

    pnlRealizouTransferencia = painelCancelamento(this, "pnlRealizouTransferencia");
    ckbRealizaTransferencia = new QCheckBox(tr("Realizou Transferência dos Produtos Expedidos"), pnlRealizouTransferencia);
    ckbRealizaTransferencia->setObjectName(QStringLiteral("ckbRealizaTransferencia"));
    // The clerk cannot tick this box. The code ticks it after a successful transfer and clears it
    // when the destination is cleared or the transfer undone.
    ckbRealizaTransferencia->setEnabled(false);
    (new QHBoxLayout(pnlRealizouTransferencia))->addWidget(ckbRealizaTransferencia);
    Corpo()->addWidget(pnlRealizouTransferencia);

    pnlDocumentosItensLeitor = painelCancelamento(this, "pnlDocumentosItensLeitor");
    grpBoxVariasNotasSelecionadas = new QGroupBox(tr(" Documentos com Leitor "), pnlDocumentosItensLeitor);
    grpBoxVariasNotasSelecionadas->setObjectName(QStringLiteral("grpBoxVariasNotasSelecionadas"));
    // Has zero rows until preencheGrade fills it. Its five columns follow ColunaCancelamento, and
    // the last header is blank for the button column.
    cxGrid2Level1NotasFat = new QTableWidget(0, 5, grpBoxVariasNotasSelecionadas);
    cxGrid2Level1NotasFat->setObjectName(QStringLiteral("cxGrid2Level1NotasFat"));
    cxGrid2Level1NotasFat->setHorizontalHeaderLabels(
        {tr("Documento"), tr("Recepção Física"), tr("Pedido Destino"), tr("Transferência Expedição"), QString()});
    (new QVBoxLayout(grpBoxVariasNotasSelecionadas))->addWidget(cxGrid2Level1NotasFat);
    (new QVBoxLayout(pnlDocumentosItensLeitor))->addWidget(grpBoxVariasNotasSelecionadas);
    // Stretch factor 1 gives the documents grid the room the other panels leave.
    Corpo()->addWidget(pnlDocumentosItensLeitor, 1);

    connect(rdbDesistenciaVenda, &QRadioButton::clicked, this, [this] { guard([this] { rdbDesistenciaVendaClick(); }); });
    connect(rdbNovoFaturamento, &QRadioButton::clicked, this, [this] { guard([this] { rdbNovoFaturamentoClick(); }); });
    connect(edtRecepcaoFisica, &QLineEdit::editingFinished, this, [this] { guard([this] { edtRecepcaoFisicaExit(); }); });
    connect(edtPedidoDestino, &QLineEdit::editingFinished, this, [this] { guard([this] { edtPedidoDestinoExit(); }); });
    connect(btnTranferenciaExpedicao, &QPushButton::clicked, this,
            [this] { guard([this] { btnTranferenciaExpedicaoClick(); }); });
    connect(spBtnPesquisaRecepFisica, &QToolButton::clicked, this,
            [this] { guard([this] { spBtnPesquisaRecepFisicaClick(); }); });
    connect(spBtnPesquisaPedidoDestino, &QToolButton::clicked, this,
            [this] { guard([this] { spBtnPesquisaPedidoDestinoClick(); }); });
    // F3 in either field clicks that field's search button; see eventFilter.
    edtRecepcaoFisica->installEventFilter(this);
    edtPedidoDestino->installEventFilter(this);
    // A value typed in the motive's column and confirmed.
    connect(cxGrid2Level1NotasFat, &QTableWidget::cellChanged, this, [this](int linha, int coluna) {
        // Only the reception and destination order columns are handled. preencheGrade blocks the
        // grid's signals, so its own refills never reach this point.
        if (coluna != ColRecepcao && coluna != ColPedido) return;
        // The text is read now, while the edited item still exists; preencheGrade replaces every
        // item of the grid.
        const QString texto = cxGrid2Level1NotasFat->item(linha, coluna)->text();
        // After the grid has finished with the edited cell: the rows are laid out again.
        QTimer::singleShot(0, this, [this, linha, texto] {
            // When guard reports that confirmaCelula did not finish (a non-integer, or an Abort
            // from a check), the grid is refilled. The cells then show what the documents hold
            // rather than what was typed.
            if (!guard([this, linha, texto] { confirmaCelula(linha, texto); })) preencheGrade();
        });
    });
    // The row passed here indexes m_listadas, not the documents. A row of -1, sent when there is
    // no current cell, is ignored.
    connect(cxGrid2Level1NotasFat, &QTableWidget::currentCellChanged, this,
            [this](int linha) { guard([this, linha] { if (linha >= 0) defineLinhaAtual(linha); }); });
    resize(620, 460);
}

TF_eDocCancelamento::~TF_eDocCancelamento() = default;

// Two sales parameters of one company. FormShow reads field 0 as "reception required for giving
// up" and field 1 as "automatic reception"; each counts as true only when it equals 1.
QString TF_eDocCancelamento::SqlParametros() {
    return QStringLiteral("SELECT exige_recepcao_cancelamento, realiza_recepcao_auto\n"
                          "  FROM brexa_ven.parametros WHERE codigo_empresa = :codigo_empresa");
}

// Counts closed receptions of type 'N' with this id and company that have at least one item and
// belong to the given output note, whose order items have modo_embarque 'L'. ValidarRecepcaoFisica
// rejects a count of zero.
QString TF_eDocCancelamento::SqlRecepcaoFisica() {
    return QStringLiteral(
        "SELECT count(*) total\n"
        "  FROM brexa_ven.recepcao_produto rp\n"
        " WHERE rp.tipo_recepcao = 'N' AND rp.data_encerramento IS NOT NULL\n"
        "   AND rp.id_recepcao_produto = :id_recepcao_produto AND rp.codigo_empresa = :codigo_empresa\n"
        "   AND EXISTS (SELECT 1 FROM brexa_ven.item_pedido p, brexa_mat.nota_saida n\n"
        "                WHERE n.sequencial_nota_saida = rp.sequencial_nota_saida\n"
        "                  AND p.sequencial_pedido = n.sequencial_pedido AND p.modo_embarque = 'L'\n"
        "                  AND n.sequencial_nota_saida = :sequencial_nota)\n"
        "   AND EXISTS (SELECT 1 FROM brexa_ven.item_recepcao_produto i\n"
        "                WHERE i.id_recepcao_produto = rp.id_recepcao_produto)");
}

// Works on an approved ('A') order that has a romaneio. total is 0 when no such order exists in
// the company, and expedido is the romaneio's flag. expedido_pedido is the largest lot count on
// any item of the other orders on that romaneio; expedido_pedido_atual is the largest on any item
// of this order.
QString TF_eDocCancelamento::SqlPedidoDestino() {
    return QStringLiteral(
        "SELECT count(*) total, max(r.expedido) expedido,\n"
        "       max((SELECT max(x.c) FROM (SELECT count(l.id_item_pedido_lote) c\n"
        "                                   FROM brexa_ven.pedido p2\n"
        "                                   JOIN brexa_ven.item_pedido i2 ON i2.sequencial_pedido = p2.sequencial_pedido\n"
        "                                   LEFT JOIN brexa_ven.item_pedido_lote l\n"
        "                                          ON l.sequencial_item_pedido = i2.sequencial_item_pedido\n"
        "                                  WHERE p2.sequencial_romaneio = p.sequencial_romaneio\n"
        "                                    AND p2.sequencial_pedido <> p.sequencial_pedido\n"
        "                                  GROUP BY i2.sequencial_item_pedido) x)) expedido_pedido,\n"
        "       max((SELECT max(y.c) FROM (SELECT count(l.id_item_pedido_lote) c\n"
        "                                   FROM brexa_ven.item_pedido i3\n"
        "                                   LEFT JOIN brexa_ven.item_pedido_lote l\n"
        "                                          ON l.sequencial_item_pedido = i3.sequencial_item_pedido\n"
        "                                  WHERE i3.sequencial_pedido = p.sequencial_pedido\n"
        "                                  GROUP BY i3.sequencial_item_pedido) y)) expedido_pedido_atual\n"
        "  FROM brexa_ven.pedido p\n"
        "  JOIN brexa_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio\n"
        " WHERE p.situacao = 'A' AND p.sequencial_romaneio IS NOT NULL\n"
        "   AND p.sequencial_pedido = :sequencial_pedido AND p.codigo_empresa = :codigo_empresa");
}

// Any row means some item's product appears in grupo_produto, either as the product itself or as
// the product a row there substitutes. The transfer must then be done by hand.
QString TF_eDocCancelamento::SqlSimilares() {
    return QStringLiteral(
        "SELECT /*PRG #6174*/ pr.sequencial_produto, p.sequencial_pedido\n"
        "  FROM brexa_ven.pedido p, brexa_ven.item_pedido i, brexa_ven.grupo_produto pr\n"
        " WHERE p.sequencial_pedido = :sequencial_pedido AND i.sequencial_pedido = p.sequencial_pedido\n"
        "   AND pr.sequencial_produto = i.sequencial_produto\n"
        "UNION\n"
        "SELECT pr.sequencial_produto, p.sequencial_pedido\n"
        "  FROM brexa_ven.pedido p, brexa_ven.item_pedido i, brexa_ven.grupo_produto pr\n"
        " WHERE p.sequencial_pedido = :sequencial_pedido AND i.sequencial_pedido = p.sequencial_pedido\n"
        "   AND pr.produto_substituido = i.sequencial_produto");
}

// Every product of the order, one row per item in item order, with its romaneio_composicao flag
// and composicao_virtual of its material. A 1 in either stops ValidaPedidoDestino.
QString TF_eDocCancelamento::SqlComposicao() {
    return QStringLiteral(
        "SELECT pr.sequencial_produto, pr.romaneio_composicao,\n"
        "       brexa_mat.composicao_virtual(pr.codigo_material) composicao_virtual\n"
        "  FROM brexa_ven.pedido p\n"
        "  JOIN brexa_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido\n"
        "  JOIN brexa_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto\n"
        " WHERE p.sequencial_pedido = :sequencial_pedido\n"
        " ORDER BY i.sequencial_item_pedido");
}

// Null when there is no list or m_atual is out of range; m_atual is -1 after FormShow finds an
// empty list. Every caller treats null as nothing to check.
edocs::DocumentoCancelamento* TF_eDocCancelamento::linha() {
    if (!m_docs || m_atual < 0 || m_atual >= m_docs->size()) return nullptr;
    return &(*m_docs)[m_atual];
}

// Gathers the inputs that ConfiguraPaineis and AjustaMotivo decide on. The motive is what the
// radios show now, which can differ from m_motivoEmVigor while a click handler runs.
SituacaoCancelamento TF_eDocCancelamento::situacao() const {
    SituacaoCancelamento s;
    s.selecaoAberta = m_docs != nullptr;
    s.notaFaturamento = vNotaFaturamento;
    s.exigeRecepcao = vExigeRecepcaoFisicaDesistencia;
    s.recepcaoAutomatica = vRecepcaoAutomatica;
    s.qtdComLeitor = vQtdNfeSelecComLeitor;
    s.motivo = rdbNovoFaturamento->isChecked() ? MotivoCancelamento::NovoFaturamento : MotivoCancelamento::Desistencia;
    return s;
}

// Applies the plan m_p to the widgets. Clearing comes first and touches only fields with text.
// Clearing the destination order also clears the transfer flag that belonged to it.
void TF_eDocCancelamento::aplicaPaineis() {
    if (m_p.limpaPedido && !edtPedidoDestino->text().isEmpty()) {
        edtPedidoDestino->clear();
        ckbRealizaTransferencia->setChecked(false);
    }
    if (m_p.limpaRecepcao && !edtRecepcaoFisica->text().isEmpty()) edtRecepcaoFisica->clear();
    pnlMotivoCancelamento->setVisible(m_p.motivo);
    pnlRecepcaoFisica->setVisible(m_p.recepcao);
    // The reception panel stays enabled when either recepcaoHabilitada or recepcao holds.
    pnlRecepcaoFisica->setEnabled(m_p.recepcaoHabilitada || m_p.recepcao);
    pnlPedidoDestino->setVisible(m_p.pedidoDestino);
    pnlDocumentosItensLeitor->setVisible(m_p.documentos);
    edtRecepcaoFisica->setEnabled(m_p.edRecepcao);
    spBtnPesquisaRecepFisica->setEnabled(m_p.edRecepcao);
    edtPedidoDestino->setEnabled(m_p.edPedido);
    spBtnPesquisaPedidoDestino->setEnabled(m_p.edPedido);
    // The transfer button and its flag show together, and so do the two transfer columns.
    btnTranferenciaExpedicao->setVisible(m_p.botaoTransferir);
    pnlRealizouTransferencia->setVisible(m_p.botaoTransferir);
    cxGrid2Level1NotasFat->setColumnHidden(ColRecepcao, !m_p.colunaRecepcao);
    cxGrid2Level1NotasFat->setColumnHidden(ColPedido, !m_p.colunaPedido);
    cxGrid2Level1NotasFat->setColumnHidden(ColTransferencia, !m_p.colunasTransferencia);
    cxGrid2Level1NotasFat->setColumnHidden(ColBotao, !m_p.colunasTransferencia);
}

// Resets the state of each showing before reading the manager's documents. Each document loses any
// reception or destination order left from before, and the counts of documents with reader items
// are rebuilt.
void TF_eDocCancelamento::FormShow() {
    TF_Single_Form5::FormShow();
    // oldPedido and newPedido track the destination typed in the single field; both start at none.
    oldPedido = newPedido = 0;
    edtRecepcaoFisica->clear();
    edtPedidoDestino->clear();
    ckbRealizaTransferencia->setChecked(false);
    m_docs = m_gerenciador.documentosCancelamento();
    vExistePedidoItensLeitor = false;
    vQtdNfeSelecComLeitor = 0;
    if (m_docs) {
        for (edocs::DocumentoCancelamento& d : *m_docs) {
            vExistePedidoItensLeitor = vExistePedidoItensLeitor || d.qtd_itens_leitor > 0;
            d.id_recepcao_produto.reset();
            d.sequencial_pedido_destino.reset();
            if (d.qtd_itens_leitor > 0) ++vQtdNfeSelecComLeitor;
        }
    }
    vNotaFaturamento = vExigeRecepcaoFisicaDesistencia = vRecepcaoAutomatica = vVariosDocumentosComLeitor = false;
    // The first document becomes current. With no list, or an empty one, m_atual is -1 and linha()
    // returns null.
    m_atual = m_docs && !m_docs->isEmpty() ? 0 : -1;
    // The parameters are read for the first document's company only. With no document, all three
    // flags stay false.
    if (linha()) {
        db::Query q;
        q.setSQL(SqlParametros());
        q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(linha()->codigo_empresa);
        q.open();
        vNotaFaturamento = m_gerenciador.abaRomaneioVisivel();
        // No parameter row (eof) leaves both flags false.
        vExigeRecepcaoFisicaDesistencia = !q.eof() && q.field(0).asInteger() == 1;
        vRecepcaoAutomatica = !q.eof() && q.field(1).asInteger() == 1;
    }
    // situacao runs after the flags are set, so the plan sees this showing's values.
    // m_motivoEmVigor starts as the preselected radio.
    m_p = ConfiguraPaineis(situacao());
    m_motivoEmVigor = situacao().motivo;
    vVariosDocumentosComLeitor = m_p.variosDocumentos;
    aplicaPaineis();
    // The grid lists only the documents with reader items.
    m_filtro = true;
    preencheGrade();
}

// Rebuilds the grid from the documents. m_listadas gets the indexes that pass the filter; with
// m_filtro set, only documents with at least one reader item pass. Row r then shows document
// m_listadas[r].
void TF_eDocCancelamento::preencheGrade() {
    m_listadas.clear();
    if (m_docs)
        for (int i = 0; i < m_docs->size(); ++i)
            if (!m_filtro || (*m_docs)[i].qtd_itens_leitor >= 1) m_listadas << i;
    // Blocks cellChanged while filling, so writing items does not re-enter confirmaCelula.
    const QSignalBlocker bloqueio(cxGrid2Level1NotasFat);
    cxGrid2Level1NotasFat->setRowCount(m_listadas.size());
    for (int r = 0; r < m_listadas.size(); ++r) {
        const edocs::DocumentoCancelamento& d = (*m_docs)[m_listadas[r]];
        // An unset value shows as an empty cell, which confirmaCelula reads back as unset.
        const auto texto = [](const std::optional<qint64>& v) { return v ? QString::number(*v) : QString(); };
        cxGrid2Level1NotasFat->setItem(r, ColDocumento, new QTableWidgetItem(d.numero_documento));
        auto* documento = cxGrid2Level1NotasFat->item(r, ColDocumento);
        documento->setFlags(documento->flags() & ~Qt::ItemIsEditable);
        auto* recepcao = new QTableWidgetItem(texto(d.id_recepcao_produto));
        // Reception is editable only when the plan allows it and the motive is giving up. The
        // destination order is editable only under new billing, so each motive has at most one
        // editable column.
        if (!(m_p.colunaRecepcaoEditavel && rdbDesistenciaVenda->isChecked()))
            recepcao->setFlags(recepcao->flags() & ~Qt::ItemIsEditable);
        cxGrid2Level1NotasFat->setItem(r, ColRecepcao, recepcao);
        auto* pedido = new QTableWidgetItem(texto(d.sequencial_pedido_destino));
        if (!rdbNovoFaturamento->isChecked()) pedido->setFlags(pedido->flags() & ~Qt::ItemIsEditable);
        cxGrid2Level1NotasFat->setItem(r, ColPedido, pedido);
        auto* feita = new QTableWidgetItem;
        // ItemIsEnabled alone: the check mirrors finalizada_tranferencia_pedido == 1, and the
        // clerk cannot toggle it.
        feita->setFlags(Qt::ItemIsEnabled);
        feita->setCheckState(d.finalizada_tranferencia_pedido == 1 ? Qt::Checked : Qt::Unchecked);
        cxGrid2Level1NotasFat->setItem(r, ColTransferencia, feita);
        // Buttons are made once per row and kept across refills; setRowCount drops the buttons of
        // removed rows. Each button holds its row number, so it acts on whatever document that row
        // lists when clicked.
        if (!cxGrid2Level1NotasFat->cellWidget(r, ColBotao)) {
            auto* b = new QPushButton(tr("Transferir"), cxGrid2Level1NotasFat);
            connect(b, &QPushButton::clicked, this, [this, r] { guard([this, r] { transfereLinha(r); }); });
            cxGrid2Level1NotasFat->setCellWidget(r, ColBotao, b);
        }
    }
    // Keeps m_atual on a listed document. Example: documents 0 to 3, where only 1 and 3 have
    // reader items, give m_listadas {1, 3}, and an m_atual of 0 becomes 1. With nothing listed,
    // m_atual is left unchanged.
    if (!m_listadas.isEmpty() && (m_atual < 0 || !m_listadas.contains(m_atual))) m_atual = m_listadas.first();
}

// Makes the document in the given grid row current.
void TF_eDocCancelamento::defineLinhaAtual(int linhaListada) {
    if (linhaListada < 0 || linhaListada >= m_listadas.size()) return;
    m_atual = m_listadas[linhaListada];
    // Under giving up with the documents grid in use, the new row's reception is checked at once.
    // A reception that is not closed raises as soon as the cursor lands on it.
    if (rdbDesistenciaVenda->isChecked() && m_p.documentos) ValidarRecepcaoFisica();
}

// The rule itself is JustificativaValida. On failure the clerk is told, and Abort stops the
// confirmation before anything else is checked.
void TF_eDocCancelamento::validaJustificativa(const QString& justificativa) {
    if (!JustificativaValida(justificativa)) {
        MessageDlg(tr("A justificativa deve conter mais de 15 caracteres!"), MsgDlgType::Error, MsgDlgBtn::OK);
        throw Abort();
    }
}

// Checks the current document's reception. The number comes from the field when the plan does not
// handle several documents and the field has text; otherwise it comes from the document's own
// value, the grid column.
void TF_eDocCancelamento::ValidarRecepcaoFisica() {
    edocs::DocumentoCancelamento* d = linha();
    if (!d) return;
    qint64 numero = 0;
    const QString texto = edtRecepcaoFisica->text().trimmed();
    // Example: a field holding " 120 " is trimmed and read as 120, then queried with the
    // document's company and note. Text NumeroInteiro cannot read raises Abort before any query.
    if (!vVariosDocumentosComLeitor && !texto.isEmpty()) {
        const auto n = NumeroInteiro(texto);
        if (!n) {
            MessageDlg(tr("O número da Recepção Física deve ser um número inteiro! Por favor, verifique!"),
                       MsgDlgType::Warning, MsgDlgBtn::OK);
            throw Abort();
        }
        numero = *n;
    } else {
        numero = d->id_recepcao_produto.value_or(0);
    }
    // Zero or unset means no reception was given, so nothing is checked here; SpeedButton3Click
    // decides whether one is required.
    if (numero == 0) return;
    db::Query q;
    q.setSQL(SqlRecepcaoFisica());
    q.paramByName(QStringLiteral("id_recepcao_produto")).setAsInteger(numero);
    q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(d->codigo_empresa);
    q.paramByName(QStringLiteral("sequencial_nota")).setAsInteger(d->sequencial_nota);
    q.open();
    // A count of 0 warns, naming the document when several are handled, and raises Abort with the
    // entry left as it was.
    if (q.field(0).asInteger() == 0) {
        MessageDlg(vVariosDocumentosComLeitor
                       ? tr("Documento Nº ") + d->numero_documento +
                             tr(", não será possível cancelar a Nota porque a Recepção Física informada não foi "
                                "Encerrado! Por favor, verifique!")
                       : tr("Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! "
                            "Por favor, verifique!"),
                   MsgDlgType::Warning, MsgDlgBtn::OK);
        throw Abort();
    }
}

// Checks the current document's destination order, with the number taken as in
// ValidarRecepcaoFisica.
void TF_eDocCancelamento::ValidaPedidoDestino() {
    edocs::DocumentoCancelamento* d = linha();
    if (!d) return;
    qint64 numero = 0;
    const QString texto = edtPedidoDestino->text().trimmed();
    if (!vVariosDocumentosComLeitor && !texto.isEmpty()) {
        const auto n = NumeroInteiro(texto);
        if (!n) {
            MessageDlg(tr("O número do Pedido Destino deve ser um número inteiro! Por favor, verifique!"),
                       MsgDlgType::Warning, MsgDlgBtn::OK);
            throw Abort();
        }
        numero = *n;
    } else {
        numero = d->sequencial_pedido_destino.value_or(0);
    }
    if (numero == 0) return;
    // Under new billing the check is skipped once a transfer is recorded, either by the ticked
    // flag or by the document's finalizada_tranferencia_pedido, so a finished transfer is not
    // judged again.
    const bool novo = m_p.motivo && rdbNovoFaturamento->isChecked();
    if (novo && ((m_p.botaoTransferir && ckbRealizaTransferencia->isChecked()) ||
                 (m_p.documentos && m_docs && d->finalizada_tranferencia_pedido > 0)))
        return;
    // Used on an expedited order: it clears the entry and always raises Abort. A typed field is
    // cleared together with its transfer flag; otherwise the document's value is unset and the
    // grid refilled.
    const auto limpa = [&] {
        if (!vVariosDocumentosComLeitor && edtPedidoDestino->isEnabled() && !edtPedidoDestino->text().isEmpty()) {
            edtPedidoDestino->clear();
            ckbRealizaTransferencia->setChecked(false);
        } else if (d->sequencial_pedido_destino) {
            d->sequencial_pedido_destino.reset();
            preencheGrade();
        }
        throw Abort();
    };
    db::Query q;
    q.setSQL(SqlPedidoDestino());
    q.paramByName(QStringLiteral("sequencial_pedido")).setAsInteger(numero);
    q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(d->codigo_empresa);
    q.open();
    // No approved order with a romaneio in this company: the entry is kept and Abort raised.
    if (q.fieldByName(QStringLiteral("total")).asInteger() == 0) {
        MessageDlg(tr("Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio "
                      "ou não está na situação de Aprovado! Por favor, verifique!"),
                   MsgDlgType::Warning, MsgDlgBtn::OK);
        throw Abort();
    }
    // Both expedition checks need the romaneio marked expedited. Example: expedido 1 with one item
    // of another order holding 2 lots gives expedido_pedido 2, so the first warning shows and the
    // entry is cleared.
    const bool expedido = q.fieldByName(QStringLiteral("expedido")).asInteger() == 1;
    if (expedido && q.fieldByName(QStringLiteral("expedido_pedido")).asInteger() > 0) {
        MessageDlg(tr("Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! Por "
                      "favor, verifique!"),
                   MsgDlgType::Warning, MsgDlgBtn::OK);
        limpa();
    }
    if (expedido && q.fieldByName(QStringLiteral("expedido_pedido_atual")).asInteger() > 0) {
        MessageDlg(tr("Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por favor, "
                      "verifique!"),
                   MsgDlgType::Warning, MsgDlgBtn::OK);
        limpa();
    }
    db::Query similares;
    similares.setSQL(SqlSimilares());
    similares.paramByName(QStringLiteral("sequencial_pedido")).setAsInteger(numero);
    similares.open();
    // Any similar item stops the check with the entry kept, so composition is looked at only for
    // orders without similars.
    if (!similares.eof()) {
        MessageDlg(tr("O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a "
                      "fazer a transferência de produtos Expedidos manualmente! "),
                   MsgDlgType::Warning, MsgDlgBtn::OK);
        throw Abort();
    }
    // Every product of the order is looked at: a composition further down the order counts too.
    db::Query composicao;
    composicao.setSQL(SqlComposicao());
    composicao.paramByName(QStringLiteral("sequencial_pedido")).setAsInteger(numero);
    composicao.open();
    for (; !composicao.eof(); composicao.next())
        if (composicao.fieldByName(QStringLiteral("romaneio_composicao")).asInteger() == 1 ||
            composicao.fieldByName(QStringLiteral("composicao_virtual")).asInteger() == 1) {
            MessageDlg(tr("O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado "
                          "a fazer a transferência de produtos Expedidos manualmente!"),
                       MsgDlgType::Warning, MsgDlgBtn::OK);
            throw Abort();
        }
}

// Judges a destination against its origin, returning false instead of raising.
bool TF_eDocCancelamento::ValidaPedido(qint64 vOrigem, qint64 vDestino, qint64 vOldDestino) {
    // Example: origin 500 and destination 500 are refused before any query.
    if (vOrigem == vDestino) {
        MessageDlg(tr("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! "), MsgDlgType::Warning,
                   MsgDlgBtn::OK);
        return false;
    }
    // A destination unchanged from the last accepted one, or with no current document, is not
    // queried again. A changed one is refused when any of its own items already has lots.
    if (vDestino != vOldDestino && linha()) {
        db::Query q;
        q.setSQL(SqlPedidoDestino());
        q.paramByName(QStringLiteral("sequencial_pedido")).setAsInteger(vDestino);
        q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(linha()->codigo_empresa);
        q.open();
        if (q.fieldByName(QStringLiteral("expedido_pedido_atual")).asInteger() > 0) {
            MessageDlg(tr("Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por favor, "
                          "verifique!"),
                       MsgDlgType::Warning, MsgDlgBtn::OK);
            return false;
        }
    }
    return true;
}

void TF_eDocCancelamento::edtRecepcaoFisicaExit() {
    ValidarRecepcaoFisica();
}

// Runs when the destination field is left. ValidaPedidoDestino may raise first, leaving oldPedido
// as it was.
void TF_eDocCancelamento::edtPedidoDestinoExit() {
    ValidaPedidoDestino();
    // oldPedido is the destination last accepted and newPedido the one now typed. Empty or
    // unreadable text gives 0, which counts as leaving the old order.
    newPedido = NumeroInteiro(edtPedidoDestino->text()).value_or(0);
    if (newPedido > 0 && linha() && !ValidaPedido(linha()->sequencial_pedido, newPedido, oldPedido))
        newPedido = oldPedido;
    // Leaving an accepted order first undoes its transfer through DesfazTransferencias. If the
    // undo fails, the field shows the old order again. Example: old 500, typed 600, undo refused,
    // so the field reads 500.
    if (oldPedido > 0 && oldPedido != newPedido && !DesfazTransferencias()) {
        edtPedidoDestino->setText(QString::number(oldPedido));
        newPedido = oldPedido;
    }
    oldPedido = newPedido;
}

// The plan is adjusted from the present plan and the new situation. Switching to new billing
// undoes nothing.
void TF_eDocCancelamento::rdbNovoFaturamentoClick() {
    m_p = AjustaMotivo(situacao(), m_p);
    m_motivoEmVigor = MotivoCancelamento::NovoFaturamento;
    aplicaPaineis();
}

void TF_eDocCancelamento::rdbDesistenciaVendaClick() {
    // The boxes of every row go back first, each to the order it went from under the new
    // billing, although the radio already shows the customer giving up.
    if (!DesfazTransferencias(m_motivoEmVigor)) {
        // The undo failed: the radio goes back to new billing, and the plan and m_motivoEmVigor
        // are left unchanged.
        rdbNovoFaturamento->setChecked(true);
        throw Abort();
    }
    m_p = AjustaMotivo(situacao(), m_p);
    m_motivoEmVigor = MotivoCancelamento::Desistencia;
    aplicaPaineis();
}

// Asks the transfer screen to move the expedited boxes from origin to destination; the screen
// lives only for this call. Returns false when there is no opener, the opener builds nothing, or
// the move fails.
bool TF_eDocCancelamento::transfere(qint64 origem, qint64 destino) {
    if (!aberturaTransferenciaExpedicao()) {
        MessageDlg(tr("A tela de transferência dos produtos expedidos não está disponível nesta versão."),
                   MsgDlgType::Warning, MsgDlgBtn::OK);
        return false;
    }
    const std::unique_ptr<TransferenciaExpedicao> tela = aberturaTransferenciaExpedicao()(this);
    return tela && tela->SetarPedidoOrigemDestino(origem, destino);
}

bool TF_eDocCancelamento::desfaz(qint64 origem, qint64 destino) {
    // Without the transfer screen no box can have been moved.
    if (!aberturaTransferenciaExpedicao()) return true;
    // A screen that cannot be built also counts as undone; only a failed undo returns false.
    const std::unique_ptr<TransferenciaExpedicao> tela = aberturaTransferenciaExpedicao()(this);
    return !tela || tela->DesfazerTransferenciaPedidoOrigemDestino(origem, destino);
}

// Transfers for the single document using the typed destination, and the flag records the outcome.
void TF_eDocCancelamento::btnTranferenciaExpedicaoClick() {
    LeDadosCancelamento();
    edocs::DocumentoCancelamento* d = linha();
    // A destination below 1, or no current document, does nothing.
    if (vPedidoDestino < 1 || !d) return;
    ckbRealizaTransferencia->setChecked(transfere(d->sequencial_pedido, vPedidoDestino));
    // oldPedido becomes this destination, so a later change of the field undoes this transfer.
    oldPedido = vPedidoDestino;
    if (ckbRealizaTransferencia->isChecked())
        MessageDlg(tr("Transferência Concluída"), MsgDlgType::Information, MsgDlgBtn::OK);
    else
        MessageDlg(tr("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
                      "transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência "
                      "Expedição\""),
                   MsgDlgType::Warning, MsgDlgBtn::OK);
}

// Takes a confirmed grid value into that row's document, which becomes current. Empty text unsets
// the value; any other text must read as an integer.
void TF_eDocCancelamento::confirmaCelula(int linhaListada, const QString& texto) {
    if (linhaListada < 0 || linhaListada >= m_listadas.size()) return;
    m_atual = m_listadas[linhaListada];
    edocs::DocumentoCancelamento& d = (*m_docs)[m_atual];
    std::optional<qint64> valor;
    if (!texto.trimmed().isEmpty()) {
        valor = NumeroInteiro(texto);
        if (!valor) {
            MessageDlg(tr("Informe um número inteiro! Por favor, verifique!"), MsgDlgType::Warning, MsgDlgBtn::OK);
            throw Abort();
        }
    }
    // Under new billing, moving away from a destination first undoes its transfer. Example:
    // destination 500 typed over as 600 runs DesfazTransferenciaPedido(500, origin); on failure
    // 500 is restored.
    if (rdbNovoFaturamento->isChecked()) {
        const qint64 anterior = d.sequencial_pedido_destino.value_or(0);
        d.sequencial_pedido_destino = valor;
        if (anterior > 0 && anterior != valor.value_or(0)) {
            if (!DesfazTransferenciaPedido(anterior, d.sequencial_pedido))
                d.sequencial_pedido_destino = anterior;
            else // the boxes are back at the origin: the new order waits for its own transfer
                d.finalizada_tranferencia_pedido = 0;
        }
    } else {
        // Under giving up, the value goes to the reception only when that column is editable;
        // otherwise nothing changes.
        if (!m_p.colunaRecepcaoEditavel) return;
        d.id_recepcao_produto = valor;
    }
    // Then the grid is refilled and the row's values checked, and the cursor moves down one row,
    // ready for the next entry.
    preencheGrade();
    if (rdbDesistenciaVenda->isChecked()) ValidarRecepcaoFisica();
    ValidaPedidoDestino();
    if (linhaListada + 1 < m_listadas.size()) cxGrid2Level1NotasFat->setCurrentCell(linhaListada + 1, 0);
}

// Runs from a row's button. Under new billing it moves the row's origin boxes to the row's
// destination and records the result as 1 or 0 in finalizada_tranferencia_pedido.
void TF_eDocCancelamento::transfereLinha(int linhaListada) {
    if (linhaListada < 0 || linhaListada >= m_listadas.size()) return;
    m_atual = m_listadas[linhaListada];
    edocs::DocumentoCancelamento& d = (*m_docs)[m_atual];
    // Giving up, or an unset destination, does nothing. vPedidoDestino is left at this row's
    // destination.
    vPedidoDestino = rdbNovoFaturamento->isChecked() ? d.sequencial_pedido_destino.value_or(0) : 0;
    if (vPedidoDestino <= 0) return;
    const bool feita = transfere(d.sequencial_pedido, vPedidoDestino);
    if (feita) MessageDlg(tr("Transferência Concluída"), MsgDlgType::Information, MsgDlgBtn::OK);
    d.finalizada_tranferencia_pedido = feita ? 1 : 0;
    preencheGrade();
}

// Refreshes vMotivoCancelamento, vRecepcaoFisica and vPedidoDestino from the radio and the two
// fields, parsed by the free function of the same name. It overwrites any vPedidoDestino left by
// transfereLinha or DesfazTransferencias.
void TF_eDocCancelamento::LeDadosCancelamento() {
    const DadosLidos d = edoc_dialogs::LeDadosCancelamento(
        rdbDesistenciaVenda->isChecked() ? MotivoCancelamento::Desistencia : MotivoCancelamento::NovoFaturamento,
        edtRecepcaoFisica->text(), edtPedidoDestino->text());
    vMotivoCancelamento = d.motivo;
    vRecepcaoFisica = d.recepcaoFisica;
    vPedidoDestino = d.pedidoDestino;
}

// The rule is TransferenciaRealizada. This gathers its inputs, including each listed document's
// transfer flag in grid order, and warns when the rule fails.
bool TF_eDocCancelamento::ValidaTransferenciaRealizada() {
    QList<int> finalizadas;
    if (m_docs)
        for (int i : m_listadas) finalizadas << (*m_docs)[i].finalizada_tranferencia_pedido;
    const bool ok = TransferenciaRealizada(
        m_p.botaoTransferir, vNotaFaturamento, ckbRealizaTransferencia->isChecked(), m_p.documentos,
        rdbNovoFaturamento->isChecked() ? MotivoCancelamento::NovoFaturamento : MotivoCancelamento::Desistencia,
        m_docs != nullptr, finalizadas);
    if (!ok)
        MessageDlg(tr("ATENÇÃO!\rNão é possível prosseguir com o Cancelamento porque restaram itens da expedição pra "
                      "serem transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência "
                      "Expedição."),
                   MsgDlgType::Warning, MsgDlgBtn::OK);
    return ok;
}

// The confirmation, run by the OK button. Checked in order: the justification, then for billed
// notes the motive, the values each mode requires, and the transfer rule. Any failure raises Abort
// and leaves the form open.
void TF_eDocCancelamento::SpeedButton3Click() {
    validaJustificativa(MemoJustificativaCancelamento->toPlainText());
    if (vNotaFaturamento) {
        if (!rdbDesistenciaVenda->isChecked() && !rdbNovoFaturamento->isChecked()) {
            MessageDlg(tr("ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!"), MsgDlgType::Warning,
                       MsgDlgBtn::OK);
            throw Abort();
        }
        // Grid mode: the first listed row missing its required value is selected and named in the
        // warning.
        if (m_p.documentos && m_docs) {
            for (int r = 0; r < m_listadas.size(); ++r) {
                const edocs::DocumentoCancelamento& d = (*m_docs)[m_listadas[r]];
                QString aviso;
                // A reception is demanded only when the parameter requires one; a destination
                // order is always demanded under new billing.
                if (rdbDesistenciaVenda->isChecked() && !d.id_recepcao_produto && vExigeRecepcaoFisicaDesistencia)
                    aviso = tr("ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção "
                               "Física encerrada para Documento Nº ") +
                            d.numero_documento + QStringLiteral(",\r") +
                            tr(" e a mesma se encontra sem preenchimento! Por favor, verifique!");
                else if (rdbNovoFaturamento->isChecked() && !d.sequencial_pedido_destino)
                    aviso = tr("ATENÇÃO!\rPara o motivo \"Novo Faturamento\" é obrigatório informar um Pedido de "
                               "Destino para Documento Nº ") +
                            d.numero_documento + QStringLiteral(",\r") +
                            tr(" e o mesmo se encontra sem preenchimento! Por favor, verifique!");
                if (!aviso.isEmpty()) {
                    m_atual = m_listadas[r];
                    cxGrid2Level1NotasFat->setCurrentCell(r, 0);
                    MessageDlg(aviso, MsgDlgType::Warning, MsgDlgBtn::OK);
                    throw Abort();
                }
            }
        } else if (rdbDesistenciaVenda->isChecked()) {
            // Single-document mode: a reception is demanded only when some document has reader
            // items and the parameter requires one.
            if (vExistePedidoItensLeitor && vExigeRecepcaoFisicaDesistencia && edtRecepcaoFisica->text().isEmpty()) {
                MessageDlg(tr("ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção "
                              "Física encerrada e a mesma se encontra sem preenchimento! Por favor, verifique!"),
                           MsgDlgType::Warning, MsgDlgBtn::OK);
                if (edtRecepcaoFisica->isEnabled()) edtRecepcaoFisica->setFocus();
                throw Abort();
            }
        } else if (edtPedidoDestino->text().isEmpty()) {
            MessageDlg(tr("ATENÇÃO! Para o motivo \"Novo Faturamento\" é obrigatório informar uma Pedido de Destino "
                          "e o mesmo se encontra sem preenchimento! Por favor, verifique!"),
                       MsgDlgType::Warning, MsgDlgBtn::OK);
            if (edtPedidoDestino->isEnabled()) edtPedidoDestino->setFocus();
            throw Abort();
        }
        if (!ValidaTransferenciaRealizada()) throw Abort();
    }
    limpaFiltro();
    // When utiliza_nfe equals 1, printing is turned off before it is stored.
    if (m_gerenciador.utiliza_nfe() == 1) imprime = 0;
    LeDadosCancelamento();
    // The last field true marks the data as confirmed. Reception and destination travel as double.
    m_gerenciador.dadosCancelamento() = {MemoJustificativaCancelamento->toPlainText(), vMotivoCancelamento,
                                         imprime != 0, double(vRecepcaoFisica), double(vPedidoDestino), true};
    // Set before close, so the undo in closeEvent returns at once and the transfers made stay in
    // place.
    m_vConfirma = true;
    close();
}

// Leaving writes the data with printing off and the confirmed flag false. close then undoes any
// transfer through closeEvent, and the form stays open if that undo fails.
void TF_eDocCancelamento::B_SairClick() {
    LeDadosCancelamento();
    m_gerenciador.dadosCancelamento() = {MemoJustificativaCancelamento->toPlainText(), vMotivoCancelamento, false,
                                         double(vRecepcaoFisica), double(vPedidoDestino), false};
    limpaFiltro();
    close();
}

// Undoes by the motive the radios show now.
bool TF_eDocCancelamento::DesfazTransferencias() {
    return DesfazTransferencias(rdbNovoFaturamento->isChecked() ? MotivoCancelamento::NovoFaturamento
                                                                : MotivoCancelamento::Desistencia);
}

// Moves expedited boxes back to their origin orders. It returns success at once when the note is
// not billed, there is no list, or the form was confirmed.
bool TF_eDocCancelamento::DesfazTransferencias(MotivoCancelamento motivo) {
    if (!vNotaFaturamento || !m_docs || m_vConfirma) return true;
    edocs::DocumentoCancelamento* d = linha();
    // Single-document mode: undoes vPedidoDestino for the current document, clearing the transfer
    // flag on success.
    if (m_p.pedidoDestino && edtPedidoDestino->isEnabled() && vPedidoDestino > 0 && d) {
        const bool desfeita = desfaz(d->sequencial_pedido, vPedidoDestino);
        // The boxes are back at the origin: the confirmation asks for a new transfer.
        if (desfeita) ckbRealizaTransferencia->setChecked(false);
        return desfeita;
    }
    if (!m_p.documentos) return true;
    bool ok = true;
    for (int i : m_listadas) {
        edocs::DocumentoCancelamento& r = (*m_docs)[i];
        // Grid mode: under new billing, each listed row's destination is undone and that row's
        // flag cleared; under giving up no row is undone. After the first failure the remaining
        // rows are skipped and false is returned.
        vPedidoDestino = motivo == MotivoCancelamento::NovoFaturamento ? r.sequencial_pedido_destino.value_or(0) : 0;
        if (ok && vPedidoDestino > 0) {
            ok = desfaz(r.sequencial_pedido, vPedidoDestino);
            if (ok) r.finalizada_tranferencia_pedido = 0;
        }
    }
    preencheGrade();
    return ok;
}

// F3 in a field presses its search button when enabled, and the key is consumed. Other keys and
// objects go to the base.
bool TF_eDocCancelamento::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F3) {
        QToolButton* botao = objeto == edtRecepcaoFisica   ? spBtnPesquisaRecepFisica
                             : objeto == edtPedidoDestino ? spBtnPesquisaPedidoDestino
                                                          : nullptr;
        if (botao && botao->isEnabled()) {
            botao->click();
            return true;
        }
    }
    return TF_Single_Form5::eventFilter(objeto, evento);
}

// The search list of receptions, with the conditions of SqlRecepcaoFisica but for every id, newest
// first. Company and note are written into the text, as 0 when there is no current document.
QString TF_eDocCancelamento::SQLPesquisaRecepcaoFisica() {
    const edocs::DocumentoCancelamento* d = linha();
    return QStringLiteral(
               "SELECT RP.ID_RECEPCAO_PRODUTO \"Nº Recepção Física\", RP.DATA_RECEPCAO \"Data Recepção\"\n"
               "  FROM BREXA_VEN.RECEPCAO_PRODUTO RP\n"
               " WHERE RP.TIPO_RECEPCAO = 'N' AND RP.DATA_ENCERRAMENTO IS NOT NULL AND RP.CODIGO_EMPRESA = %1\n"
               "   AND EXISTS (SELECT 1 FROM BREXA_VEN.ITEM_PEDIDO P, BREXA_MAT.NOTA_SAIDA N\n"
               "                WHERE N.SEQUENCIAL_NOTA_SAIDA = RP.SEQUENCIAL_NOTA_SAIDA\n"
               "                  AND P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO AND P.MODO_EMBARQUE = 'L'\n"
               "                  AND N.SEQUENCIAL_NOTA_SAIDA = %2)\n"
               "   AND EXISTS (SELECT 1 FROM BREXA_VEN.ITEM_RECEPCAO_PRODUTO I\n"
               "                WHERE I.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO)\n"
               " ORDER BY RP.ID_RECEPCAO_PRODUTO DESC")
        .arg(d ? d->codigo_empresa : 0)
        .arg(d ? d->sequencial_nota : 0);
}

// Approved orders with a romaneio in the current document's company, none of whose items has a
// lot, newest first. The company is 0 when there is no current document.
QString TF_eDocCancelamento::SQLPesquisaPedidoDestino() {
    const edocs::DocumentoCancelamento* d = linha();
    return QStringLiteral(
               "SELECT P.SEQUENCIAL_PEDIDO \"Nº Pedido Destino\", P.CODIGO_CLIENTE \"Cliente\",\n"
               "       E.FANTASIA \"Nome Fantasia\", P.DATA_EMISSAO \"Data Emissao\"\n"
               "  FROM BREXA_VEN.PEDIDO P\n"
               "  JOIN BREXA_VEN.ENTIDADE E ON E.CODIGO_ENTIDADE = P.CODIGO_CLIENTE\n"
               " WHERE P.SITUACAO = 'A' AND P.SEQUENCIAL_ROMANEIO IS NOT NULL AND P.CODIGO_EMPRESA = %1\n"
               "   AND NOT EXISTS (SELECT 1 FROM BREXA_VEN.ITEM_PEDIDO I, BREXA_VEN.ITEM_PEDIDO_LOTE L\n"
               "                    WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
               "                      AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)\n"
               " ORDER BY P.SEQUENCIAL_PEDIDO DESC")
        .arg(d ? d->codigo_empresa : 0);
}

// Opens the global search when one exists. A chosen value goes into the field and is checked as if
// the field were left; a null answer leaves the field as it was.
void TF_eDocCancelamento::spBtnPesquisaRecepFisicaClick() {
    edtRecepcaoFisica->setFocus();
    if (!framework::F_PesquisaGlobal5) return;
    const QVariant v =
        framework::F_PesquisaGlobal5->Open(SQLPesquisaRecepcaoFisica(), 1, 1, 3, framework::pgWordSearch, QString());
    if (v.isNull()) return;
    edtRecepcaoFisica->setText(v.toString());
    edtRecepcaoFisicaExit();
}

// As for the reception, but leaving the field here runs edtPedidoDestinoExit, with its undo of an
// earlier transfer.
void TF_eDocCancelamento::spBtnPesquisaPedidoDestinoClick() {
    edtPedidoDestino->setFocus();
    if (!framework::F_PesquisaGlobal5) return;
    const QVariant v =
        framework::F_PesquisaGlobal5->Open(SQLPesquisaPedidoDestino(), 1, 2, 3, framework::pgWordSearch, QString());
    if (v.isNull()) return;
    edtPedidoDestino->setText(v.toString());
    edtPedidoDestinoExit();
}

// Takes the destination first, while desfaz takes the origin first. It returns early with success
// for the cases DesfazTransferencias skips, and also when either number is not positive.
bool TF_eDocCancelamento::DesfazTransferenciaPedido(qint64 destino, qint64 origem) {
    if (!vNotaFaturamento || !m_docs || m_vConfirma || destino <= 0 || origem <= 0) return true;
    return desfaz(origem, destino);
}

// Every close, confirmed or not, first tries the undo. desfeito starts true, so only a false
// answer from DesfazTransferencias refuses the close and keeps the form open.
void TF_eDocCancelamento::closeEvent(QCloseEvent* evento) {
    bool desfeito = true;
    guard([&] { desfeito = DesfazTransferencias(); });
    if (!desfeito) {
        evento->ignore();
        return;
    }
    TF_Single_Form5::closeEvent(evento);
}

} // namespace brexa::edoc_dialogs
