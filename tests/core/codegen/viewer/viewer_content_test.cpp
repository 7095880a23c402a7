/*
 * Checks what the viewer takes from a model's line list and what becomes of that text when it is
 * coloured. Lines become items, one each, up to the first options line; the item list, the count,
 * the joined text and the index of the current line all have to agree on that cut. The later tests
 * feed items through the tokenizer, first to see which bytes survive and then to show that
 * colouring a single line gives the same result as colouring the whole text.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/codegen/viewer/tokenizer.h"
#include "core/codegen/viewer/viewer_content.h"
#include "support/golden_check.h"
#include "support/model_builder.h"

namespace fw {
namespace {

// The option mark is a field set by the caller; the text alone does not make a line part of the
// options block here.
DesignLine textLine(const std::string& text, int16_t optionLine = 0) {
    DesignLine l;
    l.text = text;
    l.optionLine = optionLine;
    return l;
}

// A window with a container: its close line carries a note for the viewer,
// and the options block at the end is left out.
DesignModel projectWithOptions() {
    DesignModel m;
    // Goes in before the window is added, so that it is the first line and the window's line the
    // second.
    m.lines.append(textLine("Procedure Open_Window_0()"));
    test::addWindow(m, 1, "#Window_0");
    // Second line of the list, which is the window's own. It gets its text by hand, while the line
    // closing the window's gadget list stays empty and turns up as the empty item in the expected
    // list.
    auto it = std::next(m.lines.begin());
    it->text = "  If OpenWindow(#Window_0, 5, 5, 400, 200, \"W\")";
    DesignLine container = test::object(GadgetKind::Container, 1, "#Container_0", 0, 1);
    container.text = "    ContainerGadget(#Container_0, 0, 0, 100, 100)";
    test::put(m, container);
    DesignLine close = test::closeList(1, 1);
    close.text = "    CloseGadgetList()";
    // Kept apart from the text, so the viewer has to join the two: "    CloseGadgetList()" and
    // this note become one item.
    close.viewerNote = "  ; #Container_0";
    test::put(m, close);
    m.lines.append(textLine("EndProcedure"));
    m.lines.append(textLine("; IDE Options = Korvex Formwright v4.30 Alpha 17 build 1621", 1));
    m.lines.append(textLine("; FW_UseKX_Any = 0", 1));
    // Carries no option mark, yet must not be shown. It proves that the items stop at the first
    // marked line instead of merely leaving out the marked ones.
    m.lines.append(textLine("; after the block"));
    return m;
}

TEST(ViewerContent, ItemsStopBeforeTheOptionsBlockAndCarryNotes) {
    DesignModel m = projectWithOptions();
    const std::vector<std::string> expected = {
        "Procedure Open_Window_0()",
        "  If OpenWindow(#Window_0, 5, 5, 400, 200, \"W\")",
        "    ContainerGadget(#Container_0, 0, 0, 100, 100)",
        "    CloseGadgetList()  ; #Container_0",
        "",  // end of the window's gadget list: never saved, but shown
        "EndProcedure",
    };
    EXPECT_EQ(viewerItems(m.lines), expected);
    EXPECT_EQ(viewerItemCount(m.lines), expected.size());
    // The joined text has CR LF between items and none after the last. The empty item therefore
    // shows as two line breaks in a row before EndProcedure.
    EXPECT_EQ(viewerText(m.lines),
              "Procedure Open_Window_0()\r\n  If OpenWindow(#Window_0, 5, 5, 400, 200, \"W\")\r\n"
              "    ContainerGadget(#Container_0, 0, 0, 100, 100)\r\n    CloseGadgetList()  ; #Container_0\r\n"
              "\r\nEndProcedure");
}

TEST(ViewerContent, WithoutOptionsBlockEveryLineIsShown) {
    DesignModel m;
    m.lines.append(textLine("a"));
    // Has no text of its own, so the item consists of the note alone.
    DesignLine column;
    column.firstColumn = 1;  // never saved, still shown with its note
    column.viewerNote = "; Column 1";
    m.lines.append(column);
    // An empty last line still counts as an item: the text ends in a line break with nothing after
    // it, and the count is 3.
    m.lines.append(textLine(""));
    EXPECT_EQ(viewerText(m.lines), "a\r\n; Column 1\r\n");
    EXPECT_EQ(viewerItemCount(m.lines), 3u);
}

// Two ways to have nothing to show: no lines at all, and an options line in first place. In the
// second the unmarked "End" after it stays out as well.
TEST(ViewerContent, EmptyListOrOptionsFirstShowsNothing) {
    DesignModel m;
    EXPECT_EQ(viewerItemCount(m.lines), 0u);
    EXPECT_EQ(viewerText(m.lines), "");
    EXPECT_FALSE(viewerItemOfCurrentLine(m.lines));
    m.lines.append(textLine("; IDE Options = x", 1));
    m.lines.append(textLine("End"));
    EXPECT_TRUE(viewerItems(m.lines).empty());
}

TEST(ViewerContent, CurrentLineMapsToItsItem) {
    DesignModel m = projectWithOptions();
    // Items and lines run in step from the start, so the line three steps after the first, the
    // CloseGadgetList line, is item 3 counted from zero.
    m.lines.setCurrent(std::next(m.lines.begin(), 3));
    EXPECT_EQ(viewerItemOfCurrentLine(m.lines), std::optional<std::size_t>(3));
    m.lines.setCurrent(std::prev(m.lines.end()));  // past the options block
    EXPECT_FALSE(viewerItemOfCurrentLine(m.lines));
    // The end position stands for no current line, and the answer is empty just as for a line
    // beyond the cut.
    m.lines.setCurrent(m.lines.end());
    EXPECT_FALSE(viewerItemOfCurrentLine(m.lines));
}

TEST(ViewerContent, ShownTextIsWhatTheTokenizerGivesBack) {
    struct Case {
        const char* situation;
        std::string item;
        std::string shown;
    };
    // CR and LF inside an item each become one blank, so "a\r\nendif" shows two blanks between the
    // words, whereas other control bytes vanish. The row with the zero byte passes a length, since
    // the string would otherwise end at that byte and the cut would not be tested.
    const Case cases[] = {
        {"plain-object-line", "    ButtonGadget(#B, 1, 2, 3, 4, \"a; b\")", "    ButtonGadget(#B, 1, 2, 3, 4, \"a; b\")"},
        {"keywords-in-canonical-case", "  endif ; endif stays", "  EndIf ; endif stays"},
        {"keyword-in-a-string-kept", "x = \"endif\"", "x = \"endif\""},
        {"control-bytes-dropped", "a\x01" "b\x02 c", "ab c"},
        {"line-break-inside-item", "If a\r\nendif\n", "If a  EndIf "},
        {"zero-byte-ends-item", std::string("Global a\0 endif", 16), "Global a"},
        {"codepage-letters-kept", "; caf\xe9 \x80", "; caf\xe9 \x80"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(viewerShownText(c.item), c.shown) << c.situation;
        // The widget colours the shown text again; it must come back as it is.
        EXPECT_EQ(viewerShownText(c.shown), c.shown) << c.situation;
    }
}

// Everything the tokenizer carries from one step to the next starts afresh
// after a line break, so colouring a viewer line on its own gives the colours
// the whole text gives it. The widget relies on that to colour line by line.
TEST(ViewerContent, EachLineColoursAloneAsInTheWholeText) {
    // Stores one colour entry per byte instead of per piece, so the comparison does not depend on
    // where pieces are cut.
    struct Colouring final : TokenSink {
        std::string bytes;
        std::vector<std::pair<ColourClass, bool>> colours;  // one per byte, line breaks left out
        void piece(std::string_view text, ColourClass colour, bool bold) override {
            for (char c : text) {
                // Line breaks have to be left out because the line-by-line run never hands them to
                // the tokenizer; counting them would shift each later byte of the whole-text run.
                if (c == '\r' || c == '\n') continue;
                bytes += c;
                colours.emplace_back(colour, bold);
            }
        }
    };
    namespace fs = std::filesystem;
    std::vector<fs::path> sources = test::filesWithExtension(fs::path(FW_GOLDEN_DIR) / "codegen", ".kx");
    for (const fs::path& p : test::filesWithExtension(fs::path(FW_FIXTURES_DIR) / "viewer", ".kx")) sources.push_back(p);
    // An empty or misplaced folder would let the loop pass without comparing anything.
    ASSERT_GE(sources.size(), 3u);
    for (const fs::path& source : sources) {
        SCOPED_TRACE(source.filename().string());
        auto bytes = test::readBytes(source);
        ASSERT_TRUE(bytes);
        Colouring whole;
        tokenize(*bytes, whole);
        Colouring byLine;
        std::size_t from = 0;
        // The bound includes the size itself, so a text ending in a line break still yields its
        // empty last line. The loop is left through the break below once no further line break is
        // found.
        while (from <= bytes->size()) {
            std::size_t end = bytes->find_first_of("\r\n", from);
            std::string_view line = std::string_view(*bytes).substr(from, end == std::string::npos ? std::string::npos : end - from);
            tokenize(line, byLine);
            if (end == std::string::npos) break;
            // Steps over CR LF as one break and over a lone CR or LF as one byte. For "a\r\nb" the
            // break is at 1, so the next line starts at 3.
            from = end + ((*bytes)[end] == '\r' && end + 1 < bytes->size() && (*bytes)[end + 1] == '\n' ? 2 : 1);
        }
        // Bytes and sizes are compared before the colours, so that one index means the same byte
        // in both runs and stays in range.
        ASSERT_EQ(byLine.bytes, whole.bytes);
        ASSERT_EQ(byLine.colours.size(), whole.colours.size());
        for (std::size_t i = 0; i < whole.colours.size(); ++i)
            ASSERT_EQ(byLine.colours[i], whole.colours[i]) << "at byte " << i << " of the shown text";
    }
}

}  // namespace
}  // namespace fw
