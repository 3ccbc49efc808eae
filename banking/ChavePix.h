#pragma once
// PIX keys as the clerk types them into a payment instruction: the limit per key type, the keys
// a phone or CPF/CNPJ key takes, the "+55" of a phone, and the checks on leaving the key.
#include "CodigoBarrasPagamento.h"

#include <QChar>
#include <QString>

#include <optional>

namespace brexa::banking {

// Key types by the index of their radio item: 0 phone, 1 e-mail, 2 CPF/CNPJ, 3 random key,
// 4 bank data (Banrisul).
int LimiteChavePix(int tipo);
// Whether a typed character reaches the key (Backspace always does).
bool TeclaChavePixAceita(int tipo, QChar tecla);
// The key before a typed digit is inserted: a phone key holding a single digit gets "+55" first.
QString ChavePixAntesDaTecla(int tipo, const QString& chave, QChar tecla);
// The checks on leaving the key: an e-mail needs "@", a CPF/CNPJ 11 or 14 digits.
std::optional<RecusaCodigo> VerificaChavePix(int tipo, const QString& chave);

} // namespace brexa::banking
