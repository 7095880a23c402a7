/*
 * Looks up the edit texts built into the program by language and EditText. The table is made from
 * kTranslations on first use, and editText and editTextLanguages both read it.
 */
#include "core/project/edit_text.h"

#include <array>

#include "core/project/catalog_code_page.h"
#include "core/project/program_texts.h"
#include "core/text.h"

namespace fw {

namespace {

// Taken from kAllEditTexts, so a new EditText must be added there and, at the same place, in each
// row below.
constexpr std::size_t kTextCount = std::size(kAllEditTexts);

using Translation = ProgramTexts<kTextCount>::Translation;

// In the order of EditText.
const Translation kTranslations[] = {
    {"English", {"Redo", "The clipboard holds nothing that can be pasted here; nothing was changed."}},
    {"Deutsch",
     {"Wiederholen", "Die Zwischenablage enthält nichts, was hier eingefügt werden kann; es wurde nichts geändert."}},
    {"Dutch", {"Opnieuw", "Het klembord bevat niets dat hier kan worden geplakt; er is niets gewijzigd."}},
    {"Francais",
     {"Rétablir", "Le presse-papiers ne contient rien qui puisse être collé ici\u00A0; rien n'a été modifié."}},
    {"Greek", {"Επανάληψη", "Το πρόχειρο δεν περιέχει τίποτα που να μπορεί να επικολληθεί εδώ. Δεν άλλαξε τίποτα."}},
    {"Italian", {"Ripeti", "Gli appunti non contengono nulla che si possa incollare qui; non è stato modificato nulla."}},
    {"Spanish", {"Rehacer", "El portapapeles no contiene nada que se pueda pegar aquí; no se ha cambiado nada."}},
    {"Portuguese",
     {"Refazer", "A área de transferência não contém nada que possa ser colado aqui; nada foi alterado."}},
};

// Built once, on the first call, even when several threads arrive together, and kept until the
// program ends.
const ProgramTexts<kTextCount>& table() {
    static const ProgramTexts<kTextCount> texts(kTranslations);
    return texts;
}

}  // namespace

const std::string& editText(EditText id, std::string_view language) {
    // The enum value is the position in the row: Redo is 0, so "Spanish" gives "Rehacer".
    return table().text(std::size_t(id), language);
}

const std::vector<std::string>& editTextLanguages() { return table().languages(); }

}  // namespace fw
