/*
 * Puts a design step into words, in the language asked for. A label carries a phrase id, a count
 * and a subject; objectsLabel chooses between the phrase for one object and the phrase for
 * several, stepLabelText fills in the placeholders, and historyItemText sets the result into a
 * menu item beside its command. The phrases are found by position, so a new StepText value needs
 * its phrase at the same place in each language's row. The lookups share one table, built on first
 * use and not changed afterwards.
 */
#include "core/design/step_label.h"

#include "core/files/catalog_code_page.h"
#include "core/files/program_texts.h"
#include "core/text.h"

namespace fw {

namespace {

using Translation = ProgramTexts<kStepTextCount>::Translation;

// In the order of StepText; None has no words.
const Translation kTranslations[] = {
    {"English",
     {"", "Drawing {name}", "Pasting {name}", "Pasting {count} gadgets", "Cutting {name}", "Cutting {count} gadgets",
      "Deleting {name}", "Deleting {count} gadgets", "Moving {name}", "Moving {count} gadgets", "Resizing {name}",
      "Resizing {count} gadgets", "Adding a tab to {name}", "Adding a column to {name}", "Adding the window {name}",
      "Changing the font of {name}", "Changing the font of {count} gadgets", "Choosing the picture of {name}",
      "Locking {name}", "Unlocking {name}", "Changing the flags of {name}", "Changing the project options",
      "Changing the properties of {name}", "Typing the name of {name}", "Typing the caption of {name}",
      "Typing the title of {name}", "Typing the picture file of {name}", "Typing the X position of {name}",
      "Typing the Y position of {name}", "Typing the width of {name}", "Typing the height of {name}",
      "Typing the minimum of {name}", "Typing the maximum of {name}", "Changing the tab order", "{command}: {step}"}},
    {"Deutsch",
     {"", "Zeichnen von {name}", "Einfügen von {name}", "Einfügen von {count} Gadgets", "Ausschneiden von {name}",
      "Ausschneiden von {count} Gadgets", "Löschen von {name}", "Löschen von {count} Gadgets",
      "Verschieben von {name}", "Verschieben von {count} Gadgets", "Größenänderung von {name}",
      "Größenänderung von {count} Gadgets", "Neuer Tab in {name}", "Neue Spalte in {name}", "Neues Fenster {name}",
      "Schriftänderung von {name}", "Schriftänderung von {count} Gadgets", "Bildwahl für {name}",
      "Sperren von {name}", "Entsperren von {name}", "Änderung der Flags von {name}",
      "Änderung der Projektoptionen", "Änderung der Eigenschaften von {name}", "Eingabe des Namens von {name}",
      "Eingabe des Titels von {name}", "Eingabe des Fenstertitels von {name}", "Eingabe der Bilddatei von {name}",
      "Eingabe der X-Position von {name}", "Eingabe der Y-Position von {name}", "Eingabe der Breite von {name}",
      "Eingabe der Höhe von {name}", "Eingabe des Minimums von {name}", "Eingabe des Maximums von {name}",
      "Ändern der Tabulatorreihenfolge", "{command}: {step}"}},
    {"Dutch",
     {"", "Tekenen van {name}", "Plakken van {name}", "Plakken van {count} gadgets", "Knippen van {name}",
      "Knippen van {count} gadgets", "Verwijderen van {name}", "Verwijderen van {count} gadgets",
      "Verplaatsen van {name}", "Verplaatsen van {count} gadgets", "Formaat wijzigen van {name}",
      "Formaat wijzigen van {count} gadgets", "Tab toevoegen aan {name}", "Kolom toevoegen aan {name}",
      "Venster {name} toevoegen", "Lettertype wijzigen van {name}", "Lettertype wijzigen van {count} gadgets",
      "Afbeelding kiezen voor {name}", "Vergrendelen van {name}", "Ontgrendelen van {name}",
      "Flags wijzigen van {name}", "Projectopties wijzigen", "Eigenschappen wijzigen van {name}",
      "Naam typen van {name}", "Titel typen van {name}", "Venstertitel typen van {name}",
      "Afbeeldingsbestand typen van {name}", "X-positie typen van {name}", "Y-positie typen van {name}",
      "Breedte typen van {name}", "Hoogte typen van {name}", "Minimum typen van {name}", "Maximum typen van {name}",
      "Wijzigen van de tabvolgorde", "{command}: {step}"}},
    {"Francais",
     {"", "Dessin de {name}", "Collage de {name}", "Collage de {count} gadgets", "Coupe de {name}",
      "Coupe de {count} gadgets", "Suppression de {name}", "Suppression de {count} gadgets",
      "Déplacement de {name}", "Déplacement de {count} gadgets", "Redimensionnement de {name}",
      "Redimensionnement de {count} gadgets", "Ajout d'un onglet à {name}", "Ajout d'une colonne à {name}",
      "Ajout de la fenêtre {name}", "Changement de la police de {name}",
      "Changement de la police de {count} gadgets", "Choix de l'image de {name}", "Verrouillage de {name}",
      "Déverrouillage de {name}", "Changement des flags de {name}", "Changement des options du projet",
      "Changement des propriétés de {name}", "Saisie du nom de {name}", "Saisie du titre de {name}",
      "Saisie du titre de la fenêtre {name}", "Saisie du fichier image de {name}",
      "Saisie de la position X de {name}", "Saisie de la position Y de {name}", "Saisie de la largeur de {name}",
      "Saisie de la hauteur de {name}", "Saisie du minimum de {name}", "Saisie du maximum de {name}",
      "Modification de l'ordre de tabulation", "{command}\u00A0: {step}"}},
    {"Greek",
     {"", "Σχεδίαση του {name}", "Επικόλληση του {name}", "Επικόλληση {count} gadget", "Αποκοπή του {name}",
      "Αποκοπή {count} gadget", "Διαγραφή του {name}", "Διαγραφή {count} gadget", "Μετακίνηση του {name}",
      "Μετακίνηση {count} gadget", "Αλλαγή μεγέθους του {name}", "Αλλαγή μεγέθους {count} gadget",
      "Προσθήκη καρτέλας στο {name}", "Προσθήκη στήλης στο {name}", "Προσθήκη του παραθύρου {name}",
      "Αλλαγή γραμματοσειράς του {name}", "Αλλαγή γραμματοσειράς {count} gadget", "Επιλογή εικόνας του {name}",
      "Κλείδωμα του {name}", "Ξεκλείδωμα του {name}", "Αλλαγή των flags του {name}",
      "Αλλαγή των επιλογών του έργου", "Αλλαγή των ιδιοτήτων του {name}",
      "Πληκτρολόγηση του ονόματος του {name}", "Πληκτρολόγηση του τίτλου του {name}",
      "Πληκτρολόγηση του τίτλου του παραθύρου {name}", "Πληκτρολόγηση του αρχείου εικόνας του {name}",
      "Πληκτρολόγηση της θέσης X του {name}", "Πληκτρολόγηση της θέσης Y του {name}",
      "Πληκτρολόγηση του πλάτους του {name}", "Πληκτρολόγηση του ύψους του {name}",
      "Πληκτρολόγηση του ελάχιστου του {name}", "Πληκτρολόγηση του μέγιστου του {name}", "Αλλαγή της σειράς εστίασης", "{command}: {step}"}},
    {"Italian",
     {"", "Disegna {name}", "Incolla {name}", "Incolla {count} gadget", "Taglia {name}", "Taglia {count} gadget",
      "Elimina {name}", "Elimina {count} gadget", "Sposta {name}", "Sposta {count} gadget", "Ridimensiona {name}",
      "Ridimensiona {count} gadget", "Aggiungi una scheda a {name}", "Aggiungi una colonna a {name}",
      "Aggiungi la finestra {name}", "Cambia il carattere di {name}", "Cambia il carattere di {count} gadget",
      "Scegli l'immagine di {name}", "Blocca {name}", "Sblocca {name}", "Cambia i flag di {name}",
      "Cambia le opzioni del progetto", "Cambia le proprietà di {name}", "Digitazione del nome di {name}",
      "Digitazione del titolo di {name}", "Digitazione del titolo della finestra {name}",
      "Digitazione del file immagine di {name}", "Digitazione della posizione X di {name}",
      "Digitazione della posizione Y di {name}", "Digitazione della larghezza di {name}",
      "Digitazione dell'altezza di {name}", "Digitazione del minimo di {name}", "Digitazione del massimo di {name}",
      "Modifica dell'ordine di tabulazione", "{command}: {step}"}},
    {"Spanish",
     {"", "Dibujo de {name}", "Pegado de {name}", "Pegado de {count} gadgets", "Corte de {name}",
      "Corte de {count} gadgets", "Eliminación de {name}", "Eliminación de {count} gadgets",
      "Desplazamiento de {name}", "Desplazamiento de {count} gadgets", "Cambio de tamaño de {name}",
      "Cambio de tamaño de {count} gadgets", "Nueva pestaña en {name}", "Nueva columna en {name}",
      "Nueva ventana {name}", "Cambio de fuente de {name}", "Cambio de fuente de {count} gadgets",
      "Elección de la imagen de {name}", "Bloqueo de {name}", "Desbloqueo de {name}",
      "Cambio de los flags de {name}", "Cambio de las opciones del proyecto", "Cambio de las propiedades de {name}",
      "Escritura del nombre de {name}", "Escritura del título de {name}",
      "Escritura del título de la ventana {name}", "Escritura del archivo de imagen de {name}",
      "Escritura de la posición X de {name}", "Escritura de la posición Y de {name}",
      "Escritura del ancho de {name}", "Escritura del alto de {name}", "Escritura del mínimo de {name}",
      "Escritura del máximo de {name}", "Cambio del orden de tabulación", "{command}: {step}"}},
    {"Portuguese",
     {"", "Desenho de {name}", "Colagem de {name}", "Colagem de {count} gadgets", "Recorte de {name}",
      "Recorte de {count} gadgets", "Exclusão de {name}", "Exclusão de {count} gadgets",
      "Movimentação de {name}", "Movimentação de {count} gadgets", "Redimensionamento de {name}",
      "Redimensionamento de {count} gadgets", "Nova aba em {name}", "Nova coluna em {name}", "Nova janela {name}",
      "Alteração da fonte de {name}", "Alteração da fonte de {count} gadgets", "Escolha da imagem de {name}",
      "Bloqueio de {name}", "Desbloqueio de {name}", "Alteração dos flags de {name}",
      "Alteração das opções do projeto", "Alteração das propriedades de {name}", "Digitação do nome de {name}",
      "Digitação do título de {name}", "Digitação do título da janela {name}",
      "Digitação do arquivo de imagem de {name}", "Digitação da posição X de {name}",
      "Digitação da posição Y de {name}", "Digitação da largura de {name}", "Digitação da altura de {name}",
      "Digitação do mínimo de {name}", "Digitação do máximo de {name}", "Alteração da ordem de tabulação", "{command}: {step}"}},
};

// The table is a local static, so it is built from kTranslations at the first call, once even if
// several threads arrive together, and not during program start. The reference stays valid until
// the program ends, which lets stepText and stepTextLanguages hand out references of their own.
const ProgramTexts<kStepTextCount>& table() {
    static const ProgramTexts<kStepTextCount> texts(kTranslations);
    return texts;
}

}  // namespace

// One object with a name gives the phrase for one and carries that name: "Moving #Button_1". Three
// objects give the phrase for many with the count and an empty subject: "Moving 3 gadgets". A
// single object without a name also takes the phrase for many, since there would be nothing to put
// in place of {name}.
StepLabel objectsLabel(StepText one, StepText many, int32_t count, std::string_view firstName) {
    // The name is copied into the label, so the label may outlive the text that firstName points
    // to.
    if (count == 1 && !firstName.empty()) return StepLabel{one, 1, std::string(firstName)};
    return StepLabel{many, count, {}};
}

// Gives the bare phrase, its placeholders still in it; callers that show it to the user go through
// stepLabelText or historyItemText. The id serves directly as an index, so it has to be one of the
// phrase positions.
const std::string& stepText(StepText id, std::string_view language) {
    return table().text(std::size_t(id), language);
}

// Gives an empty text for an empty label, so callers can tell "no step known" from a real phrase.
// Otherwise the subject is brought into the code page of the language's catalog first and then set
// into the phrase, so that the finished text does not mix two encodings.
std::string stepLabelText(const StepLabel& label, std::string_view language) {
    if (label.empty()) return {};
    // The name is the project's bytes; a language whose catalog is in
    // another code page gets it in that one.
    const CodePage codePage = catalogCodePage(language);
    // Other code pages are reached by way of UTF-8. Copying the bytes would show wrong letters:
    // the byte E9 is "é" in Windows-1252 but "ι" in Windows-1253. For Windows-1252 the bytes
    // already fit and are taken as they are.
    const std::string name = codePage == CodePage::Windows1252
                                 ? label.subject
                                 : utf8ToCatalogText(catalogTextToUtf8(label.subject, CodePage::Windows1252), codePage);
    // Both replacements run on whatever phrase was chosen, with no need to know which placeholders
    // it has. "Moving {name}" has no {count}, so the second changes nothing; "Moving {count}
    // gadgets" ignores the empty subject; "Changing the project options" passes through both as it
    // is.
    std::string text = replaceAll(stepText(label.text, language), "{name}", name);
    return replaceAll(text, "{count}", decimal(label.count));
}

// A menu text may carry its shortcut after a tab, and the step has to go in front of that tab or
// it would land in the shortcut column. In English, "Undo\tCtrl+Z" with the step "Moving
// #Button_1" becomes "Undo: Moving #Button_1\tCtrl+Z".
std::string historyItemText(std::string_view command, const StepLabel& label, std::string_view language) {
    // Without a step the command is returned whole, shortcut included, and no colon is left
    // hanging after it.
    if (label.empty()) return std::string(command);
    const std::size_t tab = command.find('\t');
    // With no tab found, `tab` is npos and this takes the whole command.
    const std::string_view word = command.substr(0, tab);
    // The check is needed because substr throws when it starts at npos. The part kept begins with
    // the tab itself, so it can be put back without adding one.
    const std::string_view shortcut = tab == std::string_view::npos ? std::string_view() : command.substr(tab);
    // The joining comes from the language's own phrase and not from code, since punctuation
    // differs: the French one has a no-break space before the colon. The step is put in last, so
    // its words are not searched for {command}.
    std::string text = replaceAll(stepText(StepText::MenuItem, language), "{command}", word);
    text = replaceAll(text, "{step}", stepLabelText(label, language));
    // The shortcut is added after the phrase is complete, so it stays at the end wherever a
    // language places the command and the step.
    return text + std::string(shortcut);
}

// Comes from the same table the phrases are read from, so a language added to kTranslations needs
// no second list here.
const std::vector<std::string>& stepTextLanguages() { return table().languages(); }

}  // namespace fw
