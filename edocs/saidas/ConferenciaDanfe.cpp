/*
 * Lays out and fills the NF-e or NFS-e conference report. definicaoConferencia builds a page
 * header (logo, the NFS-e town heading, a three-line title), a group per ID_NOTA_FISCAL with the
 * note header, instalment memo and column captions, one detail row per item, and a page footer
 * showing "n/total". gera binds the item rows and, at each group header, asks faturaDe for that
 * note's instalment lines. Its report-level hook loads the logo once and, for NF-e, sets the
 * conference or cancelled title. geraDoBanco wires both to queries and reopens the instalment
 * query for each note.
 */
#include "ConferenciaDanfe.h"

#include "report/Report.h"

#include "db/dataset.h"
#include "db/field.h"
#include "db/format.h"
#include "db/query.h"

#include <QCoreApplication>

namespace brexa::edocs {

namespace {

QString trConf(const char* texto) {
    return QCoreApplication::translate("brexa::edocs::ConferenciaDanfe", texto);
}

report::ReportDefinition definicaoConferencia(ConferenciaDanfe::Tipo tipo) {
    using namespace report;
    ReportDefinition d;
    // The logo element name also depends on the type (ppImage2 or ppImage5); gera picks the name
    // by m_tipo the same way, and the two choices must agree.
    d.name = tipo == ConferenciaDanfe::Tipo::NFe ? QStringLiteral("Relatorio") : QStringLiteral("RelatorioNFSe");
    d.title = tipo == ConferenciaDanfe::Tipo::NFe ? trConf(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDanfe", "DANFE de Conferência"))
                                                  : trConf(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDanfe", "NFS-e de Conferência"));
    Band& cab = d.addBand(BandKind::PageHeader, QStringLiteral("ppHeaderBand"), 24);
    cab.add(image(tipo == ConferenciaDanfe::Tipo::NFe ? QStringLiteral("ppImage2") : QStringLiteral("ppImage5"),
                  {0, 0, 30, 20}));
    if (tipo == ConferenciaDanfe::Tipo::NFSe)
        cab.add(label(QStringLiteral("ppLabelPrefeitura"), {32, 0, 120, 6},
                      trConf(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDanfe",
                                               "PREFEITURA MUNICIPAL DE BIRIGUI - Nota Fiscal de Serviços Eletrônicos - NFS-e"))))
            .fontSize(8);
    // The three title lines stack at y 0, 7 and 13 and end at 20, just above the header line at
    // 22.
    cab.add(label(QStringLiteral("ppLabel75"), {140, 0, 50, 7}, trConf(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDanfe", "Documento"))))
        .bold()
        .fontSize(12)
        .align(Qt::AlignHCenter | Qt::AlignTop);
    cab.add(label(QStringLiteral("ppLabel76"), {140, 7, 50, 6}, trConf(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDanfe", "para"))))
        .fontSize(10)
        .align(Qt::AlignHCenter | Qt::AlignTop);
    cab.add(label(QStringLiteral("ppLabel77"), {140, 13, 50, 7}, trConf(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDanfe", "Conferência"))))
        .bold()
        .fontSize(12)
        .align(Qt::AlignHCenter | Qt::AlignTop);
    cab.add(line(QStringLiteral("ppLinhaCab"), {0, 22}, {190, 22}, 0.3));

    // The 34-high group header holds rows at y 0, 6, 12 and 18 and the column captions at 28; the
    // group breaks when ID_NOTA_FISCAL changes.
    Group& g = d.addGroup(QStringLiteral("ppGroupNota"), QStringLiteral("ID_NOTA_FISCAL"), 34, 2);
    g.header.name = QStringLiteral("ppGroupHeaderBand2");
    g.header.add(label(QStringLiteral("lblNumero"), {0, 0, 20, 5}, trConf(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDanfe", "Número:")))).bold();
    g.header.add(field(QStringLiteral("NUMERO_DOCUMENTO"), {20, 0, 30, 5}, QStringLiteral("NUMERO_DOCUMENTO")));
    g.header.add(label(QStringLiteral("lblSerie"), {52, 0, 12, 5}, trConf(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDanfe", "Série:")))).bold();
    g.header.add(field(QStringLiteral("SERIE"), {64, 0, 12, 5}, QStringLiteral("SERIE")));
    g.header.add(label(QStringLiteral("lblEmissao"), {80, 0, 20, 5}, trConf(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDanfe", "Emissão:")))).bold();
    g.header.add(field(QStringLiteral("DATA_EMISSAO"), {100, 0, 30, 5}, QStringLiteral("DATA_EMISSAO"), QStringLiteral("dd/mm/yyyy")));
    g.header.add(label(QStringLiteral("lblTotal"), {135, 0, 20, 5}, trConf(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDanfe", "Total:")))).bold();
    g.header.add(field(QStringLiteral("VALOR_TOTAL_NOTA"), {155, 0, 35, 5}, QStringLiteral("VALOR_TOTAL_NOTA"), QStringLiteral("#,0.00")))
        .align(Qt::AlignRight | Qt::AlignTop);
    g.header.add(label(QStringLiteral("lblDestinatario"), {0, 6, 30, 5}, trConf(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDanfe", "Destinatário:")))).bold();
    g.header.add(field(QStringLiteral("NOME_DEST"), {30, 6, 160, 5}, QStringLiteral("NOME_DEST")));
    g.header.add(label(QStringLiteral("lblChave"), {0, 12, 30, 5}, trConf(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDanfe", "Chave de acesso:")))).bold();
    g.header.add(field(QStringLiteral("CHAVE_ACESSO"), {30, 12, 160, 5}, QStringLiteral("CHAVE_ACESSO")));
    g.header.add(label(QStringLiteral("lblFatura"), {0, 18, 30, 5}, trConf(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDanfe", "Faturas:")))).bold();
    // The memo starts empty; gera fills it for each note with the lines faturaDe returns.
    g.header.add(memoText(QStringLiteral("ppMemoFatura"), {30, 18, 160, 5}, QString()));
    // The caption columns (0–25, 25–115, 115–135, 135–160, 160–190) match the detail fields below.
    g.header.add(label(QStringLiteral("colCodigo"), {0, 28, 25, 5}, trConf(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDanfe", "Código")))).bold();
    g.header.add(label(QStringLiteral("colDescricao"), {25, 28, 90, 5}, trConf(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDanfe", "Descrição")))).bold();
    g.header.add(label(QStringLiteral("colQtde"), {115, 28, 20, 5}, trConf(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDanfe", "Qtde"))))
        .bold()
        .align(Qt::AlignRight | Qt::AlignTop);
    g.header.add(label(QStringLiteral("colUnitario"), {135, 28, 25, 5}, trConf(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDanfe", "Unitário"))))
        .bold()
        .align(Qt::AlignRight | Qt::AlignTop);
    g.header.add(label(QStringLiteral("colTotal"), {160, 28, 30, 5}, trConf(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDanfe", "Total"))))
        .bold()
        .align(Qt::AlignRight | Qt::AlignTop);

    Band& det = d.addBand(BandKind::Detail, QStringLiteral("ppDetailBand2"), 5);
    det.add(field(QStringLiteral("CODIGO_PRODUTO"), {0, 0, 25, 5}, QStringLiteral("CODIGO_PRODUTO")));
    det.add(field(QStringLiteral("DESCRICAO"), {25, 0, 90, 5}, QStringLiteral("DESCRICAO")));
    // The numbers keep a millimetre from the column on their left: two that fill their columns
    // never read as one.
    det.add(field(QStringLiteral("QUANTIDADE"), {116, 0, 19, 5}, QStringLiteral("QUANTIDADE"), QStringLiteral("#,0.0000")))
        .align(Qt::AlignRight | Qt::AlignTop);
    det.add(field(QStringLiteral("VALOR_UNITARIO"), {136, 0, 24, 5}, QStringLiteral("VALOR_UNITARIO"), QStringLiteral("#,0.0000")))
        .align(Qt::AlignRight | Qt::AlignTop);
    det.add(field(QStringLiteral("VALOR_TOTAL"), {161, 0, 29, 5}, QStringLiteral("VALOR_TOTAL"), QStringLiteral("#,0.00")))
        .align(Qt::AlignRight | Qt::AlignTop);

    // The footer repeats the header's page arrangement: the number ends at 174, the slash is at
    // 174, and the total starts at 174.8.
    Band& rod = d.addBand(BandKind::PageFooter, QStringLiteral("ppFooterBand"), 6);
    rod.add(sysData(QStringLiteral("ppPagina"), {160, 1, 14, 5}, SysData::PageNumber)).align(Qt::AlignRight | Qt::AlignTop);
    rod.add(label(QStringLiteral("ppBarra"), {174, 1, 0.8, 5}, QStringLiteral("/")));
    rod.add(sysData(QStringLiteral("ppPaginas"), {174.8, 1, 14, 5}, SysData::PageCount));
    return d;
}

} // namespace

ConferenciaDanfe::ConferenciaDanfe(Tipo tipo, std::function<QImage()> logotipo)
    : m_tipo(tipo), m_def(definicaoConferencia(tipo)), m_logotipo(std::move(logotipo)) {}

// The inner JOIN drops a note without items, so such a note gets no group. valor_total is renamed
// valor_total_nota to keep it apart from the item's valor_total. Ordering by number, then id,
// keeps each note's rows together even when two notes share a number.
QString ConferenciaDanfe::SqlConferencia() {
    return QStringLiteral(
        "SELECT n.id_nota_fiscal, CAST(n.numero_documento AS varchar) numero_documento, n.serie, n.data_emissao,\n"
        "       n.valor_total valor_total_nota, n.nome_dest, n.chave_acesso, n.situacao,\n"
        "       i.codigo_produto, i.descricao, i.quantidade, i.valor_unitario, i.valor_total\n"
        "  FROM brexa_nfe.nota_fiscal n\n"
        "  JOIN brexa_nfe.item_nota i ON i.id_nota_fiscal = n.id_nota_fiscal\n"
        " WHERE n.id_nota_fiscal IN (SELECT c.numero FROM brexa.clausula_in c WHERE c.chave = 5)\n"
        " ORDER BY n.numero_documento, n.id_nota_fiscal, i.ordem, i.id_item_nota");
}

// Zero-value instalments are left out; the rest come by due date, then by instalment number.
QString ConferenciaDanfe::SqlFatura() {
    return QStringLiteral("SELECT f.ndup, f.vdup, f.data_vencimento FROM brexa_nfe.vw_fatura2 f\n"
                          " WHERE f.id_nota_fiscal = :id_nota_fiscal AND f.vdup > 0\n"
                          " ORDER BY f.data_vencimento, f.ndup");
}

// Both hooks capture by reference (itens, faturaDe, cancelado, logo). That works because run()
// finishes inside this call.
report::Document ConferenciaDanfe::gera(db::DataSet& itens, const std::function<QStringList(qint64)>& faturaDe,
                                        bool cancelado) {
    report::Report r(m_def);
    r.setDataSet(&itens);
    const QString logo = m_tipo == Tipo::NFe ? QStringLiteral("ppImage2") : QStringLiteral("ppImage5");
    // For NFSe the title labels keep the texts from the definition; only NF-e rewrites them.
    r.beforePrint = [&](report::Report& rep) {
        // The logo is read once per report object, whatever happens to the first read.
        if (m_tagLogo == 0) {
            m_tagLogo = 1;
            try {
                // The counter goes up before the callback, so a throwing load still counts.
                // Because the flag is set first, cargasLogotipo stays at most 1 for each object.
                ++m_cargasLogo;
                if (m_logotipo) m_logo = m_logotipo();
            } catch (const std::exception&) {
                m_logo = QImage();
            }
        }
        rep.element(logo).picture = m_logo;
        if (m_tipo == Tipo::NFe) {
            rep.element(QStringLiteral("ppLabel75")).text = trConf(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDanfe", "Documento"));
            // A cancelled note reads "Documento", a blank line, then "Cancelado"; otherwise the
            // title reads "Documento para Conferência".
            rep.element(QStringLiteral("ppLabel76")).text =
                cancelado ? QStringLiteral(" ") : trConf(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDanfe", "para"));
            rep.element(QStringLiteral("ppLabel77")).text =
                cancelado ? trConf(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDanfe", "Cancelado"))
                          : trConf(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDanfe", "Conferência"));
        }
    };
    // The note id comes from the dataset's current row when the group header band prints.
    r.setBeforePrint(QStringLiteral("ppGroupHeaderBand2"), [&](report::Band& b, bool&) {
        const qint64 id = itens.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asInteger();
        // An empty list leaves the memo blank; a missing element is skipped.
        if (report::Element* e = b.find(QStringLiteral("ppMemoFatura"))) e->text = faturaDe(id).join(QLatin1Char('\n'));
    });
    return r.run();
}

// The instalment query is declared here so it outlives gera; the callback reuses it for every
// note.
report::Document ConferenciaDanfe::geraDoBanco(bool cancelado) {
    db::Query itens;
    itens.setSQL(SqlConferencia());
    itens.open();
    db::Query fatura;
    fatura.setSQL(SqlFatura());
    return gera(
        itens,
        [&](qint64 id) {
            // Closing first lets the new id take effect when the query reopens.
            fatura.close();
            fatura.paramByName(QStringLiteral("id_nota_fiscal")).setAsInteger(id);
            fatura.open();
            QStringList linhas;
            // The field indexes follow SqlFatura's column order: 0 ndup, 1 vdup, 2
            // data_vencimento. Each line joins number, due date and "R$" value with two spaces,
            // the value showing two decimals and grouped thousands.
            for (fatura.first(); !fatura.eof(); fatura.next())
                linhas << fatura.field(0).asString() + QStringLiteral("  ") +
                              fatura.field(2).asDate().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  R$ ") +
                              db::formatDecimal(QStringLiteral("#,0.00"), fatura.field(1).asDecimal());
            return linhas;
        },
        cancelado);
}

} // namespace brexa::edocs
