#pragma once

// Routines shared by the slip engine and the bank rules: field filling, check digits, masks,
// the engine's error types and its fixed-point amount.

#include <QString>
#include <QtGlobal>

#include <exception>

namespace brexa::bankslips {

// Every failure of the slip engine: the message is what the clerk reads.
class EgbErro : public std::exception {
public:
    explicit EgbErro(QString mensagem) : fMensagem(std::move(mensagem)), fUtf8(fMensagem.toUtf8()) {}
    const QString& Mensagem() const noexcept { return fMensagem; }
    const char* what() const noexcept override { return fUtf8.constData(); }

private:
    QString fMensagem;
    QByteArray fUtf8;
};

// A text that should hold only digits does not (a letter in a nosso número, an agency, ...).
class EgbConversao : public EgbErro {
public:
    using EgbErro::EgbErro;
};

// Fixed-point amount with four decimal places, as the titles carry it (value times 10,000).
class Currency {
public:
    constexpr Currency() = default;
    static constexpr Currency fromRaw(qint64 raw) { return Currency(raw); }
    static constexpr Currency fromCents(qint64 cents) { return Currency(cents * 100); }
    constexpr qint64 raw() const { return fRaw; }
    // Whole cents, a half cent or more rounded away from zero.
    constexpr qint64 centavos() const { return fRaw >= 0 ? (fRaw + 50) / 100 : -((-fRaw + 50) / 100); }
    // "12345,67" style text used in messages.
    QString texto() const;
    friend constexpr bool operator==(Currency, Currency) = default;

private:
    constexpr explicit Currency(qint64 raw) : fRaw(raw) {}
    qint64 fRaw = 0;
};

// A field of exactly `tamanho` characters: upper-cased, trimmed, accents folded, filled on the
// left (right-aligned) or on the right (align-left flag) with `preenchimento`.
QString FormatarCampo(const QString& valor, int tamanho, bool alinharEsquerda = false,
                      QChar preenchimento = QLatin1Char('0'));

// FormatarCampo written at the end of `linha`, without a text of its own for the field.
void FormatarCampoEm(QString& linha, const QString& valor, int tamanho, bool alinharEsquerda,
                     QChar preenchimento);

QString Modulo10(const QString& valor);
QString Modulo11(const QString& valor, int base = 9, bool resto = false);
QString Modulo11Base9(const QString& valor);
QString Modulo11RestoZeroUm(const QString& valor, int base = 9, bool resto = false);
QString Modulo10Pesos1973(const QString& valor);

QString RemoverZerosEsquerda(const QString& valor);

// The value laid into an edit mask such as "!000\.000\.000\-00;0; " (CPF) or "00000-000;0; " (CEP).
// A mask whose positions take only digits (or digits and a sign) takes only the value's digits,
// and a sign in front where a position takes one, so a value typed with its punctuation comes out
// the same as one without.
QString FormatarComMascara(const QString& mascara, const QString& valor);

bool SomenteDigitos(const QString& valor);

} // namespace brexa::bankslips
