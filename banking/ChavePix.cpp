/*
 * Rules for typing a PIX key, chosen by the type index: the length limit, which keys a phone or
 * CPF/CNPJ key lets through, the "+55" put in front of a phone key, and the refusal checked when
 * the key is left.
 */
#include "ChavePix.h"

#include <QCoreApplication>

namespace brexa::banking {

// Types 0 and 2 share one limit and type 1 has its own. Every other index, including any outside
// 0..4, gets the default.
int LimiteChavePix(int tipo) {
    switch (tipo) {
    case 0:
    case 2:
        return 14;
    case 1:
        return 77;
    default:
        return 36;
    }
}

bool TeclaChavePixAceita(int tipo, QChar tecla) {
    if (tipo != 0 && tipo != 2) return true;
    // QChar(8) is Backspace. Since "+" cannot be typed into a phone key, its prefix comes from
    // ChavePixAntesDaTecla.
    return tecla == QChar(8) || (tecla >= u'0' && tecla <= u'9');
}

QString ChavePixAntesDaTecla(int tipo, const QString& chave, QChar tecla) {
    if (tipo == 0 && chave.size() == 1 && chave.at(0).isDigit() && tecla != QChar(8))
        return QStringLiteral("+55") + chave;
    return chave;
}

std::optional<RecusaCodigo> VerificaChavePix(int tipo, const QString& chave) {
    const QString c = chave.trimmed();
    // The key is trimmed first. An empty key passes both checks, and types other than 1 and 2 are
    // never refused.
    if (tipo == 1 && !c.isEmpty() && !c.contains(u'@'))
        return RecusaCodigo{
            QCoreApplication::translate("TF_Titulo_Pagar_Detalhe_Modalidade",
                                        "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."),
            false};
    if (tipo == 2 && !c.isEmpty()) {
        // Digits only: a pasted key with letters or punctuation is no CPF or CNPJ.
        bool digitos = true;
        for (const QChar x : c)
            digitos = digitos && x >= u'0' && x <= u'9';
        if (!digitos || (c.size() != 11 && c.size() != 14))
            return RecusaCodigo{
                QCoreApplication::translate(
                    "TF_Titulo_Pagar_Detalhe_Modalidade",
                    "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."),
                false};
    }
    return std::nullopt;
}

} // namespace brexa::banking
