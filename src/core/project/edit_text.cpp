#include "core/project/edit_text.h"

#include <array>

#include "core/project/catalog_code_page.h"
#include "core/text.h"

namespace fw {

namespace {

constexpr std::size_t kTextCount = std::size(kAllEditTexts);

struct Translation {
    const char* language;
    // UTF-8, turned into the language's code page once, on first use.
    std::array<const char*, kTextCount> texts;
};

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

struct EncodedTable {
    std::vector<std::string> languages;
    std::vector<std::array<std::string, kTextCount>> texts;
};

const EncodedTable& encodedTable() {
    static const EncodedTable table = [] {
        EncodedTable t;
        for (const Translation& tr : kTranslations) {
            const CodePage codePage = catalogCodePage(tr.language);
            std::array<std::string, kTextCount> texts;
            for (std::size_t i = 0; i < kTextCount; ++i) texts[i] = utf8ToCatalogText(tr.texts[i], codePage);
            t.languages.push_back(tr.language);
            t.texts.push_back(std::move(texts));
        }
        return t;
    }();
    return table;
}

}  // namespace

const std::string& editText(EditText id, std::string_view language) {
    const EncodedTable& table = encodedTable();
    const std::size_t index = std::size_t(id);
    for (std::size_t i = 0; i < table.languages.size(); ++i)
        if (equalsIgnoreCase(table.languages[i], language)) return table.texts[i][index];
    return table.texts[0][index];
}

const std::vector<std::string>& editTextLanguages() { return encodedTable().languages; }

}  // namespace fw
