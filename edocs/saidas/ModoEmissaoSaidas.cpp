/*
 * Marks one item of an emission-mode combo box as disabled when FS-DA contingency is not
 * permitted. Item data 1 works as the marker, so a second call on the same item changes nothing.
 */
#include "ModoEmissaoSaidas.h"

#include <QCoreApplication>
#include <QComboBox>

namespace brexa::edocs {

void MarcaItemModoDesabilitado(QComboBox* combo, int indice, bool permiteContingenciaFSDA, bool marcar) {
    if (!combo || permiteContingenciaFSDA || !marcar || indice < 0 || indice >= combo->count()) return;
    // Data 1 means already marked; returning here keeps " (Desabilitado)" from being appended
    // twice.
    if (combo->itemData(indice).toInt() == 1) return;
    combo->setItemData(indice, 1);
    combo->setItemText(indice, combo->itemText(indice) +
                                   QCoreApplication::translate("brexa::edocs::ModoEmissaoSaidas", " (Desabilitado)"));
    if (combo->currentIndex() == indice) combo->setProperty("Tag", -1);
}

} // namespace brexa::edocs
