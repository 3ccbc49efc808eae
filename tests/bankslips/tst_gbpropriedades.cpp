// Generated titles for every bank: whatever the account data, a title gets a 25-digit free
// field, a 44-digit bar code whose check digits hold, and a digitable line that reads back to it.

#include "gbtitulos.h"

#include "bankslips/engine/gbcobranca.h"
#include "bankslips/engine/gbregras.h"

#include <QTest>

#include <random>

using namespace brexa::bankslips;

namespace {

// Titles generated per bank in each data row; every failure message names the title's index within
// this loop.
constexpr int titulosPorBanco = 3000;

// Wraps a seeded Mersenne Twister, so the same seed always replays the same titles and a failing
// case can be reproduced.
class Gerador {
public:
    explicit Gerador(unsigned semente) : fMotor(semente) {}

    // Both bounds are inclusive, as with std::uniform_int_distribution.
    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(fMotor); }
    qint64 entre64(qint64 a, qint64 b) { return std::uniform_int_distribution<qint64>(a, b)(fMotor); }
    // Builds a digit string whose length is drawn from minimo to maximo; leading zeros are kept,
    // so "007" can appear.
    QString digitos(int minimo, int maximo) {
        const int n = entre(minimo, maximo);
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar('0' + entre(0, 9));
        return s;
    }
    // Picks one element uniformly; opcoes must not be empty.
    template <class T> const T& um(const QList<T>& opcoes) {
        return opcoes.at(entre(0, int(opcoes.size()) - 1));
    }

private:
    std::mt19937 fMotor;
};

// Longest nosso número each bank takes whole.
int digitosNossoNumero(const QString& banco, const TgbTitulo& t) {
    const QString corr = t.Cedente.ContaBancaria.BancoCorrespondente;
    // Bank 001 takes 17 digits when the convenio has 7 digits, otherwise 11.
    if (banco == "001") return t.Cedente.CodigoConvenio.size() == 7 ? 17 : 11;
    if (banco == "237") return corr == "320" ? 9 : corr == "422" ? 8 : 11;
    if (banco == "399") return t.CobrancaRegistrada != 0 ? 10 : 16;
    static const QHash<QString, int> tamanhos = {
        {"004", 7},  {"021", 8},  {"033", 12}, {"104", 17}, {"212", 10}, {"224", 10},
        {"246", 10}, {"275", 13}, {"329", 11}, {"341", 8},  {"347", 13}, {"356", 7},
        {"409", 10}, {"422", 8},  {"453", 7},  {"457", 11}, {"479", 14}, {"604", 10},
        {"643", 10}, {"653", 8},  {"707", 10}, {"745", 10}, {"748", 8},  {"756", 7}};
    // An unlisted bank yields 0 from QHash::value.
    return tamanhos.value(banco);
}

TgbTitulo tituloGerado(Gerador& g, const QString& banco) {
    TgbTitulo t;
    auto& c = t.Cedente;
    auto& conta = c.ContaBancaria;
    conta.Banco.setCodigo(banco);
    conta.CodigoAgencia = g.digitos(1, 4);
    conta.DigitoAgencia = g.digitos(1, 1);
    conta.PostoAgencia = g.digitos(1, 2);
    conta.NumeroConta = g.digitos(1, 7);
    conta.DigitoConta = g.digitos(1, 2);
    conta.CodigoAgenciaCorrespondente = g.digitos(1, 2);
    conta.TipoContrato = g.digitos(1, 2);
    conta.NumeroContrato = g.digitos(1, 7);
    conta.DigitoContrato = g.digitos(1, 1);
    if (banco == "237") conta.BancoCorrespondente = g.um<QString>({"", "229", "320", "422", "707", "999"});
    if (banco == "399") conta.BancoCorrespondente = g.um<QString>({"", "637"});
    c.CodigoCedente = g.digitos(1, 7);
    c.DigitoCodigoCedente = g.digitos(1, 1);
    // Bank 001 always gets a convenio of 6 or 7 digits, matching the two cases in
    // digitosNossoNumero.
    c.CodigoConvenio = g.digitos(banco == "001" ? 6 : 1, 7);
    c.CodigoEmpresaBanco = g.digitos(1, 8);
    c.Cedente7posicoes = g.entre(0, 1) == 1;
    t.Carteira = g.digitos(1, 3);
    t.Parcela = g.digitos(1, 3);
    t.DataJuliana = g.digitos(4, 4);
    t.CobrancaRegistrada = g.entre(0, 1);
    // Draws any enum value from 0 up to edWarrant.
    t.EspecieDocumento = static_cast<TEspecieDocumento>(g.entre(0, edWarrant));
    t.DataVencimento = QDate(2000, 7, 3).addDays(g.entre(0, 20000));
    // Amounts reach 9999999999 cents, the most the bar code's ten amount digits can hold, as
    // checked against positions 9 to 18 below.
    t.ValorDocumento = Currency::fromCents(g.entre64(0, Q_INT64_C(9999999999)));
    const QDate hoje = QDate(2000, 1, 1).addDays(g.entre(0, 18000));
    // Fixes the title's clock so the results do not depend on the real current date.
    t.Relogio = [hoje] { return hoje; };
    // Must come last, because the allowed length reads the convenio, the correspondent bank and
    // CobrancaRegistrada set above.
    t.NossoNumero = g.digitos(1, digitosNossoNumero(banco, t));
    return t;
}

// The bar code's check digits, computed here on their own.
int modulo10(const QString& s) {
    int soma = 0;
    // Weights alternate 2 and 1 starting from the rightmost digit; a product over 9 has 9
    // subtracted. For "19": 9×2=18 gives 9, plus 1×1, sum 10, check digit 0.
    for (qsizetype i = s.size() - 1, peso = 2; i >= 0; --i, peso = 3 - peso) {
        const int p = (s.at(i).unicode() - '0') * peso;
        soma += p > 9 ? p - 9 : p;
    }
    return (10 - soma % 10) % 10;
}

// Weights cycle 2 to 9 from the right; a result of 0, 10 or 11 becomes 1.
int digitoGeral(const QString& codigo43) {
    int soma = 0;
    for (qsizetype i = codigo43.size() - 1, peso = 2; i >= 0; --i, peso = peso == 9 ? 2 : peso + 1)
        soma += (codigo43.at(i).unicode() - '0') * peso;
    const int d = 11 - soma % 11;
    return (d == 0 || d == 10 || d == 11) ? 1 : d;
}

bool soDigitos(const QString& s) {
    for (QChar ch : s)
        if (!ch.isDigit() || ch.unicode() > '9') return false;
    return true;
}

} // namespace

class TstGbPropriedades : public QObject {
    Q_OBJECT

private slots:
    void titulosGerados_data();
    void titulosGerados();
};

void TstGbPropriedades::titulosGerados_data() {
    QTest::addColumn<QString>("banco");
    for (const QString& b : TgbRegistroBancos::Padrao().Codigos())
        QTest::newRow(qPrintable(b)) << b;
}

void TstGbPropriedades::titulosGerados() {
    QFETCH(QString, banco);
    // Each bank gets its own fixed seed; for "001" it is 1×7919+17 = 7936.
    Gerador g(banco.toUInt() * 7919u + 17u);
    const TgbRegraBanco* regra = TgbRegistroBancos::Padrao().Localizar(banco);
    QVERIFY(regra);

    for (int i = 0; i < titulosPorBanco; ++i) {
        TgbTitulo t = tituloGerado(g, banco);
        const auto contexto = [&] {
            return QString("title %1: NN '%2' agency '%3' account '%4' wallet '%5'")
                .arg(i)
                .arg(t.NossoNumero, t.Cedente.ContaBancaria.CodigoAgencia,
                     t.Cedente.ContaBancaria.NumeroConta, t.Carteira);
        };

        const QString livre = regra->GetCampoLivreCodigoBarra(t);
        QVERIFY2(livre.size() == 25 && soDigitos(livre), qPrintable(contexto() + " free field " + livre));

        const QString dv = t.DigitoNossoNumero();
        // Bank 021 must give two digits; every other bank gives one digit or the letter P.
        const bool dvValido =
            banco == "021" ? dv.size() == 2 && soDigitos(dv) : dv.size() == 1 && (soDigitos(dv) || dv == "P");
        QVERIFY2(dvValido, qPrintable(contexto() + " check digit " + dv));

        const TgbCobCodBar cb = t.CodigoBarra();
        const QString& c = cb.Codigo;
        QVERIFY2(c.size() == 44 && soDigitos(c), qPrintable(contexto() + " bar code " + c));
        // Layout checked here: bank code in positions 0 to 2, currency digit 9 at 3, general check
        // digit at 4, amount in 9 to 18, free field in 19 to 43.
        QCOMPARE(c.left(3), banco);
        QCOMPARE(c.at(3), QChar('9'));
        QCOMPARE(c.mid(19), livre);
        QCOMPARE(c.mid(9, 10).toLongLong(), t.ValorDocumento.centavos());
        // The general check digit is computed over the other 43 digits, with position 4 left out.
        QCOMPARE(c.at(4).unicode() - '0', digitoGeral(c.left(4) + c.mid(5)));

        const QString linha = cb.LinhaDigitavel();
        // 54 characters means five space-separated groups, the first three holding dots.
        QCOMPARE(linha.size(), 54);
        const QStringList campos = linha.split(' ');
        QCOMPARE(campos.size(), 5);
        // Each of the first three groups ends with a modulo 10 digit over its own digits once the
        // dots are removed.
        for (int k = 0; k < 3; ++k) {
            const QString campo = QString(campos[k]).remove('.');
            QCOMPARE(campo.right(1).toInt(), modulo10(campo.left(campo.size() - 1)));
        }
        // Decoding the digitable line must give back exactly the same 44-digit bar code.
        QCOMPARE(teste::codigoDaLinha(linha), c);
    }
}

QTEST_GUILESS_MAIN(TstGbPropriedades)
#include "tst_gbpropriedades.moc"
