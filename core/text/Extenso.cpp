#include "text/Extenso.h"

#include <QCoreApplication>
#include <QStringList>

namespace brexa {

namespace {

// 1..999 in words; empty for 0.
QString centena(int n) {
    static const char* const unidades[] = {"",         "um",        "dois",      "três",     "quatro",
                                           "cinco",    "seis",      "sete",      "oito",     "nove",
                                           "dez",      "onze",      "doze",      "treze",    "quatorze",
                                           "quinze",   "dezesseis", "dezessete", "dezoito",  "dezenove"};
    static const char* const dezenas[] = {"",         "",         "vinte",   "trinta",  "quarenta",
                                          "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
    static const char* const centenas[] = {"",           "cento",     "duzentos",   "trezentos",
                                           "quatrocentos", "quinhentos", "seiscentos", "setecentos",
                                           "oitocentos", "novecentos"};
    if (n == 0) return {};
    if (n == 100) return QStringLiteral("cem");
    QStringList partes;
    if (n >= 100) partes << QString::fromUtf8(centenas[n / 100]);
    const int resto = n % 100;
    if (resto >= 20) {
        partes << QString::fromUtf8(dezenas[resto / 10]);
        if (resto % 10) partes << QString::fromUtf8(unidades[resto % 10]);
    } else if (resto > 0) {
        partes << QString::fromUtf8(unidades[resto]);
    }
    return partes.join(QStringLiteral(" e "));
}

// The whole reais in words, without the currency's name.
QString inteiroPorExtenso(qint64 inteiro) {
    struct Classe {
        qint64 divisor;
        const char* singular;
        const char* plural;
    };
    static const Classe classes[] = {{1000000000000LL, "trilhão", "trilhões"},
                                     {1000000000LL, "bilhão", "bilhões"},
                                     {1000000LL, "milhão", "milhões"},
                                     {1000LL, "mil", "mil"},
                                     {1LL, "", ""}};
    QStringList grupos;
    int ultimo = 0; // value of the last group written
    for (const Classe& c : classes) {
        const int n = int((inteiro / c.divisor) % 1000);
        if (n == 0) continue;
        QString texto;
        if (c.divisor == 1000 && n == 1)
            texto = QStringLiteral("mil");
        else if (c.divisor == 1)
            texto = centena(n);
        else
            texto = centena(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? c.singular : c.plural);
        grupos << texto;
        ultimo = n;
    }
    if (grupos.isEmpty()) return {};
    // The last group joins with "e" when it is a round hundred or below a hundred ("mil e
    // duzentos", "mil e vinte"), otherwise with a plain space ("mil duzentos e trinta").
    QString r = grupos.first();
    for (int i = 1; i < grupos.size(); ++i) {
        const bool ultimoGrupo = i == grupos.size() - 1;
        const bool comE = ultimoGrupo && (ultimo < 100 || ultimo % 100 == 0);
        r += (comE ? QStringLiteral(" e ") : QStringLiteral(" ")) + grupos.at(i);
    }
    return r;
}

} // namespace

db::Decimal ExtensoMaximo() {
    return *db::Decimal::fromString(QStringLiteral("9999999999999.99"));
}

QString Extenso(const db::Decimal& valor) {
    const auto foraDoLimite = [&valor] {
        return ExtensoForaDoLimite(
            QCoreApplication::translate("Extenso", "O valor %1 é maior do que o valor por extenso admite.")
                .arg(valor.toString()));
    };
    // Checked before rounding, which a value of 38 digits could not take.
    if (valor.integerDigits() > 13) throw foraDoLimite();
    const db::Decimal arredondado = valor.rounded(2);
    qint64 emCentavos = 0;
    if (arredondado > ExtensoMaximo() || arredondado < -ExtensoMaximo() ||
        !(arredondado * db::Decimal(100)).toInt64(&emCentavos))
        throw foraDoLimite();
    const bool negativo = emCentavos < 0;
    if (negativo) emCentavos = -emCentavos;
    const qint64 inteiro = emCentavos / 100;
    const int centavos = int(emCentavos % 100);
    if (inteiro == 0 && centavos == 0) return QStringLiteral("zero real");

    QString r;
    if (inteiro > 0) {
        r = inteiroPorExtenso(inteiro);
        // Round millions and above take "de": "um milhão de reais", "dois bilhões de reais".
        if (inteiro % 1000000 == 0) r += QStringLiteral(" de");
        r += inteiro == 1 ? QStringLiteral(" real") : QStringLiteral(" reais");
    }
    if (centavos > 0) {
        if (!r.isEmpty()) r += QStringLiteral(" e ");
        r += centena(centavos) + (centavos == 1 ? QStringLiteral(" centavo") : QStringLiteral(" centavos"));
    }
    return negativo ? QStringLiteral("menos ") + r : r;
}

} // namespace brexa
