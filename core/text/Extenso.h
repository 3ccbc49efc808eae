#pragma once
// An amount of money in words, in Brazilian reais and centavos, as receipts and cheques write
// it beside the figure: "mil e duzentos reais e cinquenta centavos".
#include "db/decimal.h"

#include <QString>

#include <stdexcept>

namespace brexa {

// An amount beyond what the words are written for (ten trillion reais and more).
class ExtensoForaDoLimite : public std::out_of_range {
public:
    explicit ExtensoForaDoLimite(const QString& mensagem)
        : std::out_of_range(mensagem.toStdString()), m_mensagem(mensagem) {}
    const QString& mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

// The largest amount written in words: 9.999.999.999.999,99.
db::Decimal ExtensoMaximo();

// The amount, rounded to the cent (halves away from zero), in words: "um centavo", "um real",
// "cem reais", "cento e um reais", "um milhão de reais", "um bilhão de reais". Zero is
// "zero real"; a negative amount starts with "menos ". Beyond ExtensoMaximo() in either sign it
// raises ExtensoForaDoLimite, since cut words would state another amount.
QString Extenso(const db::Decimal& valor);

} // namespace brexa
