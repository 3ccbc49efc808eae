// The conference reports rendered offscreen to PDF from the stand-in database: the DANFE
// conference of a note with two instalments and enough items for two pages (title, items,
// instalments, "1/2" and "2/2" as pdftotext reads them), its cancelled title, the logo read once
// per report object, and the NFS-e conference's heading.
#include "CartaFrete.h"
#include "ConferenciaDacte.h"
#include "ConferenciaDanfe.h"

#include "U_BREXA.h"
#include "db/dataset.h"
#include "db/query.h"
#include "boundfixture.h"
#include "palavraspdf.h"
#include "report/Output.h"
#include "testdatabase.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace brexa;
using namespace brexa::edocs;

namespace {

// Builds the SQL that seeds the fixture as one string of statements separated by semicolons. It
// creates note 9501 with three instalments, the third of value zero, and 70 items from
// generate_series. It adds CT-e 61 and the manual CT-e 62, which has 60 keyed documents. It also
// adds issuer company 61 and two freight letters, one with a CIOT registration and one with NULL.
QString fixtureLayouts() {
    // The first document of CT-e 61 reuses note 9501's access key, and dacteConferencia looks for
    // that key in its PDF; CT-e 61's second document has no key, only a description and a CPF.
    QString sql = QStringLiteral(
        "INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, serie, numero_documento, chave_acesso, "
        "situacao, data_emissao, valor_total, nome_dest) VALUES (9501, 1, '1', 7001, "
        "'35240312345678000195550010000070011000070013', 'D', '2024-03-05 10:00:00', 2469.13, "
        "'Açougue São João Ltda');"
        "INSERT INTO brexa_nfe.nota_fiscal_duplicata (id_nota_fiscal, numero, vencimento, valor) VALUES "
        "(9501, '001', '2024-04-05', 1234.56), (9501, '002', '2024-05-05', 1234.57), (9501, '003', '2024-06-05', 0);"
        "INSERT INTO brexa_nfe.item_nota (id_item_nota, id_nota_fiscal, ordem, codigo_produto, descricao, quantidade, "
        "valor_unitario, valor_total) SELECT 95000 + g, 9501, g, 'P' || g, 'Picanha maturada lote ' || g, 1.2345, "
        "10.0000001, 12.35 FROM generate_series(1, 70) g;"
        "INSERT INTO brexa_fis.cte (id_cte, codigo_empresa, numero_documento, serie, data_emissao, documento_manual, "
        "remetente_razao_social, destinatario_razao_social, valor_prest_servico_total, situacao) VALUES "
        "(61, 1, 8001, '1', '2024-03-05 09:00:00', 0, 'Frigorífico Remetente', 'Atacado Destino', 4321.09, 'D'),"
        "(62, 1, 8002, '1', '2024-03-05 09:00:00', 1, 'Remetente Manual', 'Destino Manual', 10.00, 'D');"
        "INSERT INTO brexa_fis.cte_documento VALUES (61, 1, '35240312345678000195550010000070011000070013', NULL, NULL),"
        "(61, 2, NULL, 'Nota fiscal modelo 1 número 555', '123.456.789-09');"
        "INSERT INTO brexa_fis.cte_documento SELECT 62, g, '3524031234567800019555001000007' || lpad(CAST(g AS varchar), 13, '0'), "
        "NULL, NULL FROM generate_series(1, 60) g;"
        "INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, cgc, inscricao_estadual, endereco, cep) VALUES "
        "(61, 'Frigorífico Emitente', '12.345.678/0001-95', '123.456.789.110', 'Rua do Matadouro, 100', '16200-000');"
        "UPDATE brexa_fis.cte SET codigo_empresa = 61 WHERE id_cte IN (61, 62);"
        "UPDATE brexa_fis.cte SET chave_acesso = '35240312345678000195570010000080011000080016' WHERE id_cte = 61;"
        "INSERT INTO brexa_fis.cte_carta_frete (sequencial_carta_frete, id_cte, serie, numero, registro_ciot, "
        "proprietario, motorista, valor_subcontratacao) VALUES "
        "(1, 61, '1', 501, '123456789012', 'Transportes Parceiros', 'João da Silva', 2500.75), "
        "(2, 62, '1', 502, NULL, 'Autônomo Santos', 'José Santos', 800.00);");
    return sql;
}

// One record of the columns named, each a text (QString), a date (QDate) or an exact number
// (db::Decimal, its scale the column's).
struct Coluna {
    // Column name as a Latin-1 C string; umRegistro converts it with fromLatin1 both when it adds
    // the field and when it sets the value, so the two names always match.
    const char* nome;
    // Its QVariant type alone picks the field type: QDate gives a Date field, QString a String
    // field of 80, and anything else is read as a db::Decimal.
    QVariant valor;
};
// Defines every field first, then opens, appends a single record, sets each value and posts it,
// leaving the cursor on that one row. Fields are added before open(), so all columns exist when
// the record is written.
void umRegistro(db::DataSet& ds, const std::vector<Coluna>& colunas) {
    for (const Coluna& c : colunas) {
        const QString nome = QString::fromLatin1(c.nome);
        // A null QString() still has type QString, so DOCUMENTO_DESCRICAO and CPF_EMITENTE in the
        // DACTE row become empty String fields rather than falling through to the Decimal branch.
        if (c.valor.typeId() == QMetaType::QDate)
            ds.addField(nome, db::FieldType::Date);
        else if (c.valor.typeId() == QMetaType::QString)
            ds.addField(nome, db::FieldType::String, 80);
        else
            ds.addField(nome, db::FieldType::Decimal).setPrecision(21, c.valor.value<db::Decimal>().scale());
    }
    ds.open();
    ds.append();
    for (const Coluna& c : colunas)
        ds.fieldByName(QString::fromLatin1(c.nome)).setValue(c.valor);
    ds.post();
    // Positions on the only record so the report starts reading from it.
    ds.first();
}

// Parses sign plus digits as a db::Decimal and calls .value() without a check, so the text must
// parse. For example, numero("-", "9999999999999.99") gives -9999999999999.99 with scale 2, and
// umRegistro uses that scale for the column.
QVariant numero(const QString& sinal, const char* digitos) {
    return QVariant::fromValue(db::Decimal::fromString(sinal + QLatin1String(digitos)).value());
}

// Runs pdftotext with -layout, writing to standard output ("-"), waits up to 30 seconds and
// decodes the output as UTF-8. If the tool cannot start, the result is empty and every text check
// that follows fails. pdftotext separates pages with a form feed, which cartaFrete splits on.
QString textoDoPdf(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// Writes every PDF into the temporary folder m_pasta, which lives as long as the test object.
// Tests that reuse a file name overwrite the earlier PDF before reading it again.
class TstEdocsSaidasLayouts : public QObject, BoundFixture {
    Q_OBJECT
    QTemporaryDir m_pasta;

private slots:
    // Seeds the database through bindAfter, then empties IN-clause list 5 and puts 9501 in it, the
    // id of the seeded note. danfeConferencia and nfseConferencia then expect that note's data in
    // the reports they build from the database.
    void initTestCase() {
        bindAfter(fixtureLayouts());
        core::LimpaClausulaIn(5);
        core::InsereClausulaIn(5, 9501);
    }
    // Gives back whatever the fixture bound in initTestCase.
    void cleanupTestCase() { release(); }

    // Checks the DANFE conference built from the database. Its 70 items must fill exactly two
    // pages, and the logo callback must be called once even though the same object builds two
    // reports.
    void danfeConferencia() {
        int leituras = 0;
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::darkRed);
        // The callback counts its calls in leituras and returns the same dark-red 40×20 image each
        // time.
        ConferenciaDanfe conferencia(ConferenciaDanfe::Tipo::NFe, [&] {
            ++leituras;
            return logo;
        });
        // The false argument gives the conference title; with true, further down, the test expects
        // "Cancelado" instead.
        const report::Document doc = conferencia.geraDoBanco(false);
        QCOMPARE(doc.pageCount(), 2);
        const QString pdf = m_pasta.filePath(QStringLiteral("conferencia.pdf"));
        report::exportPdf(doc, pdf);
        const QString texto = textoDoPdf(pdf);
        QVERIFY2(texto.contains(QStringLiteral("Documento")) && texto.contains(QStringLiteral("para")) &&
                     texto.contains(QStringLiteral("Conferência")),
                 qPrintable(texto.left(400)));
        // The trailing space keeps "lote 1" from matching inside "lote 10" through "lote 19".
        QVERIFY(texto.contains(QStringLiteral("Picanha maturada lote 1 ")));
        QVERIFY(texto.contains(QStringLiteral("Picanha maturada lote 70")));
        const auto tem = [&texto](const char* padrao) { return QRegularExpression(QLatin1String(padrao)).match(texto).hasMatch(); };
        // Matches the instalment number, the date as dd/MM/yyyy, "R$" and the amount with dot
        // thousands and a comma decimal; \s+ allows any spacing that -layout produces between
        // columns.
        QVERIFY2(tem("001\\s+05/04/2024\\s+R\\$\\s+1\\.234,56"), qPrintable(texto.left(1500)));
        QVERIFY(tem("002\\s+05/05/2024\\s+R\\$\\s+1\\.234,57"));
        // The third instalment has value 0 in the fixture and must not be printed.
        QVERIFY(!tem("003\\s+05/06/2024"));
        // The note total 2469.13 printed as 2.469,13, which equals the sum of the two printed
        // instalments, 1234.56 + 1234.57.
        QVERIFY(texto.contains(QStringLiteral("2.469,13")));
        QVERIFY(texto.contains(QStringLiteral("Açougue São João Ltda")));
        // The quantity 1.2345 must keep all four decimals.
        QVERIFY(texto.contains(QStringLiteral("1,2345")));
        QVERIFY2(texto.contains(QStringLiteral("1/2")) && texto.contains(QStringLiteral("2/2")), qPrintable(texto.right(300)));
        // The cancelled title; the logo was read once for both runs.
        const report::Document cancelado = conferencia.geraDoBanco(true);
        // Overwrites conferencia.pdf, so t2 reads only the cancelled report.
        report::exportPdf(cancelado, pdf);
        const QString t2 = textoDoPdf(pdf);
        QVERIFY(t2.contains(QStringLiteral("Cancelado")));
        QVERIFY(!t2.contains(QStringLiteral("Conferência")));
        // One read over two geraDoBanco calls on the same object; the object's own counter must
        // agree with the callback's count.
        QCOMPARE(leituras, 1);
        QCOMPARE(conferencia.cargasLogotipo(), 1);
    }

    // Empties list 25, adds CT-e 61 to list 5, which still holds 9501, and adds the manual CT-e 62
    // to list 25. The non-manual report must show CT-e 61 on one page and not show 62.
    void dacteConferencia() {
        core::LimpaClausulaIn(25);
        core::InsereClausulaIn(5, 61);
        core::InsereClausulaIn(25, 62);
        const QString pdf = m_pasta.filePath(QStringLiteral("dacte.pdf"));
        // The constructor flag picks the report: false must leave out the manual CT-e, and true,
        // further down, must title it "CT-e Manual".
        ConferenciaDacte dacte(false);
        report::exportPdf(dacte.geraDoBanco(), pdf);
        const QString texto = textoDoPdf(pdf);
        QVERIFY2(texto.contains(QStringLiteral("DACTE de Conferência")), qPrintable(texto.left(600)));
        QVERIFY(texto.contains(QStringLiteral("Frigorífico Remetente")));
        QVERIFY(texto.contains(QStringLiteral("4.321,09")));
        // The key shared by CT-e 61's first document and note 9501.
        QVERIFY(texto.contains(QStringLiteral("35240312345678000195550010000070011000070013")));
        // A document without key shows its description and the issuer's CPF.
        QVERIFY(texto.contains(QStringLiteral("Nota fiscal modelo 1 número 555")));
        QVERIFY(texto.contains(QStringLiteral("123.456.789-09")));
        QVERIFY(texto.contains(QStringLiteral("1/1")));
        QVERIFY(!texto.contains(QStringLiteral("Remetente Manual")));
        // The manual CT-e: its own report, two pages numbered of their total.
        ConferenciaDacte manual(true);
        const report::Document doc = manual.geraDoBanco();
        // The manual CT-e's 60 keyed documents must spill onto a second page.
        QCOMPARE(doc.pageCount(), 2);
        report::exportPdf(doc, pdf);
        const QString t2 = textoDoPdf(pdf);
        QVERIFY(t2.contains(QStringLiteral("CT-e Manual")));
        QVERIFY(t2.contains(QStringLiteral("Remetente Manual")));
        QVERIFY2(t2.contains(QStringLiteral("1/2")) && t2.contains(QStringLiteral("2/2")), qPrintable(t2.left(300)));
    }

    // Puts both freight letters' CT-e in list 6. The query run on its own must return both rows,
    // and the report must give each letter exactly one page.
    void cartaFrete() {
        core::LimpaClausulaIn(6);
        core::InsereClausulaIn(6, 61);
        core::InsereClausulaIn(6, 62);
        CartaFrete carta;
        const report::Document doc = carta.geraDoBanco();
        {
            // Scoped so the query is destroyed before the PDF is exported and read.
            db::Query q;
            q.setSQL(CartaFrete::SqlCartaFrete());
            q.open();
            QCOMPARE(q.recordCount(), 2);
        }
        QCOMPARE(doc.pageCount(), 2);
        const QString pdf = m_pasta.filePath(QStringLiteral("carta.pdf"));
        report::exportPdf(doc, pdf);
        const QString texto = textoDoPdf(pdf);
        // Splits the text on form feeds: page 0 is expected to hold the letter with a CIOT and
        // page 1 the one without.
        const QStringList paginas = texto.split(QLatin1Char('\f'));
        // With CIOT: the contract, the issuer block and the copies' captions.
        QVERIFY2(paginas[0].contains(QStringLiteral("CONTRATO DE TRANSPORTES")), qPrintable(paginas[0].left(800)));
        QVERIFY(paginas[0].contains(QStringLiteral("REGISTRO NO CIOT: 123456789012")));
        QVERIFY(paginas[0].contains(QStringLiteral("Rua do Matadouro, 100")));
        QVERIFY(paginas[0].contains(QStringLiteral("ADIANTAMENTO DE FRETE")));
        QVERIFY(paginas[0].contains(QStringLiteral("0000000001501")));
        QVERIFY(paginas[0].contains(QStringLiteral("2.500,75")));
        QVERIFY(!paginas[0].contains(QStringLiteral("CARTA\n")));
        // Without CIOT: the freight letter, no issuer block, no captions.
        QVERIFY(paginas[1].contains(QStringLiteral("CARTA FRETE")));
        QVERIFY(paginas[1].contains(QStringLiteral("EM ATÉ 10 DIAS DA EMISSÃO")));
        QVERIFY(!paginas[1].contains(QStringLiteral("Rua do Matadouro")));
        QVERIFY(!paginas[1].contains(QStringLiteral("ADIANTAMENTO DE FRETE")));
        QVERIFY(paginas[1].contains(QStringLiteral("José Santos")));
    }

    // Amounts at 13 integer digits, negative too, in the conference reports and the freight
    // letter: each printed whole inside its own column.
    void valoresNoLimite_data() {
        // Each row adds a sign prefix, so every amount is checked both positive and negative.
        QTest::addColumn<QString>("sinal");
        QTest::newRow("positivos") << "";
        QTest::newRow("negativos") << "-";
    }
    // For each report, checks that a 13-integer-digit amount is printed whole inside its element's
    // box.
    void valoresNoLimite() {
        QFETCH(QString, sinal);
        // Common prefix of the expected texts: with "-" it is "-9.999.999.999.999,", and appending
        // "99" gives the printed form of -9999999999999.99.
        const QString cheio = sinal + QStringLiteral("9.999.999.999.999,");
        // Exports the document and reads each word with its position. For each element, it
        // computes the element's box and asks confereNaCaixa whether the expected text lies inside
        // it; the problem texts are joined, one per line. textos is indexed in parallel with
        // elementos, so both need the same length.
        const auto confere = [this](const report::Document& doc, const report::ReportDefinition& d,
                                const std::vector<std::pair<QString, double>>& elementos,
                                const std::vector<QString>& textos, const QString& nome) {
            const QString pdf = m_pasta.filePath(nome);
            report::exportPdf(doc, pdf);
            const QList<teste::PalavraDoPdf> palavras = teste::palavrasDoPdf(pdf);
            QString erros;
            for (std::size_t i = 0; i < elementos.size(); ++i) {
                const QRectF caixa =
                    d.element(elementos[i].first)->rect.translated(d.page.left, d.page.top + elementos[i].second);
                const QString erro = teste::confereNaCaixa(palavras, textos[i], caixa);
                if (!erro.isEmpty()) erros += elementos[i].first + QStringLiteral(": ") + erro + u'\n';
            }
            return erros;
        };

        // The DANFE conference: the note's total in the group header, the item's row under it.
        db::DataSet itens;
        // A single row carries both the note columns and the item columns, so the report has one
        // group with one item.
        umRegistro(itens, {{"ID_NOTA_FISCAL", numero({}, "9502")},
                           {"NUMERO_DOCUMENTO", QStringLiteral("7002")},
                           {"SERIE", QStringLiteral("1")},
                           {"DATA_EMISSAO", QDate(2024, 3, 5)},
                           {"VALOR_TOTAL_NOTA", numero(sinal, "9999999999999.99")},
                           {"NOME_DEST", QStringLiteral("Açougue São João Ltda")},
                           {"CHAVE_ACESSO", QStringLiteral("35240312345678000195550010000070021000070029")},
                           {"CODIGO_PRODUTO", QStringLiteral("P1")},
                           {"DESCRICAO", QStringLiteral("Picanha maturada")},
                           {"QUANTIDADE", numero(sinal, "99999999999.9999")},
                           {"VALOR_UNITARIO", numero(sinal, "9999999999999.9999")},
                           {"VALOR_TOTAL", numero(sinal, "9999999999999.98")}});
        ConferenciaDanfe danfe(ConferenciaDanfe::Tipo::NFe);
        // Builds from the given dataset instead of the database; the callback takes a qint64 and
        // returns an empty list for any value.
        const report::Document doc = danfe.gera(itens, [](qint64) { return QStringList(); }, false);
        const report::ReportDefinition& d = danfe.definicao();
        // These offsets assume the group header sits directly under the page header, and the
        // item's row directly under the group header, on the first page.
        const double grupo = d.band(report::BandKind::PageHeader)->height;
        const double item = grupo + d.groups.front().header.height;
        QString erros = confere(doc, d,
                                {{QStringLiteral("VALOR_TOTAL_NOTA"), grupo},
                                 {QStringLiteral("QUANTIDADE"), item},
                                 {QStringLiteral("VALOR_UNITARIO"), item},
                                 {QStringLiteral("VALOR_TOTAL"), item}},
                                {cheio + QStringLiteral("99"), sinal + QStringLiteral("99.999.999.999,9999"),
                                 cheio + QStringLiteral("9999"), cheio + QStringLiteral("98")},
                                QStringLiteral("danfe-limite.pdf"));
        QVERIFY2(erros.isEmpty(), qPrintable(erros));

        // The DACTE conference: the service's value in the group header.
        db::DataSet ctes;
        // ID_CTE is given as a Decimal of scale 0, and the two empty texts stand for a keyed
        // document.
        umRegistro(ctes, {{"ID_CTE", numero({}, "63")},
                          {"NUMERO_DOCUMENTO", QStringLiteral("8003")},
                          {"DATA_EMISSAO", QDate(2024, 3, 5)},
                          {"VALOR_PREST_SERVICO_TOTAL", numero(sinal, "9999999999999.99")},
                          {"REMETENTE_RAZAO_SOCIAL", QStringLiteral("Frigorífico Remetente")},
                          {"DESTINATARIO_RAZAO_SOCIAL", QStringLiteral("Atacado Destino")},
                          {"NFE_CHAVE_ACESSO", QStringLiteral("35240312345678000195550010000070011000070013")},
                          {"DOCUMENTO_DESCRICAO", QString()},
                          {"CPF_EMITENTE", QString()}});
        ConferenciaDacte dacte(false);
        const report::Document docCte = dacte.gera(ctes);
        const report::ReportDefinition& dc = dacte.definicao();
        // The group header is offset by the page header's height, the same layout assumption as
        // for the DANFE.
        erros = confere(docCte, dc, {{QStringLiteral("VALOR_PREST_SERVICO_TOTAL"), dc.band(report::BandKind::PageHeader)->height}},
                        {cheio + QStringLiteral("99")}, QStringLiteral("dacte-limite.pdf"));
        QVERIFY2(erros.isEmpty(), qPrintable(erros));

        // The freight letter: the value in each of its three copies.
        db::DataSet cartas;
        // The letter has a CIOT registration, the case whose page shows the issuer block and the
        // captions of the copies.
        umRegistro(cartas, {{"SEQUENCIAL_CARTA_FRETE", numero({}, "3")},
                            {"NUMERO_CARTA_FRETE", QStringLiteral("0000000001503")},
                            {"REGISTRO_CIOT", QStringLiteral("123456789012")},
                            {"EMITENTE_RAZAO_SOCIAL", QStringLiteral("Frigorífico Emitente")},
                            {"EMITENTE_CNPJ", QStringLiteral("12.345.678/0001-95")},
                            {"EMITENTE_INSCRICAO_ESTADUAL", QStringLiteral("123.456.789.110")},
                            {"EMITENTE_LOGRADOURO_COMPLETO", QStringLiteral("Rua do Matadouro, 100")},
                            {"EMITENTE_CEP_COMPLETO", QStringLiteral("16200-000")},
                            {"CHAVE_ACESSO", QStringLiteral("35240312345678000195570010000080011000080016")},
                            {"PROPRIETARIO", QStringLiteral("Transportes Parceiros")},
                            {"MOTORISTA", QStringLiteral("João da Silva")},
                            {"VALOR_SUBCONTRATACAO", numero(sinal, "9999999999999.99")}});
        CartaFrete carta;
        const report::Document docCarta = carta.gera(cartas);
        // With offset 0 the three copies' rectangles are moved only by the page margins, so each
        // copy's box is checked on its own.
        erros = confere(docCarta, carta.definicao(),
                        {{QStringLiteral("VALOR_SUBCONTRATACAO"), 0},
                         {QStringLiteral("VALOR_SUBCONTRATACAO1"), 0},
                         {QStringLiteral("VALOR_SUBCONTRATACAO2"), 0}},
                        {cheio + QStringLiteral("99"), cheio + QStringLiteral("99"), cheio + QStringLiteral("99")},
                        QStringLiteral("carta-limite.pdf"));
        QVERIFY2(erros.isEmpty(), qPrintable(erros));
    }

    // Builds the NFS-e variant of the same conference from the database; it expects the NFS-e
    // heading and the seeded note's items.
    void nfseConferencia() {
        ConferenciaDanfe conferencia(ConferenciaDanfe::Tipo::NFSe);
        const QString pdf = m_pasta.filePath(QStringLiteral("nfse.pdf"));
        report::exportPdf(conferencia.geraDoBanco(false), pdf);
        const QString texto = textoDoPdf(pdf);
        QVERIFY(texto.contains(QStringLiteral("Nota Fiscal de Serviços Eletrônicos - NFS-e")));
        // The trailing space keeps "lote 2" from matching "lote 20" through "lote 29".
        QVERIFY(texto.contains(QStringLiteral("Picanha maturada lote 2 ")));
    }
};

// Generates main(), which runs every private slot in declaration order. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstEdocsSaidasLayouts)
#include "tst_edocs_saidas_layouts.moc"
