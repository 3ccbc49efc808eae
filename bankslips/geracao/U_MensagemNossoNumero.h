#pragma once

// The nosso-número range check and its warning form. Before each new slip the run asks whether
// the next number of the title's bank or account still lies inside the range the bank gave; at
// the end of the range, or shortly before it when the account asks so, the clerk is warned.

#include "forms/TF_Single_Form.h"

#include <QPointer>
#include <QVariant>

class QLabel;

namespace brexa::db {
class DataSet;
}

namespace brexa::bankslips {

class TF_MensagemNossoNumero : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_MensagemNossoNumero(QWidget* parent = nullptr);

    QVariant SeqNumeroConta;
    QLabel* lblMensagem = nullptr;
    QLabel* Label1 = nullptr;
};

extern QPointer<TF_MensagemNossoNumero> F_MensagemNossoNumero;

// True when the next number lies beyond the end of the range. `atualForaDaFaixa`, when given,
// receives whether the last number used (the one just drawn for a slip) is itself beyond the
// end, which the bank would refuse. A failing check (the database, a value that is not a number)
// is reported to the clerk and answers true with `atualForaDaFaixa` set, so that the run does not
// number a slip the bank may refuse.
bool VerificaFaixaNossoNumero(const QVariant& CodigoBanco, const QVariant& SeqNumeroConta,
                              bool* atualForaDaFaixa = nullptr);
// The same check on a range row already read with SqlFaixaNossoNumero's columns (the slip run
// reads it with the number just drawn, in one statement).
bool VerificaFaixaNossoNumeroLida(const db::DataSet& faixa, const QVariant& SeqNumeroConta,
                                  bool* atualForaDaFaixa = nullptr);
// The range of an account of a bank: parameters :CODIGO_BANCO and :SEQ_NUMERO_CONTA.
QString SqlFaixaNossoNumero();

} // namespace brexa::bankslips
