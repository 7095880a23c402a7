/*
 * Keeps the messages about starting other programs and showing the help pages, each in eight
 * languages. The texts form one table of translations, with every language's texts in the same
 * order, and a ProgramTexts object built from it picks the one asked for. launchText passes the id
 * and the language on to that object, and launchTextLanguages asks the same object for its
 * languages, so both answer from one set of rows.
 */
#include "core/files/launch_text.h"

#include "core/files/program_texts.h"

namespace fw {

namespace {

// Counted from the list of ids, so an id added to kAllLaunchTexts changes the type of the table,
// and each language then needs one more text at the same place. The list has to name every
// LaunchText, since launchText uses the id's value as the index of the text.
constexpr std::size_t kTextCount = std::size(kAllLaunchTexts);

using Translation = ProgramTexts<kTextCount>::Translation;

// In the order of LaunchText.
const Translation kTranslations[] = {
    {"English",
     {"Run needs the Korvex compiler, which is not there: {file}. The design was written to FormwrightTestFile.kx.",
      "The program could not be started: {file}.",
      "The Korvex editor (Korvex.exe) is not on the search path, and no program opens {file}.",
      "No program was found to show the help pages: {file}",
      "The help pages are not there: they are installed with Formwright (share/formwright/help)."}},
    {"Deutsch",
     {"Ausführen braucht den Korvex-Compiler, der hier fehlt: {file}. Der Entwurf wurde in FormwrightTestFile.kx "
      "geschrieben.",
      "Das Programm konnte nicht gestartet werden: {file}.",
      "Der Korvex-Editor (Korvex.exe) ist nicht im Suchpfad, und kein Programm öffnet {file}.",
      "Es wurde kein Programm gefunden, das die Hilfeseiten zeigt: {file}",
      "Die Hilfeseiten fehlen: Sie werden mit Formwright installiert (share/formwright/help)."}},
    {"Dutch",
     {"Uitvoeren heeft de Korvex-compiler nodig, die ontbreekt: {file}. Het ontwerp is naar FormwrightTestFile.kx "
      "geschreven.",
      "Het programma kon niet worden gestart: {file}.",
      "De Korvex-editor (Korvex.exe) staat niet in het zoekpad en geen programma opent {file}.",
      "Er is geen programma gevonden dat de helppagina's toont: {file}",
      "De helppagina's ontbreken: ze worden met Formwright geïnstalleerd (share/formwright/help)."}},
    {"Francais",
     {"L'exécution a besoin du compilateur Korvex, qui est absent\u00A0: {file}. Le projet a été écrit dans "
      "FormwrightTestFile.kx.",
      "Le programme n'a pas pu être lancé\u00A0: {file}.",
      "L'éditeur Korvex (Korvex.exe) n'est pas dans le chemin de recherche et aucun programme n'ouvre {file}.",
      "Aucun programme n'a été trouvé pour afficher les pages d'aide\u00A0: {file}",
      "Les pages d'aide sont absentes\u00A0: elles sont installées avec Formwright (share/formwright/help)."}},
    {"Greek",
     {"Η εκτέλεση χρειάζεται τον μεταγλωττιστή Korvex, που λείπει: {file}. Το σχέδιο γράφτηκε στο "
      "FormwrightTestFile.kx.",
      "Δεν ήταν δυνατή η εκκίνηση του προγράμματος: {file}.",
      "Ο επεξεργαστής Korvex (Korvex.exe) δεν βρίσκεται στη διαδρομή αναζήτησης και κανένα πρόγραμμα δεν ανοίγει "
      "το {file}.",
      "Δεν βρέθηκε πρόγραμμα για την εμφάνιση των σελίδων βοήθειας: {file}",
      "Οι σελίδες βοήθειας λείπουν: εγκαθίστανται μαζί με το Formwright (share/formwright/help)."}},
    {"Italian",
     {"L'esecuzione richiede il compilatore Korvex, che manca: {file}. Il progetto è stato scritto in "
      "FormwrightTestFile.kx.",
      "Non è stato possibile avviare il programma: {file}.",
      "L'editor Korvex (Korvex.exe) non è nel percorso di ricerca e nessun programma apre {file}.",
      "Non è stato trovato alcun programma per mostrare le pagine della guida: {file}",
      "Le pagine della guida mancano: vengono installate con Formwright (share/formwright/help)."}},
    {"Spanish",
     {"Ejecutar necesita el compilador de Korvex, que falta: {file}. El diseño se ha escrito en "
      "FormwrightTestFile.kx.",
      "No se ha podido iniciar el programa: {file}.",
      "El editor de Korvex (Korvex.exe) no está en la ruta de búsqueda y ningún programa abre {file}.",
      "No se ha encontrado ningún programa que muestre las páginas de ayuda: {file}",
      "Faltan las páginas de ayuda: se instalan con Formwright (share/formwright/help)."}},
    {"Portuguese",
     {"Executar precisa do compilador Korvex, que não existe: {file}. O projeto foi escrito em "
      "FormwrightTestFile.kx.",
      "Não foi possível iniciar o programa: {file}.",
      "O editor Korvex (Korvex.exe) não está no caminho de pesquisa e nenhum programa abre {file}.",
      "Não foi encontrado nenhum programa para mostrar as páginas de ajuda: {file}",
      "As páginas de ajuda não existem: são instaladas com o Formwright (share/formwright/help)."}},
};

const ProgramTexts<kTextCount>& table() {
    // Built on the first call and kept until the program ends; later calls return the same object.
    // The language guarantees that a local static is built once, even when several threads make
    // the first call together.
    static const ProgramTexts<kTextCount> texts(kTranslations);
    return texts;
}

}  // namespace

// No file name is passed in, so a text with "{file}" comes back with the mark still in it and the
// caller has to fill it in. The message about help pages that are not installed has no such mark
// in any language.
const std::string& launchText(LaunchText id, std::string_view language) {
    return table().text(std::size_t(id), language);
}

// Taken from the table itself, so a new row in kTranslations needs no second list to be kept in
// step.
const std::vector<std::string>& launchTextLanguages() { return table().languages(); }

}  // namespace fw
