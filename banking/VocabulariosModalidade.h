#pragma once
// The code vocabularies of a payment instruction: for each radio group bound to the instruction,
// its column, the page it stands on, and its items (the value written, the caption shown). The
// same column is coded differently per bank, so a group is named by the page it serves. The form
// builds its groups from this table; tests read it.
#include <QString>

#include <vector>

namespace brexa::banking {

struct ItemVocabulario {
    const char* valor;
    const char* legenda; // untranslated; the form shows it through tr()
};

struct Vocabulario {
    const char* grupo;  // objectName of the radio group
    const char* coluna; // column of BREXA_FIN.TITULO_PAGAR_MODALIDADE
    const char* pagina; // objectName of the page (or bank tab) holding the group
    const char* titulo; // the group's caption
    bool numero;        // the column is a number: the values are written as numbers
    std::vector<ItemVocabulario> itens;
};

// Every bound radio group of the instruction editor, in the order the form builds them.
const std::vector<Vocabulario>& Vocabularios();
// The group of that objectName; nullptr when there is none.
const Vocabulario* VocabularioDoGrupo(const QString& grupo);
// The caption in the clerk's language.
QString LegendaVocabulario(const char* legenda);

} // namespace brexa::banking
