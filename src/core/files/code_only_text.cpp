/*
 * Holds the wording shown for lines that stay in the code without appearing in the design: a count
 * for one line, a count for several, and an explanation. The translations sit in one constant
 * table, from which a ProgramTexts object is built on first use. codeOnlyText picks a text by id
 * and language, and codeOnlyCount builds on it to put a number into the sentence. The texts are
 * written in the source, so showing them needs no catalog file.
 */
#include "core/files/code_only_text.h"

#include <array>

#include "core/files/program_texts.h"
#include "core/text.h"

namespace fw {

namespace {

// Sets how many texts a translation row has room for. A new id therefore needs an entry in
// kAllCodeOnlyTexts and a text in each row, at the same position.
constexpr std::size_t kTextCount = std::size(kAllCodeOnlyTexts);

using Translation = ProgramTexts<kTextCount>::Translation;

// In the order of CodeOnlyText.
const Translation kTranslations[] = {
    {"English",
     {"1 line kept as code only", "{count} lines kept as code only",
      "These lines create gadgets the design cannot show: their place or size is computed, their kind is "
      "unknown to the designer, or they stand outside a window's procedure (in a macro, in another procedure). "
      "The file keeps them as they are written. Choose one to see it in the code."}},
    {"Deutsch",
     {"1 Zeile nur als Code erhalten", "{count} Zeilen nur als Code erhalten",
      "Diese Zeilen erzeugen Gadgets, die der Entwurf nicht zeigen kann: ihre Lage oder Größe wird berechnet, "
      "ihre Art kennt der Designer nicht, oder sie stehen außerhalb der Prozedur eines Fensters (in einem Makro, "
      "in einer anderen Prozedur). Die Datei behält sie, wie sie geschrieben sind. Wählen Sie eine, um sie im "
      "Code zu sehen."}},
    {"Dutch",
     {"1 regel alleen als code bewaard", "{count} regels alleen als code bewaard",
      "Deze regels maken gadgets die het ontwerp niet kan tonen: hun plaats of grootte wordt berekend, hun "
      "soort kent de designer niet, of ze staan buiten de procedure van een venster (in een macro, in een andere "
      "procedure). Het bestand bewaart ze zoals ze geschreven zijn. Kies er een om hem in de code te zien."}},
    {"Francais",
     {"1 ligne gardée seulement comme code", "{count} lignes gardées seulement comme code",
      "Ces lignes créent des gadgets que la maquette ne peut pas montrer\u00A0: leur place ou leur taille est "
      "calculée, leur type est inconnu du concepteur, ou elles se trouvent hors de la procédure d'une fenêtre "
      "(dans une macro, dans une autre procédure). Le fichier les garde telles qu'elles sont écrites. "
      "Choisissez-en une pour la voir dans le code."}},
    {"Greek",
     {"1 γραμμή κρατήθηκε μόνο ως κώδικας", "{count} γραμμές κρατήθηκαν μόνο ως κώδικας",
      "Αυτές οι γραμμές δημιουργούν στοιχεία που το σχέδιο δεν μπορεί να δείξει: η θέση ή το μέγεθός τους "
      "υπολογίζεται, το είδος τους είναι άγνωστο στον σχεδιαστή, ή βρίσκονται έξω από τη διαδικασία ενός "
      "παραθύρου (σε μια μακροεντολή, σε μια άλλη διαδικασία). Το αρχείο τις κρατά όπως είναι γραμμένες. "
      "Επιλέξτε μία για να τη δείτε στον κώδικα."}},
    {"Italian",
     {"1 riga conservata solo come codice", "{count} righe conservate solo come codice",
      "Queste righe creano gadget che il progetto non può mostrare: la loro posizione o dimensione è calcolata, "
      "il loro tipo è sconosciuto al designer, oppure stanno fuori dalla procedura di una finestra (in una macro, "
      "in un'altra procedura). Il file le conserva come sono scritte. Sceglierne una per vederla nel codice."}},
    {"Spanish",
     {"1 línea conservada solo como código", "{count} líneas conservadas solo como código",
      "Estas líneas crean gadgets que el diseño no puede mostrar: su posición o tamaño se calcula, el diseñador "
      "no conoce su tipo, o están fuera del procedimiento de una ventana (en una macro, en otro procedimiento). "
      "El archivo las conserva tal como están escritas. Elija una para verla en el código."}},
    {"Portuguese",
     {"1 linha mantida apenas como código", "{count} linhas mantidas apenas como código",
      "Estas linhas criam gadgets que o desenho não pode mostrar: a sua posição ou tamanho é calculado, o seu "
      "tipo é desconhecido do designer, ou estão fora do procedimento de uma janela (numa macro, noutro "
      "procedimento). O ficheiro mantém-nas tal como estão escritas. Escolha uma para a ver no código."}},
};

// The local static is built during the first call and kept until the program ends, so later calls
// reuse it and references into it can be handed out. Should several threads arrive first together,
// the language has one build it while the others wait.
const ProgramTexts<kTextCount>& table() {
    static const ProgramTexts<kTextCount> texts(kTranslations);
    return texts;
}

}  // namespace

// The value of the id serves directly as the index into a row. Reordering CodeOnlyText without
// reordering the rows would compile and show the wrong sentences.
const std::string& codeOnlyText(CodeOnlyText id, std::string_view language) {
    return table().text(std::size_t(id), language);
}

// One line has a sentence of its own because noun and verb change with the number in several of
// the languages. Any other number, 0 included, takes the plural: 0 gives "0 lines kept as code
// only" in English.
std::string codeOnlyCount(int lines, std::string_view language) {
    if (lines == 1) return codeOnlyText(CodeOnlyText::OneLine, language);
    // The placeholder is replaced by name, so a translation may put the number wherever its
    // grammar wants it, but must spell {count} exactly so. With 3 lines, "{count} Zeilen nur als
    // Code erhalten" becomes "3 Zeilen nur als Code erhalten".
    return replaceAll(codeOnlyText(CodeOnlyText::Lines, language), "{count}", decimal(lines));
}

// Taken from the same table as the texts, so a row added there needs no second list kept in step.
const std::vector<std::string>& codeOnlyTextLanguages() { return table().languages(); }

}  // namespace fw
