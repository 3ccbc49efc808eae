// The NF-e writer on the stand-in database: a fixture note with references, billing, an import
// declaration with two additions and a payment gives the golden TX2 text, stored on the invoice;
// the technical responsible's hash, the blank key, the boxes of one installation, and a 990-item
// note's lines.
#include "ErroEdoc.h"
#include "RetornoNFe.h"
#include "TX2NFe.h"

#include "boundfixture.h"
#include "testdatabase.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

using namespace brexa;
using namespace brexa::edocs;

namespace {

// Rows for one issuer (company 71) and one outgoing note (7001) with two items, shared by every
// slot below. A change a test makes stays visible to the tests after it unless that test undoes
// it. The duplicates and the import additions are inserted out of number order, and the e-mail and
// complementary text carry padding and CR LF. The golden comparison therefore also fixes the order
// in which the writer puts these rows and how it writes those texts.
const char* const kFixture = R"SQL(
INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, cgc, uf) VALUES (71, 'Frigorífico Teste', '12.345.678/0001-95', 'SP');
INSERT INTO brexa_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha,
  edoc_delimitador, identificacao_ambiente_nfe, envia_hash_resp_tecnico, id_csrt_resp_tecnico)
  VALUES (71, '127.0.0.1', 1, 'G', 'u', 's', '|', 1, 0, 1);
INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, serie, numero_documento, chave_acesso, situacao,
  tipo_documento, forma_emissao, data_emissao, valor_total, uf)
  VALUES (7001, 71, '1', 1234, '35240312345678000195550010000012341000012347', 'D', 1, 1,
          '2024-03-05 10:00:00', 1523.45, 35);
INSERT INTO brexa_nfe.nfe2_dados (id_nota_fiscal, natop_b04, indpag_b05, mod_b06, cmunfg_b12, tpamb_b24, finnfe_b25,
  indfinal_b25a, indpres_b25b, verproc_b27, cnpj_c02, xnome_c03, xlgr_c06, nro_c07, uf_c12, crt_c21,
  cnpj_e02, xnome_e04, indiedest_e16a, email_e19, vbc_w03, vicms_w04, vprod_w07, modfrete_x02,
  infcpl_z03, iddest_b11a)
  VALUES (7001, 'VENDA DE MERCADORIA', '0', NULL, '3506508', '1', '1', '0', '9', 'BREXA 4.0', '12345678000195',
          'Frigorífico Teste', 'Rua das Carnes', '100', 'SP', '3', '98765432000110', 'Açougue Cliente Ltda', '1',
          '   compras@cliente.example  ', NULL, '180.00', '1500.00', '0',
          E'Pedido 55\r\n  entregar  pela manhã\n', '1');
INSERT INTO brexa_nfe.item_nfe2_dados (id_item_nota, id_nota_fiscal, cprod_i02, cean_i03, xprod_i04, ncm_i05, cfop_i08,
  ucom_i09, qcom_i10, vuncom_i10a, vprod_i11, orig_n11, cst_n12, vbc_n15, picms_n16, vicms_n17)
  VALUES (70011, 7001, 'P001', 'SEM GTIN', 'Picanha resfriada', '02013000', '5102', 'KG', '10.0000',
          '100.0000000000', '1000.00', '0', '00', '1000.00', '12.00', '120.00'),
         (70012, 7001, 'P002', '7891234567895', 'Costela', '02012090', '5102', 'KG', '5.0000',
          '100.0000000000', '500.00', '1', '00', '500.00', '12.00', '60.00');
INSERT INTO brexa_nfe.nota_fiscal_referencia (id_nota_fiscal, tipo, ref_nfe) VALUES
  (7001, 'DV', '35240212345678000195550010000011111000011112');
INSERT INTO brexa_nfe.nota_fiscal_referencia (id_nota_fiscal, tipo, cuf, aamm, cpf, ie, modelo, serie, numero) VALUES
  (7001, 'PR', '35', '2402', '12345678909', 'ISENTO', '04', '0', '321');
INSERT INTO brexa_nfe.nota_fiscal_fatura (id_nota_fiscal, numero_fatura, valor_original, valor_desconto, valor_liquido)
  VALUES (7001, '1234', 1523.45, NULL, 1523.45);
INSERT INTO brexa_nfe.nota_fiscal_duplicata (id_nota_fiscal, numero, vencimento, valor) VALUES
  (7001, '002', '2024-05-05', 761.72), (7001, '001', '2024-04-05', 761.73);
INSERT INTO brexa_nfe.item_nota_di (id_item_nota, numero_di, data_di, local_desembaraco, uf_desembaraco,
  data_desembaraco, via_transporte, valor_afrmm, tipo_intermedio, codigo_exportador)
  VALUES (70011, '2401234567', '2024-02-01', 'Santos', 'SP', '2024-02-03', '1', 25.5, '1', 'EXP01');
INSERT INTO brexa_nfe.item_nota_di_adicao (id_item_nota, numero_adicao, fabricante, valor_desconto, numero_drawback)
  VALUES (70011, 2, 'FAB-B', 0, NULL), (70011, 1, 'FAB-A', 10, '20240000001');
INSERT INTO brexa_nfe.nota_fiscal_pagamento (id_nota_fiscal, ordem, ind_pag, meio_pagamento, valor)
  VALUES (7001, 1, '1', '15', 1523.45);
INSERT INTO brexa_nfe.nota_fiscal_obs_contribuinte (id_nota_fiscal, campo, texto) VALUES (7001, 'Pedido', '55');
)SQL";

// Reads the expected text as one list element per line. A missing file gives a one-line list, so
// the comparison fails showing that line rather than aborting. One trailing newline is cut so that
// split does not add an empty last element; it is the newline the golden slot adds when it writes
// the file.
QStringList golden() {
    QFile f(QFINDTESTDATA("fixtures/nfe_7001.tx2"));
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("golden ausente")};
    QString texto = QString::fromUtf8(f.readAll());
    if (texto.endsWith(QLatin1Char('\n'))) texto.chop(1);
    return texto.split(QLatin1Char('\n'));
}

} // namespace

// Each slot fills a TNFe for a note id by calling MontaTX2NFe with a ContextoTX2NFe and then
// checks the lines in nfe.NFe. The BoundFixture base supplies m_tdb for reading and changing rows.
// QtTest runs the slots in declaration order, so a row one slot leaves changed is seen by the
// slots after it.
class TstEdocsTX2NFe : public QObject, BoundFixture {
    Q_OBJECT
private slots:
    // Hands the fixture SQL to the base once, before the first test slot, so every slot starts
    // from the same rows.
    void initTestCase() { bindAfter(QString::fromUtf8(kFixture)); }
    void cleanupTestCase() { release(); }

    // The full fixture note must produce exactly the golden lines, keep the fixture's access key
    // and report no failures. The text stored on the invoice must also match the written lines.
    void golden() {
        TNFe nfe;
        nfe.id_nota = 7001;
        QStringList avisos;
        ContextoTX2NFe c;
        c.identificacaoAmbiente = 1;
        c.impressoraEdoc = QStringLiteral("Expedição");
        // Messages passed to falhaGravacao are collected, so the empty-list check below proves the
        // writer reported no failure while building and storing the text.
        c.falhaGravacao = [&](const QString& m) { avisos << m; };
        MontaTX2NFe(nfe, c);
        // When BREXA_ESCREVE_GOLDEN names a file, the produced lines are written there before the
        // comparison. This lets the golden file be regenerated from a run where it no longer
        // matches. The newline added after the last line is the one golden() cuts off.
        if (qEnvironmentVariableIsSet("BREXA_ESCREVE_GOLDEN")) {
            QFile f(qEnvironmentVariable("BREXA_ESCREVE_GOLDEN"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(nfe.NFe.join(QLatin1Char('\n')).toUtf8() + '\n');
        }
        // The scope operator is needed: inside the class, the slot named golden hides the free
        // function that reads the file.
        QCOMPARE(nfe.NFe, ::golden());
        // The key is the one already stored on nota_fiscal for note 7001, so the writer is
        // expected to keep that key.
        QCOMPARE(nfe.chave_acesso, QStringLiteral("35240312345678000195550010000012341000012347"));
        QVERIFY(avisos.isEmpty());
        // The text stored on the invoice is the one written, lines joined by CR LF.
        QCOMPARE(m_tdb.value(QStringLiteral(
                     "SELECT arquivo_tx2 FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 7001")),
                 nfe.NFe.join(QStringLiteral("\r\n")));
    }

    // Fields every note and item carries, where the layout puts them: the recipient's CNPJ (blank
    // without a tax number) right after the issuer's regime, the FCP total after the destination
    // (0 when null or for a final consumer without registration in another state), the taxable
    // unit's EAN after the item's value ("SEM GTIN" without one).
    void camposSempreEscritos_data() {
        // Each row fills these lists by position, and the SQL in the test uses them in this order:
        // destination fields first, then FCP and indicators, then the second item's taxable EAN.
        QTest::addColumn<QStringList>("destinatario"); // cnpj_e02, cpf_e03, idestrangeiro_e03a
        QTest::addColumn<QStringList>("fcp");          // vfcp_w04h, indfinal_b25a, indiedest_e16a, iddest_b11a
        QTest::addColumn<QString>("eanTrib");          // ceantrib_i12 of the second item
        QTest::addColumn<QString>("linhaCNPJ");        // the line after CRT_C21
        QTest::addColumn<QString>("linhaFCP");         // the line after idDest_B11a
        QTest::addColumn<QString>("linhaEANTrib");     // the line after the second item's vProd_I11
        QTest::newRow("cnpj, fcp null, no ean")
            << QStringList{"98765432000110", "", ""} << QStringList{"", "0", "1", "1"} << ""
            << "CNPJ_E02=98765432000110" << "vFCP_W04H=0" << "cEANTrib_I12=SEM GTIN";
        QTest::newRow("cpf, fcp, ean")
            << QStringList{"", "12345678909", ""} << QStringList{"12.5", "0", "1", "1"} << "7891234567895"
            << "CPF_E03=12345678909" << "vFCP_W04H=12.50" << "cEANTrib_I12=7891234567895";
        QTest::newRow("no tax number, blank ean")
            << QStringList{"", "", ""} << QStringList{"3", "1", "9", "1"} << "  "
            << "CNPJ_E02=" << "vFCP_W04H=3.00" << "cEANTrib_I12=SEM GTIN";
        // The FCP value is rounded to two decimals. For example, 0.125 becomes 0.13; the other
        // rows show 12.5 written as 12.50 and 3 as 3.00.
        QTest::newRow("foreign")
            << QStringList{"", "", "AB123456"} << QStringList{"0.125", "0", "1", "3"} << "SEM GTIN"
            << "idEstrangeiro_E03a=AB123456" << "vFCP_W04H=0.13" << "cEANTrib_I12=SEM GTIN";
        // With indFinal 1, indIEDest 9 and idDest 2, the value 7.25 is written as 0. The next row
        // changes only idDest to 1, and the same 7.25 is then written as is.
        QTest::newRow("final consumer without registration in another state")
            << QStringList{"", "12345678909", ""} << QStringList{"7.25", "1", "9", "2"} << ""
            << "CPF_E03=12345678909" << "vFCP_W04H=0" << "cEANTrib_I12=SEM GTIN";
        QTest::newRow("final consumer in the same state")
            << QStringList{"", "12345678909", ""} << QStringList{"7.25", "1", "9", "1"} << ""
            << "CPF_E03=12345678909" << "vFCP_W04H=7.25" << "cEANTrib_I12=SEM GTIN";
    }
    void camposSempreEscritos() {
        QFETCH(QStringList, destinatario);
        QFETCH(QStringList, fcp);
        QFETCH(QString, eanTrib);
        QFETCH(QString, linhaCNPJ);
        QFETCH(QString, linhaFCP);
        QFETCH(QString, linhaEANTrib);
        // NULLIF turns each empty string into NULL, so an empty entry in a data row means the
        // column is null rather than blank text.
        m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.nfe2_dados SET cnpj_e02 = NULLIF('%1', ''), cpf_e03 = NULLIF('%2', ''),"
                                  " idestrangeiro_e03a = NULLIF('%3', ''), vfcp_w04h = NULLIF('%4', ''),"
                                  " indfinal_b25a = '%5', indiedest_e16a = '%6', iddest_b11a = '%7'"
                                  " WHERE id_nota_fiscal = 7001;"
                                  "UPDATE brexa_nfe.item_nfe2_dados SET ceantrib_i12 = NULLIF('%8', '')"
                                  " WHERE id_item_nota = 70012")
                       .arg(destinatario[0], destinatario[1], destinatario[2], fcp[0], fcp[1], fcp[2], fcp[3], eanTrib));
        // The guard puts the fixture values back when the slot ends. This happens even when a
        // QCOMPARE below returns early, so later slots see the note as the fixture left it.
        const auto volta = qScopeGuard([this] {
            m_tdb.exec(QStringLiteral(
                "UPDATE brexa_nfe.nfe2_dados SET cnpj_e02 = '98765432000110', cpf_e03 = NULL, idestrangeiro_e03a = NULL,"
                " vfcp_w04h = NULL, indfinal_b25a = '0', indiedest_e16a = '1', iddest_b11a = '1'"
                " WHERE id_nota_fiscal = 7001;"
                "UPDATE brexa_nfe.item_nfe2_dados SET ceantrib_i12 = NULL WHERE id_item_nota = 70012"));
        });
        TNFe nfe;
        nfe.id_nota = 7001;
        // A default context is enough here, because every checked line comes from the database
        // rows.
        MontaTX2NFe(nfe, ContextoTX2NFe{});
        // Returns the line after the anchor. If the anchor is missing it returns a marker such as
        // "(no CRT_C21=3)", so the failure message names the missing anchor instead of showing an
        // empty string.
        const auto depois = [&nfe](const QString& linha) {
            const qsizetype i = nfe.NFe.indexOf(linha);
            return i < 0 ? QStringLiteral("(no %1)").arg(linha) : nfe.NFe.value(i + 1);
        };
        QCOMPARE(depois(QStringLiteral("CRT_C21=3")), linhaCNPJ);
        // The anchor carries the row's own idDest value, because each row writes a different one.
        QCOMPARE(depois(QStringLiteral("idDest_B11a=") + fcp[3]), linhaFCP);
        // vProd 500.00 belongs to item 70012, the item whose ceantrib_i12 the row sets.
        QCOMPARE(depois(QStringLiteral("vProd_I11=500.00")), linhaEANTrib);
        // Item 70011 never has ceantrib_i12 set, so in every row its line must read SEM GTIN.
        QCOMPARE(depois(QStringLiteral("vProd_I11=1000.00")), QStringLiteral("cEANTrib_I12=SEM GTIN"));
        // One line of each per note and per item.
        QCOMPARE(nfe.NFe.filter(QRegularExpression(QStringLiteral("^vFCP_W04H="))).size(), 1);
        // Two cEANTrib lines means exactly one per item of the two-item note.
        QCOMPARE(nfe.NFe.filter(QRegularExpression(QStringLiteral("^cEANTrib_I12="))).size(), 2);
    }

    // The outputs' blocks reach the text the writer gives: who may download the XML closes the
    // header, an item's export details with their drawback close its item, the other item's export
    // tags close that one.
    void adicoesDasSaidas() {
        // The four output hooks must all be present before the blocks they write can be expected
        // in the text.
        const AdicoesTX2NFe& adicoes = adicoesTX2NFe();
        QVERIFY(adicoes.autorizadosXML && adicoes.exportacaoItem && adicoes.detExport && adicoes.email);
        // The entity numbers are stored with punctuation, and the expected lines carry digits
        // only. The 14-digit number goes to CNPJ_GA02 and the 11-digit one to CPF_GA03. The
        // item_nota rows give item 70011 its drawback number and leave it null for 70012.
        m_tdb.exec(QStringLiteral(
            "INSERT INTO brexa_ven.entidade (id_entidade, cnpj_cpf) VALUES (7101, '98.765.432/0001-10'),"
            "  (7102, '123.456.789-09');"
            "INSERT INTO brexa_nfe.nota_fiscal_autoriza_xml (id_nota_fiscal, id_entidade) VALUES (7001, 7101), (7001, 7102);"
            "INSERT INTO brexa_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_drawnback)"
            "  VALUES (70011, 7001, '20240000123'), (70012, 7001, NULL);"
            "INSERT INTO brexa_nfe.item_nota_export_indireta (id_item_nota, ordem, numero_re, chave_nfe, quantidade)"
            "  VALUES (70011, 2, '2400123456790', '35240212345678000195550010000011111000011112', 3.5),"
            "         (70011, 1, '240012345678', '35240212345678000195550010000022221000022223', 6.5);"
            "INSERT INTO brexa_nfe.item_nota_exportacao (id_item_nota, numero_drawback, numero_re, chave_nfe,"
            "  quantidade_exportada) VALUES (70012, '20240000999', '240000000077', NULL, 5);"));
        // Deletes in the reverse order of the inserts, items before their note's links and
        // entities last, whenever the slot ends.
        const auto limpa = qScopeGuard([this] {
            m_tdb.exec(QStringLiteral(
                "DELETE FROM brexa_nfe.item_nota_exportacao WHERE id_item_nota = 70012;"
                "DELETE FROM brexa_nfe.item_nota_export_indireta WHERE id_item_nota = 70011;"
                "DELETE FROM brexa_nfe.item_nota WHERE id_item_nota IN (70011, 70012);"
                "DELETE FROM brexa_nfe.nota_fiscal_autoriza_xml WHERE id_nota_fiscal = 7001;"
                "DELETE FROM brexa_ven.entidade WHERE id_entidade IN (7101, 7102);"));
        });
        TNFe nfe;
        nfe.id_nota = 7001;
        ContextoTX2NFe c;
        c.identificacaoAmbiente = 1;
        c.impressoraEdoc = QStringLiteral("Expedição");
        MontaTX2NFe(nfe, c);

        // The expected text is the golden text plus insertions. Each position is looked up after
        // the previous insertion, so the earlier blocks do not shift the later anchors.
        QStringList esperado = ::golden();
        const auto insere = [&esperado](qsizetype pos, const QStringList& linhas) {
            for (qsizetype i = 0; i < linhas.size(); ++i) esperado.insert(pos + i, linhas.at(i));
        };
        // The authorised-download blocks go right after the contributor observation line, which
        // comes from the fixture's obs_contribuinte row with text 55.
        const qsizetype obs = esperado.indexOf(QStringLiteral("xTexto_Z06=55"));
        QVERIFY(obs > 0);
        insere(obs + 1, QStringList{"INCLUIRPARTE=AUTXML", "CNPJ_GA02=98765432000110", "SALVARPARTE=AUTXML",
                                             "INCLUIRPARTE=AUTXML", "CPF_GA03=12345678909", "SALVARPARTE=AUTXML"});
        const qsizetype primeiro = esperado.indexOf(QStringLiteral("SALVARITEM"));
        // The first item closes with one detExport per indirect-export row, in ordem order: ordem
        // 1 comes first although it was inserted second. Each block repeats the item's drawback
        // number, and quantities get four decimals, so 6.5 becomes 6.5000. The ordem 2 RE is
        // stored with thirteen characters, 2400123456790, and is expected as its first twelve,
        // 240012345679.
        insere(primeiro,
                        QStringList{"INCLUIRPARTE=detExport", "nDraw_I51=20240000123", "INCLUIRPARTE=ExportInd",
                                    "nRE_I53=240012345678", "chNFe_I54=35240212345678000195550010000022221000022223",
                                    "qExport_I55=6.5000", "SALVARPARTE=ExportInd", "SALVARPARTE=detExport",
                                    "INCLUIRPARTE=detExport", "nDraw_I51=20240000123", "INCLUIRPARTE=ExportInd",
                                    "nRE_I53=240012345679", "chNFe_I54=35240212345678000195550010000011111000011112",
                                    "qExport_I55=3.5000", "SALVARPARTE=ExportInd", "SALVARPARTE=detExport"});
        // lastIndexOf finds the second item's SALVARITEM, since the first item's blocks were
        // already inserted before the first one.
        const qsizetype segundo = esperado.lastIndexOf(QStringLiteral("SALVARITEM"));
        // Item 70012 has no indirect-export rows, so its item_nota_exportacao row is written as
        // plain tags before SALVARITEM. Its null key gives no chNFe line, the quantity 5 becomes
        // 5.0000, and the drawback comes from that row because item_nota holds NULL for this item.
        insere(segundo, QStringList{"nDraw_I51=20240000999", "nRE_I53=240000000077", "qExport_I55=5.0000"});
        QCOMPARE(nfe.NFe, esperado);
    }

    // The hash lines need both the company parameter and the context flag turned on. The parameter
    // is set back at the end, because later slots expect it to be 0.
    void hashResponsavelTecnico() {
        m_tdb.exec(QStringLiteral(
            "UPDATE brexa_nfe.parametros SET envia_hash_resp_tecnico = 1 WHERE codigo_empresa = 71"));
        TNFe nfe;
        nfe.id_nota = 7001;
        ContextoTX2NFe c;
        c.enviaHashRespTecnico = 1;
        c.codigoCSRT = [] { return QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"); };
        MontaTX2NFe(nfe, c);
        QVERIFY(nfe.NFe.contains(QStringLiteral("idCSRT_ZD08=1")));
        // The expected hash is computed by HashCSRT from the installation code and the note's key.
        // The test therefore ties the line to those two inputs without restating the formula.
        QVERIFY(nfe.NFe.contains(
            QStringLiteral("hashCSRT_ZD09=") +
            HashCSRT(QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"), nfe.chave_acesso)));
        // The code itself is nowhere in the text.
        QVERIFY(!nfe.NFe.join(QString()).contains(QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO")));
        // Without the installation's code the note is not written.
        c.codigoCSRT = [] { return QString(); };
        // An empty installation code makes MontaTX2NFe throw ErroEdoc instead of writing the note
        // without the hash.
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, MontaTX2NFe(nfe, c));
        m_tdb.exec(QStringLiteral(
            "UPDATE brexa_nfe.parametros SET envia_hash_resp_tecnico = 0 WHERE codigo_empresa = 71"));
        c.enviaHashRespTecnico = 0;
        // The same TNFe is reused. The final check holds only because this run replaces nfe.NFe
        // rather than adding to the lines of the earlier run.
        MontaTX2NFe(nfe, c);
        QVERIFY(!nfe.NFe.join(QString()).contains(QStringLiteral("CSRT")));
    }

    // A note with only its company, status D and a null key. The writer must stop with ErroEdoc
    // carrying the exact message; QFAIL is reached only if nothing is thrown.
    void chaveEmBranco() {
        m_tdb.exec(QStringLiteral(
            "INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, chave_acesso) "
            "VALUES (7002, 71, 'D', NULL)"));
        TNFe nfe;
        nfe.id_nota = 7002;
        try {
            MontaTX2NFe(nfe, ContextoTX2NFe{});
            QFAIL("sem chave");
        } catch (const ErroEdoc& e) {
            QCOMPARE(e.mensagem(), QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
        }
    }

    void caixasDaInstalacao() {
        // Gives item 70012 a shipped quantity of 12, 6 units per package and a box GTIN.
        m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.item_nfe2_dados SET qtd_expedida = 12, qtd_embalagem = "
                                  "6, gtin_caixa = '17891234567892' "
                                  "WHERE id_item_nota = 70012"));
        TNFe nfe;
        nfe.id_nota = 7001;
        MontaTX2NFe(nfe, ContextoTX2NFe{});
        // Without the parameter row, the box fields are ignored and the item keeps its commercial
        // unit KG.
        QVERIFY(nfe.NFe.contains(QStringLiteral("uCom_I09=KG")));
        QVERIFY(!nfe.NFe.contains(QStringLiteral("uCom_I09=CX")));
        // With brexa.parameters holding only this row, item 70012 is written by box. The quantity
        // is 12 / 6 = 2.0000, the unit price 100 × 6 = 600.0000000000, and the EAN becomes the box
        // GTIN.
        m_tdb.exec(QStringLiteral(
            "DELETE FROM brexa.parameters; INSERT INTO brexa.parameters (name) VALUES ('qsnvirk')"));
        MontaTX2NFe(nfe, ContextoTX2NFe{});
        QVERIFY(nfe.NFe.contains(QStringLiteral("uCom_I09=CX")));
        QVERIFY(nfe.NFe.contains(QStringLiteral("qCom_I10=2.0000")));
        QVERIFY(nfe.NFe.contains(QStringLiteral("vUnCom_I10a=600.0000000000")));
        QVERIFY(nfe.NFe.contains(QStringLiteral("cEAN_I03=17891234567892")));
        // Clears the parameter table and the shipped quantity, so later runs of the note write the
        // item by kilogram again.
        m_tdb.exec(QStringLiteral(
            "DELETE FROM brexa.parameters; "
            "UPDATE brexa_nfe.item_nfe2_dados SET qtd_expedida = NULL WHERE id_item_nota = 70012"));
    }

    void loteESeries() {
        QStringList tx2;
        // Two calls in a row return consecutive lot numbers. The list's first line still names the
        // first lot after both calls.
        const qint64 a = IniciaLoteNFe(tx2);
        const qint64 b = IniciaLoteNFe(tx2);
        QCOMPARE(b, a + 1);
        QCOMPARE(tx2.first(), QStringLiteral("NumLote=") + QString::number(a));
        // With the flag false, series 1 passes. With it true, 920 and 969 pass, while 970 and 1
        // throw ErroEdoc.
        ValidaSeriePessoaFisica(QStringLiteral("1"), false);
        ValidaSeriePessoaFisica(QStringLiteral("920"), true);
        ValidaSeriePessoaFisica(QStringLiteral("969"), true);
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, ValidaSeriePessoaFisica(QStringLiteral("970"), true));
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, ValidaSeriePessoaFisica(QStringLiteral("1"), true));
    }

    void categoriaEntrada() {
        // An entry category that does not update stock and has no cancellation movement type. Note
        // 7001 is turned into an entry note, with document type 0 and origin ES, that uses this
        // category.
        m_tdb.exec(QStringLiteral(
            "INSERT INTO brexa_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, "
            "atualiza_estoque_entrada) VALUES (7701, 'Sem estoque', 'N');"
            "UPDATE brexa_nfe.nota_fiscal SET tipo_documento = 0, origem = 'ES', "
            "sequencial_categoria_entrada = 7701 "
            "WHERE id_nota_fiscal = 7001"));
        TNFe nfe;
        nfe.id_nota = 7001;
        QStringList log;
        ContextoTX2NFe c;
        c.log = [&](const QString& l) { log << l; };
        try {
            MontaTX2NFe(nfe, c);
            QFAIL("categoria sem estorno");
        } catch (const ErroEdoc& e) {
            // The message ends with the category's code and description joined by a hyphen:
            // 7701-Sem estoque.
            QVERIFY(e.mensagem().endsWith(QStringLiteral("Categoria de Entrada: 7701-Sem estoque")));
        }
        // Exactly one log line, the start of the validation, is written before the throw.
        QCOMPARE(log, QStringList{QStringLiteral("Validando Categoria da Nota de Entrada")});
        // Once the category has a cancellation movement type, here 5, the same note passes and the
        // last log line is the success message.
        m_tdb.exec(
            QStringLiteral("UPDATE brexa_mat.categoria_nota_entrada SET tipo_movimentacao_cancelamento = 5 "
                           "WHERE sequencial_categoria_entrada = 7701"));
        MontaTX2NFe(nfe, c);
        QCOMPARE(log.last(), QStringLiteral("Categoria da Nota de Entrada Validada!!"));
        // Sets the document type back to 1 so the note is an outgoing one again for later slots.
        m_tdb.exec(QStringLiteral(
            "UPDATE brexa_nfe.nota_fiscal SET tipo_documento = 1 WHERE id_nota_fiscal = 7001"));
    }

    // The header's parameters from the form: the carrier left out between two towns of one state
    // when the company asks for it; the environment letter choosing the technical note's date.
    void parametrosDoCabecalho_data() {
        // The rows set only the destination town and state. The issuer's town is set to 3506508 in
        // the test itself, so 3550308 in SP is another town of the same state.
        QTest::addColumn<int>("naoEnviaTransp");
        QTest::addColumn<QString>("municipioDestino");
        QTest::addColumn<QString>("ufDestino");
        QTest::addColumn<QString>("rotuloAmbiente");
        QTest::addColumn<bool>("transportador");
        QTest::addColumn<bool>("csrt");
        QTest::newRow("outro município do estado") << 1 << "3550308" << "SP" << "Produção" << false << false;
        QTest::newRow("mesmo município") << 1 << "3506508" << "SP" << "Produção" << true << false;
        // Another state keeps the carrier lines even with the parameter on. The empty label checks
        // how LetraAmbiente handles a blank environment.
        QTest::newRow("outro estado") << 1 << "4314902" << "RS" << "" << true << false;
        QTest::newRow("sem o parâmetro") << 0 << "3550308" << "SP" << "Produção" << true << false;
        // The only row where the technical responsible's lines appear, because the 2020.005 row
        // inserted by the test is dated 2099 for environment P.
        QTest::newRow("homologação") << 0 << "3506508" << "SP" << "Homologação" << true << true;
    }
    void parametrosDoCabecalho() {
        QFETCH(int, naoEnviaTransp);
        QFETCH(QString, municipioDestino);
        QFETCH(QString, ufDestino);
        QFETCH(QString, rotuloAmbiente);
        QFETCH(bool, transportador);
        QFETCH(bool, csrt);
        // Note 2020.005 1.20 is in force in homologation only.
        m_tdb.exec(QStringLiteral(
                       "UPDATE brexa_nfe.nfe2_dados SET cnpj_x04 = '11222333000181', xnome_x06 = 'Transportes Sul', "
                       "cmun_c10 = '3506508', cmun_e10 = '%1', uf_e12 = '%2' WHERE id_nota_fiscal = 7001;"
                       "UPDATE brexa_nfe.parametros SET envia_hash_resp_tecnico = 1 WHERE codigo_empresa = 71;"
                       "DELETE FROM brexa_pdv.vigencia_nota_tecnica WHERE codigo_empresa = 71;"
                       "INSERT INTO brexa_pdv.vigencia_nota_tecnica (codigo_empresa, nota_tecnica, versao, "
                       "data_vigencia, ambiente) VALUES (71, '2020.005', '1.20', '2099-01-01', 'P')")
                       .arg(municipioDestino, ufDestino));
        // The code value itself does not matter here; only whether the idCSRT line appears is
        // checked.
        TNFe nfe;
        nfe.id_nota = 7001;
        ContextoTX2NFe c;
        c.enviaHashRespTecnico = 1;
        c.codigoCSRT = [] { return QStringLiteral("CODIGO-DO-TESTE"); };
        c.naoEnviaTransp = naoEnviaTransp;
        // LetraAmbiente turns the row's label into the environment value the context expects.
        c.ambiente = LetraAmbiente(rotuloAmbiente);
        MontaTX2NFe(nfe, c);
        // The rows are put back before the comparisons. A failed QCOMPARE returns at once, so
        // restoring after it could leave the carrier, hash flag or in-force row to later slots.
        m_tdb.exec(QStringLiteral(
            "UPDATE brexa_nfe.nfe2_dados SET cnpj_x04 = NULL, xnome_x06 = NULL, cmun_c10 = NULL, cmun_e10 = NULL, "
            "uf_e12 = NULL WHERE id_nota_fiscal = 7001;"
            "UPDATE brexa_nfe.parametros SET envia_hash_resp_tecnico = 0 WHERE codigo_empresa = 71;"
            "DELETE FROM brexa_pdv.vigencia_nota_tecnica WHERE codigo_empresa = 71"));
        QCOMPARE(nfe.NFe.contains(QStringLiteral("CNPJ_X04=11222333000181")), transportador);
        QCOMPARE(nfe.NFe.contains(QStringLiteral("xNome_X06=Transportes Sul")), transportador);
        QCOMPARE(nfe.NFe.contains(QStringLiteral("idCSRT_ZD08=1")), csrt);
        // The freight mode line is written in every row, including when the carrier's lines are
        // left out.
        QVERIFY(nfe.NFe.contains(QStringLiteral("modFrete_X02=0")));
    }


    // A company still on a layout of version 3 sends the date and time apart, none of the fields
    // version 4 added and no payment group; version 4 (or no version set) the reverse.
    void versaoDoLayout_data() {
        QTest::addColumn<QString>("versao");
        QTest::addColumn<bool>("v3");
        QTest::newRow("3.10") << "3.10" << true;
        QTest::newRow("4.00") << "4.00" << false;
        QTest::newRow("sem versão") << "" << false;
    }
    void versaoDoLayout() {
        QFETCH(QString, versao);
        QFETCH(bool, v3);
        // An empty row value stores NULL, which stands for a company with no layout version set.
        m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.parametros SET versao_xml = NULLIF('%1', '') "
                                  "WHERE codigo_empresa = 71")
                       .arg(versao));
        TNFe nfe;
        nfe.id_nota = 7001;
        ContextoTX2NFe c;
        MontaTX2NFe(nfe, c);
        // Restored before any check, for the same reason as in the header-parameters slot.
        m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.parametros SET versao_xml = NULL WHERE codigo_empresa = 71"));
        const auto tem = [&nfe](const QString& inicio) {
            return std::any_of(nfe.NFe.cbegin(), nfe.NFe.cend(),
                               [&inicio](const QString& l) { return l.startsWith(inicio); });
        };
        // The second line carries the layout version; a null version is written as 4.00.
        QCOMPARE(nfe.NFe.value(1), QStringLiteral("versao_A02=") + (v3 ? versao : QStringLiteral("4.00")));
        QCOMPARE(nfe.NFe.contains(QStringLiteral("dEmi_B09=2024-03-05")), v3);
        // Version 4 writes the date and time with the -03:00 offset, built from the stored 10:00
        // issue time.
        QCOMPARE(nfe.NFe.contains(QStringLiteral("dhEmi_B09=2024-03-05T10:00:00-03:00")), !v3);
        // QVERIFY2 reports which of the four prefixes failed.
        for (const char* campo : {"vFCPST_W06a=", "vFCPSTRet_W06b=", "vIPIDevol_W12a=", "INCLUIRPARTE=YA"})
            QVERIFY2(tem(QString::fromLatin1(campo)) == !v3, campo);
        // The items and the rest of the text are the same in both.
        QVERIFY(nfe.NFe.contains(QStringLiteral("xProd_I04=Picanha resfriada")));
        QCOMPARE(nfe.NFe.last(), QStringLiteral("SALVAR"));
    }

    // An order paid by card sends its last card transaction as the one payment, the brand coded
    // from the card's name; the invoice's own payments are then left out.
    void pagamentoCartao_data() {
        QTest::addColumn<QString>("bandeira");
        QTest::addColumn<QString>("forma");
        QTest::addColumn<QString>("tPag");
        QTest::addColumn<QString>("tBand");
        QTest::newRow("visa") << "Visa" << "" << "03" << "01";
        // forma_pgto_sefaz 04 replaces the default 03. The lower-case name american express still
        // codes to brand 03.
        QTest::newRow("amex, débito") << "american express" << "04" << "04" << "03";
        // The name with spaces on both sides still codes to brand 05.
        QTest::newRow("diners") << " Diners Club " << "" << "03" << "05";
        QTest::newRow("bandeira desconhecida") << "Cartão da Loja" << "" << "03" << "99";
    }
    void pagamentoCartao() {
        QFETCH(QString, bandeira);
        QFETCH(QString, forma);
        QFETCH(QString, tPag);
        QFETCH(QString, tBand);
        // Links note 7001 to a sales note, then its order, then a card billing kind (type CT) with
        // its acquirer's CNPJ. Two card transactions are added: only the later one, at 09:30, may
        // be sent. The earlier Elo row with VELHA must not reach the text.
        m_tdb.exec(QStringLiteral(
                       "INSERT INTO brexa_fin.credenciadora_cartao (id_credenciadora, cnpj) VALUES (7054, "
                       "'11222333000181');"
                       "INSERT INTO brexa_fin.especie_cobranca (id_especie_cobranca, tipo, forma_pgto_sefaz, "
                       "id_credenciadora) VALUES (7053, 'CT', NULLIF('%2', ''), 7054);"
                       "INSERT INTO brexa_ven.pedido (sequencial_pedido, id_especie_cobranca) VALUES (7052, 7053);"
                       "INSERT INTO brexa_mat.nota_saida (sequencial_nota_saida, sequencial_pedido) VALUES (7051, 7052);"
                       "UPDATE brexa_nfe.nota_fiscal SET sequencial_nota_saida = 7051 WHERE id_nota_fiscal = 7001;"
                       "INSERT INTO brexa_ven.historico_transacao_cartao (id_historico_transacao_cartao, "
                       "sequencial_pedido, data, bandeira, codigo_autorizacao) VALUES "
                       "(70551, 7052, '2024-03-05 09:00:00', 'Elo', 'VELHA'), "
                       "(70552, 7052, '2024-03-05 09:30:00', '%1', 'AUT123')")
                       .arg(bandeira, forma));
        TNFe nfe;
        nfe.id_nota = 7001;
        ContextoTX2NFe c;
        QString erro;
        // Any std::exception is caught and kept, so the rows below are removed before the
        // assertion reports it.
        try {
            MontaTX2NFe(nfe, c);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        m_tdb.exec(QStringLiteral(
            "UPDATE brexa_nfe.nota_fiscal SET sequencial_nota_saida = NULL WHERE id_nota_fiscal = 7001;"
            "DELETE FROM brexa_ven.historico_transacao_cartao WHERE sequencial_pedido = 7052;"
            "DELETE FROM brexa_mat.nota_saida WHERE sequencial_nota_saida = 7051;"
            "DELETE FROM brexa_ven.pedido WHERE sequencial_pedido = 7052;"
            "DELETE FROM brexa_fin.especie_cobranca WHERE id_especie_cobranca = 7053;"
            "DELETE FROM brexa_fin.credenciadora_cartao WHERE id_credenciadora = 7054"));
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        const QStringList partes = {QStringLiteral("INCLUIRPARTE=YA"),
                                    QStringLiteral("tPag_YA02=") + tPag,
                                    QStringLiteral("vPag_YA03=1523.45"),
                                    QStringLiteral("tpIntegra_YA04a=1"),
                                    QStringLiteral("CNPJ_YA05=11222333000181"),
                                    QStringLiteral("tBand_YA06=") + tBand,
                                    QStringLiteral("cAut_YA07=AUT123"),
                                    QStringLiteral("vTroco_YA09=0.00"),
                                    QStringLiteral("SALVARPARTE=YA"),
                                    QStringLiteral("SALVAR")};
        // The text from the first YA line to the end must equal this list exactly. So there is a
        // single payment group, the invoice's own payment with code 15 is absent, and SALVAR
        // closes the text.
        const qsizetype inicio = nfe.NFe.indexOf(partes.first());
        QVERIFY(inicio >= 0);
        QCOMPARE(nfe.NFe.mid(inicio), partes);
    }

    // The payment parts: YB only while note 2020.006 is in force and the note names an
    // intermediary; the codes 16 to 19 refused before its date, the note back in typing.
    void pagamentoIntermediador_data() {
        QTest::addColumn<QString>("vigencia");
        QTest::addColumn<QString>("meio");
        QTest::addColumn<QString>("intermediador");
        QTest::addColumn<bool>("linhaIntermed");
        QTest::addColumn<bool>("yb");
        QTest::addColumn<bool>("recusa");
        QTest::newRow("em vigor, intermediador") << "2022-01-01" << "17" << "1" << true << true << false;
        QTest::newRow("em vigor, sem intermediador") << "2022-01-01" << "15" << "0" << true << false << false;
        // A date in force that is before 2021 still writes neither the indIntermed line nor YB.
        QTest::newRow("antes de 2021") << "2020-06-01" << "15" << "1" << false << false << false;
        QTest::newRow("ainda não em vigor") << "2099-01-01" << "15" << "1" << false << false << false;
        QTest::newRow("código 16 antes da data") << "2099-01-01" << "16" << "1" << false << false << true;
        QTest::newRow("código 19 antes da data") << "2099-01-01" << "19" << "0" << false << false << true;
        // Code 20 passes before the date, while 16 and 19 are refused.
        QTest::newRow("código 20 antes da data") << "2099-01-01" << "20" << "0" << false << false << false;
    }
    void pagamentoIntermediador() {
        QFETCH(QString, vigencia);
        QFETCH(QString, meio);
        QFETCH(QString, intermediador);
        QFETCH(bool, linhaIntermed);
        QFETCH(bool, yb);
        QFETCH(bool, recusa);
        // Sets the intermediary indicator, the intermediary's CNPJ and profile, the payment code,
        // and the in-force date of 2020.006 for this row.
        m_tdb.exec(QStringLiteral(
                       "UPDATE brexa_nfe.nfe2_dados SET indintermed_b25c = '%1' WHERE id_nota_fiscal = 7001;"
                       "UPDATE brexa_nfe.nota_fiscal SET cnpj_intermediador = '44555666000177', "
                       "id_perfil_intermediador = 'LOJA-77' WHERE id_nota_fiscal = 7001;"
                       "UPDATE brexa_nfe.nota_fiscal_pagamento SET meio_pagamento = '%2' WHERE id_nota_fiscal = 7001;"
                       "DELETE FROM brexa_pdv.vigencia_nota_tecnica WHERE codigo_empresa = 71;"
                       "INSERT INTO brexa_pdv.vigencia_nota_tecnica (codigo_empresa, nota_tecnica, versao, "
                       "data_vigencia) VALUES (71, '2020.006', '1.00', '%3')")
                       .arg(intermediador, meio, vigencia));
        TNFe nfe;
        nfe.id_nota = 7001;
        ContextoTX2NFe c;
        // The refusal message names this environment and the in-force date, written as 01/01/2099
        // from 2099-01-01.
        c.ambiente = QStringLiteral("Produção");
        QString erro;
        try {
            MontaTX2NFe(nfe, c);
        } catch (const ErroMeioPagamentoNFe& e) {
            erro = e.mensagem();
        }
        m_tdb.exec(QStringLiteral(
            "UPDATE brexa_nfe.nfe2_dados SET indintermed_b25c = NULL WHERE id_nota_fiscal = 7001;"
            "UPDATE brexa_nfe.nota_fiscal SET cnpj_intermediador = NULL, id_perfil_intermediador = NULL "
            "WHERE id_nota_fiscal = 7001;"
            "UPDATE brexa_nfe.nota_fiscal_pagamento SET meio_pagamento = '15' WHERE id_nota_fiscal = 7001;"
            "DELETE FROM brexa_pdv.vigencia_nota_tecnica WHERE codigo_empresa = 71"));
        // Refusal rows stop after checking the message, because no text is expected.
        if (recusa) {
            QCOMPARE(erro, QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão "
                                          "válidos a partir do dia 01/01/2099 para o ambiente de Produção."));
            return;
        }
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        // The indicator line appears only when the note is in force and its date is from 2021 on.
        QCOMPARE(nfe.NFe.contains(QStringLiteral("indIntermed_b25c=") + intermediador), linhaIntermed);
        // indPag 1 and code come from the note's own payment row, which is sent here because no
        // card order is linked.
        QStringList partes = {QStringLiteral("INCLUIRPARTE=YA"), QStringLiteral("indPag_YA01b=1"),
                              QStringLiteral("tPag_YA02=") + meio, QStringLiteral("vPag_YA03=1523.45"),
                              QStringLiteral("SALVARPARTE=YA")};
        // YB follows YA with the intermediary's CNPJ and profile, only when the note is in force
        // and the indicator is 1.
        if (yb)
            partes << QStringLiteral("INCLUIRPARTE=YB") << QStringLiteral("CNPJ_YB02=44555666000177")
                   << QStringLiteral("idCadIntTran_YB03=LOJA-77") << QStringLiteral("SALVARPARTE=YB");
        partes << QStringLiteral("SALVAR");
        const qsizetype inicio = nfe.NFe.indexOf(partes.first());
        QVERIFY(inicio >= 0);
        QCOMPARE(nfe.NFe.mid(inicio), partes);
    }
};

// Runs the slots without a GUI application object. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstEdocsTX2NFe)
#include "tst_edocs_tx2_nfe.moc"
