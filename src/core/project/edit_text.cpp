/*
 * Keeps three short messages of the program in eight languages and hands one out by its id and a
 * language name. Each translation lists its texts by position and the id's number is that
 * position, so the enum, the list of ids and every row must change together. Both public functions
 * read one shared table that is built from the rows.
 */
#include "core/project/edit_text.h"

#include <array>

#include "core/project/catalog_code_page.h"
#include "core/project/program_texts.h"
#include "core/text.h"

namespace fw {

namespace {

// Taken from the list of ids, so a new id widens every translation, and each row then needs its
// text at the same place.
constexpr std::size_t kTextCount = std::size(kAllEditTexts);

using Translation = ProgramTexts<kTextCount>::Translation;

// In the order of EditText.
const Translation kTranslations[] = {
    {"English",
     {"Redo", "The clipboard holds nothing that can be pasted here; nothing was changed.",
      "The source writes this as code, so the designer leaves it as it stands; change it in the code."}},
    {"Deutsch",
     {"Wiederholen", "Die Zwischenablage enthält nichts, was hier eingefügt werden kann; es wurde nichts geändert.",
      "Der Quelltext schreibt dies als Code; der Designer lässt es, wie es steht. Ändern Sie es im Code."}},
    {"Dutch",
     {"Opnieuw", "Het klembord bevat niets dat hier kan worden geplakt; er is niets gewijzigd.",
      "De broncode schrijft dit als code; de ontwerper laat het zoals het staat. Wijzig het in de code."}},
    {"Francais",
     {"Rétablir", "Le presse-papiers ne contient rien qui puisse être collé ici\u00A0; rien n'a été modifié.",
      "La source l'écrit sous forme de code\u00A0; le concepteur le laisse tel quel. Modifiez-le dans le code."}},
    {"Greek",
     {"Επανάληψη", "Το πρόχειρο δεν περιέχει τίποτα που να μπορεί να επικολληθεί εδώ. Δεν άλλαξε τίποτα.",
      "Η πηγή το γράφει ως κώδικα. Ο σχεδιαστής το αφήνει όπως είναι. Αλλάξτε το στον κώδικα."}},
    {"Italian",
     {"Ripeti", "Gli appunti non contengono nulla che si possa incollare qui; non è stato modificato nulla.",
      "Il sorgente lo scrive come codice; il designer lo lascia com'è. Modificalo nel codice."}},
    {"Spanish",
     {"Rehacer", "El portapapeles no contiene nada que se pueda pegar aquí; no se ha cambiado nada.",
      "El código fuente lo escribe como código; el diseñador lo deja como está. Cámbielo en el código."}},
    {"Portuguese",
     {"Refazer", "A área de transferência não contém nada que possa ser colado aqui; nada foi alterado.",
      "O código-fonte escreve-o como código; o designer deixa-o como está. Altere-o no código."}},
};

// Built on the first call, and only once even when several threads arrive together. The table
// outlives the call, which lets callers hold a reference to it.
const ProgramTexts<kTextCount>& table() {
    static const ProgramTexts<kTextCount> texts(kTranslations);
    return texts;
}

}  // namespace

// The id serves as an index: the one numbered 0 stands for "Redo" in the English row and
// "Wiederholen" in the "Deutsch" row.
const std::string& editText(EditText id, std::string_view language) {
    return table().text(std::size_t(id), language);
}

const std::vector<std::string>& editTextLanguages() { return table().languages(); }

}  // namespace fw
