/*
 * Looks up the wording of the Arrange menu and toolbar in a fixed table with one row per language.
 * Both arrangeText overloads turn their enum value into a column number and ask the same shared
 * table for it, together with the language name. Titles and messages take the first columns and
 * the arrangements follow from ArrangeText::First on, so the two enums, kArrangements and the rows
 * must agree in order and length. Nothing but its position ties a string to its meaning.
 */
#include "core/design/arrange_text.h"

#include "core/files/program_texts.h"

namespace fw {

namespace {

// The number of columns in a row: First equals the count of texts before the arrangements, here 7,
// and kArrangements adds 13, which makes 20. The second part comes from the array and not from the
// enum, so a new Arrange value must also enter kArrangements, or its column would lie past the
// end. A new title goes before First, which moves the arrangements up by one and needs a string at
// the same place in each row.
constexpr std::size_t kTextCount = std::size_t(ArrangeText::First) + std::size(kArrangements);

using Translation = ProgramTexts<kTextCount>::Translation;

// The titles, then the arrangements in the order of Arrange. "Centres"
// share a line across (one above the other), "middles" a line down.
const Translation kTranslations[] = {
    {"English",
     {"Arrange", "Arrange toolbar", "Smart guides", "Tab order", "Hand-written code stands between these objects, so their order stays as it is; change it in the code.", "Only objects of one parent take an order among themselves, and a Splitter comes after its two objects.", "Preview the window", "Align left edges", "Align right edges", "Align top edges",
      "Align bottom edges", "Align centres", "Align middles", "Make same width", "Make same height",
      "Make same size", "Space evenly across", "Space evenly down", "Centre across in parent",
      "Centre down in parent"}},
    {"Deutsch",
     {"Anordnen", "Werkzeugleiste Anordnen", "Intelligente Hilfslinien", "Tabulatorreihenfolge", "Zwischen diesen Objekten steht selbst geschriebener Code; ihre Reihenfolge bleibt, wie sie ist. Ändern Sie sie im Code.", "Nur Objekte desselben Elternobjekts haben eine Reihenfolge untereinander, und ein Splitter folgt seinen beiden Objekten.", "Fenster in Aktion ansehen", "Linke Kanten ausrichten", "Rechte Kanten ausrichten",
      "Obere Kanten ausrichten", "Untere Kanten ausrichten", "Mitten untereinander ausrichten",
      "Mitten nebeneinander ausrichten", "Gleiche Breite", "Gleiche Höhe", "Gleiche Größe",
      "Waagerecht gleichmäßig verteilen", "Senkrecht gleichmäßig verteilen", "Im Elternobjekt waagerecht zentrieren",
      "Im Elternobjekt senkrecht zentrieren"}},
    {"Dutch",
     {"Schikken", "Werkbalk Schikken", "Slimme hulplijnen", "Tabvolgorde", "Tussen deze objecten staat zelfgeschreven code; hun volgorde blijft zoals ze is. Wijzig die in de code.", "Alleen objecten van dezelfde ouder hebben een volgorde onderling, en een splitter komt na zijn twee objecten.", "Venster in werking bekijken", "Linkerranden uitlijnen", "Rechterranden uitlijnen",
      "Bovenranden uitlijnen", "Onderranden uitlijnen", "Middens onder elkaar uitlijnen",
      "Middens naast elkaar uitlijnen", "Zelfde breedte", "Zelfde hoogte", "Zelfde grootte",
      "Horizontaal gelijkmatig verdelen", "Verticaal gelijkmatig verdelen", "Horizontaal centreren in ouder",
      "Verticaal centreren in ouder"}},
    {"Francais",
     {"Disposition", "Barre d'outils Disposition", "Repères intelligents", "Ordre de tabulation", "Du code écrit à la main se trouve entre ces objets : leur ordre reste tel quel. Modifiez-le dans le code.", "Seuls les objets d'un même parent ont un ordre entre eux, et un séparateur vient après ses deux objets.", "Essayer la fenêtre", "Aligner les bords gauches", "Aligner les bords droits",
      "Aligner les bords supérieurs", "Aligner les bords inférieurs", "Aligner les centres l'un sous l'autre",
      "Aligner les milieux côte à côte", "Même largeur", "Même hauteur", "Même taille",
      "Répartir horizontalement", "Répartir verticalement", "Centrer horizontalement dans le parent",
      "Centrer verticalement dans le parent"}},
    {"Greek",
     {"Διάταξη", "Γραμμή εργαλείων Διάταξης", "Έξυπνοι οδηγοί", "Σειρά εστίασης", "Ανάμεσα σε αυτά τα αντικείμενα υπάρχει κώδικας γραμμένος με το χέρι. Η σειρά τους μένει ως έχει. Αλλάξτε τη στον κώδικα.", "Μόνο αντικείμενα του ίδιου γονέα έχουν σειρά μεταξύ τους, και ένας διαχωριστής έρχεται μετά τα δύο αντικείμενά του.", "Δοκιμή του παραθύρου", "Στοίχιση αριστερών άκρων", "Στοίχιση δεξιών άκρων",
      "Στοίχιση επάνω άκρων", "Στοίχιση κάτω άκρων", "Στοίχιση κέντρων το ένα κάτω από το άλλο",
      "Στοίχιση κέντρων το ένα δίπλα στο άλλο", "Ίδιο πλάτος", "Ίδιο ύψος", "Ίδιο μέγεθος",
      "Ομοιόμορφη κατανομή οριζόντια", "Ομοιόμορφη κατανομή κατακόρυφα", "Οριζόντιο κεντράρισμα στον γονέα",
      "Κατακόρυφο κεντράρισμα στον γονέα"}},
    {"Italian",
     {"Disponi", "Barra Disponi", "Guide intelligenti", "Ordine di tabulazione", "Tra questi oggetti c'è codice scritto a mano: il loro ordine resta com'è. Modificalo nel codice.", "Solo gli oggetti di uno stesso contenitore hanno un ordine tra loro, e uno splitter viene dopo i suoi due oggetti.", "Prova la finestra", "Allinea i bordi sinistri", "Allinea i bordi destri", "Allinea i bordi superiori",
      "Allinea i bordi inferiori", "Allinea i centri uno sotto l'altro", "Allinea i centri uno accanto all'altro",
      "Stessa larghezza", "Stessa altezza", "Stesse dimensioni", "Distribuisci orizzontalmente",
      "Distribuisci verticalmente", "Centra orizzontalmente nel contenitore",
      "Centra verticalmente nel contenitore"}},
    {"Spanish",
     {"Organizar", "Barra Organizar", "Guías inteligentes", "Orden de tabulación", "Entre estos objetos hay código escrito a mano: su orden queda como está. Cámbielo en el código.", "Solo los objetos de un mismo contenedor tienen un orden entre sí, y un divisor va después de sus dos objetos.", "Probar la ventana", "Alinear bordes izquierdos", "Alinear bordes derechos",
      "Alinear bordes superiores", "Alinear bordes inferiores", "Alinear centros uno bajo otro",
      "Alinear centros uno junto a otro", "Mismo ancho", "Misma altura", "Mismo tamaño",
      "Distribuir horizontalmente", "Distribuir verticalmente", "Centrar horizontalmente en el contenedor",
      "Centrar verticalmente en el contenedor"}},
    {"Portuguese",
     {"Organizar", "Barra Organizar", "Guias inteligentes", "Ordem de tabulação", "Entre estes objetos há código escrito à mão: a sua ordem fica como está. Altere-a no código.", "Só os objetos de um mesmo contentor têm uma ordem entre si, e um divisor vem depois dos seus dois objetos.", "Experimentar a janela", "Alinhar margens esquerdas", "Alinhar margens direitas",
      "Alinhar margens superiores", "Alinhar margens inferiores", "Alinhar centros um sob o outro",
      "Alinhar centros lado a lado", "Mesma largura", "Mesma altura", "Mesmo tamanho",
      "Distribuir horizontalmente", "Distribuir verticalmente", "Centrar horizontalmente no contentor",
      "Centrar verticalmente no contentor"}},
};

// Gives both lookups the same table, and puts off building it until the first text is asked for.
const ProgramTexts<kTextCount>& table() {
    // Built once, on the first call; threads that arrive meanwhile wait until it is ready. The
    // static outlives the call, which is what allows returning a reference to it.
    static const ProgramTexts<kTextCount> texts(kTranslations);
    return texts;
}

}  // namespace

// Here the enum value is the column itself: Menu is 0 and LivePreview is 6. First is a boundary
// with no text of its own; passed in, it would fetch column 7, the text of Arrange::AlignLeft. The
// language name goes on unchanged, so how it is matched with a row's name is up to ProgramTexts.
const std::string& arrangeText(ArrangeText id, std::string_view language) {
    return table().text(std::size_t(id), language);
}

// An arrangement's column is its enum value moved past the titles. AlignLeft (0) gives 7 + 0 = 7,
// MatchWidth (6) gives 13 and CentreDown (12) gives 19, the last of the 20. Since the shift is
// taken from First, another title needs no change here, but reordering Arrange without reordering
// the rows would put the wrong words on the items.
const std::string& arrangeText(Arrange op, std::string_view language) {
    return table().text(std::size_t(ArrangeText::First) + std::size_t(op), language);
}

}  // namespace fw
