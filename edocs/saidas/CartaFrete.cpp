/*
 * Builds and fills the freight-letter report. definicaoCarta lays out one detail band holding
 * three stacked copies of the letter, with element names suffixed "", "1" and "2" so the fill-in
 * code can reach each copy's twin. gera binds a dataset of letter rows. Before each band prints,
 * it reads REGISTRO_CIOT to choose titles and notices and to decide whether the issuer block
 * shows, and it loads the logo through the callback on the first band. geraDoBanco runs
 * SqlCartaFrete over the CT-e listed under IN-list key 6 and hands the open query to gera.
 */
#include "CartaFrete.h"

#include "report/Report.h"

#include "db/dataset.h"
#include "db/field.h"
#include "db/query.h"

#include <QCoreApplication>

namespace brexa::edocs {

namespace {

// The context string matches the one in every QT_TRANSLATE_NOOP here, so the marked texts are
// found in the translation tables at run time.
QString trCarta(const char* texto) {
    return QCoreApplication::translate("brexa::edocs::CartaFrete", texto);
}

// The order pairs with the captions list: index c puts caption rotulos[c] beside field
// kCamposEmitente[c]. The same text names both the dataset column and, with the copy suffix, the
// element, whose "EMITENTE_" prefix ExibirEmitenteCartaFrete matches.
const char* const kCamposEmitente[] = {"EMITENTE_RAZAO_SOCIAL", "EMITENTE_CNPJ", "EMITENTE_INSCRICAO_ESTADUAL",
                                       "EMITENTE_LOGRADOURO_COMPLETO", "EMITENTE_CEP_COMPLETO"};

report::ReportDefinition definicaoCarta() {
    using namespace report;
    ReportDefinition d;
    d.name = QStringLiteral("ppCartaFrete");
    d.title = trCarta(QT_TRANSLATE_NOOP("brexa::edocs::CartaFrete", "Carta Frete"));
    // Height 270 holds the three copies at y 0, 90 and 180; each copy ends with its cut line at
    // y+86.
    Band& det = d.addBand(BandKind::Detail, QStringLiteral("ppDetailBand7"), 270);
    // Entry 0 stays empty because copy 0 shows the "CARTA" caption (pplblcontrato) instead of a
    // ppVia caption.
    const QStringList vias{QString(), trCarta(QT_TRANSLATE_NOOP("brexa::edocs::CartaFrete", "MOTORISTA")),
                           trCarta(QT_TRANSLATE_NOOP("brexa::edocs::CartaFrete", "ADIANTAMENTO DE FRETE"))};
    const QStringList rotulos{trCarta(QT_TRANSLATE_NOOP("brexa::edocs::CartaFrete", "Emitente")),
                              trCarta(QT_TRANSLATE_NOOP("brexa::edocs::CartaFrete", "CNPJ")),
                              trCarta(QT_TRANSLATE_NOOP("brexa::edocs::CartaFrete", "Inscr. Estadual")),
                              trCarta(QT_TRANSLATE_NOOP("brexa::edocs::CartaFrete", "Endereço")),
                              trCarta(QT_TRANSLATE_NOOP("brexa::edocs::CartaFrete", "CEP"))};
    // For example, v = 1 gives y = 90 and suffix "1", so the number field becomes
    // NUMERO_CARTA_FRETE1 at (150, 90); copy 0 keeps bare names.
    for (int v = 0; v < 3; ++v) {
        const double y = v * 90.0;
        const QString s = v == 0 ? QString() : QString::number(v);
        det.add(image(QStringLiteral("ppLogoEmpresa") + s, {0, y, 30, 16}));
        det.add(label(QStringLiteral("ppTituloCarta") + s, {35, y, 100, 7}, QString())).bold().fontSize(12);
        if (v == 0)
            det.add(label(QStringLiteral("pplblcontrato"), {35, y + 7, 60, 5},
                          trCarta(QT_TRANSLATE_NOOP("brexa::edocs::CartaFrete", "CARTA"))));
        else
            det.add(label(QStringLiteral("ppVia") + s, {35, y + 7, 80, 5}, vias[v])).bold();
        det.add(label(QStringLiteral("ppLabel278") + s, {100, y + 7, 60, 5}, QString()));
        det.add(label(QStringLiteral("lblNumeroCarta") + s, {140, y, 20, 5}, trCarta(QT_TRANSLATE_NOOP("brexa::edocs::CartaFrete", "Nº")))).bold();
        det.add(field(QStringLiteral("NUMERO_CARTA_FRETE") + s, {150, y, 40, 5}, QStringLiteral("NUMERO_CARTA_FRETE")))
            .align(Qt::AlignRight | Qt::AlignTop);
        // Five rows 5 apart starting at y+18: c = 4 lands at y+38, which leaves y+45 free for the
        // CT-e key.
        for (int c = 0; c < 5; ++c) {
            det.add(label(QStringLiteral("lblEmitente%1_").arg(c) + s, {0, y + 18 + c * 5, 30, 5}, rotulos[c])).bold();
            det.add(field(QLatin1String(kCamposEmitente[c]) + s, {30, y + 18 + c * 5, 160, 5},
                          QLatin1String(kCamposEmitente[c])));
        }
        det.add(label(QStringLiteral("lblChaveCte") + s, {0, y + 45, 30, 5}, trCarta(QT_TRANSLATE_NOOP("brexa::edocs::CartaFrete", "Chave CT-e")))).bold();
        det.add(field(QStringLiteral("CHAVE_ACESSO") + s, {30, y + 45, 160, 5}, QStringLiteral("CHAVE_ACESSO")));
        det.add(label(QStringLiteral("lblProprietario") + s, {0, y + 51, 30, 5}, trCarta(QT_TRANSLATE_NOOP("brexa::edocs::CartaFrete", "Proprietário")))).bold();
        det.add(field(QStringLiteral("PROPRIETARIO") + s, {30, y + 51, 90, 5}, QStringLiteral("PROPRIETARIO")));
        det.add(label(QStringLiteral("lblMotorista") + s, {0, y + 57, 30, 5}, trCarta(QT_TRANSLATE_NOOP("brexa::edocs::CartaFrete", "Motorista")))).bold();
        det.add(field(QStringLiteral("MOTORISTA") + s, {30, y + 57, 90, 5}, QStringLiteral("MOTORISTA")));
        det.add(label(QStringLiteral("lblValorSub") + s, {125, y + 51, 30, 5}, trCarta(QT_TRANSLATE_NOOP("brexa::edocs::CartaFrete", "Valor Frete")))).bold();
        // Only the element name carries the suffix; the data field stays VALOR_SUBCONTRATACAO, so
        // all three copies print the same row's value.
        det.add(field(QStringLiteral("VALOR_SUBCONTRATACAO") + s, {155, y + 51, 35, 5}, QStringLiteral("VALOR_SUBCONTRATACAO"), QStringLiteral("#,0.00")))
            .align(Qt::AlignRight | Qt::AlignTop);
        det.add(memoText(QStringLiteral("ppMemoAviso") + s, {0, y + 64, 190, 15}, QString()));
        det.add(line(QStringLiteral("ppCorte") + s, {0, y + 86}, {190, y + 86}, 0.2));
    }
    return d;
}

} // namespace

// The definition is built once per object; the logo callback is only stored here and runs on the
// first band that prints.
CartaFrete::CartaFrete(std::function<QImage()> logotipo) : m_def(definicaoCarta()), m_logotipo(std::move(logotipo)) {}

QString CartaFrete::SqlCartaFrete() {
    return QStringLiteral(
        "SELECT cf.sequencial_carta_frete,\n"
        "       lpad(coalesce(cf.serie, '') || CAST(cf.numero AS varchar), 13, '0') numero_carta_frete,\n"
        "       cf.registro_ciot, e.razao_social emitente_razao_social, e.cgc emitente_cnpj,\n"
        "       e.inscricao_estadual emitente_inscricao_estadual, e.endereco emitente_logradouro_completo,\n"
        "       e.cep emitente_cep_completo, c.chave_acesso, cf.proprietario, cf.motorista, cf.valor_subcontratacao\n"
        "  FROM brexa_fis.cte_carta_frete cf\n"
        "  JOIN brexa_fis.cte c ON c.id_cte = cf.id_cte\n"
        "  LEFT JOIN brexa_fis.empresa e ON e.codigo_empresa = c.codigo_empresa\n"
        " WHERE cf.id_cte IN (SELECT i.numero FROM brexa.clausula_in i WHERE i.chave = 6)\n"
        " ORDER BY cf.numero, cf.sequencial_carta_frete");
}

// Matching by prefix lets one pass cover all three copies: "ppLogoEmpresa" also matches
// "ppLogoEmpresa1" and "ppLogoEmpresa2". The band must contain pplblcontrato, because find's
// result is dereferenced.
void CartaFrete::ExibirEmitenteCartaFrete(report::Band& band, bool temCiot) {
    for (report::Element& e : band.elements) {
        const QString n = e.name;
        if (n.startsWith(QLatin1String("ppLogoEmpresa")) || n.startsWith(QLatin1String("EMITENTE_")) ||
            n.startsWith(QLatin1String("lblEmitente")) || n.startsWith(QLatin1String("ppVia")) ||
            n.startsWith(QLatin1String("ppLabel278")))
            e.visible = temCiot;
    }
    band.find(QStringLiteral("pplblcontrato"))->visible = false;
}

// The hook captures `cartas` by reference and `this` for the logo state, so both must outlive
// run(), which returns before this method does.
report::Document CartaFrete::gera(db::DataSet& cartas) {
    report::Report r(m_def);
    r.setDataSet(&cartas);
    r.setBeforePrint(QStringLiteral("ppDetailBand7"), [this, &cartas](report::Band& b, bool&) {
        // A blank or whitespace-only registration counts as no CIOT.
        const QString ciot = cartas.fieldByName(QStringLiteral("REGISTRO_CIOT")).asString().trimmed();
        const bool temCiot = !ciot.isEmpty();
        // The logos are read once, into the three images.
        if (m_tagLogo == 0) {
            // The flag is set before the callback, so a throwing callback is not retried and the
            // letters print with an empty image.
            m_tagLogo = 1;
            try {
                if (m_logotipo) m_logo = m_logotipo();
            } catch (const std::exception&) {
                m_logo = QImage();
            }
        }
        // These are the same three suffixes definicaoCarta gives the copies, so every copy gets
        // the same title and notice.
        for (const QString& s : {QString(), QStringLiteral("1"), QStringLiteral("2")}) {
            b.find(QStringLiteral("ppLogoEmpresa") + s)->picture = m_logo;
            b.find(QStringLiteral("ppTituloCarta") + s)->text =
                temCiot ? trCarta(QT_TRANSLATE_NOOP("brexa::edocs::CartaFrete", "CONTRATO DE TRANSPORTES"))
                        : trCarta(QT_TRANSLATE_NOOP("brexa::edocs::CartaFrete", "CARTA FRETE"));
            b.find(QStringLiteral("ppLabel278") + s)->text =
                temCiot ? trCarta(QT_TRANSLATE_NOOP("brexa::edocs::CartaFrete", "RODOVIÁRIO DE BENS")) : QString();
            b.find(QStringLiteral("ppMemoAviso") + s)->text =
                temCiot ? trCarta(QT_TRANSLATE_NOOP("brexa::edocs::CartaFrete", "A T E N Ç Ã O")) + QLatin1Char('\n') +
                              trCarta(QT_TRANSLATE_NOOP("brexa::edocs::CartaFrete", "NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS")) +
                              QLatin1Char('\n') + trCarta(QT_TRANSLATE_NOOP("brexa::edocs::CartaFrete", "REGISTRO NO CIOT: ")) + ciot
                        : trCarta(QT_TRANSLATE_NOOP("brexa::edocs::CartaFrete", "A T E N Ç Ã O")) + QLatin1Char('\n') +
                              trCarta(QT_TRANSLATE_NOOP("brexa::edocs::CartaFrete", "VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS")) +
                              QLatin1Char('\n') + trCarta(QT_TRANSLATE_NOOP("brexa::edocs::CartaFrete", "EM ATÉ 10 DIAS DA EMISSÃO"));
        }
        // This runs after the texts on every band and sets visibility both ways, so a band
        // following a CIOT letter does not keep the issuer block shown.
        ExibirEmitenteCartaFrete(b, temCiot);
    });
    return r.run();
}

// The caller must fill IN-list key 6 first. The query lives until gera's report has run.
report::Document CartaFrete::geraDoBanco() {
    db::Query q;
    q.setSQL(SqlCartaFrete());
    q.open();
    return gera(q);
}

} // namespace brexa::edocs
