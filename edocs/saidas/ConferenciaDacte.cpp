/*
 * Builds the DACTE conference report, or its manual CT-e twin. The page header carries the logo
 * and "n/total"; a group per ID_CTE holds the CT-e header, and a detail row follows for each
 * carried document. gera binds the rows, loads the logo once through the report-level hook, and on
 * each detail row shows either the NF-e key or the description and CPF, depending on whether the
 * key is null. geraDoBanco chooses the IN-list key and the manual flag from m_manual.
 */
#include "ConferenciaDacte.h"

#include "report/Report.h"

#include "db/dataset.h"
#include "db/field.h"
#include "db/query.h"

#include <QCoreApplication>

namespace brexa::edocs {

namespace {

QString trDacte(const char* texto) {
    return QCoreApplication::translate("brexa::edocs::ConferenciaDacte", texto);
}

// `manual` changes only the report name and title; the bands are the same for both.
report::ReportDefinition definicaoDacte(bool manual) {
    using namespace report;
    ReportDefinition d;
    d.name = manual ? QStringLiteral("ppRCT") : QStringLiteral("DacteConferencia");
    d.title = manual ? trDacte(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDacte", "CT-e Manual"))
                     : trDacte(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDacte", "DACTE de Conferência"));
    Band& cab = d.addBand(BandKind::PageHeader, QStringLiteral("ppHeaderBand1"), 22);
    cab.add(image(QStringLiteral("ppImageDacte"), {0, 0, 30, 18}));
    cab.add(label(QStringLiteral("ppTituloDacte"), {35, 0, 120, 8}, d.title)).bold().fontSize(12);
    cab.add(label(QStringLiteral("ppSubtituloDacte"), {35, 8, 120, 6},
                  trDacte(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDacte", "Documento sem valor fiscal"))));
    // The page number is right-aligned up to x 174, the slash sits at 174, and the total starts at
    // 174.8, so the three read together as "3/12".
    cab.add(sysData(QStringLiteral("ppLabelPagina"), {160, 0, 14, 5}, SysData::PageNumber)).align(Qt::AlignRight | Qt::AlignTop);
    cab.add(label(QStringLiteral("ppBarraPagina"), {174, 0, 0.8, 5}, QStringLiteral("/")));
    cab.add(sysData(QStringLiteral("ppTotalPaginas"), {174.8, 0, 14, 5}, SysData::PageCount));
    cab.add(line(QStringLiteral("ppLinhaDacte"), {0, 20}, {190, 20}, 0.3));

    // The group breaks when ID_CTE changes; the 24-high header ends with the "Documentos
    // Originários" caption at y 18, above the detail rows.
    Group& g = d.addGroup(QStringLiteral("ppGroupCte"), QStringLiteral("ID_CTE"), 24, 2);
    g.header.name = QStringLiteral("ppGroupHeaderCte");
    g.header.add(label(QStringLiteral("lblNumeroCte"), {0, 0, 20, 5}, trDacte(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDacte", "Número:")))).bold();
    g.header.add(field(QStringLiteral("NUMERO_DOCUMENTO"), {20, 0, 30, 5}, QStringLiteral("NUMERO_DOCUMENTO")));
    g.header.add(label(QStringLiteral("lblEmissaoCte"), {55, 0, 20, 5}, trDacte(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDacte", "Emissão:")))).bold();
    g.header.add(field(QStringLiteral("DATA_EMISSAO"), {75, 0, 30, 5}, QStringLiteral("DATA_EMISSAO"), QStringLiteral("dd/mm/yyyy")));
    g.header.add(label(QStringLiteral("lblValorCte"), {110, 0, 40, 5}, trDacte(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDacte", "Valor da Prestação:")))).bold();
    g.header.add(field(QStringLiteral("VALOR_PREST_SERVICO_TOTAL"), {150, 0, 40, 5}, QStringLiteral("VALOR_PREST_SERVICO_TOTAL"), QStringLiteral("#,0.00")))
        .align(Qt::AlignRight | Qt::AlignTop);
    g.header.add(label(QStringLiteral("lblRemetente"), {0, 6, 25, 5}, trDacte(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDacte", "Remetente:")))).bold();
    g.header.add(field(QStringLiteral("REMETENTE_RAZAO_SOCIAL"), {25, 6, 165, 5}, QStringLiteral("REMETENTE_RAZAO_SOCIAL")));
    g.header.add(label(QStringLiteral("lblDestinatarioCte"), {0, 12, 25, 5}, trDacte(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDacte", "Destinatário:")))).bold();
    g.header.add(field(QStringLiteral("DESTINATARIO_RAZAO_SOCIAL"), {25, 12, 165, 5}, QStringLiteral("DESTINATARIO_RAZAO_SOCIAL")));
    g.header.add(label(QStringLiteral("lblDocumentos"), {0, 18, 60, 5}, trDacte(QT_TRANSLATE_NOOP("brexa::edocs::ConferenciaDacte", "Documentos Originários")))).bold();

    Band& det = d.addBand(BandKind::Detail, QStringLiteral("ppDetailBand6"), 5);
    // The key field and the description field share the same rectangle; gera makes exactly one of
    // them visible per row.
    det.add(field(QStringLiteral("ppDBChave"), {0, 0, 110, 5}, QStringLiteral("NFE_CHAVE_ACESSO")));
    det.add(field(QStringLiteral("ppDBDocumentoDescricao"), {0, 0, 110, 5}, QStringLiteral("DOCUMENTO_DESCRICAO")));
    det.add(field(QStringLiteral("ppDBcpfEmitente"), {115, 0, 50, 5}, QStringLiteral("CPF_EMITENTE")));
    return d;
}

} // namespace

ConferenciaDacte::ConferenciaDacte(bool manual, std::function<QImage()> logotipo)
    : m_manual(manual), m_def(definicaoDacte(manual)), m_logotipo(std::move(logotipo)) {}

// The LEFT JOIN keeps a CT-e without documents as one row with null document columns, which gera
// treats as a row without a key. coalesce counts a null documento_manual as not manual.
QString ConferenciaDacte::SqlConferencia() {
    return QStringLiteral(
        "SELECT c.id_cte, CAST(c.numero_documento AS varchar) numero_documento, c.data_emissao,\n"
        "       c.valor_prest_servico_total, c.remetente_razao_social, c.destinatario_razao_social,\n"
        "       d.nfe_chave_acesso, d.documento_descricao, d.cpf_emitente\n"
        "  FROM brexa_fis.cte c\n"
        "  LEFT JOIN brexa_fis.cte_documento d ON d.id_cte = c.id_cte\n"
        " WHERE c.id_cte IN (SELECT i.numero FROM brexa.clausula_in i WHERE i.chave = :chave)\n"
        "   AND coalesce(c.documento_manual, 0) = :manual\n"
        " ORDER BY c.numero_documento, c.id_cte, d.ordem");
}

report::Document ConferenciaDacte::gera(db::DataSet& documentos) {
    report::Report r(m_def);
    r.setDataSet(&documentos);
    // The flag makes the logo callback run once per object; a throw leaves an empty image and is
    // not retried.
    r.beforePrint = [this](report::Report& rep) {
        if (m_tagLogo == 0) {
            m_tagLogo = 1;
            try {
                if (m_logotipo) m_logo = m_logotipo();
            } catch (const std::exception&) {
                m_logo = QImage();
            }
        }
        rep.element(QStringLiteral("ppImageDacte")).picture = m_logo;
    };
    r.setBeforePrint(QStringLiteral("ppDetailBand6"), [&documentos](report::Band& b, bool&) {
        // Only a null key switches the row to description and CPF; an empty-string key still shows
        // the key field.
        const bool semChave = documentos.fieldByName(QStringLiteral("NFE_CHAVE_ACESSO")).isNull();
        b.find(QStringLiteral("ppDBChave"))->visible = !semChave;
        b.find(QStringLiteral("ppDBDocumentoDescricao"))->visible = semChave;
        b.find(QStringLiteral("ppDBcpfEmitente"))->visible = semChave;
    });
    return r.run();
}

report::Document ConferenciaDacte::geraDoBanco() {
    db::Query q;
    q.setSQL(SqlConferencia());
    // Key 25 pairs with flag 1 and key 5 with flag 0; the IN-list the caller filled and the manual
    // filter must agree, or no rows come back.
    q.paramByName(QStringLiteral("chave")).setAsInteger(m_manual ? 25 : 5);
    q.paramByName(QStringLiteral("manual")).setAsInteger(m_manual ? 1 : 0);
    q.open();
    return gera(q);
}

} // namespace brexa::edocs
