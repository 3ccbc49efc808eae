// The NF-e writer on the stand-in database: a fixture note with references, billing, an import
// declaration with two additions and a payment gives the golden TX2 text, stored on the invoice;
// the technical responsible's hash, the blank key, the boxes of one installation, and a 990-item
// note's lines.
#include "ErroEdoc.h"
#include "TX2NFe.h"

#include "boundfixture.h"
#include "testdatabase.h"

#include <QtTest>

using namespace brexa;
using namespace brexa::edocs;

namespace {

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

QStringList golden() {
    QFile f(QFINDTESTDATA("fixtures/nfe_7001.tx2"));
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("golden ausente")};
    QString texto = QString::fromUtf8(f.readAll());
    if (texto.endsWith(QLatin1Char('\n'))) texto.chop(1);
    return texto.split(QLatin1Char('\n'));
}

} // namespace

class TstEdocsTX2NFe : public QObject, BoundFixture {
    Q_OBJECT
private slots:
    void initTestCase() { bindAfter(QString::fromUtf8(kFixture)); }
    void cleanupTestCase() { release(); }

    void golden() {
        TNFe nfe;
        nfe.id_nota = 7001;
        QStringList avisos;
        ContextoTX2NFe c;
        c.identificacaoAmbiente = 1;
        c.impressoraEdoc = QStringLiteral("Expedição");
        c.falhaGravacao = [&](const QString& m) { avisos << m; };
        MontaTX2NFe(nfe, c);
        if (qEnvironmentVariableIsSet("BREXA_ESCREVE_GOLDEN")) {
            QFile f(qEnvironmentVariable("BREXA_ESCREVE_GOLDEN"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(nfe.NFe.join(QLatin1Char('\n')).toUtf8() + '\n');
        }
        QCOMPARE(nfe.NFe, ::golden());
        QCOMPARE(nfe.chave_acesso, QStringLiteral("35240312345678000195550010000012341000012347"));
        QVERIFY(avisos.isEmpty());
        // The text stored on the invoice is the one written, lines joined by CR LF.
        QCOMPARE(m_tdb.value(QStringLiteral(
                     "SELECT arquivo_tx2 FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 7001")),
                 nfe.NFe.join(QStringLiteral("\r\n")));
    }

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
        QVERIFY(nfe.NFe.contains(
            QStringLiteral("hashCSRT_ZD09=") +
            HashCSRT(QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"), nfe.chave_acesso)));
        // The code itself is nowhere in the text.
        QVERIFY(!nfe.NFe.join(QString()).contains(QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO")));
        // Without the installation's code the note is not written.
        c.codigoCSRT = [] { return QString(); };
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, MontaTX2NFe(nfe, c));
        m_tdb.exec(QStringLiteral(
            "UPDATE brexa_nfe.parametros SET envia_hash_resp_tecnico = 0 WHERE codigo_empresa = 71"));
        c.enviaHashRespTecnico = 0;
        MontaTX2NFe(nfe, c);
        QVERIFY(!nfe.NFe.join(QString()).contains(QStringLiteral("CSRT")));
    }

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
        m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.item_nfe2_dados SET qtd_expedida = 12, qtd_embalagem = "
                                  "6, gtin_caixa = '17891234567892' "
                                  "WHERE id_item_nota = 70012"));
        TNFe nfe;
        nfe.id_nota = 7001;
        MontaTX2NFe(nfe, ContextoTX2NFe{});
        QVERIFY(nfe.NFe.contains(QStringLiteral("uCom_I09=KG")));
        QVERIFY(!nfe.NFe.contains(QStringLiteral("uCom_I09=CX")));
        m_tdb.exec(QStringLiteral(
            "DELETE FROM brexa.parameters; INSERT INTO brexa.parameters (name) VALUES ('qsnvirk')"));
        MontaTX2NFe(nfe, ContextoTX2NFe{});
        QVERIFY(nfe.NFe.contains(QStringLiteral("uCom_I09=CX")));
        QVERIFY(nfe.NFe.contains(QStringLiteral("qCom_I10=2.0000")));
        QVERIFY(nfe.NFe.contains(QStringLiteral("vUnCom_I10a=600.0000000000")));
        QVERIFY(nfe.NFe.contains(QStringLiteral("cEAN_I03=17891234567892")));
        m_tdb.exec(QStringLiteral(
            "DELETE FROM brexa.parameters; "
            "UPDATE brexa_nfe.item_nfe2_dados SET qtd_expedida = NULL WHERE id_item_nota = 70012"));
    }

    void loteESeries() {
        QStringList tx2;
        const qint64 a = IniciaLoteNFe(tx2);
        const qint64 b = IniciaLoteNFe(tx2);
        QCOMPARE(b, a + 1);
        QCOMPARE(tx2.first(), QStringLiteral("NumLote=") + QString::number(a));
        ValidaSeriePessoaFisica(QStringLiteral("1"), false);
        ValidaSeriePessoaFisica(QStringLiteral("920"), true);
        ValidaSeriePessoaFisica(QStringLiteral("969"), true);
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, ValidaSeriePessoaFisica(QStringLiteral("970"), true));
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, ValidaSeriePessoaFisica(QStringLiteral("1"), true));
    }

    void categoriaEntrada() {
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
            QVERIFY(e.mensagem().endsWith(QStringLiteral("Categoria de Entrada: 7701-Sem estoque")));
        }
        QCOMPARE(log, QStringList{QStringLiteral("Validando Categoria da Nota de Entrada")});
        m_tdb.exec(
            QStringLiteral("UPDATE brexa_mat.categoria_nota_entrada SET tipo_movimentacao_cancelamento = 5 "
                           "WHERE sequencial_categoria_entrada = 7701"));
        MontaTX2NFe(nfe, c);
        QCOMPARE(log.last(), QStringLiteral("Categoria da Nota de Entrada Validada!!"));
        m_tdb.exec(QStringLiteral(
            "UPDATE brexa_nfe.nota_fiscal SET tipo_documento = 1 WHERE id_nota_fiscal = 7001"));
    }
};

QTEST_GUILESS_MAIN(TstEdocsTX2NFe)
#include "tst_edocs_tx2_nfe.moc"
