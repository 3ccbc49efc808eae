#pragma once
// The invoice's cost distribution ("Financeiro" tab): who may change or delete its lines, and the
// closing check that the lines add up to the invoice's total. The rules over plain values stand
// apart from the database reads so a table of cases can show them.
#include "db/decimal.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace brexa::invoices {

class TF_NotasEntradaDetalhe;

namespace custo {

// The clerk's row of FUNCIONARIO: no row means no right to change or delete lines, and no
// restriction on approved titles.
struct DireitosDistribuicao {
    bool possuiCadastro = false;
    int permiteExcluirDistribFin = 0;
    int alterarDistribuicao = 1;
};

// One payable title of the invoice as the approval check reads it.
struct TituloAprovacao {
    QString situacaoAprovacao; // 'A' approved, 'V' vistado
    QString origem;            // 'P' titles never hold the distribution back
};

enum class OperacaoDistribuicao { Alteracao, Exclusao };
enum class RecusaDistribuicao { Nenhuma, SemPermissao, TituloAprovado };

// Every title of the invoice is weighed, on both roads, however often the clerk asks.
RecusaDistribuicao decideDireito(const DireitosDistribuicao& direitos, bool aprovacaoPagamento,
                                 const QList<TituloAprovacao>& titulos);
// The refusal's text for the road.
QString mensagemRecusa(RecusaDistribuicao recusa, OperacaoDistribuicao operacao);

// A new line may be added unless the whole total is distributed: nothing left and something
// distributed (an invoice of total 0 without lines may still get one).
bool podeAdicionar(const db::Decimal& aDistribuir, const db::Decimal& distribuido);

// Exact equality of the distributed amount and the invoice's total.
bool totalConfere(const db::Decimal& distribuido, const db::Decimal& valorNota);
QString mensagemTotal(const db::Decimal& distribuido, const db::Decimal& valorNota);

// --- Database reads (bound values) ---------------------------------------------------------------
DireitosDistribuicao LeDireitos();
QList<TituloAprovacao> LeTitulos(const QVariant& sequencialNota);
bool AprovacaoPagamento();
// The rights and approval decision read from the database for one invoice.
RecusaDistribuicao VerificaDireito(const QVariant& sequencialNota);

// Registers the tab's add, change and delete roads and the closing check on the invoice form.
void RegistraDistribuicao();

class TextosDistribuicao {
    Q_DECLARE_TR_FUNCTIONS(TextosDistribuicao)
};

} // namespace custo
} // namespace brexa::invoices
