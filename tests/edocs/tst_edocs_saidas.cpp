// The manager's outputs against the fake manager over HTTP and the stand-in database: a
// cancellation accepted (note cancelled with protocol, date and XML, the database routine
// called with the dialog's data) and one refused (the note as before, nothing recorded); an
// answer short of its fields; the e-mail to each billing address; the XML export written byte
// for byte; the PDF road downloaded, merged and handed to the shell; printer mode; the four
// certificate outcomes; the DANFE unit; the billing-date control and the lookups.
#include "ErroEdoc.h"
#include "FakeManagerEdoc.h"
#include "FakeManagerEdocSaidas.h"
#include "FacadesSaidas.h"
#include "RoteiroNFe.h"
#include "NFeFake.h"
#include "ParametrosEdoc.h"
#include "SaidasEdoc.h"

#include "system/Shell.h"
#include "U_BREXA.h"
#include "boundfixture.h"
#include "testdatabase.h"

#include <QTemporaryDir>
#include <QScopeGuard>

#include <chrono>
#include <thread>
#include <QtTest>

using namespace brexa;
using namespace brexa::edocs;
using brexa::fakes::FakeManagerEdoc;

namespace {

// fixtureSaidas inserts these in order as ids 8101 to 8105 with numbers 3101 to 3105; only
// kDigitada (8104) starts in typing, the others authorised.
const QString kCancela = QStringLiteral("35240312345678000195550010000031011000031015");
const QString kRecusa = QStringLiteral("35240312345678000195550010000031021000031020");
const QString kCurta = QStringLiteral("35240312345678000195550010000031031000031026");
const QString kDigitada = QStringLiteral("35240312345678000195550010000031041000031031");
const QString kFalhaPdf = QStringLiteral("35240312345678000195550010000031051000031037");

// Company 73 with its town, parameters pointing at the fake's port, entities 500 to 502 with their
// e-mail types, a carrier, model 65 for note 8102, one MDF-e with no model, and billing dates 10
// May open ('A') and 11 May closed ('F').
QString fixtureSaidas(quint16 porta) {
    QString sql =
        QStringLiteral(
            "INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade) VALUES (73, "
            "'Frigorífico', '12.345.678/0001-95', 'SP', 'SÃO PAULO');"
            "INSERT INTO brexa_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
            "edoc_senha, edoc_delimitador, qtd_dias_notificacao) VALUES (73, '127.0.0.1', %1, 'G1', 'fiscal', "
            "'S3gr3d0', '#|#', NULL);"
            "INSERT INTO brexa_ven.entidade (id_entidade) VALUES (500), (501), (502);"
            "INSERT INTO brexa_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES "
            "(1, 500, 'FA', 'compras@cliente.com.br'), (2, 500, 'FA', 'fiscal+nfe@cliente.com.br'), "
            "(3, 500, 'CO', 'outro@cliente.com.br'), (4, 502, 'FA', 'frete@transp.com.br');"
            "INSERT INTO brexa_ven.transportadora (sequencial_transportadora, razao_social, id_entidade) "
            "VALUES (90, 'Transportes', 502);"
            "INSERT INTO brexa_fis.modelo_documento_efd (id_modelo_documento_efd, codigo) VALUES (1, '65');"
            "INSERT INTO brexa_fis.mdfe (id_mdfe, codigo_empresa, modelo_codigo_documento) VALUES (1, 73, NULL);"
            "INSERT INTO brexa_fis.controle_data_faturamento VALUES ('2024-05-10', 73, 'A'), "
            "('2024-05-11', 73, 'F');")
            .arg(porta);
    // Each note has entity 500 as recipient and carrier 90, and no cancellation justification.
    const QStringList chaves{kCancela, kRecusa, kCurta, kDigitada, kFalhaPdf};
    for (int i = 0; i < chaves.size(); ++i)
        sql += QStringLiteral("INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, serie, "
                              "numero_documento, chave_acesso, situacao, tipo_documento, forma_emissao, "
                              "id_entidade_dest, sequencial_transportadora, justificativa_cancelamento) VALUES "
                              "(%1, 73, '1', %2, '%3', '%4', 1, 1, 500, 90, NULL);")
                   .arg(8101 + i)
                   .arg(3101 + i)
                   .arg(chaves[i])
                   .arg(i == 3 ? QStringLiteral("D") : QStringLiteral("A"));
    // Note 8102 gets model 65 and an item whose unit (CX) differs from its taxed unit (KG); note
    // 8101's item uses KG for both.
    sql += QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET id_modelo_documento_efd = 1 WHERE id_nota_fiscal = 8102;"
                          "INSERT INTO brexa_nfe.item_nota (id_item_nota, id_nota_fiscal, unidade_medida, "
                          "unidade_tributavel) VALUES (1, 8101, 'KG', 'KG'), (2, 8102, 'CX', 'KG');");
    return sql;
}

// Records the paths passed to open and print instead of acting on them, and reports success for
// each.
class ShellGravador : public ShellService {
public:
    QStringList abertos, impressos;
    bool open(const QString& p) override {
        abertos << p;
        return true;
    }
    bool print(const QString& p) override {
        impressos << p;
        return true;
    }
};

} // namespace

// Slots run in declaration order over one fake and one database; doisUsuariosCancelamAMesmaNota
// puts 8104 back in typing because naoAutorizadaNemPergunta relies on it being 'D'.
class TstEdocsSaidas : public QObject, BoundFixture {
    Q_OBJECT
    FakeManagerEdoc m_fake;
    ClienteManagerEdoc m_cliente;
    // Read once from company 73's rows and passed to every SaidasEdoc that saidas() builds.
    ParametrosEdoc m_parametros;
    // The cancellation dialog's answers; init resets them before every slot.
    DadosCancelamento m_dados;
    QList<LinhaLog> m_log;

    QString valor(const QString& sql) { return m_tdb.value(sql); }
    QString situacao(int id) {
        return valor(QStringLiteral("SELECT situacao FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = %1").arg(id));
    }
    // Each call builds a fresh SaidasEdoc over the shared client, parameters and dialog data,
    // logging into m_log.
    SaidasEdoc saidas() {
        return SaidasEdoc(m_cliente, m_parametros, m_dados, [this](const LinhaLog& l) { m_log << l; });
    }
    // Registers the key with the fake as authorised, with code 100, so a cancellation finds it in
    // that state.
    void autorizadaNoManager(const QString& chave) {
        fakes::NFeFake::Estado e;
        e.situacao = QStringLiteral("AUTORIZADA");
        e.cStat = QStringLiteral("100");
        e.motivo = QStringLiteral("Autorizado o uso da NF-e");
        m_fake.nfe().documentos.insert(chave, e);
    }

    // Every form callback appends a tag to passos: "sel", "?" plus the question, "!" plus the
    // warning, "botoes 0/1", "marca", "limpa", "grupo". passos is captured by reference and must
    // outlive the result; ids is copied.
    AmbienteSaidas ambiente(QStringList& passos, const QList<qint64>& ids) {
        AmbienteSaidas a;
        // Selection goes through a RoteiroNFe with no log, so the ids pass the same filter that
        // sending uses.
        a.seleciona = [&passos, ids, this] {
            passos << QStringLiteral("sel");
            RoteiroNFe r(m_cliente, {});
            return r.selecionarNFe(ids);
        };
        // Always answers yes, so these tests never stop at the confirmation question.
        a.confirma = [&passos](const QString& t) {
            passos << QStringLiteral("?") + t;
            return true;
        };
        a.avisa = [&passos](const QString& t, bool) { passos << QStringLiteral("!") + t; };
        // An empty folder, as when the chooser is cancelled; exportacaoPeloComando replaces this.
        a.escolhePasta = [] { return QString(); };
        a.abreCancelamento = [] {};
        a.habilitaBotoes = [&passos](bool h) { passos << QStringLiteral("botoes %1").arg(int(h)); };
        a.marcaSelecionados = [&passos] { passos << QStringLiteral("marca"); };
        a.limpaLog = [&passos] { passos << QStringLiteral("limpa"); };
        a.mostraGrupoCancelamento = [&passos] { passos << QStringLiteral("grupo"); };
        return a;
    }

private slots:
    // The fake must be running before its port goes into the fixture; parameters are read once the
    // rows exist, and the cookie uses those same parameters.
    void initTestCase() {
        QVERIFY(m_fake.inicia() != 0);
        bindAfter(fixtureSaidas(m_fake.porta()));
        m_parametros = LeParametrosEdoc(73);
        m_cliente.configura(m_parametros);
        m_fake.defineCookie(MontaCookie(m_parametros, m_parametros.cnpj));
        m_fake.nfe().delimitador = QStringLiteral("#|#");
        m_fake.saidas();
    }
    void cleanupTestCase() { release(); }
    void init() {
        m_log.clear();
        // cancelar is set to true so each cancellation goes ahead as if the dialog had been
        // confirmed, unless a slot clears it.
        m_dados = DadosCancelamento{};
        m_dados.cancelar = true;
    }

    void cancelamentoAceito() {
        autorizadaNoManager(kCancela);
        // The & and = check that the form is encoded: the fake decodes it back to this exact text.
        m_dados.justificativa = QStringLiteral("Erro de preço & CFOP=5102 no pedido");
        m_dados.motivo = QStringLiteral("Digitação");
        m_dados.reimprimir = true;
        saidas().CancelaNFe(kCancela, 8101);
        QCOMPARE(situacao(8101), QStringLiteral("C"));
        const auto& c = m_fake.saidas().cancelamentos;
        QCOMPARE(c.size(), 1);
        // The fake decoded the form: the justification arrived as typed.
        QCOMPARE(c.first().justificativa, m_dados.justificativa);
        // The CNPJ is sent as digits only, stripped from the formatted cgc in the fixture.
        QCOMPARE(c.first().cnpj, QStringLiteral("12345678000195"));
        QCOMPARE(valor("SELECT numero_protocolo_cancelamento FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 8101"),
                 c.first().protocolo);
        QCOMPARE(valor("SELECT to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI:SS') FROM brexa_nfe.nota_fiscal "
                       "WHERE id_nota_fiscal = 8101"),
                 c.first().data);
        // The cancellation XML is built from the key and the protocol the fake returned.
        QCOMPARE(valor("SELECT xml_cancelamento FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 8101"),
                 QStringLiteral("<procCancNFe versao=\"1.00\"><chNFe>") + kCancela + QStringLiteral("</chNFe><nProt>") +
                     c.first().protocolo + QStringLiteral("</nProt></procCancNFe>"));
        // The database routine's row carries reprint 1 (from reimprimir), the justification, the
        // reason, two null ids shown as 'nulo', and the ERP user.
        QCOMPARE(valor("SELECT concat_ws(';', reimprime_nota, justificativa, motivo_cancelamento, "
                       "coalesce(CAST(id_recepcao_fisica AS varchar), 'nulo'), "
                       "coalesce(CAST(sequencia_pedido_destino AS varchar), 'nulo'), usuario_erp) "
                       "FROM brexa_nfe.chamada_cancelamento WHERE id_documento = 8101"),
                 QStringLiteral("1;Erro de preço & CFOP=5102 no pedido;Digitação;nulo;nulo;operador"));
        QVERIFY(m_log.contains(LinhaLog{QStringLiteral("Evento registrado e vinculado a NF-e"), CorLog::Verde}));
    }

    // The fake refuses with code 573; the note must stay authorised and the cancellation row must
    // be undone.
    void cancelamentoRecusado() {
        autorizadaNoManager(kRecusa);
        m_fake.saidas().recusas.insert(kRecusa, {QStringLiteral("573"), QStringLiteral("Rejeicao: Duplicidade de evento")});
        m_dados.justificativa = QStringLiteral("Cancelamento pedido pelo cliente");
        saidas().CancelaNFe(kRecusa, 8102);
        // Nothing of the attempt stays: the note is authorised, the database routine undone.
        QCOMPARE(situacao(8102), QStringLiteral("A"));
        QCOMPARE(valor("SELECT count(*) FROM brexa_nfe.chamada_cancelamento WHERE id_documento = 8102"),
                 QStringLiteral("0"));
        QVERIFY(m_log.contains(LinhaLog{QStringLiteral("Rejeicao: Duplicidade de evento"), CorLog::Vermelho}));
    }

    // An NFS-e cancellation: the service's status decides; a refusal leaves the note authorised
    // with its reason in red and nothing of the database cancellation.
    void cancelamentoNFSe_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("situacaoFinal");
        QTest::newRow("homologado") << QString() << "C";
        QTest::newRow("recusado") << "999" << "A";
    }
    void cancelamentoNFSe() {
        QFETCH(QString, codigo);
        QFETCH(QString, situacaoFinal);
        // 8120 is deleted and inserted again with no key, so each data row starts from an
        // authorised note with no cancellation row.
        m_tdb.exec(QStringLiteral("DELETE FROM brexa_nfe.chamada_cancelamento WHERE id_documento = 8120;"
                                  "DELETE FROM brexa_nfe.nota_fiscal WHERE id_nota_fiscal = 8120;"
                                  "INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, serie, "
                                  "numero_documento, situacao, tipo_documento, id_entidade_dest) "
                                  "VALUES (8120, 73, '1', 4120, 'A', 1, 500)"));
        // NFS-e refusals are keyed by the note's number (4120), not by an access key.
        if (!codigo.isEmpty())
            m_fake.saidas().recusas.insert(QStringLiteral("4120"),
                                           {codigo, QStringLiteral("Rejeicao: RPS nao encontrado")});
        // Removes the refusal on every exit, so the next row and later slots see an accepting
        // service.
        const auto limpa = qScopeGuard([this] { m_fake.saidas().recusas.remove(QStringLiteral("4120")); });
        const qsizetype antes = m_fake.saidas().cancelamentosNFSe.size();
        SaidasEdoc s = saidas();
        s.abaNFSe = true;
        // An empty key with abaNFSe set: the NFS-e road finds the note by id and sends its number
        // as NumRPS.
        s.CancelaNFe(QString(), 8120);
        QCOMPARE(m_fake.saidas().cancelamentosNFSe.size(), antes + 1);
        QCOMPARE(m_fake.saidas().cancelamentosNFSe.last().value(QStringLiteral("NumRPS")), QStringLiteral("4120"));
        QCOMPARE(situacao(8120), situacaoFinal);
        // One cancellation row when accepted, none when refused.
        QCOMPARE(valor("SELECT count(*) FROM brexa_nfe.chamada_cancelamento WHERE id_documento = 8120"),
                 situacaoFinal == QLatin1String("C") ? QStringLiteral("1") : QStringLiteral("0"));
        if (situacaoFinal == QLatin1String("C"))
            QVERIFY(m_log.contains(LinhaLog{QStringLiteral("Cancelamento de NFSe feito com sucesso!"), CorLog::Verde}));
        else
            QVERIFY(m_log.contains(LinhaLog{QStringLiteral("Rejeicao: RPS nao encontrado"), CorLog::Vermelho}));
    }

    // respostasCurtas makes the fake answer this key with fewer fields than expected; CancelaNFe
    // must throw an ErroEdoc that names the key, and leave no trace.
    void respostaCurta() {
        autorizadaNoManager(kCurta);
        m_fake.saidas().respostasCurtas.insert(kCurta);
        m_dados.justificativa = QStringLiteral("Cancelamento pedido pelo cliente");
        try {
            saidas().CancelaNFe(kCurta, 8103);
            QFAIL("aceitou resposta curta");
        } catch (const ErroEdoc& e) {
            QVERIFY(e.mensagem().startsWith(QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.")));
            QVERIFY(e.mensagem().contains(kCurta));
        }
        QCOMPARE(situacao(8103), QStringLiteral("A"));
        QCOMPARE(valor("SELECT count(*) FROM brexa_nfe.chamada_cancelamento WHERE id_documento = 8103"),
                 QStringLiteral("0"));
    }

    // Two clerks cancel the same note: the second waits on the first one's row and, once it is
    // cancelled, finds it no longer authorised; nothing of its own reaches the manager.
    void doisUsuariosCancelamAMesmaNota() {
        m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 8104"));
        autorizadaNoManager(kDigitada);
        // A second libpq connection plays the first clerk; the guard closes it when the slot ends,
        // after the thread has been joined.
        PGconn* outro = m_tdb.connect();
        const auto fecha = qScopeGuard([outro] { PQfinish(outro); });
        PQclear(PQexec(outro, "BEGIN"));
        // The UPDATE inside the open transaction holds the row's lock until COMMIT, so the
        // cancellation on the test's own connection waits for that row.
        PQclear(PQexec(outro, "UPDATE brexa_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 8104"));
        // After 300 ms the first clerk marks the note cancelled and commits, which releases the
        // lock; the waiting cancellation then reads 'C'.
        std::thread primeiro([outro] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            PQclear(PQexec(outro, "UPDATE brexa_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 8104"));
            PQclear(PQexec(outro, "COMMIT"));
        });
        const int antes = int(m_fake.saidas().cancelamentos.size());
        m_dados.justificativa = QStringLiteral("Cancelamento pedido pelo cliente");
        QString erro;
        try {
            saidas().CancelaNFe(kDigitada, 8104);
        } catch (const ErroEdoc& e) {
            erro = e.mensagem();
        }
        // Joined before any check, so the commit has happened and the thread never outlives the
        // connection it uses.
        primeiro.join();
        QVERIFY2(erro.contains(QStringLiteral("A NFe 3104 não está mais autorizada")), qPrintable(erro));
        QCOMPARE(situacao(8104), QStringLiteral("C"));
        // The cancellation count at the fake is unchanged, so the second clerk sent nothing.
        QCOMPARE(int(m_fake.saidas().cancelamentos.size()), antes);
        QCOMPARE(valor("SELECT count(*) FROM brexa_nfe.chamada_cancelamento WHERE id_documento = 8104"),
                 QStringLiteral("0"));
        m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 8104"));
    }

    // 8104 is in typing: CancelaNFe must end with a red line and send no request at all.
    void naoAutorizadaNemPergunta() {
        m_fake.limpaRequisicoes();
        saidas().CancelaNFe(kDigitada, 8104);
        QCOMPARE(situacao(8104), QStringLiteral("D"));
        QVERIFY(m_fake.requisicoes().isEmpty());
        QCOMPARE(m_log.last().cor, CorLog::Vermelho);
        // Without the dialog's confirmation nothing happens either.
        m_dados.cancelar = false;
        saidas().CancelaNFe(kFalhaPdf, 8105);
        QCOMPARE(situacao(8105), QStringLiteral("A"));
        QVERIFY(m_fake.requisicoes().isEmpty());
    }

    // One request per FA address of entity 500; the CO address is left out.
    void emailParaCadaEnderecoFA() {
        m_fake.saidas().emails.clear();
        m_fake.limpaRequisicoes();
        saidas().EnviaEmailNFe(kCancela, QStringLiteral("Cliente"), QStringLiteral("3101"), 500);
        // The manager's one-line form, byte for byte: the lines joined by CR LF, encoded whole.
        const auto corpo = [](const QByteArray& endereco) {
            return "EmailDestinatario%3D" + endereco + "%0D%0AChaveNota%3D" + kCancela.toLatin1() +
                   "%0D%0AAssunto%3DNOTA+FISCAL+ELETR%C3%94NICA+%3A+3101%0D%0ATexto%3DSegue+em+anexo+o+XML+e+o+PDF+"
                   "da+Nota+Fiscal+Eletr%C3%B4nica%0D%0AAnexaPDF%3D1";
        };
        QList<QByteArray> corpos;
        for (const auto& r : m_fake.requisicoes())
            if (r.caminho == "/ManagerAPIWeb/nfe/email") corpos << r.corpo;
        QCOMPARE(corpos, (QList<QByteArray>{corpo("compras@cliente.com.br"), corpo("fiscal%2Bnfe@cliente.com.br")}));
        const auto& e = m_fake.saidas().emails;
        QCOMPARE(e.size(), 2);
        QCOMPARE(e.at(0).value(QStringLiteral("EmailDestinatario")), QStringLiteral("compras@cliente.com.br"));
        QCOMPARE(e.at(1).value(QStringLiteral("EmailDestinatario")), QStringLiteral("fiscal+nfe@cliente.com.br"));
        QCOMPARE(e.at(0).value(QStringLiteral("Assunto")), QStringLiteral("NOTA FISCAL ELETRÔNICA : 3101"));
        QCOMPARE(e.at(0).value(QStringLiteral("Texto")),
                 QStringLiteral("Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica"));
        QCOMPARE(e.at(0).value(QStringLiteral("ChaveNota")), kCancela);
        QCOMPARE(e.at(0).value(QStringLiteral("AnexaPDF")), QStringLiteral("1"));
        QVERIFY(!e.at(0).contains(QStringLiteral("EmailCC")) && !e.at(0).contains(QStringLiteral("EmailCCo")));
        QVERIFY(m_log.contains(LinhaLog{QStringLiteral("Email enviado com sucesso! Nota: 3101 ! Destinatário :Cliente"),
                                        CorLog::Verde}));
        m_log.clear();
        // Entity 501 has no address: a red line, and the fake's e-mail count stays at 2.
        saidas().EnviaEmailNFe(kCancela, QStringLiteral("Sem e-mail"), QStringLiteral("3101"), 501);
        QCOMPARE(e.size(), 2);
        QVERIFY(m_log.contains(LinhaLog{
            QStringLiteral("Não  existe email cadastrado para destinatário: Sem e-mail, nota :3101"), CorLog::Vermelho}));
    }

    // An address holding a line break would reach the manager as a field of its own: the note's
    // e-mail is refused before anything is sent, and the clerk reads why.
    void emailComQuebraDeLinhaRecusado_data() {
        QTest::addColumn<QString>("endereco");
        QTest::newRow("CR LF") << "a@cliente.com.br\r\nAnexaPDF=0";
        QTest::newRow("LF") << "a@cliente.com.br\nEmailCC=b@outro.example";
        QTest::newRow("CR") << "a@cliente.com.br\rChaveNota=1";
    }
    void emailComQuebraDeLinhaRecusado() {
        QFETCH(QString, endereco);
        // CR and LF are written as \r and \n inside an E'' literal, so PostgreSQL stores the real
        // control characters in the address.
        m_tdb.exec(QStringLiteral("INSERT INTO brexa_ven.entidade (id_entidade) VALUES (503) ON CONFLICT DO NOTHING;"
                                  "DELETE FROM brexa_ven.entidade_email WHERE id_entidade = 503;"
                                  "INSERT INTO brexa_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, "
                                  "email) VALUES (30, 503, 'FA', E'%1')")
                       .arg(QString(endereco).replace(QLatin1Char('\r'), QStringLiteral("\\r"))
                                .replace(QLatin1Char('\n'), QStringLiteral("\\n"))));
        m_fake.limpaRequisicoes();
        m_log.clear();
        saidas().EnviaEmailNFe(kCancela, QStringLiteral("Cliente"), QStringLiteral("3101"), 503);
        // No request of any kind: the address is refused before anything is sent.
        QVERIFY(m_fake.requisicoes().isEmpty());
        QCOMPARE(m_log.last().cor, CorLog::Vermelho);
        QVERIFY2(m_log.last().texto.contains(QStringLiteral("EmailDestinatario contém uma quebra de linha")),
                 qPrintable(m_log.last().texto));
        m_tdb.exec(QStringLiteral("DELETE FROM brexa_ven.entidade_email WHERE id_entidade = 503"));
    }

    // IncluiEmailNFe reads note 8101 from the database: the FA addresses of the recipient joined
    // by commas, the carrier's FA address as EmailCCo, the subject with number 3101, the text with
    // a trailing space, and AnexaPDF=1.
    void linhasEmailDoTexto() {
        TNFe nfe;
        nfe.id_nota = 8101;
        SaidasEdoc::IncluiEmailNFe(nfe);
        QCOMPARE(nfe.NFe, (QStringList{QStringLiteral("EmailDestinatario=compras@cliente.com.br,fiscal+nfe@cliente.com.br"),
                                       QStringLiteral("EmailCCo=frete@transp.com.br"),
                                       QStringLiteral("Assunto=NOTA FISCAL ELETRÔNICA : 3101"),
                                       QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica "),
                                       QStringLiteral("AnexaPDF=1")}));
    }

    // The XML held by the fake is written as its UTF-8 bytes to <key>.xml in the chosen folder.
    void exportaXMLByteAByte() {
        QTemporaryDir pasta;
        const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc><xNome>Açougue São "
                                           "João Ltda</xNome><xProd>Picanha maturada</xProd></nfeProc>");
        fakes::NFeFake::Estado e;
        e.situacao = QStringLiteral("AUTORIZADA");
        e.xml = xml;
        m_fake.nfe().documentos.insert(kFalhaPdf, e);
        const QString caminho = saidas().ExportaXMLNFe(kFalhaPdf, pasta.path(), 8105);
        QCOMPARE(caminho, pasta.filePath(kFalhaPdf + QStringLiteral(".xml")));
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), xml.toUtf8());
        // A key that is not 44 digits never names a file; an empty XML writes nothing.
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, saidas().ExportaXMLNFe(QStringLiteral("../x"), pasta.path(), 1));
        e.xml.clear();
        m_fake.nfe().documentos.insert(kDigitada, e);
        // An empty XML throws and leaves no file behind.
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, saidas().ExportaXMLNFe(kDigitada, pasta.path(), 8104));
        QVERIFY(!QFile::exists(pasta.filePath(kDigitada + QStringLiteral(".xml"))));
    }

    // The NFS-e export road: a POST to exportaxml, then a GET of /files/<key>.xml from the
    // manager, with the file named after the note's number.
    void exportaXMLDaNFSe() {
        QTemporaryDir pasta;
        // The emission date sets DtInicial and DtFinal, both 05/03/2024.
        m_tdb.exec(QStringLiteral("UPDATE brexa_nfe.nota_fiscal SET data_emissao = '2024-03-05 10:00:00' "
                                  "WHERE id_nota_fiscal = 8102"));
        const QByteArray xml = QStringLiteral("<CompNfse><RazaoSocial>Serviços de Inspeção São Paulo</RazaoSocial></CompNfse>").toUtf8();
        m_fake.saidas().xmlsNFSe.insert(QStringLiteral("3102"), xml);
        // The manager answers its own address http://<host:port>/files/<key>.xml; the file is
        // named by the note's number.
        m_fake.saidas().chavesNFSe.insert(QStringLiteral("3102"), QStringLiteral("24000000000077"));
        // Clears the address override and the number-to-key map on every exit.
        const auto volta = qScopeGuard([this] {
            m_fake.saidas().enderecoExportacaoNFSe.clear();
            m_fake.saidas().chavesNFSe.clear();
        });
        m_fake.limpaRequisicoes();
        SaidasEdoc s = saidas();
        const QString caminho = s.ExportaXMLNFSe(8102, pasta.path());
        QCOMPARE(caminho, pasta.filePath(QStringLiteral("3102.xml")));
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), xml);
        QList<QByteArray> pedidos;
        for (const auto& r : m_fake.requisicoes()) pedidos << r.metodo + " " + r.caminho;
        // Exactly two requests, in this order.
        QCOMPARE(pedidos, (QList<QByteArray>{"POST /ManagerAPIWeb/nfse/exportaxml", "GET /files/24000000000077.xml"}));
        // The export form in the manager's one line, byte for byte.
        QCOMPARE(m_fake.requisicoes().first().corpo,
                 QByteArray("DtInicial%3D05%2F03%2F2024%0D%0ADtFinal%3D05%2F03%2F2024%0D%0ANInicial%3D3102%0D%0A"
                            "NFinal%3D3102%0D%0ATipo%3DEMISSAO%0D%0ANomeCidade%3DS%C3%83O+PAULO%0D%0AURL%3D1%0D%0A"
                            "CNPJ%3D12345678000195"));
        // With the NFS-e sheet showing, the export of a note goes this way too.
        QVERIFY(QFile::remove(caminho));
        s.abaNFSe = true;
        // With abaNFSe set, ExportaXMLNFe takes the NFS-e road and writes the same file again.
        QCOMPARE(s.ExportaXMLNFe(QStringLiteral("24000000000077"), pasta.path(), 8102), caminho);
        QVERIFY(QFile::exists(caminho));
        // The note's own number and the company's town, not a fixed one.
        const auto& e = m_fake.saidas().exportacoesNFSe.last();
        QCOMPARE(e.value(QStringLiteral("NInicial")), QStringLiteral("3102"));
        QCOMPARE(e.value(QStringLiteral("NFinal")), QStringLiteral("3102"));
        QCOMPARE(e.value(QStringLiteral("NomeCidade")), QStringLiteral("SÃO PAULO"));
        QCOMPARE(e.value(QStringLiteral("DtInicial")), QStringLiteral("05/03/2024"));
        // An address elsewhere is never fetched.
        m_fake.saidas().enderecoExportacaoNFSe = "http://198.51.100.7:8080/nfse/3102.xml";
        try {
            s.ExportaXMLNFSe(8102, pasta.path());
            QFAIL("baixou de fora do manager");
        } catch (const ErroEdoc& erro) {
            QVERIFY(erro.mensagem().contains(QStringLiteral("fora do Manager eDoc configurado")));
        }
    }

    // Four notes: two download and are merged, the note in typing goes to a conference PDF, and
    // the note whose download fails is listed as not printed.
    void impressaoPdf() {
        auto shell = std::make_shared<ShellGravador>();
        setShellService(shell);
        const auto volta = qScopeGuard([] { setShellService(nullptr); });
        m_fake.saidas().falhasDownload.insert(kFalhaPdf);
        const QList<NotaImpressao> notas{
            {8101, QStringLiteral("3101"), QStringLiteral("1"), QStringLiteral("A"), 1, kCancela, 0, 1},
            {8104, QStringLiteral("3104"), QStringLiteral("1"), QStringLiteral("D"), 1, kDigitada, 0, 1},
            {8103, QStringLiteral("3103"), QStringLiteral("1"), QStringLiteral("A"), 1, kCurta, 0, 1},
            {8105, QStringLiteral("3105"), QStringLiteral("1"), QStringLiteral("A"), 1, kFalhaPdf, 0, 1},
        };
        // The given time sets the file names: 5 March 2024 07:08:09 gives 05032024070809.
        const ResultadoImpressao r =
            saidas().ImprimeNFe(notas, QString(), QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)));
        QCOMPARE(r.conferencia, (QList<qint64>{8104}));
        QCOMPARE(r.arquivos.size(), 2);
        QVERIFY(r.mesclado.endsWith(QStringLiteral("/Danfe05032024070809.pdf")));
        // The merged PDF and the note in typing's conference went to the printer.
        QCOMPARE(r.conferencias.size(), 1);
        QVERIFY(r.conferencias.first().endsWith(QStringLiteral("/DanfeConferencia05032024070809.pdf")));
        // The merged PDF is printed first and the conference PDF second.
        QCOMPARE(shell->impressos, (QStringList{r.mesclado, r.conferencias.first()}));
        QFile f(r.mesclado);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("%PDF-"));
        // The failed download is not merged: its note is named among those not printed.
        QCOMPARE(r.naoImpressos, QStringList{QStringLiteral("3105")});
        QVERIFY(r.mensagem.texto.startsWith(QStringLiteral("Os Documentos 3105 não serão impressos")));
    }

    // An NFS-e's key has its town's layout: print and preview download its PDF when the key is
    // a plain value; an NF-e keeps the 44-digit check; a key that could change the query or the
    // file is refused before the manager is asked.
    void pdfPorChave_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<bool>("baixa");
        QTest::newRow("nfse key") << int(TipoImpressao::NFSe) << "24000000000077" << true;
        QTest::newRow("nfse key with letters") << int(TipoImpressao::NFSe) << "RPS-2024_77" << true;
        QTest::newRow("nfse key, a path") << int(TipoImpressao::NFSe) << "../../x" << false;
        QTest::newRow("nfse key, a query") << int(TipoImpressao::NFSe) << "77&url=0" << false;
        QTest::newRow("nfse key, empty") << int(TipoImpressao::NFSe) << "" << false;
        QTest::newRow("nfe, 14 digits") << int(TipoImpressao::NFe) << "24000000000077" << false;
        QTest::newRow("nfe, 44 digits") << int(TipoImpressao::NFe) << kCancela << true;
    }
    void pdfPorChave() {
        QFETCH(int, tipo);
        QFETCH(QString, chave);
        QFETCH(bool, baixa);
        m_fake.limpaRequisicoes();
        const NotaImpressao n{8102, QStringLiteral("3102"), QStringLiteral("1"), QStringLiteral("A"), 1, chave, 0, 1};
        // A refused key throws "Chave de acesso inválida" and the fake receives no request.
        if (!baixa) {
            try {
                saidas().BaixaPdf(static_cast<TipoImpressao>(tipo), n);
                QFAIL("key accepted");
            } catch (const ErroEdoc& e) {
                QVERIFY2(e.mensagem().startsWith(QStringLiteral("Chave de acesso inválida")), qPrintable(e.mensagem()));
            }
            QVERIFY(m_fake.requisicoes().isEmpty());
            return;
        }
        const QString arquivo = saidas().BaixaPdf(static_cast<TipoImpressao>(tipo), n);
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("%PDF-"));
        // The fake records the key it was asked for, unchanged.
        QCOMPARE(m_fake.saidas().pdfsPedidos.last(), chave);
        QFile::remove(arquivo);
    }

    // The NFS-e print road in PDF mode: the note printed, not refused for its key.
    void impressaoNFSe() {
        auto shell = std::make_shared<ShellGravador>();
        setShellService(shell);
        const auto volta = qScopeGuard([] { setShellService(nullptr); });
        SaidasEdoc s = saidas();
        s.abaNFSe = true;
        const ResultadoImpressao r = s.ImprimeNFe(
            {{8102, QStringLiteral("3102"), QStringLiteral("1"), QStringLiteral("A"), 1, QStringLiteral("24000000000077"), 0, 1}},
            QString(), QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)));
        QVERIFY2(r.naoImpressos.isEmpty(), qPrintable(r.naoImpressos.join(QLatin1Char(','))));
        QCOMPARE(r.arquivos.size(), 1);
        QCOMPARE(shell->impressos, QStringList{r.mesclado});
        QCOMPARE(m_fake.saidas().pdfsPedidos.last(), QStringLiteral("24000000000077"));
    }

    // Printer mode: the printer name, "&" included, reaches the fake exactly as given.
    void impressaoNaImpressora() {
        m_fake.saidas().impressoras.clear();
        const QList<NotaImpressao> notas{
            {8101, QStringLiteral("3101"), QStringLiteral("1"), QStringLiteral("A"), 1, kCancela, 0, 0},
            {8104, QStringLiteral("3104"), QStringLiteral("1"), QStringLiteral("D"), 1, kDigitada, 0, 0},
            {8102, QStringLiteral("3102"), QStringLiteral("1"), QStringLiteral("C"), 1, kRecusa, 1, 0},
        };
        auto shell = std::make_shared<ShellGravador>();
        setShellService(shell);
        const auto volta = qScopeGuard([] { setShellService(nullptr); });
        const ResultadoImpressao r =
            saidas().ImprimeNFe(notas, QStringLiteral("HP Fiscal & Cia"), QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)));
        QCOMPARE(m_fake.saidas().impressoras, QStringList{QStringLiteral("HP Fiscal & Cia")});
        // Not the last row, still printed under the cancelled title.
        QCOMPARE(shell->impressos.size(), 1);
        QVERIFY(shell->impressos.first().endsWith(QStringLiteral("/DanfeCancelado05032024070809.pdf")));
        // The cancelled note with the banner goes to the conference wherever it stands.
        QCOMPARE(r.conferencia, (QList<qint64>{8102}));
        // The note in typing (3104) is listed as not printed.
        QCOMPARE(r.naoImpressos, QStringList{QStringLiteral("3104")});
        QVERIFY(r.mensagem.texto.endsWith(QStringLiteral("\rOS outros Documentos Selecionados foram impressos!")));
    }

    // Relative to 5 March 2024: 15/03 is 10 days away and gets the warning; a date far off only
    // fills the date label; empty text and text that is not a date each give their own result.
    void certificado_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("erro");
        QTest::newRow("vazio") << "" << "Data de Validade do Certificado não encontrada!" << "" << false;
        QTest::newRow("perto") << "15/03/2024 10:00:00" << "Faltam 10 Dia(s) para vencer o Certificado Digital!"
                               << "15/03/2024 10:00:00" << false;
        QTest::newRow("longe") << "31/12/2026 10:00:00" << "" << "31/12/2026 10:00:00" << false;
        QTest::newRow("nao e data") << "amanhã" << "" << "" << true;
    }
    void certificado() {
        QFETCH(QString, resposta);
        QFETCH(QString, info);
        QFETCH(QString, data);
        QFETCH(bool, erro);
        m_fake.saidas().vencimentoCertificado = resposta;
        m_fake.saidas().pedidosCertificado.clear();
        // Today's date is passed in, so the day count is fixed: from 05/03 to 15/03 is 10.
        const ResultadoCertificado r = saidas().VerificaVencimentoCertificado(QStringLiteral("nfe"), QDate(2024, 3, 5));
        QCOMPARE(r.lblInfoCertificado, info);
        QCOMPARE(r.lblInfoDataCertificado, data);
        QCOMPARE(!r.erro.isEmpty(), erro);
        if (erro)
            QVERIFY(r.erro.startsWith(QStringLiteral("Não foi possível localizar o certificado digital.")));
        // One request per call, with group G1 and the CNPJ as digits.
        QCOMPARE(m_fake.saidas().pedidosCertificado,
                 QStringList{QStringLiteral("GETVENCIMENTOCERTIFICADO&Grupo=G1&CNPJ=12345678000195")});
    }

    // IN list 1 holds the note ids: 8101 alone gives "0", and adding 8102 (CX against KG) gives
    // "1"; both answers are sent to the fake.
    void unidadeTributada() {
        m_fake.saidas().unidadesTributadas.clear();
        core::LimpaClausulaIn(1);
        core::InsereClausulaIn(1, 8101);
        QCOMPARE(saidas().ConfiguraUnidadeTributada(QStringLiteral("X")), QStringLiteral("0"));
        core::InsereClausulaIn(1, 8102);
        QCOMPARE(saidas().ConfiguraUnidadeTributada(QStringLiteral("X")), QStringLiteral("1"));
        QCOMPARE(m_fake.saidas().unidadesTributadas, (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    }

    // 8101 has no model row and reads as "55", 8102 reads "65", an unknown note gives company 0,
    // and MDF-e 1 with a null model reads "58".
    void consultasECompanhia() {
        QCOMPARE(SaidasEdoc::TipoDocumentoNota(8101), 1);
        QCOMPARE(SaidasEdoc::ModeloDocumentoNota(8101), QStringLiteral("55"));
        QCOMPARE(SaidasEdoc::ModeloDocumentoNota(8102), QStringLiteral("65"));
        QCOMPARE(SaidasEdoc::empresaDaNota(8101), 73);
        QCOMPARE(SaidasEdoc::empresaDaNota(999999), 0);
        const auto mdfe = SaidasEdoc::LeDadosMDFe(1);
        QVERIFY(mdfe);
        QCOMPARE(mdfe->codigoEmpresa, 73);
        QCOMPARE(mdfe->modelo, QStringLiteral("58"));
        QCOMPARE(SaidasEdoc::LeDadosMDFe(2), std::nullopt);
    }

    // The commands with the form's parts as recorders: the dialog closed without confirming sends
    // nothing and gives the buttons back; the export logs each step and where it went.
    void comandosSemConfirmacao() {
        QStringList passos;
        AmbienteSaidas a = ambiente(passos, {8105});
        a.abreCancelamento = [&] { passos << QStringLiteral("dialogo"); };
        const int antes = int(m_fake.requisicoes().size());
        SaidasEdoc s = saidas();
        cancelarFacade(a, s);
        QCOMPARE(int(m_fake.requisicoes().size()), antes);
        QCOMPARE(passos, (QStringList{"sel", "?Deseja realmente Cancelar esta(s) NFe(s)?", "limpa", "botoes 0", "dialogo",
                                      "botoes 1"}));
        QCOMPARE(situacao(8105), QStringLiteral("A"));
        passos.clear();
        // An empty selection warns, logs the same text in red, and gives the buttons back.
        AmbienteSaidas vazio = ambiente(passos, {});
        exportarXmlFacade(vazio, s);
        QCOMPARE(passos, (QStringList{"sel", "!Atenção! Selecione uma nota para prosseguir! ", "botoes 1"}));
        QCOMPARE(m_log.last(), (LinhaLog{QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), CorLog::Vermelho}));
    }

    // The folder chooser returns the temporary folder; the export logs its path in green and
    // re-enables the buttons last.
    void exportacaoPeloComando() {
        QTemporaryDir pasta;
        fakes::NFeFake::Estado e;
        e.situacao = QStringLiteral("AUTORIZADA");
        e.xml = QStringLiteral("<nfeProc><xNome>Pão de Açúcar</xNome></nfeProc>");
        m_fake.nfe().documentos.insert(kFalhaPdf, e);
        QStringList passos;
        AmbienteSaidas a = ambiente(passos, {8105});
        a.escolhePasta = [&] { return pasta.path(); };
        SaidasEdoc s = saidas();
        exportarXmlFacade(a, s);
        QCOMPARE(m_log.last(), (LinhaLog{QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta.path(), CorLog::Verde}));
        QFile f(pasta.filePath(kFalhaPdf + QStringLiteral(".xml")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), e.xml.toUtf8());
        QCOMPARE(passos.last(), QStringLiteral("botoes 1"));
    }

    // 10 May is open and passes; 11 May is closed and 12 May has no row, so both throw.
    void dataFaturamento() {
        SaidasEdoc::ValidaDataFaturamento(QDate(2024, 5, 10), QDate(2024, 5, 10), 73);
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, SaidasEdoc::ValidaDataFaturamento(QDate(2024, 5, 11), QDate(2024, 5, 11), 73));
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, SaidasEdoc::ValidaDataFaturamento(QDate(2024, 5, 12), QDate(2024, 5, 12), 73));
        // The first argument is the billing date and the second the exit date; an exit before
        // billing throws, and the message quotes both dates.
        try {
            SaidasEdoc::ValidaDataFaturamento(QDate(2024, 5, 10), QDate(2024, 5, 9), 73);
            QFAIL("aceitou");
        } catch (const ErroEdoc& e) {
            QVERIFY(e.mensagem().contains(QStringLiteral("(Data Saída Nota: 09/05/2024 Data de Faturamento: 10/05/2024)")));
        }
    }
};

// QTEST_MAIN builds the application object that suits the Qt modules linked in, then runs the
// slots.
QTEST_MAIN(TstEdocsSaidas)
#include "tst_edocs_saidas.moc"
