// Payment receipts: the layout a company prints, the payment date the queries take, the
// "referente" sentence, the memos of the receipt with the payment list and the closing sentence.
#include "RecibosRegras.h"

#include <QTest>

using namespace brexa::payables;

class TstRecibos : public QObject {
    Q_OBJECT

private slots:
    void escolheLayout_data();
    void escolheLayout();
    void dataPagamento_data();
    void dataPagamento();
    void referente_data();
    void referente();
    void memosLayoutC_data();
    void memosLayoutC();
    void fechamentoLayoutF_data();
    void fechamentoLayoutF();
};

void TstRecibos::escolheLayout_data() {
    QTest::addColumn<QString>("config");
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("pedeData");
    QTest::newRow("empty") << QString() << int(LayoutRecibo::A) << false;
    QTest::newRow("LAYOUT_A") << "LAYOUT_A" << int(LayoutRecibo::A) << false;
    QTest::newRow("LAYOUT_B") << "LAYOUT_B" << int(LayoutRecibo::B) << false;
    QTest::newRow("LAYOUT_C") << "LAYOUT_C" << int(LayoutRecibo::C) << true;
    QTest::newRow("LAYOUT_D") << "LAYOUT_D" << int(LayoutRecibo::D) << true;
    QTest::newRow("LAYOUT_E") << "LAYOUT_E" << int(LayoutRecibo::E) << false;
    QTest::newRow("LAYOUT_F") << "LAYOUT_F" << int(LayoutRecibo::F) << false;
    QTest::newRow("lower case, blanks") << " layout_f " << int(LayoutRecibo::F) << false;
    QTest::newRow("LAYOUT_G") << "LAYOUT_G" << int(LayoutRecibo::A) << false;
}

void TstRecibos::escolheLayout() {
    QFETCH(QString, config);
    QFETCH(int, layout);
    QFETCH(bool, pedeData);
    QCOMPARE(int(EscolheLayoutRecibo(config)), layout);
    QCOMPARE(LayoutPedeData(EscolheLayoutRecibo(config)), pedeData);
}

void TstRecibos::dataPagamento_data() {
    QTest::addColumn<QDate>("informada");
    QTest::addColumn<QDate>("esperada");
    const QDate hoje(2026, 12, 17);
    QTest::newRow("empty") << QDate() << QDate();
    QTest::newRow("31/12/1969") << QDate(1969, 12, 31) << QDate();
    QTest::newRow("01/01/1970") << QDate(1970, 1, 1) << QDate(1970, 1, 1);
    QTest::newRow("today") << hoje << hoje;
    QTest::newRow("today + 3650") << hoje.addDays(3650) << hoje.addDays(3650);
    QTest::newRow("today + 3651") << hoje.addDays(3651) << QDate();
}

void TstRecibos::dataPagamento() {
    QFETCH(QDate, informada);
    QFETCH(QDate, esperada);
    const std::optional<QDate> d = DataPagamentoRecibo(informada, QDate(2026, 12, 17));
    QCOMPARE(d.value_or(QDate()), esperada);
}

void TstRecibos::referente_data() {
    QTest::addColumn<int>("qtdBaixas");
    QTest::addColumn<QDate>("dataBaixa");
    QTest::addColumn<QString>("texto");
    const QDate pagamento(2026, 3, 10);
    const QString parcial = QStringLiteral("referente ao pagamento parcial do(s):");
    QTest::newRow("3 payments, settled that day") << 3 << pagamento << "referente ao pagamento final do(s):";
    QTest::newRow("3 payments, settled later") << 3 << pagamento.addDays(5) << parcial;
    QTest::newRow("2 payments, unsettled") << 2 << QDate() << parcial;
    QTest::newRow("1 payment, settled that day") << 1 << pagamento << "referente ao pagamento total do(s):";
    QTest::newRow("1 payment, settled earlier") << 1 << pagamento.addDays(-1) << parcial;
    QTest::newRow("1 payment, unsettled") << 1 << QDate() << parcial;
    QTest::newRow("none") << 0 << pagamento << QString();
}

void TstRecibos::referente() {
    QFETCH(int, qtdBaixas);
    QFETCH(QDate, dataBaixa);
    QFETCH(QString, texto);
    QCOMPARE(TextoReferente(qtdBaixas, dataBaixa, QDate(2026, 3, 10)), texto);
}

void TstRecibos::memosLayoutC_data() {
    QTest::addColumn<QStringList>("linhas"); // descricao|observacao|titulo
    QTest::addColumn<QStringList>("pagamentos");
    QTest::addColumn<QStringList>("titulos");
    QTest::addColumn<QStringList>("observacoes");
    QTest::newRow("three payments, two of one title")
        << QStringList{"PIX|obs a|1", "TED|obs b|1", "Cheque|obs c|2"}
        << QStringList{"PIX", "TED", "Cheque"}
        << QStringList{"Título No. 1: ", " ", "Título No. 2: "}
        << QStringList{"obs a", "obs b", "obs c"};
    QTest::newRow("five payments: the fifth is not printed")
        << QStringList{"P1||1", "P2||1", "P3||2", "P4||2", "P5|obs|3"}
        << QStringList{"P1", "P2", "P3", "P4"} << QStringList{"Título No. 3: "} << QStringList{"obs"};
    QTest::newRow("empty observations skipped, the title keeps its number once")
        << QStringList{"P1|x|1", "P2||2", "P3|y|1", "P4|z|1", "P5|w|3", "P6|v|3"}
        << QStringList{"P1", "P2", "P3", "P4"}
        << QStringList{"Título No. 1: ", " ", " ", "Título No. 3: "}
        << QStringList{"x", "y", "z", "w"};
    QTest::newRow("none") << QStringList{} << QStringList{} << QStringList{} << QStringList{};
}

void TstRecibos::memosLayoutC() {
    QFETCH(QStringList, linhas);
    QFETCH(QStringList, pagamentos);
    QFETCH(QStringList, titulos);
    QFETCH(QStringList, observacoes);
    std::vector<PagamentoRecibo> rows;
    for (const QString& l : linhas) {
        const QStringList c = l.split(QLatin1Char('|'));
        rows.push_back({c[0], c[1], c[2].toLongLong(), QStringLiteral("Título No. %1: ").arg(c[2])});
    }
    const MemosLayoutC m = MontaMemosLayoutC(rows);
    QCOMPARE(m.pagamentos, pagamentos);
    QCOMPARE(m.titulos, titulos);
    QCOMPARE(m.observacoes, observacoes);
}

void TstRecibos::fechamentoLayoutF_data() {
    QTest::addColumn<bool>("liquidada");
    QTest::addColumn<QString>("texto");
    QTest::newRow("settled") << true
                             << "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável "
                                "quitação, nada mais tendo a receber. ";
    QTest::newRow("open") << false << "Por ser verdade, firmo o presente recibo. ";
}

void TstRecibos::fechamentoLayoutF() {
    QFETCH(bool, liquidada);
    QFETCH(QString, texto);
    QCOMPARE(FechamentoLayoutF(liquidada), texto);
}

QTEST_GUILESS_MAIN(TstRecibos)
#include "tst_recibos.moc"
