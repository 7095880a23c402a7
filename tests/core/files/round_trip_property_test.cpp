// Random designs, built through the designer's own operations, saved, opened
// again and saved again: the second file must be the first byte for byte,
// and the opened model must be the built one, field by field.
//
// Every design comes from a fixed seed, so a failure names the seed that
// reproduces it. The designs cover every kind of the toolbox, panels with
// several pages, bordered containers and scroll areas nested a few levels
// deep, fonts, pictures loaded by name and embedded, both forms of names,
// several windows, comments behind object lines, locked lines and lines
// written by hand between the objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/codegen/source_file.h"
#include "core/model/design_model.h"
#include "core/model/kind_table.h"
#include "core/model/source_line.h"
#include "core/files/project_file.h"
#include "core/files/source_reader.h"
#include "core/text.h"
#include "core/toolkit.h"
#include "support/golden_check.h"
#include "support/model_compare.h"
#include "support/previews_built.h"
#include "support/project_builder.h"
#include "support/scratch_folder.h"

namespace fw {
namespace {

using K = GadgetKind;
using LineIter = test::ProjectBuilder::Line;

constexpr std::array<uint32_t, 48> kSeeds{
    1,      2,      3,      5,      8,      13,     21,     34,     55,     89,     144,    233,
    377,    610,    987,    1597,   2584,   4181,   6765,   10946,  17711,  28657,  46368,  75025,
    7,      77,     777,    7777,   77777,  31337,  4242,   9001,   12345,  54321,  65535,  65536,
    100003, 200003, 300007, 400009, 500009, 600011, 700001, 800011, 900001, 999983, 1234567, 7654321,
};

// The engine's numbers are the same everywhere; the mapping to a range is
// done here rather than by a library distribution, whose results differ
// between standard libraries, so that a seed gives the same design anywhere.
class Random {
public:
    explicit Random(uint32_t seed) : m_engine(seed) {}
    int between(int low, int high) { return low + int(m_engine() % uint32_t(high - low + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    template <class T>
    const T& pick(const std::vector<T>& items) {
        return items[std::size_t(between(0, int(items.size()) - 1))];
    }

private:
    std::mt19937 m_engine;
};

// Captions keep to what a caption can hold and still be read back: no
// double quote (captions are written verbatim), no comma (the reader splits
// the call at every comma, quoted or not), and no call names or block words
// that the reader looks for anywhere on a line. Blanks at either end, ";"
// and ":" inside the quotes, the lock marker as plain caption text and
// Windows-1252 letters all belong to a caption.
std::string randomCaption(Random& r) {
    static const std::vector<std::string> words{
        "OK",  "Cancel", "Caf\xE9", "\x93open\x94", "Gr\xF6\xDF" "e", "a;b", "x: y", "(1)", "=FW_Locked",
        "50%", "#1",     "|",       "C:\\temp",      "tab\there",     "&File", "--", "\xA9 2024"};
    std::string caption;
    const int count = r.between(1, 3);
    for (int i = 0; i < count; ++i) {
        if (i) caption += ' ';
        caption += r.pick(words);
    }
    if (r.chance(10)) caption = "  " + caption + " ";
    return caption;
}

// Window titles also avoid "=": a constant-form opening line holding one is
// taken for the variable form.
std::string randomTitle(Random& r) {
    static const std::vector<std::string> words{"Main", "Options", "Caf\xE9", "Setup (1)", "a;b", "Step: 2", "\xA9"};
    return r.pick(words) + " " + std::to_string(r.between(0, 99));
}

// A flag value made of whole rows of the kind, as ticking items gives.
uint32_t randomFlags(Random& r, const FlagTable& table, GadgetKind kind) {
    uint32_t bits = 0;
    for (const FlagRow* row : table.rowsOf(kind))
        if (r.chance(30)) bits |= row->value;
    return bits;
}

// Where objects of a window can go: on the window (0) or on a page, in a
// Container or in a ScrollArea, with the nesting depth of that place.
struct Place {
    int32_t containerId = 0;
    int depth = 0;
};

constexpr int kDeepestPlace = 4;

class DesignGenerator {
public:
    DesignGenerator(uint32_t seed, test::ProjectBuilder& p) : m_r(seed), m_p(p) { m_fontsAsDrawn = m_r.chance(40); }

    void build() {
        const int windows = m_r.between(1, 3);
        for (int w = 0; w < windows; ++w) {
            if (w > 0)
                m_p.addWindow(randomTitle(m_r), int16_t(m_r.between(200, 900)), int16_t(m_r.between(150, 700)),
                              randomFlags(m_r, m_p.model.catalog.flags, K::Window));
            else if (m_r.chance(50))
                m_p.setWindowGeometry(1, int16_t(m_r.between(0, 300)), int16_t(m_r.between(0, 300)),
                                      int16_t(m_r.between(200, 900)), int16_t(m_r.between(150, 700)));
            buildWindow();
        }
        if (!m_fontsAsDrawn) applyFonts();
        addComments();
        addLocks();
        addHandWrittenLines();
    }

private:
    void buildWindow() {
        m_places.assign(1, Place{});
        m_onPlace.clear();
        const int objects = m_r.between(4, 16);
        for (int i = 0; i < objects; ++i) addObject();
    }

    // The toolbox kinds; a Splitter needs two free objects on its place.
    GadgetKind randomKind() {
        static const std::vector<GadgetKind> kinds = [] {
            std::vector<GadgetKind> out;
            for (const KindInfo& info : kindCatalog())
                if (info.onToolbox) out.push_back(info.kind);
            return out;
        }();
        // Containers come more often, so that designs nest.
        if (m_r.chance(20)) return m_r.pick(std::vector<GadgetKind>{K::Panel, K::Container, K::ScrollArea});
        return m_r.pick(kinds);
    }

    void addObject() {
        const Place place = m_r.chance(35) ? Place{} : m_r.pick(m_places);
        GadgetKind kind = randomKind();
        std::vector<std::string>& free = m_onPlace[place.containerId];
        if (free.size() >= 2 && m_r.chance(8)) kind = K::Splitter;
        if (kind == K::Splitter && free.size() < 2) kind = K::Button;
        if (place.depth >= kDeepestPlace && hasGadgetList(kind)) kind = K::Text;

        const FlagTable& flags = m_p.model.catalog.flags;
        const Offset offset = containerOffset(m_p.model, place.containerId, m_p.toolkit);
        DrawnObject drawn;
        drawn.kind = kind;
        drawn.parent = place.containerId;
        drawn.x = int16_t(offset.x + m_r.between(-20, 400));
        drawn.y = int16_t(offset.y + m_r.between(-20, 300));
        drawn.width = int16_t(m_r.between(5, 300));
        drawn.height = int16_t(m_r.between(5, 200));
        drawn.flags = randomFlags(m_r, flags, kind);

        switch (kind) {
        case K::Button:
        case K::String:
        case K::CheckBox:
        case K::Frame3D:
        case K::Text:
        case K::Option:
            if (m_r.chance(85)) drawn.caption = randomCaption(m_r);
            break;
        case K::Web:
            if (m_r.chance(50)) drawn.caption = m_r.pick(std::vector<std::string>{"http://example.org/a;b", "about:home"});
            break;
        case K::ExplorerTree:
        case K::ExplorerList:
        case K::ExplorerCombo:
            drawn.caption = m_r.pick(std::vector<std::string>{"C:\\", "D:\\Caf\xE9\\", "*.kx"});
            break;
        case K::Date:
            if (m_r.chance(50)) drawn.caption = m_r.pick(std::vector<std::string>{"%dd.%mm.%yyyy", "Time: %hh:%ii"});
            break;
        case K::Calendar:
            // An expression, written without quotes.
            if (m_r.chance(50)) drawn.caption = m_r.pick(std::vector<std::string>{"Date()", "today", "StartDate()"});
            break;
        case K::Spin:
        case K::TrackBar:
        case K::ProgressBar:
            drawn.minimum = m_r.between(-50, 50);
            drawn.maximum = m_r.between(0, 1000);
            break;
        case K::ScrollBar:
            drawn.minimum = m_r.between(-50, 50);
            drawn.maximum = m_r.between(0, 1000);
            drawn.third = m_r.between(0, 20);  // 0 becomes 1 when rendered
            break;
        case K::ScrollArea:
            drawn.splitFirst = std::to_string(m_r.between(100, 2000));
            drawn.splitSecond = std::to_string(m_r.between(100, 2000));
            drawn.maximum = m_r.between(1, 30);
            break;
        case K::HyperLink:
            drawn.caption = m_r.pick(std::vector<std::string>{"http://example.org", "mailto:me@example.org"});
            drawn.color = uint32_t(m_r.between(0, 0xFFFFFF));
            break;
        case K::Splitter: {
            // Two objects drawn before it on its own place become its children.
            std::size_t first = std::size_t(m_r.between(0, int(free.size()) - 1));
            std::size_t second = std::size_t(m_r.between(0, int(free.size()) - 2));
            if (second >= first) ++second;
            // The first child is the one that stands first in the file.
            if (second < first) std::swap(first, second);
            drawn.splitFirst = free[first];
            drawn.splitSecond = free[second];
            free.erase(free.begin() + std::ptrdiff_t(second));
            free.erase(free.begin() + std::ptrdiff_t(first));
            break;
        }
        default:
            break;
        }

        const LineIter line = m_p.add(drawn);
        m_objects.push_back(line);
        if (kind != K::Splitter && !hasGadgetList(kind)) free.push_back(line->constant);
        if (kind == K::Container || kind == K::ScrollArea) m_places.push_back({line->containerId, place.depth + 1});

        if (kind == K::Panel) {
            const int pages = m_r.between(1, 4);
            for (int page = 2; page <= pages; ++page) m_p.addTab(line, randomCaption(m_r));
            for (const DesignLine& l : m_p.model.lines)
                if (l.kind == K::PanelTab && l.parentId == line->containerId)
                    m_places.push_back({l.containerId, place.depth + 1});
        }
        if (kind == K::ListIcon) {
            const LineIter first = m_p.firstColumnOf(line);
            if (m_r.chance(70)) {
                m_p.project.setGeometry(first, 0, 0, int16_t(m_r.between(20, 200)), 0);
                m_p.setCaption(first, randomCaption(m_r));
            }
            const int more = m_r.between(0, 3);
            for (int c = 0; c < more; ++c) m_p.addColumn(line, randomCaption(m_r), int16_t(m_r.between(10, 150)));
        }
        if ((kind == K::ButtonImage || kind == K::Image) && m_r.chance(75)) {
            // The project option may change between pictures; each object
            // keeps the form it was given.
            if (m_r.chance(25)) {
                ProjectOptions options = m_p.model.options;
                options.includeBinaryBitmaps ^= 1;
                m_p.setOptions(options);
            }
            static const std::vector<std::string> files{"pics/open.bmp", "pics/logo.png", "pics/photo.jpg",
                                                        "pics/ICON.PNG", "pics/Caf\xE9.bmp"};
            m_p.setImage(line, m_r.pick(files), m_r.between(8, 64), m_r.between(8, 64));
        }
        if (m_r.chance(10) && hasQuotedCaption(kind)) m_p.setCaption(line, "");
        // One font given while drawing, so that later objects of the same
        // place are drawn below objects that already have their font line.
        if (m_fontsAsDrawn && fontCanGoOn(*line) && m_r.chance(35)) {
            const uint32_t color = kind == K::HyperLink ? line->fontColor : 0;
            m_p.setFont(line, "Verdana", 11, 0x100, color);
        }
    }

    // Kinds whose caption is written between double quotes, so that it may
    // be empty. (A Calendar's or Scintilla gadget's caption is an expression,
    // a picture's caption its file, which changes only with the picture.)
    static bool hasQuotedCaption(GadgetKind kind) {
        const auto layout = creationArguments(kind);
        return std::find(layout.begin(), layout.end(), Argument::Caption) != layout.end();
    }

    // Fonts go on in any order, some objects get a second font that
    // replaces the first, so fonts end up declared that no object uses any
    // more: opening the file must keep the numbers its declarations give.
    void applyFonts() {
        struct Font {
            const char* name;
            int32_t size;
            uint32_t style;
        };
        static const std::vector<Font> fonts{
            {"Arial", 10, 0x100}, {"Courier New", 9, 0x200 | 0x4}, {"Tahoma", 8, 0}, {"Segoe UI", 12, 0x100 | 0x200 | 0x4}};
        std::vector<LineIter> targets;
        for (auto it = m_p.model.lines.begin(); it != m_p.model.lines.end(); ++it)
            if (it->isObject && fontCanGoOn(*it) && m_r.chance(30)) targets.push_back(it);
        for (std::size_t i = targets.size(); i > 1; --i) std::swap(targets[i - 1], targets[std::size_t(m_r.between(0, int(i) - 1))]);
        for (LineIter it : targets) {
            // A HyperLink's font colour is its link colour, which its line
            // holds; applying a font does not render the line again, so the
            // font keeps the link's colour here.
            const uint32_t color = it->kind == K::HyperLink ? it->fontColor : 0;
            const int times = m_r.chance(20) ? 2 : 1;
            for (int i = 0; i < times; ++i) {
                const Font& f = m_r.pick(fonts);
                m_p.setFont(it, f.name, f.size, f.style, color);
            }
        }
    }

    static bool fontCanGoOn(const DesignLine& l) { return takesFont(l.kind); }

    // Lines that stand for an object in the file (not a hidden first
    // column), plus the gadget-list closes and the windows' open lines.
    std::vector<LineIter> writtenObjectLines(bool withStructure) {
        std::vector<LineIter> out;
        for (auto it = m_p.model.lines.begin(); it != m_p.model.lines.end(); ++it) {
            if (it->firstColumn) continue;
            if (it->isObject || (withStructure && (it->kind == K::CloseGadgetList || it->kind == K::Window)))
                out.push_back(it);
        }
        return out;
    }

    // A comment typed behind a line; some lines are rendered again after it,
    // which keeps the comment and drops the blanks before it.
    void addComments() {
        static const std::vector<std::string> comments{"; note", ";with, commas, \"and quotes\"", "; x = 1 : y",
                                                       ";", "; Caf\xE9"};
        for (LineIter line : writtenObjectLines(true)) {
            if (!m_r.chance(15)) continue;
            m_p.editedByHand().lines.mutableIterator(line)->text += (m_r.chance(50) ? " " : "") + m_r.pick(comments);
            if (line->isObject && m_r.chance(50)) m_p.setCaption(line, line->caption);
        }
    }

    void addLocks() {
        for (LineIter line : writtenObjectLines(false)) {
            if (!m_r.chance(15)) continue;
            m_p.setLock(line, true);
        }
    }

    // Code typed between the objects of a window procedure. A lock marker in
    // the comment of such a line locks it too when the file is read.
    void addHandWrittenLines() {
        struct Hand {
            const char* text;
            bool locked;
        };
        static const std::vector<Hand> hands{
            {"Debug \"x\"", false},
            {"", false},
            {"; a comment, with a comma", false},
            {"If ready = 1 : Debug \"one\" : EndIf", false},
            {"\tDebug \"tab\"", false},
            {"count = count + 1 ;=FW_Locked", true},
            {"SetGadgetState(#Gadget_9, 1)", false},
        };
        for (LineIter before : writtenObjectLines(true)) {
            if (before->kind == K::Window || !m_r.chance(12)) continue;
            const Hand& hand = m_r.pick(hands);
            DesignLine line;
            line.text = hand.text;
            line.locked = hand.locked ? 1 : 0;
            DesignModel& file = m_p.editedByHand();
            file.lines.insert(file.lines.mutableIterator(before), line);
        }
        // At the end of the program, above the options block: a label, or a
        // block left open, which indent what follows.
        if (m_r.chance(40)) {
            auto options = std::find_if(m_p.model.lines.begin(), m_p.model.lines.end(),
                                        [](const DesignLine& l) { return l.optionLine == 1; });
            DesignLine line;
            line.text = m_r.pick(std::vector<std::string>{"Finish:", "If done", "Repeat"});
            DesignModel& file = m_p.editedByHand();
            file.lines.insert(file.lines.mutableIterator(options), line);
        }
    }

    Random m_r;
    test::ProjectBuilder& m_p;
    std::vector<Place> m_places;
    std::map<int32_t, std::vector<std::string>> m_onPlace;  // objects free to become a Splitter's children
    std::vector<LineIter> m_objects;
    bool m_fontsAsDrawn = false;
};

// What the designs held, over all seeds, so that a change of the generator
// cannot quietly stop covering a case.
struct Coverage {
    std::set<int> kinds;
    int deepestNesting = 0;
    int panelsWithSeveralPages = 0;
    std::set<uint32_t> borderFlags;  // Container and ScrollArea flag values
    int fonts = 0, embeddedPictures = 0, picturesByName = 0, splitters = 0;
    int projectsWithSeveralWindows = 0, anyProjects = 0, constantProjects = 0;
    int comments = 0, locks = 0, handWritten = 0;

    void add(const DesignModel& m) {
        std::map<int32_t, const DesignLine*> containers;
        for (const DesignLine& l : m.lines)
            if (l.containerId) containers.try_emplace(l.containerId, &l);
        std::map<int32_t, int> pages;
        bool inWindow = false;
        for (const DesignLine& l : m.lines) {
            if (l.kind == K::Window) inWindow = true;
            if (l.kind == K::GadgetListEnd) inWindow = false;
            if (l.locked) ++locks;
            if (!l.isObject) {
                const std::string code = codePart(l.text);
                if (inWindow && l.kind == K::Plain && !startsWith(code, "SetGadgetFont(") &&
                    !startsWith(code, "RegisterGadgetEvent("))
                    ++handWritten;
                continue;
            }
            kinds.insert(code(l.kind));
            if (l.kind == K::PanelTab) ++pages[l.parentId];
            if (l.kind == K::Container || l.kind == K::ScrollArea) borderFlags.insert(l.flagBits);
            if (l.kind == K::Splitter) ++splitters;
            if ((l.kind == K::ButtonImage || l.kind == K::Image) && !l.caption.empty())
                ++(l.includeBinary ? embeddedPictures : picturesByName);
            if (!withoutLockMarker(trailingComment(l.text)).empty() &&
                trimBlanks(withoutLockMarker(trailingComment(l.text))) != ";")
                ++comments;
            int depth = 0;
            for (int32_t parent = l.parentId; parent != 0; ++depth) {
                auto it = containers.find(parent);
                parent = it == containers.end() ? 0 : it->second->parentId;
            }
            deepestNesting = std::max(deepestNesting, depth);
        }
        for (const auto& [panel, count] : pages) panelsWithSeveralPages += count > 1;
        fonts += int(m.fonts.size());
        projectsWithSeveralWindows += m.windows.size() > 1;
        ++(m.options.useAnyMode ? anyProjects : constantProjects);
    }
};

// What opening reads into the model and saving then writes.
struct Reopened {
    DesignModel model;
    test::RecordingToolkit toolkit;
    std::string bytes;
};

// Opens the file with a toolkit whose disk holds the pictures the design
// was given.
void reopen(const std::string& path, const test::RecordingToolkit& built, Reopened& out) {
    out.toolkit.pictures = built.pictures;
    out.toolkit.tabStripHeight = built.tabStripHeight;
    SilentListener listener;
    clearProject(out.model);
    openProject(out.model, path, out.toolkit, listener);
    // Opening ends with a refresh of the Code Viewer, which re-indents.
    reindent(out.model);
    out.bytes = projectFileBytes(out.model);
    // A running designer then builds the previews; without a toolkit that
    // step is done here.
    test::markPreviewsBuilt(out.model);
}

// Container numbers only link children to parents. The designer hands them
// out in the order objects are drawn, the reader in file order, so both
// models are renumbered in line order before they are compared.
void renumberContainers(DesignModel& model) {
    std::map<int32_t, int32_t> renumbered;
    for (DesignLine& line : model.lines)
        if (line.containerId != 0) {
            auto [it, added] = renumbered.try_emplace(line.containerId, int32_t(renumbered.size() + 1));
            line.containerId = it->second;
        }
    for (DesignLine& line : model.lines)
        if (line.parentId != 0) {
            auto it = renumbered.find(line.parentId);
            line.parentId = it == renumbered.end() ? -line.parentId : it->second;
        }
}

// An image object without a picture file is written with "0" for its
// picture: the number it was given when drawn is not in the file.
void forgetNumbersOfMissingPictures(DesignModel& model) {
    for (DesignLine& line : model.lines)
        if ((line.kind == K::ButtonImage || line.kind == K::Image) && line.isObject && line.caption.empty())
            line.maximum = 0;
}

TEST(RoundTripProperty, RandomDesignsSurviveSavingAndOpening) {
    test::ScratchFolder folder;
    const std::string path = folder.file("design.kx");
    // What the file does not hold is not compared:
    // - what only a running designer holds: widget numbers, toolkit handles
    //   (the picture in `minimum` of image objects included), tree items and
    //   walk marks (modelDifference leaves them out), and what building the
    //   previews sets (reopen does that step);
    // - the event-procedure option, which new objects take from the
    //   settings and which the options block does not record;
    // - the kinds' name counters: the designer counts the names it drew, the
    //   reader the names in the file that fit each mask; both draw unused
    //   names;
    // - container numbers as such (both models are renumbered in line
    //   order) and the picture number of an image object without a picture.
    const test::CompareOptions compare;
    Coverage coverage;

    for (uint32_t seed : kSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Random choice(seed ^ 0x5EEDu);
        test::ProjectBuilder p(/*useAny=*/choice.chance(50), /*eventProcedures=*/choice.chance(40));
        ProjectOptions options = p.model.options;
        options.includeBinaryBitmaps = choice.chance(50) ? 1 : 0;
        options.includeXPSkins = choice.chance(30) ? 1 : 0;
        p.setOptions(options);
        DesignGenerator(seed, p).build();
        coverage.add(p.model);

        const std::string first = p.save();
        folder.write("design.kx", first);
        Reopened opened;
        reopen(path, p.toolkit, opened);

        EXPECT_TRUE(test::sameBytes("second save", first, opened.bytes));
        DesignModel built = p.model;
        forgetNumbersOfMissingPictures(built);
        renumberContainers(built);
        renumberContainers(opened.model);
        EXPECT_EQ(test::modelDifference(built, opened.model, compare), "");
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "first failing seed " << seed << "; its file:\n" << first;
            return;
        }
    }

    for (const KindInfo& info : kindCatalog()) {
        if (info.kind != K::Window) {
            EXPECT_TRUE(coverage.kinds.count(code(info.kind))) << "kind " << code(info.kind);
        }
    }
    EXPECT_GE(coverage.deepestNesting, 4);  // a page, in a Container, in a ScrollArea, ...
    EXPECT_GE(coverage.panelsWithSeveralPages, 10);
    for (uint32_t border : {0u, 1u, 2u, 4u, 8u}) EXPECT_TRUE(coverage.borderFlags.count(border)) << border;
    EXPECT_GE(coverage.fonts, 20);
    EXPECT_GE(coverage.embeddedPictures, 10);
    EXPECT_GE(coverage.picturesByName, 10);
    EXPECT_GE(coverage.splitters, 10);
    EXPECT_GE(coverage.projectsWithSeveralWindows, 10);
    EXPECT_GE(coverage.anyProjects, 10);
    EXPECT_GE(coverage.constantProjects, 10);
    EXPECT_GE(coverage.comments, 20);
    EXPECT_GE(coverage.locks, 20);
    EXPECT_GE(coverage.handWritten, 20);
}

}  // namespace
}  // namespace fw
