#pragma once
// The invoice form's due dates as payable titles: add, change or delete the title of one due date
// through the payable-title browser, used without being shown.
namespace brexa::invoices {
class TF_NotasEntradaDetalhe;
}

namespace brexa::payables {

enum class OperacaoVencimento { Adiciona = 0, Modifica = 1, Exclui = 2 };
void VencimentoTitulo(invoices::TF_NotasEntradaDetalhe& nota, int operacao);

} // namespace brexa::payables
