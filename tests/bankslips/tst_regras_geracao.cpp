// The decisions of a slip run, case by case: the range warning and its texts, the origin and
// operation letters, the per-title flags, portfolio and beneficiary codes, the observation
// placeholders, the invoicing method's lines, the eight stored lines, the guarantor's tax number,
// the homologation key and its comparison, and the slip e-mail's tags.
#include "bankslips/geracao/HomologacaoBoleto.h"
#include "bankslips/geracao/RegrasBoleto.h"
#include "bankslips/geracao/U_EdocImpressaoBoleto.h"
#include "reports/TF_Notify.h"

#include <QtTest>

using namespace brexa;
using namespace brexa::bankslips;

namespace {
// Parses a decimal literal and dereferences the result of fromString without checking it, so every
// call site must pass text that parses.
db::Decimal dec(const char* t) {
    return *db::Decimal::fromString(QString::fromLatin1(t));
}
} // namespace

// Each `_data` slot builds a table of rows, and the slot of the same name runs once per row,
// fetching columns by name and type. The QFETCH names and types must therefore match the addColumn
// calls exactly, or the row aborts.
class TstRegrasGeracao : public QObject {
    Q_OBJECT
private slots:
    // Rows give the numbering type, the current slip number, the last number of the range, the
    // warning flag and the warning margin, then the expected exhausted flag, the message's opening
    // sentence and the "current" number the message shows. The number shown is always the slip
    // number plus one: 90 shows 91, and 100 shows 101.
    void faixa_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("resta");
        QTest::addColumn<bool>("esgotada");
        QTest::addColumn<QString>("abertura"); // empty: nothing shown
        QTest::addColumn<QString>("atual");
        // The next number, 100, equals the limit, so the "acabou" text already appears while
        // Esgotada stays false. Only at 100/100, where the next number 101 passes the limit, is
        // the range exhausted.
        QTest::newRow("99/100") << "B" << "99" << "100" << 0 << "0" << false << "A faixa de nosso-número acabou!" << "100";
        QTest::newRow("100/100") << "B" << "100" << "100" << 0 << "0" << true << "A faixa de nosso-número acabou!" << "101";
        // With flag 1 and margin 10, 90 of 100 leaves exactly 10 numbers and gets the "running
        // out" warning. Flag 0 (next row) or margin 9 (row after) gives no message at all.
        QTest::newRow("90/100/10 aviso") << "B" << "90" << "100" << 1 << "10" << false
                                         << "A faixa de nosso-número atual está acabando!!" << "91";
        QTest::newRow("90/100/10 sem aviso") << "B" << "90" << "100" << 0 << "10" << false << "" << "";
        QTest::newRow("90/100/9") << "B" << "90" << "100" << 1 << "9" << false << "" << "";
        // Type "C" puts the account text from NomeConta into the opening sentence after "da conta
        // corrente".
        QTest::newRow("conta C") << "C" << "100" << "100" << 0 << "0" << true
                                 << "A faixa de nosso-número da conta corrente 12345-6(MATRIZ) acabou!" << "101";
        // Eighteen digits check that adding one keeps every digit: 999999999999999998 is shown as
        // 999999999999999999, with no rounding.
        QTest::newRow("18 dígitos") << "B" << "999999999999999998" << "999999999999999999" << 0 << "0" << false
                                    << "A faixa de nosso-número acabou!" << "999999999999999999";
    }
    void faixa() {
        QFETCH(QString, tipo);
        QFETCH(QString, numero);
        QFETCH(QString, fim);
        QFETCH(int, flag);
        QFETCH(QString, resta);
        QFETCH(bool, esgotada);
        QFETCH(QString, abertura);
        QFETCH(QString, atual);
        DadosFaixaNossoNumero d;
        d.TipoNumeracao = tipo;
        // NumeroBoleto and QuantidadeRestaMsg take the parsed value dereferenced, but
        // NossoNumeroFim keeps fromString's result itself. faixaSemFim relies on this by leaving
        // the field unset.
        d.NumeroBoleto = *db::Decimal::fromString(numero);
        d.NossoNumeroFim = db::Decimal::fromString(fim);
        // The limit is also passed as text, and the expected message shows that text after "Limite
        // -> ", not a reformatted decimal.
        d.NossoNumeroFimTexto = fim;
        d.FlagMensagem = flag;
        d.QuantidadeRestaMsg = *db::Decimal::fromString(resta);
        d.NomeBanco = QStringLiteral("ITAU");
        d.NomeConta = QStringLiteral("12345-6(MATRIZ)");
        const DecisaoFaixaNossoNumero r = DecideFaixaNossoNumero(d);
        QCOMPARE(r.Esgotada, esgotada);
        if (abertura.isEmpty()) {
            QVERIFY(r.Mensagem.isEmpty());
            return;
        }
        // Message lines are separated by a lone carriage return (character 13), with no line feed.
        // The expected text is rebuilt from the row's opening, current number and limit, and ends
        // with the bank name from NomeBanco.
        const QString cr(QChar(13));
        QCOMPARE(r.Mensagem, abertura + cr + "Nosso-Número: " + cr + " Atual  -> " + atual + cr + " Limite -> " + fim +
                                 cr + cr + "Entre em contato com o Banco ITAU, para obter uma nova faixa.");
    }
    // Only the slip number is set, with no end of range, and the decision is then neither
    // exhausted nor carrying a message.
    void faixaSemFim() {
        DadosFaixaNossoNumero d;
        d.NumeroBoleto = db::Decimal(1000);
        const DecisaoFaixaNossoNumero r = DecideFaixaNossoNumero(d);
        QVERIFY(!r.Esgotada);
        QVERIFY(r.Mensagem.isEmpty());
    }

    // Columns are the operation, whether the manager exists, whether it is showing, and whether
    // its NFS-e tab is active; the expected result is origin plus operation letter. Viewing gives
    // "I", with origin "M" only when the manager exists, is shown and is on the NFS-e tab. Sending
    // and resending give "AN" even in that state.
    void letras_data() {
        QTest::addColumn<int>("operacao");
        QTest::addColumn<bool>("existe");
        QTest::addColumn<bool>("mostrando");
        QTest::addColumn<bool>("nfse");
        QTest::addColumn<QString>("letras");
        QTest::newRow("visualizar sem manager") << int(opVisualizar) << false << false << false << "AI";
        QTest::newRow("visualizar manager oculto") << int(opVisualizar) << true << false << true << "AI";
        QTest::newRow("visualizar aba NFS-e") << int(opVisualizar) << true << true << true << "MI";
        QTest::newRow("visualizar aba NF-e") << int(opVisualizar) << true << true << false << "AI";
        QTest::newRow("enviar") << int(opEnviar) << true << true << true << "AN";
        QTest::newRow("reenviar") << int(opReenviar) << true << true << true << "AN";
    }
    void letras() {
        QFETCH(int, operacao);
        QFETCH(bool, existe);
        QFETCH(bool, mostrando);
        QFETCH(bool, nfse);
        QFETCH(QString, letras);
        // The third ContextoManager value is false in every row.
        ContextoManager c{existe, mostrando, false, nfse};
        // The operation travels through the table as an int and is cast back to TOperacaoBoleto
        // here.
        const OrigemOperacao r = LetrasOperacao(TOperacaoBoleto(operacao), c);
        QCOMPARE(r.Origem + r.Operacao, letras);
    }

    // Every row starts from all three flags set. The expected digits are Envia, Lista, Imprime.
    // naoEmite 1 with origin "A" leaves only printing. apenas 1 with a stored slip leaves only
    // sending, and without one leaves list and print. Origin "M" keeps all three despite naoEmite
    // 1. An apenas value of 2 changes nothing.
    void flags_data() {
        QTest::addColumn<QString>("origem");
        QTest::addColumn<bool>("enviar");
        QTest::addColumn<int>("naoEmite");
        QTest::addColumn<int>("apenas");
        QTest::addColumn<bool>("armazenado");
        QTest::addColumn<QString>("esperado"); // Envia Lista Imprime, from previous "111"
        QTest::newRow("não emite no faturamento") << "A" << true << 1 << 0 << false << "001";
        QTest::newRow("apenas se não existir, existe") << "A" << true << 0 << 1 << true << "100";
        QTest::newRow("apenas se não existir, falta") << "A" << false << 0 << 1 << false << "011";
        QTest::newRow("todos") << "M" << true << 1 << 0 << true << "111";
        QTest::newRow("outro valor mantém") << "A" << false << 0 << 2 << false << "111";
    }
    void flags() {
        QFETCH(QString, origem);
        QFETCH(bool, enviar);
        QFETCH(int, naoEmite);
        QFETCH(int, apenas);
        QFETCH(bool, armazenado);
        QFETCH(QString, esperado);
        const FlagsTitulo f = FlagsDoTitulo({true, true, true}, origem, enviar, naoEmite, apenas, armazenado);
        // Each bool becomes 0 or 1, in the fixed order Envia, Lista, Imprime.
        QCOMPARE(QString("%1%2%3").arg(int(f.Envia)).arg(int(f.Lista)).arg(int(f.Imprime)), esperado);
    }

    // Columns are the printed portfolio (a null QVariant when none), the bank number, the
    // invoicing method, the registered flag and the type. Bank 453 gives CS-46, 422 with METODO_H
    // gives 02, and 399 gives CSB when registered and CNR when not. Bank 741 gives 19 even over a
    // printed "09", and 341 gets the fallback. A printed value wins for 399 with type 1 and for
    // 104.
    void carteira_data() {
        QTest::addColumn<QVariant>("impressao");
        QTest::addColumn<int>("banco");
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<int>("registrada");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("esperada");
        QTest::newRow("453") << QVariant() << 453 << "" << 1 << 0 << "CS-46";
        QTest::newRow("422 H") << QVariant() << 422 << "METODO_H" << 1 << 0 << "02";
        QTest::newRow("399 registrada") << QVariant() << 399 << "" << 1 << 0 << "CSB";
        QTest::newRow("399") << QVariant() << 399 << "" << 0 << 0 << "CNR";
        QTest::newRow("741") << QVariant() << 741 << "" << 1 << 0 << "19";
        QTest::newRow("341") << QVariant() << 341 << "" << 1 << 0 << "109";
        QTest::newRow("741 impressa") << QVariant("09") << 741 << "" << 1 << 0 << "19";
        QTest::newRow("399 impressa tipo 1") << QVariant("X") << 399 << "" << 1 << 1 << "X";
        QTest::newRow("104 impressa") << QVariant("RG") << 104 << "" << 1 << 0 << "RG";
    }
    void carteira() {
        QFETCH(QVariant, impressao);
        QFETCH(int, banco);
        QFETCH(QString, metodo);
        QFETCH(int, registrada);
        QFETCH(int, tipo);
        QFETCH(QString, esperada);
        // The last argument, "109", is the fallback portfolio, and the 341 row expects it back
        // unchanged.
        QCOMPARE(CarteiraBoleto(impressao, banco, metodo, registrada, tipo, QStringLiteral("109")), esperada);
    }

    // The expected text is code|digit|agreement|seven-position flag, with codes left-padded with
    // zeros to nine digits. Bank 33 pads only codes longer than seven digits, so "1234567" stays
    // as is. Bank 104 pads a seven-digit code and sets the flag.
    void cedente_data() {
        QTest::addColumn<int>("banco");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("esperado"); // codigo|digito|convenio|7pos
        QTest::newRow("707") << 707 << "55" << "000001234|9|OP|0";
        QTest::newRow("224") << 224 << "55" << "000000055|1|OP|0";
        QTest::newRow("33 curto") << 33 << "1234567" << "1234567|1|EMP|0";
        QTest::newRow("33 longo") << 33 << "12345678" << "012345678|1|EMP|0";
        QTest::newRow("104 sete") << 104 << "1234567" << "001234567|1|EMP|1";
        QTest::newRow("341") << 341 << "12345" << "000012345|1|EMP|0";
    }
    void cedente() {
        QFETCH(int, banco);
        QFETCH(QString, codigo);
        QFETCH(QString, esperado);
        // The order of the aggregate values matters. For 707 the sixth and seventh values replace
        // code and digit, giving 000001234 and 9. For 707 and 224 the agreement is the fifth
        // value, OP, instead of the fourth, EMP.
        DadosCedenteBoleto d{banco, codigo, "1", "EMP", "OP", "1234", "9"};
        const CodigoCedenteBoleto c = CodigoCedenteDoBanco(d);
        QCOMPARE(QStringList({c.Codigo, c.Digito, c.Convenio, QString::number(int(c.Cedente7posicoes))}).join('|'),
                 esperado);
    }
    // A code holding a non-digit makes CodigoCedenteDoBanco throw EgbErro instead of padding it.
    void cedenteNaoNumerico() {
        DadosCedenteBoleto d{341, "12A4", "1", "", "", "", ""};
        QVERIFY_THROWS_EXCEPTION(EgbErro, CodigoCedenteDoBanco(d));
    }

    // Placeholders in angle brackets are replaced from ValoresMarcadores, in lower or upper case
    // alike, as in <numero nota> and <NUMERO PEDIDO>. padrao 1 turns the abatement and protest
    // placeholders into full standard sentences. With opcao 1 as well, the abatement text is
    // dropped, leaving only the ".". The two flags tell whether the abatement or protest
    // placeholder was used.
    void marcadores_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("padrao");
        QTest::addColumn<int>("opcao");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<bool>("abatimento");
        QTest::addColumn<bool>("protesto");
        QTest::newRow("nota e pedido") << "NF <numero nota> PED <NUMERO PEDIDO> <codigo cliente>/<codigo agente>" << 0 << 0
                                       << "NF 1234 PED 77 10/5" << false << false;
        QTest::newRow("abatimento simples") << "Abater <valor abatimento>" << 0 << 0 << "Abater 1.234,56" << true << false;
        QTest::newRow("abatimento padrão") << "<valor abatimento>." << 1 << 0
                                           << " Conceder Abatimento de R$1.234,56 sobre o Valor do Título." << true << false;
        QTest::newRow("abatimento padrão opção 1") << "<valor abatimento>." << 1 << 1 << "." << true << false;
        QTest::newRow("protesto padrão") << "<dias protesto>" << 1 << 0 << "Sujeito a Protesto após 5 dias do Vencimento"
                                         << false << true;
        QTest::newRow("protesto simples") << "<dias protesto> dias" << 0 << 0 << "5 dias" << false << true;
        // Values print with two decimals and a comma: 0.1235 becomes 0,12, and Multa fills both
        // <multa> and <percentual multa> as 2,00.
        QTest::newRow("multa e mora") << "<valor multa> <multa> <percentual multa> <valor mora diaria> <percentual mora diaria>"
                                      << 0 << 0 << "24,69 2,00 2,00 0,12 0,03" << false << false;
        // ValorDesconto 1234.565 rounds up to 1234,57 with no thousands separator, unlike the
        // abatement's 1.234,56. Dates print as dd/MM/yyyy.
        QTest::newRow("desconto e datas") << "<valor desconto> <percentual desconto> <data desconto> <data protesto>"
                                          << 0 << 0 << "1234,57 10,00 15/10/2017 20/10/2017" << false << false;
    }
    void marcadores() {
        QFETCH(QString, texto);
        QFETCH(int, padrao);
        QFETCH(int, opcao);
        QFETCH(QString, esperado);
        QFETCH(bool, abatimento);
        QFETCH(bool, protesto);
        ValoresMarcadores v;
        v.NumeroNota = "1234";
        v.NumeroPedido = "77";
        v.CodigoCliente = "10";
        v.CodigoAgente = "5";
        v.DescontoAbatimento = dec("1234.56");
        v.ValorMulta = dec("24.69");
        v.Multa = dec("2");
        v.MoraDiaria = dec("0.1235");
        v.PercentualMoraDiaria = dec("0.03");
        v.ValorDesconto = dec("1234.565");
        v.Desconto = dec("10");
        v.DiasProtesto = dec("5");
        v.DataDesconto = QDate(2017, 10, 15); // the day the clocks jumped
        v.DataProtesto = QDate(2017, 10, 20);
        const ObservacaoBoleto o = SubstituiMarcadores(texto, v, padrao, opcao);
        QCOMPARE(o.Texto, esperado);
        QCOMPARE(o.CarregaValorAbatimento, abatimento);
        QCOMPARE(o.CarregaDiasProtesto, protesto);
    }

    // Columns are the method, the bank, the slip value, whether an observation was already added,
    // the expected lines and the expected Fatura flag. The fine, the beneficiary's tax number, the
    // client/representative code and the note number are fixed in metodo().
    void metodo_data() {
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<int>("banco");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("observacao");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<bool>("fatura");
        // The two METODO_B rows differ in value and observation. At 300 the protest comes after 20
        // days across eight lines; at 300.01 with an observation it comes after 05 days across six
        // lines. Both keep Fatura false.
        QTest::newRow("B 300") << "METODO_B" << 341 << "300" << false
                               << QStringList{"  ", "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO", "  ",
                                              "C.N.P.J./CEDENTE - 12.345.678/0001-95", "  ", "  ", "  ", "(10/5) (NF: 1234)"}
                               << false;
        QTest::newRow("B 300,01 com observação") << "METODO_B" << 341 << "300.01" << true
                                                 << QStringList{"  ", "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO", "  ",
                                                                "C.N.P.J./CEDENTE - 12.345.678/0001-95", "  ",
                                                                "(10/5) (NF: 1234)"}
                                                 << false;
        // Under METODO_E, bank 453 gets two lines with 05 protest days, and 341 adds the
        // payment-order line and 03 days. Bank 1 gets no lines but still Fatura true. Once an
        // observation has been added, there are no lines and Fatura is false.
        QTest::newRow("E 453") << "METODO_E" << 453 << "100" << false
                               << QStringList{"Apos o vencimento cobrar 2,5%", "Sujeito a protesto apos 05 dias do vencimento"}
                               << true;
        QTest::newRow("E 341") << "METODO_E" << 341 << "100" << false
                               << QStringList{"Apos o vencimento cobrar 2,5%", "***Ordem de pagamento nao quita o boleto***",
                                              "Sujeito a protesto apos 03 dias do vencimento"}
                               << true;
        QTest::newRow("E 1") << "METODO_E" << 1 << "100" << false << QStringList{} << true;
        QTest::newRow("E com observação") << "METODO_E" << 341 << "100" << true << QStringList{} << false;
        // 2,5% of R$ 1.234,56 is R$ 30,86 a day, not R$ 3.086,40.
        QTest::newRow("H 107") << "METODO_H" << 107 << "1234.56" << false
                               << QStringList{"Após o vencimento cobrar R$30,86 diários, referentes a mora.",
                                              "Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto."}
                               << true;
    }
    void metodo() {
        QFETCH(QString, metodo);
        QFETCH(int, banco);
        QFETCH(QString, valor);
        QFETCH(bool, observacao);
        QFETCH(QStringList, linhas);
        QFETCH(bool, fatura);
        DadosMetodo d;
        d.Metodo = metodo;
        d.Banco = banco;
        // EmpresaLocal is 1 in every row.
        d.EmpresaLocal = 1;
        d.Valor = *db::Decimal::fromString(valor);
        d.Multa = dec("2.5");
        d.CnpjCedente = "12.345.678/0001-95";
        d.CodigoClienteRepresentante = "10/5";
        d.NotaSaida = "1234";
        d.ObservacaoAdicionada = observacao;
        const LinhasMetodo r = LinhasDoMetodo(d);
        QCOMPARE(r.Linhas, linhas);
        QCOMPARE(r.Fatura, fatura);
    }

    // The observation is split into sentences after a period or a line break, each trimmed, while
    // the period inside "1.234,56" does not end a sentence. Text with no period stays whole. The
    // result is always padded to eight entries. An 81-character sentence becomes one 70-character
    // line, and the rest is dropped rather than carried over.
    void oitoLinhas_data() {
        QTest::addColumn<QString>("observacao");
        QTest::addColumn<QStringList>("esperadas");
        QTest::newRow("duas frases") << "Primeira frase.\r\nSegunda frase."
                                     << QStringList{"Primeira frase.", "Segunda frase.", "", "", "", "", "", ""};
        QTest::newRow("valor em reais") << "Cobrar R$ 1.234,56 de multa. Depois protestar"
                                        << QStringList{"Cobrar R$ 1.234,56 de multa.", "Depois protestar", "", "", "", "",
                                                       "", ""};
        QTest::newRow("sem ponto") << "Sem ponto final" << QStringList{"Sem ponto final", "", "", "", "", "", "", ""};
        QTest::newRow("linha longa") << QString(80, 'x') + "."
                                     << QStringList{QString(70, 'x'), "", "", "", "", "", "", ""};
    }
    void oitoLinhas() {
        QFETCH(QString, observacao);
        QFETCH(QStringList, esperadas);
        // The list argument goes unused here, since the observation holds text.
        QCOMPARE(OitoLinhasInstrucao(observacao, {"nao usada"}), esperadas);
    }
    // With a blank observation the lines come from the list. The ninth entry is dropped, the
    // 75-character entry is cut to 70, and "  " is kept untrimmed.
    void oitoLinhasDaLista() {
        const QStringList lista{"  ", "UM", QString(75, 'y'), "a", "b", "c", "d", "e", "f"};
        QCOMPARE(OitoLinhasInstrucao(" ", lista), (QStringList{"  ", "UM", QString(70, 'y'), "a", "b", "c", "d", "e"}));
    }

    // Punctuation is removed and the digits are left-padded with zeros to fourteen, so an
    // eleven-digit CPF gets three leading zeros.
    void avalista_data() {
        QTest::addColumn<QString>("cnpj");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("pontuado") << "12.345.678/0001-95" << "12345678000195";
        QTest::newRow("cpf") << "123.456.789-09" << "00012345678909";
        QTest::newRow("sem dígitos") << "" << "000000000000000";
    }
    void avalista() {
        QFETCH(QString, cnpj);
        QFETCH(QString, esperado);
        QCOMPARE(FormataCNPJAvalista(cnpj), esperado);
    }

    // LinhaBoleto supplies each per-line value by its code: "2.5" for MULTA and "v" for any other.
    // The key must have as many "|"-separated fields as RotulosChaveHomologacao has labels, 58.
    // Field 28 holds the fine, 42 the observation, and 46 the 1234 from DadosAgencia.
    void chave() {
        OrigemChaveHomologacao o;
        o.LinhaBoleto = [](const QString& c) { return c == "MULTA" ? QStringLiteral("2.5") : QStringLiteral("v"); };
        o.ImprimeComprovanteEntrega = "1";
        o.DescontoAbatimentoBoleto = "0";
        o.Observacao = "Obs antiga.";
        o.PostoAgencia = "01";
        o.DadosAgencia = "1234|5||||";
        const QString chave = MontaChaveHomologacao(o);
        QCOMPARE(chave.split(QLatin1Char(0x7c)).size(), 58);
        QCOMPARE(RotulosChaveHomologacao().size(), 58);
        const QStringList partes = chave.split('|');
        QCOMPARE(partes.at(28), QStringLiteral("2.5"));
        QCOMPARE(partes.at(42), QStringLiteral("Obs antiga."));
        QCOMPARE(partes.at(46), QStringLiteral("1234"));
        QCOMPARE(partes.at(52), QStringLiteral("0"));

        o.DadosAgencia = "1234|5||||";
        o.Observacao = "Obs nova.";
        // Comparing two keys gives one divergence per differing field, carrying its label, old
        // value and new value. Changing only the observation gives exactly one, labelled
        // "Observação".
        const QList<DivergenciaHomologacao> d = ComparaChavesHomologacao(chave, MontaChaveHomologacao(o));
        QCOMPARE(d.size(), 1);
        QCOMPARE(d.first(), (DivergenciaHomologacao{"Observação", "Obs antiga.", "Obs nova."}));
        QVERIFY(ComparaChavesHomologacao(chave, chave).isEmpty());
    }
    // When the field counts differ, the comparison gives a single divergence under
    // RotuloQuantidadeChave, with both counts as text. An empty old key counts as 0 fields, not as
    // one empty field.
    void chaveQuantidade() {
        const QList<DivergenciaHomologacao> d = ComparaChavesHomologacao(QString(), "a|b|c");
        QCOMPARE(d.size(), 1);
        QCOMPARE(d.first(), (DivergenciaHomologacao{QString::fromUtf8(RotuloQuantidadeChave), "0", "3"}));
        // A "|" typed inside a value shifts the fields: the count differs (a false divergence the
        // stored keys' format brings with it).
        QCOMPARE(ComparaChavesHomologacao("a|b|c", "a|b|c|d").first().ValorNovo, QStringLiteral("4"));
    }

    // The notification carries 19 tags in fixed order, and only the client name, due date, note
    // number and attachment have values here. The attachment tag holds the file name without its
    // folder. The table named is the receivable titles one.
    void tagsNotificacao() {
        DadosEmailBoleto d;
        d.SequencialTitulo = 9001;
        d.Remetente = "cobranca@empresa.example";
        d.Destinatarios = "fin@cliente.example";
        d.RazaoSocial = "Cliente";
        d.NotaSaida = "1234";
        d.DataVencimento = "16/10/2016";
        d.Anexo = "/tmp/x/Boleto1.pdf";
        const auto n = MontaNotificacaoBoleto(d);
        QStringList tags;
        // Joining each tag as text=value checks order and values in one comparison.
        for (const auto& t : n->Entidade->ListaTags) tags << t.texto + "=" + t.objeto->valor.toString();
        QCOMPARE(tags, (QStringList{"<EMPRESA_CNPJ>=", "<EMPRESA_RAZAO_SOCIAL>=", "<EMPRESA_ENDERECO>=", "<EMPRESA_CEP>=",
                                    "<EMPRESA_UF>=", "<EMPRESA_CIDADE>=", "<CLIENTE_CNPJ>=",
                                    "<CLIENTE_RAZAO_SOCIAL>=Cliente", "<CLIENTE_LISTA_ATRASADOS>=",
                                    "<CLIENTE_TOTAL_ATRASADOS>=", "<CLIENTE_LISTA_VENCER>=", "<CLIENTE_TOTAL_VENCER>=",
                                    "<CLIENTE_LISTA_ABERTOS>=", "<CLIENTE_TOTAL_ABERTOS>=", "<CLIENTE_LIMITE_CREDITO>=",
                                    "<CLIENTE_SALDO_LIMITE_CREDITO>=", "<TITULO_DATA_VENCIMENTO>=16/10/2016",
                                    "<TITULO_NUMERO_NOTA>=1234", "<LISTA_ANEXO>=Boleto1.pdf"}));
        QCOMPARE(n->ListaAnexos.count(), 1);
        QCOMPARE(n->tabela.toString(), QStringLiteral("BREXA_FIN.TITULO_RECEBER"));
        d.Anexo.clear();
        // With no attachment, the <LISTA_ANEXO> tag is left out altogether rather than kept empty.
        QCOMPARE(MontaNotificacaoBoleto(d)->Entidade->ListaTags.indexOf("<LISTA_ANEXO>"), -1);
    }
};

// QTEST_MAIN runs every private slot in turn. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_MAIN(TstRegrasGeracao)
#include "tst_regras_geracao.moc"
