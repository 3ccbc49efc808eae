// The point-of-sale coupons on the stand-in database: the coupon's TX2 text (NFC-e 4.00 and
// 3.10, the coupon as NF-e, the CF-e), with values at the columns' limits and the fake's reader.
#include "NFeFake.h"
#include "TX2PDV.h"

#include "boundfixture.h"
#include "pdvfixture.h"

#include "db/query.h"

#include <QtTest>

using namespace brexa::edocs::pdv;

class TstPdvRoteiro : public QObject {
    Q_OBJECT
    BoundFixture m_f;

    QStringList tx2(qint64 id, TTipoEnvioNFCe tipo, const ContextoTX2NFCe& ctx) {
        TNFCe doc;
        doc.id_NFCe = id;
        doc.TipoEnvio = tipo;
        GerarTX2NFCe(*m_f.m_db, doc, ctx);
        return doc.NFCe;
    }
    static QStringList bloco(const QStringList& t, const QString& inicio, const QString& fim, int n = 0) {
        qsizetype i = -1;
        for (int k = 0; k <= n; ++k)
            i = t.indexOf(inicio, i + 1);
        if (i < 0) return {};
        return t.mid(i + 1, t.indexOf(fim, i) - i - 1);
    }

private slots:
    void initTestCase() { m_f.bindAfter(FixturePDV(1, 1)); }
    void cleanupTestCase() { m_f.release(); }

    void nfce400() {
        const QStringList t = tx2(601, TTipoEnvioNFCe::teNFCE, {});
        QCOMPARE(t.first(), QStringLiteral("INCLUIR"));
        QCOMPARE(t.last(), QStringLiteral("SALVAR"));
        QVERIFY(t.contains("ID_A03=NFCE35240312345678000195650010000006011000006019"));
        QVERIFY(t.contains("NATOP_B04=5102 Venda de mercadoria adquirida"));
        QVERIFY(t.contains("NRO_C07=SN"));
        QVERIFY(t.contains("CNPJ_C02=12345678000195"));
        QVERIFY(t.contains("FONE_C16=01932321000"));
        // Anonymous buyer: no recipient fields.
        for (const QString& l : t)
            QVERIFY2(!l.startsWith("XNOME_E04") && !l.startsWith("CPF_E03") && !l.startsWith("XLGR_E06"), qPrintable(l));
        // Totals over the items, exact at the columns' limits.
        QVERIFY(t.contains("VPROD_W07=10000000000024.99"));
        QVERIFY(t.contains("VDESC_W10=0.10"));
        QVERIFY(t.contains("VNF_W16=10000000000024.89"));
        QVERIFY(t.contains("VBC_W03=100.00"));
        QVERIFY(!t.contains("INDPAG_B05")); // only for NF-e 3.10
        const QStringList item1 = bloco(t, "INCLUIRITEM", "SALVARITEM");
        QCOMPARE(item1, (QStringList{
            "NITEM_H02=1", "CEAN_I03=7891234567895", "CPROD_I02=P001", "XPROD_I04=ÁGUA ÉÜ Nº 1", "NCM_I05=22011000",
            "CEST_I05C=0300100", "CFOP_I08=5102", "UCOM_I09=UN", "QCOM_I10=1.2345", "VUNCOM_I10A=9999999999999.99",
            "VPROD_I11=9999999999999.99", "cEANTrib_I12=7891234567895", "UTRIB_I13=UN", "QTRIB_I14=1.2345",
            "VUNTRIB_I14A=9999999999999.99", "ORIG_N11=0", "CST_N12=00", "MODBC_N13=0", "VBC_N15=100.00",
            "PICMS_N16=18.00", "VICMS_N17=18.00", "CST_Q06=01", "VBC_Q07=100.00", "PPIS_Q08=1.65", "VPIS_Q09=1.65",
            "CST_S06=03", "VCOFINS_S11=0.76", "QBCPROD_S09=1.23", "VALIQPROD_S10=0.76", "VDESC_I17=0.10",
            "INDTOT_I17B=1", "vTotTrib_M02=3.21"}));
        const QStringList item2 = bloco(t, "INCLUIRITEM", "SALVARITEM", 1);
        QVERIFY(item2.contains("ORIG_N11=0"));       // origin 9 written as 0
        QVERIFY(item2.contains("QBCPROD_Q10=2.5"));  // PIS quantity as plain text
        QVERIFY(item2.contains("QBCPROD_S09=2.50")); // COFINS with 2 decimals
        QVERIFY(item2.contains("NCM_I05=01022990"));
        // Payments: the terminal's card sale first (the undone one left out), then cash with change.
        QCOMPARE(bloco(t, "INCLUIRPARTE=YA", "SALVARPARTE=YA"),
                 (QStringList{"tPag_YA02=03", "vPag_YA03=9999999999999.99", "tpIntegra_YA04a=1",
                              "CNPJ_YA05=01027058000191", "tBand_YA06=01", "cAut_YA07=AUT123"}));
        QCOMPARE(bloco(t, "INCLUIRPARTE=YA", "SALVARPARTE=YA", 1),
                 (QStringList{"tPag_YA02=01", "vPag_YA03=27.50", "vTroco_YA09=7.50"}));
        QCOMPARE(t.count("INCLUIRPARTE=YA"), 2);
        // The fake's reader takes the document and its key back.
        const auto lote = brexa::fakes::LeTX2(brexa::edocs::TextoTX2(t));
        QCOMPARE(lote.documentos.size(), 1);
        QCOMPARE(lote.documentos.first().chave, QStringLiteral("35240312345678000195650010000006011000006019"));
    }

    void nfce310() {
        ContextoTX2NFCe ctx;
        ctx.versaoXmlNFCe = "3.10";
        ctx.versaoXml = "3.10";
        const QStringList t = tx2(601, TTipoEnvioNFCe::teNFCE, ctx);
        QCOMPARE(t.last(), QStringLiteral("ValorTroco=7.50"));
        QCOMPARE(t.at(t.size() - 2), QStringLiteral("SALVAR"));
        QVERIFY(!t.contains("VFCP_W04H=0.00"));
        QVERIFY(t.contains("CEAN_I03="));
        QVERIFY(t.contains("INDPAG_B05=1"));
        // Versions 3: no change in the cash payment.
        QCOMPARE(bloco(t, "INCLUIRPARTE=YA", "SALVARPARTE=YA", 1), (QStringList{"tPag_YA02=01", "vPag_YA03=20.00"}));
    }

    void cupomComoNFe() {
        const QStringList t = tx2(602, TTipoEnvioNFCe::TeNFE, {});
        QVERIFY(t.contains("ID_A03=NFE35240312345678000195650010000006021000006024"));
        QVERIFY(t.contains("TPIMP_B21=1"));
        QVERIFY(t.contains("CPF_E03=12345678909"));
        QVERIFY(t.contains("XNOME_E04=José da Silva"));
        QVERIFY(t.contains("XMUN_E11=São Paulo"));
        QVERIFY(t.contains("NRO_E07=S/N"));
        QVERIFY(t.contains("INDIEDEST_E16A=2"));
        QVERIFY(t.contains("CENQ_O06=999"));
        QVERIFY(t.contains("CSOSN_N12A=102"));
        const qsizetype email = t.indexOf("EmailDestinatario=jose@exemplo.com.br");
        QVERIFY(email > 0);
        QCOMPARE(t.mid(email + 1, 4), (QStringList{"Assunto= Você recebeu uma NF-e!",
                                                   "Texto=Segue em anexo o XML e o PDF da NF-e", "AnexaPDF=1", "SALVAR"}));
    }

    void homologacao() {
        m_f.m_tdb.exec("UPDATE brexa_pdv.parametros SET identificacao_ambiente_nfce = 2 WHERE codigo_empresa = 81");
        const QStringList anon = tx2(601, TTipoEnvioNFCe::teNFCE, {});
        const QStringList nomeado = tx2(602, TTipoEnvioNFCe::teNFCE, {});
        TNFCe cfe;
        cfe.id_NFCe = 601;
        GerarTX2Sat(*m_f.m_db, cfe, "E", "");
        m_f.m_tdb.exec("UPDATE brexa_pdv.parametros SET identificacao_ambiente_nfce = 1 WHERE codigo_empresa = 81");
        QVERIFY(anon.contains("XPROD_I04=NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"));
        QVERIFY(anon.contains("XPROD_I04=Bovino inteiro")); // only the first item
        QVERIFY(!anon.join('\n').contains("XNOME_E04"));
        QVERIFY(nomeado.contains("XNOME_E04=NFC-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"));
        QVERIFY(cfe.NFCe.contains("CNPJ_B11=22222222222222"));
        QVERIFY(cfe.NFCe.contains("CNPJ_C02=11111111111111"));
        QVERIFY(cfe.NFCe.contains("IE_C12=111111111111"));
        QVERIFY(!cfe.NFCe.join('\n').contains("Impressora="));
    }

    void cfe() {
        TNFCe cfe;
        cfe.id_NFCe = 601;
        GerarTX2Sat(*m_f.m_db, cfe, "E", "Caixa 7");
        QCOMPARE(cfe.NFCe.mid(0, 16),
                 (QStringList{"Formato=tx2", "IdIntegracao=601", "INCLUIR", "versaoDadosEnt_A03=0.07",
                              "CNPJ_B11=99888777000166", "signAC_B12=SGR-SAT-ASSINATURA", "numeroCaixa_B14=007",
                              "CNPJ_C02=12345678000195", "IE_C12=123456789110", "IM_C13=", "cRegTribISSQN_C15=",
                              "indRatISSQN_C16=N", "CNPJ_E02=", "vCFeLei12741_W22=12.34", "INCLUIRITEM",
                              "nItem_H02=1"}));
        const QStringList item = bloco(cfe.NFCe, "INCLUIRITEM", "SALVARITEM");
        QVERIFY(item.contains("xProd_I04=AGUA EU N. 1"));
        QVERIFY(item.contains("qCom_I08=1.2345"));
        QVERIFY(item.contains("vUnCom_I09=9999999999999.99"));
        QVERIFY(item.contains("pPIS_Q09=0.0165"));
        QVERIFY(item.contains("CST_N07=00"));
        QVERIFY(item.contains("pICMS_N08=18.00"));
        const QStringList item2 = bloco(cfe.NFCe, "INCLUIRITEM", "SALVARITEM", 1);
        QVERIFY(item2.contains("qBCProd_Q11=2.5"));
        QVERIFY(item2.contains("qBCProd_S11=2.50"));
        QCOMPARE(bloco(cfe.NFCe, "INCLUIRPARTE=PAGAMENTO", "SALVARPARTE=PAGAMENTO"),
                 (QStringList{"cMP_WA03=03", "vMP_WA04=9999999999999.99"}));
        QCOMPARE(bloco(cfe.NFCe, "INCLUIRPARTE=PAGAMENTO", "SALVARPARTE=PAGAMENTO", 1),
                 (QStringList{"cMP_WA03=01", "vMP_WA04=27.50"}));
        QCOMPARE(cfe.NFCe.mid(cfe.NFCe.size() - 2), (QStringList{"Impressora=Caixa 7", "SALVAR"}));
    }
};

QTEST_GUILESS_MAIN(TstPdvRoteiro)
#include "tst_pdv_roteiro.moc"
