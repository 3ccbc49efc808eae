#pragma once

// Shorthands the bank rules share. Field forms: Campo(v, n) is right-aligned zero-filled,
// CampoBrancos(v, n) right-aligned blank-filled, CampoEsquerda(v, n) left-aligned blank-filled,
// CampoEsquerdaZeros(v, n) left-aligned zero-filled.

#include "bankslips/engine/gbcobranca.h"
#include "bankslips/engine/gbregras.h"
#include "bankslips/engine/gbrotinas.h"

namespace brexa::bankslips::regras {

inline QString Campo(const QString& v, int n) {
    return FormatarCampo(v, n, false, QLatin1Char('0'));
}
inline QString CampoBrancos(const QString& v, int n) {
    return FormatarCampo(v, n, false, QLatin1Char(' '));
}
inline QString CampoEsquerda(const QString& v, int n) {
    return FormatarCampo(v, n, true, QLatin1Char(' '));
}
inline QString CampoEsquerdaZeros(const QString& v, int n) {
    return FormatarCampo(v, n, true, QLatin1Char('0'));
}

// The same four forms written at the end of a record being built, and a run of one character.
inline void AnexarCampo(QString& l, const QString& v, int n) {
    FormatarCampoEm(l, v, n, false, QLatin1Char('0'));
}
inline void AnexarCampoBrancos(QString& l, const QString& v, int n) {
    FormatarCampoEm(l, v, n, false, QLatin1Char(' '));
}
inline void AnexarCampoEsquerda(QString& l, const QString& v, int n) {
    FormatarCampoEm(l, v, n, true, QLatin1Char(' '));
}
inline void AnexarCampoEsquerdaZeros(QString& l, const QString& v, int n) {
    FormatarCampoEm(l, v, n, true, QLatin1Char('0'));
}
inline void AnexarRepetido(QString& l, int n, char c) {
    l.resize(l.size() + n, QLatin1Char(c));
}

inline QString M10(const QString& v) {
    return Modulo10(v);
}
inline QString M11(const QString& v, int base) {
    return Modulo11(v, base, false);
}
inline int R11(const QString& v, int base) {
    return Modulo11(v, base, true).toInt();
}
inline QString M11X(const QString& v, int base) {
    return Modulo11RestoZeroUm(v, base, false);
}

// Remainder 1 is the letter P, remainder 0 the digit 0, any other r the digit 11 - r.
inline QString DigitoRestoP(int r) {
    if (r == 1) return QStringLiteral("P");
    if (r == 0) return QStringLiteral("0");
    return QString::number(11 - r);
}

QString YY(const QDate& d);
QString YYMMDD(const QDate& d);

// The trimmed nosso número after checking that it is a number that the bank's field holds
// whole: a letter or a number cut short would give a valid-looking code for another title.
QString NossoNumeroValidado(const TgbTitulo& t, const QString& codigoBanco, int digitosMaximos);

// Width of a beneficiary code printed in at least seven positions.
inline int LarguraMinima7(const QString& v) {
    return v.size() > 7 ? static_cast<int>(v.size()) : 7;
}

[[noreturn]] void RemessaIndisponivel(const QString& codigo, const QString& nome);
[[noreturn]] void RetornoIndisponivel(const QString& codigo, const QString& nome);

// File operations of a bank whose remittance and return files are not available: both fail
// naming the bank. Regra gives codigo() and GetNomeBanco().
template <class Regra> struct ArquivosIndisponiveis {
    static bool GerarRemessa(TgbCobranca&, QStringList&) {
        RemessaIndisponivel(Regra::codigo(), Regra::GetNomeBanco());
    }
    static bool LerRetorno(TgbCobranca&, const QStringList&) {
        RetornoIndisponivel(Regra::codigo(), Regra::GetNomeBanco());
    }
};

// File operations of a bank that answers False to both and writes nothing.
struct ArquivosSemEfeito {
    static bool GerarRemessa(TgbCobranca&, QStringList&) { return false; }
    static bool LerRetorno(TgbCobranca&, const QStringList&) { return false; }
};

// The registration of each bank's rule class.
void RegistrarTgbBanco001(TgbRegistroBancos& r);
void RegistrarTgbBanco004(TgbRegistroBancos& r);
void RegistrarTgbBanco021(TgbRegistroBancos& r);
void RegistrarTgbBanco033(TgbRegistroBancos& r);
void RegistrarTgbBanco104(TgbRegistroBancos& r);
void RegistrarBancosAgenciaCarteiraConvenio(TgbRegistroBancos& r); // 212, 224, 246, 604, 643, 707
void RegistrarTgbBanco237(TgbRegistroBancos& r);
void RegistrarTgbBanco275(TgbRegistroBancos& r);
void RegistrarTgbBanco329(TgbRegistroBancos& r);
void RegistrarTgbBanco341(TgbRegistroBancos& r);
void RegistrarTgbBanco347(TgbRegistroBancos& r);
void RegistrarTgbBanco356(TgbRegistroBancos& r);
void RegistrarTgbBanco399(TgbRegistroBancos& r);
void RegistrarTgbBanco409(TgbRegistroBancos& r);
void RegistrarTgbBanco422(TgbRegistroBancos& r);
void RegistrarTgbBanco453(TgbRegistroBancos& r);
void RegistrarTgbBanco457(TgbRegistroBancos& r);
void RegistrarTgbBanco479(TgbRegistroBancos& r);
void RegistrarTgbBanco653(TgbRegistroBancos& r);
void RegistrarTgbBanco745(TgbRegistroBancos& r);
void RegistrarTgbBanco748(TgbRegistroBancos& r);
void RegistrarTgbBanco756(TgbRegistroBancos& r);

// Builds the registry entry of a rule class whose operations are static members.
template <class Regra> TgbRegraBanco RegraDe(const QString& nomeClasse) {
    TgbRegraBanco e;
    e.NomeClasse = nomeClasse;
    e.GetNomeBanco = &Regra::GetNomeBanco;
    e.CalcularDigitoNossoNumero = &Regra::CalcularDigitoNossoNumero;
    e.GetCampoLivreCodigoBarra = &Regra::GetCampoLivreCodigoBarra;
    e.FormatarBoleto = &Regra::FormatarBoleto;
    if constexpr (requires { &Regra::GerarRemessa; }) e.GerarRemessa = &Regra::GerarRemessa;
    if constexpr (requires { &Regra::LerRetorno; }) e.LerRetorno = &Regra::LerRetorno;
    return e;
}

} // namespace brexa::bankslips::regras
