// The fiscal dialogs' rules as plain functions: the cancellation's panels and motive adjustments,
// its justification and read-out, the voiding checks in order, the answer judge, both protocol
// readers, the form-number check and the EPEC list's sent counter.
#include "RegrasDialogosEdoc.h"

#include <QtTest>

using namespace brexa::edoc_dialogs;

// Lets the enum be a QTest column and a QFETCH type.
Q_DECLARE_METATYPE(MotivoCancelamento)

class TstEdocDialogosRegras : public QObject {
    Q_OBJECT
private slots:
    // The four inputs: loading-list tab, reception required, automatic reception, documents with
    // reader items; each under both motives.
    void paineis_data() {
        QTest::addColumn<bool>("faturamento");
        QTest::addColumn<bool>("exige");
        QTest::addColumn<bool>("automatica");
        QTest::addColumn<int>("qtd");
        QTest::addColumn<MotivoCancelamento>("motivo");
        // motivo, recepcao, pedido, documentos, edRecepcao, edPedido, colRecepcao, colPedido, transferir, colTransf
        QTest::addColumn<QString>("esperado");
        const auto D = MotivoCancelamento::Desistencia;
        const auto N = MotivoCancelamento::NovoFaturamento;
        // Without the loading-list tab, or without reader items, every flag stays off.
        QTest::newRow("sem romaneio") << false << true << false << 1 << D << "0000000000";
        QTest::newRow("sem leitor") << true << true << false << 0 << D << "0000000000";
        // One document under Desistência: the reception field is editable only when the parameter
        // requires it (compare the next row).
        QTest::newRow("um, desistencia, exige") << true << true << false << 1 << D << "1110100000";
        QTest::newRow("um, desistencia, nao exige") << true << false << false << 1 << D << "1110000000";
        // Decoded: the motive, reception and order panels are shown; the order field is editable;
        // the transfer button appears.
        QTest::newRow("um, novo faturamento") << true << true << false << 1 << N << "1110010010";
        // Several documents show the documents panel. The reception column appears when a
        // reception is either required or automatic, and disappears when it is neither (row
        // below).
        QTest::newRow("varios, desistencia, exige") << true << true << false << 2 << D << "1001001000";
        QTest::newRow("varios, desistencia, automatica") << true << false << true << 3 << D << "1001001000";
        QTest::newRow("varios, desistencia, nada") << true << false << false << 2 << D << "1000001000";
        // Several documents under Novo Faturamento show the order column and the transfer columns
        // instead of the button.
        QTest::newRow("varios, novo faturamento") << true << false << false << 2 << N << "1001000101";
    }
    void paineis() {
        QFETCH(bool, faturamento);
        QFETCH(bool, exige);
        QFETCH(bool, automatica);
        QFETCH(int, qtd);
        QFETCH(MotivoCancelamento, motivo);
        QFETCH(QString, esperado);
        SituacaoCancelamento s;
        s.notaFaturamento = faturamento;
        s.exigeRecepcao = exige;
        s.recepcaoAutomatica = automatica;
        s.qtdComLeitor = qtd;
        s.motivo = motivo;
        const PaineisCancelamento p = ConfiguraPaineis(s);
        const auto b = [](bool v) { return v ? QLatin1Char('1') : QLatin1Char('0'); };
        // The flags are concatenated in the order given by the comment above esperado, one
        // character each.
        const QString obtido = QString() + b(p.motivo) + b(p.recepcao) + b(p.pedidoDestino) + b(p.documentos) +
                               b(p.edRecepcao) + b(p.edPedido) + b(p.colunaRecepcao) + b(p.colunaPedido) +
                               b(p.botaoTransferir) + b(p.colunasTransferencia);
        QCOMPARE(obtido, esperado);
    }
    // An automatic reception shows the column but makes it read-only; the same situation, with the
    // requirement added, sets variosDocumentos.
    void recepcaoAutomaticaNaoEditavel() {
        SituacaoCancelamento s;
        s.notaFaturamento = true;
        s.recepcaoAutomatica = true;
        s.qtdComLeitor = 2;
        QVERIFY(ConfiguraPaineis(s).colunaRecepcao);
        QVERIFY(!ConfiguraPaineis(s).colunaRecepcaoEditavel);
        // Several documents with the reception required: the manager reads the rows.
        s.exigeRecepcao = true;
        QVERIFY(ConfiguraPaineis(s).variosDocumentos);
        // The selection closed (CT-e, MDF-e): only the justification.
        s.selecaoAberta = false;
        QCOMPARE(ConfiguraPaineis(s), PaineisCancelamento{});
    }
    // Each motive clears the other motive's field: Desistência clears the order, and Novo
    // Faturamento, through AjustaMotivo, clears the reception.
    void motivoLimpaOOutroCampo() {
        SituacaoCancelamento s;
        s.notaFaturamento = true;
        s.qtdComLeitor = 1;
        s.motivo = MotivoCancelamento::Desistencia;
        QVERIFY(ConfiguraPaineis(s).limpaPedido);
        s.motivo = MotivoCancelamento::NovoFaturamento;
        QVERIFY(AjustaMotivo(s, ConfiguraPaineis(s)).limpaRecepcao);
    }
    void justificativa_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("valida");
        QTest::newRow("14") << QString(14, QLatin1Char('x')) << false;
        QTest::newRow("15") << QString(15, QLatin1Char('x')) << true;
        // Fifteen characters counted as QString length, with the accented letters counting once
        // each.
        QTest::newRow("15 com acentos") << QStringLiteral("Devolução ações") << true;
        QTest::newRow("vazia") << QString() << false;
    }
    void justificativa() {
        QFETCH(QString, texto);
        QFETCH(bool, valida);
        QCOMPARE(JustificativaValida(texto), valida);
    }
    void leDados() {
        // Under Desistência, leading zeros are dropped from the reception and the order text is
        // ignored, giving 42 and 0.
        QCOMPARE(LeDadosCancelamento(MotivoCancelamento::Desistencia, QStringLiteral("0042"), QStringLiteral("7")),
                 (DadosLidos{QStringLiteral("D"), 42, 0}));
        // Under Novo Faturamento, the reception text is ignored and a non-numeric order gives 0.
        QCOMPARE(LeDadosCancelamento(MotivoCancelamento::NovoFaturamento, QStringLiteral("42"), QStringLiteral("abc")),
                 (DadosLidos{QStringLiteral("N"), 0, 0}));
        // An 18-digit order is kept whole in 64 bits.
        QCOMPARE(LeDadosCancelamento(MotivoCancelamento::NovoFaturamento, QString(), QStringLiteral("999999999999999999")),
                 (DadosLidos{QStringLiteral("N"), 0, 999999999999999999LL}));
    }
    void transferencia() {
        const auto N = MotivoCancelamento::NovoFaturamento;
        // Parameter meanings are not named here. With an empty list, the first two cases differ
        // only in the third argument. In the list cases, Novo Faturamento needs every entry
        // non-zero ({1,0} fails), while Desistência passes even with {0}.
        QVERIFY(!TransferenciaRealizada(true, true, false, false, N, true, {}));
        QVERIFY(TransferenciaRealizada(true, true, true, false, N, true, {}));
        QVERIFY(!TransferenciaRealizada(false, true, false, true, N, true, {1, 0}));
        QVERIFY(TransferenciaRealizada(false, true, false, true, N, true, {1, 1}));
        QVERIFY(TransferenciaRealizada(false, true, false, true, MotivoCancelamento::Desistencia, true, {0}));
    }

    // The voiding checks in their order: each row fails only its own check.
    void faixa_data() {
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("final_");
        QTest::addColumn<QString>("serie");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<bool>("cte");
        QTest::addColumn<bool>("emitente");
        QTest::addColumn<QString>("mensagem");
        // Seventeen characters, used where the motive must not be the failing check.
        const QString m15 = QStringLiteral("Numeração saltada");
        // ValidaFaixa returns the first failing check's message, or nothing when every check
        // passes.
        QTest::newRow("inicial") << "" << "" << "" << "" << false << true << "O Campo faixa inicial deve ser preenchido!";
        QTest::newRow("final") << "1" << "" << "" << "" << false << true << "O Campo faixa final deve ser preenchido!";
        // Letters in the initial value fail even with every other field filled.
        QTest::newRow("inicial letras") << "1a" << "2" << "1" << m15 << false << true
                                        << "O Campo faixa inicial deve conter um número inteiro!";
        QTest::newRow("serie") << "1" << "2" << "" << "" << false << true << "O Campo Série deve ser preenchido!";
        // The emitter is checked only for CT-e. Here the range is also reversed, yet the emitter
        // message wins, so the emitter check runs before the order check.
        QTest::newRow("emitente") << "2" << "1" << "1" << "" << true << false << "O Emitente deve ser preenchido!";
        QTest::newRow("ordem") << "2" << "1" << "1" << "" << false << true
                               << "O campo faixa inicial não pode ser maior que o campo faixa final!";
        // Fourteen characters fail and fifteen pass (next row), despite the "mais de 15" wording.
        QTest::newRow("motivo 14") << "1" << "1" << "1" << QString(14, QLatin1Char('m')) << false << true
                                   << "O Campo motivo deve ser preenchido e ter mais de 15 caracteres!";
        QTest::newRow("motivo 15") << "1" << "1" << "1" << QString(15, QLatin1Char('m')) << false << true << "";
        // Nine-digit values on both ends pass under CT-e with an emitter present.
        QTest::newRow("maiores") << "999999999" << "999999999" << "1" << m15 << true << true << "";
    }
    void faixa() {
        QFETCH(QString, inicial);
        QFETCH(QString, final_);
        QFETCH(QString, serie);
        QFETCH(QString, motivo);
        QFETCH(bool, cte);
        QFETCH(bool, emitente);
        QFETCH(QString, mensagem);
        // The emitter is either a fixed id or absent.
        FaixaInutilizacao f{inicial, final_, serie, motivo, emitente ? std::optional<qint64>(7) : std::nullopt};
        const auto r = ValidaFaixa(f, cte);
        QCOMPARE(r ? r->mensagem : QString(), mensagem);
        // Only the reversed-range message is flagged as a warning.
        if (r) QCOMPARE(r->aviso, mensagem.startsWith(QStringLiteral("O campo faixa inicial não")));
    }

    void juiz_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("falha");
        QTest::addColumn<QString>("texto");
        // A response with the |102| field and no rejection word counts as success.
        QTest::newRow("concessao") << "135240000000123|102|Inutilizacao de numero homologado,10/03/2024 10:00:00,ok"
                                   << false << "";
        // A rejection word in any case, with or without accent, fails, and the text returned is
        // the last comma field.
        QTest::newRow("Rejeição em maiúsculas")
            << "135240000000123|102|REJEIÇÃO: duplicidade,10/03/2024,Faixa já inutilizada" << true
            << "Faixa já inutilizada";
        QTest::newRow("rejeicao sem acento") << "x|102|rejeicao,a,b" << true << "b";
        // Without the |102| field, the whole response is the failure text.
        QTest::newRow("sem 102") << "135240000000123|241|Um numero da faixa ja foi utilizado" << true
                                 << "135240000000123|241|Um numero da faixa ja foi utilizado";
        // A response starting with EXCEPTION fails with everything after its second comma, even
        // though that text holds |102|.
        QTest::newRow("EXCEPTION") << "EXCEPTION,EErro,Falha de comunicacao com a SEFAZ |102|" << true
                                   << "Falha de comunicacao com a SEFAZ |102|";
        // Lowercase "exception" that does not lead the response is not treated as a failure.
        QTest::newRow("exception minusculo") << "135|102|exception" << false << "";
        // An empty response gets a fixed message.
        QTest::newRow("vazia") << "" << true << "O Manager eDoc não respondeu à inutilização.";
    }
    void juiz() {
        QFETCH(QString, resposta);
        QFETCH(bool, falha);
        QFETCH(QString, texto);
        const auto r = FalhaInutilizacao(resposta);
        QCOMPARE(bool(r), falha);
        if (r) QCOMPARE(*r, texto);
    }

    void protocolos_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("cte");
        QTest::addColumn<QString>("protocolo");
        QTest::addColumn<QString>("resto");
        const QString r = QStringLiteral("135240000000123|102|Inutilizacao de numero homologado,10/03/2024 10:00:00");
        // For NFe, the rest is the text after the comma; for CT-e, it is everything after the
        // second pipe.
        QTest::newRow("nfe") << r << false << "135240000000123" << "10/03/2024 10:00:00";
        QTest::newRow("cte") << r << true << "135240000000123" << "Inutilizacao de numero homologado,10/03/2024 10:00:00";
        // With no comma, the NFe reader returns the fields after the protocol with the pipe and
        // semicolon separators turned into spaces.
        QTest::newRow("nfe sem virgula") << "135|102|ok;fim" << false << "135" << "102 ok fim";
        // An empty, non-numeric or 21-digit protocol yields no result; a response with no pipe is
        // taken whole as the protocol, with an empty rest.
        QTest::newRow("sem protocolo") << "|102|ok" << false << "" << "";
        QTest::newRow("protocolo com letras") << "12a|102|ok" << true << "" << "";
        QTest::newRow("protocolo longo") << QString(21, QLatin1Char('9')) + "|102|x" << false << "" << "";
        QTest::newRow("cortada") << "135240" << false << "135240" << "";
    }
    void protocolos() {
        QFETCH(QString, resposta);
        QFETCH(bool, cte);
        QFETCH(QString, protocolo);
        QFETCH(QString, resto);
        const auto p = cte ? LeProtocoloCTe(resposta) : LeProtocoloNFe(resposta);
        QCOMPARE(p ? p->protocolo : QString(), protocolo);
        QCOMPARE(p ? p->resto : QString(), resto);
    }
    void ano() {
        // A leading zero is dropped from the two-digit year.
        QCOMPARE(AnoInutilizacao(QStringLiteral("05")), QStringLiteral("5"));
        QCOMPARE(AnoInutilizacao(QStringLiteral("24")), QStringLiteral("24"));
    }

    void numeroNota_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("resultado");
        // Each text is compared with note 123: leading zeros still match, and a decimal comma
        // makes it not a number.
        QTest::newRow("zeros") << "000123" << int(ConferenciaNumero::Igual);
        QTest::newRow("outro") << "124" << int(ConferenciaNumero::Diferente);
        QTest::newRow("letras") << "12a" << int(ConferenciaNumero::NaoNumero);
        QTest::newRow("decimal") << "123,0" << int(ConferenciaNumero::NaoNumero);
        QTest::newRow("vazio") << "" << int(ConferenciaNumero::Vazio);
    }
    void numeroNota() {
        QFETCH(QString, texto);
        QFETCH(int, resultado);
        QCOMPARE(int(ConfereNumeroNota(texto, 123)), resultado);
    }

    void contador() {
        // The counter advances by one, never passes the total, and stays 0 when the total is 0.
        // The text reads "sent / total".
        QCOMPARE(ProximoEnvio(0, 3), 1);
        QCOMPARE(ProximoEnvio(3, 3), 3);
        QCOMPARE(ProximoEnvio(0, 0), 0);
        QCOMPARE(TextoEnviados(2, 3), QStringLiteral("2 / 3"));
    }
};

// Provides main and runs every private slot of the class in declaration order.
QTEST_MAIN(TstEdocDialogosRegras)
#include "tst_edoc_dialogos_regras.moc"
