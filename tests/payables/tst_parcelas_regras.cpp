// The installment generator's rules that need no database: the title number's pieces and the
// copies' numbers, the calendar due dates, the copies' values and the runs refused, the cost lines
// of a copy, the cost generation's condition and the contract's fit.
#include "RegrasParcelas.h"

#include <QtTest>

using namespace brexa::payables;
using brexa::db::Decimal;

namespace {
// Every text must be a valid decimal, since the optional returned by fromString is dereferenced
// without a check.
QList<Decimal> decs(const QStringList& ts) {
    QList<Decimal> r;
    for (const QString& t : ts)
        r << *Decimal::fromString(t);
    return r;
}
// Values are compared as text, so an expected text must match Decimal::toString exactly, scale
// included.
QStringList textos(const QList<Decimal>& ds) {
    QStringList r;
    for (const Decimal& d : ds)
        r << d.toString();
    return r;
}
} // namespace

class TstParcelasRegras : public QObject {
    Q_OBJECT
private slots:
    // Traced from the rows: a dash splits the prefix from the installment, and a later '/' or dash
    // starts the suffix ("123-2/A", "1-2-3"). Without a dash, a '/' takes that place, so "123/A"
    // has installment A. With no separator at all, the whole text is the installment. Each piece
    // is trimmed, and an empty installment becomes "1", also for an empty number.
    void divide_data() {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("prefixo");
        QTest::addColumn<QString>("parcela");
        QTest::addColumn<QString>("sufixo");
        QTest::newRow("123-2/A") << "123-2/A" << "123" << "2" << "A";
        QTest::newRow("123-2") << "123-2" << "123" << "2" << "";
        QTest::newRow("123/A") << "123/A" << "123" << "A" << "";
        QTest::newRow("123") << "123" << "" << "123" << "";
        QTest::newRow("NF/A") << "NF/A" << "NF" << "A" << "";
        QTest::newRow("empty") << "" << "" << "1" << "";
        QTest::newRow("1-2-3") << "1-2-3" << "1" << "2" << "3";
        QTest::newRow("spaces trimmed") << " 77 / 5 / B " << "77" << "5" << "B";
        QTest::newRow("empty installment") << "X--Y" << "X" << "1" << "Y";
    }
    void divide() {
        QFETCH(QString, numero);
        QFETCH(QString, prefixo);
        QFETCH(QString, parcela);
        QFETCH(QString, sufixo);
        const NumeroTitulo n = DivideNumeroTitulo(numero);
        QCOMPARE(n.prefixo, prefixo);
        QCOMPARE(n.parcela, parcela);
        QCOMPARE(n.sufixo, sufixo);
    }

    // A numeric installment counts on from itself in both modes (123-1 → 123-2). A non-numeric one
    // restarts at 1 for plain copies (NF-1) but at 2 in contract mode, where the source is the
    // first installment. The suffix is rejoined with '/', so "1-2-3" gives "1-3/3". An empty
    // prefix leaves a leading dash, as in "-124", and "" gives "-2".
    void numeros_data() {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("contrato");
        QTest::addColumn<int>("copias");
        QTest::addColumn<QStringList>("esperados");
        QTest::newRow("123-1") << "123-1" << false << 2 << QStringList{"123-2", "123-3"};
        QTest::newRow("123-1 contract") << "123-1" << true << 2 << QStringList{"123-2", "123-3"};
        QTest::newRow("no separator") << "123" << false << 2 << QStringList{"-124", "-125"};
        QTest::newRow("NF/A") << "NF/A" << false << 2 << QStringList{"NF-1", "NF-2"};
        QTest::newRow("NF/A contract") << "NF/A" << true << 2 << QStringList{"NF-2", "NF-3"};
        QTest::newRow("suffix kept") << "123-2/A" << false << 2 << QStringList{"123-3/A", "123-4/A"};
        QTest::newRow("1-2-3") << "1-2-3" << false << 1 << QStringList{"1-3/3"};
        QTest::newRow("empty") << "" << false << 1 << QStringList{"-2"};
    }
    void numeros() {
        QFETCH(QString, numero);
        QFETCH(bool, contrato);
        QFETCH(int, copias);
        QFETCH(QStringList, esperados);
        QCOMPARE(NumerosParcelas(numero, copias, contrato), esperados);
    }

    // Surrounding spaces and a leading minus are accepted. A decimal point or comma, letters,
    // empty text, a lone sign and 16 digits are refused, although 1234567890123456 would fit in a
    // qint64.
    void inteiro_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("inteiro");
        QTest::addColumn<qint64>("valor");
        QTest::newRow("30") << "30" << true << qint64(30);
        QTest::newRow("spaces") << " 4 " << true << qint64(4);
        QTest::newRow("negative") << "-3" << true << qint64(-3);
        QTest::newRow("decimal") << "3.5" << false << qint64(0);
        QTest::newRow("comma") << "3,333" << false << qint64(0);
        QTest::newRow("letters") << "abc" << false << qint64(0);
        QTest::newRow("empty") << "" << false << qint64(0);
        QTest::newRow("sign alone") << "-" << false << qint64(0);
        QTest::newRow("too long") << "1234567890123456" << false << qint64(0);
    }
    void inteiro() {
        QFETCH(QString, texto);
        QFETCH(bool, inteiro);
        QFETCH(qint64, valor);
        const auto v = InteiroDoTexto(texto);
        QCOMPARE(v.has_value(), inteiro);
        if (inteiro) QCOMPARE(*v, valor);
    }

    // Mode 2 steps by the term: 01/02/2019 + 16 = 17/02, then + 16 = 05/03, since February 2019
    // has 28 days. Mode 0 repeats the base. Mode 1 gives an empty list, because its dates are
    // computed by the database, as the "Dia Fixo" rows of the database test show.
    void vencimentos_data() {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QDate>("base");
        QTest::addColumn<int>("prazo");
        QTest::addColumn<QList<QDate>>("esperadas");
        const QDate b(2025, 1, 10);
        QTest::newRow("Projeção Dias 30") << 2 << b << 30 << QList<QDate>{QDate(2025, 2, 9), QDate(2025, 3, 11)};
        QTest::newRow("Data Fixa") << 0 << b << 30 << QList<QDate>{b, b};
        QTest::newRow("across the DST start")
            << 2 << QDate(2018, 10, 20) << 30 << QList<QDate>{QDate(2018, 11, 19), QDate(2018, 12, 19)};
        QTest::newRow("across the DST end")
            << 2 << QDate(2019, 2, 1) << 16 << QList<QDate>{QDate(2019, 2, 17), QDate(2019, 3, 5)};
        QTest::newRow("Dia Fixo is the database's") << 1 << b << 30 << QList<QDate>{};
    }
    void vencimentos() {
        QFETCH(int, modo);
        QFETCH(QDate, base);
        QFETCH(int, prazo);
        QFETCH(QList<QDate>, esperadas);
        // The last argument asks for two dates.
        QCOMPARE(VencimentosCalendario(ModoVencimento(modo), base, prazo, 2), esperadas);
    }

    // recusa is the RecusaValores as an int: 0 for none, 1 for the count rows, 2 for
    // ContratoExcedido and 3 for NotaExcedida, as the rows and the checks below pair them.
    // informado is the amount reported with the refusal: either the total the invoice's titles
    // would reach or the contract's last installment.
    void valores_data() {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<bool>("contrato");
        QTest::addColumn<QString>("valorContrato");
        QTest::addColumn<bool>("previsao");
        QTest::addColumn<bool>("temNota");
        QTest::addColumn<QString>("totalNota");
        QTest::addColumn<QString>("somaNota");
        QTest::addColumn<int>("recusa");
        QTest::addColumn<QStringList>("esperados");
        QTest::addColumn<QString>("informado");
        // In contract mode the count includes the source, so 4 gives three copies, the last being
        // 1,000 − 3 × 300 = 100.
        QTest::newRow("contract 1,000/300/4")
            << "300.00" << 4 << true << "1000.00" << false << false << "0" << "0" << 0
            << QStringList{"300.00", "300.00", "100.00"} << "";
        QTest::newRow("invoice 1,000/400/2") << "400.00" << 2 << false << "0" << false << true << "1000.00"
                                             << "400.00" << 0 << QStringList{"400.00", "200.00"} << "";
        QTest::newRow("plain copies") << "100.00" << 2 << false << "0" << false << false << "0" << "0" << 0
                                      << QStringList{"100.00", "100.00"} << "";
        // In forecast the contract difference is not taken, so there are three full copies of 300
        // although 4 × 300 = 1,200 exceeds the contract.
        QTest::newRow("forecast skips the difference")
            << "300.00" << 4 << true << "1000.00" << true << false << "0" << "0" << 0
            << QStringList{"300.00", "300.00", "300.00"} << "";
        QTest::newRow("forecast skips the remainder")
            << "400.00" << 3 << false << "0" << true << true << "1000.00" << "400.00" << 0
            << QStringList{"400.00", "400.00", "400.00"} << "";
        // The total reported is the 400 already titled plus three copies of 400, which is 1,600.
        QTest::newRow("invoice exceeded: 1,000/400/3")
            << "400.00" << 3 << false << "0" << false << true << "1000.00" << "400.00" << 3 << QStringList{}
            << "1600.00";
        // A remainder of exactly 0 is refused: the 1,000 already titled leaves nothing for the
        // single copy, and the report is 1,000 + 500 = 1,500.
        QTest::newRow("invoice remainder exactly 0")
            << "500.00" << 1 << false << "0" << false << true << "1000.00" << "1000.00" << 3 << QStringList{}
            << "1500.00";
        // The last installment must be positive, so 1,000 − 4 × 250 = 0 is refused just like the
        // −200 of 1,000 − 4 × 300 in the next row.
        QTest::newRow("contract exceeded: last 0")
            << "250.00" << 5 << true << "1000.00" << false << false << "0" << "0" << 2 << QStringList{} << "0.00";
        QTest::newRow("contract exceeded: last negative")
            << "300.00" << 5 << true << "1000.00" << false << false << "0" << "0" << 2 << QStringList{}
            << "-200.00";
        QTest::newRow("count 0") << "100.00" << 0 << false << "0" << false << false << "0" << "0" << 1
                                 << QStringList{} << "";
        QTest::newRow("count below 0") << "100.00" << -2 << false << "0" << false << false << "0" << "0" << 1
                                       << QStringList{} << "";
        QTest::newRow("count 1 in contract mode")
            << "100.00" << 1 << true << "100.00" << false << false << "0" << "0" << 1 << QStringList{} << "";
        QTest::newRow("13 digits in 3") << "3333333333333.33" << 3 << false << "0" << false << false << "0" << "0"
                                        << 0
                                        << QStringList{"3333333333333.33", "3333333333333.33", "3333333333333.33"}
                                        << "";
        QTest::newRow("contract difference to the cent")
            << "3333333333333.33" << 3 << true << "9999999999999.99" << false << false << "0" << "0" << 0
            << QStringList{"3333333333333.33", "3333333333333.33"} << "";
        // The difference is exact to the cent: 0.04 − 2 × 0.01 = 0.02 for the last copy.
        QTest::newRow("contract difference of a cent")
            << "0.01" << 3 << true << "0.04" << false << false << "0" << "0" << 0 << QStringList{"0.01", "0.02"}
            << "";
        QTest::newRow("invoice remainder of a cent")
            << "0.01" << 3 << false << "0" << false << true << "0.04" << "0.01" << 0
            << QStringList{"0.01", "0.01", "0.01"} << "";
        // 9,999,999,999,999.99 − 1,000,000,000,000.00 already titled − 6 × 1,000,000,000,000.00
        // leaves 2,999,999,999,999.99 for the seventh copy, with no loss at thirteen digits.
        QTest::newRow("invoice remainder of 13 digits")
            << "1000000000000.00" << 7 << false << "0" << false << true << "9999999999999.99" << "1000000000000.00"
            << 0
            << QStringList{"1000000000000.00", "1000000000000.00", "1000000000000.00", "1000000000000.00",
                           "1000000000000.00", "1000000000000.00", "2999999999999.99"}
            << "";
    }
    void valores() {
        QFETCH(QString, valor);
        QFETCH(int, quantidade);
        QFETCH(bool, contrato);
        QFETCH(QString, valorContrato);
        QFETCH(bool, previsao);
        QFETCH(bool, temNota);
        QFETCH(QString, totalNota);
        QFETCH(QString, somaNota);
        QFETCH(int, recusa);
        QFETCH(QStringList, esperados);
        QFETCH(QString, informado);
        PedidoValores p;
        p.valor = *Decimal::fromString(valor);
        p.quantidade = quantidade;
        p.contrato = contrato;
        p.valorContrato = *Decimal::fromString(valorContrato);
        p.previsao = previsao;
        p.temNota = temNota;
        p.totalNota = *Decimal::fromString(totalNota);
        p.somaTitulosNota = *Decimal::fromString(somaNota);
        const ValoresParcelas r = CalculaValoresParcelas(p);
        QCOMPARE(int(r.recusa), recusa);
        QCOMPARE(textos(r.valores), esperados);
        // Each reported amount is checked only for the refusal it belongs to.
        if (recusa == int(RecusaValores::NotaExcedida)) QCOMPARE(r.somaTitulos.toString(), informado);
        if (recusa == int(RecusaValores::ContratoExcedido)) QCOMPARE(r.ultima.toString(), informado);
    }

    // A count comes back only when both amounts are positive and the value divides the contract
    // exactly: 1,000 / 250 = 4, and 9,999,999,999,999.99 / 3,333,333,333,333.33 = 3. value_or(0)
    // maps every other case to 0.
    void quantidadeContrato_data() {
        QTest::addColumn<QString>("contrato");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("esperada"); // 0: none
        QTest::newRow("1,000 / 250") << "1000.00" << "250.00" << 4;
        QTest::newRow("1,000 / 300 is not whole") << "1000.00" << "300.00" << 0;
        QTest::newRow("10 / 3 is not whole") << "10.00" << "3.00" << 0;
        QTest::newRow("value 0") << "1000.00" << "0.00" << 0;
        QTest::newRow("negative value") << "1000.00" << "-250.00" << 0;
        QTest::newRow("contract 0") << "0.00" << "250.00" << 0;
        QTest::newRow("13 digits") << "9999999999999.99" << "3333333333333.33" << 3;
    }
    void quantidadeContrato() {
        QFETCH(QString, contrato);
        QFETCH(QString, valor);
        QFETCH(int, esperada);
        const auto q = QuantidadeContrato(*Decimal::fromString(contrato), *Decimal::fromString(valor));
        QCOMPARE(q.value_or(0), esperada);
    }

    // Each line gets a share of the copy's value in proportion to its part of the lines' total, to
    // the cent, and the checks below require the shares to sum to the copy value with none
    // negative. In "a cent in 3", 0.01 cannot be split, and the row expects it on the middle line.
    // In "a tiny share", 0.01 / 3.01 × 0.06 ≈ 0.0002 becomes 0.00, while the other three lines
    // take 0.02 each. Lines totalling 0 give no proportion, so the whole value goes to the last
    // line.
    void linhasCusto_data() {
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QString>("copia");
        QTest::addColumn<QStringList>("esperadas");
        QTest::newRow("200 + 100 to 100") << QStringList{"200.00", "100.00"} << "100.00"
                                          << QStringList{"66.67", "33.33"};
        QTest::newRow("same value") << QStringList{"200.00", "100.00"} << "300.00"
                                    << QStringList{"200.00", "100.00"};
        QTest::newRow("shares of 33.33 %") << QStringList{"33.33", "33.33", "33.34"} << "1000.00"
                                           << QStringList{"333.30", "333.30", "333.40"};
        QTest::newRow("a cent in 3") << QStringList{"1.00", "1.00", "1.00"} << "0.01"
                                     << QStringList{"0.00", "0.01", "0.00"};
        QTest::newRow("13 digits in 3") << QStringList{"1.00", "1.00", "1.00"} << "9999999999999.99"
                                        << QStringList{"3333333333333.33", "3333333333333.33", "3333333333333.33"};
        QTest::newRow("a tiny share keeps its sign")
            << QStringList{"1.00", "1.00", "1.00", "0.01"} << "0.06" << QStringList{"0.02", "0.02", "0.02", "0.00"};
        QTest::newRow("one line") << QStringList{"50.00"} << "123.45" << QStringList{"123.45"};
        QTest::newRow("lines of total 0") << QStringList{"0.00", "0.00"} << "10.00" << QStringList{"0", "10.00"};
        QTest::newRow("no lines") << QStringList{} << "10.00" << QStringList{};
    }
    void linhasCusto() {
        QFETCH(QStringList, linhas);
        QFETCH(QString, copia);
        QFETCH(QStringList, esperadas);
        const QList<Decimal> r = DivideLinhasCusto(decs(linhas), *Decimal::fromString(copia));
        QCOMPARE(r.size(), esperadas.size());
        Decimal soma;
        for (int i = 0; i < r.size(); ++i) {
            QVERIFY2(r[i] == *Decimal::fromString(esperadas[i]), qPrintable(r[i].toString()));
            QVERIFY(r[i].sign() >= 0);
            soma += r[i];
        }
        // An empty result has nothing to sum, so the total is checked only when lines exist.
        if (!r.isEmpty()) QVERIFY(soma == *Decimal::fromString(copia));
    }

    // Traced from the rows: generation is due only with an invoice, a start date and an emission
    // date not before that start. Then either no line yet or a changed value makes it due, while
    // lines kept at the same value do not. An emission on the start date itself counts, since "no
    // line yet" has both on 10/01/2025.
    void geracaoCusto_data() {
        QTest::addColumn<bool>("temNota");
        QTest::addColumn<bool>("semLinhas");
        QTest::addColumn<bool>("valorMudou");
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<QDate>("emissao");
        QTest::addColumn<bool>("devida");
        const QDate d(2025, 1, 10);
        QTest::newRow("no line yet") << true << true << false << d << d << true;
        QTest::newRow("value changed") << true << false << true << d.addDays(-1) << d << true;
        QTest::newRow("lines and same value") << true << false << false << d << d << false;
        QTest::newRow("no invoice") << false << true << true << d << d << false;
        QTest::newRow("emitted before the start") << true << true << true << d << d.addDays(-1) << false;
        QTest::newRow("no start date") << true << true << true << QDate() << d << false;
        QTest::newRow("no emission") << true << true << true << d << QDate() << false;
    }
    void geracaoCusto() {
        QFETCH(bool, temNota);
        QFETCH(bool, semLinhas);
        QFETCH(bool, valorMudou);
        QFETCH(QDate, inicio);
        QFETCH(QDate, emissao);
        QFETCH(bool, devida);
        // An invalid QDate in the row is passed as std::nullopt, an unset start date.
        const std::optional<QDate> i = inicio.isValid() ? std::optional<QDate>(inicio) : std::nullopt;
        QCOMPARE(GeracaoCustoDevida(temNota, semLinhas, valorMudou, i, emissao), devida);
    }

    // ContratoServe gets the contract type, the contract's supplier and the title's supplier 100.
    // The accepted rows are FO and CG of supplier 100 and DP with no supplier. Another supplier,
    // the type XX and no type at all are refused.
    void contrato_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<qint64>("fornecedorContrato"); // 0: none
        QTest::addColumn<bool>("serve");
        QTest::newRow("FO of the supplier") << "FO" << qint64(100) << true;
        QTest::newRow("DP without supplier") << "DP" << qint64(0) << true;
        QTest::newRow("CG of the supplier") << "CG" << qint64(100) << true;
        QTest::newRow("another supplier") << "FO" << qint64(200) << false;
        QTest::newRow("another type") << "XX" << qint64(100) << false;
        QTest::newRow("no type") << "" << qint64(0) << false;
    }
    void contrato() {
        QFETCH(QString, tipo);
        QFETCH(qint64, fornecedorContrato);
        QFETCH(bool, serve);
        // A 0 in the row means the contract has no supplier.
        const std::optional<qint64> f = fornecedorContrato ? std::optional<qint64>(fornecedorContrato) : std::nullopt;
        QCOMPARE(ContratoServe(tipo, f, 100), serve);
    }
};

QTEST_MAIN(TstParcelasRegras)
#include "tst_parcelas_regras.moc"
