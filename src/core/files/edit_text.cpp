/*
 * Keeps the wording of the edit commands in eight languages and hands out one text for a position
 * and a language name. The translations are constant rows, each pairing a language name with its
 * texts in a fixed order. The first request builds one shared lookup table from these rows, and
 * later requests of either kind read that same table. Position alone ties an identifier to its
 * wording, so the enumeration, the list of all identifiers and each row have to change together.
 * Placeholders such as "{name}" leave here unfilled; the caller puts the value in.
 */
#include "core/files/edit_text.h"

#include <array>

#include "core/files/catalog_code_page.h"
#include "core/files/program_texts.h"
#include "core/text.h"

namespace fw {

namespace {

// Counted from the list of identifiers, not from the enumeration itself, and used as the size
// parameter of the table type. The list has 11 entries, matching the values 0 (Redo) to 10
// (ScrollStep). An identifier added to the enumeration but left out of the list would get the
// value 11 while the count stayed 11, so its index would lie one past the last valid position, 10.
constexpr std::size_t kTextCount = std::size(kAllEditTexts);

using Translation = ProgramTexts<kTextCount>::Translation;

// In the order of EditText.
const Translation kTranslations[] = {
    {"English",
     {"Redo", "The clipboard holds nothing that can be pasted here; nothing was changed.",
      "A name cannot be empty; the old name stays.",
      "\u201C{name}\u201D would not be read back as this name: a name starts with a letter and holds only "
      "letters, digits and \u201C_\u201D. The old name stays.",
      "\u201C{name}\u201D is a word of the Korvex language and cannot name a variable; the old name stays.",
      "\u201C{name}\u201D is already used in the program; the old name stays.",
      "The source writes this as code, so the designer leaves it as it stands; change it in the code.",
      "No Splitter was made: it joins two objects. Select exactly two, or draw it round exactly two.",
      "Inner width", "Inner height", "Step"}},
    {"Deutsch",
     {"Wiederholen", "Die Zwischenablage enthält nichts, was hier eingefügt werden kann; es wurde nichts geändert.",
      "Ein Name darf nicht leer sein; der alte Name bleibt.",
      "\u201E{name}\u201C würde nicht als dieser Name zurückgelesen: Ein Name beginnt mit einem Buchstaben und "
      "enthält nur Buchstaben, Ziffern und \u201E_\u201C. Der alte Name bleibt.",
      "\u201E{name}\u201C ist ein Wort der Sprache Korvex und kann keine Variable benennen; der alte Name bleibt.",
      "\u201E{name}\u201C wird im Programm schon verwendet; der alte Name bleibt.",
      "Der Quelltext schreibt dies als Code; der Designer lässt es, wie es steht. Ändern Sie es im Code.",
      "Es wurde kein Splitter angelegt: Er verbindet zwei Objekte. Wählen Sie genau zwei aus oder ziehen Sie ihn um genau zwei.",
      "Innenbreite", "Innenhöhe", "Schritt"}},
    {"Dutch",
     {"Opnieuw", "Het klembord bevat niets dat hier kan worden geplakt; er is niets gewijzigd.",
      "Een naam mag niet leeg zijn; de oude naam blijft.",
      "\u201C{name}\u201D zou niet als deze naam worden teruggelezen: een naam begint met een letter en bevat "
      "alleen letters, cijfers en \u201C_\u201D. De oude naam blijft.",
      "\u201C{name}\u201D is een woord van de taal Korvex en kan geen variabele benoemen; de oude naam blijft.",
      "\u201C{name}\u201D wordt al in het programma gebruikt; de oude naam blijft.",
      "De broncode schrijft dit als code; de ontwerper laat het zoals het staat. Wijzig het in de code.",
      "Er is geen splitter gemaakt: hij verbindt twee objecten. Selecteer er precies twee of teken hem om precies twee heen.",
      "Binnenbreedte", "Binnenhoogte", "Stap"}},
    {"Francais",
     {"Rétablir", "Le presse-papiers ne contient rien qui puisse être collé ici\u00A0; rien n'a été modifié.",
      "Un nom ne peut pas être vide\u00A0; l'ancien nom est conservé.",
      "«\u00A0{name}\u00A0» ne serait pas relu comme ce nom\u00A0: un nom commence par une lettre et ne contient "
      "que des lettres, des chiffres et «\u00A0_\u00A0». L'ancien nom est conservé.",
      "«\u00A0{name}\u00A0» est un mot du langage Korvex et ne peut pas nommer une variable\u00A0; l'ancien nom "
      "est conservé.",
      "«\u00A0{name}\u00A0» est déjà utilisé dans le programme\u00A0; l'ancien nom est conservé.",
      "La source l'écrit sous forme de code\u00A0; le concepteur le laisse tel quel. Modifiez-le dans le code.",
      "Aucun séparateur n'a été créé\u00A0: il relie deux objets. Sélectionnez-en exactement deux ou tracez-le autour d'exactement deux.",
      "Largeur intérieure", "Hauteur intérieure", "Pas"}},
    {"Greek",
     {"Επανάληψη", "Το πρόχειρο δεν περιέχει τίποτα που να μπορεί να επικολληθεί εδώ. Δεν άλλαξε τίποτα.",
      "Ένα όνομα δεν μπορεί να είναι κενό. Το παλιό όνομα παραμένει.",
      "Το «{name}» δεν θα διαβαζόταν ξανά ως αυτό το όνομα: ένα όνομα αρχίζει με γράμμα και περιέχει μόνο "
      "γράμματα, ψηφία και «_». Το παλιό όνομα παραμένει.",
      "Το «{name}» είναι λέξη της γλώσσας Korvex και δεν μπορεί να ονομάσει μεταβλητή. Το παλιό όνομα παραμένει.",
      "Το «{name}» χρησιμοποιείται ήδη στο πρόγραμμα. Το παλιό όνομα παραμένει.",
      "Η πηγή το γράφει ως κώδικα. Ο σχεδιαστής το αφήνει όπως είναι. Αλλάξτε το στον κώδικα.",
      "Δεν δημιουργήθηκε διαχωριστής: ενώνει δύο αντικείμενα. Επιλέξτε ακριβώς δύο ή σχεδιάστε τον γύρω από ακριβώς δύο.",
      "Εσωτερικό πλάτος", "Εσωτερικό ύψος", "Βήμα"}},
    {"Italian",
     {"Ripeti", "Gli appunti non contengono nulla che si possa incollare qui; non è stato modificato nulla.",
      "Un nome non può essere vuoto; il vecchio nome resta.",
      "«{name}» non verrebbe riletto come questo nome: un nome inizia con una lettera e contiene solo lettere, "
      "cifre e «_». Il vecchio nome resta.",
      "«{name}» è una parola del linguaggio Korvex e non può dare il nome a una variabile; il vecchio nome resta.",
      "«{name}» è già usato nel programma; il vecchio nome resta.",
      "Il sorgente lo scrive come codice; il designer lo lascia com'è. Modificalo nel codice.",
      "Nessuno Splitter creato: unisce due oggetti. Selezionane esattamente due o disegnalo attorno a esattamente due.",
      "Larghezza interna", "Altezza interna", "Passo"}},
    {"Spanish",
     {"Rehacer", "El portapapeles no contiene nada que se pueda pegar aquí; no se ha cambiado nada.",
      "Un nombre no puede estar vacío; se conserva el nombre anterior.",
      "«{name}» no se volvería a leer como este nombre: un nombre empieza por una letra y solo contiene letras, "
      "cifras y «_». Se conserva el nombre anterior.",
      "«{name}» es una palabra del lenguaje Korvex y no puede nombrar una variable; se conserva el nombre "
      "anterior.",
      "«{name}» ya se usa en el programa; se conserva el nombre anterior.",
      "El código fuente lo escribe como código; el diseñador lo deja como está. Cámbielo en el código.",
      "No se ha creado ningún separador: une dos objetos. Seleccione exactamente dos o dibújelo alrededor de exactamente dos.",
      "Ancho interior", "Alto interior", "Paso"}},
    {"Portuguese",
     {"Refazer", "A área de transferência não contém nada que possa ser colado aqui; nada foi alterado.",
      "Um nome não pode ficar vazio; o nome anterior é mantido.",
      "«{name}» não seria lido de volta como este nome: um nome começa por uma letra e contém apenas letras, "
      "algarismos e «_». O nome anterior é mantido.",
      "«{name}» é uma palavra da linguagem Korvex e não pode dar nome a uma variável; o nome anterior é mantido.",
      "«{name}» já é usado no programa; o nome anterior é mantido.",
      "O código-fonte escreve-o como código; o designer deixa-o como está. Altere-o no código.",
      "Não foi criado nenhum separador: ele une dois objetos. Selecione exatamente dois ou desenhe-o à volta de exatamente dois.",
      "Largura interior", "Altura interior", "Passo"}},
};

// The one way to the lookup table in this code. Both public functions go through it, so the text
// lookup and the list of languages rest on the same rows and cannot disagree about which
// translations there are.
const ProgramTexts<kTextCount>& table() {
    // Built when control first passes here, not at program start, and then kept until static
    // objects are destroyed at exit. The language guarantees a single construction even when
    // several threads arrive at once: the others wait for it to finish. Should the constructor
    // throw, the next call tries again.
    static const ProgramTexts<kTextCount> texts(kTranslations);
    // Handed out by reference, so a lookup costs no copy of the table.
    return texts;
}

}  // namespace

// Turns the identifier into a position and leaves the matching of the language name, with the fall
// back to English, to the table. For example, InnerWidth has the value 8, which picks the ninth
// text of a row: "Inner width" for English, "Innenbreite" for Deutsch.
const std::string& editText(EditText id, std::string_view language) {
    // The cast is right only while the enumerators keep their implicit values, counted up from 0
    // without gaps. Reordering them without reordering the rows would still compile but show the
    // wrong message. No range check is made here, so the identifier must be one of the declared
    // ones.
    return table().text(std::size_t(id), language);
}

// Takes the names from the table instead of keeping a second list, so a row added to the
// translations needs no change here. Names are spelled as in the rows, such as "Deutsch" or
// "Francais" without the cedilla. Calling this before any text was asked for is fine, since it
// builds the table itself if need be.
const std::vector<std::string>& editTextLanguages() { return table().languages(); }

}  // namespace fw
