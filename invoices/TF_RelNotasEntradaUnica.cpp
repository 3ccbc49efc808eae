/*
 * Prints or previews a single entry invoice, found by its sequential key. The header shows number,
 * origin and destination company, dates and totals, and each material item gets a row with
 * quantity, unit, total and average cost. The dialog shows the invoice's number and origin company
 * and asks for a destination company, which must be found in the company table. Only then is a
 * report built, carrying that company's text. The report reopens its item query and refills its
 * header labels in its before-print hook, so every run reads the database afresh.
 */
#include "TF_RelNotasEntradaUnica.h"

#include "ItemEntradaDados.h"
#include "NotaEntradaDetalhe_p.h"

#include "reports/TF_Preview.h"
#include "pesquisa/TF_PesquisaGlobal2.h"

#include "base/Abort.h"
#include "db/errors.h"
#include "db/format.h"
#include "db/query.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "report/Output.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace brexa::invoices {

namespace {

// The LEFT JOIN keeps the invoice even when its company row is missing, in which case
// RAZAO_SOCIAL_EMPRESA comes back null.
const char* const Q_NotaUnica = R"SQL(SELECT /*PRG #1922*/ N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.CODIGO_EMPRESA,
       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, N.DATA_ENTRADA, N.DATA_EMISSAO, N.TOTAL_PRODUTOS, N.VALOR_TOTAL
  FROM BREXA_MAT.NOTA_ENTRADA N
  LEFT JOIN BREXA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)SQL";

// The inner joins drop items that have no matching material or warehouse row. The filters drop
// items whose warehouse, material or invoice key is zero or less. CUSTO_MEDIO is computed at the
// current date for the invoice's company, so a later reprint can show a different cost.
const char* const Q_ItemNotaUnica = R"SQL(SELECT /*PRG #1922*/ I.CODIGO_MATERIAL, M.NOME NOME_MATERIAL,
       I.CODIGO_ALMOXARIFADO, I.QUANTIDADE_UND, I.UNIDADE_ENTRADA, I.VALOR_TOTAL,
       BREXA_MAT.CUSTO_MEDIO(I.CODIGO_MATERIAL, CURRENT_DATE, N.CODIGO_EMPRESA) CUSTO_MEDIO
  FROM BREXA_MAT.ITEM_ENTRADA I
  JOIN BREXA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
  JOIN BREXA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
  JOIN BREXA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND I.CODIGO_ALMOXARIFADO > 0 AND I.CODIGO_MATERIAL > 0 AND I.SEQUENCIAL_NOTA_ENTRADA > 0
 ORDER BY I.SEQUENCIAL_ITEM_ENTRADA)SQL";

const char* const BuscaEmpresaSql = R"SQL(SELECT CODIGO_EMPRESA, RAZAO_SOCIAL
  FROM BREXA_FIS.EMPRESA
 WHERE CODIGO_EMPRESA = :CodEmpresa)SQL";

const char* const PesquisaEmpresaSql = R"SQL(SELECT CODIGO_EMPRESA "Código Empresa", RAZAO_SOCIAL "Razão Social"
  FROM BREXA_FIS.EMPRESA)SQL";

std::unique_ptr<db::Query> notaUnica(double sequencial) {
    return dados::Consulta(Q_NotaUnica, {{"SEQUENCIAL_NOTA_ENTRADA", sequencial}});
}

// Gives empty text when the invoice was not found, so the header prints blanks instead of reading
// a field of an empty result.
QString textoNotaUnica(const db::Query& q, const char* campo) {
    return q.isEmpty() ? QString() : q.fieldByName(QString::fromLatin1(campo)).asString();
}

} // namespace

// ===== Report ==========================================================================================

TF_Relatorio_Nota_Entrada_Unica::TF_Relatorio_Nota_Entrada_Unica(double sequencialNota)
    : m_sequencialNota(sequencialNota) {
    using namespace report;
    const auto px = [](double x, double y, double w, double h) {
        return QRectF(x, y, w, h);
    };
    QRLabel1().text = TextosNotaUnica::tr("Nota de Entrada");
    ReportDefinition& d = definition();
    Band& corpo = d.addBand(BandKind::Title, QStringLiteral("Corpo"), 48);
    // Each header entry is a bold caption 28 wide at (x, y) and an empty value label 68 wide at x
    // + 30, named after the entry so the before-print hook can fill it. For example, TotalGeral's
    // value spans 130 to 198 on row 20.
    const struct {
        const char* nome;
        const char* legenda;
        double x, y;
    } pares[] = {{"NotaEntradaID", QT_TRANSLATE_NOOP("TextosNotaUnica", "Número"), 0, 2},       {"EmpresaOrigemID", QT_TRANSLATE_NOOP("TextosNotaUnica", "Empresa Origem"), 0, 8},
                 {"EmpresaDestinoID", QT_TRANSLATE_NOOP("TextosNotaUnica", "Empresa Destino"), 0, 14}, {"DataEntrada", QT_TRANSLATE_NOOP("TextosNotaUnica", "Entrada"), 100, 2},
                 {"DataEmissao", QT_TRANSLATE_NOOP("TextosNotaUnica", "Emissão"), 100, 8},     {"TotalItens", QT_TRANSLATE_NOOP("TextosNotaUnica", "Total dos Itens"), 100, 14},
                 {"TotalGeral", QT_TRANSLATE_NOOP("TextosNotaUnica", "Total da Nota"), 100, 20}};
    // QT_TRANSLATE_NOOP only marks the captions for translation; tr translates them in the context
    // TextosNotaUnica as they are added.
    for (const auto& p : pares) {
        corpo.add(label(QStringLiteral("L_") + QString::fromLatin1(p.nome), px(p.x, p.y, 28, 5),
                        TextosNotaUnica::tr(p.legenda)))
            .bold();
        corpo.add(label(QString::fromLatin1(p.nome), px(p.x + 30, p.y, 68, 5), QString()));
    }
    corpo.add(label(QStringLiteral("L_Materiais"), px(0, 30, 190, 5), TextosNotaUnica::tr("M A T E R I A I S")))
        .bold()
        .align(Qt::AlignHCenter);
    // The column captions sit at y 38 with the same x and width as the detail fields below them;
    // for example, "Qtde." at 99 and 22 matches ItemQtde.
    const struct {
        const char* legenda;
        double x, w;
    } colunas[] = {{QT_TRANSLATE_NOOP("TextosNotaUnica", "Item"), 0, 14},  {QT_TRANSLATE_NOOP("TextosNotaUnica", "Material"), 15, 70}, {QT_TRANSLATE_NOOP("TextosNotaUnica", "Almox."), 86, 12},       {QT_TRANSLATE_NOOP("TextosNotaUnica", "Qtde."), 99, 22},
                   {QT_TRANSLATE_NOOP("TextosNotaUnica", "Unid."), 122, 12}, {QT_TRANSLATE_NOOP("TextosNotaUnica", "Total"), 135, 25},  {QT_TRANSLATE_NOOP("TextosNotaUnica", "C.Médio (R$)"), 161, 28}};
    int i = 0;
    for (const auto& c : colunas)
        corpo.add(label(QStringLiteral("L_Coluna%1").arg(++i), px(c.x, 38, c.w, 5), TextosNotaUnica::tr(c.legenda)))
            .bold();
    // The detail band, 5 high, prints once for each row of Q_Item_Entrada.
    Band& materiais = d.addBand(BandKind::Detail, QStringLiteral("Materiais"), 5);
    // Codes print zero-padded, material to five digits and warehouse to three (for example,
    // material 42 prints as 00042).
    materiais.add(field(QStringLiteral("ItemMaterialID"), px(0, 0, 14, 5), QStringLiteral("CODIGO_MATERIAL"),
                        QStringLiteral("00000")));
    materiais.add(field(QStringLiteral("ItemMaterialNome"), px(15, 0, 70, 5), QStringLiteral("NOME_MATERIAL")));
    materiais.add(field(QStringLiteral("ItemAlmoxID"), px(86, 0, 12, 5), QStringLiteral("CODIGO_ALMOXARIFADO"),
                        QStringLiteral("000")));
    materiais
        .add(field(QStringLiteral("ItemQtde"), px(99, 0, 22, 5), QStringLiteral("QUANTIDADE_UND"),
                   QStringLiteral("###,##0.00")))
        .align(Qt::AlignRight);
    materiais.add(field(QStringLiteral("ItemUnid"), px(122, 0, 12, 5), QStringLiteral("UNIDADE_ENTRADA")));
    materiais
        .add(field(QStringLiteral("ItemTotal"), px(135, 0, 25, 5), QStringLiteral("VALOR_TOTAL"),
                   QStringLiteral("###,##0.00")))
        .align(Qt::AlignRight);
    materiais
        .add(field(QStringLiteral("ItemCustoMedio"), px(161, 0, 28, 5), QStringLiteral("CUSTO_MEDIO"),
                   QStringLiteral("###,##0.00")))
        .align(Qt::AlignRight);
    // The items are the report's rows; the header data is filled before it prints.
    Q_Item_Entrada = std::make_unique<db::Query>(QStringLiteral("Data_Base"));
    Q_Item_Entrada->setSQL(QString::fromUtf8(Q_ItemNotaUnica));
    // The items query is the report's dataset but is not yet opened; its parameter is bound only
    // when printing begins.
    setDataSet(Q_Item_Entrada.get());
    beforePrint = [this](Report&) { F_Relatorio_Nota_Entrada_UnicaBeforePrint(); };
    // The page header prints without the logo picture.
    setBeforePrint(QStringLiteral("QRBand2"), [this](Band&, bool&) { QRImage1().visible = false; });
}

TF_Relatorio_Nota_Entrada_Unica::~TF_Relatorio_Nota_Entrada_Unica() = default;

// Runs before every print. It closes the item query before setting its key and reopening it, and
// replaces Q_Nota with a fresh header read, so a preview followed by a print loads both twice.
void TF_Relatorio_Nota_Entrada_Unica::F_Relatorio_Nota_Entrada_UnicaBeforePrint() {
    Q_Item_Entrada->close();
    Q_Item_Entrada->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(m_sequencialNota);
    Q_Item_Entrada->open();
    Q_Nota = notaUnica(m_sequencialNota);
    const db::Query& n = *Q_Nota;
    // Dates print as two-digit day and month with a four-digit year. With no invoice the field is
    // empty.
    const auto data = [&](const char* campo) {
        return n.isEmpty() ? QString() : n.fieldByName(QString::fromLatin1(campo)).asDate().toString(QStringLiteral("dd/MM/yyyy"));
    };
    // Amounts print grouped with two decimals. With no invoice the field is empty.
    const auto valor = [&](const char* campo) {
        return n.isEmpty() ? QString()
                           : db::formatDecimal(QStringLiteral("###,##0.00"),
                                               n.fieldByName(QString::fromLatin1(campo)).asDecimal());
    };
    element(QStringLiteral("NotaEntradaID")).text = textoNotaUnica(n, "NOTA_ENTRADA");
    // Prints "code - name". When the invoice is missing only " - " prints, because each part is
    // empty.
    element(QStringLiteral("EmpresaOrigemID")).text =
        textoNotaUnica(n, "CODIGO_EMPRESA") + QStringLiteral(" - ") + textoNotaUnica(n, "RAZAO_SOCIAL_EMPRESA");
    element(QStringLiteral("DataEntrada")).text = data("DATA_ENTRADA");
    element(QStringLiteral("DataEmissao")).text = data("DATA_EMISSAO");
    element(QStringLiteral("TotalItens")).text = valor("TOTAL_PRODUTOS");
    element(QStringLiteral("TotalGeral")).text = valor("VALOR_TOTAL");
    // The destination text is printed as it stands; it is the only header value not read from the
    // invoice.
    element(QStringLiteral("EmpresaDestinoID")).text = FEmpresaDestinoID;
}

// ===== Dialog ==========================================================================================

TF_RelNotasEntradaUnica::TF_RelNotasEntradaUnica(double sequencialNota, QWidget* parent)
    : TF_Print_Form(parent), m_sequencialNota(sequencialNota) {
    setObjectName(QStringLiteral("F_RelNotasEntradaUnica"));
    setWindowTitle(tr("Nota de Entrada"));
    auto* corpo = new QWidget(this);
    Corpo()->addWidget(corpo, 1);
    auto* g = new QGridLayout(corpo);
    // Read-only edits also take no focus, so Tab reaches only the destination code.
    const auto edit = [corpo](const char* nome, bool somenteLeitura) {
        auto* e = new QLineEdit(corpo);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(somenteLeitura);
        if (somenteLeitura) e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    NotaEntradaID = edit("NotaEntradaID", true);
    g->addWidget(new QLabel(tr("Nota de Entrada"), corpo), 0, 0);
    g->addWidget(NotaEntradaID, 0, 1);
    auto* GroupBox1 = new QGroupBox(tr("Empresa"), corpo);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    g->addWidget(GroupBox1, 1, 0, 1, 3);
    auto* ge = new QGridLayout(GroupBox1);
    EmpresaOrigemID = edit("EmpresaOrigemID", true);
    EmpresaOrigemRazaoSocial = edit("EmpresaOrigemRazaoSocial", true);
    EmpresaDestinoID = edit("EmpresaDestinoID", false);
    EmpresaDestinoRazaoSocial = edit("EmpresaDestinoRazaoSocial", true);
    BtnPesquisaEmpresaDestino = new QToolButton(GroupBox1);
    BtnPesquisaEmpresaDestino->setObjectName(QStringLiteral("BtnPesquisaEmpresaDestino"));
    BtnPesquisaEmpresaDestino->setText(QStringLiteral("..."));
    ge->addWidget(new QLabel(tr("&Origem"), GroupBox1), 0, 0);
    ge->addWidget(EmpresaOrigemID, 0, 1);
    ge->addWidget(EmpresaOrigemRazaoSocial, 0, 3);
    ge->addWidget(new QLabel(tr("&Destino"), GroupBox1), 1, 0);
    ge->addWidget(EmpresaDestinoID, 1, 1);
    ge->addWidget(BtnPesquisaEmpresaDestino, 1, 2);
    ge->addWidget(EmpresaDestinoRazaoSocial, 1, 3);
    // Finishing an edit of the destination code checks it right away. The check runs inside guard.
    connect(EmpresaDestinoID, &QLineEdit::editingFinished, this, [this] { guard([this] { EmpresaDestinoIDExit(); }); });
    connect(BtnPesquisaEmpresaDestino, &QToolButton::clicked, this,
            [this] { guard([this] { BtnPesquisaEmpresaDestinoClick(); }); });
    // B_Imprime runs the same handler as B_Visualiza.
    EventoImprimeFilho = [this](QObject* s) { B_VisualizaClick(s); };
}

TF_RelNotasEntradaUnica::~TF_RelNotasEntradaUnica() = default;

// Fills the origin from the invoice; when the invoice is missing, these fields stay blank.
void TF_RelNotasEntradaUnica::FormShow() {
    TF_Print_Form::FormShow();
    const auto n = notaUnica(m_sequencialNota);
    NotaEntradaID->setText(textoNotaUnica(*n, "NOTA_ENTRADA"));
    EmpresaOrigemID->setText(textoNotaUnica(*n, "CODIGO_EMPRESA"));
    EmpresaOrigemRazaoSocial->setText(textoNotaUnica(*n, "RAZAO_SOCIAL_EMPRESA"));
}

// Focus moves to the code edit when it is enabled. A missing search dialog or a cancelled search
// changes nothing. Otherwise the result is written as text and checked at once.
void TF_RelNotasEntradaUnica::BtnPesquisaEmpresaDestinoClick() {
    if (EmpresaDestinoID->isEnabled()) EmpresaDestinoID->setFocus();
    framework::TF_PesquisaGlobal2* d = framework::F_PesquisaGlobal2;
    if (!d) return;
    const QVariant r = d->Open(QString::fromUtf8(PesquisaEmpresaSql), 1, 2, 1, framework::pgWordSearch);
    if (r.isNull()) return;
    EmpresaDestinoID->setText(r.toString());
    EmpresaDestinoIDExit();
}

// Clears EmpresaDestinoOK first, so every early return leaves printing blocked. For example, " 12
// " is looked up as company 12, while "abc" shows an error and clears the name.
void TF_RelNotasEntradaUnica::EmpresaDestinoIDExit() {
    EmpresaDestinoOK = false;
    const QString texto = EmpresaDestinoID->text();
    bool numero = false;
    const int codigo = texto.trimmed().toInt(&numero);
    if (!numero) {
        EmpresaDestinoRazaoSocial->clear();
        MessageDlg(texto + tr(" não é um código válido."), MsgDlgType::Error, MsgDlgBtn::OK);
        EmpresaDestinoID->setFocus();
        return;
    }
    try {
        db::Query BuscaEmpresa(QStringLiteral("Data_Base"));
        BuscaEmpresa.setSQL(QString::fromUtf8(BuscaEmpresaSql));
        BuscaEmpresa.paramByName(QStringLiteral("CodEmpresa")).setAsInteger(codigo);
        BuscaEmpresa.open();
        EmpresaDestinoOK = !BuscaEmpresa.isEmpty();
        EmpresaDestinoRazaoSocial->setText(
            EmpresaDestinoOK ? BuscaEmpresa.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString().left(40) : QString());
    } catch (const db::DatabaseError&) {
        EmpresaDestinoOK = false;
        return;
    }
    if (!EmpresaDestinoOK)
        MessageDlg(tr("Nenhuma empresa cadastrada com o código %1.").arg(texto.trimmed()), MsgDlgType::Warning,
                   MsgDlgBtn::OK);
}

// Serves both buttons, and the sender tells print from preview. Printing asks for a print setup
// first and returns without printing when the clerk cancels. The report is local to this call.
void TF_RelNotasEntradaUnica::B_VisualizaClick(QObject* sender) {
    // A destination company that was not found would print as an unknown one.
    if (!EmpresaDestinoOK) {
        MessageDlg(tr("Informe uma empresa de destino cadastrada."), MsgDlgType::Warning, MsgDlgBtn::OK);
        EmpresaDestinoID->setFocus();
        throw Abort();
    }
    TF_Relatorio_Nota_Entrada_Unica relatorio(m_sequencialNota);
    relatorio.setEmpresaDestino(EmpresaDestinoID->text() + QStringLiteral(" - ") + EmpresaDestinoRazaoSocial->text());
    if (sender == B_Imprime) {
        report::PrintSetup setup;
        if (!report::printDialogService().choose(setup, 0, this)) return;
        report::print(relatorio.run(), setup);
        return;
    }
    framework::TF_Preview::Visualiza(relatorio);
}

// Entry point: opens the dialog modally for one invoice. The dialog lives only for the duration of
// exec.
void ImprimeNotaEntradaUnica(double sequencialNota) {
    TF_RelNotasEntradaUnica f(sequencialNota);
    f.exec();
}

} // namespace brexa::invoices
