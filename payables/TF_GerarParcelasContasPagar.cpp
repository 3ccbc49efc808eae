/*
 * Splits a stored payable title into installment copies. GeracaoParcelas::planeja reads the source
 * once and, through CalculaValoresParcelas, NumerosParcelas and the due-date rules, fills the list
 * of copies and the source's cost lines. grava(i) must follow planeja: it writes one copy inside
 * its own database unit, after locking the source, checking for a duplicate number and, for an
 * invoice's last copy, re-reading what the invoice still lacks. The dialog collects the count,
 * due-date mode, base date, term and origin option. B_OKClick validates them, saves the editor's
 * pending changes, then plans and writes the copies in order, stopping at the first refusal.
 */
#include "TF_GerarParcelasContasPagar.h"

#include "TF_Titulo_Pagar.h"
#include "TF_Titulo_Pagar_Detalhe.h"

#include "U_BREXA.h"
#include "pesquisa/TF_PesquisaGlobal2.h"

#include "db/database.h"
#include "db/errors.h"
#include "db/format.h"
#include "db/query.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "base/Abort.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace brexa::payables {

using db::Decimal;

namespace {

// The source title as the copies take it.
const char* const kTituloOrigem =
    "SELECT /*PRG#6123*/ VALOR, NUMERO_TITULO, CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_TITULO, CODIGO_FORNECEDOR,\n"
    "       SEQUENCIAL_NOTA_ENTRADA, ORIGEM, DATA_EMISSAO, CODIGO_EMPRESA_LOCAL\n"
    "  FROM BREXA_FIN.TITULO_PAGAR\n"
    " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL";
// The invoice's total and what its titles add up to now.
const char* const kRestanteNota =
    "SELECT /*PRG#6123*/ N.VALOR_TOTAL,\n"
    "       (SELECT COALESCE(SUM(T.VALOR), 0) FROM BREXA_FIN.TITULO_PAGAR T\n"
    "         WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) Valor_UtilmaParcela\n"
    "  FROM BREXA_MAT.NOTA_ENTRADA N\n"
    " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA";
// Ordered by id so that the id and value lists built from it stay aligned and the split follows a
// fixed order.
const char* const kLinhasOrigem =
    "SELECT /*PRG#6123*/ ID_CUSTO_TITULO_PAGAR, VALOR FROM BREXA_FIN.CUSTO_TITULO_PAGAR\n"
    " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL ORDER BY ID_CUSTO_TITULO_PAGAR";
// "Dia Fixo": the base date plus i months, as the database adds them (end of month to end of month).
const char* const kMeses =
    "SELECT /*PRG#6123*/ ADD_MONTHS(CAST(:DATA AS date), G) DATA_VENCIMENTO\n"
    "  FROM GENERATE_SERIES(1, CAST(:PARCELAS AS integer)) G ORDER BY G";
// The source locked first: the count that follows reads what a clerk who held the lock committed.
const char* const kTravaOrigem =
    "SELECT /*PRG#6123*/ SEQUENCIAL_TITULO_PAGAR FROM BREXA_FIN.TITULO_PAGAR\n"
    " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL FOR UPDATE";
// The copies of the same number, company, species and supplier.
const char* const kDuplicado =
    "select /*PRG#6123*/ count(1) contador \n"
    "from   brexa_fin.titulo_pagar d, brexa_fin.titulo_pagar t \n"
    "where  d.numero_titulo             = :numero\n"
    "and    t.sequencial_titulo_pagar   = :SEQUENCIAL\n"
    "and    d.codigo_empresa            = t.codigo_empresa\n"
    "and    d.sequencial_especie_titulo = t.sequencial_especie_titulo\n"
    "and    d.codigo_fornecedor = t.codigo_fornecedor";
// Most columns are copied from the source row. Emission, both due dates, value, number, origin,
// user and local company come from parameters, and the new key comes from the sequence and is
// returned.
const char* const kInsereCopia =
    "INSERT /*PRG#6123*/ INTO BREXA_FIN.TITULO_PAGAR\n"
    "  (SEQUENCIAL_TITULO_PAGAR, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, NUMERO_TITULO,\n"
    "   ORIGEM, CODIGO_USUARIO, USUARIO_CRIACAO, CODIGO_EMPRESA_LOCAL, CODIGO_EMPENHO, CODIGO_FORNECEDOR, MULTA,\n"
    "   MORA_DIARIA, DESCONTO, TIPO_DESCONTO, DATA_DESCONTO, SEQUENCIAL_ESPECIE_TITULO, ABATIMENTO, DESPESAS,\n"
    "   CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO, CODIGO_OBJETO_CUSTO, CODIGO_BANCO, DESCONTO_DIARIO,\n"
    "   SEQUENCIAL_NOTA_ENTRADA, JUROS_MULTA, JUROS_MORA, ID_CONTRATO, VALOR_JUROS, OBSERVACAO,\n"
    "   MODALIDADE_PAGAMENTO, CAMPO_LIVRE, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR,\n"
    "   CODIGO_BANCO_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_FORNECEDOR, TIPO_DOCUMENTO,\n"
    "   FINALIDADE_DOC, TIPO_CONTA, INSTRUCAO, CARTEIRA, FATOR_VENCIMENTO, DIGITO_CODIGO_BARRA, NOSSO_NUMERO)\n"
    "SELECT NEXTVAL('BREXA_FIN.SQ_TITULO_PAGAR'), CAST(:DATA_EMISSAO AS date), CAST(:VENCIMENTO AS date), CAST(:VENCIMENTO AS date), :VALOR,\n"
    "       :NUMERO, :ORIGEM, :CODIGO_USUARIO, :USUARIO, :CODIGO_EMPRESA_LOCAL, CODIGO_EMPENHO, CODIGO_FORNECEDOR,\n"
    "       MULTA, MORA_DIARIA, DESCONTO, TIPO_DESCONTO, DATA_DESCONTO, SEQUENCIAL_ESPECIE_TITULO, ABATIMENTO,\n"
    "       DESPESAS, CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO, CODIGO_OBJETO_CUSTO, CODIGO_BANCO,\n"
    "       DESCONTO_DIARIO, SEQUENCIAL_NOTA_ENTRADA, JUROS_MULTA, JUROS_MORA, ID_CONTRATO, VALOR_JUROS,\n"
    "       OBSERVACAO, MODALIDADE_PAGAMENTO, CAMPO_LIVRE, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR,\n"
    "       CODIGO_BANCO_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_FORNECEDOR, TIPO_DOCUMENTO,\n"
    "       FINALIDADE_DOC, TIPO_CONTA, INSTRUCAO, CARTEIRA, FATOR_VENCIMENTO, DIGITO_CODIGO_BARRA, NOSSO_NUMERO\n"
    "  FROM BREXA_FIN.TITULO_PAGAR\n"
    " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL\n"
    "RETURNING SEQUENCIAL_TITULO_PAGAR";
// Every line of the source with its new value, only while the copy has none.
const char* const kCopiaCustos =
    "INSERT /*PRG#6123*/ INTO BREXA_FIN.CUSTO_TITULO_PAGAR\n"
    "  (SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO, VALOR, CODIGO_EMPENHO, ORIGEM, ID_CUSTO_TITULO_PAGAR,\n"
    "   ID_HISTORICO)\n"
    "SELECT :NOVO, C.CODIGO_OBJETO_CUSTO, V.VALOR, C.CODIGO_EMPENHO, C.ORIGEM,\n"
    "       NEXTVAL('BREXA_FIN.SQ_CUSTO_TITULO_PAGAR'), C.ID_HISTORICO\n"
    "  FROM BREXA_FIN.CUSTO_TITULO_PAGAR C\n"
    "  JOIN UNNEST(CAST(:IDS AS numeric[]), CAST(:VALORES AS numeric[])) WITH ORDINALITY AS V(ID, VALOR, N)\n"
    "    ON V.ID = C.ID_CUSTO_TITULO_PAGAR\n"
    " WHERE NOT EXISTS (SELECT 1 FROM BREXA_FIN.CUSTO_TITULO_PAGAR J WHERE J.SEQUENCIAL_TITULO_PAGAR = :NOVO)\n"
    " ORDER BY V.N";

// Builds an array literal that the query casts to numeric[]. For example, ["7", "9"] gives
// "{7,9}".
QString listaTexto(const QStringList& itens) {
    return u'{' + itens.join(u',') + u'}';
}

// The id is what checkedId later returns. The group needs its layout already in place, since the
// button is added to grupo->layout().
QRadioButton* radio(QGroupBox* grupo, QButtonGroup* botoes, int id, const QString& texto) {
    auto* r = new QRadioButton(texto, grupo);
    botoes->addButton(r, id);
    grupo->layout()->addWidget(r);
    return r;
}

} // namespace

// --- The run ---------------------------------------------------------------------------------------

void GeracaoParcelas::planeja(const PedidoParcelas& pedido) {
    // Every list is reset, so a repeated plan does not append to an earlier one.
    m_pedido = pedido;
    m_copias.clear();
    m_idsLinhas.clear();
    m_valoresLinhas.clear();
    db::Query t(m_banco);
    t.setSQL(QString::fromUtf8(kTituloOrigem));
    t.paramByName(QStringLiteral("SEQUENCIAL")).setValue(pedido.titulo);
    t.open();
    // The copies are built from the stored row, so an unsaved title cannot be split.
    if (t.eof())
        throw RecusaParcelas{TextosParcelas::tr("O título %1 não está gravado: grave-o antes de gerar as parcelas. "
                                                "Nenhuma parcela foi gerada.")
                                 .arg(pedido.titulo)};
    const auto campo = [&t](const char* n) -> const db::Field& { return t.fieldByName(QString::fromLatin1(n)); };
    m_nota = campo("SEQUENCIAL_NOTA_ENTRADA").value();
    // With Previsão, the origin becomes P and the emission date and local company come from the
    // dialog instead of the source.
    m_origem = pedido.previsao ? QStringLiteral("P") : campo("ORIGEM").asString();
    m_emissao = pedido.previsao ? QVariant(pedido.emissao) : campo("DATA_EMISSAO").value();
    m_local = pedido.previsao ? pedido.empresaLocal : campo("CODIGO_EMPRESA_LOCAL").value();

    PedidoValores v;
    v.valor = campo("VALOR").asDecimal();
    v.quantidade = pedido.quantidade;
    v.contrato = pedido.contrato;
    v.valorContrato = pedido.valorContrato;
    v.previsao = pedido.previsao;
    // Invoice totals are read only for a normal, non-contract title linked to an invoice.
    // m_totalNota being set is what later makes grava recompute the last copy.
    if (!pedido.previsao && !pedido.contrato && !m_nota.isNull()) {
        db::Query n(m_banco);
        n.setSQL(QString::fromUtf8(kRestanteNota));
        n.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(m_nota);
        n.open();
        if (!n.eof()) {
            v.temNota = true;
            v.totalNota = n.field(0).asDecimal();
            v.somaTitulosNota = n.field(1).asDecimal();
            m_totalNota = v.totalNota;
        }
    }
    // Each refusal becomes a message and nothing is written. Otherwise the number of values
    // decides how many copies are made.
    const ValoresParcelas r = CalculaValoresParcelas(v);
    switch (r.recusa) {
    case RecusaValores::Nenhuma:
        break;
    case RecusaValores::Quantidade:
        throw RecusaParcelas{TextosParcelas::tr("Digite a quantidade de parcelas !")};
    case RecusaValores::ContratoExcedido:
        throw RecusaParcelas{TextosParcelas::tr("O contrato de %1 não comporta %2 parcelas de %3: a última ficaria "
                                                "com %4. Nenhuma parcela foi gerada.")
                                 .arg(ValorParcelaTexto(pedido.valorContrato))
                                 .arg(pedido.quantidade)
                                 .arg(ValorParcelaTexto(v.valor), ValorParcelaTexto(r.ultima))};
    case RecusaValores::NotaExcedida:
        throw RecusaParcelas{TextosParcelas::tr("A nota de entrada tem valor total de %1 e os seus títulos somariam "
                                                "%2 com estas parcelas. Nenhuma parcela foi gerada.")
                                 .arg(ValorParcelaTexto(v.totalNota), ValorParcelaTexto(r.somaTitulos))};
    }
    const int quantas = int(r.valores.size());
    const QStringList numeros = NumerosParcelas(campo("NUMERO_TITULO").asString(), quantas, pedido.contrato);
    QList<QDate> datas = VencimentosCalendario(pedido.modo, pedido.base, pedido.prazo, quantas);
    // In Dia Fixo mode, the database's month additions are appended to the list returned by
    // VencimentosCalendario.
    if (pedido.modo == ModoVencimento::DiaFixo) {
        db::Query m(m_banco);
        m.setSQL(QString::fromUtf8(kMeses));
        m.paramByName(QStringLiteral("DATA")).setAsDate(pedido.base);
        m.paramByName(QStringLiteral("PARCELAS")).setAsInteger(quantas);
        m.open();
        for (; !m.eof(); m.next())
            datas << m.field(0).asDate();
    }
    // value(i) yields an invalid date when there are fewer dates than copies.
    for (int i = 0; i < quantas; ++i)
        m_copias << CopiaParcela{numeros[i], datas.value(i), r.valores[i]};

    // The cost lines are read once and reused for every copy.
    db::Query l(m_banco);
    l.setSQL(QString::fromUtf8(kLinhasOrigem));
    l.paramByName(QStringLiteral("SEQUENCIAL")).setValue(pedido.titulo);
    l.open();
    for (; !l.eof(); l.next()) {
        m_idsLinhas << l.field(0).asInteger();
        m_valoresLinhas << l.field(1).asDecimal();
    }
}

qint64 GeracaoParcelas::grava(int i) {
    CopiaParcela& c = m_copias[i];
    // The unit covers the lock, the checks, the insert and the cost copy. A throw leaves before
    // finish(true) is reached.
    db::Database::Unit unidade(m_banco);
    db::Query trava(m_banco);
    trava.setSQL(QString::fromUtf8(kTravaOrigem));
    trava.paramByName(QStringLiteral("SEQUENCIAL")).setValue(m_pedido.titulo);
    trava.open();
    // The source may have been deleted since planning.
    if (trava.eof())
        throw RecusaParcelas{TextosParcelas::tr("O título %1 foi excluído por outro usuário; a parcela %2 não foi "
                                                "gerada.")
                                 .arg(m_pedido.titulo)
                                 .arg(c.numero)};
    db::Query d(m_banco);
    d.setSQL(QString::fromUtf8(kDuplicado));
    d.paramByName(QStringLiteral("SEQUENCIAL")).setValue(m_pedido.titulo);
    d.paramByName(QStringLiteral("numero")).setAsString(c.numero);
    d.open();
    // The second member marks this refusal as a warning, which B_OKClick shows as such. The source
    // row also counts when its number equals the copy's.
    if (d.field(0).asInteger() > 0)
        throw RecusaParcelas{TextosParcelas::tr("Operação não permitida! Já existe um título a pagar com este mesmo "
                                                "número, fornecedor, espécie e empresa!"),
                             true};
    // The last copy of an invoice takes what the invoice lacks now, under the lock.
    if (m_totalNota.sign() != 0 && i + 1 == m_copias.size()) {
        // Read under the lock. For example, an invoice total of 300 with titles now adding up to
        // 200 gives the last copy 100, whatever the plan said.
        db::Query n(m_banco);
        n.setSQL(QString::fromUtf8(kRestanteNota));
        n.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(m_nota);
        n.open();
        const Decimal restante = n.field(0).asDecimal() - n.field(1).asDecimal();
        if (restante.sign() <= 0)
            throw RecusaParcelas{TextosParcelas::tr("A nota de entrada tem valor total de %1 e os seus títulos já "
                                                    "somam %2; a parcela %3 não foi gerada.")
                                     .arg(ValorParcelaTexto(n.field(0).asDecimal()), ValorParcelaTexto(n.field(1).asDecimal()), c.numero)};
        c.valor = restante;
    }
    db::Query insere(m_banco);
    insere.setSQL(QString::fromUtf8(kInsereCopia));
    db::Params& p = insere.params();
    p.paramByName(QStringLiteral("SEQUENCIAL")).setAsInteger(m_pedido.titulo);
    // A null emission sets only the parameter's type to Date and gives it no value.
    if (m_emissao.isNull())
        p.paramByName(QStringLiteral("DATA_EMISSAO")).setDataType(db::FieldType::Date);
    else
        p.paramByName(QStringLiteral("DATA_EMISSAO")).setAsDate(m_emissao.toDate());
    p.paramByName(QStringLiteral("VENCIMENTO")).setAsDate(c.vencimento);
    p.paramByName(QStringLiteral("VALOR")).setAsDecimal(c.valor);
    p.paramByName(QStringLiteral("NUMERO")).setAsString(c.numero);
    p.paramByName(QStringLiteral("ORIGEM")).setAsString(m_origem);
    p.paramByName(QStringLiteral("CODIGO_USUARIO")).setAsInteger(m_pedido.codigoUsuario);
    p.paramByName(QStringLiteral("USUARIO")).setAsString(m_pedido.usuario);
    p.paramByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).setValue(m_local);
    insere.open();
    // The new key from RETURNING is needed to attach the cost lines.
    const qint64 novo = insere.field(0).asInteger();
    // The cost lines are split over c.valor, which for an invoice's last copy is the recomputed
    // remainder.
    TF_GerarParcelasContasPagar::CopiaCustosParcela(m_banco, c.valor, novo, m_idsLinhas, m_valoresLinhas);
    unidade.finish(true);
    return novo;
}

void TF_GerarParcelasContasPagar::CopiaCustosParcela(db::Database& banco, const Decimal& valor, qint64 novo,
                                                     const QList<qint64>& ids, const QList<Decimal>& valores) {
    // A source without cost lines copies none.
    if (ids.isEmpty()) return;
    // novos[i] belongs to ids[i]. Both go as text array literals, and WITH ORDINALITY keeps their
    // pairing. For example, ids {7,9} with values {60,40}.
    const QList<Decimal> novos = DivideLinhasCusto(valores, valor);
    QStringList ti, tv;
    for (int i = 0; i < ids.size(); ++i) {
        ti << QString::number(ids[i]);
        tv << novos[i].toString();
    }
    db::Params p;
    p.add(QStringLiteral("NOVO")).setAsInteger(novo);
    p.add(QStringLiteral("IDS")).setAsString(listaTexto(ti));
    p.add(QStringLiteral("VALORES")).setAsString(listaTexto(tv));
    banco.execute(QString::fromUtf8(kCopiaCustos), p);
}

// --- The form ----------------------------------------------------------------------------------------

TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(TF_Titulo_Pagar_Detalhe& editor, QWidget* parent)
    : TF_Single_Form(parent), m_editor(editor) {
    setObjectName(QStringLiteral("F_GerarParcelasContasPagar"));
    setWindowTitle(tr("Gerar Parcelas Contas Pagar"));
    setModal(true);
    B_OK = new QToolButton(this);
    B_OK->setObjectName(QStringLiteral("B_OK"));
    B_OK->setText(tr("&OK"));
    B_OK->setToolTip(tr("Grava e fecha a tela"));
    // B_OK goes before the toolbar's first action.
    ToolBar1->insertWidget(ToolBar1->actions().value(0), B_OK);

    auto* corpo = new QWidget(this);
    auto* f = new QFormLayout(corpo);
    const auto edit = [corpo](const char* nome) {
        auto* e = new QLineEdit(corpo);
        e->setObjectName(QString::fromLatin1(nome));
        return e;
    };
    const auto rotulo = [corpo](const char* nome, const QString& texto) {
        auto* l = new QLabel(texto, corpo);
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    Edit1 = edit("Edit1");
    f->addRow(tr("Parcelas"), Edit1);
    AdrockRadioGroup1 = new QGroupBox(corpo);
    AdrockRadioGroup1->setObjectName(QStringLiteral("AdrockRadioGroup1"));
    new QHBoxLayout(AdrockRadioGroup1);
    m_modos = new QButtonGroup(this);
    radio(AdrockRadioGroup1, m_modos, 0, tr("Data Fixa"));
    radio(AdrockRadioGroup1, m_modos, 1, tr("Dia Fixo"));
    radio(AdrockRadioGroup1, m_modos, 2, tr("Projeção Dias"));
    f->addRow(AdrockRadioGroup1);
    cxDateEdit1 = edit("cxDateEdit1");
    cxDateEdit1->setInputMask(QStringLiteral("99/99/9999;_"));
    f->addRow(cxDateEdit1);
    edtDiaFixo = edit("edtDiaFixo");
    f->addRow(edtDiaFixo);
    LabelPrazo = rotulo("LabelPrazo", tr("Prazo"));
    Edit2 = edit("Edit2");
    Edit2->setText(QStringLiteral("30"));
    f->addRow(LabelPrazo, Edit2);
    Label4 = rotulo("Label4", tr("Valor Parcela"));
    Label7 = rotulo("Label7", QStringLiteral("--"));
    f->addRow(Label4, Label7);
    Label5 = rotulo("Label5", tr("Valor Total Parcela"));
    Label8 = rotulo("Label8", QStringLiteral("--"));
    f->addRow(Label5, Label8);
    Label6 = rotulo("Label6", tr("Valor Contrato"));
    f->addRow(Label6);
    // These stay hidden here. modoContrato reads Label6's visibility, so contract mode depends on
    // whoever shows it.
    for (QWidget* w : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label8), static_cast<QWidget*>(Label6)})
        w->setVisible(false);
    cxRadioGroup1 = new QGroupBox(corpo);
    cxRadioGroup1->setObjectName(QStringLiteral("cxRadioGroup1"));
    new QHBoxLayout(cxRadioGroup1);
    m_origens = new QButtonGroup(this);
    radio(cxRadioGroup1, m_origens, 0, tr("Manter  Origem"))->setChecked(true);
    radio(cxRadioGroup1, m_origens, 1, tr("Previsão"));
    f->addRow(cxRadioGroup1);
    Panel2 = new QWidget(corpo);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    {
        auto* l = new QHBoxLayout(Panel2);
        l->setContentsMargins(0, 0, 0, 0);
        EditEmpresaLocal = new QLineEdit(Panel2);
        EditEmpresaLocal->setObjectName(QStringLiteral("EditEmpresaLocal"));
        B_Local = new QToolButton(Panel2);
        B_Local->setObjectName(QStringLiteral("B_Local"));
        B_Local->setText(QStringLiteral("..."));
        Label10 = new QLabel(QStringLiteral("-"), Panel2);
        Label10->setObjectName(QStringLiteral("Label10"));
        cxDateEdit2 = new QLineEdit(Panel2);
        cxDateEdit2->setObjectName(QStringLiteral("cxDateEdit2"));
        cxDateEdit2->setInputMask(QStringLiteral("99/99/9999;_"));
        l->addWidget(new QLabel(tr("Local"), Panel2));
        l->addWidget(EditEmpresaLocal);
        l->addWidget(B_Local);
        l->addWidget(Label10, 1);
        l->addWidget(new QLabel(tr("Emissão"), Panel2));
        l->addWidget(cxDateEdit2);
    }
    // The local company and emission panel appears only while Previsão is checked.
    Panel2->setVisible(false);
    f->addRow(Panel2);
    Corpo()->addWidget(corpo);

    // Each handler runs inside guard, which receives the Abort thrown by the validations.
    connect(m_modos, &QButtonGroup::idClicked, this, [this](int) { guard([this] { AdrockRadioGroup1Click(); }); });
    connect(m_origens, &QButtonGroup::idClicked, this, [this](int) { guard([this] { cxRadioGroup1Click(); }); });
    connect(B_Local, &QToolButton::clicked, this, [this] { guard([this] { B_LocalClick(); }); });
    connect(B_OK, &QToolButton::clicked, this, [this] { guard([this] { B_OKClick(); }); });
    connect(Edit1, &QLineEdit::editingFinished, this, [this] { guard([this] { Edit1Exit(); }); });
    connect(EditEmpresaLocal, &QLineEdit::editingFinished, this, [this] { guard([this] { EditEmpresaLocalExit(); }); });
}

TF_GerarParcelasContasPagar::~TF_GerarParcelasContasPagar() = default;

int TF_GerarParcelasContasPagar::modo() const {
    // -1 when no mode is checked. B_OKClick clamps that to Data Fixa.
    return m_modos->checkedId();
}

void TF_GerarParcelasContasPagar::setModo(int item) {
    // Visibility is refreshed even when the item has no button.
    if (QAbstractButton* b = m_modos->button(item)) b->setChecked(true);
    AdrockRadioGroup1Click();
}

bool TF_GerarParcelasContasPagar::previsao() const {
    return m_origens->checkedId() == 1;
}

void TF_GerarParcelasContasPagar::setPrevisao(bool sim) {
    m_origens->button(sim ? 1 : 0)->setChecked(true);
    cxRadioGroup1Click();
}

bool TF_GerarParcelasContasPagar::modoContrato() const {
    // isHidden works before the dialog is shown, unlike isVisible.
    return !Label6->isHidden();
}

void TF_GerarParcelasContasPagar::FormShow() {
    TF_Single_Form::FormShow();
    // A count that reads as an integer is rewritten from that integer.
    if (const auto n = InteiroDoTexto(Edit1->text())) Edit1->setText(QString::number(*n));
    v_new_sequencial = 0;
    // Each showing starts with Manter Origem and the panel hidden.
    m_origens->button(0)->setChecked(true);
    Panel2->setVisible(false);
}

void TF_GerarParcelasContasPagar::AdrockRadioGroup1Click() {
    const int m = modo();
    cxDateEdit1->setVisible(m == 0);
    edtDiaFixo->setVisible(m == 1);
    LabelPrazo->setVisible(m == 2);
    Edit2->setVisible(m == 2);
    // Choosing Data Fixa refills the base date from the editor's original due date, replacing any
    // typed value.
    if (m == 0 && m_editor.MainTable) {
        const QDate d = m_editor.MainTable->fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).asDate();
        cxDateEdit1->setText(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    }
}

void TF_GerarParcelasContasPagar::cxRadioGroup1Click() {
    const bool mostra = previsao();
    const bool mostrava = !Panel2->isHidden();
    Panel2->setVisible(mostra);
    // The panel is filled only when it goes from hidden to shown, so repeated clicks on Previsão
    // keep what was typed.
    if (mostra && !mostrava && m_editor.MainTable) {
        db::Query& q = *m_editor.MainTable;
        EditEmpresaLocal->setText(q.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).asString());
        Label10->setText(q.fieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL")).asString());
        const QDate e = q.fieldByName(QStringLiteral("DATA_EMISSAO")).asDate();
        cxDateEdit2->setText(e.isValid() ? e.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    }
}

void TF_GerarParcelasContasPagar::B_LocalClick() {
    EditEmpresaLocal->setFocus();
    framework::TF_PesquisaGlobal2* d = framework::F_PesquisaGlobal2;
    if (!d) return;
    const QVariant v =
        d->Open(QStringLiteral("select /*PRG#6123*/ codigo_empresa \"Código Empresa\", razao_social \"Razão Social\" "
                               "from brexa_fis.empresa where codigo_empresa in (select * from brexa.empresas_permitidas)"),
                1, 2, 1, framework::pgWordSearch);
    // A null result is taken as cancel and leaves the field as it is.
    if (v.isNull()) return;
    EditEmpresaLocal->setText(v.toString());
    EditEmpresaLocalExit();
}

void TF_GerarParcelasContasPagar::EditEmpresaLocalExit() {
    const QString codigo = EditEmpresaLocal->text().trimmed();
    // An empty code leaves the company name label as it was.
    if (codigo.isEmpty()) return;
    Label10->setText(core::BuscaCampo(QStringLiteral("BREXA_FIS.EMPRESA"), QStringLiteral("Razao_social"),
                                      QStringLiteral("Codigo_Empresa"), {}, codigo)
                         .toString());
}

void TF_GerarParcelasContasPagar::Edit1Exit() {
    if (Edit1->text().trimmed().isEmpty()) {
        Edit1->setFocus();
        MessageDlg(tr("Digite a quantidade de parcelas !"), MsgDlgType::Error, MsgDlgBtn::OK);
        // Abort stops the handler after the message. guard is expected to take it quietly.
        throw Abort();
    }
    Label4->setVisible(true);
    Label7->setVisible(true);
    // In contract mode, Label8 shows the contract value rounded to two places.
    if (modoContrato())
        Label8->setText(ValorParcelaTexto(m_editor.navegador().v_ValorContrato.rounded(2)));
}

void TF_GerarParcelasContasPagar::B_OKClick() {
    // recusa always throws, so each later line runs only when the earlier checks passed. This is
    // why *n is read without a check.
    const auto recusa = [](QWidget* foco, const QString& texto) {
        if (foco) foco->setFocus();
        MessageDlg(texto, MsgDlgType::Error, MsgDlgBtn::OK);
        throw Abort();
    };
    // A title that may only be viewed, or a clerk denied insert, generates nothing.
    if (!m_editor.AtivaOuDesativa || m_editor.NO_Insert)
        recusa(nullptr, tr("Este título só pode ser consultado: nenhuma parcela foi gerada."));
    const QString contagem = Edit1->text().trimmed();
    if (contagem.isEmpty()) recusa(Edit1, tr("Digite a quantidade de parcelas !"));
    const auto n = InteiroDoTexto(contagem);
    if (!n) recusa(Edit1, tr("\"%1\" deve ser um número inteiro: %2").arg(tr("Parcelas"), contagem));
    const bool contrato = modoContrato();
    // The count must be 1 to 10000, and at least 2 in contract mode.
    if (*n <= 0 || (contrato && *n == 1) || *n > 10000) recusa(Edit1, tr("Digite a quantidade de parcelas !"));
    PedidoParcelas p;
    p.quantidade = int(*n);
    p.contrato = contrato;
    p.valorContrato = m_editor.navegador().v_ValorContrato.rounded(2);
    p.modo = ModoVencimento(qBound(0, modo(), 2));
    // The base date is always required, even in modes where its field is hidden. In that case
    // focus goes nowhere.
    p.base = QDate::fromString(cxDateEdit1->text(), QStringLiteral("dd/MM/yyyy"));
    if (!p.base.isValid())
        recusa(cxDateEdit1->isVisible() ? cxDateEdit1 : nullptr,
               tr("A data base \"%1\" não é uma data válida.").arg(cxDateEdit1->text()));
    if (p.modo == ModoVencimento::ProjecaoDias) {
        const auto prazo = InteiroDoTexto(Edit2->text());
        // The term must be a whole number of days from 0 to 36500, and is read only in Projeção
        // Dias.
        if (!prazo || *prazo < 0 || *prazo > 36500)
            recusa(Edit2, tr("\"%1\" deve ser um número inteiro: %2").arg(tr("Prazo"), Edit2->text()));
        p.prazo = int(*prazo);
    }
    p.codigoUsuario = core::CodigoUsuarioBanco();
    p.usuario = core::UsuarioBanco();
    p.previsao = previsao();
    if (p.previsao) {
        if (EditEmpresaLocal->text().trimmed().isEmpty())
            recusa(EditEmpresaLocal, tr("É necessário informar a Empresa Local!  "));
        p.emissao = QDate::fromString(cxDateEdit2->text(), QStringLiteral("dd/MM/yyyy"));
        if (!p.emissao.isValid()) recusa(cxDateEdit2, tr("É necessário informar data de Emissão!  "));
        p.empresaLocal = EditEmpresaLocal->text().trimmed();
    }
    // Answering No returns without changing anything.
    if (MessageDlg(tr("Confirma a criação das parcelas?"), MsgDlgType::Information, MsgDlgBtn::Yes | MsgDlgBtn::No) !=
        MsgDlgBtn::Yes) {
        Edit1->setFocus();
        return;
    }
    db::Query& q = *m_editor.MainTable;
    // Pending edits are saved first, because planeja reads the stored row. This happens only for
    // an active, unsettled title in edit or insert.
    if (m_editor.AtivaOuDesativa && q.fieldByName(QStringLiteral("DATA_BAIXA")).isNull() &&
        (q.state() == db::DataSet::State::Edit || q.state() == db::DataSet::State::Insert))
        m_editor.Grava();
    // An installed hook may veto the split silently.
    if (const auto& verifica = ganchosTituloPagar().verificaRateio; verifica && !verifica(m_editor)) throw Abort();
    p.titulo = q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asInteger();

    db::Database* banco = db::Database::find(QStringLiteral("Data_Base"));
    GeracaoParcelas g(*banco);
    try {
        g.planeja(p);
    } catch (const RecusaParcelas& r) {
        // Planning refusals are shown with focus on the count, and nothing is written.
        recusa(Edit1, r.mensagem);
    }
    v_new_sequencial = 0;
    for (int i = 0; i < g.copias().size(); ++i) {
        // Holds the number being written, so after a failure it names the copy that failed.
        v_numero_titulo = g.copias()[i].numero;
        try {
            const qint64 novo = g.grava(i);
            // The first copy's key is kept. Copies written before a refusal are left as they are.
            if (i == 0) v_new_sequencial = novo;
        } catch (const RecusaParcelas& r) {
            MessageDlg(r.mensagem, r.aviso ? MsgDlgType::Warning : MsgDlgType::Error, MsgDlgBtn::OK);
            throw Abort();
        }
        // After the loop, Label7 shows the last written copy's value, including an invoice
        // remainder.
        Label7->setText(ValorParcelaTexto(g.copias()[i].valor));
    }
    MessageDlg(tr("Parcelas geradas com sucesso !"), MsgDlgType::Information, MsgDlgBtn::OK);
    Edit1->setFocus();
}

} // namespace brexa::payables
