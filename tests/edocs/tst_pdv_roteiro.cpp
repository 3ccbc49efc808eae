// The point-of-sale coupons on the stand-in database: the coupon's TX2 text (NFC-e 4.00 and
// 3.10, the coupon as NF-e, the CF-e), with values at the columns' limits and the fake's reader;
// the send against the fake manager (authorised, denied, rejected, contingency) and the
// cancellation (granted, refused by a cash closing, two clerks at once).
#include "FakeManagerEdoc.h"
#include "NFCeFake.h"
#include "NFeFake.h"
#include "RoteiroPDV.h"
#include "TSAT.h"
#include "TX2PDV.h"

#include <QTextEdit>
#include <thread>

#include "boundfixture.h"
#include "pdvfixture.h"
#include "shellgravado.h"

#include "db/query.h"
#include "CodificaURL.h"
#include "system/PastaTemporariaPrivada.h"

#include <QtTest>

using namespace brexa::edocs::pdv;
using brexa::edocs::TFormaEmissao;
using brexa::edocs::TRetornoManager;

// Qt test object for the point-of-sale coupon flows. It holds a database fixture and two fake
// managers on local ports: one answers the coupon service, the other answers the SAT station
// service. QtTest runs the private slots in declaration order, and they share the same database
// rows and fake state. Each test therefore works on its own coupon id (601/602 are read-only
// inputs; 700s are new coupons), so one test's rows never collide with another's.
class TstPdvRoteiro : public QObject {
    Q_OBJECT
    BoundFixture m_f;
    // Fake for coupon send, cancel and print requests. Its `lotes`, `cancelamentos` and recorded
    // requests build up across tests, so tests compare sizes before and after a call, or call
    // `limpaRequisicoes` first.
    brexa::fakes::FakeManagerEdoc m_fake;
    brexa::fakes::FakeManagerEdoc m_estacao; // the station's service before the SAT device
    // Cookie passed to every `TSAT`. Its last field is the password that
    // `satEnvioConsultaCancelamento` checks never appears in any request body or query sent to the
    // station.
    const CookieSAT m_cookieSAT{"99888777000166", "G1", "caixa", "segredo-sat"};

    // A coupon in typing like 602, under its own id and key.
    QString novoCupom(int id) {
        // The key is a 30-character fixed prefix, then the id zero-padded to 4 digits, then the
        // 10-character suffix. For id 701 that is 30 + 4 + 10 = 44 characters, so `left(44)` keeps
        // it whole. An id of 10000 or more gives 5 digits, and `left(44)` then drops the last
        // suffix character.
        const QString chave = QStringLiteral("352403123456780001956500100000%1%2").arg(id, 4, 10, QLatin1Char('0')).arg("1000012347").left(44);
        // Inserts the coupon in situation 'D', dated one hour before the database's `sysdate`. It
        // also inserts one item of 3.00 and one receipt of 3.00, so the totals agree. The item and
        // receipt ids are `id * 100`, which keeps them distinct across coupons.
        m_f.m_tdb.exec(QStringLiteral(
            "INSERT INTO brexa_pdv.cupom (id_cupom, codigo_empresa, situacao, chave_acesso, numero_cupom, serie, "
            "sequencial_pdv, criacao_user, criacao_data, tipo_emissao_nfce, data_emissao, cpf) VALUES (%1, 81, 'D', '%2', "
            "%1, '1', 8, 'CAIXA8', brexa.sysdate() - interval '1 hour', 1, brexa.sysdate() - interval '1 hour', "
            "'00000000000');"
            "INSERT INTO brexa_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, id_produto, "
            "codigo_natureza_operacao, quantidade, valor_unitario, valor_bruto, icms_cst, origem, pis_cst, cofins_cst) "
            "VALUES (%1 * 100, %1, 1, 2, '5102', 1, 3.00, 3.00, '102', 0, '49', '49');"
            "INSERT INTO brexa_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, origem, valor) "
            "VALUES (%1 * 100, %1, 1, 'M', 3.00);").arg(id).arg(chave));
        return chave;
    }
    QString situacaoCupom(int id) {
        // Reads the coupon's `situacao` column as text. Tests use it to check the state left
        // behind after send or cancel.
        return m_f.m_tdb.value(QStringLiteral("SELECT situacao FROM brexa_pdv.cupom WHERE id_cupom = %1").arg(id));
    }
    // A new coupon sent and authorised through `m`.
    QString autorizado(ManagerPDV& m, QTextEdit& fita, int id) {
        const QString chave = novoCupom(id);
        // Company 81 and station 8 match the `sequencial_pdv` that `novoCupom` writes. The
        // parameters are set again before each send.
        m.setarParametrosEDocNFCe(81, TTipoConexao::tcDBE, TOrigemEnvio_Log::oePDV, 8);
        if (!m.EnviarNFCe(&fita, TFormaEmissao{}, TTipoEnvioNFCe::teNFCE, id)) return {};
        return chave;
    }
    // The station's print mode and printer, read again by a fresh setting.
    void modoImpressao(ManagerPDV& m, const QString& forma, const QString& impressora) {
        // `NULLIF` stores an empty mode or printer as NULL, which is how the "sem modo" row leaves
        // the station with no print mode. The call below makes `m` read the changed row again.
        m_f.m_tdb.exec(QStringLiteral("UPDATE brexa_pdv.pdv SET forma_impressao = NULLIF('%1', ''), "
                                      "nfce_impressora = NULLIF('%2', '') WHERE sequencial_pdv = 8")
                           .arg(forma, impressora));
        m.setarParametrosEDocNFCe(81, TTipoConexao::tcDBE, TOrigemEnvio_Log::oePDV, 8);
    }
    brexa::fakes::DesfechoNFe desfecho(brexa::fakes::DesfechoNFe::Tipo t, const QString& cstat = {},
                                       const QString& motivo = {}) {
        brexa::fakes::DesfechoNFe d;
        d.tipo = t;
        d.cStat = cstat;
        d.motivo = motivo;
        return d;
    }

    // Builds a `TNFCe` holding only the id and the send type. `GerarTX2NFCe` reads the coupon from
    // the database and fills `doc.NFCe` with one TX2 line per entry.
    QStringList tx2(qint64 id, TTipoEnvioNFCe tipo, const ContextoTX2NFCe& ctx) {
        TNFCe doc;
        doc.id_NFCe = id;
        doc.TipoEnvio = tipo;
        GerarTX2NFCe(*m_f.m_db, doc, ctx);
        return doc.NFCe;
    }
    // Returns the lines strictly between the (n+1)-th `inicio` and the next `fim` after it, or an
    // empty list when that `inicio` is absent. Example: for {A, INCLUIRITEM, x, SALVARITEM,
    // INCLUIRITEM, z, SALVARITEM} with n = 1, the loop finds index 1 and then 4. `fim` after 4 is
    // at 6, so `mid(5, 6 - 4 - 1)` gives {z}.
    static QStringList bloco(const QStringList& t, const QString& inicio, const QString& fim, int n = 0) {
        qsizetype i = -1;
        // `k <= n` runs n+1 searches, each starting just past the previous match.
        for (int k = 0; k <= n; ++k)
            i = t.indexOf(inicio, i + 1);
        if (i < 0) return {};
        return t.mid(i + 1, t.indexOf(fim, i) - i - 1);
    }

private slots:
    void initTestCase() {
        // Calling `nfce()` before start makes the coupon service exist when the first request
        // arrives. The station fake is flagged as a SAT station so it answers the CF-e calls.
        m_fake.nfce(); // the coupons' service answers from the start
        m_estacao.nfce().estacaoSAT = true;
        const quint16 porta = m_fake.inicia();
        const quint16 portaSAT = m_estacao.inicia();
        // `inicia` returning 0 means the fake could not start, and every later test would fail
        // with no clear cause.
        QVERIFY(porta && portaSAT);
        // Both ports go into `FixturePDV` before the fixture binds. That is how the code under
        // test reaches the two fakes.
        m_f.bindAfter(FixturePDV(porta, portaSAT));
    }
    void cleanupTestCase() { m_f.release(); }

    // Coupon 601 with the default context, as NFC-e version 4.00.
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
        // The discount comes out of the product total: 10000000000024.99 − 0.10 =
        // 10000000000024.89, which is `VNF_W16` on the next line.
        QVERIFY(t.contains("VDESC_W10=0.10"));
        QVERIFY(t.contains("VNF_W16=10000000000024.89"));
        QVERIFY(t.contains("VBC_W03=100.00"));
        QVERIFY(!t.contains("INDPAG_B05")); // only for NF-e 3.10
        // `bloco` with n = 0 takes the first item's lines in order, so the comparison also fixes
        // the field order.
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
        // The second item's block is searched from the second `INCLUIRITEM`.
        QVERIFY(item2.contains("ORIG_N11=0"));       // origin 9 written as 0
        QVERIFY(item2.contains("QBCPROD_Q10=2.5"));  // PIS quantity as plain text
        QVERIFY(item2.contains("QBCPROD_S09=2.50")); // COFINS with 2 decimals
        QVERIFY(item2.contains("NCM_I05=01022990"));
        // Payments: the terminal's card sale first (the undone one left out), then cash with change.
        QCOMPARE(bloco(t, "INCLUIRPARTE=YA", "SALVARPARTE=YA"),
                 (QStringList{"tPag_YA02=03", "vPag_YA03=9999999999999.99", "tpIntegra_YA04a=1",
                              "CNPJ_YA05=01027058000191", "tBand_YA06=01", "cAut_YA07=AUT123"}));
        // Cash paid 27.50 with 7.50 change. Version 3.10 writes this same payment as its net
        // value, 27.50 − 7.50 = 20.00.
        QCOMPARE(bloco(t, "INCLUIRPARTE=YA", "SALVARPARTE=YA", 1),
                 (QStringList{"tPag_YA02=01", "vPag_YA03=27.50", "vTroco_YA09=7.50"}));
        // Exactly two payment parts are written, which confirms that the undone card sale left no
        // part of its own.
        QCOMPARE(t.count("INCLUIRPARTE=YA"), 2);
        // The fake's reader takes the document and its key back.
        const auto lote = brexa::fakes::LeTX2(brexa::edocs::TextoTX2(t));
        QCOMPARE(lote.documentos.size(), 1);
        // The key read back is the `ID_A03` value without its "NFCE" prefix.
        QCOMPARE(lote.documentos.first().chave, QStringLiteral("35240312345678000195650010000006011000006019"));
    }

    void nfce310() {
        // Both version fields are set to 3.10, which selects the older layout.
        ContextoTX2NFCe ctx;
        ctx.versaoXmlNFCe = "3.10";
        ctx.versaoXml = "3.10";
        const QStringList t = tx2(601, TTipoEnvioNFCe::teNFCE, ctx);
        // In 3.10 the change leaves the payment part and is written as a `ValorTroco` line after
        // `SALVAR`.
        QCOMPARE(t.last(), QStringLiteral("ValorTroco=7.50"));
        QCOMPARE(t.at(t.size() - 2), QStringLiteral("SALVAR"));
        QVERIFY(!t.contains("VFCP_W04H=0.00"));
        // In this version the empty EAN line is still written.
        QVERIFY(t.contains("CEAN_I03="));
        QVERIFY(t.contains("INDPAG_B05=1"));
        // Versions 3: no change in the cash payment.
        QCOMPARE(bloco(t, "INCLUIRPARTE=YA", "SALVARPARTE=YA", 1), (QStringList{"tPag_YA02=01", "vPag_YA03=20.00"}));
    }

    void cupomComoNFe() {
        // The same kind of coupon sent as NF-e gets the "NFE" id prefix and a named recipient with
        // an address.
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
        // The email lines come after the email address line. `> 0` also rules out it being missing
        // (-1) or the first line.
        const qsizetype email = t.indexOf("EmailDestinatario=jose@exemplo.com.br");
        QVERIFY(email > 0);
        QCOMPARE(t.mid(email + 1, 4), (QStringList{"Assunto= Você recebeu uma NF-e!",
                                                   "Texto=Segue em anexo o XML e o PDF da NF-e", "AnexaPDF=1", "SALVAR"}));
    }

    void homologacao() {
        // Switches company 81 to environment 2 for the three generations that follow. It is
        // switched back to 1 before any assertion, so a failing check cannot leave the setting
        // changed for later tests.
        m_f.m_tdb.exec("UPDATE brexa_pdv.parametros SET identificacao_ambiente_nfce = 2 WHERE codigo_empresa = 81");
        const QStringList anon = tx2(601, TTipoEnvioNFCe::teNFCE, {});
        const QStringList nomeado = tx2(602, TTipoEnvioNFCe::teNFCE, {});
        TNFCe cfe;
        cfe.id_NFCe = 601;
        GerarTX2Sat(*m_f.m_db, cfe, "E", "");
        m_f.m_tdb.exec("UPDATE brexa_pdv.parametros SET identificacao_ambiente_nfce = 1 WHERE codigo_empresa = 81");
        QVERIFY(anon.contains("XPROD_I04=NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"));
        // The second item keeps its real description.
        QVERIFY(anon.contains("XPROD_I04=Bovino inteiro")); // only the first item
        QVERIFY(!anon.join('\n').contains("XNOME_E04"));
        // With a named buyer, the recipient name is replaced rather than dropped.
        QVERIFY(nomeado.contains("XNOME_E04=NFC-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"));
        // In this environment the CF-e gets fixed document numbers instead of the company's own.
        QVERIFY(cfe.NFCe.contains("CNPJ_B11=22222222222222"));
        QVERIFY(cfe.NFCe.contains("CNPJ_C02=11111111111111"));
        QVERIFY(cfe.NFCe.contains("IE_C12=111111111111"));
        // The empty printer argument produces no `Impressora=` line.
        QVERIFY(!cfe.NFCe.join('\n').contains("Impressora="));
    }


    // Full send of a new coupon through the fake, ending authorised.
    void enviaAutorizada() {
        const QString chave = novoCupom(701);
        ManagerPDV m(*m_f.m_db);
        m.setarParametrosEDocNFCe(81, TTipoConexao::tcDBE, TOrigemEnvio_Log::oePDV, 8);
        QTextEdit fita;
        QVERIFY2(m.EnviarNFCe(&fita, TFormaEmissao{}, TTipoEnvioNFCe::teNFCE, 701), qPrintable(fita.toPlainText()));
        QCOMPARE(situacaoCupom(701), QStringLiteral("A"));
        // The protocol, the authorisation date and the `nfeProc` XML are all written back from the
        // fake's answer.
        QVERIFY(!m_f.m_tdb.value("SELECT numero_protocolo FROM brexa_pdv.cupom WHERE id_cupom = 701").isEmpty());
        QVERIFY(m_f.m_tdb.value("SELECT to_char(data_autorizacao, 'YYYY-MM-DD') FROM brexa_pdv.cupom WHERE id_cupom = 701")
                    .startsWith("2024-03-05"));
        QVERIFY(m_f.m_tdb.value("SELECT xml_sefaz FROM brexa_pdv.cupom WHERE id_cupom = 701").startsWith("<nfeProc"));
        // The stored TX2 carries the coupon's own key, built by `novoCupom`.
        QVERIFY(m_f.m_tdb.value("SELECT txt2 FROM brexa_pdv.cupom WHERE id_cupom = 701").contains("ID_A03=NFCE" + chave));
        QVERIFY(fita.toPlainText().contains("   Autorizado o uso da NFCe"));
        // The stored log holds the fita up to its newest line; the password reaches neither.
        const QString log = m_f.m_tdb.value("SELECT log_operacao_venda FROM brexa_pdv.cupom WHERE id_cupom = 701");
        QVERIFY(log.contains("Término do Envio da NFCe a SEFAZ"));
        QVERIFY(!log.contains("S3nh@Edoc") && !fita.toPlainText().contains("S3nh@Edoc"));
        // Not in typing any more: refused, nothing sent.
        const int lotes = m_fake.nfce().lotes.size();
        QVERIFY(!m.EnviarNFCe(&fita, TFormaEmissao{}, TTipoEnvioNFCe::teNFCE, 701));
        QCOMPARE(m_fake.nfce().lotes.size(), lotes);
    }

    void enviaDesfechos_data() {
        QTest::addColumn<int>("id");
        // The outcome type is stored as `int` for the data table and cast back to the fake's enum
        // in the test.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<bool>("enviado");
        QTest::addColumn<QString>("situacao");
        using T = brexa::fakes::DesfechoNFe::Tipo;
        // Columns: id, fake outcome, emission form code and its description, expected return of
        // `EnviarNFCe`, expected situation. The two rows with code 5 are the ones named as
        // contingency.
        QTest::newRow("denegada") << 702 << int(T::Denega) << 1 << "Normal" << true << "G";
        QTest::newRow("rejeitada") << 703 << int(T::Rejeita) << 1 << "Normal" << false << "D";
        QTest::newRow("rejeitada em contingencia") << 704 << int(T::Rejeita) << 5 << "FS-DA" << false << "D";
        // The FS-DA row reports the send as done but leaves the coupon in 'D'.
        QTest::newRow("FS-DA registrada 999") << 705 << int(T::Fsda999) << 5 << "FS-DA" << true << "D";
    }
    void enviaDesfechos() {
        QFETCH(int, id);
        QFETCH(int, tipo);
        QFETCH(int, modo);
        QFETCH(QString, descricao);
        QFETCH(bool, enviado);
        QFETCH(QString, situacao);
        const QString chave = novoCupom(id);
        // The outcome is keyed by this coupon's key, so only this send gets it. Entries stay in
        // the map across rows, which is harmless because each row uses a different id.
        m_fake.nfce().porChave.insert(chave, desfecho(brexa::fakes::DesfechoNFe::Tipo(tipo), "225", "Rejeicao: Falha no Schema"));
        ManagerPDV m(*m_f.m_db);
        m.setarParametrosEDocNFCe(81, TTipoConexao::tcDBE, TOrigemEnvio_Log::oePDV, 8);
        QTextEdit fita;
        TFormaEmissao forma;
        forma.codigo = modo;
        forma.descricao = descricao;
        // A contingency reason is set only when the form code is not 1.
        forma.MotivoContingencia = modo == 1 ? QString() : QStringLiteral("queda");
        QCOMPARE(m.EnviarNFCe(&fita, forma, TTipoEnvioNFCe::teNFCE, id), enviado);
        QCOMPARE(situacaoCupom(id), situacao);
        // A denied coupon still stores the protocol it was given.
        if (situacao == "G")
            QVERIFY(!m_f.m_tdb.value(QStringLiteral("SELECT numero_protocolo FROM brexa_pdv.cupom WHERE id_cupom = %1").arg(id)).isEmpty());
    }

    void cancelamento() {
        ManagerPDV m(*m_f.m_db);
        QTextEdit fita;
        const QString chave = autorizado(m, fita, 710);
        QVERIFY(!chave.isEmpty());
        // The justification contains `&`, `%`, `=` and `+`. It must reach both the fake and the
        // database unchanged, so it has to survive encoding.
        const QString justificativa = QStringLiteral("Cliente desistiu & pediu 100% = ok+");
        m.CancelarNFCe(chave, justificativa, TTipoEnvioNFCe::teNFCE, "CAIXA8", &fita, 710);
        QCOMPARE(situacaoCupom(710), QStringLiteral("C"));
        QVERIFY(!m_f.m_tdb.value("SELECT cancelamento_protocolo FROM brexa_pdv.cupom WHERE id_cupom = 710").isEmpty());
        QCOMPARE(m_f.m_tdb.value("SELECT cancelamento_motivo FROM brexa_pdv.cupom WHERE id_cupom = 710"), justificativa);
        // The fake records each cancellation as a (key, justification) pair, and the last one must
        // be this call's.
        QCOMPARE(m_fake.nfce().cancelamentos.last(), qMakePair(chave, justificativa));
        QVERIFY(fita.toPlainText().contains("   Evento Registrado e Vinculado a NFCe!"));
    }

    void cancelamentoComFechamento() {
        ManagerPDV m(*m_f.m_db);
        QTextEdit fita;
        const QString chave = autorizado(m, fita, 711);
        QVERIFY(!chave.isEmpty());
        // A closing row dated now makes the cancellation refuse. The row is deleted straight after
        // the call, before any check, so later cancellations are not blocked.
        m_f.m_tdb.exec("INSERT INTO brexa_pdv.fechamento VALUES (1, 8, brexa.sysdate())");
        const int antes = m_fake.nfce().cancelamentos.size();
        m.CancelarNFCe(chave, "x", TTipoEnvioNFCe::teNFCE, "CAIXA8", &fita, 711);
        m_f.m_tdb.exec("DELETE FROM brexa_pdv.fechamento");
        QCOMPARE(situacaoCupom(711), QStringLiteral("A"));
        // No cancellation reached the fake, so the refusal happens before sending.
        QCOMPARE(m_fake.nfce().cancelamentos.size(), antes);
        QVERIFY(fita.toPlainText().contains("Fechamento de caixa já realizado."));
    }

    void cancelamentoRecusado() {
        ManagerPDV m(*m_f.m_db);
        QTextEdit fita;
        const QString chave = autorizado(m, fita, 712);
        QVERIFY(!chave.isEmpty());
        // Makes the fake refuse cancellations with this reason. It is cleared straight after the
        // call for the tests that follow.
        m_fake.nfce().recusaCancelamento = QStringLiteral("Rejeicao: prazo de cancelamento superior");
        m.CancelarNFCe(chave, "x", TTipoEnvioNFCe::teNFCE, "CAIXA8", &fita, 712);
        m_fake.nfce().recusaCancelamento.clear();
        QCOMPARE(situacaoCupom(712), QStringLiteral("A"));
        // A refused cancellation stores no reason, and the coupon stays 'A'.
        QVERIFY(m_f.m_tdb.value("SELECT cancelamento_motivo FROM brexa_pdv.cupom WHERE id_cupom = 712").isEmpty());
        QVERIFY(fita.toPlainText().contains("Rejeicao: prazo de cancelamento superior"));
    }

    void parametrosSemDelimitador() {
        // Blank after the other five checks passed: the delimiter's message.
        m_f.m_tdb.exec("UPDATE brexa_pdv.parametros SET edoc_delimitador = ' ' WHERE codigo_empresa = 81");
        ManagerPDV m(*m_f.m_db);
        try {
            // Station 0 is passed here. The check fails on the delimiter before the station
            // matters.
            m.setarParametrosEDocNFCe(81, TTipoConexao::tcDBE, TOrigemEnvio_Log::oePDV, 0);
            QFAIL("accepted");
        } catch (const brexa::edocs::ErroManagerEdoc& e) {
            QCOMPARE(e.mensagem(), QStringLiteral("Atenção! Delimitador não configurado!"));
        }
        m_f.m_tdb.exec("UPDATE brexa_pdv.parametros SET edoc_delimitador = '|' WHERE codigo_empresa = 81");
        // After the failed setting the client is left unconfigured, even though the delimiter has
        // been restored in the database.
        QVERIFY(!m.cliente().configurado());
    }

    void cfe() {
        TNFCe cfe;
        cfe.id_NFCe = 601;
        // CF-e for coupon 601 with the printer "Caixa 7". The first 16 lines are compared as a
        // whole, so their order is fixed too.
        GerarTX2Sat(*m_f.m_db, cfe, "E", "Caixa 7");
        QCOMPARE(cfe.NFCe.mid(0, 16),
                 (QStringList{"Formato=tx2", "IdIntegracao=601", "INCLUIR", "versaoDadosEnt_A03=0.07",
                              "CNPJ_B11=99888777000166", "signAC_B12=SGR-SAT-ASSINATURA", "numeroCaixa_B14=007",
                              "CNPJ_C02=12345678000195", "IE_C12=123456789110", "IM_C13=", "cRegTribISSQN_C15=",
                              "indRatISSQN_C16=N", "CNPJ_E02=", "vCFeLei12741_W22=12.34", "INCLUIRITEM",
                              "nItem_H02=1"}));
        const QStringList item = bloco(cfe.NFCe, "INCLUIRITEM", "SALVARITEM");
        // The NFC-e description "ÁGUA ÉÜ Nº 1" of this same item comes out without accents and
        // with "N." here.
        QVERIFY(item.contains("xProd_I04=AGUA EU N. 1"));
        QVERIFY(item.contains("qCom_I08=1.2345"));
        QVERIFY(item.contains("vUnCom_I09=9999999999999.99"));
        // The NFC-e writes this rate as 1.65. The CF-e writes it divided by 100, 0.0165, with four
        // decimals.
        QVERIFY(item.contains("pPIS_Q09=0.0165"));
        QVERIFY(item.contains("CST_N07=00"));
        QVERIFY(item.contains("pICMS_N08=18.00"));
        const QStringList item2 = bloco(cfe.NFCe, "INCLUIRITEM", "SALVARITEM", 1);
        QVERIFY(item2.contains("qBCProd_Q11=2.5"));
        QVERIFY(item2.contains("qBCProd_S11=2.50"));
        QCOMPARE(bloco(cfe.NFCe, "INCLUIRPARTE=PAGAMENTO", "SALVARPARTE=PAGAMENTO"),
                 (QStringList{"cMP_WA03=03", "vMP_WA04=9999999999999.99"}));
        // The cash payment keeps its full 27.50, and the CF-e has no change field.
        QCOMPARE(bloco(cfe.NFCe, "INCLUIRPARTE=PAGAMENTO", "SALVARPARTE=PAGAMENTO", 1),
                 (QStringList{"cMP_WA03=01", "vMP_WA04=27.50"}));
        // The printer line comes just before the final `SALVAR`.
        QCOMPARE(cfe.NFCe.mid(cfe.NFCe.size() - 2), (QStringList{"Impressora=Caixa 7", "SALVAR"}));
    }

    void satEnvioConsultaCancelamento() {
        novoCupom(730);
        // Coupon 730 is moved to station 7 so that `TSAT` picks up the SAT station's parameters.
        m_f.m_tdb.exec("UPDATE brexa_pdv.cupom SET sequencial_pdv = 7 WHERE id_cupom = 730");
        TNFCe cfe;
        cfe.id_NFCe = 730;
        {
            // Two objects alive at once: each keeps its own client, the first freed leaves the second whole.
            auto primeiro = std::make_unique<TSAT>(*m_f.m_db, 730, m_cookieSAT);
            TSAT segundo(*m_f.m_db, 730, m_cookieSAT);
            // Destroying the first object before the second one sends checks that the second does
            // not depend on anything the first owned.
            primeiro.reset();
            const TRetornoManager r = segundo.enviarCFESat(cfe);
            QCOMPARE(r.situacao, QStringLiteral("A"));
            QCOMPARE(r.codigoRetorno, QStringLiteral("100"));
        }
        QCOMPARE(situacaoCupom(730), QStringLiteral("A"));
        // The station's emission time, on the night the clocks went forward, as the station wrote it.
        QCOMPARE(m_f.m_tdb.value("SELECT to_char(data_autorizacao, 'YYYY-MM-DD HH24:MI:SS') FROM brexa_pdv.cupom "
                                 "WHERE id_cupom = 730"),
                 QStringLiteral("2016-10-16 00:10:00"));
        // The series and the authorisation time come from the station's answer.
        QCOMPARE(m_f.m_tdb.value("SELECT serie_nfe FROM brexa_pdv.cupom WHERE id_cupom = 730"), QStringLiteral("900001"));
        QVERIFY(m_f.m_tdb.value("SELECT txt2 FROM brexa_pdv.cupom WHERE id_cupom = 730").contains("IdIntegracao=730"));
        const QString chave = m_f.m_tdb.value("SELECT chave_acesso FROM brexa_pdv.cupom WHERE id_cupom = 730");
        // A fresh `TSAT` for the same coupon can cancel and query after the first pair are gone.
        TSAT sat(*m_f.m_db, 730, m_cookieSAT);
        QCOMPARE(sat.CancelarCFESAT(chave).situacao, QStringLiteral("C"));
        // The query after cancellation returns code 101 and keeps the coupon in 'C'.
        QCOMPARE(sat.ConsultarCFeSAT().codigoRetorno, QStringLiteral("101"));
        QCOMPARE(situacaoCupom(730), QStringLiteral("C"));
        // A second 07000 query changes nothing.
        m_f.m_tdb.exec("UPDATE brexa_pdv.cupom SET serie_nfe = 'X' WHERE id_cupom = 730");
        sat.ConsultarCFeSAT();
        QCOMPARE(m_f.m_tdb.value("SELECT serie_nfe FROM brexa_pdv.cupom WHERE id_cupom = 730"), QStringLiteral("X"));
        // The station's cookie password goes only into the cookie line.
        for (const auto& r : m_estacao.requisicoes())
            QVERIFY(!r.corpo.contains("segredo-sat") && !r.consulta.contains("segredo-sat"));
    }

    void satRecusas() {
        novoCupom(731);
        m_f.m_tdb.exec("UPDATE brexa_pdv.cupom SET sequencial_pdv = 7 WHERE id_cupom = 731");
        TSAT sat(*m_f.m_db, 731, m_cookieSAT);
        // Querying before any send finds no record and throws.
        QVERIFY_THROWS_EXCEPTION(TRegistroNaoEncontrado, sat.ConsultarCFeSAT());
        // Makes the station answer sends with status 06098. The status is set back to 06000 after
        // the attempt for the tests that follow.
        m_estacao.nfce().statusEnvio = QStringLiteral("06098");
        TNFCe cfe;
        cfe.id_NFCe = 731;
        try {
            sat.enviarCFESat(cfe);
            QFAIL("accepted");
        } catch (const brexa::edocs::ErroEdoc& e) {
            QVERIFY(e.mensagem().startsWith("Ocorreu um erro ao enviar o CF-e ao SAT."));
            QVERIFY(e.mensagem().contains("06098"));
        }
        m_estacao.nfce().statusEnvio = QStringLiteral("06000");
        // The TX2 stays stored though the station refused the coupon; the row is unchanged.
        QVERIFY(m_f.m_tdb.value("SELECT txt2 FROM brexa_pdv.cupom WHERE id_cupom = 731").contains("IdIntegracao=731"));
        QCOMPARE(situacaoCupom(731), QStringLiteral("D"));
        try {
            // Id 99999 has no coupon, so the constructor itself throws before any call.
            TSAT(*m_f.m_db, 99999, m_cookieSAT);
            QFAIL("accepted");
        } catch (const brexa::edocs::ErroEdoc& e) {
            QVERIFY(e.mensagem().startsWith("Os parâmetros de comunicação do SAT"));
        }
    }

    void impressao_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("forma");
        QTest::addColumn<QString>("tipoImpressao");
        QTest::addColumn<bool>("nfe");
        QTest::addColumn<QByteArray>("metodo");
        QTest::addColumn<QByteArray>("caminho");
        // Rows by outcome: E and P ask the manager only on reprint (R); L downloads the PDF on
        // both and hands it to shell print; no mode asks nothing; a coupon sent as NF-e uses the
        // NF-e path and opens the PDF.
        QTest::addColumn<QByteArray>("pedido"); // "{chave}" stands for the key; "{impressora}" the encoded printer
        QTest::addColumn<QString>("shell");      // "print", "open" or none
        const QByteArray nada;
        QTest::newRow("E reimpressao pelo manager")
            << 750 << "E" << "R" << false << QByteArray("GET") << QByteArray("/ManagerAPIWeb/nfce/imprime")
            << QByteArray("ChaveNota={chave}&Url=0&ModoImpressao=impressora&Impressora={impressora}&quantidade=1"
                          "&TextoLivre=SEGUNDA%20VIA")
            << "";
        QTest::newRow("E primeira impressao") << 751 << "E" << "I" << false << nada << nada << nada << "";
        QTest::newRow("P reimpressao pelo printmanager")
            << 752 << "P" << "R" << false << QByteArray("POST") << QByteArray("/ManagerAPIWeb/printmanager")
            << QByteArray("chave={chave}&Visao=TspdNFCe&sincronizadopm=0&cnpj=12345678000195&grupo=G1") << "";
        QTest::newRow("P primeira impressao") << 753 << "P" << "I" << false << nada << nada << nada << "";
        QTest::newRow("L reimpressao em PDF")
            << 754 << "L" << "R" << false << QByteArray("GET") << QByteArray("/ManagerAPIWeb/nfce/imprime")
            << QByteArray("chavenota={chave}&url=1&TextoLivre=SEGUNDA%20VIA") << "print";
        QTest::newRow("L primeira impressao")
            << 755 << "L" << "I" << false << QByteArray("GET") << QByteArray("/ManagerAPIWeb/nfce/imprime")
            << QByteArray("chavenota={chave}&url=1") << "print";
        QTest::newRow("sem modo") << 756 << "" << "R" << false << nada << nada << nada << "";
        QTest::newRow("cupom como NF-e")
            << 757 << "E" << "I" << true << QByteArray("GET") << QByteArray("/ManagerAPIWeb/nfe/imprime")
            << QByteArray("chavenota={chave}&url=1&ModoImpressao=PDF") << "open";
    }
    void impressao() {
        QFETCH(int, id);
        QFETCH(QString, forma);
        QFETCH(QString, tipoImpressao);
        QFETCH(bool, nfe);
        QFETCH(QByteArray, metodo);
        QFETCH(QByteArray, caminho);
        QFETCH(QByteArray, pedido);
        QFETCH(QString, shell);
        ManagerPDV m(*m_f.m_db);
        QTextEdit fita;
        // Each row authorises its own coupon first, so the print has an 'A' coupon to work on.
        const QString chave = autorizado(m, fita, id);
        QVERIFY2(!chave.isEmpty(), qPrintable(fita.toPlainText()));
        // The printer name contains a space, `&` and `=`, to test URL encoding in the query.
        const QString impressora = QStringLiteral("Caixa 8 & Fila=2");
        modoImpressao(m, forma, impressora);
        // For the NF-e row, adds a one-shot rule whose body points at the PDF for this key on the
        // fake. The test then checks that file was fetched.
        if (nfe) {
            // The NF-e side answers the coupon's PDF address on the fake.
            brexa::fakes::RegraFake r;
            r.metodo = "GET";
            r.caminho = "/ManagerAPIWeb/nfe/imprime";
            r.vezes = 1;
            r.resposta.corpo = "{base}/nfce-pdf/" + chave.toUtf8() + ".pdf";
            m_fake.adicionaRegra(r);
        }
        const QString arquivo = QDir(brexa::PastaTemporariaPrivada()).filePath(chave + ".pdf");
        // Removes any earlier PDF so the checks below see only this call's download.
        QFile::remove(arquivo);
        // Records the files handed to print and open. They are read back through `gravado->`.
        ShellInstalado gravado;
        // Clears the requests so only the ones made by this print call are counted.
        m_fake.limpaRequisicoes();
        m.ImprimirNFe_NFCeManagerEdoc(chave, tipoImpressao, nfe ? TTipoEnvioNFCe::TeNFE : TTipoEnvioNFCe::teNFCE);

        QList<brexa::fakes::RequisicaoRegistrada> manager;
        // Only manager API requests are counted, because the PDF download is also recorded and is
        // checked separately below.
        for (const auto& r : m_fake.requisicoes())
            if (r.caminho.startsWith("/ManagerAPIWeb/")) manager << r;
        if (metodo.isEmpty()) {
            QCOMPARE(manager.size(), 0);
        } else {
            QCOMPARE(manager.size(), 1);
            QCOMPARE(manager[0].metodo, metodo);
            QCOMPARE(manager[0].caminho, caminho);
            const QByteArray esperado = QByteArray(pedido)
                                            .replace("{chave}", chave.toUtf8())
                                            .replace("{impressora}", brexa::edocs::CodificaURL(impressora).toUtf8());
            // A GET request carries its parameters in the query, and a POST carries them in the
            // body.
            QCOMPARE(metodo == "GET" ? manager[0].consulta : manager[0].corpo, esperado);
        }
        QCOMPARE(gravado->impressos, shell == "print" ? QStringList{arquivo} : QStringList{});
        QCOMPARE(gravado->abertos, shell == "open" ? QStringList{arquivo} : QStringList{});
        if (!shell.isEmpty()) {
            // The file the shell got is the PDF the fake served, under the key, in the private folder.
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), brexa::fakes::FakeManagerEdoc::pdfExemplo());
            // The last recorded request is the PDF download, under the coupon's key.
            QVERIFY(m_fake.requisicoes().last().caminho == "/nfce-pdf/" + chave.toUtf8() + ".pdf");
        }
    }

    void preview() {
        ManagerPDV m(*m_f.m_db);
        QTextEdit fita;
        const QString chave = autorizado(m, fita, 758);
        QVERIFY(!chave.isEmpty());
        // Mode E with no printer. The checks below show that preview ignores the mode.
        modoImpressao(m, "E", "");
        ShellInstalado gravado;
        m_fake.limpaRequisicoes();
        fita.clear();
        m.PreviewNFCe(chave, &fita);
        // The coupon's own print address, the PDF opened once, whatever the station's mode.
        QCOMPARE(m_fake.requisicoes().first().caminho, QByteArray("/ManagerAPIWeb/nfce/imprime"));
        // Preview always asks the coupon print address for a PDF (`url=1`) and opens it without
        // printing.
        QCOMPARE(m_fake.requisicoes().first().consulta, "chavenota=" + chave.toUtf8() + "&url=1");
        QCOMPARE(gravado->abertos, QStringList{QDir(brexa::PastaTemporariaPrivada()).filePath(chave + ".pdf")});
        QVERIFY(gravado->impressos.isEmpty());
        QVERIFY(fita.toPlainText().contains("   Gerando PDF..."));
    }

    void impressaoRecusada_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("endereco"); // the address the manager answers; empty: none asked
        QTest::addColumn<bool>("erro");
        // Columns: id, key, the address the manager answers, and whether `ImprimirNFCe` must
        // throw. A blank key is left without error. Keys that are too short, or that would leave
        // the folder, throw before anything is asked.
        QTest::newRow("chave em branco") << 0 << "  " << "" << false;
        QTest::newRow("chave que sai da pasta") << 0 << "../../../../tmp/35240312345678000195650010000" << "" << true;
        QTest::newRow("chave curta") << 0 << "3524031234567800019565001" << "" << true;
        QTest::newRow("endereco de outro servidor") << 760 << "" << "outro" << true;
        QTest::newRow("endereco sem servidor") << 761 << "" << "file:///etc/passwd" << true;
    }
    void impressaoRecusada() {
        QFETCH(int, id);
        QFETCH(QString, chave);
        QFETCH(QString, endereco);
        QFETCH(bool, erro);
        ManagerPDV m(*m_f.m_db);
        QTextEdit fita;
        if (!endereco.isEmpty()) {
            // Rows that serve an address replace the empty key with a newly authorised coupon's
            // key.
            chave = autorizado(m, fita, id);
            QVERIFY(!chave.isEmpty());
            brexa::fakes::RegraFake r;
            r.metodo = "GET";
            r.caminho = "/ManagerAPIWeb/nfce/imprime";
            r.vezes = 1;
            // "outro" points at the station fake, a different server. A fetch from it would appear
            // in `m_estacao`'s requests, which must stay at zero.
            r.resposta.corpo = endereco == "outro" ? m_estacao.base() + "/nfce-pdf/" + chave.toUtf8() + ".pdf"
                                                   : endereco.toUtf8();
            m_fake.adicionaRegra(r);
        }
        modoImpressao(m, "L", "");
        ShellInstalado gravado;
        m_fake.limpaRequisicoes();
        m_estacao.limpaRequisicoes();
        bool lancou = false;
        try {
            // Any `std::exception` counts as a throw, whatever its type.
            m.ImprimirNFCe(chave, &fita);
        } catch (const std::exception&) {
            lancou = true;
        }
        QCOMPARE(lancou, erro);
        // Nothing fetched from elsewhere, nothing handed to the shell.
        QCOMPARE(m_estacao.requisicoes().size(), 0);
        // Only the one print request to the manager is allowed, and only when an address was
        // served.
        QCOMPARE(m_fake.requisicoes().size(), endereco.isEmpty() ? 0 : 1);
        QVERIFY(gravado->abertos.isEmpty() && gravado->impressos.isEmpty());
    }

    void loginSomenteLeitura() {
        novoCupom(740);
        // Creates the role if it does not exist, then grants read and execute rights but no
        // writes, so the send cannot update the coupon.
        m_f.m_tdb.exec(
            "DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'pdv_consulta') THEN "
            "CREATE ROLE pdv_consulta LOGIN; END IF; END $$;"
            "GRANT USAGE ON SCHEMA brexa, brexa_pdv TO pdv_consulta;"
            "GRANT SELECT ON ALL TABLES IN SCHEMA brexa_pdv TO pdv_consulta;"
            "GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA brexa, brexa_pdv TO pdv_consulta;");
        PGconn* conexao = m_f.m_tdb.connect("pdv_consulta");
        {
            brexa::db::Database leitura;
            leitura.bind(conexao);
            // The manager runs on a connection with only those rights.
            ManagerPDV m(leitura);
            m.setarParametrosEDocNFCe(81, TTipoConexao::tcDBE, TOrigemEnvio_Log::oePDV, 8);
            const int antes = m_fake.nfce().lotes.size();
            QTextEdit fita;
            bool enviado = true;
            try {
                // Either a false return or a throw counts as not sent.
                enviado = m.EnviarNFCe(&fita, TFormaEmissao{}, TTipoEnvioNFCe::teNFCE, 740);
            } catch (const std::exception&) {
                enviado = false;
            }
            QVERIFY(!enviado);
            QCOMPARE(m_fake.nfce().lotes.size(), antes);
        }
        // The connection is closed only after the inner scope has destroyed `leitura` and `m`,
        // which still used it.
        PQfinish(conexao);
        // The coupon is still 'D', so nothing was written through the read-only login.
        QCOMPARE(situacaoCupom(740), QStringLiteral("D"));
    }

    // Runs last: it ends the coupon connection's session on the server.
    void cancelamentoConexaoPerdida() {
        ManagerPDV m(*m_f.m_db);
        QTextEdit fita;
        const QString chave = autorizado(m, fita, 720);
        QVERIFY(!chave.isEmpty());
        // Backend process id of the connection that `m_f.m_db` works over.
        const int pid = PQbackendPID(m_f.m_conn);
        // When the fake receives the cancel request, the lambda ends that backend. The
        // cancellation then reaches the fake but the session dies before the coupon row is
        // updated.
        auto ligacao = connect(&m_fake, &brexa::fakes::FakeManagerEdoc::requisicaoRecebida, this,
                               [&](const brexa::fakes::RequisicaoRegistrada& r) {
                                   if (r.caminho.endsWith("/cancela"))
                                       m_f.m_tdb.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
                               });
        m.CancelarNFCe(chave, "x", TTipoEnvioNFCe::teNFCE, "CAIXA8", &fita, 720);
        // Disconnects so that later requests cannot end the backend again.
        disconnect(ligacao);
        // The checks go through `m_tdb`, which keeps working after the other session has ended.
        // The coupon must still be 'A', with no reason stored.
        QCOMPARE(situacaoCupom(720), QStringLiteral("A"));
        QVERIFY(m_f.m_tdb.value("SELECT cancelamento_motivo FROM brexa_pdv.cupom WHERE id_cupom = 720").isEmpty());
        QVERIFY2(fita.toPlainText().contains("Ocorreu um erro durante o cancelamento do Cupom!"), qPrintable(fita.toPlainText()));
    }
};

// Creates the application and runs every private slot of `TstPdvRoteiro` in order.
QTEST_MAIN(TstPdvRoteiro)
#include "tst_pdv_roteiro.moc"
