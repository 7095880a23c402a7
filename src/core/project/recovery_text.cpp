#include "core/project/recovery_text.h"

#include <array>
#include <ctime>

#include "core/encoding.h"
#include "core/project/catalog_code_page.h"
#include "core/text.h"

namespace fw {

namespace {

// Taken from the header's list, not from the enum itself: a value appended to the enum but not to
// kAllRecoveryTexts would get an index beyond this count.
constexpr std::size_t kTextCount = std::size(kAllRecoveryTexts);

struct Translation {
    const char* language;
    // UTF-8 here, so that the translations can be read and checked; turned
    // into the language's code page once, on first use.
    std::array<const char*, kTextCount> texts;
};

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

// Next code point of UTF-8 text; U+FFFD for a broken sequence.
uint32_t nextCodePoint(std::string_view text, std::size_t& i) {
    const unsigned char lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    uint32_t cp = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return cp;
}

// Windows-1253 byte of a code point; '?' for one it cannot hold. Covers the
// Greek letters with and without accents and the punctuation both Greek and
// Western code pages share.
char windows1253Byte(uint32_t cp) {
    if (cp < 0x80) return char(cp);
    if (cp >= 0x0390 && cp <= 0x03CE && cp != 0x03A2) return char(cp - 0x0390 + 0xC0);
    switch (cp) {
        case 0x0384: return char(0xB4);
        case 0x0385: return char(0xA1);
        case 0x0386: return char(0xA2);
        case 0x0388: return char(0xB8);
        case 0x0389: return char(0xB9);
        case 0x038A: return char(0xBA);
        case 0x038C: return char(0xBC);
        case 0x038E: return char(0xBE);
        case 0x038F: return char(0xBF);
        case 0x00A0: case 0x00A3: case 0x00A9: case 0x00AB: case 0x00B0: case 0x00BB: return char(cp);
        case 0x2013: return char(0x96);
        case 0x2014: return char(0x97);
        case 0x2018: return char(0x91);
        case 0x2019: return char(0x92);
        case 0x201C: return char(0x93);
        case 0x201D: return char(0x94);
        case 0x201E: return char(0x84);
        case 0x2026: return char(0x85);
        default: return '?';
    }
}

std::string toCodePage(std::string_view utf8, CodePage codePage) {
    if (codePage == CodePage::Windows1252) return utf8ToCp1252(utf8);
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) out += windows1253Byte(nextCodePoint(utf8, i));
    return out;
}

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
            for (std::size_t i = 0; i < kTextCount; ++i) texts[i] = toCodePage(tr.texts[i], codePage);
            t.languages.push_back(tr.language);
            t.texts.push_back(std::move(texts));
        }
        return t;
    }();
    return table;
}

}  // namespace

const std::string& recoveryText(RecoveryText id, std::string_view language) {
    const EncodedTable& table = encodedTable();
    const std::size_t index = std::size_t(id);
    for (std::size_t i = 0; i < table.languages.size(); ++i)
        if (equalsIgnoreCase(table.languages[i], language)) return table.texts[i][index];
    return table.texts[0][index];
}

const std::vector<std::string>& recoveryTextLanguages() { return encodedTable().languages; }

// Text already put into `out` is never scanned again: "{project} {time}" with the project
// "{time}.kx" and the time "T" gives "{time}.kx T". A placeholder that occurs twice is replaced
// twice, and one that is absent is no error.
std::string fillRecoveryText(std::string_view text, std::string_view project, std::string_view time) {
    constexpr std::string_view kProject = "{project}";
    constexpr std::string_view kTime = "{time}";
    std::string out;
    // No step in the loop's head, because each branch moves `i` by a different amount: 9 for
    // "{project}", 6 for "{time}", 1 for a plain byte.
    for (std::size_t i = 0; i < text.size();) {
        // Near the end substr() returns a shorter piece, which compares unequal, so a cut-off
        // "{proj" is copied as it stands.
        if (text.substr(i, kProject.size()) == kProject) {
            out += project;
            i += kProject.size();
        } else if (text.substr(i, kTime.size()) == kTime) {
            out += time;
            i += kTime.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

std::string recoveryTimeText(int64_t epochSeconds) {
    const std::time_t t = std::time_t(epochSeconds);
    std::tm local{};
    // The reentrant form fills our own `local`, not a buffer shared between threads. It fails when
    // the year does not fit, and the caller then gets an empty text.
    if (!::localtime_r(&t, &local)) return {};
    // Even a ten-digit year needs only 22 characters and the closing zero, so strftime() has room
    // for the whole text.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

std::string recoveryProjectName(std::string_view projectPath) {
    // Both separators count on every platform, so "C:\work\plan.kx" and "/work/plan.kx" both give
    // "plan.kx". A path that ends in a separator gives "".
    std::size_t slash = projectPath.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? projectPath : projectPath.substr(slash + 1));
}

}  // namespace fw
