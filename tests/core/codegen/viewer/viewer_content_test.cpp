#include <gtest/gtest.h>

#include "core/codegen/viewer/viewer_content.h"
#include "support/model_builder.h"

namespace fw {
namespace {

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
    m.lines.append(textLine("Procedure Open_Window_0()"));
    test::addWindow(m, 1, "#Window_0");
    auto it = std::next(m.lines.begin());
    it->text = "  If OpenWindow(#Window_0, 5, 5, 400, 200, \"W\")";
    DesignLine container = test::object(GadgetKind::Container, 1, "#Container_0", 0, 1);
    container.text = "    ContainerGadget(#Container_0, 0, 0, 100, 100)";
    test::put(m, container);
    DesignLine close = test::closeList(1, 1);
    close.text = "    CloseGadgetList()";
    close.viewerNote = "  ; #Container_0";
    test::put(m, close);
    m.lines.append(textLine("EndProcedure"));
    m.lines.append(textLine("; IDE Options = Korvex Formwright v4.30 Alpha 17 build 1621", 1));
    m.lines.append(textLine("; FW_UseKX_Any = 0", 1));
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
    EXPECT_EQ(viewerText(m.lines),
              "Procedure Open_Window_0()\r\n  If OpenWindow(#Window_0, 5, 5, 400, 200, \"W\")\r\n"
              "    ContainerGadget(#Container_0, 0, 0, 100, 100)\r\n    CloseGadgetList()  ; #Container_0\r\n"
              "\r\nEndProcedure");
}

TEST(ViewerContent, WithoutOptionsBlockEveryLineIsShown) {
    DesignModel m;
    m.lines.append(textLine("a"));
    DesignLine column;
    column.firstColumn = 1;  // never saved, still shown with its note
    column.viewerNote = "; Column 1";
    m.lines.append(column);
    m.lines.append(textLine(""));
    EXPECT_EQ(viewerText(m.lines), "a\r\n; Column 1\r\n");
    EXPECT_EQ(viewerItemCount(m.lines), 3u);
}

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
    m.lines.setCurrent(std::next(m.lines.begin(), 3));
    EXPECT_EQ(viewerItemOfCurrentLine(m.lines), std::optional<std::size_t>(3));
    m.lines.setCurrent(std::prev(m.lines.end()));  // past the options block
    EXPECT_FALSE(viewerItemOfCurrentLine(m.lines));
    m.lines.setCurrent(m.lines.end());
    EXPECT_FALSE(viewerItemOfCurrentLine(m.lines));
}

}  // namespace
}  // namespace fw
