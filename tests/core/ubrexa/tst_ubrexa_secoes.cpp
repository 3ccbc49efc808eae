// Optional SQL sections: switching on and off again gives the text back exactly.
#include "U_BREXA.h"

#include <QtTest>

using namespace brexa;

class TstSecoes : public QObject {
    Q_OBJECT
private slots:
    void idaEVolta_data() {
        QTest::addColumn<QString>("desligado");
        QTest::addColumn<QStringList>("secoes");
        QTest::addColumn<QString>("ligado");
        QTest::newRow("one section with a parameter")
            << "select * from t where 1 = 1\n/*CRITERIO-00(R) and t.a = ::EMPRESA CRITERIO-00(R)*/"
            << QStringList{"CRITERIO-00"}
            << "select * from t where 1 = 1\n/*CRITERIO-00(I)*/ and t.a = :EMPRESA /*CRITERIO-00(F)*/";
        QTest::newRow("two sections, only one named")
            << "where 1=1 /*CRITERIO-00(R) and a = ::A CRITERIO-00(R)*/ /*CRITERIO-01(R) and b = ::B "
               "CRITERIO-01(R)*/"
            << QStringList{"CRITERIO-01"}
            << "where 1=1 /*CRITERIO-00(R) and a = ::A CRITERIO-00(R)*/ /*CRITERIO-01(I)*/ and b = :B "
               "/*CRITERIO-01(F)*/";
        QTest::newRow("a name that is the start of another")
            << "/*X(R) a = ::P X(R)*/ /*X1(R) b = ::Q X1(R)*/" << QStringList{"X"}
            << "/*X(I)*/ a = :P /*X(F)*/ /*X1(R) b = ::Q X1(R)*/";
        QTest::newRow("the same section twice")
            << "/*S(R) a = ::P S(R)*/ or /*S(R) b = ::Q S(R)*/" << QStringList{"S"}
            << "/*S(I)*/ a = :P /*S(F)*/ or /*S(I)*/ b = :Q /*S(F)*/";
        QTest::newRow("several lines inside")
            << "x\n/*S(R)\n and a = ::P\n and b = ::Q\nS(R)*/\ny" << QStringList{"S"}
            << "x\n/*S(I)*/\n and a = :P\n and b = :Q\n/*S(F)*/\ny";
    }
    void idaEVolta() {
        QFETCH(QString, desligado);
        QFETCH(QStringList, secoes);
        QFETCH(QString, ligado);
        QCOMPARE(core::AlternaSecoesTexto(desligado, secoes, true), ligado);
        QCOMPARE(core::AlternaSecoesTexto(ligado, secoes, false), desligado);
    }

    void semMudanca_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("ativar");
        QTest::newRow("end marker missing") << "/*S(R) a = ::P" << true;
        QTest::newRow("already on, switched on") << "/*S(I)*/ a = :P /*S(F)*/" << true;
        QTest::newRow("already off, switched off") << "/*S(R) a = ::P S(R)*/" << false;
        QTest::newRow("end marker only before the start") << "S(R)*/ x /*S(R) a" << true;
    }
    void semMudanca() {
        QFETCH(QString, texto);
        QFETCH(bool, ativar);
        QCOMPARE(core::AlternaSecoesTexto(texto, {"S"}, ativar), texto);
    }
};

QTEST_GUILESS_MAIN(TstSecoes)
#include "tst_ubrexa_secoes.moc"
