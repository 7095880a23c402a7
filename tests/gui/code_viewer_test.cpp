// The Code Viewer widget: what it shows of a project, how it colours it,
// what a one-line refresh touches, what Copy hands out.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include <fstream>
#include <string>
#include <vector>

#include "core/codegen/source_file.h"
#include "core/design/change_record.h"
#include "core/codegen/viewer/rtf_document.h"
#include "core/codegen/viewer/tokenizer.h"
#include "core/codegen/viewer/viewer_content.h"
#include "core/model/design_model.h"
#include "core/files/source_reader.h"
#include "gui/qt_toolkit.h"
#include "gui/text_convert.h"
#include "gui/workbench/code_highlighter.h"
#include "gui/workbench/code_viewer.h"

using namespace fw;
using fw::gui::CodeViewer;
using fw::gui::toQString;

namespace {

// Drives the viewer the way the shell's listener does.
class ViewerListener : public SilentListener {
public:
    // Both references are kept, not copied, so the model and the viewer must outlive the listener.
    // The test that uses it declares them first, and they are therefore destroyed after it.
    ViewerListener(DesignModel& model, CodeViewer& viewer) : m_model(model), m_viewer(viewer) {}
    void lineTextChanged(std::size_t lineIndex) override { m_viewer.refreshViewerLine(m_model.lines, lineIndex); }
    void linesChanged() override {
        // Indentation is settled in the model before the viewer reads it. The other way round, the
        // viewer would go on showing the old leading spaces until something else refreshed it.
        reindent(m_model);
        m_viewer.refreshViewer(m_model.lines);
    }

private:
    DesignModel& m_model;
    CodeViewer& m_viewer;
};

// Fourteen colours no two classes share, so a format tells its class.
ViewerColours distinctColours() {
    ViewerColours c;
    c.backgroundColor = 0xE0F0F0;
    // The text colours differ only in the lowest byte, 1 to 13. The eye cannot tell them apart but
    // a QColor comparison can. They start at 1 because 0 is black, the colour a character without
    // any format reports, so a missing format cannot pass for one of these.
    c.normalTextColor = 0x000001;
    c.basicKeywordColor = 0x000002;
    c.commentColor = 0x000003;
    c.constantColor = 0x000004;
    c.stringColor = 0x000005;
    c.vornKeywordColor = 0x000006;
    c.asmKeywordColor = 0x000007;
    c.operatorColor = 0x000008;
    c.structureColor = 0x000009;
    c.numberColor = 0x00000A;
    c.pointerColor = 0x00000B;
    c.separatorColor = 0x00000C;
    c.labelColor = 0x00000D;
    return c;
}

// There is no default branch, so a compiler can warn when a class is added to the enum and not
// mapped here. White for Placeholder is not among the values of distinctColours.
uint32_t colourFor(const ViewerColours& c, ColourClass k) {
    switch (k) {
    case ColourClass::Placeholder: return 0xFFFFFF;
    case ColourClass::Normal: return c.normalTextColor;
    case ColourClass::Keyword: return c.basicKeywordColor;
    case ColourClass::Comment: return c.commentColor;
    case ColourClass::Constant: return c.constantColor;
    case ColourClass::String: return c.stringColor;
    case ColourClass::FunctionCall: return c.vornKeywordColor;
    case ColourClass::Assembler: return c.asmKeywordColor;
    case ColourClass::Operator: return c.operatorColor;
    case ColourClass::Structure: return c.structureColor;
    case ColourClass::Number: return c.numberColor;
    case ColourClass::Pointer: return c.pointerColor;
    case ColourClass::Separator: return c.separatorColor;
    case ColourClass::Label: return c.labelColor;
    }
    return 0;
}

// The lowest byte is red and the third byte is blue, the reverse of the usual RRGGBB notation.
// 0xE0F0F0 gives red 240, green 240, blue 224.
QColor qColour(uint32_t bgr) { return QColor(int(bgr & 255), int((bgr >> 8) & 255), int((bgr >> 16) & 255)); }

// The format the block's layout gives the character at pos.
QTextCharFormat formatAt(const QTextBlock& block, int pos) {
    // Syntax colours sit in the layout's additional formats, not in the character formats of the
    // document's text, so a QTextCursor would not see them. Ranges are half open: start 2 with
    // length 2 covers positions 2 and 3.
    for (const QTextLayout::FormatRange& r : block.layout()->formats())
        if (pos >= r.start && pos < r.start + r.length) return r.format;
    // A position outside the ranges gets a default format, black and not bold. None of the
    // distinct colours is black, so an uncoloured character fails the comparison.
    return {};
}

// Colour class and boldness of every byte of a line, from the core tokenizer.
struct ByteColours final : TokenSink {
    std::vector<std::pair<ColourClass, bool>> colours;
    void piece(std::string_view text, ColourClass colour, bool bold) override {
        // One entry goes in for each byte, so the index into colours is the byte offset in the
        // line. This relies on the pieces arriving in text order and without gaps; a bold "If"
        // adds two equal entries.
        colours.insert(colours.end(), text.size(), {colour, bold});
    }
};

// The note is kept apart from the text: the viewer shows it after the line, though it is no part
// of the line itself. An optionLine of 0 means an ordinary line, and 1 marks the options block
// that ends what is shown.
DesignLine textLine(std::string text, std::string note = {}, int16_t optionLine = 0) {
    DesignLine l;
    l.text = std::move(text);
    l.viewerNote = std::move(note);
    l.optionLine = optionLine;
    return l;
}

// A model of numbered lines, ending in an options block.
void fillNumbered(DesignModel& m, int count) {
    // Line i lands at index i, so list index and viewer block number agree. Tests rely on that
    // when they look up a block by the index of a line.
    for (int i = 0; i < count; ++i)
        m.lines.append(textLine("  SetGadgetText(#Text_" + std::to_string(i) + ", \"line " + std::to_string(i) + "\") ; " +
                                std::to_string(i)));
    // These two lines are in the list but not in the viewer. With a count of 3 the list holds five
    // lines and the viewer shows three blocks, and index 3 is the first one without a block.
    m.lines.append(textLine("; IDE Options = Korvex Formwright v4.30 Alpha 17 build 1621", {}, 1));
    m.lines.append(textLine("; FW_UseKX_Any = 0", {}, 1));
}

// The iterator is found by stepping from the beginning, so index must not go past the size of the
// list.
void makeCurrent(DesignModel& m, std::size_t index) { m.lines.setCurrent(std::next(m.lines.begin(), std::ptrdiff_t(index))); }

// What the document tells about a block that a replacement of another block must not change.
struct BlockState {
    int revision;
    // The address is kept for comparison only. The same address afterwards means the block kept
    // its layout object and was not removed and made anew.
    QTextLayout* layout;
    int lineCount;
    QList<QTextLayout::FormatRange> formats;
    QString text;
};

BlockState stateOf(const QTextBlock& b) {
    // The formats and the text are copied, so the snapshot still holds the old values after the
    // document has changed. The line count depends on the layout having been done, which is why
    // the caller takes snapshots of a viewer already on screen.
    return {b.revision(), b.layout(), b.layout()->lineCount(), b.layout()->formats(), b.text()};
}

// Ranges are compared pairwise in their order, so the same colours split into other ranges count
// as different. Comparing the sizes first keeps the index valid for both lists.
bool sameFormats(const QList<QTextLayout::FormatRange>& a, const QList<QTextLayout::FormatRange>& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].start != b[i].start || a[i].length != b[i].length || a[i].format != b[i].format) return false;
    return true;
}

}  // namespace

// QtTest runs each private slot as a test of its own, with init before it and cleanup after it. A
// slot whose name ends in _data supplies the rows for the slot named before the suffix. Apart from
// the folder, the tests share no members: each builds its own lines and viewer.
class CodeViewerTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir* m_folder = nullptr;

private slots:
    void init() {
        m_folder = new QTemporaryDir;
        QVERIFY(m_folder->isValid());
        // Anything written under a relative path during a test lands in the temporary folder and
        // goes away with it.
        QVERIFY(QDir::setCurrent(m_folder->path()));
    }
    void cleanup() {
        // Destroying the QTemporaryDir removes the folder and its contents from disk. The next
        // init creates a new one, so no test finds the files of the one before.
        delete m_folder;
        m_folder = nullptr;
    }

    void showsTheFileBodyUpToTheOptionsBlockWithNotes() {
        // By now init has changed the current directory, so a relative FW_GOLDEN_DIR would no
        // longer lead to the file.
        const std::string path = std::string(FW_GOLDEN_DIR) + "/codegen/every_kind_constant.kx";
        // Binary mode keeps the "\r\n" pairs on each platform; the splitting below searches for
        // exactly those two characters.
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        QVERIFY(!bytes.empty());

        DesignModel model;
        gui::QtToolkit toolkit;
        CodeViewer viewer{ViewerColours{}};
        // The listener must exist before the project is opened. The test does not refresh the
        // viewer itself, so what is compared below got there through the listener's calls.
        ViewerListener listener(model, viewer);
        openProject(model, path, toolkit, listener);

        // The file's lines before the options block, in order.
        std::vector<std::string> fileLines;
        // Splits at "\r\n" and stops before the options block. For "a\r\nb" the first round finds
        // end 1 and takes "a", from becomes 3, and the second round finds no line end, takes "b"
        // and leaves.
        for (std::size_t from = 0;;) {
            std::size_t end = bytes.find("\r\n", from);
            std::string line = bytes.substr(from, end == std::string::npos ? std::string::npos : end - from);
            // Calling rfind with position 0 can only match at the start of the line, so this is a
            // test for a prefix. The same words further along in a line do not end the loop.
            if (line.rfind("; IDE Options = ", 0) == 0) break;
            fileLines.push_back(line);
            if (end == std::string::npos) break;
            from = end + 2;
        }
        // Guards against a split that ended too early, which would leave the comparison below with
        // next to nothing to compare.
        QVERIFY(fileLines.size() > 100);

        // Every written line shows as read (keywords in their canonical case)
        // with its note; the markers the file never holds show their note alone.
        QTextBlock block = viewer.document()->begin();
        std::size_t fileLine = 0;
        int notes = 0;
        for (const DesignLine& line : model.lines) {
            if (line.optionLine == 1) break;
            QVERIFY2(block.isValid(), "fewer viewer lines than lines before the options block");
            // Two sorts of line exist in the model only: those of kind GadgetListEnd and those
            // with firstColumn 1. They are checked against their own text and must not advance
            // fileLine, or each later line would be compared with the wrong one.
            const bool written = line.kind != GadgetKind::GadgetListEnd && line.firstColumn != 1;
            std::string expected = written ? fileLines.at(fileLine++) : line.text;
            expected += line.viewerNote;
            notes += line.viewerNote.empty() ? 0 : 1;
            // The expected text goes through viewerShownText because the viewer shows keywords in
            // canonical case, while fileLines still holds the spelling of the file.
            QCOMPARE(block.text(), toQString(viewerShownText(expected)));
            block = block.next();
        }
        // The loop only proves that the viewer has enough lines. This check and the next one prove
        // that neither the viewer nor the file has any left over.
        QVERIFY2(!block.isValid(), "more viewer lines than lines before the options block");
        QCOMPARE(fileLine, fileLines.size());
        QVERIFY(notes >= 3);
        QCOMPARE(viewer.itemCount(), std::size_t(viewer.document()->blockCount()));

        const QString shown = viewer.toPlainText();
        QVERIFY(!shown.contains(QStringLiteral("IDE Options")));
        QVERIFY(shown.contains(QStringLiteral("\nCompilerEndIf\n")));  // the file has "CompilerEndif"
        QVERIFY(!shown.contains(QStringLiteral("CompilerEndif")));
        QVERIFY(shown.contains(QStringLiteral("CloseGadgetList()  ; #Panel_0")));
        // Letters of the code page arrive as the characters they stand for.
        const std::string accented = "\xe9";
        // This comparison would also hold if the letter were missing from both sides. The check
        // after it demands that the letter is shown, and together they prove that the file has it
        // too.
        QCOMPARE(bytes.find(accented) != std::string::npos, shown.contains(QChar(0xE9)));
        QVERIFY(shown.contains(QChar(0xE9)));
    }

    // Lines coming and going in several places at once (a drawn object and
    // its declaration) are replaced where they change; the text is always
    // the list's, however the changes fall.
    void refreshAfterScatteredChangesShowsTheList() {
        CurrentList<DesignLine> lines;
        auto add = [&](const std::string& text, CurrentList<DesignLine>::iterator before) {
            DesignLine l;
            l.text = text;
            return lines.insert(before, l);
        };
        for (int i = 0; i < 400; ++i) add("Debug " + std::to_string(i), lines.end());
        CodeViewer viewer(ViewerColours{});
        viewer.refreshViewer(lines);
        // A fixed seed makes each run do the same edits, so a failure can be repeated. The
        // arithmetic wraps at 32 bits, and the shift drops the low bits, which vary least in such
        // a generator. The first call turns 7 into 3429651764, shifts that to 13397077 and returns
        // 77, so the first round makes 1 + 77 % 4 = 2 edits.
        uint32_t seed = 7;
        auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 8) % 1000; };
        for (int round = 0; round < 60; ++round) {
            const int edits = 1 + int(next() % 4);
            for (int e = 0; e < edits; ++e) {
                // The remainder picks an existing line, never the end. It needs a list that is not
                // empty, which the size check on erasing below ensures.
                auto at = std::next(lines.begin(), std::ptrdiff_t(next() % lines.size()));
                switch (next() % 4) {
                case 0: add("New " + std::to_string(round) + " " + std::to_string(e), at); break;
                case 1:
                    if (lines.size() > 2) lines.erase(at);
                    break;
                // The text is changed in place and nothing announces it, so the refresh has to
                // find the difference by itself.
                case 2: at->text += " changed"; break;
                default:
                    // The same iterator serves for five inserts, so it has to stay valid while
                    // lines are put in before it. The new lines end up in the order 0 to 4,
                    // directly above the line it points to.
                    for (int k = 0; k < 5; ++k) add("Block " + std::to_string(k), at);
                    break;
                }
            }
            // One refresh covers the whole round, so up to four unrelated places may have changed
            // since the viewer last saw the list.
            viewer.refreshViewer(lines);
            QString expected;
            for (const DesignLine& l : lines) {
                // A separator goes before each line but the first. Testing expected alone would
                // not do: after an empty first line it is still empty at the second, and that
                // separator would be lost. Comparing addresses settles that case.
                if (!expected.isEmpty() || &l != &*lines.begin()) expected += QChar::ParagraphSeparator;
                expected += toQString(viewerShownText(l.text));
            }
            QCOMPARE(viewer.document()->blockCount(), int(lines.size()));
            QCOMPARE(viewer.document()->toPlainText(), expected.replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
        }
    }

    // Records applied block by block: lines inserted at the top, after the
    // last line and into an empty viewer, removed at either end, and a line
    // rewritten after others came above it; each time the viewer shows what
    // a viewer filled afresh shows.
    void recordsApplyAtTheEdgesOfTheText() {
        CurrentList<DesignLine> lines;
        // Logging is switched on before any line is added, because the steps below build their
        // records from this log.
        lines.keepComings();
        auto line = [](const std::string& text) {
            DesignLine l;
            l.text = text;
            return l;
        };
        CodeViewer viewer(ViewerColours{});
        // The viewer has to be on screen here. A hidden one puts records aside instead of applying
        // them, as the next test shows.
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        viewer.refreshViewer(lines);
        // One step: whatever the list logged since the last, as the door publishes it.
        auto step = [&](std::vector<const DesignLine*> rewritten = {}) {
            // The log is taken once for each step, so a record holds only what happened since the
            // step before. Rewritten lines are not taken from it; the caller has to name them.
            const auto comings = lines.takeComings();
            ChangeRecord record;
            record.linesRemoved = comings.went;
            std::vector<ChangeRecord::LineIter> came(comings.came.begin(), comings.came.end());
            record.linesInserted = orderInsertions(lines, came);
            record.linesRewritten = std::move(rewritten);
            viewer.applyRecord(lines, record);
            // A second viewer, filled in one go, is the yardstick. The record is right if applying
            // it leaves the same text as starting over.
            CodeViewer fresh(ViewerColours{});
            fresh.refreshViewer(lines);
            return viewer.toPlainText() == fresh.toPlainText() && viewer.itemCount() == lines.size();
        };
        auto first = lines.append(line("Debug 1"));
        QVERIFY(step());  // into an empty viewer
        lines.append(line("Debug 2"));
        QVERIFY(step());  // after the last line
        // After these two inserts the list reads "; top", "; second", "Debug 1", "Debug 2". Both
        // new lines come in one record, as a run above the old first block.
        lines.insert(lines.begin(), line("; top"));
        lines.insert(std::next(lines.begin()), line("; second"));
        QVERIFY(step());  // a run at the top
        // The iterator from the first append is still in use after two inserts above it. Its line
        // has moved from index 0 to index 2, so the rewrite must find it by identity and not by
        // its old place.
        first->text = "Debug one";
        QVERIFY(step({&*first}));  // the old first line keeps its block
        lines.erase(lines.begin());
        lines.erase(std::prev(lines.end()));
        QVERIFY(step());  // both ends
        while (!lines.empty()) lines.erase(lines.begin());
        QVERIFY(step());  // every line
        // Two viewers could agree and both be wrong, so the empty text is also checked outright.
        QCOMPARE(viewer.toPlainText(), QString());
    }

    // Out of sight the viewer leaves its text alone and keeps what the
    // steps did; shown, it applies that once, and a line that came and went
    // meanwhile never reaches it.
    void aHiddenViewerAppliesTheStepsItMissedWhenShown() {
        CurrentList<DesignLine> lines;
        lines.keepComings();
        auto line = [](const std::string& text) {
            DesignLine l;
            l.text = text;
            return l;
        };
        for (int i = 0; i < 20; ++i) lines.append(line("Debug " + std::to_string(i)));
        // The log of the twenty appends is thrown away, since the refresh below brings those lines
        // in. Left there, the first step would report them as inserted a second time.
        lines.takeComings();
        QWidget window;
        // As a child of the window the viewer can be hidden and shown on its own, and the window
        // deletes it.
        auto* viewer = new CodeViewer(ViewerColours{}, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        viewer->refreshViewer(lines);
        viewer->hide();
        const QString before = viewer->toPlainText();
        auto step = [&](std::vector<const DesignLine*> rewritten = {}) {
            const auto comings = lines.takeComings();
            ChangeRecord record;
            record.linesRemoved = comings.went;
            std::vector<ChangeRecord::LineIter> came(comings.came.begin(), comings.came.end());
            record.linesInserted = orderInsertions(lines, came);
            record.linesRewritten = std::move(rewritten);
            // Unlike in the test before, nothing is compared after a step, because a hidden viewer
            // is meant to lag behind the list.
            viewer->applyRecord(lines, record);
        };
        auto fifth = std::next(lines.begin(), 5);
        fifth->text = "Debug five";
        step({&*fifth});
        // Both inserts go into one step. The line is then erased in the next, so the steps put
        // aside mention a line that no longer exists when they are applied.
        auto passing = lines.insert(std::next(lines.begin(), 8), line("; passing"));
        lines.insert(std::next(lines.begin(), 3), line("; staying"));
        step();
        lines.erase(passing);
        // The list is back at twenty lines: "; staying" came and "Debug 0" went. It now begins
        // "Debug 1", "Debug 2", "; staying", "Debug 3", and "Debug five" stands at index 5.
        lines.erase(lines.begin());
        step();
        QCOMPARE(viewer->toPlainText(), before);  // no work while hidden
        QVERIFY(viewer->hasPendingSteps());
        viewer->show();
        // No events are processed between show and this check, so the missed steps have to be
        // applied within show itself.
        QVERIFY(!viewer->hasPendingSteps());
        CodeViewer fresh(ViewerColours{});
        fresh.refreshViewer(lines);
        QCOMPARE(viewer->toPlainText(), fresh.toPlainText());
    }

    void emptyListEmptiesTheViewer() {
        DesignModel model;
        fillNumbered(model, 3);
        CodeViewer viewer{ViewerColours{}};
        viewer.refreshViewer(model.lines);
        QCOMPARE(viewer.document()->blockCount(), 3);
        model.lines.clear();
        viewer.refreshViewer(model.lines);
        QCOMPARE(viewer.toPlainText(), QString());
        // The item count is checked and not the block count, because an empty QTextDocument still
        // has one block.
        QCOMPARE(viewer.itemCount(), std::size_t(0));
    }

    void formatsOfALineFollowTheTokenizer() {
        const ViewerColours colours = distinctColours();
        DesignModel model;
        model.lines.append(textLine("Procedure Open_Window_0()"));
        model.lines.append(textLine("  if a = 1 ; note"));
        // Packs many token classes into one line. The semicolon inside the string must not start a
        // comment; the one after the closing bracket must.
        model.lines.append(textLine("    ButtonGadget(#Button_0, 10, %1010 | $FF, *p\\x, \"Save; all\") ;=FW_Locked"));
        model.lines.append(textLine("Image1:"));
        model.lines.append(textLine("EndProcedure"));
        makeCurrent(model, 1);

        CodeViewer viewer(colours);
        viewer.resize(700, 300);
        viewer.refreshViewer(model.lines);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        for (int b = 0; b < 5; ++b) {
            const QTextBlock block = viewer.document()->findBlockByNumber(b);
            // Colouring may come only once the event loop runs, so each block is waited for before
            // its formats are read.
            QVERIFY(QTest::qWaitFor([&] { return viewer.highlighter().isHighlighted(block); }));
        }

        // The If line, read as the editor reads it: keyword, variable, operator, number, comment.
        const QTextBlock ifLine = viewer.document()->findBlockByNumber(1);
        QCOMPARE(ifLine.text(), QStringLiteral("  If a = 1 ; note"));
        struct Expected {
            int pos;
            uint32_t colour;
            bool bold;
        };
        // Positions count from 0 in "  If a = 1 ; note": the keyword is at 2 and 3, the variable
        // at 5, the operator at 7, the number at 9, and the comment runs from 11 to its last
        // letter at 16.
        const Expected ifLineColours[] = {
            {2, colours.basicKeywordColor, true},  {3, colours.basicKeywordColor, true},
            {5, colours.normalTextColor, false},   {7, colours.operatorColor, false},
            {9, colours.numberColor, false},       {11, colours.commentColor, false},
            {16, colours.commentColor, false},
        };
        for (const Expected& e : ifLineColours) {
            const QTextCharFormat f = formatAt(ifLine, e.pos);
            QCOMPARE(f.foreground().color(), qColour(e.colour));
            QCOMPARE(f.fontWeight() == QFont::Bold, e.bold);
        }

        // Every character of every line carries its class's colour and weight.
        for (int b = 0; b < 5; ++b) {
            const QTextBlock block = viewer.document()->findBlockByNumber(b);
            const std::string line = gui::fromQString(block.text());
            ByteColours expected;
            tokenize(line, expected);
            // The tokenizer has to account for each byte. If it skipped one, the entries after it
            // would be shifted and the index below would read the wrong class.
            QCOMPARE(expected.colours.size(), line.size());
            // The position serves both as a byte offset and as a character index. That works
            // because these lines are plain ASCII, one byte to a character.
            for (int pos = 0; pos < int(line.size()); ++pos) {
                const auto [colour, bold] = expected.colours[std::size_t(pos)];
                const QTextCharFormat f = formatAt(block, pos);
                if (f.foreground().color() != qColour(colourFor(colours, colour)) || (f.fontWeight() == QFont::Bold) != bold)
                    QFAIL(qPrintable(QStringLiteral("line %1, column %2 (%3): not coloured as %4")
                                         .arg(b)
                                         .arg(pos)
                                         .arg(block.text().mid(pos, 1))
                                         .arg(QString::fromLatin1(colourClassName(colour).data()))));
            }
        }
        // The editor's font and background.
        QCOMPARE(viewer.font().pointSize(), colours.editorFontSize);
        QCOMPARE(viewer.viewport()->palette().color(QPalette::Base), qColour(colours.backgroundColor));
    }

    void fillingColoursOnlyWhatIsInView() {
        DesignModel model;
        fillNumbered(model, 2000);
        CodeViewer viewer{ViewerColours{}};
        viewer.resize(600, 300);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        makeCurrent(model, 0);
        viewer.refreshViewer(model.lines);
        QVERIFY(QTest::qWaitFor([&] { return viewer.highlighter().highlightedCount() > 0; }));
        const int shownFirst = viewer.highlighter().highlightedCount();
        QVERIFY(shownFirst < 100);  // a screenful, not 2,000 lines
        QVERIFY(viewer.highlighter().isHighlighted(viewer.document()->findBlockByNumber(0)));

        // Scrolling far down colours the lines that come into view.
        makeCurrent(model, 1500);
        viewer.selectCurrentLine(model.lines);
        const QTextBlock far = viewer.document()->findBlockByNumber(1500);
        QVERIFY(QTest::qWaitFor([&] { return viewer.highlighter().isHighlighted(far); }));
        QVERIFY(!far.layout()->formats().isEmpty());
        QVERIFY(viewer.highlighter().highlightedCount() < 2 * shownFirst + 10);
    }

    void oneLineRefreshLeavesEveryOtherBlockUntouched_data() {
        QTest::addColumn<QString>("newText");
        QTest::newRow("longer") << QStringLiteral("  SetGadgetText(#Text_5, \"a much longer line than before\") ; 5 and more");
        QTest::newRow("shorter") << QStringLiteral("  x = 5");
        QTest::newRow("emptied") << QString();
        // The viewer shows this as "  EndIf", so its text differs from the model's even straight
        // after the refresh. The comparison below therefore goes through viewerShownText.
        QTest::newRow("keyword-case") << QStringLiteral("  endif");
    }
    void oneLineRefreshLeavesEveryOtherBlockUntouched() {
        QFETCH(QString, newText);
        DesignModel model;
        fillNumbered(model, 60);
        makeCurrent(model, 5);
        CodeViewer viewer{ViewerColours{}};
        viewer.resize(600, 400);
        viewer.refreshViewer(model.lines);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        const QTextBlock target = viewer.document()->findBlockByNumber(5);
        const QTextBlock after = target.next();
        // The snapshots must not be taken while colouring is still under way, or formats that
        // arrive late would look like damage done by the refresh.
        QVERIFY(QTest::qWaitFor([&] { return viewer.highlighter().isHighlighted(after); }));

        std::vector<BlockState> before;
        for (QTextBlock b = viewer.document()->begin(); b.isValid(); b = b.next()) before.push_back(stateOf(b));

        // The spies are attached after the viewer has been filled and shown, so they record only
        // what the refresh of one line sets off.
        QSignalSpy changes(viewer.document(), &QTextDocument::contentsChange);
        QSignalSpy blockUpdates(viewer.document()->documentLayout(), &QAbstractTextDocumentLayout::updateBlock);
        const int targetStart = target.position();

        std::next(model.lines.begin(), 5)->text = gui::fromQString(newText);
        viewer.refreshViewerLine(model.lines, 5);

        QCOMPARE(viewer.document()->blockCount(), int(before.size()));
        const QTextBlock replaced = viewer.document()->findBlockByNumber(5);
        QCOMPARE(replaced.text(), toQString(viewerShownText(gui::fromQString(newText))));
        QCOMPARE(replaced.layout(), before[5].layout);  // the same block, its text replaced
        // There is no waiting here: the line must have its colours by the time refreshViewerLine
        // returns. An emptied line has no characters to colour, hence the condition on the next
        // check.
        QVERIFY(viewer.highlighter().isHighlighted(replaced));
        if (!newText.isEmpty()) QVERIFY(!replaced.layout()->formats().isEmpty());
        int n = 0;
        for (QTextBlock b = viewer.document()->begin(); b.isValid(); b = b.next(), ++n) {
            if (n == 5) continue;
            const BlockState now = stateOf(b);
            QCOMPARE(now.text, before[std::size_t(n)].text);
            QCOMPARE(now.revision, before[std::size_t(n)].revision);
            QCOMPARE(now.layout, before[std::size_t(n)].layout);
            QVERIFY2(now.lineCount == before[std::size_t(n)].lineCount, qPrintable(QStringLiteral("line %1 laid out again").arg(n)));
            QVERIFY2(sameFormats(now.formats, before[std::size_t(n)].formats), qPrintable(QString::number(n)));
        }
        // What the document reported changed lies inside the replaced line.
        const int targetEnd = targetStart + std::max<int>(int(before[5].text.size()), replaced.length() - 1);
        for (const QList<QVariant>& change : changes) {
            const int from = change.at(0).toInt();
            QVERIFY(from >= targetStart);
            // The signal carries the position, the characters removed and the characters added.
            // The larger of the two counts gives the reach, and one more is allowed for the
            // separator at the end of the block.
            QVERIFY(from + std::max(change.at(1).toInt(), change.at(2).toInt()) <= targetEnd + 1);
        }
        for (const QList<QVariant>& update : blockUpdates)
            QCOMPARE(update.at(0).value<QTextBlock>().blockNumber(), 5);
        // And the current line is selected.
        QCOMPARE(viewer.textCursor().selectionStart(), replaced.position());
        QCOMPARE(viewer.textCursor().selectionEnd(), replaced.position() + replaced.length() - 1);
    }

    void refreshOfALineNotShownOnlyMovesTheSelection() {
        DesignModel model;
        fillNumbered(model, 10);
        CodeViewer viewer{ViewerColours{}};
        makeCurrent(model, 2);
        viewer.refreshViewer(model.lines);
        const QString shown = viewer.toPlainText();
        std::next(model.lines.begin(), 10)->text = "; IDE Options = changed";
        makeCurrent(model, 10);
        viewer.refreshViewerLine(model.lines, 10);
        QCOMPARE(viewer.toPlainText(), shown);
        QVERIFY(!viewer.textCursor().hasSelection());
    }

    void selectCurrentLineSelectsItsBlockAndScrollsToIt() {
        DesignModel model;
        fillNumbered(model, 1000);
        CodeViewer viewer{ViewerColours{}};
        viewer.resize(500, 300);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        makeCurrent(model, 0);
        viewer.refreshViewer(model.lines);
        QCOMPARE(viewer.verticalScrollBar()->value(), 0);

        // Jumps far down, back up near the top and then to the last line shown, so scrolling is
        // tried in both directions and at the end of the text.
        for (std::size_t index : {std::size_t(700), std::size_t(3), std::size_t(999)}) {
            makeCurrent(model, index);
            viewer.selectCurrentLine(model.lines);
            const QTextBlock block = viewer.document()->findBlockByNumber(int(index));
            const QTextCursor cursor = viewer.textCursor();
            QCOMPARE(cursor.selectionStart(), block.position());
            QCOMPARE(cursor.selectionEnd(), block.position() + block.length() - 1);
            QCOMPARE(cursor.selectedText(), block.text());
            QVERIFY(viewer.viewport()->rect().contains(viewer.cursorRect()));
            // The selection runs to the end of the line, yet the view must stay at the left edge.
            QCOMPARE(viewer.horizontalScrollBar()->value(), 0);
        }
        // The current line in the options block: nothing is selected.
        makeCurrent(model, 1000);
        viewer.selectCurrentLine(model.lines);
        QVERIFY(!viewer.textCursor().hasSelection());
    }

    // Lines announced one by one, in and out of order, and current lines
    // asked for before and after lines came in, land on their own blocks.
    void lineByLineAndAfterInsertionsTheRightBlocksAreFound() {
        DesignModel model;
        fillNumbered(model, 60);
        CodeViewer viewer{ViewerColours{}};
        makeCurrent(model, 0);
        viewer.refreshViewer(model.lines);
        auto asFresh = [&] {
            CodeViewer fresh{ViewerColours{}};
            fresh.refreshViewer(model.lines);
            return fresh.toPlainText();
        };
        auto selectsBlock = [&](std::size_t index) {
            const QTextBlock block = viewer.document()->findBlockByNumber(int(index));
            return viewer.textCursor().selectedText() == block.text() &&
                   viewer.textCursor().selectionStart() == block.position();
        };
        // The order goes forward, back, forward and back again, so a viewer that searches on from
        // the block it found last is also asked for lines above it.
        for (std::size_t index : {40u, 42u, 10u, 41u, 58u, 1u}) {
            std::next(model.lines.begin(), std::ptrdiff_t(index))->text = "  Changed(" + std::to_string(index) + ")";
            viewer.refreshViewerLine(model.lines, index);
            QCOMPARE(viewer.toPlainText(), asFresh());
        }
        model.lines.insert(std::next(model.lines.begin(), 5), textLine("  Inserted()"));
        makeCurrent(model, 30);
        viewer.refreshViewer(model.lines);
        QCOMPARE(viewer.toPlainText(), asFresh());
        QVERIFY(selectsBlock(30));
        for (std::size_t index : {31u, 2u, 45u, 30u}) {
            makeCurrent(model, index);
            viewer.selectCurrentLine(model.lines);
            QVERIFY(selectsBlock(index));
        }
        // Takes away a line above both the inserted one and the current one, so the numbers shift
        // back by one from index 3 on.
        model.lines.erase(std::next(model.lines.begin(), 3));
        makeCurrent(model, 30);
        viewer.refreshViewer(model.lines);
        QVERIFY(selectsBlock(30));
        std::next(model.lines.begin(), 44)->text = "  Changed again()";
        viewer.refreshViewerLine(model.lines, 44);
        QCOMPARE(viewer.toPlainText(), asFresh());
        makeCurrent(model, 44);
        viewer.selectCurrentLine(model.lines);
        QVERIFY(selectsBlock(44));
    }

    void selectionBarSelectsWholeLines() {
        DesignModel model;
        fillNumbered(model, 30);
        CodeViewer viewer{ViewerColours{}};
        viewer.resize(500, 300);
        viewer.refreshViewer(model.lines);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QWidget* bar = viewer.childAt(2, viewer.viewport()->geometry().top() + 5);
        // The widget near the left edge must be the bar: neither the viewport itself nor anything
        // inside it.
        QVERIFY(bar && bar != viewer.viewport() && !viewer.viewport()->isAncestorOf(bar));

        auto middleOf = [&](int blockNumber) {
            const QTextBlock b = viewer.document()->findBlockByNumber(blockNumber);
            // cursorRect answers in viewport coordinates while the mouse events need those of the
            // bar, so the point travels by way of global coordinates. Only its y is used.
            const QPoint inViewport(0, viewer.cursorRect(QTextCursor(b)).center().y());
            return bar->mapFromGlobal(viewer.viewport()->mapToGlobal(inViewport));
        };
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(3, middleOf(2).y()));
        QCOMPARE(viewer.textCursor().selectedText(), viewer.document()->findBlockByNumber(2).text());

        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(3, middleOf(4).y()));
        QTest::mouseMove(bar, QPoint(3, middleOf(6).y()));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(3, middleOf(6).y()));
        const QTextBlock first = viewer.document()->findBlockByNumber(4);
        const QTextBlock last = viewer.document()->findBlockByNumber(6);
        QCOMPARE(viewer.textCursor().selectionStart(), first.position());
        QCOMPARE(viewer.textCursor().selectionEnd(), last.position() + last.length() - 1);
    }

    void copyPutsPlainTextAndRichTextOnTheClipboard() {
        const ViewerColours colours = distinctColours();
        DesignModel model;
        model.lines.append(textLine("Procedure Open_Window_0()"));
        // Braces and the backslash have a meaning of their own in RTF, and the two bytes above 127
        // need converting, so this line tries the escaping as well as the plain text.
        model.lines.append(textLine("  TextGadget(#Text_0, 5, 5, 80, 20, \"{caf\xe9} C:\\temp \x80\")", {}));
        model.lines.append(textLine("  CloseGadgetList()", "  ; #Panel_0"));
        model.lines.append(textLine("  if x : endif"));
        model.lines.append(textLine("EndProcedure"));
        makeCurrent(model, 1);
        CodeViewer viewer(colours);
        viewer.resize(600, 300);
        viewer.refreshViewer(model.lines);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QClipboard* clipboard = QApplication::clipboard();

        // One line, by the keyboard.
        clipboard->clear();
        viewer.setFocus();
        // No selection is made by hand. The refresh has already selected the current line, index
        // 1, and that is what gets copied.
        QTest::keyClick(&viewer, Qt::Key_C, Qt::ControlModifier);
        const std::string line = viewerItemText(*std::next(model.lines.begin(), 1));
        const QMimeData* data = clipboard->mimeData();
        QVERIFY(data);
        QCOMPARE(data->text(), toQString(line));
        QVERIFY(data->hasFormat(QStringLiteral("text/rtf")));
        QCOMPARE(data->data(QStringLiteral("text/rtf")).toStdString(), rtfDocument(line, colours));

        // Three lines, from the context menu; keywords as shown, notes included.
        QTextCursor cursor(viewer.document()->findBlockByNumber(2));
        cursor.setPosition(viewer.document()->findBlockByNumber(4).position(), QTextCursor::KeepAnchor);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        viewer.setTextCursor(cursor);
        clipboard->clear();
        // The caller owns the menu that createStandardContextMenu returns, so the unique_ptr
        // deletes it when the test ends.
        std::unique_ptr<QMenu> menu(viewer.createStandardContextMenu());
        QAction* copy = menu->findChild<QAction*>(QStringLiteral("edit-copy"));
        QVERIFY(copy && copy->isEnabled());
        copy->trigger();
        // The rich text is built from lines joined by "\r\n", while the plain text on the
        // clipboard is expected with a bare "\n". The two "endif" and "if" of the model appear
        // here as they are shown, "EndIf" and "If".
        const std::string lines = "  CloseGadgetList()  ; #Panel_0\r\n  If x : EndIf\r\nEndProcedure";
        data = clipboard->mimeData();
        QVERIFY(data);
        QCOMPARE(data->text(), toQString("  CloseGadgetList()  ; #Panel_0\n  If x : EndIf\nEndProcedure"));
        QCOMPARE(data->data(QStringLiteral("text/rtf")).toStdString(), rtfDocument(lines, colours));
        QCOMPARE(viewer.selectedRtf(), rtfDocument(lines, colours));
    }
};

// Provides main with the QApplication that widgets need and runs the slots. The include after it
// brings in the meta-object code, which is needed there because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(CodeViewerTest)
#include "code_viewer_test.moc"
