// The rules of the tax-line and other-tax editors as tables: which controls a line's type and
// taxation open, the IPI choice by the configuration, and the other tax's amount from its base
// and from its rate.

#include "invoices/tributos/LinhasNota.h"

#include <QTest>

using namespace brexa::invoices::tributos;

namespace {

// Table-driven Qt tests of the tax-line helpers. Each `_data` slot lists rows, and its twin slot
// fetches one row, calls `HabilitaDesabilitaTributacao`, `TipoImpostoEscolhido` or the three
// amount functions, and compares the results. Control states and item flags are flattened into
// short strings by `descreve` and `itens`, so each row's expectation is one literal. `Dn` turns
// the table's numbers into `Decimal`.
Decimal Dn(const char* texto) {
    const auto d = Decimal::deTexto(std::string_view(texto));
    // `qFatal` ends the whole run rather than failing one row, so a malformed number in a table
    // shows at once.
    if (!d) qFatal("número inválido na tabela: %s", texto);
    return *d;
}

// "DBEdit7=c" grey, "=b" white, "=d" disabled only, "=e" enabled only; joined with ';'.
QString descreve(const EstadosControles& e) {
    QStringList partes;
    for (const auto& [nome, c] : e.todos()) {
        QString s = nome + u'=';
        // A colour decides the letter when present; a control without colour shows `e` or `d`, and
        // an unset enabled flag counts as enabled.
        if (c.cor) s += *c.cor == Cor::Menu ? u'c' : u'b';
        else s += c.habilitado.value_or(true) ? u'e' : u'd';
        // Marks a control whose enabled flag disagrees with its colour (`Cor::Janela` expects
        // enabled, any other colour disabled): `cor` `Menu` with `habilitado` true gives
        // `DBEdit7=c!`. No expected string holds `!`, so every row also checks that the two agree.
        if (c.cor && c.habilitado && *c.habilitado != (*c.cor == Cor::Janela)) s += u'!';
        partes << s;
    }
    return partes.join(u';');
}

QString itens(const ResultadoTributacao& r) {
    QString s;
    for (const auto& i : r.itensTributacao)
        s += !i ? u'-' : (*i ? u'1' : u'0');
    return s;
}

} // namespace

class TstLinhasNota : public QObject {
    Q_OBJECT
private slots:
    void habilitaDesabilita_data() {
        QTest::addColumn<bool>("frete");
        QTest::addColumn<bool>("abaItens");
        QTest::addColumn<int>("estado");
        QTest::addColumn<QString>("origem");
        QTest::addColumn<int>("imposto");
        QTest::addColumn<int>("tributacao");
        QTest::addColumn<bool>("recupera");
        QTest::addColumn<QString>("controles");
        QTest::addColumn<QString>("itensCx");
        QTest::addColumn<int>("novaPosicao");
        QTest::addColumn<bool>("zeraAliquota");
        QTest::addColumn<bool>("zeraImposto");
        // `EstadoLinha` travels through the int column and is cast back when the `LinhaTributacao`
        // is built.
        const int ed = int(EstadoLinha::Edicao), in = int(EstadoLinha::Insercao);
        // Freight rows with the items tab on: an insertion or origin `M` opens the controls, and
        // only the insertion gets a new position, 1. Origin `A` or a freight invoice greys
        // everything and leaves every item unset.
        QTest::newRow("frete insert manual aba itens")
            << false << true << in << "" << 1 << 0 << true
            << "DBEdit5=b;DBEdit6=b;DBEdit7=c;DBEdit8=c;DBEdit9=b;cx=e;cxDBRadioGroup1=e" << "01100" << 1 << false
            << false;
        QTest::newRow("frete edit linha manual") << false << true << ed << "M" << 1 << 2 << true
                                                 << "DBEdit5=b;DBEdit6=b;DBEdit7=c;DBEdit8=c;DBEdit9=b;cx=e;cxDBRadioGroup1=e"
                                                 << "01100" << -1 << false << false;
        QTest::newRow("nota de frete trava tudo") << true << false << ed << "M" << 1 << 0 << true
                                                  << "DBEdit5=c;DBEdit6=c;DBEdit7=c;DBEdit8=c;cx=d;cxDBRadioGroup1=d"
                                                  << "-----" << -1 << false << false;
        QTest::newRow("frete linha gerada") << false << true << ed << "A" << 1 << 0 << true
                                            << "DBEdit5=c;DBEdit6=c;DBEdit7=c;DBEdit8=c;cx=d;cxDBRadioGroup1=d"
                                            << "-----" << -1 << false << false;
        // With the items tab off, only the last item entry is set: 0 for tax 2 and 1 for tax 1.
        // Only `DBEdit5`, 7 and 8 are reported.
        QTest::newRow("IPI em ST vai a isentas") << false << false << ed << "A" << 2 << 4 << true
                                                 << "DBEdit5=b;DBEdit7=c;DBEdit8=c" << "----0" << 1 << true << true;
        QTest::newRow("IPI tributado") << false << false << ed << "A" << 2 << 0 << true
                                       << "DBEdit5=c;DBEdit7=b;DBEdit8=b" << "----0" << -1 << false << false;
        // With `recupera` false the PIS row greys all three, unlike the IPI tributado row with
        // `recupera` true.
        QTest::newRow("PIS tributado sem RECUPERA_IPI") << false << false << ed << "A" << 3 << 0 << false
                                                        << "DBEdit5=c;DBEdit7=c;DBEdit8=c" << "----0" << -1 << false
                                                        << false;
        // ICMS by taxation: 2, 4 and -1 zero the rate, only 2 also zeroes the tax and opens
        // `DBEdit5`, and 0 keeps both.
        QTest::newRow("ICMS outras") << false << false << ed << "A" << 1 << 2 << true
                                     << "DBEdit5=b;DBEdit7=c;DBEdit8=c" << "----1" << -1 << true << true;
        QTest::newRow("ICMS ST") << false << false << ed << "A" << 1 << 4 << true
                                 << "DBEdit5=c;DBEdit7=c;DBEdit8=b" << "----1" << -1 << true << false;
        QTest::newRow("ICMS sem tributacao") << false << false << ed << "A" << 1 << -1 << true
                                             << "DBEdit5=c;DBEdit7=c;DBEdit8=b" << "----1" << -1 << true << false;
        QTest::newRow("ICMS tributado") << false << false << ed << "A" << 1 << 0 << true
                                        << "DBEdit5=c;DBEdit7=b;DBEdit8=b" << "----1" << -1 << false << false;
    }
    void habilitaDesabilita() {
        QFETCH(bool, frete);
        QFETCH(bool, abaItens);
        QFETCH(int, estado);
        QFETCH(QString, origem);
        QFETCH(int, imposto);
        QFETCH(int, tributacao);
        QFETCH(bool, recupera);
        // Aggregate initialisation follows the columns' order, so a field added to
        // `LinhaTributacao` needs its value in the matching place here.
        LinhaTributacao l{frete, abaItens, EstadoLinha(estado), origem, imposto, tributacao, recupera};
        const ResultadoTributacao r = HabilitaDesabilitaTributacao(l);
        QTEST(descreve(r.controles), "controles");
        QTEST(itens(r), "itensCx");
        // An unset new position reads as -1, so rows can write it as a plain int.
        QTEST(r.novaPosicaoTributacao.value_or(-1), "novaPosicao");
        QTEST(r.zeraAliquota, "zeraAliquota");
        QTEST(r.zeraImposto, "zeraImposto");
    }

    void cliqueIpi_data() {
        QTest::addColumn<int>("imposto");
        QTest::addColumn<int>("tributacao");
        QTest::addColumn<bool>("recupera");
        QTest::addColumn<QString>("controles");
        QTest::addColumn<bool>("zera");
        // Taxes here count from 0 (row names: 0 ICMS, 1 IPI), not from 1 as in the table above.
        // Only IPI with `recupera` true and taxation 0 or 4 opens controls; 1 and 3 report none,
        // like ICMS.
        QTest::newRow("ICMS nada muda") << 0 << 0 << false << "" << false;
        // Without `recupera`, the IPI rate and value controls go grey, and both zero flags must be
        // set.
        QTest::newRow("IPI sem RECUPERA_IPI") << 1 << 0 << false << "DBEdit7=c;DBEdit8=c" << true;
        QTest::newRow("IPI tributado") << 1 << 0 << true << "DBEdit5=c;DBEdit7=b;DBEdit8=b" << false;
        QTest::newRow("IPI isentas") << 1 << 1 << true << "" << false;
        QTest::newRow("IPI diferenca") << 1 << 3 << true << "" << false;
        QTest::newRow("IPI ST") << 1 << 4 << true << "DBEdit5=c;DBEdit7=b;DBEdit8=b" << false;
    }
    void cliqueIpi() {
        QFETCH(int, imposto);
        QFETCH(int, tributacao);
        QFETCH(bool, recupera);
        const ResultadoTributacao r = TipoImpostoEscolhido(imposto, tributacao, recupera);
        QTEST(descreve(r.controles), "controles");
        // True only when rate and tax are both zeroed; a result zeroing just one reads as false.
        QTEST(r.zeraAliquota && r.zeraImposto, "zera");
    }

    void valores_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("aliquota");
        QTest::addColumn<QString>("pelaBase");
        QTest::addColumn<QString>("pelaAliquota");
        QTest::addColumn<QString>("daLinha");
        // 1234.56 × 1.5 / 100 = 18.5184. By base this is rounded to cents, 18.52; by rate and from
        // the line it is kept whole. Half a cent (0.5 at 1%) rounds up to 0.01.
        QTest::newRow("1 234,56 a 1,5") << "1234.56" << "1.5" << "18.52" << "18.5184" << "18.5184";
        QTest::newRow("1000 a 18") << "1000" << "18" << "180" << "180" << "180";
        QTest::newRow("meio centavo") << "0.5" << "1" << "0.01" << "0.005" << "0.005";
        QTest::newRow("sem base") << "0" << "18" << "0" << "0" << "0";
        // 999999999999.99 × 0.999999 = 999998999999.99000001 exactly, so the rate path must carry
        // all eight decimals at this size, while by base it rounds back to .99.
        QTest::newRow("aliquota de 4 casas") << "999999999999.99" << "99.9999" << "999998999999.99"
                                             << "999998999999.99000001" << "999998999999.99000001";
    }
    void valores() {
        QFETCH(QString, base);
        QFETCH(QString, aliquota);
        QFETCH(QString, pelaBase);
        QFETCH(QString, pelaAliquota);
        QFETCH(QString, daLinha);
        // `toLatin1` suffices because table values are ASCII digits and dots.
        const Decimal b = Dn(base.toLatin1().constData()), a = Dn(aliquota.toLatin1().constData());
        // Both sides go through `texto()`, so the result must print the same as the table value
        // parsed by `Dn`.
        QCOMPARE(OutroImpostoPelaBase(b, a).texto(), Dn(pelaBase.toLatin1().constData()).texto());
        QCOMPARE(OutroImpostoPelaAliquota(b, a).texto(), Dn(pelaAliquota.toLatin1().constData()).texto());
        // `ImpostoDaLinha` takes rate first, then base, the reverse of the two calls above, and in
        // every row gives the same as `OutroImpostoPelaAliquota`.
        QCOMPARE(ImpostoDaLinha(a, b).texto(), Dn(daLinha.toLatin1().constData()).texto());
    }
};

// `QTEST_MAIN` runs each private slot, once per row of its `_data` twin.
QTEST_MAIN(TstLinhasNota)
#include "tst_linhas_nota.moc"
