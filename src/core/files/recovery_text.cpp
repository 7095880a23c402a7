/*
 * Supplies the wording of the recovery question and the values put into it. A text is looked up by
 * id and language in one table shared by every call, and still holds its placeholders when
 * returned. The caller then builds the time and project name with the two helpers at the end and
 * passes them to fillRecoveryText, which knows nothing of languages or ids.
 */
#include "core/files/recovery_text.h"

#include <array>
#include <ctime>

#include "core/encoding.h"
#include "core/files/catalog_code_page.h"
#include "core/files/program_texts.h"
#include "core/text.h"

namespace fw {

namespace {

// Taken from the enum list, so a new id also changes the size the table is declared with; each
// language above then needs a text at the same position.
constexpr std::size_t kTextCount = std::size(kAllRecoveryTexts);

using Translation = ProgramTexts<kTextCount>::Translation;

// In the order of RecoveryText.
const Translation kTranslations[] = {
    {"English",
     {"Recovery Copy Found",
      "Formwright found a recovery copy of \u201C{project}\u201D written {time}.",
      "Formwright found a recovery copy of an unnamed project written {time}.",
      "Restore",
      "Discard",
      "Later",
      "Recovery copies cannot be written; unsaved changes are not protected."}},
    {"Deutsch",
     {"Wiederherstellungskopie gefunden",
      "Formwright hat eine Wiederherstellungskopie von \u201E{project}\u201C gefunden, geschrieben am {time}.",
      "Formwright hat eine Wiederherstellungskopie eines unbenannten Projekts gefunden, geschrieben am {time}.",
      "Wiederherstellen",
      "Verwerfen",
      "Später",
      "Wiederherstellungskopien können nicht geschrieben werden; ungespeicherte Änderungen sind nicht geschützt."}},
    {"Dutch",
     {"Herstelkopie gevonden",
      "Formwright heeft een herstelkopie van \u201C{project}\u201D gevonden, geschreven op {time}.",
      "Formwright heeft een herstelkopie van een naamloos project gevonden, geschreven op {time}.",
      "Herstellen",
      "Verwerpen",
      "Later",
      "Herstelkopieën kunnen niet worden geschreven; niet-opgeslagen wijzigingen zijn niet beschermd."}},
    {"Francais",
     {"Copie de récupération trouvée",
      "Formwright a trouvé une copie de récupération de «\u00A0{project}\u00A0», écrite le {time}.",
      "Formwright a trouvé une copie de récupération d'un projet sans nom, écrite le {time}.",
      "Restaurer",
      "Abandonner",
      "Plus tard",
      "Les copies de récupération ne peuvent pas être écrites\u00A0; les modifications non enregistrées ne sont "
      "pas protégées."}},
    {"Greek",
     {"Βρέθηκε αντίγραφο ανάκτησης",
      "Το Formwright βρήκε αντίγραφο ανάκτησης του έργου «{project}», που γράφτηκε στις {time}.",
      "Το Formwright βρήκε αντίγραφο ανάκτησης ενός έργου χωρίς όνομα, που γράφτηκε στις {time}.",
      "Επαναφορά",
      "Απόρριψη",
      "Αργότερα",
      "Δεν είναι δυνατή η εγγραφή αντιγράφων ανάκτησης. Οι μη αποθηκευμένες αλλαγές δεν προστατεύονται."}},
    {"Italian",
     {"Copia di ripristino trovata",
      "Formwright ha trovato una copia di ripristino di «{project}», scritta il {time}.",
      "Formwright ha trovato una copia di ripristino di un progetto senza nome, scritta il {time}.",
      "Ripristina",
      "Scarta",
      "Più tardi",
      "Impossibile scrivere le copie di ripristino; le modifiche non salvate non sono protette."}},
    {"Spanish",
     {"Copia de recuperación encontrada",
      "Formwright ha encontrado una copia de recuperación de «{project}», escrita el {time}.",
      "Formwright ha encontrado una copia de recuperación de un proyecto sin nombre, escrita el {time}.",
      "Restaurar",
      "Descartar",
      "Más tarde",
      "No se pueden escribir copias de recuperación; los cambios sin guardar no están protegidos."}},
    {"Portuguese",
     {"Cópia de recuperação encontrada",
      "O Formwright encontrou uma cópia de recuperação de «{project}», escrita em {time}.",
      "O Formwright encontrou uma cópia de recuperação de um projeto sem nome, escrita em {time}.",
      "Restaurar",
      "Descartar",
      "Mais tarde",
      "Não é possível gravar cópias de recuperação; as alterações não salvas não estão protegidas."}},
};

// The table is built on the first call and kept until the program ends. Initialisation of a local
// static runs once even when several threads arrive together.
const ProgramTexts<kTextCount>& table() {
    static const ProgramTexts<kTextCount> texts(kTranslations);
    return texts;
}

}  // namespace

const std::string& recoveryText(RecoveryText id, std::string_view language) {
    // The enum value is used directly as the index, so reordering RecoveryText without reordering
    // every translation would show the wrong texts.
    return table().text(std::size_t(id), language);
}

const std::vector<std::string>& recoveryTextLanguages() { return table().languages(); }

std::string fillRecoveryText(std::string_view text, std::string_view project, std::string_view time) {
    constexpr std::string_view kProject = "{project}";
    constexpr std::string_view kTime = "{time}";
    std::string out;
    // The loop header does not advance i: each branch moves it past what it consumed, by a whole
    // placeholder or by one byte.
    for (std::size_t i = 0; i < text.size();) {
        // Near the end substr returns fewer characters instead of failing, so a cut-off
        // placeholder such as "{proj" does not match and is copied as plain text.
        if (text.substr(i, kProject.size()) == kProject) {
            // The value goes straight to the output and is not scanned again.
            out += project;
            i += kProject.size();
        } else if (text.substr(i, kTime.size()) == kTime) {
            out += time;
            i += kTime.size();
        } else {
            // Copying single bytes keeps multi-byte characters whole, since their bytes follow one
            // another unchanged.
            out += text[i++];
        }
    }
    return out;
}

std::string recoveryTimeText(int64_t epochSeconds) {
    const std::time_t t = std::time_t(epochSeconds);
    std::tm local{};
    // A time whose year does not fit std::tm gives an empty string, so the caller must be ready
    // for a question without a time.
    if (!::localtime_r(&t, &local)) return {};
    // The usual result takes 16 characters and a terminator. Even a year of ten digits and a sign
    // needs only 24 bytes, so strftime has room.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

std::string recoveryProjectName(std::string_view projectPath) {
    std::size_t slash = projectPath.find_last_of("/\\");
    // Without a separator the whole path is the name. With one at the very end, slash + 1 equals
    // the length, which substr accepts, and the name is "".
    return std::string(slash == std::string_view::npos ? projectPath : projectPath.substr(slash + 1));
}

}  // namespace fw
