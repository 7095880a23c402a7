#include "core/project/arrange_text.h"

#include "core/project/program_texts.h"

namespace fw {

namespace {

constexpr std::size_t kTextCount = std::size_t(ArrangeText::First) + std::size(kArrangements);

using Translation = ProgramTexts<kTextCount>::Translation;

// The titles, then the arrangements in the order of Arrange. "Centres"
// share a line across (one above the other), "middles" a line down.
const Translation kTranslations[] = {
    {"English",
     {"Arrange", "Arrange toolbar", "Smart guides", "Align left edges", "Align right edges", "Align top edges",
      "Align bottom edges", "Align centres", "Align middles", "Make same width", "Make same height",
      "Make same size", "Space evenly across", "Space evenly down", "Centre across in parent",
      "Centre down in parent"}},
    {"Deutsch",
     {"Anordnen", "Werkzeugleiste Anordnen", "Intelligente Hilfslinien", "Linke Kanten ausrichten", "Rechte Kanten ausrichten",
      "Obere Kanten ausrichten", "Untere Kanten ausrichten", "Mitten untereinander ausrichten",
      "Mitten nebeneinander ausrichten", "Gleiche Breite", "Gleiche Höhe", "Gleiche Größe",
      "Waagerecht gleichmäßig verteilen", "Senkrecht gleichmäßig verteilen", "Im Elternobjekt waagerecht zentrieren",
      "Im Elternobjekt senkrecht zentrieren"}},
    {"Dutch",
     {"Schikken", "Werkbalk Schikken", "Slimme hulplijnen", "Linkerranden uitlijnen", "Rechterranden uitlijnen",
      "Bovenranden uitlijnen", "Onderranden uitlijnen", "Middens onder elkaar uitlijnen",
      "Middens naast elkaar uitlijnen", "Zelfde breedte", "Zelfde hoogte", "Zelfde grootte",
      "Horizontaal gelijkmatig verdelen", "Verticaal gelijkmatig verdelen", "Horizontaal centreren in ouder",
      "Verticaal centreren in ouder"}},
    {"Francais",
     {"Disposition", "Barre d'outils Disposition", "Repères intelligents", "Aligner les bords gauches", "Aligner les bords droits",
      "Aligner les bords supérieurs", "Aligner les bords inférieurs", "Aligner les centres l'un sous l'autre",
      "Aligner les milieux côte à côte", "Même largeur", "Même hauteur", "Même taille",
      "Répartir horizontalement", "Répartir verticalement", "Centrer horizontalement dans le parent",
      "Centrer verticalement dans le parent"}},
    {"Greek",
     {"Διάταξη", "Γραμμή εργαλείων Διάταξης", "Έξυπνοι οδηγοί", "Στοίχιση αριστερών άκρων", "Στοίχιση δεξιών άκρων",
      "Στοίχιση επάνω άκρων", "Στοίχιση κάτω άκρων", "Στοίχιση κέντρων το ένα κάτω από το άλλο",
      "Στοίχιση κέντρων το ένα δίπλα στο άλλο", "Ίδιο πλάτος", "Ίδιο ύψος", "Ίδιο μέγεθος",
      "Ομοιόμορφη κατανομή οριζόντια", "Ομοιόμορφη κατανομή κατακόρυφα", "Οριζόντιο κεντράρισμα στον γονέα",
      "Κατακόρυφο κεντράρισμα στον γονέα"}},
    {"Italian",
     {"Disponi", "Barra Disponi", "Guide intelligenti", "Allinea i bordi sinistri", "Allinea i bordi destri", "Allinea i bordi superiori",
      "Allinea i bordi inferiori", "Allinea i centri uno sotto l'altro", "Allinea i centri uno accanto all'altro",
      "Stessa larghezza", "Stessa altezza", "Stesse dimensioni", "Distribuisci orizzontalmente",
      "Distribuisci verticalmente", "Centra orizzontalmente nel contenitore",
      "Centra verticalmente nel contenitore"}},
    {"Spanish",
     {"Organizar", "Barra Organizar", "Guías inteligentes", "Alinear bordes izquierdos", "Alinear bordes derechos",
      "Alinear bordes superiores", "Alinear bordes inferiores", "Alinear centros uno bajo otro",
      "Alinear centros uno junto a otro", "Mismo ancho", "Misma altura", "Mismo tamaño",
      "Distribuir horizontalmente", "Distribuir verticalmente", "Centrar horizontalmente en el contenedor",
      "Centrar verticalmente en el contenedor"}},
    {"Portuguese",
     {"Organizar", "Barra Organizar", "Guias inteligentes", "Alinhar margens esquerdas", "Alinhar margens direitas",
      "Alinhar margens superiores", "Alinhar margens inferiores", "Alinhar centros um sob o outro",
      "Alinhar centros lado a lado", "Mesma largura", "Mesma altura", "Mesmo tamanho",
      "Distribuir horizontalmente", "Distribuir verticalmente", "Centrar horizontalmente no contentor",
      "Centrar verticalmente no contentor"}},
};

const ProgramTexts<kTextCount>& table() {
    static const ProgramTexts<kTextCount> texts(kTranslations);
    return texts;
}

}  // namespace

const std::string& arrangeText(ArrangeText id, std::string_view language) {
    return table().text(std::size_t(id), language);
}

const std::string& arrangeText(Arrange op, std::string_view language) {
    return table().text(std::size_t(ArrangeText::First) + std::size_t(op), language);
}

}  // namespace fw
