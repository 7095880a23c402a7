/*
 * Feeds arbitrary bytes to the program's readers and the viewer's tokenizer, and reports the first
 * rule that the results break. The source, settings and catalog checks read and write repeatedly,
 * handing each output to the next pass, and compare the last two outputs instead of the raw input,
 * which need not be in the form the writer produces. The flag constants and viewer checks test the
 * parsed result directly. Checks that need files overwrite them in one scratch folder shared by
 * the whole process, so two runs of such a check must not overlap within a process. checkNamed
 * picks the function to run.
 */
#include "fuzz/fuzz_checks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "core/codegen/viewer/rtf_document.h"
#include "core/codegen/viewer/tokenizer.h"
#include "core/design/project.h"
#include "core/model/flag_table.h"
#include "core/model/kind_entry.h"
#include "core/files/catalog.h"
#include "core/files/file_access.h"
#include "core/files/flag_constants.h"
#include "core/files/settings.h"
#include "core/toolkit.h"
#include "support/quiet_toolkit.h"

namespace fw::fuzz {

namespace {

// One scratch folder per process for the readers that take a folder; it is
// removed when the process ends normally.
const std::string& scratchFolder() {
    // The exit handler cannot use folder: folder is complete only after the handler is registered,
    // so it is destroyed before the handler runs. removeAtExit is built before the registration
    // and therefore outlives the handler; being static, it also needs no capture, which
    // std::atexit would not accept.
    static const std::string folder = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/fw-fuzz-XXXXXX";
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer ending in
        // a zero byte.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (!mkdtemp(name.data())) std::abort();
        std::string made(name.data());
        static const std::string removeAtExit = made;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(removeAtExit, ec);
        });
        return made;
    }();
    return folder;
}

// Truncating matters because the same path is reused: the tail of a longer earlier input must not
// survive behind a shorter one.
bool writeBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

std::string differenceAt(std::string_view a, std::string_view b) {
    // To look into a failure, FW_FUZZ_DUMP names where the two texts go.
    if (const char* dump = std::getenv("FW_FUZZ_DUMP")) {
        writeBytes(std::string(dump) + ".1", a);
        writeBytes(std::string(dump) + ".2", b);
    }
    // When one text is a prefix of the other, the position is the shorter one's length: "ab"
    // against "abc" gives byte 2.
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at byte " +
           std::to_string(i);
}

// Each call builds a new toolkit, listener and project, so the second save can depend only on the
// bytes of the first.
std::string projectSaved(std::string_view bytes) {
    test::QuietToolkit toolkit;
    SilentListener listener;
    Project project(toolkit, listener);
    project.openBytes(bytes);
    return project.fileBytes();
}

// Bytes outside A to Z stay as they are and the length never changes, so positions in the result
// are also positions in the original text.
std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

class PieceCollector : public TokenSink {
public:
    std::string text;
    void piece(std::string_view piece, ColourClass, bool) override { text.append(piece); }
};

// Depth of the unescaped braces: the document must close its one group with
// its last byte and never before.
std::string checkGroups(std::string_view rtf) {
    // "{a{b}c}" takes the depth through 1, 2, 1 and 0, reaching 0 on its last byte, and passes.
    // "{a}b" reaches 0 at byte 2 with a byte still to come, and fails.
    long depth = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '\\') {
            ++i;  // the escaped byte, or the first letter of a control word
            continue;
        }
        if (c == '{') ++depth;
        // The depth drops inside this condition, and only for a closing brace, so the test for a
        // negative depth below must come after it.
        if (c == '}' && --depth == 0 && i + 1 != rtf.size()) return "the document's group closes at byte " + std::to_string(i);
        if (depth < 0) return "a brace closes a group never opened, at byte " + std::to_string(i);
    }
    return depth == 0 ? std::string() : "the document leaves " + std::to_string(depth) + " groups open";
}

}  // namespace

std::string checkSourceReader(std::string_view bytes) {
    const std::string first = projectSaved(bytes);
    const std::string second = projectSaved(first);
    if (first != second) return "the second save differs from the first: " + differenceAt(first, second);
    return {};
}

std::string checkSettingsReader(std::string_view bytes) {
    const std::string folder = scratchFolder();
    const std::string path = joinPath(folder, kSettingsFileName);
    auto readAndWrite = [&](std::string_view in, std::string& out) -> std::string {
        if (!writeBytes(path, in)) return "the scratch file could not be written";
        // Settings and entries start from the same defaults in both passes, so a value can reach
        // the second pass only through the file.
        Settings settings = defaultSettings(1920, 1080);
        std::vector<KindEntry> entries = makeKindEntries();
        loadSettings(folder, settings, entries);
        if (!saveSettings(folder, settings, entries, LiveWindows{})) return "the settings could not be saved";
        std::optional<std::string> written = readWholeFile(path);
        if (!written) return "the saved settings could not be read";
        out = *written;
        return {};
    };
    std::string first, second;
    if (std::string e = readAndWrite(bytes, first); !e.empty()) return e;
    if (std::string e = readAndWrite(first, second); !e.empty()) return e;
    if (first != second) return "the second save differs from the first: " + differenceAt(first, second);
    return {};
}

std::string checkCatalogReader(std::string_view bytes) {
    const std::string folder = scratchFolder();
    const std::string path = catalogPath(folder, "English");
    std::error_code ec;
    // An error here is ignored because the write that follows then fails and is reported.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    auto readAndWrite = [&](std::string_view in, std::string& out) -> std::string {
        if (!writeBytes(path, in)) return "the scratch catalog could not be written";
        LanguageText texts;
        CatalogInfo info;
        if (!loadCatalog(folder, "English", texts, info, CatalogMissing::Keep)) return "the catalog was not read";
        out = catalogFileText(texts, info);
        return {};
    };
    // Values are read trimmed of blanks, so the first write may lose the
    // blanks that end texts; from then on the catalog must stay as it is.
    std::string first, second, third;
    if (std::string e = readAndWrite(bytes, first); !e.empty()) return e;
    if (std::string e = readAndWrite(first, second); !e.empty()) return e;
    if (std::string e = readAndWrite(second, third); !e.empty()) return e;
    // The first output is left out of the comparison and serves only as input to the second pass.
    if (second != third) return "the third write differs from the second: " + differenceAt(second, third);
    return {};
}

std::string checkFlagConstantsReader(std::string_view bytes) {
    FlagTable table;
    const int appended = appendFlagConstants(bytes, table);
    // The count is compared with the whole table, so the check relies on a new FlagTable having no
    // rows.
    if (appended < 0 || std::size_t(appended) != table.rows().size())
        return "reported " + std::to_string(appended) + " rows but appended " + std::to_string(table.rows().size());
    // An empty field passes, and must be handled before front() and back(), which need at least
    // one character. "A B" passes, while " A" and "A,B" fail.
    auto trimmedField = [](const std::string& f) {
        if (f.empty()) return true;
        if (f.front() == ' ' || f.back() == ' ') return false;
        return f.find_first_of(",\r\n") == std::string::npos;
    };
    for (std::size_t i = 0; i < table.rows().size(); ++i) {
        const FlagRow& row = table.rows()[i];
        if (!trimmedField(row.label) || !trimmedField(row.constant))
            return "row " + std::to_string(i) + " holds more than its own field";
    }
    // Through the file the same rows arrive.
    const std::string folder = scratchFolder();
    if (!writeBytes(joinPath(folder, kFlagConstantsFileName), bytes)) return "the scratch file could not be written";
    FlagTable fromFile;
    loadExtraFlags(folder, fromFile);
    // Equal sizes are established first, so the index below is valid in both tables.
    if (fromFile.rows().size() != table.rows().size()) return "the file gave another number of rows";
    for (std::size_t i = 0; i < table.rows().size(); ++i) {
        const FlagRow& a = table.rows()[i];
        const FlagRow& b = fromFile.rows()[i];
        if (a.kind != b.kind || a.value != b.value || a.label != b.label || a.constant != b.constant)
            return "the file gave another row " + std::to_string(i);
    }
    return {};
}

std::string checkViewerDocument(std::string_view bytes) {
    // Without a zero byte find gives npos, the largest value, and min keeps the whole input;
    // "ab\0cd" gives "ab". The tokenizer still receives all the bytes, so a piece taken from
    // beyond the zero shows up as surplus text.
    const std::string_view text = bytes.substr(0, std::min(bytes.size(), bytes.find('\0')));
    PieceCollector pieces;
    tokenize(bytes, pieces);
    // The pieces are the text up to its first zero byte, from which only
    // bytes 1 to 3 may be missing (outside comments and strings they have no
    // piece).
    const std::string got = lowerAscii(pieces.text), want = lowerAscii(text);
    // g moves through the pieces only on a match. With the text "a", byte 1, "b" and the pieces
    // "ab", byte 1 is skipped and g ends at 2, the full length.
    std::size_t g = 0;
    for (std::size_t w = 0; w < want.size(); ++w) {
        if (g < got.size() && got[g] == want[w]) {
            ++g;
        } else if (want[w] < 1 || want[w] > 3) {
            // Bytes from 128 up are required whether char is signed or not: they are either below
            // 1 or above 3.
            return "the pieces do not give the text back: byte " + std::to_string(w) + " is missing";
        }
    }
    if (g != got.size()) return "the pieces hold more than the text: " + differenceAt(pieces.text, text);

    const ViewerColours colours;
    const std::string rtf = rtfDocument(bytes, colours);
    const std::string header = rtfHeader(colours);
    // The capacity is computed from the full input, including what follows a zero byte, and the
    // header is allowed on top of it.
    if (rtf.size() > rtfCapacityFor(bytes.size()) + header.size())
        return "the document outgrew its capacity: " + std::to_string(rtf.size()) + " bytes";
    if (rtf.compare(0, header.size(), header) != 0) return "the document does not start with its header";
    return checkGroups(rtf);
}

// Names must match exactly. An unknown one gives null, on which the fuzzer's entry point aborts,
// so a new target needs a line here.
Check checkNamed(std::string_view target) {
    if (target == "source_reader") return checkSourceReader;
    if (target == "settings_reader") return checkSettingsReader;
    if (target == "catalog_reader") return checkCatalogReader;
    if (target == "flag_constants_reader") return checkFlagConstantsReader;
    if (target == "viewer_document") return checkViewerDocument;
    if (target == "door") return checkDoor;
    return nullptr;
}

}  // namespace fw::fuzz
