// The decisions of a slip run that need neither database nor screen, from the outside: the
// nosso-número range warning and its texts, the origin and operation letters, the per-title flags,
// the portfolio and beneficiary code, the observation placeholders, the invoicing method's lines,
// the eight stored instruction lines, the guarantor's tax number, the homologation key and its
// comparison, and the tags of the slip e-mail.
#include "bankslips/engine/gbrotinas.h"
#include "bankslips/geracao/HomologacaoBoleto.h"
#include "bankslips/geracao/RegrasBoleto.h"
#include "bankslips/geracao/U_EdocImpressaoBoleto.h"
#include "reports/TF_Notify.h"

#include <QtTest>

using namespace brexa;
using namespace brexa::bankslips;

namespace {

// Parses a decimal literal and dereferences the result without checking it, so only well-formed
// literals belong here.
db::Decimal D(const char* s) { return *db::Decimal::fromString(QString::fromLatin1(s)); }

// The range message separates its lines with this single character, never with a CR LF pair.
const QChar CR(13);

// Builds the expected range message: opening line, label line, current number, limit, a blank
// line, then the contact sentence naming the bank. For abertura "X", atual "91", limite "100" and
// banco "ITAU" the lines are X, the label, " Atual  -> 91", " Limite -> 100", empty, and the
// sentence.
QString mensagemFaixa(const QString& abertura, const QString& atual, const QString& limite, const QString& banco) {
    return abertura + CR + QStringLiteral("Nosso-Número: ") + CR + QStringLiteral(" Atual  -> ") + atual + CR +
           QStringLiteral(" Limite -> ") + limite + CR + CR + QStringLiteral("Entre em contato com o Banco ") + banco +
           QStringLiteral(", para obter uma nova faixa.");
}

// Pads a list with empty strings up to eight entries; a longer list is returned as it is.
QStringList oito(QStringList l) {
    while (l.size() < 8) l << QString();
    return l;
}

} // namespace

// Each rule of the run is tried as a pure function of plain input records, so no database or
// window is needed.
class TstExternoRegrasBoleto : public QObject {
    Q_OBJECT

private slots:
    // --- Range -------------------------------------------------------------------------------
    void faixa_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("resta");
        QTest::addColumn<bool>("esgotada");
        QTest::addColumn<QString>("mensagem");
        // The two openings differ in wording: "acabou" when the range is used up or has only its
        // last number left, and "está acabando" for the early warning.
        const QString acabou = QStringLiteral("A faixa de nosso-número acabou!");
        const QString acabando = QStringLiteral("A faixa de nosso-número atual está acabando!!");
        // The "Atual" line shows the number after the current one. At 99 of 100 that is 100, still
        // inside the range, so the title is not refused, yet the "acabou" text comes regardless of
        // the flag.
        QTest::newRow("99 de 100: o último número ainda vale") << "B" << "99" << "100" << 0 << "0" << false
                                                               << mensagemFaixa(acabou, "100", "100", "ITAU");
        // At 100 of 100 the next number, 101, is past the limit, so the range counts as exhausted.
        QTest::newRow("100 de 100: esgotada") << "B" << "100" << "100" << 0 << "0" << true
                                              << mensagemFaixa(acabou, "101", "100", "ITAU");
        // The early warning needs the flag set and no more than resta numbers left: 100 - 90 = 10
        // is not above 10, so it warns. With resta 9 it does not, nor with the flag off.
        QTest::newRow("90 de 100, aviso 10, marcado") << "B" << "90" << "100" << 1 << "10" << false
                                                      << mensagemFaixa(acabando, "91", "100", "ITAU");
        QTest::newRow("90 de 100, aviso 10, desmarcado") << "B" << "90" << "100" << 0 << "10" << false << QString();
        QTest::newRow("90 de 100, aviso 9") << "B" << "90" << "100" << 1 << "9" << false << QString();
        QTest::newRow("longe do fim") << "B" << "10" << "100" << 1 << "10" << false << QString();
        // Numbering per account ("C") names the account in the opening; bank-wide numbering ("B")
        // does not.
        QTest::newRow("por conta, esgotada") << "C" << "100" << "100" << 0 << "0" << true
                                             << mensagemFaixa(QStringLiteral("A faixa de nosso-número da conta corrente 12345-6(MATRIZ) acabou!"),
                                                              "101", "100", "ITAU");
        QTest::newRow("por conta, acabando") << "C" << "95" << "100" << 1 << "5" << false
                                             << mensagemFaixa(QStringLiteral("A faixa de nosso-número atual da conta corrente 12345-6(MATRIZ) está acabando!!"),
                                                              "96", "100", "ITAU");
        // Twenty nines plus one gives a 21-digit current number, beyond any 64-bit integer, so the
        // decision must keep decimal precision end to end.
        QTest::newRow("números de 20 dígitos") << "C" << "99999999999999999999" << "99999999999999999999" << 0 << "0" << true
                                               << mensagemFaixa(QStringLiteral("A faixa de nosso-número da conta corrente 12345-6(MATRIZ) acabou!"),
                                                                "100000000000000000000", "99999999999999999999", "ITAU");
    }
    // The limit's text is handed over separately and is expected verbatim in the message, while
    // the decimal is used for the comparison.
    void faixa() {
        QFETCH(QString, tipo);
        QFETCH(QString, numero);
        QFETCH(QString, fim);
        QFETCH(int, flag);
        QFETCH(QString, resta);
        QFETCH(bool, esgotada);
        QFETCH(QString, mensagem);
        DadosFaixaNossoNumero d;
        d.TipoNumeracao = tipo;
        d.NumeroBoleto = *db::Decimal::fromString(numero);
        d.NossoNumeroFim = *db::Decimal::fromString(fim);
        d.NossoNumeroFimTexto = fim;
        d.FlagMensagem = flag;
        d.QuantidadeRestaMsg = *db::Decimal::fromString(resta);
        d.NomeBanco = QStringLiteral("ITAU");
        d.NomeConta = QStringLiteral("12345-6(MATRIZ)");
        const DecisaoFaixaNossoNumero r = DecideFaixaNossoNumero(d);
        QCOMPARE(r.Esgotada, esgotada);
        QCOMPARE(r.Mensagem, mensagem);
    }
    // An input whose range end is left unset gives neither exhaustion nor a warning, even with the
    // flag on and a warning threshold far above the number.
    void faixaSemFimNaoAvisa() {
        DadosFaixaNossoNumero d;
        d.NumeroBoleto = D("1000");
        d.FlagMensagem = 1;
        d.QuantidadeRestaMsg = D("5000");
        const auto r = DecideFaixaNossoNumero(d);
        QVERIFY(!r.Esgotada);
        QVERIFY(r.Mensagem.isEmpty());
    }

    // --- Origin and operation ----------------------------------------------------------------
    void letras_data() {
        QTest::addColumn<int>("operacao");
        QTest::addColumn<bool>("existe");
        QTest::addColumn<bool>("mostrando");
        QTest::addColumn<bool>("nfe");
        QTest::addColumn<bool>("nfse");
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("letra");
        QTest::addColumn<bool>("avulso");
        QTest::newRow("visualizar sem gerenciador") << int(opVisualizar) << false << false << false << false << "A" << "I" << false;
        QTest::newRow("visualizar, aba NFS-e") << int(opVisualizar) << true << true << false << true << "M" << "I" << true;
        QTest::newRow("visualizar, gerenciador oculto") << int(opVisualizar) << true << false << false << true << "A" << "I" << false;
        QTest::newRow("visualizar, aba NF-e") << int(opVisualizar) << true << true << true << false << "A" << "I" << true;
        QTest::newRow("visualizar, nenhuma aba") << int(opVisualizar) << true << true << false << false << "A" << "I" << false;
        QTest::newRow("enviar, aba NFS-e") << int(opEnviar) << true << true << false << true << "A" << "N" << true;
        QTest::newRow("reenviar, aba NFS-e") << int(opReenviar) << true << true << false << true << "A" << "N" << true;
        QTest::newRow("enviar sem gerenciador") << int(opEnviar) << false << false << false << false << "A" << "N" << false;
        QTest::newRow("reenviar sem gerenciador") << int(opReenviar) << false << false << false << false << "A" << "N" << false;
    }
    void letras() {
        QFETCH(int, operacao);
        QFETCH(bool, existe);
        QFETCH(bool, mostrando);
        QFETCH(bool, nfe);
        QFETCH(bool, nfse);
        QFETCH(QString, origem);
        QFETCH(QString, letra);
        QFETCH(bool, avulso);
        ContextoManager c;
        c.Existe = existe;
        c.Mostrando = mostrando;
        c.AbaNFeVisivel = nfe;
        c.AbaNFSeVisivel = nfse;
        const OrigemOperacao r = LetrasOperacao(TOperacaoBoleto(operacao), c);
        QCOMPARE(r.Origem, origem);
        QCOMPARE(r.Operacao, letra);
        QCOMPARE(UsaTemplateAvulso(c), avulso);
    }
    // The data rows pass operations as int and turn them back with TOperacaoBoleto, and this pins
    // the numbering to 0, 1, 2.
    void ordemDasOperacoes() {
        QCOMPARE(int(opEnviar), 0);
        QCOMPARE(int(opReenviar), 1);
        QCOMPARE(int(opVisualizar), 2);
    }

    // --- Per-title flags ---------------------------------------------------------------------
    void flags_data() {
        QTest::addColumn<bool>("antEnvia");
        QTest::addColumn<bool>("antLista");
        QTest::addColumn<bool>("antImprime");
        QTest::addColumn<QString>("origem");
        QTest::addColumn<bool>("enviar");
        QTest::addColumn<int>("naoEmite");
        QTest::addColumn<int>("apenas");
        QTest::addColumn<bool>("armazenado");
        QTest::addColumn<bool>("envia");
        QTest::addColumn<bool>("lista");
        QTest::addColumn<bool>("imprime");
        // With origin "A", "não emite" and sending chosen, nothing is sent or listed, and printing
        // keeps its previous value: on in this row, off in the next.
        QTest::newRow("A, não emite, impressão anterior ligada") << true << true << true << "A" << true << 1 << 0 << false << false << false << true;
        QTest::newRow("A, não emite, impressão anterior desligada") << true << true << false << "A" << true << 1 << 1 << false << false << false << false;
        QTest::newRow("A, não emite, sem enviar") << false << false << false << "A" << false << 1 << 0 << false << false << true << true;
        // With origin "M", "não emite" does not hold the title back: it is sent, listed and
        // printed.
        QTest::newRow("M, não emite conta nada") << false << false << false << "M" << true << 1 << 0 << false << true << true << true;
        // apenas 1 with a stored slip and sending chosen gives send only; without a stored slip
        // and without sending, list and print.
        QTest::newRow("só se faltar, armazenado") << false << true << true << "A" << true << 0 << 1 << true << true << false << false;
        QTest::newRow("só se faltar, sem boleto") << false << false << false << "A" << false << 0 << 1 << false << false << true << true;
        QTest::newRow("todos") << true << false << false << "M" << false << 0 << 0 << true << false << true << true;
        QTest::newRow("outro valor mantém") << true << false << true << "A" << false << 0 << 2 << false << true << false << true;
        QTest::newRow("outro valor mantém (2)") << false << true << false << "M" << true << 0 << -1 << true << false << true << false;
    }
    void flags() {
        QFETCH(bool, antEnvia);
        QFETCH(bool, antLista);
        QFETCH(bool, antImprime);
        QFETCH(QString, origem);
        QFETCH(bool, enviar);
        QFETCH(int, naoEmite);
        QFETCH(int, apenas);
        QFETCH(bool, armazenado);
        QFETCH(bool, envia);
        QFETCH(bool, lista);
        QFETCH(bool, imprime);
        FlagsTitulo ant;
        ant.Envia = antEnvia;
        ant.Lista = antLista;
        ant.Imprime = antImprime;
        const FlagsTitulo r = FlagsDoTitulo(ant, origem, enviar, naoEmite, apenas, armazenado);
        QCOMPARE(r.Envia, envia);
        QCOMPARE(r.Lista, lista);
        QCOMPARE(r.Imprime, imprime);
    }

    // --- Portfolio ---------------------------------------------------------------------------
    void carteira_data() {
        QTest::addColumn<QVariant>("impressao");
        QTest::addColumn<int>("banco");
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<int>("registrada");
        QTest::addColumn<int>("tipoCobranca");
        QTest::addColumn<QString>("esperada");
        const QVariant nulo;
        const QVariant imp(QStringLiteral("112"));
        // With no print value, the bank decides: 453 gives "CS-46", 422 gives "02" only under
        // METODO_H, 741 gives "19", and 399 gives "CSB" or "CNR" by the registered flag alone. The
        // "399 sem registro" row has billing type 1 and still gets "CNR".
        QTest::newRow("453") << nulo << 453 << "" << 1 << 0 << "CS-46";
        QTest::newRow("422 METODO_H") << nulo << 422 << "METODO_H" << 1 << 0 << "02";
        QTest::newRow("422 outro método") << nulo << 422 << "METODO_B" << 1 << 0 << "109";
        QTest::newRow("399 registrada") << nulo << 399 << "" << 1 << 0 << "CSB";
        QTest::newRow("399 sem registro") << nulo << 399 << "" << 0 << 1 << "CNR";
        QTest::newRow("741") << nulo << 741 << "" << 1 << 0 << "19";
        QTest::newRow("341 da espécie") << nulo << 341 << "" << 1 << 0 << "109";
        // With a print value, 741 keeps "19", and 399 keeps its letters for billing type 0 but
        // takes "112" for type 1. Banks 453 and 341 take "112".
        QTest::newRow("741 com impressão") << imp << 741 << "" << 1 << 0 << "19";
        QTest::newRow("399 impressão registrada tipo 0") << imp << 399 << "" << 1 << 0 << "CSB";
        QTest::newRow("399 impressão sem registro tipo 0") << imp << 399 << "" << 0 << 0 << "CNR";
        QTest::newRow("399 impressão tipo 1") << imp << 399 << "" << 1 << 1 << "112";
        QTest::newRow("453 com impressão") << imp << 453 << "" << 1 << 0 << "112";
        QTest::newRow("341 com impressão") << imp << 341 << "" << 1 << 0 << "112";
    }
    void carteira() {
        QFETCH(QVariant, impressao);
        QFETCH(int, banco);
        QFETCH(QString, metodo);
        QFETCH(int, registrada);
        QFETCH(int, tipoCobranca);
        QFETCH(QString, esperada);
        QCOMPARE(CarteiraBoleto(impressao, banco, metodo, registrada, tipoCobranca, QStringLiteral("109")), esperada);
    }

    // --- Beneficiary code --------------------------------------------------------------------
    void cedente_data() {
        QTest::addColumn<int>("banco");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("codigoEsperado");
        QTest::addColumn<QString>("digitoEsperado");
        QTest::addColumn<QString>("convenioEsperado");
        QTest::addColumn<bool>("sete");
        QTest::newRow("707 Daycoval") << 707 << "12345" << "000004321" << "9" << "OP1" << false;
        QTest::newRow("224") << 224 << "12345" << "000012345" << "6" << "OP1" << false;
        QTest::newRow("33 com 7") << 33 << "1234567" << "1234567" << "6" << "EMP" << false;
        QTest::newRow("33 com 5") << 33 << "12345" << "0012345" << "6" << "EMP" << false;
        QTest::newRow("33 com 8") << 33 << "12345678" << "012345678" << "6" << "EMP" << false;
        QTest::newRow("341") << 341 << "12345" << "000012345" << "6" << "EMP" << false;
        QTest::newRow("104 com 7") << 104 << "1234567" << "001234567" << "6" << "EMP" << true;
        QTest::newRow("104 com 6") << 104 << "123456" << "000123456" << "6" << "EMP" << false;
        QTest::newRow("104 com 8") << 104 << "12345678" << "012345678" << "6" << "EMP" << false;
    }
    void cedente() {
        QFETCH(int, banco);
        QFETCH(QString, codigo);
        QFETCH(QString, codigoEsperado);
        QFETCH(QString, digitoEsperado);
        QFETCH(QString, convenioEsperado);
        QFETCH(bool, sete);
        DadosCedenteBoleto d;
        d.Banco = banco;
        d.CodigoCedente = codigo;
        d.DigitoCedente = QStringLiteral("6");
        d.CodigoEmpresaBanco = QStringLiteral("EMP");
        d.OperacaoDaycoval = QStringLiteral("OP1");
        d.CodigoCedenteDaycoval = QStringLiteral("4321");
        d.DigitoCedenteDaycoval = QStringLiteral("9");
        const CodigoCedenteBoleto r = CodigoCedenteDoBanco(d);
        QCOMPARE(r.Codigo, codigoEsperado);
        QCOMPARE(r.Digito, digitoEsperado);
        QCOMPARE(r.Convenio, convenioEsperado);
        QCOMPARE(r.Cedente7posicoes, sete);
    }
    // A letter in the code raises EgbErro, and its message must quote the code so the user can
    // find it.
    void cedenteNaoNumericoNomeiaOCodigo() {
        DadosCedenteBoleto d;
        d.Banco = 341;
        d.CodigoCedente = QStringLiteral("12A45");
        try {
            CodigoCedenteDoBanco(d);
            QFAIL("a letter in the beneficiary code was accepted");
        } catch (const EgbErro& e) {
            QVERIFY2(e.Mensagem().contains(QStringLiteral("12A45")), qPrintable(e.Mensagem()));
        }
    }

    // --- Placeholders ------------------------------------------------------------------------
    void marcadores_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("gerar");
        QTest::addColumn<int>("opcao");
        QTest::addColumn<QString>("abatimento");
        QTest::addColumn<QString>("dias");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<bool>("carregaAbat");
        QTest::addColumn<bool>("carregaDias");
        QTest::newRow("nota e pedido") << "NF <numero nota> PED <numero pedido>" << 0 << 0 << "0" << "0" << "NF 1234 PED 55" << false << false;
        QTest::newRow("cliente e agente") << "<codigo cliente>/<codigo agente>" << 0 << 0 << "0" << "0" << "500/7" << false << false;
        // Plain abatement is written in Brazilian form with thousands separator and two decimals:
        // 1234.5 becomes "1.234,50".
        QTest::newRow("abatimento simples") << "Abat <valor abatimento>." << 0 << 0 << "1234.5" << "0" << "Abat 1.234,50." << true << false;
        // The standard abatement sentence starts with its own space and leaves the final period to
        // the text: "X" + " Conceder ... Título" + ".".
        QTest::newRow("abatimento padrão") << "X<valor abatimento>." << 1 << 0 << "10" << "0"
                                           << "X Conceder Abatimento de R$10,00 sobre o Valor do Título." << true << false;
        QTest::newRow("abatimento padrão zero") << "X<valor abatimento>." << 1 << 0 << "0" << "0" << "X." << true << false;
        QTest::newRow("abatimento padrão em aberto") << "X<valor abatimento>." << 1 << 1 << "10" << "0" << "X." << true << false;
        QTest::newRow("protesto simples") << "Protestar em <dias protesto> dias." << 0 << 0 << "0" << "5" << "Protestar em 5 dias." << false << true;
        QTest::newRow("protesto padrão") << "<dias protesto>." << 1 << 0 << "0" << "5"
                                         << "Sujeito a Protesto após 5 dias do Vencimento." << false << true;
        QTest::newRow("protesto padrão zero") << "A<dias protesto>." << 1 << 0 << "0" << "0" << "A." << false << true;
        // Both spellings of the fine value are accepted. ValorMulta 1234.567 is rounded to two
        // places as "1234,57", without a thousands separator, unlike the plain abatement.
        QTest::newRow("multas") << "<valor_multa>|<valor multa>|<multa>|<percentual multa>" << 0 << 0 << "0" << "0"
                                << "1234,57|1234,57|2,00|2,00" << false << false;
        QTest::newRow("mora e desconto") << "<valor mora diaria>|<percentual mora diaria>|<valor desconto>|<percentual desconto>"
                                         << 0 << 0 << "0" << "0" << "3,30|0,33|50,00|5,00" << false << false;
        // Dates come out as dd/MM/yyyy, and a repeated placeholder is replaced at every
        // occurrence.
        QTest::newRow("datas") << "<data desconto> <data protesto>" << 0 << 0 << "0" << "0" << "05/03/2024 10/04/2024" << false << false;
        QTest::newRow("repetido") << "<multa> e <multa>" << 0 << 0 << "0" << "0" << "2,00 e 2,00" << false << false;
        QTest::newRow("sem marcador") << "Nada a trocar." << 0 << 0 << "0" << "0" << "Nada a trocar." << false << false;
    }
    void marcadores() {
        QFETCH(QString, texto);
        QFETCH(int, gerar);
        QFETCH(int, opcao);
        QFETCH(QString, abatimento);
        QFETCH(QString, dias);
        QFETCH(QString, esperado);
        QFETCH(bool, carregaAbat);
        QFETCH(bool, carregaDias);
        ValoresMarcadores v;
        v.NumeroNota = QStringLiteral("1234");
        v.NumeroPedido = QStringLiteral("55");
        v.CodigoCliente = QStringLiteral("500");
        v.CodigoAgente = QStringLiteral("7");
        v.DescontoAbatimento = *db::Decimal::fromString(abatimento);
        v.ValorMulta = D("1234.567");
        v.Multa = D("2");
        v.MoraDiaria = D("3.3");
        v.PercentualMoraDiaria = D("0.33");
        v.ValorDesconto = D("50");
        v.Desconto = D("5");
        v.DiasProtesto = *db::Decimal::fromString(dias);
        v.DataDesconto = QDate(2024, 3, 5);
        v.DataProtesto = QDate(2024, 4, 10);
        const ObservacaoBoleto r = SubstituiMarcadores(texto, v, gerar, opcao);
        QCOMPARE(r.Texto, esperado);
        QCOMPARE(r.CarregaValorAbatimento, carregaAbat);
        QCOMPARE(r.CarregaDiasProtesto, carregaDias);
    }
    // With the dates left unset, each date placeholder is replaced by nothing and the brackets
    // around it stay.
    void datasVaziasSomem() {
        ValoresMarcadores v;
        const ObservacaoBoleto r = SubstituiMarcadores(QStringLiteral("[<data desconto>][<data protesto>]"), v, 0, 0);
        QCOMPARE(r.Texto, QStringLiteral("[][]"));
    }

    // --- Invoicing method --------------------------------------------------------------------
    void metodo_data() {
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<int>("banco");
        QTest::addColumn<QString>("correspondente");
        QTest::addColumn<int>("empresaLocal");
        QTest::addColumn<int>("opcao");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("obs");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<bool>("fatura");
        const QString b = QStringLiteral("  ");
        const QString cnpj = QStringLiteral("C.N.P.J./CEDENTE - 12.345.678/0001-95");
        const QString rep = QStringLiteral("(500/7) (NF: 1234)");
        const QString p20 = QStringLiteral("PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO");
        const QString p05 = QStringLiteral("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO");
        const QString multa = QStringLiteral("Apos o vencimento cobrar 2%");
        const QString ordem = QStringLiteral("***Ordem de pagamento nao quita o boleto***");
        const QString prot3 = QStringLiteral("Sujeito a protesto apos 03 dias do vencimento");
        const QString prot5 = QStringLiteral("Sujeito a protesto apos 05 dias do vencimento");
        const QString bbm = QStringLiteral("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
        // METODO_B applies only to local company 1. A value of 300 gives a 20-day protest and
        // 300.01 gives 5 days, so 300 still counts as the lower band. The 300.01 row also has an
        // observation and comes out with two fewer blank lines.
        QTest::newRow("B, 300 dá 20 dias") << "METODO_B" << 341 << "" << 1 << 0 << "300" << false
                                           << QStringList{b, p20, b, cnpj, b, b, b, rep} << false;
        QTest::newRow("B, 300,01 dá 5 dias") << "METODO_B" << 341 << "" << 1 << 0 << "300.01" << true
                                             << QStringList{b, p05, b, cnpj, b, rep} << false;
        QTest::newRow("B, outra empresa") << "METODO_B" << 341 << "" << 2 << 0 << "300" << false << QStringList{} << false;
        // METODO_E with value option 2 (updated value) drops the fine line. Bank 341 adds the
        // payment-order warning and a 3-day protest where 453 has 5 days. An observation already
        // added or a correspondent bank "320" gives no lines and no invoice.
        QTest::newRow("E, 453") << "METODO_E" << 453 << "" << 1 << 0 << "10" << false << QStringList{multa, prot5} << true;
        QTest::newRow("E, 453, atualizado") << "METODO_E" << 453 << "" << 1 << 2 << "10" << false << QStringList{prot5} << true;
        QTest::newRow("E, 341") << "METODO_E" << 341 << "" << 1 << 0 << "10" << false << QStringList{multa, ordem, prot3} << true;
        // Bank 1 is left without the fine line; whether it keeps the other two is not settled.
        QTest::newRow("E, banco 1") << "METODO_E" << 1 << "" << 1 << 0 << "10" << false << QStringList{QStringLiteral("?")} << true;
        QTest::newRow("E, 341, atualizado") << "METODO_E" << 341 << "" << 1 << 2 << "10" << false << QStringList{ordem, prot3} << true;
        QTest::newRow("E, com observação") << "METODO_E" << 341 << "" << 1 << 0 << "10" << true << QStringList{} << false;
        QTest::newRow("E, correspondente 320") << "METODO_E" << 341 << "320" << 1 << 0 << "10" << false << QStringList{} << false;
        // On 1234.56 with Multa 2, the daily charge is 2% of the value rounded to cents: 24.6912
        // becomes R$24,69. The BBM line follows, and value option 2 keeps only that line.
        QTest::newRow("H, 107, multa em percentual") << "METODO_H" << 107 << "" << 1 << 0 << "1234.56" << false
                                                     << QStringList{QStringLiteral("Após o vencimento cobrar R$24,69 diários, referentes a mora."), bbm}
                                                     << true;
        QTest::newRow("H, 107, atualizado") << "METODO_H" << 107 << "" << 1 << 2 << "1000" << false << QStringList{bbm} << true;
        QTest::newRow("H, outro banco") << "METODO_H" << 341 << "" << 1 << 0 << "1000" << false << QStringList{} << false;
        QTest::newRow("sem método") << "" << 341 << "" << 1 << 0 << "1000" << false << QStringList{} << false;
    }
    void metodo() {
        QFETCH(QString, metodo);
        QFETCH(int, banco);
        QFETCH(QString, correspondente);
        QFETCH(int, empresaLocal);
        QFETCH(int, opcao);
        QFETCH(QString, valor);
        QFETCH(bool, obs);
        QFETCH(QStringList, linhas);
        QFETCH(bool, fatura);
        DadosMetodo d;
        d.Metodo = metodo;
        d.Banco = banco;
        d.BancoCorrespondente = correspondente;
        d.EmpresaLocal = empresaLocal;
        d.OpcaoValor = opcao;
        d.Valor = *db::Decimal::fromString(valor);
        d.Multa = D("2");
        d.CnpjCedente = QStringLiteral("12.345.678/0001-95");
        d.CodigoClienteRepresentante = QStringLiteral("500/7");
        d.NotaSaida = QStringLiteral("1234");
        d.ObservacaoAdicionada = obs;
        const LinhasMetodo r = LinhasDoMetodo(d);
        // The "?" row has no fixed list: it asserts only that no line is the fine line and that no
        // line is empty.
        if (linhas == QStringList{QStringLiteral("?")}) {
            for (const QString& l : r.Linhas) QVERIFY2(!l.startsWith(QStringLiteral("Apos o vencimento cobrar")), qPrintable(l));
            QVERIFY(!r.Linhas.contains(QString()));
        } else {
            QCOMPARE(r.Linhas, linhas);
        }
        QCOMPARE(r.Fatura, fatura);
    }
    void linhasDoValorAtualizado() {
        QCOMPARE(LinhasValorAtualizado(),
                 (QStringList{QStringLiteral("ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO."),
                              QStringLiteral("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.")}));
    }

    // --- Eight stored lines ------------------------------------------------------------------
    void oitoLinhas_data() {
        QTest::addColumn<QString>("observacao");
        QTest::addColumn<QStringList>("instrucoes");
        QTest::addColumn<QStringList>("linhas");
        const QStringList inst{QStringLiteral("  "), QStringLiteral("PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO")};
        QTest::newRow("duas frases") << "Não receber após 30 dias. Multa de 2%." << inst
                                     << oito({QStringLiteral("Não receber após 30 dias."), QStringLiteral("Multa de 2%.")});
        QTest::newRow("valor com milhar") << "Após o vencimento cobrar R$ 1.234,56 de multa. Protestar." << inst
                                          << oito({QStringLiteral("Após o vencimento cobrar R$ 1.234,56 de multa."), QStringLiteral("Protestar.")});
        QTest::newRow("texto após o último ponto") << "Primeira frase. Resto sem ponto" << inst
                                                   << oito({QStringLiteral("Primeira frase."), QStringLiteral("Resto sem ponto")});
        QTest::newRow("quebras de linha") << "Linha um.\r\nLinha dois." << inst
                                          << oito({QStringLiteral("Linha um."), QStringLiteral("Linha dois.")});
        // The 80-character sentence keeps its first 70 characters; the other ten and its period
        // are dropped, not moved to the next line.
        QTest::newRow("frase longa cortada em 70") << QString(QString(80, QLatin1Char('a')) + QStringLiteral(". Fim.")) << inst
                                                   << oito({QString(70, QLatin1Char('a')), QStringLiteral("Fim.")});
        // Beyond eight sentences the rest is dropped, and exactly eight need no padding.
        QTest::newRow("dez frases ficam oito") << "1a. 2b. 3c. 4d. 5e. 6f. 7g. 8h. 9i. 10j." << inst
                                               << QStringList{"1a.", "2b.", "3c.", "4d.", "5e.", "6f.", "7g.", "8h."};
        QTest::newRow("sem observação") << "" << inst << oito(inst);
        QTest::newRow("observação em branco") << "   " << inst << oito(inst);
        QTest::newRow("instruções longas e muitas") << ""
                                                    << QStringList{QString(75, QLatin1Char('x')), "b", "c", "d", "e", "f", "g", "h", "i"}
                                                    << QStringList{QString(70, QLatin1Char('x')), "b", "c", "d", "e", "f", "g", "h"};
    }
    void oitoLinhas() {
        QFETCH(QString, observacao);
        QFETCH(QStringList, instrucoes);
        QFETCH(QStringList, linhas);
        QCOMPARE(OitoLinhasInstrucao(observacao, instrucoes), linhas);
    }

    // --- Guarantor ---------------------------------------------------------------------------
    void avalista_data() {
        QTest::addColumn<QString>("cnpj");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("CNPJ formatado") << "12.345.678/0001-95" << "12345678000195";
        QTest::newRow("zeros à esquerda") << "00.000.123/0001-00" << "00000123000100";
        QTest::newRow("CPF") << "123.456.789-09" << "00012345678909";
        QTest::newRow("sem dígitos") << "ISENTO" << "000000000000000";
        QTest::newRow("vazio") << "" << "000000000000000";
    }
    void avalista() {
        QFETCH(QString, cnpj);
        QFETCH(QString, esperado);
        QCOMPARE(FormataCNPJAvalista(cnpj), esperado);
    }

    // --- Homologation key --------------------------------------------------------------------
    void rotulosDaChave() {
        const QStringList& r = RotulosChaveHomologacao();
        QCOMPARE(r.size(), 58);
        QCOMPARE(r.at(0), QStringLiteral("Número Documento"));
        QCOMPARE(r.at(42), QStringLiteral("Observação"));
        QCOMPARE(r.at(44), QStringLiteral("Conta Correspondente"));
        QCOMPARE(r.at(50), QStringLiteral("Conta Correspondente"));
        QCOMPARE(r.at(52), QStringLiteral("Desconto Abatimento Boleto"));
        QCOMPARE(r.at(57), QStringLiteral("Exibir Aviso de Término da Faixa"));
    }
    // The fake row source answers "v:" plus the upper-cased column, so each expected value names
    // the column that feeds that 1-based position. Position 42 is the receipt option, 43 the
    // observation and 44 the branch post. Positions 47..52 are the six pieces of DadosAgencia.
    void chave_data() {
        QTest::addColumn<int>("posicao");
        QTest::addColumn<QString>("valor");
        QTest::newRow("1 número documento") << 1 << "v:NUMERO_DOCUMENTO_BOLETO";
        QTest::newRow("20 cedente formatado") << 20 << "v:CODIGO_CEDENTE_FORMATADO";
        QTest::newRow("41 beneficiário") << 41 << "v:NOME_BENEFICIARIO";
        QTest::newRow("42 comprovante") << 42 << "IMPCOMP";
        QTest::newRow("43 observação") << 43 << "Obs do banco.";
        QTest::newRow("44 posto") << 44 << "P7";
        QTest::newRow("45 conta correspondente") << 45 << "v:SEQ_CONTA_CORRESPONDENTE";
        QTest::newRow("46 banco correspondente") << 46 << "v:BANCO_CORRESPONDENTE";
        QTest::newRow("47 agência") << 47 << "a1";
        QTest::newRow("52 dígito conta corresp.") << 52 << "a6";
        QTest::newRow("53 desconto abatimento") << 53 << "DESCABAT";
        QTest::newRow("54 início faixa") << 54 << "v:NOSSO_NUMERO_INI";
        QTest::newRow("56 prefixo") << 56 << "v:PREFIXO_BOLETO";
        QTest::newRow("58 flag") << 58 << "v:FLAG_MENSAGEM";
    }
    void chave() {
        QFETCH(int, posicao);
        QFETCH(QString, valor);
        // Splitting at '|' must give exactly 58 fields, the same count as the labels.
        const QString k = MontaChaveHomologacao(origemChave(QStringLiteral("Obs do banco.")));
        const QStringList campos = k.split(QLatin1Char('|'));
        QCOMPARE(campos.size(), 58);
        QCOMPARE(campos.at(posicao - 1), valor);
    }
    // Each expected divergence is written as label;old;new.
    void comparacao_data() {
        QTest::addColumn<QString>("gravada");
        QTest::addColumn<QString>("atual");
        QTest::addColumn<QStringList>("linhas"); // campo;antigo;novo
        const QString base = MontaChaveHomologacao(origemChave(QStringLiteral("Não receber após 30 dias.")));
        const QString mudada = MontaChaveHomologacao(origemChave(QStringLiteral("Receber até 60 dias.")));
        const QString comBarra = MontaChaveHomologacao(origemChave(QStringLiteral("A|B")));
        QString semUltimo = base;
        // Cutting at the last separator drops the final field, leaving 57.
        semUltimo.truncate(base.lastIndexOf(QLatin1Char('|')));
        QTest::newRow("iguais") << base << base << QStringList{};
        QTest::newRow("observação alterada") << base << mudada
                                             << QStringList{QStringLiteral("Observação;Não receber após 30 dias.;Receber até 60 dias.")};
        // When the field counts differ, only one divergence comes back, under the quantity label,
        // with both counts, instead of field-by-field differences.
        QTest::newRow("quantidade") << base << semUltimo
                                    << QStringList{QString::fromUtf8(RotuloQuantidadeChave) + QStringLiteral(";58;57")};
        // A '|' inside the observation adds a field, 59 in all, so the key cannot be compared
        // field by field and only the count is reported.
        QTest::newRow("barra no valor desloca") << base << comBarra
                                                << QStringList{QString::fromUtf8(RotuloQuantidadeChave) + QStringLiteral(";58;59")};
        // An empty stored key counts as zero fields.
        QTest::newRow("gravada vazia") << "" << base << QStringList{QString::fromUtf8(RotuloQuantidadeChave) + QStringLiteral(";0;58")};
        // A line break inside a value is ignored, while a change of case counts as a difference.
        QTest::newRow("quebra de linha ignorada") << base << QString(base).replace(QStringLiteral("30 dias."), QStringLiteral("30\r\n dias."))
                                                  << QStringList{};
        QTest::newRow("maiúsculas contam") << base << QString(base).replace(QStringLiteral("Não receber"), QStringLiteral("NÃO RECEBER"))
                                           << QStringList{QStringLiteral("Observação;Não receber após 30 dias.;NÃO RECEBER após 30 dias.")};
        QString duas = mudada;
        duas.replace(QStringLiteral("v:NUMERO_DOCUMENTO_BOLETO"), QStringLiteral("N"));
        // Two differing fields are reported in key order, the document number before the
        // observation.
        QTest::newRow("duas em ordem") << base << duas
                                       << QStringList{QStringLiteral("Número Documento;v:NUMERO_DOCUMENTO_BOLETO;N"),
                                                      QStringLiteral("Observação;Não receber após 30 dias.;Receber até 60 dias.")};
    }
    void comparacao() {
        QFETCH(QString, gravada);
        QFETCH(QString, atual);
        QFETCH(QStringList, linhas);
        QStringList obtidas;
        for (const DivergenciaHomologacao& d : ComparaChavesHomologacao(gravada, atual))
            obtidas << d.Campo + QLatin1Char(';') + d.ValorAntigo + QLatin1Char(';') + d.ValorNovo;
        QCOMPARE(obtidas, linhas);
    }

    // --- E-mail ------------------------------------------------------------------------------
    void notificacao() {
        QFETCH(QString, anexo);
        DadosEmailBoleto d;
        d.SequencialTitulo = 9001;
        d.CodigoEmpresa = 1;
        d.IdProcesso = 3;
        d.IdEntidade = 500;
        d.Remetente = QStringLiteral("cobranca@empresa.example");
        d.Destinatarios = QStringLiteral("a@x.example;b@x.example");
        d.Assunto = QStringLiteral("Boleto");
        d.Mensagem = QStringLiteral("Segue");
        d.RazaoSocial = QStringLiteral("Cliente Ltda");
        d.EmpresaCnpj = QStringLiteral("12.345.678/0001-95");
        d.EmpresaRazaoSocial = QStringLiteral("Empresa SA");
        d.EmpresaEndereco = QStringLiteral("Rua A");
        d.EmpresaCep = QStringLiteral("16200-000");
        d.EmpresaUf = QStringLiteral("SP");
        d.EmpresaCidade = QStringLiteral("Birigui");
        d.ClienteCnpj = QStringLiteral("98.765.432/0001-10");
        d.DataVencimento = QStringLiteral("05/04/2024");
        d.NotaSaida = QStringLiteral("1234");
        d.Anexo = anexo;
        const auto n = MontaNotificacaoBoleto(d);
        QVERIFY(n);
        QCOMPARE(n->chave.toString(), QStringLiteral("9001"));
        QCOMPARE(n->tabela.toString(), QStringLiteral("BREXA_FIN.TITULO_RECEBER"));
        QCOMPARE(n->remetente.toString(), d.Remetente);
        QCOMPARE(n->destinatario.toString(), d.Destinatarios);
        QCOMPARE(n->nome.toString(), d.RazaoSocial);
        QCOMPARE(n->Entidade->idEntidade.toInt(), 500);
        QStringList tags;
        for (const auto& it : n->Entidade->ListaTags)
            tags << it.objeto->variavel.toString() + QLatin1Char('=') + it.objeto->valor.toString();
        QStringList esperadas{"<EMPRESA_CNPJ>=12.345.678/0001-95", "<EMPRESA_RAZAO_SOCIAL>=Empresa SA", "<EMPRESA_ENDERECO>=Rua A",
                              "<EMPRESA_CEP>=16200-000", "<EMPRESA_UF>=SP", "<EMPRESA_CIDADE>=Birigui",
                              "<CLIENTE_CNPJ>=98.765.432/0001-10", "<CLIENTE_RAZAO_SOCIAL>=Cliente Ltda",
                              "<CLIENTE_LISTA_ATRASADOS>=", "<CLIENTE_TOTAL_ATRASADOS>=", "<CLIENTE_LISTA_VENCER>=",
                              "<CLIENTE_TOTAL_VENCER>=", "<CLIENTE_LISTA_ABERTOS>=", "<CLIENTE_TOTAL_ABERTOS>=",
                              "<CLIENTE_LIMITE_CREDITO>=", "<CLIENTE_SALDO_LIMITE_CREDITO>=",
                              "<TITULO_DATA_VENCIMENTO>=05/04/2024", "<TITULO_NUMERO_NOTA>=1234"};
        if (!anexo.isEmpty()) esperadas << QStringLiteral("<LISTA_ANEXO>=") + QFileInfo(anexo).fileName();
        QCOMPARE(tags, esperadas);
        QCOMPARE(n->ListaAnexos.count(), anexo.isEmpty() ? 0 : 1);
        if (!anexo.isEmpty()) {
            QCOMPARE(n->ListaAnexos.objeto(0)->nomeArquivo.toString(), QFileInfo(anexo).fileName());
            QCOMPARE(n->ListaAnexos.objeto(0)->caminhoArquivo.toString(), anexo);
        }
    }
    // QtTest pairs this slot with notificacao by name, so its place after the test does not
    // matter.
    void notificacao_data() {
        QTest::addColumn<QString>("anexo");
        QTest::newRow("com boleto") << QStringLiteral("/tmp/pasta/Tit9001.pdf");
        QTest::newRow("sem boleto") << QString();
    }

private:
    // Every key in these tests comes from this source, and only the observation changes.
    // DadosAgencia holds five separators, so it spreads over six key fields; the "barra no valor"
    // row relies on this split.
    static OrigemChaveHomologacao origemChave(const QString& observacao) {
        OrigemChaveHomologacao o;
        o.LinhaBoleto = [](const QString& coluna) { return QStringLiteral("v:") + coluna.toUpper(); };
        o.ImprimeComprovanteEntrega = QStringLiteral("IMPCOMP");
        o.DescontoAbatimentoBoleto = QStringLiteral("DESCABAT");
        o.Observacao = observacao;
        o.PostoAgencia = QStringLiteral("P7");
        o.DadosAgencia = QStringLiteral("a1|a2|a3|a4|a5|a6");
        return o;
    }
};

QTEST_MAIN(TstExternoRegrasBoleto)
#include "tst_externo_regras_boleto.moc"
