// The meat-traceability export against the stand-in delivery library, which posts each order to
// the fake service over loopback, and the stand-in database in the clerks' time zone: the order's
// XML as stored and delivered, the manifest's and orders' rows, "FALHA" answers and failures of the
// library with the pending mark and the notification, the plant that does not slaughter, the
// caller's transaction, a login that may only read, and the password nowhere it should not be.
#include "DataModule_Library.h"
#include "FakeMonitoramento.h"
#include "U_IntegracaoSafeTrace.h"

#include "boundfixture.h"
#include "db/query.h"
#include "dialogs/RecordingMessages.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using brexa::fakes::FakeLeitorCarnes;
namespace bi = brexa::integrations;

namespace tstsafe {

const char* const kSenhaSafe = "  Tr4ce#Senha  ";

// Manifest 700: order 801 of customer 10 (taking part) with two boxes, one from a whole carcass
// (table 600) and one from a lesser cut of it (table 650); order 802 of customer 11, whose group
// takes part but not itself; order 803 of a customer outside the programme.
const char* const kFixtureSafe = R"SQL(
INSERT INTO brexa_fin.cidade (id_cidade, descricao, uf, latitude, longitude) VALUES (6, 'Lages', 'SC', -27.81, -50.32);
INSERT INTO brexa_fin.cep (cep, codigo_cidade) VALUES ('88500000', 6);
INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, cgc, sif, uf, cidade)
  VALUES (1, 'Frigorífico Modelo Ltda', '12.345.678/0001-90', '1234', 'SC', 'Chapecó'),
         (2, 'Abatedouro Serra Ltda', '98.765.432/0001-10', '4321', 'SC', 'Lages');
INSERT INTO brexa.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
  VALUES (5, 'Safe Trace', 'nao-responda@frigorifico.com.br');
INSERT INTO brexa.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem)
  VALUES (9, 5, 'Safe Trace: falha no romaneio', 'O romaneio <Sequencial_Romaneio> falhou: ');
INSERT INTO brexa_ven.parametros (codigo_empresa, integra_safe_trace, url_safe_trace, usuario_safe_trace,
  senha_safe_trace, destinatario_safe_trace, id_auto_texto_safe_trace)
  VALUES (1, 1, 'http://127.0.0.1:1/LeitorCarnesWS', ' frigo01 ', '  Tr4ce#Senha  ', 'rastreio@frigorifico.com.br', 9);
INSERT INTO brexa_fin.cliente (codigo_cliente, razao_social, cgc, cgc_matriz, ativo_safe_trace)
  VALUES (10, 'Atacado Ação', '11.222.333/0001-44', NULL, 1),
         (11, 'Atacado Ação Filial', '11.222.333/0002-25', '11.222.333/0001-44', 0),
         (12, 'Mercado Fora', '55.666.777/0001-88', NULL, 0);
INSERT INTO brexa_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (700, 1), (701, 1);
INSERT INTO brexa_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio)
  VALUES (801, 1, 1, 10, 700), (802, 2, 1, 11, 700), (803, 3, 1, 12, 700);
INSERT INTO brexa_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, situacao, sequencial_pedido)
  VALUES (3001, 1, 9001, '1', 'I', 801), (3002, 1, 9002, '1', 'I', 802);
INSERT INTO brexa_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_barra)
  VALUES (10, '1010', 'Contrafilé maturado a vácuo especial', '17891234000017'),
         (20, '2020', 'Acém', '7890000000020');
INSERT INTO brexa_ven.produto_ean (id_produto_ean, sequencial_produto, codigo_empresa, padrao, codigo_ean)
  VALUES (1, 10, 1, '13', '7891234567895'), (2, 10, 2, '13', '7890000000999'), (3, 10, 1, '14', '17891234567892');
INSERT INTO brexa_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)
  VALUES (1, 801, 10), (2, 802, 20), (3, 803, 20);
INSERT INTO brexa_pcp.familia (id_familia, descricao) VALUES (1, 'Traseiro'), (2, 'Recortes');
INSERT INTO brexa_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_familia) VALUES (600, 1, 1), (650, 1, 2);
INSERT INTO brexa_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sif, data_abate)
  VALUES (601, 600, '5555', TIMESTAMP '2018-11-01 00:00:00'), (651, 650, '5556', NULL);
INSERT INTO brexa_pcp.quarteio (id_quarteio, banda, id_registro_abate) VALUES (620, '1', 630);
INSERT INTO brexa_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, numero_caixa, data_producao, data_abate,
  codigo_sif, id_pallet_expedicao, id_quarteio)
  VALUES (610, NULL, 'Q-610', NULL, NULL, '1234', NULL, 620),
         (611, 600, 'CX0000000000000001', TIMESTAMP '2018-11-04 00:00:00', TIMESTAMP '2018-11-01 00:00:00', '1234', 'PAL-9', NULL),
         (612, 650, 'CX2', TIMESTAMP '2018-11-05 08:15:00', NULL, '1234', NULL, NULL),
         (613, 600, 'CX3', TIMESTAMP '2018-11-06 08:00:00', NULL, '1234', NULL, NULL),
         (655, 600, 'R-655', NULL, NULL, '1234', NULL, NULL);
INSERT INTO brexa_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, data_movimento, id_lote_entrada)
  VALUES (602, 601, TIMESTAMP '2018-11-03 22:10:05', 610), (652, 651, TIMESTAMP '2018-11-05 07:00:00', 655);
INSERT INTO brexa_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso, id_lote)
  VALUES (21, 1, 10, 1234.5, 611), (22, 1, 10, 18.25, 612), (23, 2, 20, 7, 613), (24, 3, 20, 8, 613);
INSERT INTO brexa_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (1, 'Mediana');
INSERT INTO brexa_pec.propriedade_rural (id_propriedade_rural, descricao, cnpj_propriedade, nirf, numero_car, id_entidade, cep)
  VALUES (40, 'Fazenda Boa Vista', NULL, '1234567', 'SC-4209-ABC', 50, '88500000');
INSERT INTO brexa_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (50, 'José Pecuarista', '123.456.789-09'),
                                                                 (51, 'Maria Proprietária', '987.654.321-00');
INSERT INTO brexa_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural, id_entidade_proprietario) VALUES (45, 40, 51);
INSERT INTO brexa_pec.lote_abate (id_lote_abate, data, sequencia, id_ordem_compra_gado)
  VALUES (35, TIMESTAMP '2018-11-01 05:30:00', 17, 45);
INSERT INTO brexa_pec.registro_abate (id_registro_abate, sequencia_abate, sexo, numero_dentes, id_lote_abate,
  id_qualidade_carcaca, codigo_empresa) VALUES (630, 3, 'M', 4, 35, 1, 2);
INSERT INTO brexa_pec.carcaca_pesagem (id_carcaca_pesagem, id_registro_abate, peso1, peso2) VALUES (1, 630, 130.25, 128.5);
INSERT INTO brexa_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (70, 45), (71, 45);
INSERT INTO brexa_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_recebimento_gado, numero) VALUES (1, 70, '000123'), (2, 71, '000456');
INSERT INTO brexa_pec.gta (id_gta, id_recebimento_gado, numero) VALUES (1, 70, 'GTA-77'), (2, 71, 'GTA-78');
INSERT INTO brexa_pec.grupo_especie (id_grupo_especie, descricao) VALUES (1, 'BOVINO');
INSERT INTO brexa_pec.especie_gado (id_especie_gado, id_grupo_especie) VALUES (1, 1);
INSERT INTO brexa_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado) VALUES (1, 70, 1);
)SQL";

// The image of link FILIAL: the slaughter chain of registration 631, known only there. Manifest
// 702's order 804 ships a box of table 660, deboned from quartering 621 of that registration.
const char* const kFixtureLink = R"SQL(
CREATE SCHEMA filial_brexa_pec; CREATE SCHEMA filial_brexa_ven; CREATE SCHEMA filial_brexa_fin; CREATE SCHEMA filial_brexa_fis;
GRANT USAGE ON SCHEMA filial_brexa_pec, filial_brexa_ven, filial_brexa_fin, filial_brexa_fis TO brexa_user;
CREATE TABLE filial_brexa_pec.registro_abate (LIKE brexa_pec.registro_abate);
CREATE TABLE filial_brexa_pec.carcaca_pesagem (LIKE brexa_pec.carcaca_pesagem);
CREATE TABLE filial_brexa_pec.qualidade_carcaca (LIKE brexa_pec.qualidade_carcaca);
CREATE TABLE filial_brexa_pec.lote_abate (LIKE brexa_pec.lote_abate);
CREATE TABLE filial_brexa_pec.ordem_compra_gado (LIKE brexa_pec.ordem_compra_gado);
CREATE TABLE filial_brexa_pec.propriedade_rural (LIKE brexa_pec.propriedade_rural);
CREATE TABLE filial_brexa_pec.recebimento_gado (LIKE brexa_pec.recebimento_gado);
CREATE TABLE filial_brexa_pec.nota_fiscal_produtor (LIKE brexa_pec.nota_fiscal_produtor);
CREATE TABLE filial_brexa_pec.gta (LIKE brexa_pec.gta);
CREATE TABLE filial_brexa_pec.item_recebimento_gado (LIKE brexa_pec.item_recebimento_gado);
CREATE TABLE filial_brexa_pec.especie_gado (LIKE brexa_pec.especie_gado);
CREATE TABLE filial_brexa_pec.grupo_especie (LIKE brexa_pec.grupo_especie);
CREATE TABLE filial_brexa_ven.entidade (LIKE brexa_ven.entidade);
CREATE TABLE filial_brexa_fin.cep (LIKE brexa_fin.cep);
CREATE TABLE filial_brexa_fin.cidade (LIKE brexa_fin.cidade);
CREATE TABLE filial_brexa_fis.empresa (LIKE brexa_fis.empresa);
GRANT SELECT ON ALL TABLES IN SCHEMA filial_brexa_pec, filial_brexa_ven, filial_brexa_fin, filial_brexa_fis TO brexa_user;
INSERT INTO filial_brexa_pec.registro_abate (id_registro_abate, sequencia_abate, sexo, numero_dentes, id_lote_abate,
  id_qualidade_carcaca, codigo_empresa) VALUES (631, 8, 'F', 2, 36, 1, 3);
INSERT INTO filial_brexa_pec.carcaca_pesagem (id_carcaca_pesagem, id_registro_abate, peso1, peso2) VALUES (1, 631, 120, 119.5);
INSERT INTO filial_brexa_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (1, 'Boa');
INSERT INTO filial_brexa_pec.lote_abate (id_lote_abate, data, sequencia, id_ordem_compra_gado) VALUES (36, TIMESTAMP '2018-10-29 06:00:00', 4, 46);
INSERT INTO filial_brexa_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural, id_entidade_proprietario) VALUES (46, 41, 52);
INSERT INTO filial_brexa_pec.propriedade_rural (id_propriedade_rural, descricao, cnpj_propriedade, id_entidade, cep)
  VALUES (41, 'Sítio Remoto', '01.234.567/0001-89', 52, '88500000');
INSERT INTO filial_brexa_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (80, 46);
INSERT INTO filial_brexa_pec.gta (id_gta, id_recebimento_gado, numero) VALUES (1, 80, 'GTA-R1');
INSERT INTO filial_brexa_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (52, 'Remoto Pecuária', '01.234.567/0001-89');
INSERT INTO filial_brexa_fin.cep (cep, codigo_cidade) VALUES ('88500000', 6);
INSERT INTO filial_brexa_fin.cidade (id_cidade, descricao, uf) VALUES (6, 'Lages', 'SC');
INSERT INTO filial_brexa_fis.empresa (codigo_empresa, razao_social, cgc, sif) VALUES (3, 'Frigorífico Filial Ltda', '33.444.555/0001-66', '999');
INSERT INTO brexa_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (702, 1);
INSERT INTO brexa_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio)
  VALUES (804, 4, 1, 10, 702);
INSERT INTO brexa_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (4, 804, 20);
INSERT INTO brexa_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_familia) VALUES (660, 1, 1);
INSERT INTO brexa_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) VALUES (661, 660);
INSERT INTO brexa_pcp.quarteio (id_quarteio, banda, id_registro_abate) VALUES (621, '2', 631);
INSERT INTO brexa_pcp.lote_entrada (id_lote_entrada, numero_caixa, codigo_sif, id_quarteio) VALUES (616, 'Q-616', '999', 621);
INSERT INTO brexa_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, numero_caixa, codigo_sif) VALUES (615, 660, 'CX9', '1234');
INSERT INTO brexa_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, data_movimento, id_lote_entrada)
  VALUES (662, 661, TIMESTAMP '2018-11-02 10:00:00', 616);
INSERT INTO brexa_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso, id_lote)
  VALUES (25, 4, 20, 20, 615);
)SQL";

// Order 801 as stored and delivered.
const char* const kXmlPedido801 =
    "<?xml version=\"1.0\"?>\r\n<pedido><tipoProteina>BOVINO</tipoProteina><numeroPedido>801</numeroPedido>"
    "<emailRetorno>rastreio@frigorifico.com.br</emailRetorno><sifFrigorifico>1234</sifFrigorifico>"
    "<siglaWebService>SAFETRACE</siglaWebService><entradas>"
    "<entrada><codigoArquivo>1</codigoArquivo><numeroPedido>600</numeroPedido>"
    "<dataAbate>2018-11-01 05:30:00 UTC</dataAbate><loteAbate>17</loteAbate><sequencialAbateLote>3</sequencialAbateLote>"
    "<sexo>M</sexo><idBanda>1</idBanda><qtdeDentes>4</qtdeDentes><acabamento>Mediana</acabamento>"
    "<pesoCarcacaQuente>   130.250</pesoCarcacaQuente><dataDesossa>2018-11-03 22:10:05 UTC</dataDesossa>"
    "<loteDesossa>602</loteDesossa><nomeQuarto>Recortes</nomeQuarto><sifFrigorifico>4321</sifFrigorifico>"
    "<razaosocialFrigorifico>Abatedouro Serra Ltda</razaosocialFrigorifico><cnpjFrigorifico>98765432000110</cnpjFrigorifico>"
    "<ufFrigorifico>SC</ufFrigorifico><municipioFrigorifico>Lages</municipioFrigorifico>"
    "<nomePropriedade>Fazenda Boa Vista</nomePropriedade><razaoSocialPropriedade>Maria Proprietária</razaoSocialPropriedade>"
    "<cnpjPropriedade>98765432100</cnpjPropriedade><ufPropriedade>SC</ufPropriedade><nirfPropriedade>1234567</nirfPropriedade>"
    "<municipioPropriedade>Lages</municipioPropriedade><latitudePropriedade>-27.81000000</latitudePropriedade>"
    "<longitudePropriedade>-50.32000000</longitudePropriedade><CAR>SC-4209-ABC</CAR><codPropriedade>40</codPropriedade>"
    "<nfPropriedade>000456</nfPropriedade><GTA>GTA-78</GTA><sifDesossa>1234</sifDesossa></entrada>"
    "<entrada><codigoArquivo>1</codigoArquivo><numeroPedido>600</numeroPedido>"
    "<dataAbate>2018-11-01 05:30:00 UTC</dataAbate><loteAbate>17</loteAbate><sequencialAbateLote>3</sequencialAbateLote>"
    "<sexo>M</sexo><idBanda>1</idBanda><qtdeDentes>4</qtdeDentes><acabamento>Mediana</acabamento>"
    "<pesoCarcacaQuente>   130.250</pesoCarcacaQuente><dataDesossa>2018-11-03 22:10:05 UTC</dataDesossa>"
    "<loteDesossa>602</loteDesossa><nomeQuarto>Traseiro</nomeQuarto><sifFrigorifico>4321</sifFrigorifico>"
    "<razaosocialFrigorifico>Abatedouro Serra Ltda</razaosocialFrigorifico><cnpjFrigorifico>98765432000110</cnpjFrigorifico>"
    "<ufFrigorifico>SC</ufFrigorifico><municipioFrigorifico>Lages</municipioFrigorifico>"
    "<nomePropriedade>Fazenda Boa Vista</nomePropriedade><razaoSocialPropriedade>José Pecuarista</razaoSocialPropriedade>"
    "<cnpjPropriedade>12345678909</cnpjPropriedade><ufPropriedade>SC</ufPropriedade><nirfPropriedade>1234567</nirfPropriedade>"
    "<municipioPropriedade>Lages</municipioPropriedade><latitudePropriedade>-27.81000000</latitudePropriedade>"
    "<longitudePropriedade>-50.32000000</longitudePropriedade><CAR>SC-4209-ABC</CAR><codPropriedade>40</codPropriedade>"
    "<nfPropriedade>000456</nfPropriedade><GTA>GTA-78</GTA><sifDesossa>1234</sifDesossa></entrada>"
    "</entradas><caixas>"
    "<caixa><codigoArquivo>2</codigoArquivo><numeroPedido>801</numeroPedido><codigoProduto>7891234567895</codigoProduto>"
    "<nomeProduto>Contrafilé maturado a vác</nomeProduto><pesoLiquidoProduto> 1,234.500</pesoLiquidoProduto>"
    "<idCaixa>CX0000000000000</idCaixa><dataDesossa>2018-11-04 00:00:00 UTC</dataDesossa>"
    "<loteDesossa><inter>2018-11-01 UTC</inter></loteDesossa><sifFrigorifico>1234</sifFrigorifico>"
    "<numeroNota>9001</numeroNota><palete>PAL-9</palete><cnpjDestino>11222333000144</cnpjDestino></caixa>"
    "<caixa><codigoArquivo>2</codigoArquivo><numeroPedido>801</numeroPedido><codigoProduto>7891234567895</codigoProduto>"
    "<nomeProduto>Contrafilé maturado a vác</nomeProduto><pesoLiquidoProduto>    18.250</pesoLiquidoProduto>"
    "<idCaixa>CX2</idCaixa><dataDesossa>2018-11-05 08:15:00 UTC</dataDesossa>"
    "<loteDesossa><inter/></loteDesossa><sifFrigorifico>1234</sifFrigorifico>"
    "<numeroNota>9001</numeroNota><palete/><cnpjDestino>11222333000144</cnpjDestino></caixa>"
    "</caixas></pedido>";

} // namespace tstsafe

// The slots share one bound database, one fake service and one message recorder for the whole run.
// init resets only the rows and parameters it names, so changes a slot makes elsewhere carry into
// later slots. QtTest runs the slots in declaration order, which is why semAbate, which deletes
// every slaughter registration and never restores it, comes last.
class TstIntegracoesSafeTrace : public QObject {
    Q_OBJECT
    BoundFixture f;
    // The fake service keeps two lists. requisicoes holds the raw bodies of every request, which
    // semSenha searches. recebidos holds the orders it accepted, with their XML, the company code
    // sent and whether the password matched.
    FakeLeitorCarnes m_servico;
    // Serves as the application's host folder, where biblioteca writes the ini that names the
    // delivery library. It is removed when the fixture object is destroyed.
    QTemporaryDir m_pastaHost;
    // Installed as the process-wide message service in initTestCase, so messages the export shows
    // instead of raising can be counted by somenteLeitura.
    std::shared_ptr<brexa::RecordingMessageService> m_mensagens = std::make_shared<brexa::RecordingMessageService>();

    // Reads a single value through the test database's own connection, not through the export's
    // session. This is why rows the export committed are visible here while the caller's
    // rolled-back update is not.
    QString valor(const QString& sql) { return f.m_tdb.value(sql); }
    // Only the parameterless overload below is a slot. This helper shares its name but sits in the
    // class's plain private section. It gives the ini a two-second time limit and names the
    // library path under the SafeTrace section.
    void biblioteca(const QString& caminho) {
        QFile ini(m_pastaHost.filePath("notasentrada.ini"));
        // Truncate replaces the previous slot's choice of library instead of appending a second
        // Biblioteca key. QVERIFY returns from this helper on failure, so the caller still runs
        // but the test is already marked failed.
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The QFile is closed when it leaves scope at the end of the helper, so the ini is
        // complete on disk before any export reads it.
        ini.write("[Integracao]\nTempoLimite=2\n[SafeTrace]\nBiblioteca=" + caminho.toUtf8() + "\n");
    }
    // Turns the export's outcome into one comparable string: "OK" when it returns, or the message
    // of the ErroIntegracao it raised. Company 1 is the only row in brexa_ven.parametros. The text
    // filled into texto is not used.
    QString exporta(int romaneio = 700) {
        QString texto;
        try {
            bi::EnviaSafeTrace(texto, true, 1, romaneio);
        } catch (const bi::ErroIntegracao& e) {
            return e.mensagem();
        }
        return QStringLiteral("OK");
    }
    // Folds manifest 700's status rows into
    // "situacao|enviado_manual|usuario_geracao|usuario_envio|sent-date present", joined by ';'. It
    // yields "-" when there is no row. For example, "P|0|OPERADOR|-|f" is a pending manifest with
    // no sender and no send date. PostgreSQL renders the boolean as t or f.
    QString situacao() {
        return valor("SELECT coalesce(string_agg(concat_ws('|', situacao, enviado_manual, usuario_geracao, "
                     "coalesce(usuario_envio, '-'), data_envio IS NOT NULL), ';'), '-') FROM brexa_ven.safetrace "
                     "WHERE sequencial_romaneio = 700");
    }
    // Lists every notification in id order. Its last field compares the creation date with
    // brexa.sysdate() taken as a date, so a row created today ends in "|t". With no rows the
    // result is "-".
    QString notificacoes() {
        return valor("SELECT coalesce(string_agg(concat_ws('|', id_processo_notificacao, tipo, remetente, destinatario, "
                     "assunto, mensagem, enviado, tabela, chave, codigo_empresa, usuario_criacao, "
                     "data_criacao = CAST(brexa.sysdate() AS date)), ';' ORDER BY id_notificacao), '-') "
                     "FROM brexa.notificacao");
    }
    // Looks for a fragment of the configured password in three places: every request body the fake
    // received, every stored order XML, and every notification message. Each count must be zero.
    void semSenha() {
        for (const auto& r : m_servico.requisicoes()) QVERIFY(!r.corpo.contains("Tr4ce"));
        QCOMPARE(valor("SELECT count(*) FROM brexa_ven.safetrace_pedido WHERE xml_remessa LIKE '%Tr4ce%'"), QString("0"));
        QCOMPARE(valor("SELECT count(*) FROM brexa.notificacao WHERE mensagem LIKE '%Tr4ce%'"), QString("0"));
    }

private slots:
    // Runs once, before any slot. Both environment variables are set before the fixture binds, so
    // the client and the server session work in the clerks' zone. The golden XML keeps the stored
    // wall-clock times, for example 05:30:00 stays 05:30:00, followed by a UTC suffix.
    void initTestCase() {
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PGTZ", "America/Sao_Paulo");
        // Both fixtures load together, so the linked unit's filial_ schemas and manifest 702 exist
        // for every slot, not just for parteDoisPeloLink.
        f.bindAfter(QString::fromUtf8(tstsafe::kFixtureSafe) + QString::fromUtf8(tstsafe::kFixtureLink));
        f.m_db->setName(QStringLiteral("Data_Base"));
        // The connection string and default company 1 are what the export's own session uses.
        // somenteLeitura swaps them for the read-only login and puts them back.
        f.m_db->setParams({"SERVER NAME=" + f.m_tdb.conninfo(), "DEFAULT COMPANY=1"});
        QVERIFY(m_pastaHost.isValid());
        // The host folder is only valid if QTemporaryDir created it, which the line above checks.
        // That must be true before the export looks there for the ini.
        brexa::core::TDataModule_Library::setHostFolderForTests(m_pastaHost.path());
        brexa::setMessageService(m_mensagens);
        // The fake expects the password trimmed, while the parameters store it with two spaces on
        // each side. senhaConfere in exportaRomaneio therefore proves the export trims the
        // password before sending. The user ' frigo01 ' is likewise expected to arrive as
        // "frigo01".
        m_servico.defineSenha(QStringLiteral("Tr4ce#Senha"));
        // A zero return means the fake service did not start. Every delivery test depends on it.
        QVERIFY(m_servico.inicia() != 0);
        // Replaces the fixture's placeholder URL on port 1 with the fake's real base address. init
        // never resets the URL, which is why portas saves and restores it itself.
        f.m_tdb.exec(QStringLiteral("UPDATE brexa_ven.parametros SET url_safe_trace = '%1/LeitorCarnesWS'")
                         .arg(QString::fromLatin1(m_servico.base())));
    }
    // Runs before each slot, and before each data row of a data-driven slot. It restores the fake
    // library, clears the export's status, order and notification rows, and resets the parameters
    // that the portas rows change. It also restores the success answer and empties the fake's and
    // the recorder's lists.
    void init() {
        biblioteca(QStringLiteral(BREXA_SAFETRACE_FAKE));
        f.m_tdb.exec("DELETE FROM brexa_ven.safetrace; DELETE FROM brexa_ven.safetrace_pedido; DELETE FROM brexa.notificacao; "
                     "UPDATE brexa_ven.parametros SET integra_safe_trace = 1, usuario_safe_trace = ' frigo01 ', "
                     "senha_safe_trace = '  Tr4ce#Senha  ', destinatario_safe_trace = 'rastreio@frigorifico.com.br'");
        m_servico.defineResposta(QStringLiteral("Pedido recebido com sucesso"));
        m_servico.limpaRequisicoes();
        m_servico.limpaRecebidos();
        m_mensagens->clear();
    }
    // Releases the bound fixture after the last slot.
    void cleanupTestCase() { f.release(); }

    // Each statement in bi::sqlSafeTrace is prepared against the fixture schema. The slot has no
    // assertion, so it fails only if prepare throws, which QtTest reports as a failure.
    void sqlValido() {
        for (const QString& sql : bi::sqlSafeTrace()) {
            brexa::db::Query q;
            q.setSQL(sql);
            q.prepare();
        }
    }

    // The manifest's orders: 801 built, stored and delivered as its golden XML; 802 built and
    // stored but not delivered (only its group takes part); 803 left out. The manifest's XML
    // holds the last order built.
    void exportaRomaneio() {
        // Order 801 is the only one delivered. 803's customer does not take part, and 802 is
        // stored but not sent.
        QCOMPARE(exporta(), QString("OK"));
        QCOMPARE(m_servico.recebidos().size(), 1);
        const auto& r = m_servico.recebidos().first();
        // The received XML gets a trailing newline and may change line endings in transit, so both
        // sides are normalised to LF before comparing. The golden file shows the limits applied.
        // Box id CX0000000000000001 is cut to 15 characters. The product name is cut to 25
        // characters. The product code is the company-1, pattern-13 EAN, not the product's
        // codigo_barra, company 2's EAN or the pattern-14 EAN.
        QCOMPARE(QString(r.xml).replace("\r\n", "\n"), QString::fromUtf8(tstsafe::kXmlPedido801).replace("\r\n", "\n") + "\n");
        QCOMPARE(r.codigoEmpresa, QString("frigo01"));
        QVERIFY(r.senhaConfere);
        // The stored copy must match the golden bytes exactly, including the CRLF after the
        // declaration, with no trailing newline. This contrasts with the delivered copy above.
        QCOMPARE(valor("SELECT xml_remessa FROM brexa_ven.safetrace_pedido WHERE sequencial_pedido = '801'").toUtf8(),
                 QByteArray(tstsafe::kXmlPedido801));
        // Both built orders end as E with enviado_manual 0, even though only 801 reached the
        // service. 803 has no row at all.
        QCOMPARE(valor("SELECT string_agg(sequencial_pedido || '|' || situacao || '|' || enviado_manual, ';' "
                       "ORDER BY sequencial_pedido) FROM brexa_ven.safetrace_pedido"),
                 QString("801|E|0;802|E|0"));
        const QString manifesto = valor("SELECT xml_remessa FROM brexa_ven.safetrace");
        // The manifest's XML wraps the last order built, 802, in a pedidos element.
        QVERIFY(manifesto.startsWith("<?xml version=\"1.0\"?>\r\n<pedidos><pedido><tipoProteina>BOVINO</tipoProteina><numeroPedido>802<"));
        QVERIFY(!manifesto.contains("<numeroPedido>801<"));
        // The status row is marked E with the same user as generator and sender, and a send date
        // is set.
        QCOMPARE(situacao(), QString("E|0|OPERADOR|OPERADOR|t"));
        QCOMPARE(notificacoes(), QString("-"));
        semSenha();
    }

    // The service's answer: any "falha" fails the order and the manifest; an empty one does not.
    void respostas_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("mensagem");
        // The check ignores case: "FALHA" and a lower-case "falha" inside a longer answer both
        // fail. The message repeats the service's answer and ends with the order number, 801.
        QTest::newRow("FALHA") << "FALHA: estrutura inválida" << "Falha no envio do XML. Erro: FALHA: estrutura inválida Pedido: 801";
        QTest::newRow("lower case") << "pedido com falha de GTA" << "Falha no envio do XML. Erro: pedido com falha de GTA Pedido: 801";
        // An empty answer counts as success, as does any answer without the word, such as
        // "Recebido".
        QTest::newRow("empty") << QString() << "OK";
        QTest::newRow("receipt") << "Recebido" << "OK";
    }
    void respostas() {
        QFETCH(QString, resposta);
        QFETCH(QString, mensagem);
        // Overrides the success answer that init set, for this row only.
        m_servico.defineResposta(resposta);
        QCOMPARE(exporta(), mensagem);
        if (mensagem == "OK") {
            QCOMPARE(situacao(), QString("E|0|OPERADOR|OPERADOR|t"));
            QCOMPARE(notificacoes(), QString("-"));
        } else {
            // A failed delivery leaves the manifest pending (P). It has no sender and no send
            // date.
            QCOMPARE(situacao(), QString("P|0|OPERADOR|-|f"));
            // The notification takes process 5, type E, the process's default sender, the
            // recipient from the parameters, and auto-text 9's subject. The message has
            // <Sequencial_Romaneio> replaced by 700 and the service's answer appended. Its key is
            // the status row's id_safetrace, its table is BREXA_VEN.SAFETRACE, and its company is
            // 1.
            QCOMPARE(notificacoes(), QString("5|E|nao-responda@frigorifico.com.br|rastreio@frigorifico.com.br|"
                                             "Safe Trace: falha no romaneio|O romaneio 700 falhou: %1|0|"
                                             "BREXA_VEN.SAFETRACE|%2|1|OPERADOR|t")
                                         .arg(resposta, valor("SELECT id_safetrace FROM brexa_ven.safetrace")));
        }
        // The password must stay out of every request, stored XML and notification, on success and
        // on failure alike.
        semSenha();
    }

    // The library the installation names: missing, without its export.
    void biblioteca_data() {
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<QString>("mensagem");
        // An empty path and a bare file name both give the same "not located" message, so a
        // library name that is not a full path is not found.
        QTest::newRow("not configured") << "" << "Falha no envio do XML. Erro: DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique.";
        QTest::newRow("relative") << "libbrexa_safetrace_fake.so" << "Falha no envio do XML. Erro: DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique.";
        // BREXA_SAFETRACE_SEM_EXPORTACAO names a library that loads but lacks the envioXML entry
        // point, which gives a different message from a missing file.
        QTest::newRow("no export") << BREXA_SAFETRACE_SEM_EXPORTACAO << "Falha no envio do XML. Erro: Falha na comunicação com o WebService Safe Trace a biblioteca não exporta envioXML.";
    }
    void biblioteca() {
        QFETCH(QString, caminho);
        QFETCH(QString, mensagem);
        // Overwrites the ini that init wrote with the fake library's path.
        biblioteca(caminho);
        // With the auto-text blank, the notification falls back to the fixed subject and message
        // asserted below.
        f.m_tdb.exec("UPDATE brexa.auto_texto SET mensagem = NULL, assunto = NULL");
        QCOMPARE(exporta(), mensagem);
        // Puts auto-text 9 back for the slots that follow. Neither init nor any other slot
        // restores it.
        f.m_tdb.exec("UPDATE brexa.auto_texto SET assunto = 'Safe Trace: falha no romaneio', "
                     "mensagem = 'O romaneio <Sequencial_Romaneio> falhou: '");
        // The library never loaded or never ran, so the fake received nothing. Even so, the
        // manifest is marked pending, as for a "FALHA" answer.
        QVERIFY(m_servico.recebidos().isEmpty());
        QCOMPARE(situacao(), QString("P|0|OPERADOR|-|f"));
        QCOMPARE(valor("SELECT assunto || '|' || mensagem FROM brexa.notificacao"),
                 QString("Falha envio/estrutura Integração Safe Trace|Falha ao enviar o XML de Integração Safe Trace "
                         "para o romanenio 700."));
    }

    // Export off: nothing read, written or raised; missing settings raise in order, leaving no trace.
    void portas_data() {
        QTest::addColumn<QString>("ajuste");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("off") << "integra_safe_trace = 0" << "OK";
        // This row clears both the URL and the user, yet expects the URL message. The URL is
        // therefore checked before the user.
        QTest::newRow("no URL") << "url_safe_trace = NULL, usuario_safe_trace = NULL" << "URL do webservice não está parametrizado!";
        QTest::newRow("blank user") << "usuario_safe_trace = NULL" << "O Usuário do webservice não está parametrizado!";
        // A password of blanks counts as unset, so the check trims it before testing for
        // emptiness.
        QTest::newRow("blank password") << "senha_safe_trace = '   '" << "A Senha do webservice não está parametrizado!";
        QTest::newRow("no recipient") << "destinatario_safe_trace = NULL"
                                      << "O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!";
    }
    void portas() {
        QFETCH(QString, ajuste);
        QFETCH(QString, mensagem);
        // The URL is saved before the change because init does not reset it, and the "no URL" row
        // nulls it.
        const QString url = valor("SELECT url_safe_trace FROM brexa_ven.parametros");
        f.m_tdb.exec("UPDATE brexa_ven.parametros SET " + ajuste);
        QCOMPARE(exporta(), mensagem);
        // Restores the URL before any assertion, so a failed comparison below does not leave it
        // null for later rows and slots.
        f.m_tdb.exec("UPDATE brexa_ven.parametros SET url_safe_trace = '" + url + "'");
        // In every row, including "off", the export leaves no status row, no order row, no
        // notification and no request.
        QCOMPARE(situacao(), QString("-"));
        QCOMPARE(valor("SELECT count(*) FROM brexa_ven.safetrace_pedido"), QString("0"));
        QCOMPARE(notificacoes(), QString("-"));
        QVERIFY(m_servico.requisicoes().isEmpty());
    }

    // A manifest without participating orders: nothing built, sent or marked.
    void semPedidos() {
        // Manifest 701 exists but has no orders, so the export returns normally.
        QCOMPARE(exporta(701), QString("OK"));
        QVERIFY(m_servico.requisicoes().isEmpty());
        // Not even a pending status row is created for an empty manifest.
        QCOMPARE(valor("SELECT count(*) FROM brexa_ven.safetrace"), QString("0"));
    }

    // The export inside the caller's open transaction: what it stored and delivered is on its
    // own session, kept when the caller rolls back.
    void transacaoDoChamador() {
        // Opens a transaction on the caller's connection, f.m_db, and changes manifest 700 inside
        // it.
        f.m_db->startTransaction();
        f.m_db->execute(QStringLiteral("UPDATE brexa_ven.romaneio SET expedido = 1 WHERE sequencial_romaneio = 700"));
        // The export runs while that transaction is open, with the caller's update not yet
        // committed.
        QCOMPARE(exporta(), QString("OK"));
        f.m_db->rollback();
        // Delivery and the E status survive the rollback, so the export committed them on its own
        // session.
        QCOMPARE(m_servico.recebidos().size(), 1);
        QCOMPARE(situacao(), QString("E|0|OPERADOR|OPERADOR|t"));
        // The caller's expedido = 1 is undone. Reading "0" shows the manifest row is back to the
        // value it had before the transaction.
        QCOMPARE(valor("SELECT expedido FROM brexa_ven.romaneio WHERE sequencial_romaneio = 700"), QString("0"));
    }

    // A login that may only read: refused with a message, nothing stored, marked or delivered.
    void somenteLeitura() {
        // Switches the export's session to the "leitor" login, which may only read.
        f.m_db->setParams({"SERVER NAME=" + f.m_tdb.conninfo(QStringLiteral("leitor")), "DEFAULT COMPANY=1"});
        const QString obtido = exporta();
        // The normal login is restored before any assertion, so a failed check below cannot leave
        // later slots on the read-only connection.
        f.m_db->setParams({"SERVER NAME=" + f.m_tdb.conninfo(), "DEFAULT COMPANY=1"});
        QVERIFY2(obtido.startsWith("Falha no envio do XML. Erro: Erro na gravação do XML de Integração Safe Trace "),
                 qPrintable(obtido));
        // Nothing is delivered, so the stored XML is written before the order is sent, and that
        // write failing stops the export.
        QVERIFY(m_servico.recebidos().isEmpty());
        QCOMPARE(situacao(), QString("-"));
        QCOMPARE(valor("SELECT count(*) FROM brexa_ven.safetrace_pedido"), QString("0"));
        // Storing the notification also fails under this login. That failure is shown once through
        // the message service rather than raised, so the raised message stays the save error
        // above.
        QCOMPARE(m_mensagens->texts().size(), 1);
        QVERIFY(m_mensagens->texts().first().startsWith("Erro ao gerar Notificação. Erro: "));
    }

    // A box whose product code is not a number fails the order's build.
    void codigoNaoNumerico() {
        // A letter inside the company-1 pattern-13 EAN of order 801's product makes that box's
        // code unparsable.
        f.m_tdb.exec("UPDATE brexa_ven.produto_ean SET codigo_ean = '78912345X7895' WHERE id_produto_ean = 1");
        const QString obtido = exporta();
        // Restores the EAN before asserting, so later slots build order 801 from the original
        // code.
        f.m_tdb.exec("UPDATE brexa_ven.produto_ean SET codigo_ean = '7891234567895' WHERE id_produto_ean = 1");
        QVERIFY2(obtido.startsWith("Falha no envio do XML. Erro: Erro na geração dos dados de Integração Safe Trace: "
                                   "\"78912345X7895\" não é um número válido"),
                 qPrintable(obtido));
        // The build fails before any status row exists, yet one notification is still stored for
        // the failure.
        QCOMPARE(situacao(), QString("-"));
        QCOMPARE(valor("SELECT count(*) FROM brexa.notificacao"), QString("1"));
    }

    // Weights in the service's pattern, pinned: right-aligned in ten, the sign's place, and
    // nothing the pattern cannot hold.
    void pesos_data() {
        QTest::addColumn<QString>("peso");
        QTest::addColumn<QString>("texto");
        // Each result is ten characters wide and right-aligned, with three decimals and comma
        // thousands separators. For example, 12.5 becomes four spaces followed by 12.500.
        QTest::newRow("small") << "12.5" << "    12.500";
        QTest::newRow("thousands") << "1234.5" << " 1,234.500";
        // 9999.9994 rounds down to 9,999.999, the largest value that fits. 0.0005 rounds half away
        // from zero to 0.001.
        QTest::newRow("largest") << "9999.9994" << " 9,999.999";
        QTest::newRow("half away") << "0.0005" << "     0.001";
        QTest::newRow("negative") << "-3" << "    -3.000";
        // A negative value uses the leading place that a positive value of the same size leaves
        // blank, so -1234.5 fills all ten characters.
        QTest::newRow("negative thousands") << "-1234.5" << "-1,234.500";
        // 9999.9995 rounds up to 10,000.000, which needs eleven characters. Like 10000 itself, it
        // raises instead of returning text, which the empty expected text marks.
        QTest::newRow("rounds to 10,000") << "9999.9995" << "";
        QTest::newRow("10,000") << "10000" << "";
    }
    void pesos() {
        QFETCH(QString, peso);
        QFETCH(QString, texto);
        const auto d = brexa::db::Decimal::fromString(peso);
        // fromString yields an empty result on text it cannot parse. This check guards the
        // dereference below.
        QVERIFY(d);
        // Rows with empty expected text must raise ErroIntegracao. All other rows must return the
        // exact padded string.
        if (texto.isEmpty()) QVERIFY_THROWS_EXCEPTION(bi::ErroIntegracao, bi::PesoSafeTrace(*d));
        else QCOMPARE(bi::PesoSafeTrace(*d), texto);
    }

    // Characters beyond the library's code page travel as character references.
    void codigoPagina() {
        // Characters the code page holds become single bytes. The euro sign (code point 8364) and
        // a character outside the basic plane (code point 128004) become decimal character
        // references. The latter becomes one reference for the whole code point, not one per
        // UTF-16 surrogate.
        QCOMPARE(bi::TextoCodigoPagina(QStringLiteral("Ação € \U0001F404")),
                 QByteArray("A\xe7\xe3o &#8364; &#128004;"));
    }

    // Raw material received from a unit with a database link: the slaughter chain is also read
    // through that link, and only a link the database knows is used.
    void parteDoisPeloLink_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("remota");
        QTest::newRow("configured link") << "FILIAL" << true;
        QTest::newRow("unknown link") << "OUTRA" << false;
        // A value that cannot be a link name must be treated like an unknown link. The export
        // still succeeds, and the row count checked at the end confirms the text was never run as
        // SQL.
        QTest::newRow("not a name") << "F\"; DROP TABLE brexa.unidade" << false;
    }
    void parteDoisPeloLink() {
        QFETCH(QString, link);
        QFETCH(bool, remota);
        // Clears any unit and reception rows a previous data row left, so each row starts with
        // exactly one unit.
        f.m_tdb.exec("DELETE FROM brexa.unidade; DELETE FROM brexa_ven.consistencia_item_recepcao;");
        // Unit 1 of company 3 names the link under test. Quotes are doubled so every link value
        // lands in the table unchanged.
        f.m_tdb.exec("INSERT INTO brexa.unidade (codigo_unidade, codigo_empresa, dblink) VALUES (1, 3, '" +
                     QString(link).replace("'", "''") + "'); "
                     "INSERT INTO brexa_ven.consistencia_item_recepcao (id_consistencia_item_recepcao, numero_caixa, "
                     "sequencial_pedido, codigo_empresa_origem) VALUES (1, 'CX9', 804, 3)");
        // Whether or not the link is known, the export of manifest 702 succeeds and delivers order
        // 804.
        QCOMPARE(exporta(702), QString("OK"));
        QCOMPARE(m_servico.recebidos().size(), 1);
        const QString xml = m_servico.recebidos().first().xml;
        // The plant, property and GTA values exist only in the filial_ schemas. They appear only
        // when the configured link FILIAL is used, and are absent for an unknown or invalid name.
        QCOMPARE(xml.contains("<razaosocialFrigorifico>Frigorífico Filial Ltda</razaosocialFrigorifico>"), remota);
        QCOMPARE(xml.contains("<nomePropriedade>Sítio Remoto</nomePropriedade>"), remota);
        QCOMPARE(xml.contains("<GTA>GTA-R1</GTA>"), remota);
        // Exactly one unit row remains after every data row.
        QCOMPARE(valor("SELECT count(*) FROM brexa.unidade"), QString("1"));
    }

    // A plant that does not slaughter: each box's date and SIF come from its raw material, made
    // here or received; without slaughter registrations no entry is found.
    void semAbate() {
        // The deleted slaughter registrations are never restored. This is safe only while the slot
        // stays last. Box 612 now also points to received raw material carrying SIF 7777 and a
        // slaughter date of 2018-10-30.
        f.m_tdb.exec("DELETE FROM brexa_pec.registro_abate; "
                     "INSERT INTO brexa_ven.item_recepcao_produto (id_item_recepcao_produto, sif, data_abate) "
                     "VALUES (90, '7777', TIMESTAMP '2018-10-30 10:00:00'); "
                     "UPDATE brexa_pcp.lote_entrada SET id_item_recepcao_produto = 90 WHERE id_lote_entrada = 612");
        QCOMPARE(exporta(), QString("OK"));
        const QString xml = m_servico.recebidos().first().xml;
        // Box CX0000000000000 comes from table 600, made here. Its SIF 5555 is production order
        // 601's SIF, and its date is the lot's own slaughter date.
        QVERIFY(xml.contains("<idCaixa>CX0000000000000</idCaixa><dataDesossa>2018-11-04 00:00:00 UTC</dataDesossa>"
                             "<loteDesossa><inter>2018-11-01 UTC</inter></loteDesossa><sifFrigorifico>5555</sifFrigorifico>"));
        // Box CX2 takes the SIF and date of the received raw material instead, since its lot has
        // no slaughter date of its own.
        QVERIFY(xml.contains("<idCaixa>CX2</idCaixa><dataDesossa>2018-11-05 08:15:00 UTC</dataDesossa>"
                             "<loteDesossa><inter>2018-10-30 UTC</inter></loteDesossa><sifFrigorifico>7777</sifFrigorifico>"));
        // With no registrations, no entry is built, and the protein type is left empty as well.
        QVERIFY(xml.contains("<tipoProteina/>") && xml.contains("<entradas/>"));
    }
};

QTEST_MAIN(TstIntegracoesSafeTrace)
#include "tst_integracoes_safetrace.moc"
