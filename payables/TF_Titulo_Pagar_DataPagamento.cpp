/*
 * Prints payment receipts for the titles marked in the payables grid, in one of several layouts
 * chosen by configuration. ImprimeRecibos checks the marks and passes their keys to the server. It
 * opens the company queries and, for layouts that ask for a date, runs the date dialog. It then
 * opens the receipt queries, vets every amount with ConfereValores and has Relatorio build the
 * report. Relatorio lays out static receipt copies and attaches before-print handlers, which
 * reopen the per-payee queries and fill in the amounts, their words and the reference text. The
 * queries' beforeOpen hooks bind the typed date and the current payee of Q_Recibo, so Q_Recibo
 * must be open and positioned before the dependent queries are reopened.
 */
#include "TF_Titulo_Pagar_DataPagamento.h"

#include "ReciboSql.h"
#include "TF_Titulo_Pagar.h"

#include "U_BREXA.h"
#include "forms/BaseCadastro.h"
#include "reports/TF_Preview.h"
#include "text/Extenso.h"

#include "db/database.h"
#include "db/errors.h"
#include "db/format.h"
#include "dialogs/Messages.h"
#include "report/Output.h"
#include "report/Report.h"
#include "widgets/dbgrid.h"

#include <QFormLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace brexa::payables {

using namespace report;

namespace {

// Number pattern shared by the amount fields of layout A and by every db::formatDecimal call, so
// the figures and the vetting message show the same two-decimal form.
const QString kValor = QStringLiteral("#,0.00;-#,0.00");

// Builds a query on the "Data_Base" connection with the form as parent. It is named after its
// member so it can be told apart by name, and it holds only the SQL text; parameters are bound
// later by the beforeOpen hooks or by the callers.
db::Query* consulta(QObject* dono, const char* nome, const char* sql) {
    auto* q = new db::Query(QStringLiteral("Data_Base"), dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->setSQL(QString::fromUtf8(sql));
    return q;
}

// Wraps the spelled-out amount in parentheses, as the receipts print it next to the figure.
QString emPalavras(const db::Decimal& valor) {
    return QStringLiteral("(") + Extenso(valor) + QStringLiteral(")");
}

// The company block, declaration, titles and emissions of a receipt copy (B to E), from `y`.
// The amount and its words are labels the detail's handler fills.
double corpoComum(Band& b, const QString& via, const QString& nomeVia, double y, const QImage& logo) {
    // Every element name gets the copy prefix (Via1/Via2), so two copies can share one band and
    // the handlers can address each copy's Valor, Valor2, Extenso and Referente by name. The value
    // returned is where the next block starts: for the second copy, placed at y = 140, the result
    // is 214.
    const QString p = via;
    b.add(box(p + QStringLiteral("Moldura"), {0, y, 190, 130}));
    b.add(image(p + QStringLiteral("Logo"), {2, y + 2, 30, 14}, logo));
    b.add(label(p + QStringLiteral("Titulo"), {40, y + 2, 60, 8}, QObject::tr("  Recibo"))).bold().fontSize(14);
    b.add(label(p + QStringLiteral("Via"), {150, y + 2, 38, 5}, nomeVia)).align(Qt::AlignRight);
    b.add(label(p + QStringLiteral("LValorRecebido"), {110, y + 10, 30, 5}, QObject::tr("Valor Recebido")));
    b.add(label(p + QStringLiteral("LRS"), {140, y + 10, 8, 5}, QStringLiteral("R$")));
    b.add(label(p + QStringLiteral("Valor"), {148, y + 10, 40, 5}, QString())).bold().align(Qt::AlignRight);
    b.add(label(p + QStringLiteral("LEmpresa"), {2, y + 20, 20, 5}, QObject::tr("Empresa")));
    // Fields marked from("empresa") or from("firma") read the data sets registered under those
    // names in Relatorio, not the band's main data set.
    b.add(field(p + QStringLiteral("Empresa"), {22, y + 20, 166, 5}, QStringLiteral("RAZAO_SOCIAL")).from(QStringLiteral("empresa")));
    b.add(label(p + QStringLiteral("LFilial"), {2, y + 25, 20, 5}, QObject::tr("Filial")));
    b.add(field(p + QStringLiteral("Filial"), {22, y + 25, 80, 5}, QStringLiteral("FILIAL")).from(QStringLiteral("empresa")));
    b.add(field(p + QStringLiteral("Endereco"), {105, y + 25, 83, 5}, QStringLiteral("ENDERECO")).from(QStringLiteral("empresa")));
    b.add(label(p + QStringLiteral("LInscricao"), {2, y + 30, 20, 5}, QObject::tr("Inscr. Est.")));
    b.add(field(p + QStringLiteral("Inscricao"), {22, y + 30, 40, 5}, QStringLiteral("INSCRICAO_ESTADUAL_FORMATADO"))
              .from(QStringLiteral("empresa")));
    b.add(label(p + QStringLiteral("LCnpj"), {64, y + 30, 12, 5}, QObject::tr("CNPJ")));
    b.add(field(p + QStringLiteral("Cnpj"), {76, y + 30, 45, 5}, QStringLiteral("CGC_FORMATADO")).from(QStringLiteral("empresa")));
    b.add(label(p + QStringLiteral("LFone"), {123, y + 30, 18, 5}, QObject::tr("Fone/Fax")));
    b.add(field(p + QStringLiteral("Fone"), {141, y + 30, 47, 5}, QStringLiteral("FAX")).from(QStringLiteral("empresa")));
    b.add(label(p + QStringLiteral("LDeclaro"), {2, y + 38, 100, 5},
                QObject::tr("DECLARO, para os devidos fins de direito, ter recebido da firma")));
    b.add(field(p + QStringLiteral("Firma"), {102, y + 38, 86, 5}, QStringLiteral("RAZAO_SOCIAL")).from(QStringLiteral("firma")));
    b.add(label(p + QStringLiteral("LImportancia"), {2, y + 44, 45, 5}, QObject::tr("a importância líquida de R$")));
    b.add(label(p + QStringLiteral("Valor2"), {47, y + 44, 40, 5}, QString())).bold();
    b.add(memoText(p + QStringLiteral("Extenso"), {87, y + 44, 101, 10}, QString())).stretch = false;
    b.add(label(p + QStringLiteral("Referente"), {2, y + 56, 100, 5}, QObject::tr("referente ao pagamento do(s):")));
    b.add(label(p + QStringLiteral("LTitulos"), {2, y + 62, 22, 5}, QObject::tr("Título(s):")));
    b.add(memo(p + QStringLiteral("Titulos"), {24, y + 62, 164, 5}, QStringLiteral("NUMERO_TITULO"))).stretch = false;
    b.add(label(p + QStringLiteral("LEmissoes"), {2, y + 68, 22, 5}, QObject::tr("Emissão(ões):")));
    b.add(memo(p + QStringLiteral("Emissoes"), {24, y + 68, 164, 5}, QStringLiteral("EMISSAO"))).stretch = false;
    return y + 74;
}

// Closing, place and date, signature and payee of a receipt copy, from `y`.
void fechamento(Band& b, const QString& p, double y, const QString& texto) {
    // The block spans y to y + 37 (the last row starts at y + 33 and is 4 tall). Callers leave
    // that much room below the copy body. The Fechamento text is fixed here for layouts B to E; in
    // layout F it is left empty and the detail handler sets it.
    b.add(memoText(p + QStringLiteral("Fechamento"), {2, y, 186, 10}, texto)).stretch = false;
    b.add(field(p + QStringLiteral("Cidade"), {2, y + 11, 40, 5}, QStringLiteral("CIDADE_EMPRESA")));
    b.add(label(p + QStringLiteral("Virgula"), {42, y + 11, 3, 5}, QStringLiteral(",")));
    b.add(field(p + QStringLiteral("Data"), {45, y + 11, 80, 5}, QStringLiteral("ATUAL_EMISSAO")));
    b.add(line(p + QStringLiteral("LinhaAssinatura"), {100, y + 22}, {188, y + 22}));
    b.add(label(p + QStringLiteral("LAssinatura"), {130, y + 23, 30, 4}, QObject::tr("Assinatura")));
    b.add(label(p + QStringLiteral("LNome"), {2, y + 28, 16, 4}, QObject::tr("Nome")));
    b.add(field(p + QStringLiteral("Nome"), {18, y + 28, 90, 4}, QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")));
    b.add(label(p + QStringLiteral("LCpf"), {110, y + 28, 18, 4}, QObject::tr("CPF/CNPJ:")));
    b.add(field(p + QStringLiteral("Cpf"), {128, y + 28, 60, 4}, QStringLiteral("CGC")));
    b.add(label(p + QStringLiteral("LEnderecoForn"), {2, y + 33, 16, 4}, QObject::tr("Endereço")));
    b.add(field(p + QStringLiteral("EnderecoForn"), {18, y + 33, 90, 4}, QStringLiteral("ENDERECO_FORNECEDOR")));
    b.add(label(p + QStringLiteral("LCidadeForn"), {110, y + 33, 16, 4}, QObject::tr("Cidade")));
    b.add(field(p + QStringLiteral("CidadeForn"), {126, y + 33, 62, 4}, QStringLiteral("CIDADE_FORNECEDOR")));
}

// Closing text for a settled payment, used by every layout that does not decide it per record.
QString quitacao() {
    return FechamentoLayoutF(true);
}

// Prefixes of the two receipt copies; the layout loops and the handlers both walk this list, so a
// name added here must be laid out and filled in both places.
const QStringList kVias{QStringLiteral("Via1"), QStringLiteral("Via2")};

} // namespace

// Builds the one-field date dialog and the receipt queries. The hooks read the form's state each
// time a query opens, so reopening a query is what refreshes its parameters.
TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento(QWidget* parent) : TFilter(parent) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_DataPagamento"));
    setWindowTitle(tr("Informe a data"));
    auto* corpo = new QWidget(this);
    auto* form = new QFormLayout(corpo);
    Label1 = new QLabel(tr("Data Pagamento"), corpo);
    Label1->setObjectName(QStringLiteral("Label1"));
    data_pagamento = new QLineEdit(corpo);
    data_pagamento->setObjectName(QStringLiteral("data_pagamento"));
    data_pagamento->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    form->addRow(Label1, data_pagamento);
    // The body is added only when the base filter dialog already has a layout.
    if (layout()) layout()->addWidget(corpo);

    Q_Empresa_Report = consulta(this, "Q_Empresa_Report", sql::Q_Empresa_Report);
    Q_Firma = consulta(this, "Q_Firma", sql::Q_Firma);
    Q_Recibo = consulta(this, "Q_Recibo", sql::Q_Recibo);
    Q_Pagamento = consulta(this, "Q_Pagamento", sql::Q_Pagamento);
    Q_FormaPagamento = consulta(this, "Q_FormaPagamento", sql::Q_FormaPagamento);
    Q_HistoricoPagamento = consulta(this, "Q_HistoricoPagamento", sql::Q_HistoricoPagamento);
    Q_Recibo_layoutA = consulta(this, "Q_Recibo_layoutA", sql::Q_Recibo_layoutA);
    // Q_FormaPagamento and Q_Pagamento read CODIGO_FORNECEDOR from Q_Recibo's current record when
    // they open. They must be reopened after Q_Recibo has moved to the payee whose receipt is
    // being printed.
    Q_Recibo->beforeOpen = [this](db::DataSet&) { Q_ReciboBeforeOpen(); };
    Q_FormaPagamento->beforeOpen = [this](db::DataSet&) { Q_FormaPagamentoBeforeOpen(); };
    Q_Pagamento->beforeOpen = [this](db::DataSet&) { Q_PagamentoBeforeOpen(); };
}

TF_Titulo_Pagar_DataPagamento::~TF_Titulo_Pagar_DataPagamento() = default;

QDate TF_Titulo_Pagar_DataPagamento::dataPagamento() const {
    // Surrounding spaces are ignored. Empty or badly formed text, or an impossible day such as
    // 31/02/2024, gives an invalid QDate, which the callers read as "no date".
    return QDate::fromString(data_pagamento->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

void TF_Titulo_Pagar_DataPagamento::setDataPagamento(const QDate& data) {
    // An invalid date clears the field, so a later dataPagamento() is invalid as well.
    data_pagamento->setText(data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

void TF_Titulo_Pagar_DataPagamento::B_OKClick() {
    // An invalid date closes the dialog as rejected after the error, and ImprimeRecibos then
    // aborts the run.
    if (!dataPagamento().isValid()) {
        MessageDlg(tr("Informe uma data válida !"), MsgDlgType::Error, MsgDlgBtn::OK);
        done(QDialog::Rejected);
        return;
    }
    done(QDialog::Accepted);
}

void TF_Titulo_Pagar_DataPagamento::Q_ReciboBeforeOpen() {
    // DataPagamentoRecibo chooses between the typed date and the server's date. When it gives no
    // date, the parameter is bound as a null QVariant instead of keeping the previous run's value.
    const std::optional<QDate> d = DataPagamentoRecibo(dataPagamento(), core::DataHoraServidor().date());
    db::Param& p = Q_Recibo->paramByName(QStringLiteral("data"));
    if (d)
        p.setValue(*d);
    else
        p.setValue(QVariant());
    // The list is bound as text in one parameter, the same way the other two hooks pass it.
    Q_Recibo->paramByName(QStringLiteral("LISTA_VALOR_LIQUIDADO")).setAsString(v_lista_valor_liquidado);
}

void TF_Titulo_Pagar_DataPagamento::Q_FormaPagamentoBeforeOpen() {
    // Filters the payment forms by the payee currently under Q_Recibo's cursor.
    Q_FormaPagamento->paramByName(QStringLiteral("codigo_fornecedor"))
        .setValue(Q_Recibo->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
    Q_FormaPagamento->paramByName(QStringLiteral("lista_valor_liquidado")).setAsString(v_lista_valor_liquidado);
}

// Each payee's receipt states what was paid to that payee.
void TF_Titulo_Pagar_DataPagamento::Q_PagamentoBeforeOpen() {
    Q_Pagamento->paramByName(QStringLiteral("codigo_fornecedor"))
        .setValue(Q_Recibo->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
    Q_Pagamento->paramByName(QStringLiteral("lista_valor_liquidado")).setAsString(v_lista_valor_liquidado);
}

// Reopens the payment history of one payee on the typed date and returns the "referente" text. The
// query is left open on its first row, and the layout C and D handlers walk it right after this
// call. The total is cleared first, so a payee with no history gets a zero amount and an empty
// text instead of the previous payee's figures.
QString TF_Titulo_Pagar_DataPagamento::AbreHistorico(const QVariant& fornecedor) {
    v_valor_titulo = db::Decimal();
    db::Query& h = *Q_HistoricoPagamento;
    h.close();
    h.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(fornecedor);
    h.paramByName(QStringLiteral("Data")).setValue(dataPagamento());
    h.open();
    if (h.isEmpty()) return {};
    h.first();
    // Only the first row supplies the total and the counts; the other rows are read by the callers
    // for their descriptions.
    v_valor_titulo = h.fieldByName(QStringLiteral("TOTAL_VALOR_LIQUIDO")).asDecimal();
    return TextoReferente(h.fieldByName(QStringLiteral("QTD_BAIXAS")).asInteger(),
                          h.fieldByName(QStringLiteral("DATA_BAIXA")).asDate(),
                          h.fieldByName(QStringLiteral("DATA_PAGAMENTO")).asDate());
}

QImage TF_Titulo_Pagar_DataPagamento::logo() {
    // The flag is set before the read, so a failing read is not retried on each report and the
    // receipts keep the null image for the rest of the form's life.
    if (!m_logoLido) {
        m_logoLido = true;
        try {
            m_logo = core::LogotipoEmpresa();
        } catch (const std::exception&) {
            // A receipt prints without the logo all the same.
        }
    }
    return m_logo;
}

// Builds the report for one layout. The handlers capture rp, not r: r is moved out to the caller,
// while the Report it points to stays the same object. They also capture this, so the form must
// outlive the report run.
std::unique_ptr<Report> TF_Titulo_Pagar_DataPagamento::Relatorio(LayoutRecibo layout) {
    ReportDefinition d;
    d.page.top = d.page.bottom = 8;
    d.title = tr("Recibo de Pagamento");
    const QImage imagem = logo();
    auto r = std::make_unique<Report>();
    Report* rp = r.get();

    // Layout A prints one receipt per record of Q_Recibo_layoutA, grouped by title number, and
    // reads none of the payee queries.
    if (layout == LayoutRecibo::A) {
        d.name = QStringLiteral("ppReport4");
        d.addGroup(QStringLiteral("Titulo"), QStringLiteral("NUMERO_TITULO"), 0, 0);
        Band& b = d.addBand(BandKind::Detail, QStringLiteral("Detalhe"), 135);
        b.add(box(QStringLiteral("Moldura"), {0, 0, 190, 130}));
        b.add(label(QStringLiteral("Titulo"), {60, 2, 70, 8}, tr("R E C I B O"))).bold().fontSize(14);
        const struct {
            const char* nome;
            QString texto;
            const char* campo;
        } linhas[] = {{"Valor", tr("VALOR ....................."), "VALOR"},
                      {"Acrescimos", tr("ACRÉSCIMOS.........."), "ACRESCIMOS"},
                      {"Descontos", tr("DESCONTOS..........."), "DESCONTOS"},
                      {"Liquido", tr("LÍQUIDO..................."), "VALOR_LIQUIDO"}};
        double y = 14;
        // Four label/field rows at y = 14, 20, 26 and 32; the loop ends at y = 38, just above
        // RecebemosDe at 40.
        for (const auto& l : linhas) {
            b.add(label(QStringLiteral("L%1").arg(QLatin1String(l.nome)), {110, y, 40, 5}, l.texto));
            b.add(label(QStringLiteral("RS%1").arg(QLatin1String(l.nome)), {150, y, 8, 5}, QStringLiteral("R$")));
            b.add(field(QString::fromLatin1(l.nome), {158, y, 30, 5}, QString::fromLatin1(l.campo), kValor))
                .align(Qt::AlignRight);
            y += 6;
        }
        b.add(field(QStringLiteral("RecebemosDe"), {2, 40, 186, 5}, QStringLiteral("RECEBEMOS_DE")));
        b.add(label(QStringLiteral("LImportancia"), {2, 47, 30, 5}, tr("A Importância de :")));
        b.add(memoText(QStringLiteral("Extenso"), {32, 47, 156, 10}, QString())).stretch = false;
        b.add(label(QStringLiteral("LReferente"), {2, 59, 30, 5}, tr("Referente a:")));
        b.add(field(QStringLiteral("Referente"), {32, 59, 156, 5}, QStringLiteral("NUMERO_TITULO")));
        b.add(label(QStringLiteral("LBanco"), {2, 66, 20, 5}, tr("BANCO")));
        b.add(field(QStringLiteral("Banco"), {22, 66, 20, 5}, QStringLiteral("CODIGO_BANCO")));
        b.add(label(QStringLiteral("LAgencia"), {45, 66, 20, 5}, tr("AGENCIA")));
        b.add(field(QStringLiteral("Agencia"), {65, 66, 25, 5}, QStringLiteral("CODIGO_AGENCIA")));
        b.add(label(QStringLiteral("LConta"), {95, 66, 25, 5}, tr("C/ CORRENTE")));
        b.add(field(QStringLiteral("Conta"), {120, 66, 40, 5}, QStringLiteral("CONTA_CORRENTE")));
        b.add(field(QStringLiteral("Nome"), {2, 76, 120, 5}, QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")));
        b.add(field(QStringLiteral("EnderecoForn"), {2, 81, 120, 5}, QStringLiteral("ENDERECO")));
        b.add(field(QStringLiteral("CidadeForn"), {2, 86, 60, 5}, QStringLiteral("CIDADE")));
        b.add(field(QStringLiteral("UfForn"), {65, 86, 10, 5}, QStringLiteral("UF")));
        b.add(label(QStringLiteral("LCpf"), {2, 91, 20, 5}, tr("CNPJ/CPF:")));
        b.add(field(QStringLiteral("Cpf"), {22, 91, 50, 5}, QStringLiteral("CGC")));
        b.add(label(QStringLiteral("LFone"), {80, 91, 12, 5}, tr("FONE:")));
        b.add(field(QStringLiteral("FoneForn"), {92, 91, 50, 5}, QStringLiteral("FONE")));
        b.add(field(QStringLiteral("DataVencimento"), {2, 100, 186, 5}, QStringLiteral("DATA_VENCIMENTO_DESC")));
        b.add(line(QStringLiteral("LinhaAssinatura"), {100, 118}, {188, 118}));
        r->setDefinition(std::move(d));
        r->setDataSet(Q_Recibo_layoutA);
        // Only the words are computed per record; the figures are bound fields.
        r->setBeforePrint(QStringLiteral("Detalhe"), [this, rp](Band&, bool&) {
            rp->element(QStringLiteral("Extenso")).text =
                emPalavras(Q_Recibo_layoutA->fieldByName(QStringLiteral("VALOR")).asDecimal());
        });
        return r;
    }

    // The other layouts read Q_Recibo grouped by payee. The group band is named
    // "FornecedorHeader", which is the name layout D's handler uses. The extra data sets are
    // registered by the names the from(...) fields use.
    d.addGroup(QStringLiteral("Fornecedor"), QStringLiteral("CODIGO_FORNECEDOR"), 0, 0);
    const bool comLista = layout == LayoutRecibo::C;
    const bool vencimentos = layout == LayoutRecibo::E;
    r->setDataSet(Q_Recibo);
    r->setDataSet(Q_Empresa_Report, QStringLiteral("empresa"));
    r->setDataSet(Q_Firma, QStringLiteral("firma"));
    r->setDataSet(Q_Pagamento, QStringLiteral("pagamento"));
    r->setDataSet(Q_FormaPagamento, QStringLiteral("forma"));

    // B, C and E put both copies in one 280-tall detail band, at y = 0 and y = 140. For C, the
    // second copy's body ends at 214, the form list takes 20 more, and the closing starts at 236
    // and ends at 273, inside the band.
    if (layout == LayoutRecibo::B || layout == LayoutRecibo::C || layout == LayoutRecibo::E) {
        d.name = layout == LayoutRecibo::B ? QStringLiteral("ppReport1")
                 : layout == LayoutRecibo::C ? QStringLiteral("ppReport2")
                                             : QStringLiteral("ppReport5");
        Band& b = d.addBand(BandKind::Detail, QStringLiteral("Detalhe"), 280);
        for (int v = 0; v < 2; ++v) {
            const QString p = kVias[v];
            // Both copies go into the same band b; only the prefix and the offset v * 140 tell
            // them apart.
            double y = corpoComum(b, p, v == 0 ? tr("1ª Via") : tr("2ª Via"), v * 140.0, imagem);
            if (comLista) {
                b.add(label(p + QStringLiteral("LFormas"), {2, y, 70, 4}, tr("Através das formas de pagamento:")))
                    .fontSize(7);
                b.add(memoText(p + QStringLiteral("Pagamentos"), {2, y + 4, 110, 16}, QString())).fontSize(7).stretch =
                    false;
                b.add(label(p + QStringLiteral("LObservacoes"), {114, y, 40, 4}, tr("Observações:"))).fontSize(7);
                b.add(memoText(p + QStringLiteral("ObsTitulos"), {114, y + 4, 30, 16}, QString())).fontSize(7).stretch =
                    false;
                b.add(memoText(p + QStringLiteral("Observacoes"), {144, y + 4, 44, 16}, QString())).fontSize(7).stretch =
                    false;
                y += 20;
            } else if (vencimentos) {
                b.add(label(p + QStringLiteral("LVencimentos"), {2, y, 30, 5}, tr("Vencimento(s):")));
                b.add(memo(p + QStringLiteral("Vencimentos"), {32, y, 156, 5}, QStringLiteral("VENCIMENTO"))).stretch =
                    false;
                y += 6;
            }
            fechamento(b, p, y + 2, quitacao());
        }
        r->setDefinition(std::move(d));
        // Runs once per Q_Recibo record and writes the same texts into both copies, so the two
        // copies never disagree.
        r->setBeforePrint(QStringLiteral("Detalhe"), [this, rp, layout](Band&, bool&) {
            db::Decimal valor;
            QString referente = tr("referente ao pagamento do(s):");
            MemosLayoutC memos;
            // Layout C takes its amount and reference from the history total and builds the three
            // memo columns from the history rows. B and E keep the fixed reference text and take
            // the amount from Q_Pagamento.
            if (layout == LayoutRecibo::C) {
                referente = AbreHistorico(Q_Recibo->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
                std::vector<PagamentoRecibo> pagamentos;
                for (Q_HistoricoPagamento->first(); !Q_HistoricoPagamento->eof(); Q_HistoricoPagamento->next())
                    pagamentos.push_back(
                        {Q_HistoricoPagamento->fieldByName(QStringLiteral("DESCRICAO")).asString(),
                         Q_HistoricoPagamento->fieldByName(QStringLiteral("OBSERVACAO")).asString(),
                         Q_HistoricoPagamento->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asInteger(),
                         Q_HistoricoPagamento->fieldByName(QStringLiteral("NUMERO_TITULO")).asString()});
                // The order of the fields must match PagamentoRecibo's members: description,
                // observation, title key, title number.
                memos = MontaMemosLayoutC(pagamentos);
                valor = v_valor_titulo;
            } else {
                // Read for this payee, not the run's first one.
                Q_Pagamento->close();
                // Reopening re-runs Q_PagamentoBeforeOpen, which rebinds the payee key from
                // Q_Recibo's current record.
                Q_Pagamento->open();
                valor = Q_Pagamento->fieldByName(QStringLiteral("VALOR_PAGO")).asDecimal();
            }
            // The figure, its words and the value vetted by ConfereValores all come from the same
            // decimal.
            const QString texto = db::formatDecimal(kValor, valor);
            for (const QString& p : kVias) {
                rp->element(p + QStringLiteral("Valor")).text = texto;
                rp->element(p + QStringLiteral("Valor2")).text = texto;
                // The words state the amount printed beside them.
                rp->element(p + QStringLiteral("Extenso")).text = emPalavras(valor);
                rp->element(p + QStringLiteral("Referente")).text = referente;
                if (layout == LayoutRecibo::C) {
                    rp->element(p + QStringLiteral("Pagamentos")).text = memos.pagamentos.join(QLatin1Char('\n'));
                    rp->element(p + QStringLiteral("ObsTitulos")).text = memos.titulos.join(QLatin1Char('\n'));
                    rp->element(p + QStringLiteral("Observacoes")).text = memos.observacoes.join(QLatin1Char('\n'));
                }
            }
        });
    } else if (layout == LayoutRecibo::D) {
        // Layout D prints a single copy per payee. The body sits in the group header and the
        // closing in the group footer, so the payee's detail records print between them.
        d.name = QStringLiteral("ppReport3");
        Group& g = d.groups.front();
        g.header.height = 96;
        const double y = corpoComum(g.header, QStringLiteral("Via1"), tr("1ª Via"), 0, imagem);
        g.header.add(label(QStringLiteral("Via1LFormas"), {2, y, 70, 5}, tr("Através das formas de pagamento:")));
        g.header.add(memoText(QStringLiteral("Via1Pagamentos"), {2, y + 5, 186, 5}, QString()));
        // The header's first element is the frame added by corpoComum. With y = 74 it becomes 86
        // tall, enclosing the form list that starts at 74 and whose first line ends at 84.
        g.header.elements.front().rect.setHeight(y + 12); // the frame holds the payment list
        g.footer.height = 42;
        fechamento(g.footer, QStringLiteral("Via1"), 2, quitacao());
        r->setDefinition(std::move(d));
        // Runs once per payee group, before its header prints. The history total serves as both
        // the figure and the words.
        r->setBeforePrint(QStringLiteral("FornecedorHeader"), [this, rp](Band&, bool&) {
            const QString referente =
                AbreHistorico(Q_Recibo->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
            QStringList linhas;
            for (Q_HistoricoPagamento->first(); !Q_HistoricoPagamento->eof(); Q_HistoricoPagamento->next())
                linhas << Q_HistoricoPagamento->fieldByName(QStringLiteral("DESCRICAO")).asString();
            const QString texto = db::formatDecimal(kValor, v_valor_titulo);
            rp->element(QStringLiteral("Via1Valor")).text = texto;
            rp->element(QStringLiteral("Via1Valor2")).text = texto;
            rp->element(QStringLiteral("Via1Extenso")).text = emPalavras(v_valor_titulo);
            rp->element(QStringLiteral("Via1Referente")).text = referente;
            rp->element(QStringLiteral("Via1Pagamentos")).text = linhas.join(QLatin1Char('\n'));
        });
    } else {
        // Layout F lists the payment forms of each copy in a sub-detail on the "forma" data set,
        // with the closing in that sub-detail's footer.
        d.name = QStringLiteral("ppRLayout_F");
        // Each payee's receipt starts on a page of its own.
        d.groups.front().header.newPage = true;
        // The height given here is replaced by 66 when the first copy's top is laid into this
        // band.
        Band& b = d.addBand(BandKind::Detail, QStringLiteral("Detalhe"), 1);
        for (int v = 0; v < 2; ++v) {
            const QString p = kVias[v];
            SubDetail& sd = d.addSubDetail(p + QStringLiteral("Pagamentos"), QStringLiteral("forma"), 0, 5, 44);
            // The first copy's top goes into the detail band. The second copy's top goes into the
            // header of its own sub-detail, so it prints after the first copy's list and closing.
            Band& topo = v == 0 ? b : sd.header;
            topo.height = 66;
            topo.add(box(p + QStringLiteral("Moldura"), {0, 0, 190, 64}));
            topo.add(image(p + QStringLiteral("Logo"), {2, 2, 30, 14}, imagem));
            topo.add(label(p + QStringLiteral("Via"), {150, 2, 38, 5}, v == 0 ? tr("1ª Via") : tr("2ª Via")))
                .align(Qt::AlignRight);
            topo.add(label(p + QStringLiteral("LValorRecebido"), {110, 10, 30, 5}, tr("Valor Recebido")));
            topo.add(label(p + QStringLiteral("LRS"), {140, 10, 8, 5}, QStringLiteral("R$")));
            topo.add(label(p + QStringLiteral("Valor"), {148, 10, 40, 5}, QString())).bold().align(Qt::AlignRight);
            topo.add(label(p + QStringLiteral("LDeclaro"), {2, 18, 110, 5},
                           tr("DECLARO, para os devidos fins de direito, ter recebido da empresa")));
            topo.add(field(p + QStringLiteral("Empresa"), {112, 18, 76, 5}, QStringLiteral("RAZAO_SOCIAL"))
                         .from(QStringLiteral("empresa")));
            topo.add(label(p + QStringLiteral("LInscricao"), {2, 23, 30, 5}, tr("Inscrição Estadual")));
            topo.add(field(p + QStringLiteral("Inscricao"), {32, 23, 40, 5}, QStringLiteral("INSCRICAO_ESTADUAL_FORMATADO"))
                         .from(QStringLiteral("empresa")));
            topo.add(label(p + QStringLiteral("LCnpj"), {80, 23, 12, 5}, tr("CNPJ")));
            topo.add(field(p + QStringLiteral("Cnpj"), {92, 23, 50, 5}, QStringLiteral("CGC_FORMATADO"))
                         .from(QStringLiteral("empresa")));
            topo.add(label(p + QStringLiteral("LImportancia"), {2, 29, 45, 5}, tr("a importância líquida de R$")));
            topo.add(label(p + QStringLiteral("Valor2"), {47, 29, 40, 5}, QString())).bold();
            topo.add(memoText(p + QStringLiteral("Extenso"), {87, 29, 101, 10}, QString())).stretch = false;
            topo.add(label(p + QStringLiteral("LReferente"), {2, 40, 80, 5}, tr("referente ao pagamento do(s):")));
            topo.add(label(p + QStringLiteral("LTitulos"), {2, 45, 22, 5}, tr("Título(s):")));
            topo.add(memo(p + QStringLiteral("Titulos"), {24, 45, 164, 5}, QStringLiteral("NUMERO_TITULO"))).stretch = false;
            topo.add(label(p + QStringLiteral("LEmissao"), {2, 50, 30, 5}, tr("Data de Emissão:")));
            topo.add(memo(p + QStringLiteral("Emissoes"), {32, 50, 156, 5}, QStringLiteral("EMISSAO"))).stretch = false;
            topo.add(label(p + QStringLiteral("LObservacao"), {2, 55, 30, 5}, tr("Observação:")));
            topo.add(memo(p + QStringLiteral("Observacao"), {32, 55, 156, 5}, QStringLiteral("OBSERVACAO"))).stretch = false;
            topo.add(label(p + QStringLiteral("LFormas"), {2, 60, 80, 5}, tr("Através das formas de Pagamento:")));
            // Only the second sub-detail shows its header, since the first copy's top is already
            // in the detail band.
            sd.header.visible = v == 1;
            const QString colunas[] = {QStringLiteral("TIPO"), QStringLiteral("DOCUMENTO"), QStringLiteral("DATA"),
                                       QStringLiteral("VALOR")};
            // The columns touch: 2 + 50 = 52, 52 + 60 = 112, 112 + 35 = 147, and 147 + 41 = 188,
            // the right edge used by the other blocks.
            const double xs[] = {2, 52, 112, 147}, ls[] = {50, 60, 35, 41};
            for (int c = 0; c < 4; ++c)
                sd.detail.add(field(p + colunas[c], {xs[c], 0, ls[c], 5}, colunas[c]).from(QStringLiteral("forma")))
                    .fontSize(7);
            fechamento(sd.footer, p, 2, QString());
        }
        r->setDefinition(std::move(d));
        // Unlike the other layouts, the closing text is chosen per record: BAIXA_LIQUIDADA
        // non-zero gives the settled wording.
        r->setBeforePrint(QStringLiteral("Detalhe"), [this, rp](Band&, bool&) {
            Q_Pagamento->close();
            Q_Pagamento->open();
            const db::Decimal valor = Q_Pagamento->fieldByName(QStringLiteral("VALOR_PAGO")).asDecimal();
            const QString texto = db::formatDecimal(kValor, valor);
            // The closing is set in both copies; the fechamento calls above left it empty.
            const QString fecha =
                FechamentoLayoutF(Q_Recibo->fieldByName(QStringLiteral("BAIXA_LIQUIDADA")).asInteger() != 0);
            for (const QString& p : kVias) {
                rp->element(p + QStringLiteral("Valor")).text = texto;
                rp->element(p + QStringLiteral("Valor2")).text = texto;
                rp->element(p + QStringLiteral("Extenso")).text = emPalavras(valor);
                rp->element(p + QStringLiteral("Fechamento")).text = fecha;
            }
        });
    }
    return r;
}

namespace {

// The amounts a run prints, checked before anything prints: words and figures of every payee.
void ConfereValores(TF_Titulo_Pagar_DataPagamento& f, LayoutRecibo layout) {
    // Reads the same data set and works out each amount the same way the detail handler of the
    // chosen layout will. A value that would not print is caught before any page is produced.
    db::DataSet& q = layout == LayoutRecibo::A ? static_cast<db::DataSet&>(*f.Q_Recibo_layoutA)
                                               : static_cast<db::DataSet&>(*f.Q_Recibo);
    // The cursor is restored at the end, so the report starts from where the caller left Q_Recibo.
    const db::Bookmark marca = q.bookmark();
    for (q.first(); !q.eof(); q.next()) {
        db::Decimal valor;
        QString campo;
        if (layout == LayoutRecibo::A) {
            valor = q.fieldByName(QStringLiteral("VALOR")).asDecimal();
            campo = TF_Titulo_Pagar_DataPagamento::tr("Valor");
        } else if (LayoutPedeData(layout)) {
            // Reopens the history for this payee. Its beforeOpen-free parameters come from the
            // arguments, so no other query has to move first.
            f.AbreHistorico(q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
            valor = f.v_valor_titulo;
            campo = TF_Titulo_Pagar_DataPagamento::tr("Valor Recebido");
        } else {
            // Reopening while walking q works because the hook reads the payee from Q_Recibo's
            // current record, which this loop advances.
            f.Q_Pagamento->close();
            f.Q_Pagamento->open();
            valor = f.Q_Pagamento->fieldByName(QStringLiteral("VALOR_PAGO")).asDecimal();
            campo = TF_Titulo_Pagar_DataPagamento::tr("Valor Recebido");
        }
        // Rejects more than 13 integer digits or an amount above what Extenso can spell once
        // rounded to cents, for example 99999999999999.00 with 14 digits. One bad payee stops the
        // whole run.
        if (valor.integerDigits() > 13 || valor.rounded(2) > ExtensoMaximo()) {
            MessageDlg(TF_Titulo_Pagar_DataPagamento::tr(
                           "O campo \"%1\" do recibo de %2 (%3) passa do que o recibo imprime: nada foi impresso.")
                           .arg(campo,
                                q.fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).asString(),
                                db::formatDecimal(kValor, valor)),
                       MsgDlgType::Error, MsgDlgBtn::OK);
            // Nothing has printed yet, and the rest of the run is dropped.
            throw Abort();
        }
    }
    if (q.bookmarkValid(marca)) q.gotoBookmark(marca);
}

} // namespace

void ImprimeRecibos(TF_Titulo_Pagar& nav, TF_Titulo_Pagar_DataPagamento& f, bool naTela) {
    // The receipts cover the rows selected in the grid, and the grid's current record must be one
    // of them.
    db::Query& lista = *nav.Q_TituloPagar;
    if (!lista.active() || lista.isEmpty()) throw Abort();
    QList<int> marcadas;
    for (const QModelIndex& i : nav.DBGrid1->selectionModel()->selectedRows())
        marcadas << i.row();
    std::sort(marcadas.begin(), marcadas.end());
    // recNo is 1-based and grid rows are 0-based: with the cursor on record 3, row 2 must be
    // selected. The current record also supplies the company, the date lookup and the title number
    // in the warnings below.
    if (marcadas.isEmpty() || !marcadas.contains(lista.recNo() - 1)) {
        MessageDlg(TF_Titulo_Pagar_DataPagamento::tr("ATENÇÃO: É necessário selecionar o(s) Título(s) !"),
                   MsgDlgType::Information, MsgDlgBtn::OK);
        nav.DBGrid1->setFocus();
        throw Abort();
    }
    const db::Field& chave = lista.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    try {
        // IN-clause slot 0 is cleared and refilled with the key of every selected row, in row
        // order. Each key goes through db::decimalOf, whose result is dereferenced.
        core::LimpaClausulaIn(0);
        for (int r : marcadas)
            core::InsereClausulaIn(0, QVariant::fromValue(*db::decimalOf(lista.valueAt(r, chave))));
    } catch (const db::DatabaseError& e) {
        // The server refused the marks (a read-only login, a lost session): said, nothing printed.
        if (e.isLayerError()) throw;
        MessageDlg(TF_Titulo_Pagar_DataPagamento::tr("Os títulos marcados não puderam ser passados ao recibo, "
                                                     "e nada foi impresso:\n%1")
                       .arg(e.message()),
                   MsgDlgType::Error, MsgDlgBtn::OK);
        throw Abort();
    }
    // Both company queries are filtered by the current record's company, even when the marked rows
    // differ.
    const QVariant empresa = lista.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
    for (db::Query* q : {f.Q_Empresa_Report, f.Q_Firma}) {
        q->close();
        q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
        q->open();
    }
    const LayoutRecibo layout =
        EscolheLayoutRecibo(core::LeConfiguracao(QStringLiteral("IMPRIME_RECIBO_PAGAR")).toString());
    // For the layouts that ask a date, the dialog is prefilled with the last payment of the
    // current title. An invalid date from that query means no payment was found, and the run stops
    // before the dialog opens.
    if (LayoutPedeData(layout)) {
        db::Query ultimo(QStringLiteral("Data_Base"));
        ultimo.setSQL(QString::fromUtf8(sql::Q_UltimoPagamento));
        ultimo.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(chave.value());
        ultimo.open();
        const QDate data = ultimo.fieldByName(QStringLiteral("DATA_PAGAMENTO")).asDate();
        if (!data.isValid()) {
            MessageDlg(TF_Titulo_Pagar_DataPagamento::tr("Não existe Pagamento nesta data!"), MsgDlgType::Warning,
                       MsgDlgBtn::OK);
            throw Abort();
        }
        f.setDataPagamento(data);
        // Any outcome other than Accepted, including B_OKClick's rejection of a bad date, ends the
        // run.
        if (f.exec() != QDialog::Accepted) throw Abort();
    } else {
        // The receipts without a payment list are dated today, not by a date asked in an
        // earlier run.
        f.setDataPagamento(QDate());
    }
    if (layout == LayoutRecibo::A) {
        f.Q_Recibo_layoutA->close();
        f.Q_Recibo_layoutA->open();
    } else {
        f.Q_Recibo->close();
        f.Q_Recibo->open();
        f.Q_Pagamento->close();
        f.Q_Pagamento->open();
        if (f.Q_Pagamento->fieldByName(QStringLiteral("VALOR_PAGO")).asDecimal().sign() <= 0) {
            MessageDlg(TF_Titulo_Pagar_DataPagamento::tr("Não existe pagamento para o título %1!")
                           .arg(lista.fieldByName(QStringLiteral("NUMERO_TITULO")).asString()),
                       MsgDlgType::Warning, MsgDlgBtn::OK);
            throw Abort();
        }
    }
    // The amounts are checked before the report is built, so an Abort here leaves no preview or
    // print job behind.
    ConfereValores(f, layout);
    std::unique_ptr<report::Report> r = f.Relatorio(layout);
    // Preview shows the report on screen; otherwise the run goes straight to the printer with the
    // default setup.
    if (naTela) {
        framework::TF_Preview::Visualiza(*r);
    } else {
        report::print(r->run(), report::PrintSetup());
    }
}

} // namespace brexa::payables
