/*
 * Builds the messages, questions and short labels the program shows about opening, reloading and
 * saving files, in eight languages. A FileText and a language pick one text out of a table that is
 * built once and then shared by every lookup. Texts without placeholders can be used as they come
 * from that lookup. The others go through fileMessage, which turns the path into a name in the
 * code page of the language, turns the time into words, and puts both into the text in a single
 * pass. Text and name have to be fetched for the same language, or the two parts of a message
 * could differ in encoding.
 */
#include "core/files/file_text.h"

#include <array>

#include "core/encoding.h"
#include "core/path_text.h"
#include "core/files/catalog_code_page.h"
#include "core/files/file_access.h"
#include "core/files/program_texts.h"
#include "core/files/recovery_text.h"
#include "core/text.h"

namespace fw {

namespace {

// The number of texts each language has to supply, taken from the list of ids so that the two
// can't drift apart by a number typed here. It has to be a compile-time constant because it is a
// template argument of ProgramTexts. A new FileText needs an entry in kAllFileTexts and a text at
// the same position in every language below; at present each language holds 14. The entries are
// plain strings with no id beside them, so two swapped texts still compile and simply show the
// wrong message.
constexpr std::size_t kTextCount = std::size(kAllFileTexts);

using Translation = ProgramTexts<kTextCount>::Translation;

// In the order of FileText.
const Translation kTranslations[] = {
    {"English",
     {"Formwright did not open \u201C{file}\u201D: it is not a plain file but a pipe, a device or a socket, "
      "which could keep the program waiting or reading for ever.",
      "Formwright did not open \u201C{file}\u201D: it is larger than {limit}, far more than any project, and "
      "reading it could use up the memory.",
      "A save of \u201C{file}\u201D on {time} did not finish, and the file may be incomplete. A whole copy of what "
      "was being saved is beside it.\n\nOpen that copy instead? It then counts as unsaved changes; the file stays "
      "as it is until you save.",
      "Formwright did not save \u201C{file}\u201D: it can only be written over in place, and no whole copy of the "
      "new text could be made beside it first, so a failure part way would leave it damaged. Save the project "
      "elsewhere with Save as.",
      "Formwright did not take \u201C{file}\u201D as the picture: the name of the file or of a folder on its "
      "path has characters that Korvex source (Windows-1252) cannot hold, so the program would look for a "
      "file that does not exist. Rename the file or the folder, or choose another picture.",
      "Formwright did not find \u201C{file}\u201D: there is no such file. A new project without a name was "
      "started in its place; Save asks where to put it.",
      "\u201C{file}\u201D was changed by another program since Formwright opened or saved it.\n\nReload it? The changes made here since then would be lost. Otherwise this version stays, and saving it asks before writing over the other.",
      "\u201C{file}\u201D was changed by another program since Formwright opened or saved it. Save over it anyway? Its changes would be lost.",
      "\u201C{file}\u201D is open in another Formwright, with changes it has not saved yet. Open here as well, a save in one would write over the other\u2019s work.\n\nOpen it here read-only, or switch to the other Formwright?",
      "Open read-only",
      "Switch to the other",
      "Formwright did not save \u201C{file}\u201D: it was opened read-only, because another Formwright has it open with unsaved changes. Save this version under another name with Save as.",
      "The other Formwright that has \u201C{file}\u201D open did not answer and could not be brought forward. Nothing was opened here.",
      "(read-only)"}},
    {"Deutsch",
     {"Formwright hat \u201E{file}\u201C nicht ge\u00F6ffnet: Es ist keine gew\u00F6hnliche Datei, sondern eine "
      "Pipe, ein Ger\u00E4t oder ein Socket, und das Programm k\u00F6nnte endlos warten oder lesen.",
      "Formwright hat \u201E{file}\u201C nicht ge\u00F6ffnet: Die Datei ist gr\u00F6\u00DFer als {limit}, weit "
      "mehr als jedes Projekt, und das Lesen k\u00F6nnte den Speicher aufbrauchen.",
      "Das Speichern von \u201E{file}\u201C am {time} wurde nicht beendet, die Datei ist vielleicht "
      "unvollst\u00E4ndig. Eine vollst\u00E4ndige Kopie dessen, was gespeichert werden sollte, liegt daneben."
      "\n\nStattdessen diese Kopie \u00F6ffnen? Sie gilt dann als ungespeicherte \u00C4nderung; die Datei bleibt, "
      "wie sie ist, bis Sie speichern.",
      "Formwright hat \u201E{file}\u201C nicht gespeichert: Die Datei kann nur an Ort und Stelle "
      "\u00FCberschrieben werden, und daneben lie\u00DF sich zuvor keine vollst\u00E4ndige Kopie des neuen Textes "
      "anlegen; ein Fehler mittendrin w\u00FCrde sie besch\u00E4digen. Speichern Sie das Projekt mit "
      "\u201ESpeichern unter\u201C an einem anderen Ort.",
      "Formwright hat \u201E{file}\u201C nicht als Bild \u00FCbernommen: Der Name der Datei oder eines "
      "Ordners auf ihrem Pfad enth\u00E4lt Zeichen, die Korvex-Quelltext (Windows-1252) nicht fassen kann, "
      "und das Programm w\u00FCrde eine Datei suchen, die es nicht gibt. Benennen Sie die Datei oder den "
      "Ordner um oder w\u00E4hlen Sie ein anderes Bild.",
      "Formwright hat \u201E{file}\u201C nicht gefunden: Diese Datei gibt es nicht. Stattdessen wurde ein "
      "neues Projekt ohne Namen begonnen; beim Speichern werden Sie gefragt, wohin.",
      "\u201E{file}\u201C wurde von einem anderen Programm ge\u00E4ndert, seit Formwright die Datei ge\u00F6ffnet oder gespeichert hat.\n\nNeu laden? Die \u00C4nderungen, die Sie hier seitdem gemacht haben, gingen verloren. Sonst bleibt diese Fassung, und beim Speichern werden Sie gefragt, bevor die andere \u00FCberschrieben wird.",
      "\u201E{file}\u201C wurde von einem anderen Programm ge\u00E4ndert, seit Formwright die Datei ge\u00F6ffnet oder gespeichert hat. Trotzdem \u00FCberschreiben? Deren \u00C4nderungen gingen verloren.",
      "\u201E{file}\u201C ist in einem anderen Formwright ge\u00F6ffnet, mit \u00C4nderungen, die dort noch nicht gespeichert sind. Hier ebenfalls ge\u00F6ffnet, w\u00FCrde das Speichern in einem die Arbeit des anderen \u00FCberschreiben.\n\nHier schreibgesch\u00FCtzt \u00F6ffnen oder zum anderen Formwright wechseln?",
      "Schreibgesch\u00FCtzt \u00F6ffnen",
      "Zum anderen wechseln",
      "Formwright hat \u201E{file}\u201C nicht gespeichert: Die Datei wurde schreibgesch\u00FCtzt ge\u00F6ffnet, weil ein anderes Formwright sie mit ungespeicherten \u00C4nderungen offen hat. Speichern Sie diese Fassung mit \u201ESpeichern unter\u201C unter einem anderen Namen.",
      "Das andere Formwright, das \u201E{file}\u201C ge\u00F6ffnet hat, antwortet nicht und lie\u00DF sich nicht nach vorn holen. Hier wurde nichts ge\u00F6ffnet.",
      "(schreibgesch\u00FCtzt)"}},
    {"Dutch",
     {"Formwright heeft \u201C{file}\u201D niet geopend: het is geen gewoon bestand maar een pipe, een apparaat "
      "of een socket, waardoor het programma eindeloos zou kunnen wachten of lezen.",
      "Formwright heeft \u201C{file}\u201D niet geopend: het is groter dan {limit}, veel meer dan welk project "
      "ook, en het lezen zou het geheugen kunnen opmaken.",
      "Het opslaan van \u201C{file}\u201D op {time} is niet voltooid; het bestand is mogelijk onvolledig. Een "
      "volledige kopie van wat werd opgeslagen staat ernaast.\n\nDie kopie in plaats daarvan openen? Ze geldt "
      "dan als niet-opgeslagen wijzigingen; het bestand blijft zoals het is tot u opslaat.",
      "Formwright heeft \u201C{file}\u201D niet opgeslagen: het kan alleen ter plaatse worden overschreven, en er "
      "kon vooraf geen volledige kopie van de nieuwe tekst naast worden gemaakt, zodat een fout halverwege het "
      "zou beschadigen. Sla het project elders op met Opslaan als.",
      "Formwright heeft \u201C{file}\u201D niet als afbeelding genomen: de naam van het bestand of van een "
      "map op het pad bevat tekens die Korvex-broncode (Windows-1252) niet kan bevatten, zodat het programma "
      "een bestand zou zoeken dat niet bestaat. Geef het bestand of de map een andere naam, of kies een "
      "andere afbeelding.",
      "Formwright heeft \u201C{file}\u201D niet gevonden: dat bestand bestaat niet. In plaats daarvan is een "
      "nieuw project zonder naam begonnen; bij Opslaan wordt gevraagd waar het moet komen.",
      "\u201C{file}\u201D is door een ander programma gewijzigd sinds Formwright het opende of opsloeg.\n\nOpnieuw laden? De wijzigingen die u hier sindsdien hebt gemaakt, gaan dan verloren. Anders blijft deze versie, en bij opslaan wordt eerst gevraagd of de andere mag worden overschreven.",
      "\u201C{file}\u201D is door een ander programma gewijzigd sinds Formwright het opende of opsloeg. Toch overschrijven? De wijzigingen daarin gaan dan verloren.",
      "\u201C{file}\u201D is geopend in een andere Formwright, met wijzigingen die daar nog niet zijn opgeslagen. Als het ook hier open is, zou opslaan in de een het werk van de ander overschrijven.\n\nHier alleen-lezen openen, of naar de andere Formwright overschakelen?",
      "Alleen-lezen openen",
      "Naar de andere",
      "Formwright heeft \u201C{file}\u201D niet opgeslagen: het is alleen-lezen geopend, omdat een andere Formwright het open heeft met niet-opgeslagen wijzigingen. Sla deze versie onder een andere naam op met Opslaan als.",
      "De andere Formwright die \u201C{file}\u201D open heeft, antwoordde niet en kon niet naar voren worden gehaald. Hier is niets geopend.",
      "(alleen-lezen)"}},
    {"Francais",
     {"Formwright n'a pas ouvert \u00AB\u00A0{file}\u00A0\u00BB\u00A0: ce n'est pas un fichier ordinaire mais un "
      "tube, un p\u00E9riph\u00E9rique ou une socket, et le programme pourrait attendre ou lire sans fin.",
      "Formwright n'a pas ouvert \u00AB\u00A0{file}\u00A0\u00BB\u00A0: il d\u00E9passe {limit}, bien plus que "
      "tout projet, et sa lecture pourrait \u00E9puiser la m\u00E9moire.",
      "L'enregistrement de \u00AB\u00A0{file}\u00A0\u00BB le {time} ne s'est pas termin\u00E9, et le fichier est "
      "peut-\u00EAtre incomplet. Une copie compl\u00E8te de ce qui \u00E9tait enregistr\u00E9 se trouve \u00E0 "
      "c\u00F4t\u00E9.\n\nOuvrir plut\u00F4t cette copie\u00A0? Elle compte alors comme des modifications non "
      "enregistr\u00E9es\u00A0; le fichier reste tel quel jusqu'\u00E0 ce que vous enregistriez.",
      "Formwright n'a pas enregistr\u00E9 \u00AB\u00A0{file}\u00A0\u00BB\u00A0: il ne peut \u00EAtre que "
      "r\u00E9\u00E9crit sur place, et aucune copie compl\u00E8te du nouveau texte n'a pu \u00EAtre faite "
      "\u00E0 c\u00F4t\u00E9 au pr\u00E9alable\u00A0; un \u00E9chec en cours de route l'ab\u00EEmerait. "
      "Enregistrez le projet ailleurs avec Enregistrer sous.",
      "Formwright n'a pas pris \u00AB\u00A0{file}\u00A0\u00BB comme image\u00A0: le nom du fichier ou d'un "
      "dossier de son chemin contient des caract\u00E8res que le source Korvex (Windows-1252) ne peut pas "
      "contenir, et le programme chercherait un fichier qui n'existe pas. Renommez le fichier ou le dossier, "
      "ou choisissez une autre image.",
      "Formwright n'a pas trouv\u00E9 \u00AB\u00A0{file}\u00A0\u00BB\u00A0: ce fichier n'existe pas. Un "
      "nouveau projet sans nom a \u00E9t\u00E9 commenc\u00E9 \u00E0 sa place\u00A0; Enregistrer demandera "
      "o\u00F9 le mettre.",
      "\u00AB\u00A0{file}\u00A0\u00BB a \u00E9t\u00E9 modifi\u00E9 par un autre programme depuis que Formwright l'a ouvert ou enregistr\u00E9.\n\nLe recharger\u00A0? Les modifications faites ici depuis seraient perdues. Sinon cette version reste, et l'enregistrement demandera avant d'\u00E9craser l'autre.",
      "\u00AB\u00A0{file}\u00A0\u00BB a \u00E9t\u00E9 modifi\u00E9 par un autre programme depuis que Formwright l'a ouvert ou enregistr\u00E9. L'\u00E9craser quand m\u00EAme\u00A0? Ses modifications seraient perdues.",
      "\u00AB\u00A0{file}\u00A0\u00BB est ouvert dans un autre Formwright, avec des modifications qui n\u2019y sont pas encore enregistr\u00E9es. Ouvert ici aussi, un enregistrement dans l\u2019un \u00E9craserait le travail de l\u2019autre.\n\nL\u2019ouvrir ici en lecture seule, ou passer \u00E0 l\u2019autre Formwright\u00A0?",
      "Ouvrir en lecture seule",
      "Passer \u00E0 l\u2019autre",
      "Formwright n\u2019a pas enregistr\u00E9 \u00AB\u00A0{file}\u00A0\u00BB\u00A0: il a \u00E9t\u00E9 ouvert en lecture seule, car un autre Formwright l\u2019a ouvert avec des modifications non enregistr\u00E9es. Enregistrez cette version sous un autre nom avec Enregistrer sous.",
      "L\u2019autre Formwright qui a ouvert \u00AB\u00A0{file}\u00A0\u00BB n\u2019a pas r\u00E9pondu et n\u2019a pas pu \u00EAtre mis au premier plan. Rien n\u2019a \u00E9t\u00E9 ouvert ici.",
      "(lecture seule)"}},
    {"Greek",
     {"\u03A4\u03BF Formwright \u03B4\u03B5\u03BD \u03AC\u03BD\u03BF\u03B9\u03BE\u03B5 \u03C4\u03BF "
      "\u00AB{file}\u00BB: \u03B4\u03B5\u03BD \u03B5\u03AF\u03BD\u03B1\u03B9 \u03BA\u03B1\u03BD\u03BF\u03BD\u03B9"
      "\u03BA\u03CC \u03B1\u03C1\u03C7\u03B5\u03AF\u03BF \u03B1\u03BB\u03BB\u03AC \u03C3\u03C9\u03BB\u03AE\u03BD"
      "\u03B1\u03C2, \u03C3\u03C5\u03C3\u03BA\u03B5\u03C5\u03AE \u03AE socket, \u03BA\u03B1\u03B9 \u03C4\u03BF "
      "\u03C0\u03C1\u03CC\u03B3\u03C1\u03B1\u03BC\u03BC\u03B1 \u03B8\u03B1 \u03BC\u03C0\u03BF\u03C1\u03BF\u03CD"
      "\u03C3\u03B5 \u03BD\u03B1 \u03C0\u03B5\u03C1\u03B9\u03BC\u03AD\u03BD\u03B5\u03B9 \u03AE \u03BD\u03B1 "
      "\u03B4\u03B9\u03B1\u03B2\u03AC\u03B6\u03B5\u03B9 \u03B1\u03C4\u03AD\u03BB\u03B5\u03B9\u03C9\u03C4\u03B1.",
      "\u03A4\u03BF Formwright \u03B4\u03B5\u03BD \u03AC\u03BD\u03BF\u03B9\u03BE\u03B5 \u03C4\u03BF "
      "\u00AB{file}\u00BB: \u03B5\u03AF\u03BD\u03B1\u03B9 \u03BC\u03B5\u03B3\u03B1\u03BB\u03CD\u03C4\u03B5\u03C1"
      "\u03BF \u03B1\u03C0\u03CC {limit}, \u03C0\u03BF\u03BB\u03CD \u03C0\u03B5\u03C1\u03B9\u03C3\u03C3\u03CC"
      "\u03C4\u03B5\u03C1\u03BF \u03B1\u03C0\u03CC \u03BF\u03C0\u03BF\u03B9\u03BF\u03B4\u03AE\u03C0\u03BF\u03C4"
      "\u03B5 \u03AD\u03C1\u03B3\u03BF, \u03BA\u03B1\u03B9 \u03B7 \u03B1\u03BD\u03AC\u03B3\u03BD\u03C9\u03C3\u03AE "
      "\u03C4\u03BF\u03C5 \u03B8\u03B1 \u03BC\u03C0\u03BF\u03C1\u03BF\u03CD\u03C3\u03B5 \u03BD\u03B1 "
      "\u03B5\u03BE\u03B1\u03BD\u03C4\u03BB\u03AE\u03C3\u03B5\u03B9 \u03C4\u03B7 \u03BC\u03BD\u03AE\u03BC\u03B7.",
      "\u0397 \u03B1\u03C0\u03BF\u03B8\u03AE\u03BA\u03B5\u03C5\u03C3\u03B7 \u03C4\u03BF\u03C5 \u00AB{file}\u00BB "
      "\u03C3\u03C4\u03B9\u03C2 {time} \u03B4\u03B5\u03BD \u03BF\u03BB\u03BF\u03BA\u03BB\u03B7\u03C1\u03CE\u03B8"
      "\u03B7\u03BA\u03B5 \u03BA\u03B1\u03B9 \u03C4\u03BF \u03B1\u03C1\u03C7\u03B5\u03AF\u03BF \u03AF\u03C3\u03C9"
      "\u03C2 \u03B5\u03AF\u03BD\u03B1\u03B9 \u03B5\u03BB\u03BB\u03B9\u03C0\u03AD\u03C2. \u0388\u03BD\u03B1 "
      "\u03C0\u03BB\u03AE\u03C1\u03B5\u03C2 \u03B1\u03BD\u03C4\u03AF\u03B3\u03C1\u03B1\u03C6\u03BF \u03B1\u03C5"
      "\u03C4\u03BF\u03CD \u03C0\u03BF\u03C5 \u03B1\u03C0\u03BF\u03B8\u03B7\u03BA\u03B5\u03C5\u03CC\u03C4\u03B1"
      "\u03BD \u03B2\u03C1\u03AF\u03C3\u03BA\u03B5\u03C4\u03B1\u03B9 \u03B4\u03AF\u03C0\u03BB\u03B1 \u03C4\u03BF"
      "\u03C5.\n\n\u039D\u03B1 \u03B1\u03BD\u03BF\u03AF\u03BE\u03B5\u03B9 \u03B1\u03C5\u03C4\u03CC \u03C4\u03BF "
      "\u03B1\u03BD\u03C4\u03AF\u03B3\u03C1\u03B1\u03C6\u03BF; \u0398\u03B1 \u03BC\u03B5\u03C4\u03C1\u03AC\u03B5"
      "\u03B9 \u03C9\u03C2 \u03BC\u03B7 \u03B1\u03C0\u03BF\u03B8\u03B7\u03BA\u03B5\u03C5\u03BC\u03AD\u03BD\u03B5"
      "\u03C2 \u03B1\u03BB\u03BB\u03B1\u03B3\u03AD\u03C2. \u03A4\u03BF \u03B1\u03C1\u03C7\u03B5\u03AF\u03BF "
      "\u03BC\u03AD\u03BD\u03B5\u03B9 \u03C9\u03C2 \u03AD\u03C7\u03B5\u03B9 \u03BC\u03AD\u03C7\u03C1\u03B9 "
      "\u03BD\u03B1 \u03B1\u03C0\u03BF\u03B8\u03B7\u03BA\u03B5\u03CD\u03C3\u03B5\u03C4\u03B5.",
      "\u03A4\u03BF Formwright \u03B4\u03B5\u03BD \u03B1\u03C0\u03BF\u03B8\u03AE\u03BA\u03B5\u03C5\u03C3\u03B5 "
      "\u03C4\u03BF \u00AB{file}\u00BB: \u03BC\u03C0\u03BF\u03C1\u03B5\u03AF \u03BC\u03CC\u03BD\u03BF \u03BD\u03B1 "
      "\u03B5\u03B3\u03B3\u03C1\u03B1\u03C6\u03B5\u03AF \u03C0\u03AC\u03BD\u03C9 \u03C3\u03C4\u03BF\u03BD "
      "\u03B5\u03B1\u03C5\u03C4\u03CC \u03C4\u03BF\u03C5, \u03BA\u03B1\u03B9 \u03B4\u03B5\u03BD \u03AE\u03C4"
      "\u03B1\u03BD \u03B4\u03C5\u03BD\u03B1\u03C4\u03CC \u03BD\u03B1 \u03B3\u03AF\u03BD\u03B5\u03B9 \u03C0"
      "\u03C1\u03CE\u03C4\u03B1 \u03C0\u03BB\u03AE\u03C1\u03B5\u03C2 \u03B1\u03BD\u03C4\u03AF\u03B3\u03C1\u03B1"
      "\u03C6\u03BF \u03B4\u03AF\u03C0\u03BB\u03B1 \u03C4\u03BF\u03C5, \u03BF\u03C0\u03CC\u03C4\u03B5 \u03BC"
      "\u03B9\u03B1 \u03B1\u03C0\u03BF\u03C4\u03C5\u03C7\u03AF\u03B1 \u03C3\u03C4\u03B7 \u03BC\u03AD\u03C3\u03B7 "
      "\u03B8\u03B1 \u03C4\u03BF \u03C7\u03AC\u03BB\u03B1\u03B3\u03B5. \u0391\u03C0\u03BF\u03B8\u03B7\u03BA\u03B5"
      "\u03CD\u03C3\u03C4\u03B5 \u03C4\u03BF \u03AD\u03C1\u03B3\u03BF \u03B1\u03BB\u03BB\u03BF\u03CD \u03BC\u03B5 "
      "\u0391\u03C0\u03BF\u03B8\u03AE\u03BA\u03B5\u03C5\u03C3\u03B7 \u03C9\u03C2.",
      "\u03A4\u03BF Formwright \u03B4\u03B5\u03BD \u03C0\u03AE\u03C1\u03B5 \u03C4\u03BF \u00AB{file}\u00BB "
      "\u03C9\u03C2 \u03B5\u03B9\u03BA\u03CC\u03BD\u03B1: \u03C4\u03BF \u03CC\u03BD\u03BF\u03BC\u03B1 "
      "\u03C4\u03BF\u03C5 \u03B1\u03C1\u03C7\u03B5\u03AF\u03BF\u03C5 \u03AE \u03B5\u03BD\u03CC\u03C2 "
      "\u03C6\u03B1\u03BA\u03AD\u03BB\u03BF\u03C5 \u03C3\u03C4\u03B7 "
      "\u03B4\u03B9\u03B1\u03B4\u03C1\u03BF\u03BC\u03AE \u03C4\u03BF\u03C5 \u03AD\u03C7\u03B5\u03B9 "
      "\u03C7\u03B1\u03C1\u03B1\u03BA\u03C4\u03AE\u03C1\u03B5\u03C2 \u03C0\u03BF\u03C5 \u03BF "
      "\u03BA\u03CE\u03B4\u03B9\u03BA\u03B1\u03C2 Korvex (Windows-1252) \u03B4\u03B5\u03BD "
      "\u03BC\u03C0\u03BF\u03C1\u03B5\u03AF \u03BD\u03B1 \u03BA\u03C1\u03B1\u03C4\u03AE\u03C3\u03B5\u03B9, "
      "\u03BF\u03C0\u03CC\u03C4\u03B5 \u03C4\u03BF \u03C0\u03C1\u03CC\u03B3\u03C1\u03B1\u03BC\u03BC\u03B1 "
      "\u03B8\u03B1 \u03AD\u03C8\u03B1\u03C7\u03BD\u03B5 \u03AD\u03BD\u03B1 "
      "\u03B1\u03C1\u03C7\u03B5\u03AF\u03BF \u03C0\u03BF\u03C5 \u03B4\u03B5\u03BD "
      "\u03C5\u03C0\u03AC\u03C1\u03C7\u03B5\u03B9. "
      "\u039C\u03B5\u03C4\u03BF\u03BD\u03BF\u03BC\u03AC\u03C3\u03C4\u03B5 \u03C4\u03BF "
      "\u03B1\u03C1\u03C7\u03B5\u03AF\u03BF \u03AE \u03C4\u03BF\u03BD \u03C6\u03AC\u03BA\u03B5\u03BB\u03BF "
      "\u03AE \u03B5\u03C0\u03B9\u03BB\u03AD\u03BE\u03C4\u03B5 \u03AC\u03BB\u03BB\u03B7 "
      "\u03B5\u03B9\u03BA\u03CC\u03BD\u03B1.",
      "\u03A4\u03BF Formwright \u03B4\u03B5\u03BD \u03B2\u03C1\u03AE\u03BA\u03B5 \u03C4\u03BF "
      "\u00AB{file}\u00BB: \u03B4\u03B5\u03BD \u03C5\u03C0\u03AC\u03C1\u03C7\u03B5\u03B9 "
      "\u03C4\u03AD\u03C4\u03BF\u03B9\u03BF \u03B1\u03C1\u03C7\u03B5\u03AF\u03BF. \u03A3\u03C4\u03B7 "
      "\u03B8\u03AD\u03C3\u03B7 \u03C4\u03BF\u03C5 \u03BE\u03B5\u03BA\u03AF\u03BD\u03B7\u03C3\u03B5 "
      "\u03AD\u03BD\u03B1 \u03BD\u03AD\u03BF \u03AD\u03C1\u03B3\u03BF \u03C7\u03C9\u03C1\u03AF\u03C2 "
      "\u03CC\u03BD\u03BF\u03BC\u03B1\u00B7 \u03B7 "
      "\u0391\u03C0\u03BF\u03B8\u03AE\u03BA\u03B5\u03C5\u03C3\u03B7 \u03B8\u03B1 "
      "\u03C1\u03C9\u03C4\u03AE\u03C3\u03B5\u03B9 \u03C0\u03BF\u03CD \u03BD\u03B1 \u03BC\u03C0\u03B5\u03B9.",
      "\u03A4\u03BF \u00AB{file}\u00BB \u03AC\u03BB\u03BB\u03B1\u03BE\u03B5 \u03B1\u03C0\u03CC \u03AC\u03BB\u03BB\u03BF \u03C0\u03C1\u03CC\u03B3\u03C1\u03B1\u03BC\u03BC\u03B1 \u03B1\u03C6\u03CC\u03C4\u03BF\u03C5 \u03C4\u03BF Formwright \u03C4\u03BF \u03AC\u03BD\u03BF\u03B9\u03BE\u03B5 \u03AE \u03C4\u03BF \u03B1\u03C0\u03BF\u03B8\u03AE\u03BA\u03B5\u03C5\u03C3\u03B5.\n\n\u039D\u03B1 \u03C6\u03BF\u03C1\u03C4\u03C9\u03B8\u03B5\u03AF \u03BE\u03B1\u03BD\u03AC; \u039F\u03B9 \u03B1\u03BB\u03BB\u03B1\u03B3\u03AD\u03C2 \u03C0\u03BF\u03C5 \u03BA\u03AC\u03BD\u03B1\u03C4\u03B5 \u03B5\u03B4\u03CE \u03B1\u03C0\u03CC \u03C4\u03CC\u03C4\u03B5 \u03B8\u03B1 \u03C7\u03B1\u03B8\u03BF\u03CD\u03BD. \u0391\u03BB\u03BB\u03B9\u03CE\u03C2 \u03BC\u03AD\u03BD\u03B5\u03B9 \u03B1\u03C5\u03C4\u03AE \u03B7 \u03AD\u03BA\u03B4\u03BF\u03C3\u03B7, \u03BA\u03B1\u03B9 \u03B7 \u03B1\u03C0\u03BF\u03B8\u03AE\u03BA\u03B5\u03C5\u03C3\u03B7 \u03B8\u03B1 \u03C1\u03C9\u03C4\u03AE\u03C3\u03B5\u03B9 \u03C0\u03C1\u03B9\u03BD \u03B1\u03BD\u03C4\u03B9\u03BA\u03B1\u03C4\u03B1\u03C3\u03C4\u03AE\u03C3\u03B5\u03B9 \u03C4\u03B7\u03BD \u03AC\u03BB\u03BB\u03B7.",
      "\u03A4\u03BF \u00AB{file}\u00BB \u03AC\u03BB\u03BB\u03B1\u03BE\u03B5 \u03B1\u03C0\u03CC \u03AC\u03BB\u03BB\u03BF \u03C0\u03C1\u03CC\u03B3\u03C1\u03B1\u03BC\u03BC\u03B1 \u03B1\u03C6\u03CC\u03C4\u03BF\u03C5 \u03C4\u03BF Formwright \u03C4\u03BF \u03AC\u03BD\u03BF\u03B9\u03BE\u03B5 \u03AE \u03C4\u03BF \u03B1\u03C0\u03BF\u03B8\u03AE\u03BA\u03B5\u03C5\u03C3\u03B5. \u039D\u03B1 \u03B1\u03BD\u03C4\u03B9\u03BA\u03B1\u03C4\u03B1\u03C3\u03C4\u03B1\u03B8\u03B5\u03AF \u03C0\u03B1\u03C1' \u03CC\u03BB\u03B1 \u03B1\u03C5\u03C4\u03AC; \u039F\u03B9 \u03B1\u03BB\u03BB\u03B1\u03B3\u03AD\u03C2 \u03C4\u03BF\u03C5 \u03B8\u03B1 \u03C7\u03B1\u03B8\u03BF\u03CD\u03BD.",
      "\u03A4\u03BF \u00AB{file}\u00BB \u03B5\u03AF\u03BD\u03B1\u03B9 \u03B1\u03BD\u03BF\u03B9\u03C7\u03C4\u03CC \u03C3\u03B5 \u03AC\u03BB\u03BB\u03BF Formwright, \u03BC\u03B5 \u03B1\u03BB\u03BB\u03B1\u03B3\u03AD\u03C2 \u03C0\u03BF\u03C5 \u03B4\u03B5\u03BD \u03AD\u03C7\u03BF\u03C5\u03BD \u03B1\u03C0\u03BF\u03B8\u03B7\u03BA\u03B5\u03C5\u03C4\u03B5\u03AF \u03B1\u03BA\u03CC\u03BC\u03B7. \u0391\u03BD \u03B1\u03BD\u03BF\u03AF\u03BE\u03B5\u03B9 \u03BA\u03B1\u03B9 \u03B5\u03B4\u03CE, \u03B7 \u03B1\u03C0\u03BF\u03B8\u03AE\u03BA\u03B5\u03C5\u03C3\u03B7 \u03C3\u03C4\u03BF \u03AD\u03BD\u03B1 \u03B8\u03B1 \u03B1\u03BD\u03C4\u03B9\u03BA\u03B1\u03B8\u03B9\u03C3\u03C4\u03BF\u03CD\u03C3\u03B5 \u03C4\u03B7 \u03B4\u03BF\u03C5\u03BB\u03B5\u03B9\u03AC \u03C4\u03BF\u03C5 \u03AC\u03BB\u03BB\u03BF\u03C5.\n\n\u039D\u03B1 \u03B1\u03BD\u03BF\u03AF\u03BE\u03B5\u03B9 \u03B5\u03B4\u03CE \u03BC\u03CC\u03BD\u03BF \u03B3\u03B9\u03B1 \u03B1\u03BD\u03AC\u03B3\u03BD\u03C9\u03C3\u03B7 \u03AE \u03BD\u03B1 \u03B3\u03AF\u03BD\u03B5\u03B9 \u03BC\u03B5\u03C4\u03AC\u03B2\u03B1\u03C3\u03B7 \u03C3\u03C4\u03BF \u03AC\u03BB\u03BB\u03BF Formwright;",
      "\u0386\u03BD\u03BF\u03B9\u03B3\u03BC\u03B1 \u03BC\u03CC\u03BD\u03BF \u03B3\u03B9\u03B1 \u03B1\u03BD\u03AC\u03B3\u03BD\u03C9\u03C3\u03B7",
      "\u039C\u03B5\u03C4\u03AC\u03B2\u03B1\u03C3\u03B7 \u03C3\u03C4\u03BF \u03AC\u03BB\u03BB\u03BF",
      "\u03A4\u03BF Formwright \u03B4\u03B5\u03BD \u03B1\u03C0\u03BF\u03B8\u03AE\u03BA\u03B5\u03C5\u03C3\u03B5 \u03C4\u03BF \u00AB{file}\u00BB: \u03AC\u03BD\u03BF\u03B9\u03BE\u03B5 \u03BC\u03CC\u03BD\u03BF \u03B3\u03B9\u03B1 \u03B1\u03BD\u03AC\u03B3\u03BD\u03C9\u03C3\u03B7, \u03B5\u03C0\u03B5\u03B9\u03B4\u03AE \u03AC\u03BB\u03BB\u03BF Formwright \u03C4\u03BF \u03AD\u03C7\u03B5\u03B9 \u03B1\u03BD\u03BF\u03B9\u03C7\u03C4\u03CC \u03BC\u03B5 \u03BC\u03B7 \u03B1\u03C0\u03BF\u03B8\u03B7\u03BA\u03B5\u03C5\u03BC\u03AD\u03BD\u03B5\u03C2 \u03B1\u03BB\u03BB\u03B1\u03B3\u03AD\u03C2. \u0391\u03C0\u03BF\u03B8\u03B7\u03BA\u03B5\u03CD\u03C3\u03C4\u03B5 \u03B1\u03C5\u03C4\u03AE \u03C4\u03B7\u03BD \u03AD\u03BA\u03B4\u03BF\u03C3\u03B7 \u03BC\u03B5 \u03AC\u03BB\u03BB\u03BF \u03CC\u03BD\u03BF\u03BC\u03B1 \u03BC\u03B5 \u0391\u03C0\u03BF\u03B8\u03AE\u03BA\u03B5\u03C5\u03C3\u03B7 \u03C9\u03C2.",
      "\u03A4\u03BF \u03AC\u03BB\u03BB\u03BF Formwright \u03C0\u03BF\u03C5 \u03AD\u03C7\u03B5\u03B9 \u03B1\u03BD\u03BF\u03B9\u03C7\u03C4\u03CC \u03C4\u03BF \u00AB{file}\u00BB \u03B4\u03B5\u03BD \u03B1\u03C0\u03AC\u03BD\u03C4\u03B7\u03C3\u03B5 \u03BA\u03B1\u03B9 \u03B4\u03B5\u03BD \u03AE\u03C1\u03B8\u03B5 \u03BC\u03C0\u03C1\u03BF\u03C3\u03C4\u03AC. \u0395\u03B4\u03CE \u03B4\u03B5\u03BD \u03AC\u03BD\u03BF\u03B9\u03BE\u03B5 \u03C4\u03AF\u03C0\u03BF\u03C4\u03B1.",
      "(\u03BC\u03CC\u03BD\u03BF \u03B3\u03B9\u03B1 \u03B1\u03BD\u03AC\u03B3\u03BD\u03C9\u03C3\u03B7)"}},
    {"Italian",
     {"Formwright non ha aperto \u00AB{file}\u00BB: non \u00E8 un file normale ma una pipe, un dispositivo o un "
      "socket, e il programma potrebbe attendere o leggere all'infinito.",
      "Formwright non ha aperto \u00AB{file}\u00BB: supera {limit}, molto pi\u00F9 di qualsiasi progetto, e "
      "leggerlo potrebbe esaurire la memoria.",
      "Il salvataggio di \u00AB{file}\u00BB del {time} non \u00E8 terminato e il file potrebbe essere incompleto. "
      "Accanto c'\u00E8 una copia completa di ci\u00F2 che si stava salvando.\n\nAprire invece quella copia? "
      "Conter\u00E0 come modifiche non salvate; il file resta com'\u00E8 finch\u00E9 non salvi.",
      "Formwright non ha salvato \u00AB{file}\u00BB: si pu\u00F2 solo sovrascriverlo sul posto, e prima non \u00E8 "
      "stato possibile farne accanto una copia completa del nuovo testo, quindi un errore a met\u00E0 lo "
      "danneggerebbe. Salva il progetto altrove con Salva con nome.",
      "Formwright non ha preso \u00AB{file}\u00BB come immagine: il nome del file o di una cartella del suo "
      "percorso contiene caratteri che il sorgente Korvex (Windows-1252) non pu\u00F2 contenere, e il "
      "programma cercherebbe un file che non esiste. Rinomini il file o la cartella, o scelga un'altra "
      "immagine.",
      "Formwright non ha trovato \u00AB{file}\u00BB: il file non esiste. Al suo posto \u00E8 stato iniziato "
      "un nuovo progetto senza nome; Salva chieder\u00E0 dove metterlo.",
      "\u00AB{file}\u00BB \u00E8 stato modificato da un altro programma da quando Formwright lo ha aperto o salvato.\n\nRicaricarlo? Le modifiche fatte qui da allora andrebbero perse. Altrimenti resta questa versione, e il salvataggio chieder\u00E0 prima di sovrascrivere l'altra.",
      "\u00AB{file}\u00BB \u00E8 stato modificato da un altro programma da quando Formwright lo ha aperto o salvato. Sovrascriverlo comunque? Le sue modifiche andrebbero perse.",
      "\u00AB{file}\u00BB \u00E8 aperto in un altro Formwright, con modifiche non ancora salvate. Aperto anche qui, un salvataggio nell\u2019uno sovrascriverebbe il lavoro dell\u2019altro.\n\nAprirlo qui in sola lettura, o passare all\u2019altro Formwright?",
      "Apri in sola lettura",
      "Passa all\u2019altro",
      "Formwright non ha salvato \u00AB{file}\u00BB: \u00E8 stato aperto in sola lettura, perch\u00E9 un altro Formwright lo ha aperto con modifiche non salvate. Salva questa versione con un altro nome con Salva con nome.",
      "L\u2019altro Formwright che ha aperto \u00AB{file}\u00BB non ha risposto e non \u00E8 stato portato in primo piano. Qui non \u00E8 stato aperto nulla.",
      "(sola lettura)"}},
    {"Spanish",
     {"Formwright no ha abierto \u00AB{file}\u00BB: no es un archivo normal sino una tuber\u00EDa, un dispositivo "
      "o un socket, y el programa podr\u00EDa esperar o leer sin fin.",
      "Formwright no ha abierto \u00AB{file}\u00BB: supera {limit}, mucho m\u00E1s que cualquier proyecto, y "
      "leerlo podr\u00EDa agotar la memoria.",
      "El guardado de \u00AB{file}\u00BB del {time} no termin\u00F3 y el archivo puede estar incompleto. Junto a "
      "\u00E9l hay una copia completa de lo que se estaba guardando.\n\n\u00BFAbrir esa copia en su lugar? "
      "Contar\u00E1 como cambios sin guardar; el archivo queda como est\u00E1 hasta que guarde.",
      "Formwright no ha guardado \u00AB{file}\u00BB: solo se puede sobrescribir en su sitio, y antes no se pudo "
      "hacer a su lado una copia completa del texto nuevo, as\u00ED que un fallo a medias lo da\u00F1ar\u00EDa. "
      "Guarde el proyecto en otro lugar con Guardar como.",
      "Formwright no ha tomado \u00AB{file}\u00BB como imagen: el nombre del archivo o de una carpeta de su "
      "ruta tiene caracteres que el c\u00F3digo fuente Korvex (Windows-1252) no puede contener, y el programa "
      "buscar\u00EDa un archivo que no existe. Cambie el nombre del archivo o de la carpeta, o elija otra "
      "imagen.",
      "Formwright no ha encontrado \u00AB{file}\u00BB: ese archivo no existe. En su lugar se ha empezado un "
      "proyecto nuevo sin nombre; Guardar preguntar\u00E1 d\u00F3nde ponerlo.",
      "\u00AB{file}\u00BB ha sido modificado por otro programa desde que Formwright lo abri\u00F3 o lo guard\u00F3.\n\n\u00BFVolver a cargarlo? Los cambios hechos aqu\u00ED desde entonces se perder\u00EDan. Si no, se queda esta versi\u00F3n, y al guardar se preguntar\u00E1 antes de sobrescribir la otra.",
      "\u00AB{file}\u00BB ha sido modificado por otro programa desde que Formwright lo abri\u00F3 o lo guard\u00F3. \u00BFSobrescribirlo de todos modos? Sus cambios se perder\u00EDan.",
      "\u00AB{file}\u00BB est\u00E1 abierto en otro Formwright, con cambios que a\u00FAn no se han guardado. Abierto tambi\u00E9n aqu\u00ED, guardar en uno sobrescribir\u00EDa el trabajo del otro.\n\n\u00BFAbrirlo aqu\u00ED solo para lectura, o pasar al otro Formwright?",
      "Abrir solo para lectura",
      "Pasar al otro",
      "Formwright no ha guardado \u00AB{file}\u00BB: se abri\u00F3 solo para lectura, porque otro Formwright lo tiene abierto con cambios sin guardar. Guarde esta versi\u00F3n con otro nombre con Guardar como.",
      "El otro Formwright que tiene abierto \u00AB{file}\u00BB no respondi\u00F3 y no se pudo traer al frente. Aqu\u00ED no se ha abierto nada.",
      "(solo lectura)"}},
    {"Portuguese",
     {"O Formwright n\u00E3o abriu \u00AB{file}\u00BB: n\u00E3o \u00E9 um ficheiro normal mas um pipe, um "
      "dispositivo ou um socket, e o programa poderia esperar ou ler sem fim.",
      "O Formwright n\u00E3o abriu \u00AB{file}\u00BB: \u00E9 maior do que {limit}, muito mais do que qualquer "
      "projeto, e l\u00EA-lo poderia esgotar a mem\u00F3ria.",
      "A grava\u00E7\u00E3o de \u00AB{file}\u00BB em {time} n\u00E3o terminou e o ficheiro pode estar incompleto. "
      "Ao lado dele est\u00E1 uma c\u00F3pia completa do que estava a ser gravado.\n\nAbrir essa c\u00F3pia em "
      "vez dele? Ela conta ent\u00E3o como altera\u00E7\u00F5es n\u00E3o gravadas; o ficheiro fica como est\u00E1 "
      "at\u00E9 gravar.",
      "O Formwright n\u00E3o gravou \u00AB{file}\u00BB: s\u00F3 pode ser reescrito no pr\u00F3prio lugar, e antes "
      "n\u00E3o foi poss\u00EDvel fazer ao lado uma c\u00F3pia completa do novo texto, por isso uma falha a meio "
      "danific\u00E1-lo-ia. Grave o projeto noutro lugar com Gravar como.",
      "O Formwright n\u00E3o usou \u00AB{file}\u00BB como imagem: o nome do ficheiro ou de uma pasta do seu "
      "caminho tem caracteres que o c\u00F3digo-fonte Korvex (Windows-1252) n\u00E3o pode conter, e o "
      "programa procuraria um ficheiro que n\u00E3o existe. Mude o nome do ficheiro ou da pasta, ou escolha "
      "outra imagem.",
      "O Formwright n\u00E3o encontrou \u00AB{file}\u00BB: esse ficheiro n\u00E3o existe. Em vez dele foi "
      "come\u00E7ado um projeto novo sem nome; Gravar perguntar\u00E1 onde o p\u00F4r.",
      "\u00AB{file}\u00BB foi alterado por outro programa desde que o Formwright o abriu ou guardou.\n\nVoltar a carreg\u00E1-lo? As altera\u00E7\u00F5es feitas aqui desde ent\u00E3o perder-se-iam. Caso contr\u00E1rio, fica esta vers\u00E3o, e ao guardar ser\u00E1 perguntado antes de substituir a outra.",
      "\u00AB{file}\u00BB foi alterado por outro programa desde que o Formwright o abriu ou guardou. Substitu\u00ED-lo mesmo assim? As altera\u00E7\u00F5es dele perder-se-iam.",
      "\u00AB{file}\u00BB est\u00E1 aberto noutro Formwright, com altera\u00E7\u00F5es ainda n\u00E3o gravadas. Aberto tamb\u00E9m aqui, gravar num escreveria por cima do trabalho do outro.\n\nAbri-lo aqui s\u00F3 para leitura, ou passar para o outro Formwright?",
      "Abrir s\u00F3 para leitura",
      "Passar para o outro",
      "O Formwright n\u00E3o gravou \u00AB{file}\u00BB: foi aberto s\u00F3 para leitura, porque outro Formwright o tem aberto com altera\u00E7\u00F5es n\u00E3o gravadas. Grave esta vers\u00E3o com outro nome com Gravar como.",
      "O outro Formwright que tem \u00AB{file}\u00BB aberto n\u00E3o respondeu e n\u00E3o p\u00F4de ser trazido para a frente. Nada foi aberto aqui.",
      "(s\u00F3 leitura)"}},
};

// The one way to the translations for the rest of the code: both fileText and fileTextLanguages
// come through here, so the texts and the list of languages always stem from the same object. It
// returns a reference, and callers can hand on references into the table without copying any text.
const ProgramTexts<kTextCount>& table() {
    // A static local is built when control first gets here, not at program start, and C++ makes
    // sure that this happens once even if two threads arrive together. Later calls skip the
    // construction. Without static, each call would build the whole table again, and the reference
    // returned below would point to an object that is already gone.
    static const ProgramTexts<kTextCount> texts(kTranslations);
    // Stays good until the static objects are destroyed at program exit, so code that runs in
    // destructors of other static objects must not count on it.
    return texts;
}

// Replaces each "{name}" of the list in one pass, so that a file name that
// itself holds "{time}" stays as it is.
std::string fill(std::string_view text, std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    // Values are appended to a separate string and the input is never changed. That is what keeps
    // an inserted value from being searched again: the scan runs over text only, never over out.
    std::string out;
    // The step is left out of the loop head because it varies: one byte for ordinary text, the
    // length of the key for a placeholder. An empty text skips the loop and gives an empty result.
    // As an example, take "{file} on {time}" with {file} as "{time}.txt" and {time} as "10:30". At
    // 0 the first key matches and i goes to 6, the four bytes of " on " are copied, and at 10 the
    // second key matches and i goes to 16, the end. The result is "{time}.txt on 10:30".
    for (std::size_t i = 0; i < text.size();) {
        // Has to start as false at each position. It carries the outcome out of the inner loop,
        // since the break there leaves only the loop over the keys and not this round of the outer
        // one.
        bool replaced = false;
        // The keys are tried in the order of the list and the first match wins. If a key is given
        // twice, the second value is never used, and if one key begins with another, the longer
        // one has to come first. The keys that fileMessage passes differ from one another and each
        // ends in its own brace, so their order makes no difference there.
        for (const auto& [key, value] : values) {
            // Near the end of the text substr returns just the bytes that are left instead of
            // reading past them, and such a shorter piece can't equal the key. The call can't
            // throw either, because the loop condition keeps i below the size. A key must not be
            // empty: it would match everywhere and move i by nothing, so the loop would never end.
            // The comparison is exact, so "{File}" or "{ file }" in a translation would be shown
            // to the user as written.
            if (text.substr(i, key.size()) == key) {
                // An empty value is allowed and makes the placeholder vanish. The blanks around it
                // in the text remain.
                out += value;
                // Moves by the length of the key in the text, not by the length of the value,
                // because i counts positions in the input. For "{file}" that is 6 and for
                // "{limit}" 7, however long the file name is.
                i += key.size();
                replaced = true;
                // Needed for correctness, not just speed: i has already moved past the
                // placeholder. Going on with the remaining keys would compare them at the new
                // position, possibly at the very end of the text, and a match there would be taken
                // before the outer loop has checked i again.
                break;
            }
        }
        // Copies a single byte, not a whole character. The bytes of a longer character follow one
        // another in the next rounds and come out unchanged. A brace that starts no listed key
        // also takes this way, so a placeholder the list doesn't know stays visible in the result
        // instead of being dropped or reported.
        if (!replaced) out += text[i++];
    }
    return out;
}

}  // namespace

// Gives the text as it stands in the table, with its placeholders still in it. That suits the
// texts that have none, such as "Open read-only", "Switch to the other" and "(read-only)"; for the
// others fileMessage is the call to use, or the user would read "{file}". The result is a
// reference and not a copy, so asking for a text repeatedly is cheap.
const std::string& fileText(FileText id, std::string_view language) {
    // The value of the enumerator is itself the position in the translations, which is why the
    // order there must follow FileText. The values therefore have to run from 0 to kTextCount - 1
    // without gaps: giving an enumerator a number of its own, or inserting one in the middle
    // without moving the texts, would shift the messages. The cast is written out because the
    // number is passed on as std::size_t, and nothing here checks its range.
    return table().text(std::size_t(id), language);
}

// Asks the same table as fileText, so a language added to kTranslations needs no second list here.
// The first call may be the one that builds the table. The caller gets a reference to the shared
// list and should copy it before sorting or changing it.
const std::vector<std::string>& fileTextLanguages() { return table().languages(); }

// Turns a path into the name that is shown inside a message, in the same encoding as the texts of
// the language given. It stands apart from fileMessage and is visible outside this file, so that
// other code which puts a file name beside a catalog text can get it in the matching form. The
// result is for display: it has been through a change of name and of code page, so it must not be
// used to open the file.
std::string fileNameInCatalogText(std::string_view path, std::string_view language) {
    // Read from the inside out, the order matters. recoveryProjectName works on the path as the
    // caller gave it, before any change of encoding. Its result is then brought to UTF-8, because
    // that is what utf8ToCatalogText starts from, and last of all to the code page that
    // catalogCodePage gives for the language. Swapping the two conversions would treat bytes of
    // one encoding as another and garble names with letters beyond ASCII.
    return utf8ToCatalogText(pathAsUtf8(recoveryProjectName(path)), catalogCodePage(language));
}

// Makes a finished message from an id: it prepares the values first and then fills them into the
// text in one go. All three values are offered for every id, whether the text uses them or not, so
// the caller need not know which placeholders a text has. At present "{limit}" occurs only in the
// text about a file that is too large, and "{time}" only in the one about a save that did not
// finish. A caller showing that last one should pass a real time.
std::string fileMessage(FileText id, std::string_view language, std::string_view path, int64_t time) {
    // Uses the language that also picks the text further down, which keeps both in one code page.
    // With a Greek text and a name converted for English, a single string could hold two
    // encodings. The name is kept in a local variable because the list passed to fill holds only
    // views, which need the string to live until fill has returned.
    const std::string name = fileNameInCatalogText(path, language);
    // Zero stands for "no time given" and becomes an empty string instead of being formatted as a
    // date. That does no harm to texts without "{time}". In the one that has it, the placeholder
    // would disappear and the English sentence would read "A save of … on  did not finish", with
    // nothing between the two blanks. The empty case is written as std::string() so that both
    // branches have the same type.
    const std::string when = time != 0 ? recoveryTimeText(time) : std::string();
    // The text is read straight from the shared table and stays unchanged there, since fill builds
    // a string of its own; that string holds no views, so it outlives name and when. The limit is
    // the same constant for every language and goes in without conversion, so it should keep to
    // characters that all the code pages share. A new placeholder needs its pair in this list as
    // well as its place in the translations, spelled alike with both braces.
    return fill(fileText(id, language),
                {{"{file}", name}, {"{time}", when}, {"{limit}", kLargestReadableFileText}});
}

}  // namespace fw
