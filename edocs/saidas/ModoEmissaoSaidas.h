#pragma once
// The emission-mode list's mark of a mode the company does not permit.
class QComboBox;

namespace brexa::edocs {

// When FS-DA is not permitted and `marcar` is set: item `indice` of the list gets the disabled
// marker (its data 1) and " (Desabilitado)" after its caption, once; when it is the selected
// item the list's "Tag" property becomes -1. Nothing for a missing list or an invalid index.
void MarcaItemModoDesabilitado(QComboBox* combo, int indice, bool permiteContingenciaFSDA, bool marcar);

} // namespace brexa::edocs
