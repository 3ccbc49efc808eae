// Written from the outside: the point-of-sale coupons' rules read against what the clerk and the
// database would see (send checks and result, contingency answers, the consult reader, the
// cancellation and voiding readers, settling, printing requests, modes, the SAT station's answers
// and text tables), and the SAT station's query and the row setters on the stand-in database.
#include "FakeManagerEdoc.h"
#include "NFCeFake.h"
#include "RegrasPDV.h"
#include "RoteiroPDV.h"
#include "TSAT.h"

#include <QTextEdit>

#include "boundfixture.h"
#include "pdvfixture.h"

#include "db/database.h"

#include <QtTest>

using namespace brexa::edocs::pdv;
using brexa::edocs::ErroManagerEdoc;
using brexa::edocs::TFormaEmissao;
using brexa::edocs::TRetornoManager;

namespace {
// Builds the emission form the send checks read. Code 1 is the normal send in every row here;
// codes 5 and 9 are the contingency sends, and for those the reason is the field whose blankness
// is tested.
TFormaEmissao forma(int codigo, const QString& descricao, const QString& motivo) {
    TFormaEmissao f;
    f.codigo = codigo;
    f.descricao = descricao;
    f.MotivoContingencia = motivo;
    return f;
}
// The clerk's text of whatever the call raised; "" when it raised nothing.
template <typename F> QString erroDe(F&& f) {
    // Only exceptions derived from std::exception are caught, so any other throw still reaches
    // QtTest and fails the test outright.
    try {
        f();
    } catch (const std::exception& e) {
        return brexa::edocs::TextoErro(e);
    }
    // An empty string means nothing was raised. Callers such as satRespostasRuins and
    // leitorNaoAltera rely on isEmpty() to tell a refusal from an accepted call.
    return {};
}
// A 44-character access key shared by the readers and printing tests. chaveValida accepts it as
// the valid case, and ignorarModo builds its offline variant by changing a single character of it.
const QString kChave = QStringLiteral("35240312345678000195650010000006011000006019");
} // namespace

// These declarations let QTest::addColumn and QFETCH carry the enum types in data rows.
// DesfechoNFe::Tipo has none, so envioDesfechos passes it as an int and casts it back.
Q_DECLARE_METATYPE(AcaoSituacaoNFCe)
Q_DECLARE_METATYPE(DestinoLog)
Q_DECLARE_METATYPE(AcaoReenvioNFCe)
Q_DECLARE_METATYPE(PedidoImpressaoNFCe::Metodo)
Q_DECLARE_METATYPE(PedidoImpressaoNFCe::Arquivo)

class TstExternoPdv : public QObject {
    Q_OBJECT
    BoundFixture m_f;
    // Answers the NFC-e send and cancel calls and records each request. postagens counts those
    // recorded paths, and porChave, recusaCancelamento and the rules steer what it answers.
    brexa::fakes::FakeManagerEdoc m_fake;
    // A second instance with estacaoSAT set. It answers the SAT station's queries from its
    // cuponsSAT table, keyed by the coupon id as text.
    brexa::fakes::FakeManagerEdoc m_estacao;
    // Credentials handed to every TSAT built here. satConsultaCancelado checks that the last field
    // never shows up in the answer's description.
    const CookieSAT m_cookie{"99888777000166", "G1", "caixa", "segredo-sat"};

    // Returns one value as text through the fixture's test connection, so numbers compare as
    // strings. For example, numero_documento comes back as "4242".
    QString valor(const QString& sql) { return m_f.m_tdb.value(sql); }

    // A coupon in typing on station 8 (no SAT settings), one item paid in cash.
    QString cupomDigitacao(int id) {
        // A 25-character prefix, the id zero-padded to 9 digits and a 10-character tail make 44
        // characters. For id 930 the middle is "000000930"; envioAutorizadoECancelamento checks
        // the size is 44.
        const QString chave = QStringLiteral("3524031234567800019565001%1%2").arg(id, 9, 10, QLatin1Char('0')).arg("1000000010");
        // Inserts the coupon in situation 'D' for company 81 and station 8, matching
        // setarParametrosEDocNFCe(81, ..., 8) in the tests. It adds one 4.00 item and one 4.00
        // receipt. Item and receipt ids are id*100, for example 93000 for coupon 930, so coupons
        // with different ids never share them.
        m_f.m_tdb.exec(QStringLiteral(
            "INSERT INTO brexa_pdv.cupom (id_cupom, codigo_empresa, situacao, chave_acesso, numero_cupom, serie, "
            "sequencial_pdv, criacao_user, criacao_data, tipo_emissao_nfce, data_emissao, cpf) VALUES (%1, 81, 'D', "
            "'%2', %1, '1', 8, 'CAIXA8', brexa.sysdate() - interval '1 hour', 1, brexa.sysdate() - interval '1 hour', "
            "'00000000000');"
            "INSERT INTO brexa_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, id_produto, "
            "codigo_natureza_operacao, quantidade, valor_unitario, valor_bruto, icms_cst, origem, pis_cst, cofins_cst) "
            "VALUES (%1 * 100, %1, 1, 2, '5102', 1, 4.00, 4.00, '102', 0, '49', '49');"
            "INSERT INTO brexa_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, origem, "
            "valor) VALUES (%1 * 100, %1, 1, 'M', 4.00);").arg(id).arg(chave));
        // Callers use the key to register an outcome in porChave or to cancel the coupon.
        return chave;
    }
    // Counts every recorded request whose path contains the fragment. Requests from earlier tests
    // count too, so callers clear the record with limpaRequisicoes before the step they measure.
    int postagens(const QByteArray& trecho) {
        int n = 0;
        for (const auto& r : m_fake.requisicoes())
            if (r.caminho.contains(trecho)) ++n;
        return n;
    }

private slots:
    // Both managers must be listening before the fixture is bound, because FixturePDV is built
    // from their ports. A port of 0 from inicia fails the QVERIFY and stops the whole run.
    void initTestCase() {
        m_fake.nfce();
        m_estacao.nfce().estacaoSAT = true;
        const quint16 porta = m_fake.inicia();
        const quint16 portaSAT = m_estacao.inicia();
        QVERIFY(porta && portaSAT);
        m_f.bindAfter(FixturePDV(porta, portaSAT));
    }
    // Releases the fixture once after the last test slot.
    void cleanupTestCase() { m_f.release(); }

    // --- Send checks and result -------------------------------------------------------------------
    void validarSituacaoEnvio_data() {
        // The expected count adds one warning when the situation is not 'D'. It adds another when
        // the code is not 1 and the reason is blank after trimming; "   " counts as blank.
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<int>("avisos");
        QTest::newRow("typing normal") << "D" << 1 << "" << 0;
        QTest::newRow("typing contingency with reason") << "D" << 9 << "queda" << 0;
        QTest::newRow("typing contingency blank reason") << "D" << 9 << "   " << 1;
        QTest::newRow("processing normal") << "P" << 1 << "" << 1;
        // Both rules fire here, so the send-in-typing warning comes first and the reason warning
        // last.
        QTest::newRow("processing contingency blank: both") << "P" << 5 << "" << 2;
        QTest::newRow("authorised") << "A" << 1 << "" << 1;
    }
    // The warnings are ordered: the situation warning, when present, is always first, and the
    // reason warning, when present, is last. Rows with code 1 check only the first.
    void validarSituacaoEnvio() {
        QFETCH(QString, situacao);
        QFETCH(int, codigo);
        QFETCH(QString, motivo);
        QFETCH(int, avisos);
        const QStringList r = ValidarSituacaoEnvioNFCe(situacao, forma(codigo, "X", motivo));
        QCOMPARE(int(r.size()), avisos);
        if (situacao != "D")
            QCOMPARE(r.first(), QStringLiteral("Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão "
                                               "resolver caso tenha NFCe em Processamento."));
        if (avisos && codigo != 1)
            QCOMPARE(r.last(), QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
    }

    // Each row gives the authority's text, the resulting situation, the form code and whether the
    // contingency was accepted, and expects whether the coupon counts as sent.
    void resultadoEnvio_data() {
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<bool>("aceita");
        QTest::addColumn<bool>("enviado");
        QTest::newRow("authorised") << "Autorizado o uso da NFCe" << "A" << 1 << false << true;
        QTest::newRow("denied") << "Uso Denegado" << "G" << 1 << false << true;
        QTest::newRow("rejected normal") << "Rejeicao: x" << "D" << 1 << false << false;
        QTest::newRow("processing normal") << "Lote em processamento" << "P" << 1 << false << false;
        // An exception text, written either as one word or in capitals with a space, makes the
        // send fail even when the situation is 'A'.
        QTest::newRow("exception exact") << "EspdManException: x" << "A" << 1 << false << false;
        QTest::newRow("exception upper") << "ESPDMAN EXCEPTION" << "A" << 1 << false << false;
        // In contingency (code 5), an accepted contingency with the coupon still in 'D' counts as
        // sent. A rejection that was not accepted is discarded and does not count.
        QTest::newRow("contingency accepted") << "NFCe emitida em Contingência FS-DA" << "D" << 5 << true << true;
        QTest::newRow("contingency rejected, discarded") << "Rejeicao: x" << "D" << 5 << false << false;
    }
    void resultadoEnvio() {
        QFETCH(QString, descricao);
        QFETCH(QString, situacao);
        QFETCH(int, codigo);
        QFETCH(bool, aceita);
        QFETCH(bool, enviado);
        QCOMPARE(ResultadoEnvioNFCe(descricao, situacao, codigo, aceita), enviado);
    }

    // left(34) + "9" + mid(35) keeps all 44 characters and replaces only index 34. The row names
    // call that key offline.
    void ignorarModo_data() {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<bool>("ignora");
        const QString offline = kChave.left(34) + "9" + kChave.mid(35);
        // The mode is ignored only for the offline key under the normal send code 1. An offline
        // send (9), a normal key, an empty key and a key too short to reach index 34 all give
        // false.
        QTest::newRow("offline key, normal send") << offline << 1 << true;
        QTest::newRow("offline key, offline send") << offline << 9 << false;
        QTest::newRow("normal key") << kChave << 1 << false;
        QTest::newRow("no key") << "" << 1 << false;
        QTest::newRow("short key") << "3524" << 1 << false;
    }
    void ignorarModo() {
        QFETCH(QString, chave);
        QFETCH(int, codigo);
        QFETCH(bool, ignora);
        QCOMPARE(IgnorarModo(chave, codigo), ignora);
    }

    // --- Contingency reading of the consult --------------------------------------------------------
    void contingenciaAceita_data() {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("FS-DA registered 999, lower case") << "FS-DA" << "p|k|999|registrada|x" << true;
        QTest::newRow("FS-DA registered only") << "FS-DA" << "p|k|100|REGISTRADA" << false;
        QTest::newRow("DPEC all three") << "DPEC" << "p|k|124|Recebido|dpec" << true;
        QTest::newRow("DPEC without 124") << "DPEC" << "p|k|100|Recebido|dpec" << false;
        QTest::newRow("OFFLINE registered") << "OFFLINE" << "x|registrada" << true;
        QTest::newRow("OFFLINE other") << "OFFLINE" << "x|AUTORIZADA" << false;
        QTest::newRow("FSDA always") << "FSDA" << "" << true;
        QTest::newRow("offline contingency always") << "Contingencia Offline" << "anything" << true;
        QTest::newRow("normal never") << "Normal" << "REGISTRADA 999 DPEC 124 RECEBIDO" << false;
    }
    void contingenciaAceita() {
        QFETCH(QString, modo);
        QFETCH(QString, resposta);
        QFETCH(bool, aceita);
        QCOMPARE(ContingenciaAceita(modo, resposta), aceita);
    }

    // Each row gives the mode, the send type (0 for NFC-e, 1 for NF-e) and the situation word in
    // the answer. It expects the code, the situation letter or word and the description the
    // coupon's answer ends up with.
    void montarRetorno_data() {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("situacaoResposta");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("descricao");
        QTest::newRow("FS-DA") << "FS-DA" << 0 << "REGISTRADA" << "999" << "REGISTRADA"
                               << "NFCe emitida em Contingência FS-DA";
        QTest::newRow("FS-DA as NF-e") << "FS-DA" << 1 << "REGISTRADA" << "999" << "REGISTRADA"
                                       << "NFe emitida em Contingência FS-DA";
        // OFFLINE turns the registered answer into the letter 'R' and the situation description
        // "Em Digitação".
        QTest::newRow("OFFLINE") << "OFFLINE" << 0 << "REGISTRADA" << "999" << "R" << "NFCe emitida em Contingência OFFLINE";
        QTest::newRow("FSDA registered stays") << "FSDA" << 0 << "REGISTRADA" << "999" << "REGISTRADA"
                                               << "NFCe emitida em Contingência FSDA";
        // With FSDA, only a REGISTRADA answer keeps its word; any other word becomes 'P' with the
        // description "Processamento".
        QTest::newRow("FSDA other: processing") << "FSDA" << 0 << "RECEBIDA" << "999" << "P"
                                                << "NFCe emitida em Contingência FSDA";
        QTest::newRow("normal untouched") << "Normal" << 0 << "REGISTRADA" << "999" << "REGISTRADA" << "Registrada";
    }
    void montarRetorno() {
        QFETCH(QString, modo);
        QFETCH(int, tipo);
        QFETCH(QString, situacaoResposta);
        QFETCH(QString, codigo);
        QFETCH(QString, situacao);
        QFETCH(QString, descricao);
        // The answer's fields are protocol, key, code 999, description, situation, then the
        // remaining fields. The 601 is the document number, and PCANC sits in the
        // cancellation-protocol field.
        const QString resposta = "P1|" + kChave + "|999|Registrada|" + situacaoResposta +
                                 "|N||||601|1|PCANC|<xml/>";
        bool aceita = false;
        // The 601 argument becomes id_documento and "|" is the delimiter. aceita is an output that
        // receives the ContingenciaAceita verdict for this answer.
        const TRetornoManager r = MontarRetornoNFCe(resposta, modo, TTipoEnvioNFCe(tipo), 601, "|", {}, &aceita);
        QCOMPARE(r.codigoRetorno, codigo);
        QCOMPARE(r.situacao, situacao);
        QCOMPARE(r.descricaoRetorno, descricao);
        QCOMPARE(r.id_documento, 601.0);
        QCOMPARE(r.protocolo, QStringLiteral("P1"));
        QCOMPARE(r.chaveAcesso, kChave);
        // The cancellation protocol is not carried into the coupon's answer.
        QCOMPARE(r.protocoloCancelamento, QString());
        if (modo == "OFFLINE") QCOMPARE(r.descricaoSituacao, QStringLiteral("Em Digitação"));
        if (situacao == "P") QCOMPARE(r.descricaoSituacao, QStringLiteral("Processamento"));
        if (modo != "Normal") QCOMPARE(r.descricaoFormaEmissao, modo);
        // Every non-Normal row here carries 999 with REGISTRADA or uses FSDA, so each of them
        // comes out accepted.
        QCOMPARE(aceita, modo != "Normal");
    }

    // Maps the situation the consult returned to what the coupon row should do next.
    void atualizarSituacao_data() {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<AcaoSituacaoNFCe>("acao");
        QTest::newRow("A") << "A" << AcaoSituacaoNFCe::Autorizar;
        QTest::newRow("G") << "G" << AcaoSituacaoNFCe::AutorizarDenegar;
        QTest::newRow("P") << "P" << AcaoSituacaoNFCe::Processamento;
        QTest::newRow("D") << "D" << AcaoSituacaoNFCe::DescartarDigitacao;
        QTest::newRow("R") << "R" << AcaoSituacaoNFCe::Digitacao;
        QTest::newRow("ENVIADA") << "ENVIADA" << AcaoSituacaoNFCe::Digitacao;
        QTest::newRow("RECEBIDA") << "RECEBIDA" << AcaoSituacaoNFCe::Digitacao;
        QTest::newRow("REGISTRADA") << "REGISTRADA" << AcaoSituacaoNFCe::Digitacao;
        // An empty situation, 'R' and the transport words all send the coupon back to typing.
        QTest::newRow("empty") << "" << AcaoSituacaoNFCe::Digitacao;
        QTest::newRow("C") << "C" << AcaoSituacaoNFCe::Nada;
        // The letters are matched with case: 'a' is not 'A' and leads to no action, just like 'C'.
        QTest::newRow("lower a") << "a" << AcaoSituacaoNFCe::Nada;
    }
    void atualizarSituacao() {
        QFETCH(QString, situacao);
        QFETCH(AcaoSituacaoNFCe, acao);
        QCOMPARE(AtualizarSituacaoNFCe(situacao), acao);
    }

    // --- The coupon log ---------------------------------------------------------------------------
    void destinoLog_data() {
        QTest::addColumn<int>("origem");
        QTest::addColumn<QString>("ocorrencia");
        QTest::addColumn<double>("id");
        QTest::addColumn<bool>("fita");
        QTest::addColumn<DestinoLog>("destino");
        // From the manager, only "Gravar" reaches a stored log, by appending to the sale log. Any
        // other line goes to the fita alone.
        QTest::newRow("manager, a line: fita only") << 1 << "Enviando" << 601.0 << true << DestinoLog::Nenhum;
        QTest::newRow("manager, Gravar: appended") << 1 << "Gravar" << 601.0 << true << DestinoLog::LogVendaAcrescido;
        QTest::newRow("pdv with fita") << 0 << "Enviando" << 601.0 << true << DestinoLog::LogVenda;
        QTest::newRow("pdv without fita") << 0 << "Enviando" << 601.0 << false << DestinoLog::LogEnvio;
        QTest::newRow("thread with fita") << 2 << "Enviando" << 601.0 << true << DestinoLog::LogVenda;
        // An id of 0 means no coupon, so nothing is stored, whatever the origin or the fita.
        QTest::newRow("no coupon") << 0 << "Consultando" << 0.0 << true << DestinoLog::Nenhum;
    }
    void destinoLog() {
        QFETCH(int, origem);
        QFETCH(QString, ocorrencia);
        QFETCH(double, id);
        QFETCH(bool, fita);
        QFETCH(DestinoLog, destino);
        QCOMPARE(DestinoRegistroLog(TOrigemEnvio_Log(origem), ocorrencia, id, fita), destino);
    }
    // A fita line is the text indented by three spaces, so an empty text yields the indent alone.
    // "Gravar" yields no line at all.
    void linhaFita() {
        QCOMPARE(LinhaFita("Enviando arquivo..."), std::optional<QString>("   Enviando arquivo..."));
        QCOMPARE(LinhaFita("Gravar"), std::optional<QString>());
        QCOMPARE(LinhaFita(""), std::optional<QString>("   "));
    }

    // --- Consult reader -----------------------------------------------------------------------------
    void interpretar_data() {
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("letra");
        QTest::newRow("authorised") << "Autorizado o uso da NF-e" << "autorizada" << "A";
        QTest::newRow("cancelled") << "Cancelamento homologado" << "CANCELADA" << "C";
        QTest::newRow("denied") << "Uso Denegado" << "DENEGADA" << "G";
        QTest::newRow("rejected") << "Rejeicao: CNPJ invalido" << "REJEITADA" << "D";
        QTest::newRow("voided") << "Inutilizado" << "INUTILIZADA" << "D";
        QTest::newRow("rejected duplicate") << "Rejeicao: Duplicidade de NF-e" << "REJEITADA" << "P";
        QTest::newRow("timed out, any case") << "operation timed out" << "REJEITADA" << "P";
        // The accented capitals match the table as written.
        QTest::newRow("not in the base, accented") << "Rejeicao: NÃO CONSTA NA BASE DE DADOS DA SEFAZ" << "REJEITADA"
                                                   << "P";
        // The same words in lower case do not match, because the case folding does not map 'ã' to
        // 'Ã' here. The plain rejection then leads to 'D'.
        QTest::newRow("accent of another case is not a match") << "Rejeicao: não consta na base de dados da sefaz"
                                                               << "REJEITADA" << "D";
        // "NULL" in any case, with an empty or rejected situation, becomes 'P'. An authorised
        // situation keeps its 'A'.
        QTest::newRow("NULL with empty situation") << "NULL" << "" << "P";
        QTest::newRow("NULL authorised stays") << "null" << "AUTORIZADA" << "A";
        QTest::newRow("NULL rejected") << "Null" << "REJEITADA" << "P";
        QTest::newRow("sent") << "Enviado" << "RECEBIDA" << "P";
        // A word outside the table with RECEBIDA is stored as the raw word, not as a letter.
        QTest::newRow("other word stays") << "Aguardando" << "RECEBIDA" << "RECEBIDA";
    }
    void interpretar() {
        QFETCH(QString, descricao);
        QFETCH(QString, situacao);
        QFETCH(QString, letra);
        // The answer has 13 fields, and the last one is XML that itself contains "|".
        // digitoChaveAcesso is expected to be the key's final character.
        const QString resposta = "135240000001|" + kChave + "|100|" + descricao + "|" + situacao +
                                 "|1|a@b.c||15/03/2024 10:20:30|601|1|PC|<nfe>x|y</nfe>";
        const TRetornoManager r = InterpretarRetornoNFCe(resposta, 601, "|");
        QCOMPARE(r.situacao, letra);
        QCOMPARE(r.id_documento, 601.0);
        QCOMPARE(r.protocolo, QStringLiteral("135240000001"));
        QCOMPARE(r.chaveAcesso, kChave);
        QCOMPARE(r.digitoChaveAcesso, QStringLiteral("9"));
        QCOMPARE(r.codigoRetorno, QStringLiteral("100"));
        QCOMPARE(r.descricaoRetorno, descricao);
        QCOMPARE(r.eMailEnviado, QStringLiteral("1"));
        QCOMPARE(r.destinatariosEmail, QStringLiteral("a@b.c"));
        QCOMPARE(r.dataAutorizacao, QStringLiteral("15/03/2024 10:20:30"));
        QCOMPARE(r.numero_documento, QStringLiteral("601"));
        QCOMPARE(r.serie_documento, QStringLiteral("1"));
        QCOMPARE(r.protocoloCancelamento, QStringLiteral("PC"));
        // The recipient XML keeps the delimiter it holds.
        QCOMPARE(r.xmlDestinatario, QStringLiteral("<nfe>x|y</nfe>"));
    }
    // Exercises the edge shapes of the consult answer: empty, short, shorter than full, and a
    // multi-character delimiter.
    void interpretarRespostas() {
        // An empty answer: a key the manager does not know.
        const TRetornoManager vazio = InterpretarRetornoNFCe("", 601, "|");
        QCOMPARE(vazio.situacao, QString());
        QCOMPARE(vazio.chaveAcesso, QString());
        QCOMPARE(vazio.protocolo, QString());
        // A short answer is refused, naming the coupon.
        try {
            // Three fields are too few. The error type is RespostaInvalida and the message names
            // the id passed in.
            InterpretarRetornoNFCe("P1|K1|100", 601, "|");
            QFAIL("a three-field answer was read");
        } catch (const ErroManagerEdoc& e) {
            QCOMPARE(e.tipo(), ErroManagerEdoc::Tipo::RespostaInvalida);
            QVERIFY2(e.mensagem().contains("601"), qPrintable(e.mensagem()));
        }
        // Serie is the rest when no delimiter follows it.
        const TRetornoManager curto = InterpretarRetornoNFCe("P|K|100|Autorizado|AUTORIZADA|0||||10|2", 7, "|");
        QCOMPARE(curto.serie_documento, QStringLiteral("2"));
        QCOMPARE(curto.protocoloCancelamento, QString());
        QCOMPARE(curto.xmlDestinatario, QString());
        // A multi-character delimiter.
        const TRetornoManager longo =
            InterpretarRetornoNFCe("P##K##100##Autorizado##AUTORIZADA##0######15/03/2024##10##2", 7, "##");
        QCOMPARE(longo.situacao, QStringLiteral("A"));
        QCOMPARE(longo.numero_documento, QStringLiteral("10"));
    }

    // Fills in the authorisation text from the return code, or from a description that is just
    // "100".
    void descricaoAutorizacao_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("NFC-e 100") << 0 << "100" << "Autorizado o uso" << "Autorizado o uso da NFCe";
        QTest::newRow("NFC-e description 100") << 0 << "" << "100" << "Autorizado o uso da NFCe";
        // Code 150 for an NFC-e adds the late-authorisation suffix. For an NF-e (type 1) it gives
        // the plain NFe text instead.
        QTest::newRow("NFC-e late 150") << 0 << "150" << "x"
                                        << "Autorizado o uso da NFCe, Autorização Fora Do Prazo";
        QTest::newRow("NF-e 150") << 1 << "150" << "x" << "Autorizado o uso da NFe";
        QTest::newRow("rejected untouched") << 0 << "204" << "Duplicidade" << "Duplicidade";
    }
    void descricaoAutorizacao() {
        QFETCH(int, tipo);
        QFETCH(QString, codigo);
        QFETCH(QString, descricao);
        QFETCH(QString, esperado);
        TRetornoManager r;
        r.codigoRetorno = codigo;
        r.descricaoRetorno = descricao;
        DescricaoAutorizacao(r, TTipoEnvioNFCe(tipo));
        QCOMPARE(r.descricaoRetorno, esperado);
    }

    // Removes the CDATA wrapper without regard to case, and also a trailing "\\linedelimiter"
    // marker; the C++ literal holds two backslashes. Text without a wrapper loses only its first
    // "]]>".
    void limparCDATA_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("limpo");
        QTest::newRow("wrapped") << "<![CDATA[<nfeProc/>]]>" << "<nfeProc/>";
        QTest::newRow("wrapped, line marker") << "<![CDATA[<a/>\\\\linedelimiter]]>" << "<a/>";
        QTest::newRow("lower-case marker") << "<![cdata[<a/>]]>" << "<a/>";
        QTest::newRow("plain") << "<a/>" << "<a/>";
        QTest::newRow("only the first closing") << "<a>]]>]]></a>" << "<a>]]></a>";
        QTest::newRow("empty") << "" << "";
    }
    void limparCDATA() {
        QFETCH(QString, texto);
        QFETCH(QString, limpo);
        QCOMPARE(LimparCDATA(texto), limpo);
    }

    // --- Cancellation and voiding answers ---------------------------------------------------------
    void cancelamentoEInutilizacao() {
        const TRetornoManager c = LerRetornoCancelamento("135240000009|135|Evento registrado|e vinculado", "|");
        QCOMPARE(c.protocoloCancelamento, QStringLiteral("135240000009"));
        QCOMPARE(c.codigoRetorno, QStringLiteral("135"));
        QCOMPARE(c.descricaoRetorno, QStringLiteral("Evento registrado|e vinculado"));
        // The voiding reader puts field 0 in protocolo and keeps the whole answer in
        // retorno_completo.
        const QString resp = QStringLiteral("1352400|102|Inutilizacao de numero homologado");
        const TRetornoManager i = LerRetornoInutilizacao(resp, "|");
        QCOMPARE(i.protocolo, QStringLiteral("1352400"));
        QCOMPARE(i.codigoRetorno, QStringLiteral("102"));
        QCOMPARE(i.descricaoRetorno, QStringLiteral("Inutilizacao de numero homologado"));
        QCOMPARE(i.retorno_completo, resp);
    }
    // An error message is returned when code 102 is missing, when the text starts with a rejection
    // in either spelling and any case, or when the code field is exactly "EXCEPTION". The message
    // is everything after the second delimiter.
    void validarInutilizacao_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("erro");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("granted") << "P1|102|Inutilizacao homologada" << false << "";
        QTest::newRow("no 102") << "P1|241|Um numero da faixa ja foi utilizado" << true
                                << "Um numero da faixa ja foi utilizado";
        QTest::newRow("102 but rejection, lower case") << "P1|102|rejeicao: x" << true << "rejeicao: x";
        QTest::newRow("102 but Rejeição") << "P1|102|REJEIÇÃO: y" << true << "REJEIÇÃO: y";
        QTest::newRow("EXCEPTION exact") << "P1|EXCEPTION|falhou |102|" << true << "falhou |102|";
        // "Exception" in the description, rather than in the code field, does not refuse a 102.
        QTest::newRow("Exception other case passes") << "P1|102|Exception note" << false << "";
    }
    void validarInutilizacao() {
        QFETCH(QString, resposta);
        QFETCH(bool, erro);
        QFETCH(QString, mensagem);
        const std::optional<QString> r = ValidarRetornoInutilizacao(resposta, "|");
        QCOMPARE(r.has_value(), erro);
        if (erro) QCOMPARE(*r, mensagem);
    }

    // Accepts only dd/MM/yyyy, with an optional HH:mm or HH:mm:ss. ISO dates, impossible days and
    // empty text give nullopt.
    void dataManager_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("valida");
        QTest::addColumn<QDate>("data");
        QTest::addColumn<QTime>("hora");
        QTest::newRow("full") << "15/03/2024 10:20:30" << true << QDate(2024, 3, 15) << QTime(10, 20, 30);
        QTest::newRow("no seconds") << "15/03/2024 10:20" << true << QDate(2024, 3, 15) << QTime(10, 20);
        QTest::newRow("date only") << "15/03/2024" << true << QDate(2024, 3, 15) << QTime(0, 0);
        // Sao Paulo's clocks skipped 00:00 to 01:00 on 4 Nov 2018: the wall clock as written stays.
        QTest::newRow("DST start midnight hour") << "04/11/2018 00:30:00" << true << QDate(2018, 11, 4)
                                                 << QTime(0, 30);
        QTest::newRow("ISO refused") << "2024-03-15" << false << QDate() << QTime();
        QTest::newRow("impossible day") << "31/02/2024" << false << QDate() << QTime();
        QTest::newRow("empty") << "" << false << QDate() << QTime();
    }
    void dataManager() {
        QFETCH(QString, texto);
        QFETCH(bool, valida);
        QFETCH(QDate, data);
        QFETCH(QTime, hora);
        const auto r = DataManager(texto);
        QCOMPARE(r.has_value(), valida);
        if (!valida) return;
        QCOMPARE(r->data, data);
        // A date-only text may come back with an invalid time, so an invalid time is treated as
        // midnight before comparing.
        QCOMPARE(r->hora.isValid() ? r->hora : QTime(0, 0), hora);
    }

    // --- Settling ------------------------------------------------------------------------------------
    void reenvio_data() {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<AcaoReenvioNFCe>("acao");
        QTest::addColumn<bool>("resolvivel");
        QTest::newRow("A") << "A" << AcaoReenvioNFCe::Autorizada << false;
        QTest::newRow("C") << "C" << AcaoReenvioNFCe::Cancelada << false;
        QTest::newRow("RECEBIDA") << "RECEBIDA" << AcaoReenvioNFCe::Resolver << true;
        QTest::newRow("ENVIADA") << "ENVIADA" << AcaoReenvioNFCe::Resolver << true;
        QTest::newRow("REGISTRADA") << "REGISTRADA" << AcaoReenvioNFCe::Resolver << true;
        QTest::newRow("P") << "P" << AcaoReenvioNFCe::Resolver << true;
        // 'D' leads to a fresh consult but is not resolvable. REJEITADA leads to a consult and is
        // resolvable.
        QTest::newRow("D") << "D" << AcaoReenvioNFCe::ConsultarDeNovo << false;
        QTest::newRow("REJEITADA") << "REJEITADA" << AcaoReenvioNFCe::ConsultarDeNovo << true;
        QTest::newRow("unknown key") << "" << AcaoReenvioNFCe::Reenviar << false;
    }
    void reenvio() {
        QFETCH(QString, situacao);
        QFETCH(AcaoReenvioNFCe, acao);
        QFETCH(bool, resolvivel);
        QCOMPARE(ReenviarNFCe(situacao), acao);
        QCOMPARE(SituacaoResolvivel(situacao), resolvivel);
    }
    // Only 'A' and 'C' stop a CFe resend. Empty, 'P' and any other situation resend it.
    void reenvioCFe() {
        QCOMPARE(ReenviarCFe("A"), AcaoReenvioCFe::Autorizada);
        QCOMPARE(ReenviarCFe("C"), AcaoReenvioCFe::Cancelada);
        QCOMPARE(ReenviarCFe(""), AcaoReenvioCFe::Reenviar);
        QCOMPARE(ReenviarCFe("P"), AcaoReenvioCFe::Reenviar);
    }
    // Decides whether a coupon is discarded after a failed resolve. With the message from the row,
    // only the rejection discards. The timeout row sets caminho and is kept.
    void descarteAposResolver_data() {
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("caminho");
        QTest::addColumn<bool>("descarta");
        QTest::newRow("rejection") << "Rejeicao: 539 Duplicidade" << false << true;
        QTest::newRow("handle not found") << "EspdManNFCeHandleNotFoundException: x" << false << false;
        QTest::newRow("contingency") << "O ManagerEdoc está em modo de contingência" << false << false;
        QTest::newRow("stand-by") << "EspdManNFCeStandByException y" << false << false;
        QTest::newRow("timeout on the way") << "Tempo esgotado" << true << false;
    }
    void descarteAposResolver() {
        QFETCH(QString, mensagem);
        QFETCH(bool, caminho);
        QFETCH(bool, descarta);
        QCOMPARE(DescartaAposFalhaResolver(mensagem, caminho), descarta);
    }
    // True for a late-date rejection and for the stand-by exception name in lower case, which is
    // matched without regard to case. False for an authorisation.
    void limpaResolver() {
        QVERIFY(LimpaResolverContingencia("Rejeicao: Data-Hora de Emissao atrasada"));
        QVERIFY(LimpaResolverContingencia("espdmannfcestandbyexception"));
        QVERIFY(!LimpaResolverContingencia("Autorizado o uso"));
    }

    // --- Printing ------------------------------------------------------------------------------------
    void impressao_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("forma");
        QTest::addColumn<QString>("tipoImpressao");
        QTest::addColumn<QString>("impressora");
        QTest::addColumn<PedidoImpressaoNFCe::Metodo>("metodo");
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<PedidoImpressaoNFCe::Arquivo>("arquivo");
        using M = PedidoImpressaoNFCe::Metodo;
        using A = PedidoImpressaoNFCe::Arquivo;
        const QString k = kChave;
        QTest::newRow("NF-e") << 1 << "E" << "I" << "" << M::Get
                              << "/ManagerAPIWeb/nfe/imprime?chavenota=" + k + "&url=1&ModoImpressao=PDF" << A::AbrePdf;
        // A printer name goes into the query with '+' for spaces, and the reprint adds TextoLivre
        // with "%20". The query keys' casing differs between branches and is pinned exactly here.
        QTest::newRow("E reprint") << 0 << "E" << "R" << "Caixa 7" << M::Get
                                   << "/ManagerAPIWeb/nfce/imprime?ChaveNota=" + k +
                                          "&Url=0&ModoImpressao=impressora&Impressora=Caixa+7&quantidade=1&TextoLivre="
                                          "SEGUNDA%20VIA"
                                   << A::Nenhum;
        // Without a printer, the Impressora parameter is left out entirely.
        QTest::newRow("E reprint no printer") << 0 << "E" << "R" << "" << M::Get
                                              << "/ManagerAPIWeb/nfce/imprime?ChaveNota=" + k +
                                                     "&Url=0&ModoImpressao=impressora&quantidade=1&TextoLivre=SEGUNDA%"
                                                     "20VIA"
                                              << A::Nenhum;
        // First prints in modes E and P produce no request.
        QTest::newRow("E first print") << 0 << "E" << "I" << "Caixa 7" << M::Nenhum << "" << A::Nenhum;
        QTest::newRow("P first print") << 0 << "P" << "I" << "" << M::Nenhum << "" << A::Nenhum;
        // A reprint in mode P posts a form to printmanager. Its lines are checked below.
        QTest::newRow("P reprint") << 0 << "P" << "R" << "" << M::PostPrintManager << "/ManagerAPIWeb/printmanager"
                                   << A::Nenhum;
        // Mode L fetches a URL and prints the PDF; a reprint adds TextoLivre.
        QTest::newRow("L first") << 0 << "L" << "I" << "" << M::Get << "/ManagerAPIWeb/nfce/imprime?chavenota=" + k + "&url=1"
                                 << A::ImprimePdf;
        QTest::newRow("L reprint") << 0 << "L" << "R" << "" << M::Get
                                   << "/ManagerAPIWeb/nfce/imprime?chavenota=" + k + "&url=1&TextoLivre=SEGUNDA%20VIA"
                                   << A::ImprimePdf;
        QTest::newRow("other mode") << 0 << "X" << "R" << "" << M::Nenhum << "" << A::Nenhum;
    }
    void impressao() {
        QFETCH(int, tipo);
        QFETCH(QString, forma);
        QFETCH(QString, tipoImpressao);
        QFETCH(QString, impressora);
        QFETCH(PedidoImpressaoNFCe::Metodo, metodo);
        QFETCH(QString, caminho);
        QFETCH(PedidoImpressaoNFCe::Arquivo, arquivo);
        // The CNPJ and group reach only the printmanager form lines.
        const PedidoImpressaoNFCe p =
            ImpressaoNFCe(TTipoEnvioNFCe(tipo), forma, tipoImpressao, kChave, impressora, "12345678000195", "G1");
        QCOMPARE(p.metodo, metodo);
        QCOMPARE(p.caminho, caminho);
        QCOMPARE(p.arquivo, arquivo);
        if (metodo == PedidoImpressaoNFCe::Metodo::PostPrintManager)
            QCOMPARE(p.linhasForm, (QStringList{"chave=" + kChave, "Visao=TspdNFCe", "sincronizadopm=0",
                                                "cnpj=12345678000195", "grupo=G1"}));
    }
    // A valid key is exactly 44 characters of ASCII digits. Arabic-Indic digits are refused even
    // though Unicode classes them as digits.
    void chaveValida_data() {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<bool>("valida");
        QTest::newRow("44 digits") << kChave << true;
        QTest::newRow("43 digits") << kChave.left(43) << false;
        QTest::newRow("45 digits") << kChave + "1" << false;
        QTest::newRow("a path") << "../../../../../../../../../../etc/passwd1234567" << false;
        QTest::newRow("letter") << kChave.left(43) + "x" << false;
        QTest::newRow("arabic-indic digits") << QString(44, QChar(0x0663)) << false;
        QTest::newRow("empty") << "" << false;
    }
    void chaveValida() {
        QFETCH(QString, chave);
        QFETCH(bool, valida);
        QCOMPARE(ChaveValida(chave), valida);
    }

    // --- Modes ---------------------------------------------------------------------------------------
    void modos() {
        QCOMPARE(ModoManagerNFCe("1"), QStringLiteral("1"));
        QCOMPARE(ModoManagerNFCe("5"), QStringLiteral("FSDA"));
        QCOMPARE(ModoManagerNFCe("9"), QStringLiteral("10"));
        QCOMPARE(ModoManagerNFCe("2"), QString());
        QCOMPARE(ModoNFeParametros("FS-DA"), QStringLiteral("FSDA"));
        QCOMPARE(ModoNFeParametros("SVCAN"), QStringLiteral("SVCAN"));
        QCOMPARE(ModoNFeParametros("Qualquer"), QStringLiteral("Qualquer"));
        // A non-normal mode is described as a contingency and ends with "\r"; "normal" gets
        // neither.
        QCOMPARE(MensagemModoAlterado("FS-DA"),
                 QStringLiteral("Modo de Emissão alterado com sucesso para Contingência FS-DA\r"));
        QCOMPARE(MensagemModoAlterado("normal"), QStringLiteral("Modo de Emissão alterado com sucesso para normal"));
        QCOMPARE(MotivoOutroPDV(7, "queda"), QStringLiteral("Tipo Emissão Alterado pelo PDV:  7 Motivo: queda"));
        // The reason text is capped at 256 characters. The 400 x's are cut, and the prefix with
        // the station number survives.
        const QString longo = MotivoOutroPDV(7, QString(400, 'x'));
        QCOMPARE(int(longo.size()), 256);
        QVERIFY(longo.startsWith("Tipo Emissão Alterado pelo PDV:  7 Motivo: xxx"));
    }

    // --- SAT station's answers -------------------------------------------------------------------------
    void satEnvio_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("protocolo");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("descricao");
        QTest::newRow("P1|K1|06000|Emitido") << "P1|K1|06000|Emitido" << "P1" << "K1" << "06000" << "Emitido";
        QTest::newRow("description with delimiter") << "P1|K1|06000|Emitido|ok" << "P1" << "K1" << "06000" << "Emitido|ok";
        QTest::newRow("empty description") << "P1|K1|06001|" << "P1" << "K1" << "06001" << "";
    }
    void satEnvio() {
        QFETCH(QString, resposta);
        QFETCH(QString, protocolo);
        QFETCH(QString, chave);
        QFETCH(QString, status);
        QFETCH(QString, descricao);
        const RetornoEnvioSAT r = LeRetornoEnvio(resposta, "|");
        QCOMPARE(r.protocolo, protocolo);
        QCOMPARE(r.chave, chave);
        QCOMPARE(r.status, status);
        QCOMPARE(r.descricao, descricao);
    }
    // The reader column selects 0 for send, 1 for cancel and 2 for query. A missing delimiter
    // raises the delimiter-mismatch text. Query errors must name the coupon id "601" that was
    // passed in.
    void satRespostasRuins_data() {
        QTest::addColumn<int>("leitor");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("trecho");
        const QString neverStop = QStringLiteral("O Delimitador de arquivo, para documentos do tipo CFE, configurado no "
                                                 "sitema está diferente do Delimitador configurado no NeverStop, por "
                                                 "favor verifique.");
        QTest::newRow("send, no delimiter") << 0 << "P1;K1;06000;Emitido" << neverStop;
        // An empty fragment matches any text, so this row checks only that something was raised.
        QTest::newRow("send, short") << 0 << "P1|K1" << "";
        QTest::newRow("cancel, no delimiter") << 1 << "P1 07000" << neverStop;
        QTest::newRow("query, no delimiter") << 2 << "nada" << neverStop;
        QTest::newRow("query, short") << 2 << "K|x|06000|y|2024-03-10" << "601";
        QTest::newRow("query, day-month-year") << 2 << "K|x|06000|y|10/03/2024|10:20:30|123|a|b|Desc" << "601";
        QTest::newRow("query, impossible date") << 2 << "K|x|06000|y|2024-02-31|10:20:30|123|a|b|Desc" << "601";
    }
    void satRespostasRuins() {
        QFETCH(int, leitor);
        QFETCH(QString, resposta);
        QFETCH(QString, trecho);
        // erroDe returns "" when the reader accepted the answer, which makes the first QVERIFY
        // fail.
        const QString erro = erroDe([&] {
            if (leitor == 0) LeRetornoEnvio(resposta, "|");
            else if (leitor == 1) LeRetornoCancelamento(resposta, "|");
            else LeRetornoConsulta(resposta, "|", "601");
        });
        QVERIFY2(!erro.isEmpty(), "the bad answer was read");
        QVERIFY2(erro.contains(trecho), qPrintable(erro));
    }
    void satConsulta() {
        // The query fields used are 0 key, 2 status, 4 date, 5 time, 6 number and 9 description.
        // Later fields are ignored, and the yyyy-MM-dd date is returned as dd/MM/yyyy.
        const RetornoConsultaSAT c =
            LeRetornoConsulta("CFe3524|x|07000|y|2024-03-10|10:20:30|000123|a|b|Cancelado|resto|mais", "|", "601");
        QCOMPARE(c.chave, QStringLiteral("CFe3524"));
        QCOMPARE(c.status, QStringLiteral("07000"));
        QCOMPARE(c.dataEmissao, QStringLiteral("10/03/2024"));
        QCOMPARE(c.horaEmissao, QStringLiteral("10:20:30"));
        QCOMPARE(c.numeroCupom, QStringLiteral("000123"));
        QCOMPARE(c.descricao, QStringLiteral("Cancelado"));

        TRetornoManager r;
        r.situacao = "X";
        r.codigoRetorno = "9";
        r.descricaoRetorno = "antes";
        // Status 07000 overwrites the situation, code and description with the cancellation
        // triple, and also sets the key and number from the query.
        ResultadoConsultaSAT(c, r);
        QCOMPARE(r.situacao, QStringLiteral("C"));
        QCOMPARE(r.codigoRetorno, QStringLiteral("101"));
        QCOMPARE(r.descricaoRetorno, QStringLiteral("Cancelamento Homologado pelo SAT."));
        QCOMPARE(r.chaveAcesso, QStringLiteral("CFe3524"));
        QCOMPARE(r.numero_documento, QStringLiteral("000123"));

        RetornoConsultaSAT a = c;
        // Status 06000 gives 'A' with code 100.
        a.status = "06000";
        TRetornoManager ra;
        ResultadoConsultaSAT(a, ra);
        QCOMPARE(ra.situacao, QStringLiteral("A"));
        QCOMPARE(ra.codigoRetorno, QStringLiteral("100"));
        QCOMPARE(ra.descricaoRetorno, QStringLiteral("Autorizado o uso da CFe pelo SAT."));

        RetornoConsultaSAT o = c;
        // Any other status, such as 08000, leaves every field of the answer as it was before.
        o.status = "08000";
        TRetornoManager ro;
        ro.situacao = "X";
        ro.codigoRetorno = "9";
        ro.descricaoRetorno = "antes";
        ResultadoConsultaSAT(o, ro);
        QCOMPARE(ro.situacao, QStringLiteral("X"));
        QCOMPARE(ro.codigoRetorno, QStringLiteral("9"));
        QCOMPARE(ro.descricaoRetorno, QStringLiteral("antes"));
    }
    void satCancelamento() {
        // The cancel answer is protocol, status and then the rest as description.
        const RetornoCancelamentoSAT c = LeRetornoCancelamento("P9|07000|Cupom cancelado|x", "|");
        QCOMPARE(c.protocolo, QStringLiteral("P9"));
        QCOMPARE(c.status, QStringLiteral("07000"));
        QCOMPARE(c.descricao, QStringLiteral("Cupom cancelado|x"));
        const TRetornoManager ok = ResultadoCancelamentoSAT(c);
        QCOMPARE(ok.situacao, QStringLiteral("C"));
        QCOMPARE(ok.descricaoRetorno, QStringLiteral("Cupom cancelado|x"));
        // A status other than 07000 leaves the situation empty. The description is then framed
        // with "\r" and prefixed by the status and ": ".
        const TRetornoManager nao = ResultadoCancelamentoSAT(LeRetornoCancelamento("P9|07007|Prazo excedido", "|"));
        QCOMPARE(nao.situacao, QString());
        QCOMPARE(nao.descricaoRetorno, QStringLiteral("\r Problema ao Cancelar CFe pelo SAT. \r07007: Prazo excedido"));
    }

    // Accented Portuguese letters in both cases lose their accents, and º and ª become ".".
    // Letters outside the table, such as ñ, ï and ö, and symbols are kept.
    void replaceCaracteres_data() {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("ÁGUA ÉÜ") << "ÁGUA ÉÜ" << "AGUA EU";
        QTest::newRow("Nº and ª") << "Nº 1ª" << "N. 1.";
        QTest::newRow("lower") << "açúcar maçã pêssego" << "acucar maca pessego";
        QTest::newRow("all capitals") << "ÁÀÂÃÉÈÊËÍÌÎÓÒÔÕÚÙÛÜÇ" << "AAAAEEEEIIIOOOOUUUUC";
        QTest::newRow("others stay") << "ñ ï ö & <" << "ñ ï ö & <";
    }
    void replaceCaracteres() {
        QFETCH(QString, valor);
        QFETCH(QString, esperado);
        QCOMPARE(ReplaceCaracteres(valor), esperado);
    }

    // GerarTags appends "name=value" lines after what is already in the list. Values go through
    // ReplaceCaracteres and are trimmed, so " " gives "IM_C13=". A null value is skipped, and the
    // column whose value is "#FIM TAGS#" stops the output: neither it nor "depois" is written.
    void gerarTags() {
        brexa::edocs::LinhaTX2Valores l;
        l.coluna("xProd_I04", "ÁGUA ÉÜ Nº 1")
            .coluna("IM_C13", " ")
            .coluna("cEAN_I03", QVariant())
            .coluna("qCom_I08", "1.2345")
            .coluna("xCampo", "linha 1\nlinha 2 ")
            .coluna("fim", "#FIM TAGS#")
            .coluna("depois", "nao");
        QStringList t{"INCLUIR"};
        GerarTags(t, l);
        QCOMPARE(t.first(), QStringLiteral("INCLUIR"));
        QCOMPARE(t.mid(0, 4), (QStringList{"INCLUIR", "xProd_I04=AGUA EU N. 1", "IM_C13=", "qCom_I08=1.2345"}));
        QCOMPARE(int(t.size()), 5);
        // Only the absence of newlines and the trimmed trailing space are pinned, not what
        // replaces the newline.
        QVERIFY2(t.at(4).startsWith("xCampo=linha 1") && t.at(4).endsWith("linha 2") && !t.at(4).contains('\n'),
                 qPrintable(t.at(4)));
    }

    // falta indexes the campos array, and -1 clears nothing. The buyer's address fields are
    // checked only when cliente is true; the last row clears them with an anonymous buyer and
    // expects no refusal.
    void configuracaoSAT_data() {
        QTest::addColumn<int>("falta");
        QTest::addColumn<bool>("cliente");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("nothing missing") << -1 << true << "";
        QTest::newRow("port") << 0 << false
                              << "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba "
                                 "SAT.";
        QTest::newRow("address") << 1 << false
                                 << "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, "
                                    "aba SAT.";
        QTest::newRow("delimiter") << 2 << false
                                   << "O delimitador de campo utilizado na leitura do arquivo de retorno não está "
                                      "configurado na brexa_pdv.parametros campo sat_delimitador.";
        QTest::newRow("software house") << 3 << false << "O CNPJ da Software House não está parametrizado.";
        QTest::newRow("version") << 4 << false << "A versão do SAT utilizado não está parametrizada.";
        QTest::newRow("model") << 5 << false << "O modelo de documento utilizado para o SAT não está parametrizado.";
        QTest::newRow("signature") << 6 << false << "A assinatura do SAT não está parametrizada.";
        QTest::newRow("named buyer without state") << 7 << true
                                                   << "A UF do cliente não foi informada. Por favor verifique se o CEP do "
                                                      "cliente está cadastrado.";
        QTest::newRow("named buyer without town") << 8 << true
                                                  << "O município do cliente não foi informado. Por favor verifique se o "
                                                     "município está informado no cadastro do cliente.";
        QTest::newRow("named buyer without district") << 9 << true
                                                      << "O bairro do cliente não foi informado. Por favor verifique se o "
                                                         "bairro está informado no cadastro do cliente.";
        QTest::newRow("named buyer without street") << 10 << true
                                                    << "O endereço do cliente não foi informado. Por favor verifique se o "
                                                       "endereço está informado no cadastro do cliente.";
        QTest::newRow("anonymous buyer, no address") << 7 << false << "";
    }
    void configuracaoSAT() {
        QFETCH(int, falta);
        QFETCH(bool, cliente);
        QFETCH(QString, mensagem);
        ConfiguracaoSAT c{"8080", "10.0.0.7", "|", "99888777000166", "0.07", "59", "SIGN", cliente, "SP", "Campinas",
                          "Centro", "Rua Um"};
        // The array order matches falta and the checking order. Below 7, the loop clears falta
        // through 6 only, so the address stays filled. From 7 on, it clears falta through 10. For
        // example, falta 2 clears delimiter through signature and expects the delimiter message,
        // proving that the first gap in order wins.
        QString* campos[] = {&c.porta, &c.ip, &c.delimitador, &c.cnpjSoftwareHouse, &c.versao, &c.modelo, &c.assinatura,
                             &c.uf, &c.municipio, &c.bairro, &c.endereco};
        // The missing one and every later one: the first in order is the refusal.
        if (falta >= 0)
            for (int i = falta; i < 11; ++i)
                if (i < 7 || falta >= 7) campos[i]->clear();
        const auto r = ValidaConfiguracaoSAT(c);
        // value_or turns "nothing missing" into "", which matches the first row.
        QCOMPARE(r.value_or(QString()), mensagem);
    }
    // Mode E prints on a printer and adds Impressora only when a printer is named, with '+' for
    // spaces. Mode L asks for the PDF URL and ignores the printer.
    void caminhoImpressaoSAT() {
        QCOMPARE(CaminhoImpressaoSAT("E", kChave, ""),
                 "/ManagerAPIWeb/nfce/imprime?ChaveNota=" + kChave + "&Url=0&ModoImpressao=impressora&quantidade=1");
        QCOMPARE(CaminhoImpressaoSAT("E", kChave, "Caixa 7"),
                 "/ManagerAPIWeb/nfce/imprime?ChaveNota=" + kChave +
                     "&Url=0&ModoImpressao=impressora&Impressora=Caixa+7&quantidade=1");
        QCOMPARE(CaminhoImpressaoSAT("L", kChave, "Caixa 7"),
                 "/ManagerAPIWeb/nfce/imprime?ChaveNota=" + kChave + "&Url=1&ModoImpressao=PDF");
    }

    // --- Text tables ---------------------------------------------------------------------------------
    void bandeira_data() {
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("visa") << "Cielo VISA Crédito" << "01";
        QTest::newRow("lower master") << "rede mastercard" << "02";
        QTest::newRow("amex") << "AMERICAN EXPRESS" << "03";
        QTest::newRow("hipercard before hiper") << "HIPERCARD" << "07";
        QTest::newRow("hiper") << "Hiper" << "17";
        QTest::newRow("sodexo") << "Sodexo Alimentação" << "23";
        QTest::newRow("ticket") << "Ticket" << "27";
        // "contains", first match: RESTAURANTE holds AURA.
        QTest::newRow("aura inside a word") << "TICKET RESTAURANTE" << "08";
        QTest::newRow("unknown") << "Dinheiro" << "99";
        QTest::newRow("empty") << "" << "99";
    }
    void bandeira() {
        QFETCH(QString, descricao);
        QFETCH(QString, codigo);
        QCOMPARE(BandeiraCartao(descricao), codigo);
    }
    // Four predicates per CST. The unknown 300 and the empty CST are false for all of them.
    void cst_data() {
        QTest::addColumn<QString>("cst");
        QTest::addColumn<bool>("origem");
        QTest::addColumn<bool>("tributado");
        QTest::addColumn<bool>("aliquota");
        QTest::addColumn<bool>("simples");
        QTest::newRow("000") << "000" << true << true << true << false;
        QTest::newRow("060") << "060" << true << true << false << false;
        QTest::newRow("101") << "101" << true << false << false << true;
        QTest::newRow("102") << "102" << true << false << false << true;
        QTest::newRow("151") << "151" << true << true << true << false;
        QTest::newRow("500") << "500" << true << false << false << true;
        QTest::newRow("900") << "900" << true << false << true << true;
        QTest::newRow("300 unknown") << "300" << false << false << false << false;
        QTest::newRow("empty") << "" << false << false << false << false;
    }
    void cst() {
        QFETCH(QString, cst);
        QFETCH(bool, origem);
        QFETCH(bool, tributado);
        QFETCH(bool, aliquota);
        QFETCH(bool, simples);
        QCOMPARE(CstComOrigem(cst), origem);
        QCOMPARE(CstTributado(cst), tributado);
        QCOMPARE(CstComAliquota(cst), aliquota);
        QCOMPARE(CstSimples(cst), simples);
    }
    // PIS/COFINS CSTs 01, 02, 05, 49 and 99 have a base; 03, 04 and 06 to 09 do not.
    void pisCofins_data() {
        QTest::addColumn<QString>("cst");
        QTest::addColumn<bool>("base");
        for (const char* s : {"01", "02", "05", "49", "99"})
            QTest::newRow(s) << s << true;
        for (const char* s : {"03", "04", "06", "07", "08", "09"})
            QTest::newRow(s) << s << false;
    }
    void pisCofins() {
        QFETCH(QString, cst);
        QFETCH(bool, base);
        QCOMPARE(PisCofinsComBase(cst), base);
    }
    // Dots are dropped. A 4-digit NCM is left-padded with zeros to 8 digits, while a 2-digit one
    // stays as it is. A CEST is padded to 7 digits.
    void ncmCest() {
        QCOMPARE(NcmSAT("2201.10.00"), QStringLiteral("22011000"));
        QCOMPARE(NcmSAT("99"), QStringLiteral("99"));
        QCOMPARE(NcmSAT("1234"), QStringLiteral("00001234"));
        QCOMPARE(CestSAT("03.001.00"), QStringLiteral("0300100"));
        QCOMPARE(CestSAT("123"), QStringLiteral("0000123"));
    }

    // --- The road against the fake manager ----------------------------------------------------------
    void envioRecusadoNadaPosta_data() {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("in processing") << "P" << 1 << "";
        QTest::newRow("contingency without reason") << "D" << 5 << "  ";
    }
    void envioRecusadoNadaPosta() {
        QFETCH(QString, situacao);
        QFETCH(int, codigo);
        QFETCH(QString, motivo);
        // The static id outlives the data rows, so each row gets a fresh coupon: 911, then 912.
        static int id = 910;
        ++id;
        cupomDigitacao(id);
        // The situation is changed after cupomDigitacao, which always inserts the coupon as 'D'.
        m_f.m_tdb.exec(QStringLiteral("UPDATE brexa_pdv.cupom SET situacao = '%1' WHERE id_cupom = %2").arg(situacao).arg(id));
        ManagerPDV m(*m_f.m_db);
        m.setarParametrosEDocNFCe(81, TTipoConexao::tcDBE, TOrigemEnvio_Log::oePDV, 8);
        // Clears the record so that postagens counts only this send's requests.
        m_fake.limpaRequisicoes();
        QTextEdit fita;
        QVERIFY(!m.EnviarNFCe(&fita, forma(codigo, codigo == 1 ? "Normal" : "FSDA", motivo), TTipoEnvioNFCe::teNFCE, id));
        QCOMPARE(postagens("/envia"), 0);
        QCOMPARE(valor(QStringLiteral("SELECT situacao FROM brexa_pdv.cupom WHERE id_cupom = %1").arg(id)), situacao);
        // An empty txt2 shows that no file was generated for the refused send.
        QCOMPARE(valor(QStringLiteral("SELECT coalesce(txt2, '') FROM brexa_pdv.cupom WHERE id_cupom = %1").arg(id)),
                 QString());
    }
    // Each row makes m_fake answer the coupon's key with one outcome, then checks the return
    // value, the stored situation, a fita line and the stored form code.
    void envioDesfechos_data() {
        QTest::addColumn<int>("desfecho");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<bool>("enviado");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("linha");
        using T = brexa::fakes::DesfechoNFe::Tipo;
        QTest::newRow("denied") << int(T::Denega) << 1 << "Normal" << true << "G" << "";
        // A rejection in contingency, like a normal rejection, leaves 'D' and returns false.
        QTest::newRow("rejected") << int(T::Rejeita) << 1 << "Normal" << false << "D" << "Rejeicao: teste";
        QTest::newRow("processing") << int(T::Processando) << 1 << "Normal" << false << "P" << "";
        // A registered contingency counts as sent, yet the row stays 'D'.
        QTest::newRow("FS-DA registered 999") << int(T::Fsda999) << 5 << "FS-DA" << true << "D"
                                              << "NFCe emitida em Contingência FS-DA";
        QTest::newRow("rejected in contingency") << int(T::Rejeita) << 5 << "FS-DA" << false << "D" << "Rejeicao: teste";
    }
    void envioDesfechos() {
        QFETCH(int, desfecho);
        QFETCH(int, codigo);
        QFETCH(QString, modo);
        QFETCH(bool, enviado);
        QFETCH(QString, situacao);
        QFETCH(QString, linha);
        static int id = 940;
        // A separate static counter starting at 940 keeps these coupons apart from the 910s.
        ++id;
        const QString chave = cupomDigitacao(id);
        brexa::fakes::DesfechoNFe d;
        d.tipo = brexa::fakes::DesfechoNFe::Tipo(desfecho);
        d.cStat = QStringLiteral("539");
        d.motivo = QStringLiteral("Rejeicao: teste");
        // The outcome is keyed by this coupon's key. cStat and motivo are the texts a rejection
        // reports, as the fita check on "Rejeicao: teste" shows.
        m_fake.nfce().porChave.insert(chave, d);
        ManagerPDV m(*m_f.m_db);
        m.setarParametrosEDocNFCe(81, TTipoConexao::tcDBE, TOrigemEnvio_Log::oePDV, 8);
        QTextEdit fita;
        const bool r = m.EnviarNFCe(&fita, forma(codigo, modo, codigo == 1 ? "" : "queda"), TTipoEnvioNFCe::teNFCE, id);
        QCOMPARE(r, enviado);
        const QString onde = QStringLiteral(" FROM brexa_pdv.cupom WHERE id_cupom = %1").arg(id);
        QCOMPARE(valor("SELECT situacao" + onde), situacao);
        if (situacao == "G") QVERIFY(!valor("SELECT numero_protocolo" + onde).isEmpty());
        // An empty expected line matches any fita.
        QVERIFY2(fita.toPlainText().contains(linha), qPrintable(fita.toPlainText()));
        QCOMPARE(valor("SELECT tipo_emissao_nfce" + onde), QString::number(codigo));
    }
    // One coupon goes through authorisation, a cancellation refused by a cash closing, a granted
    // cancellation and a repeated cancellation.
    void envioAutorizadoECancelamento() {
        const int id = 930;
        const QString chave = cupomDigitacao(id);
        QCOMPARE(chave.size(), qsizetype(44));
        ManagerPDV m(*m_f.m_db);
        m.setarParametrosEDocNFCe(81, TTipoConexao::tcDBE, TOrigemEnvio_Log::oePDV, 8);
        QTextEdit fita;
        // The form is default-constructed and the key has no entry in porChave, so m_fake answers
        // with its plain authorisation.
        QVERIFY(m.EnviarNFCe(&fita, TFormaEmissao{}, TTipoEnvioNFCe::teNFCE, id));
        const QString onde = QStringLiteral(" FROM brexa_pdv.cupom WHERE id_cupom = %1").arg(id);
        QCOMPARE(valor("SELECT situacao" + onde), QStringLiteral("A"));
        QVERIFY(!valor("SELECT numero_protocolo" + onde).isEmpty());
        QVERIFY(!valor("SELECT data_autorizacao" + onde).isEmpty());
        QVERIFY(valor("SELECT txt2" + onde).contains("INCLUIR"));
        QVERIFY(!valor("SELECT retorno_sefaz" + onde).isEmpty());
        QVERIFY2(fita.toPlainText().contains("   Autorizado o uso da NFCe"), qPrintable(fita.toPlainText()));
        // The manager's password reaches neither the fita nor the stored log.
        QVERIFY(!fita.toPlainText().contains("S3nh@Edoc"));
        QVERIFY(!valor("SELECT coalesce(log_operacao_venda, '') || coalesce(log_operacao_envio, '')" + onde)
                     .contains("S3nh@Edoc"));

        // A cash closing after the coupon: refused before anything is posted, the row stays 'A'.
        m_f.m_tdb.exec("INSERT INTO brexa_pdv.fechamento (id_fechamento, sequencial_pdv, data_fechamento) "
                       "VALUES (930, 8, brexa.sysdate())");
        // The closing belongs to station 8 and is dated now, which is after the coupon's creation
        // an hour earlier.
        m_fake.limpaRequisicoes();
        QTextEdit fita2;
        m.CancelarNFCe(chave, "Erro de digitação", TTipoEnvioNFCe::teNFCE, "CAIXA8", &fita2, id);
        QCOMPARE(valor("SELECT situacao" + onde), QStringLiteral("A"));
        QCOMPARE(postagens("/cancela"), 0);
        QVERIFY2(fita2.toPlainText().contains("Fechamento de caixa já realizado."), qPrintable(fita2.toPlainText()));
        // The closing is removed so the next cancellation can go through.
        m_f.m_tdb.exec("DELETE FROM brexa_pdv.fechamento WHERE id_fechamento = 930");

        // Granted: the justification reaches the manager as typed, with its own '&' and '='.
        const QString justificativa = QStringLiteral("Cliente desistiu & pediu=estorno 100%");
        QTextEdit fita3;
        m.CancelarNFCe(chave, justificativa, TTipoEnvioNFCe::teNFCE, "CAIXA8", &fita3, id);
        QCOMPARE(valor("SELECT situacao" + onde), QStringLiteral("C"));
        QCOMPARE(valor("SELECT cancelamento_motivo" + onde), justificativa);
        QCOMPARE(valor("SELECT cancelamento_user" + onde), QStringLiteral("CAIXA8"));
        QVERIFY(!valor("SELECT cancelamento_protocolo" + onde).isEmpty());
        // m_fake records each cancellation as a pair of key and justification. The equality checks
        // show that '&', '=' and '%' arrive intact.
        const auto& canc = m_fake.nfce().cancelamentos;
        QVERIFY(!canc.isEmpty());
        QCOMPARE(canc.last().first, chave);
        QCOMPARE(canc.last().second, justificativa);
        QVERIFY2(fita3.toPlainText().contains("   Evento Registrado e Vinculado a NFCe!"), qPrintable(fita3.toPlainText()));

        // A second cancellation of the same coupon: refused, nothing posted.
        m_fake.limpaRequisicoes();
        QTextEdit fita4;
        m.CancelarNFCe(chave, justificativa, TTipoEnvioNFCe::teNFCE, "CAIXA8", &fita4, id);
        QCOMPARE(postagens("/cancela"), 0);
        QCOMPARE(valor("SELECT situacao" + onde), QStringLiteral("C"));
    }
    // A cancellation the authority refuses must leave the coupon authorised, with no reason and no
    // user stored.
    void cancelamentoRecusadoDesfaz() {
        const int id = 931;
        const QString chave = cupomDigitacao(id);
        ManagerPDV m(*m_f.m_db);
        m.setarParametrosEDocNFCe(81, TTipoConexao::tcDBE, TOrigemEnvio_Log::oePDV, 8);
        QTextEdit fita;
        QVERIFY(m.EnviarNFCe(&fita, TFormaEmissao{}, TTipoEnvioNFCe::teNFCE, id));
        m_fake.nfce().recusaCancelamento = QStringLiteral("Rejeicao: Prazo de cancelamento superior");
        QTextEdit fita2;
        m.CancelarNFCe(chave, "Desistencia", TTipoEnvioNFCe::teNFCE, "CAIXA8", &fita2, id);
        // recusaCancelamento is cleared before the checks, so a failing comparison cannot leave
        // later cancellations refused.
        m_fake.nfce().recusaCancelamento.clear();
        const QString onde = QStringLiteral(" FROM brexa_pdv.cupom WHERE id_cupom = %1").arg(id);
        QCOMPARE(valor("SELECT situacao" + onde), QStringLiteral("A"));
        QCOMPARE(valor("SELECT coalesce(cancelamento_motivo, '')" + onde), QString());
        QCOMPARE(valor("SELECT coalesce(cancelamento_user, '')" + onde), QString());
        QVERIFY2(fita2.toPlainText().contains("Prazo de cancelamento"), qPrintable(fita2.toPlainText()));
        // The connection is usable afterwards: no unit of work left open.
        QCOMPARE(PQtransactionStatus(m_f.m_conn), PQTRANS_IDLE);
    }

    void cancelamentoConexaoEncerrada() {
        // The clerk's connection is ended by the server while the manager is still answering the
        // cancellation: the coupon stays authorised and the fita says the cancellation failed.
        const int id = 960;
        const QString chave = cupomDigitacao(id);
        // A separate connection and Database are used so that terminating their backend leaves the
        // fixture's connection alive for the checks.
        PGconn* c = m_f.m_tdb.connect();
        brexa::db::Database db(QStringLiteral("Caixa960"));
        db.bind(c);
        {
            ManagerPDV m(db);
            m.setarParametrosEDocNFCe(81, TTipoConexao::tcDBE, TOrigemEnvio_Log::oePDV, 8);
            QTextEdit fita;
            QVERIFY(m.EnviarNFCe(&fita, TFormaEmissao{}, TTipoEnvioNFCe::teNFCE, id));
            // The rule answers the next cancel request only once, after 1500 ms. limpaRegras
            // removes it afterwards.
            brexa::fakes::RegraFake lenta;
            lenta.caminho = "/ManagerAPIWeb/nfce/cancela";
            lenta.vezes = 1;
            lenta.resposta.modo = brexa::fakes::RespostaFake::Modo::Lenta;
            lenta.resposta.atrasoMs = 1500;
            lenta.resposta.corpo = "135240000077|135|Evento registrado e vinculado a NFC-e";
            m_fake.adicionaRegra(lenta);
            const int pid = PQbackendPID(c);
            // The timer fires after 400 ms, inside the 1500 ms wait, but only while an event loop
            // runs. So it lands during CancelarNFCe only if that call processes events while
            // waiting.
            QTimer::singleShot(400, [this, pid] {
                m_f.m_tdb.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
            });
            QTextEdit fita2;
            m.CancelarNFCe(chave, "Desistencia", TTipoEnvioNFCe::teNFCE, "CAIXA8", &fita2, id);
            m_fake.limpaRegras();
            // These checks read through the fixture's connection, since the caixa's backend is
            // gone.
            QCOMPARE(valor(QStringLiteral("SELECT situacao FROM brexa_pdv.cupom WHERE id_cupom = %1").arg(id)),
                     QStringLiteral("A"));
            QCOMPARE(valor(QStringLiteral("SELECT coalesce(cancelamento_motivo, '') FROM brexa_pdv.cupom WHERE "
                                          "id_cupom = %1").arg(id)),
                     QString());
            QVERIFY2(!fita2.toPlainText().contains("Evento Registrado e Vinculado"), qPrintable(fita2.toPlainText()));
            // More than two non-empty fita lines show that the failure was written out.
            QVERIFY2(fita2.toPlainText().trimmed().split('\n').size() > 2, qPrintable(fita2.toPlainText()));
        }
        // The ManagerPDV scope closed above, so the manager is gone before the Database is unbound
        // and the connection is finished.
        db.unbind();
        PQfinish(c);
    }

    // --- SAT station on the stand-in database ------------------------------------------------------
    void satCupomInexistente() {
        // Coupon 99999 does not exist, and the constructor itself raises the SAT parameters
        // message. The comparison trims the surrounding whitespace.
        const QString erro = erroDe([&] { TSAT sat(*m_f.m_db, 99999, m_cookie); });
        QCOMPARE(erro.trimmed(), QStringLiteral("Os parâmetros de comunicação do SAT não estão informados na Tela "
                                                "Parametros de PDV, aba SAT."));
    }
    void satConsultaCancelado() {
        // The station reports 601 cancelled: the coupon becomes 'C' with its key and number; a second
        // identical query changes nothing.
        auto& est = m_estacao.nfce();
        brexa::fakes::NFCeFake::CupomSAT cupom;
        cupom.chave = QStringLiteral("CFe35240312345678000195590009000010000016011");
        cupom.status = QStringLiteral("07000");
        cupom.numero = QStringLiteral("000777");
        // The station knows coupon 601 under the id as text. The row is set to 'A' first, so the
        // query has something to cancel.
        est.cuponsSAT.insert(QStringLiteral("601"), cupom);
        m_f.m_tdb.exec("UPDATE brexa_pdv.cupom SET situacao = 'A' WHERE id_cupom = 601");
        TRetornoManager r;
        {
            // Each TSAT lives only in its own block, so it is destroyed before the row is read
            // back.
            TSAT sat(*m_f.m_db, 601, m_cookie);
            r = sat.ConsultarCFeSAT();
        }
        QCOMPARE(r.situacao, QStringLiteral("C"));
        QCOMPARE(r.codigoRetorno, QStringLiteral("101"));
        QCOMPARE(valor("SELECT situacao FROM brexa_pdv.cupom WHERE id_cupom = 601"), QStringLiteral("C"));
        QCOMPARE(valor("SELECT chave_acesso FROM brexa_pdv.cupom WHERE id_cupom = 601"), cupom.chave);
        // The numbers are compared as integers because "000777" has leading zeros that the stored
        // number does not keep.
        QCOMPARE(valor("SELECT numero_documento FROM brexa_pdv.cupom WHERE id_cupom = 601").toInt(), cupom.numero.toInt());
        // Marked by hand: an update of the row would overwrite it.
        m_f.m_tdb.exec("UPDATE brexa_pdv.cupom SET numero_documento = 4242 WHERE id_cupom = 601");
        {
            TSAT sat(*m_f.m_db, 601, m_cookie);
            r = sat.ConsultarCFeSAT();
        }
        QCOMPARE(r.situacao, QStringLiteral("C"));
        // The hand-set number survives, so the second identical answer wrote nothing to the row.
        QCOMPARE(valor("SELECT numero_documento FROM brexa_pdv.cupom WHERE id_cupom = 601"), QStringLiteral("4242"));
        // The cookie password never reaches the answer's texts.
        QVERIFY(!r.descricaoRetorno.contains("segredo-sat"));
        est.cuponsSAT.remove(QStringLiteral("601"));
        // Restores 'D' and a key equal to kChave, so coupon 601 no longer reads as cancelled.
        m_f.m_tdb.exec("UPDATE brexa_pdv.cupom SET situacao = 'D', chave_acesso = "
                       "'35240312345678000195650010000006011000006019' WHERE id_cupom = 601");
    }
    // Coupon 602 is absent from cuponsSAT, so the query raises TRegistroNaoEncontrado with the
    // not-found message. Any other error fails the test with its text.
    void satConsultaDesconhecido() {
        TSAT sat(*m_f.m_db, 602, m_cookie);
        bool naoEncontrado = false;
        try {
            sat.ConsultarCFeSAT();
        } catch (const TRegistroNaoEncontrado& e) {
            naoEncontrado = true;
            QCOMPARE(e.mensagem(), QStringLiteral("O Cupom Consultado não foi encontrado no SAT."));
        } catch (const std::exception& e) {
            QFAIL(qPrintable(brexa::edocs::TextoErro(e)));
        }
        QVERIFY(naoEncontrado);
        // The row is untouched by the failed query.
        QCOMPARE(valor("SELECT situacao FROM brexa_pdv.cupom WHERE id_cupom = 602"), QStringLiteral("D"));
    }

    // --- Row setters -----------------------------------------------------------------------------------
    void autorizadaDataDST() {
        // The authority's date as written, on the day Sao Paulo's clocks once skipped midnight.
        ManagerPDV m(*m_f.m_db);
        TRetornoManager r;
        r.id_documento = 602;
        r.protocolo = "135180000000001";
        r.chaveAcesso = QStringLiteral("35240312345678000195650010000006021000006024");
        r.dataAutorizacao = "04/11/2018 00:30:00";
        // Writes 'A', the protocol and the authorisation date taken from r onto coupon 602.
        m.SetarNFCeAutorizada(r);
        QCOMPARE(valor("SELECT situacao FROM brexa_pdv.cupom WHERE id_cupom = 602"), QStringLiteral("A"));
        QCOMPARE(valor("SELECT numero_protocolo FROM brexa_pdv.cupom WHERE id_cupom = 602"),
                 QStringLiteral("135180000000001"));
        const QString data =
            valor("SELECT to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS') FROM brexa_pdv.cupom WHERE id_cupom = 602");
        // 00:30 did not exist on that day; the stored moment is the same wall-clock or the first valid
        // one (01:30), never another day.
        QVERIFY2(data == "04/11/2018 00:30:00" || data == "04/11/2018 01:30:00", qPrintable(data));
        // Resets coupon 602 to 'D' with no date or protocol. QtTest runs the slots in declaration
        // order, and leitorNaoAltera expects 'D'.
        m_f.m_tdb.exec("UPDATE brexa_pdv.cupom SET situacao = 'D', data_autorizacao = NULL, numero_protocolo = NULL "
                       "WHERE id_cupom = 602");
    }
    void leitorNaoAltera() {
        // A read-only login: the first setter is refused and the row is as before.
        PGconn* c = m_f.m_tdb.connect(QStringLiteral("leitor"));
        brexa::db::Database db(QStringLiteral("Leitor"));
        db.bind(c);
        {
            ManagerPDV m(db);
            const QString erro = erroDe([&] { m.SetarNFCeProcessamento(602); });
            QVERIFY2(!erro.isEmpty(), "a read-only login changed the coupon");
            // The refusal is raised with the setter's fixed prefix, followed by whatever the
            // database reported.
            QVERIFY2(erro.startsWith("Problemas ao setar a situação da NFCe para Em Processamento!"), qPrintable(erro));
        }
        db.unbind();
        PQfinish(c);
        // Read through the fixture's connection after the reader's connection is closed.
        QCOMPARE(valor("SELECT situacao FROM brexa_pdv.cupom WHERE id_cupom = 602"), QStringLiteral("D"));
    }
};

// QTEST_MAIN creates a QApplication when the widgets module is in the build, which the QTextEdit
// fitas need. It runs the private slots in declaration order, and the row resets above depend on
// that order.
QTEST_MAIN(TstExternoPdv)
#include "tst_externo_pdv.moc"
