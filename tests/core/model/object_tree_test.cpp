/*
 * Checks how rebuildObjectTree turns the windows and the flat list of lines into indented entries
 * numbered from 0 without gaps. The index ties an entry to the tree on screen: a rebuild asks the
 * toolkit for the state kept under each index and must give it back to the same item. So the tests
 * build once, set states, and build again.
 */
#include "core/model/object_tree.h"

#include <gtest/gtest.h>

#include "support/model_builder.h"
#include "support/recording_toolkit.h"

namespace fw {
namespace {

using test::object;
using test::put;

// Puts depth, text and state into one string, so a whole tree is compared at once: an expanded
// entry at depth 1 reads as two spaces, its text and " +".
std::vector<std::string> render(const std::vector<TreeEntry>& tree) {
    std::vector<std::string> out;
    for (const TreeEntry& e : tree)
        out.push_back(std::string(std::size_t(e.depth) * 2, ' ') + e.text + (e.expanded ? " +" : ""));
    return out;
}

TEST(ObjectTree, CaptionsConstantsNestingAndWindowNine) {
    DesignModel m;
    test::RecordingToolkit tk;
    test::addWindow(m, 1, "#Window_0", "Main");
    test::addWindow(m, 9, "#Window_9", "Ninth");
    test::addWindow(m, 2, "#Window_1", "Tools");
    put(m, object(GadgetKind::Button, 1, "#Button_0"));
    DesignLine ok = object(GadgetKind::Button, 1, "#Button_1");
    ok.caption = "OK";
    put(m, ok);
    put(m, object(GadgetKind::Panel, 1, "#Panel_0", 0, 1));
    DesignLine tab = object(GadgetKind::PanelTab, 1, "#Panel_0", 1, 2);
    tab.caption = "Tab 1";
    put(m, tab);
    DesignLine sci = object(GadgetKind::Scintilla, 1, "#Scintilla_0", 2);
    sci.caption = "@ScintillaCallBack()";  // a Scintilla always shows its name
    put(m, sci);
    put(m, test::closeList(1, 1));
    put(m, object(GadgetKind::Text, 9, "#Text_9"));
    put(m, object(GadgetKind::Text, 2, "#Text_0"));

    auto tree = rebuildObjectTree(m, tk);
    // Window 9 and its text are left out, though that window stands between the two others. An
    // object without a caption shows its constant, and the panel's closing line gives no entry.
    EXPECT_EQ(render(tree), (std::vector<std::string>{"Main", "  #Button_0", "  OK", "  #Panel_0", "    Tab 1",
                                                      "      #Scintilla_0", "Tools", "  #Text_0"}));
    for (std::size_t i = 0; i < tree.size(); ++i) EXPECT_EQ(tree[i].treeIndex, int32_t(i));
    // Main and the five entries below it take 0 to 5, so Tools, the last window added, gets 6.
    EXPECT_EQ(m.windows.back().treeIndex, 6);
}

// Past 65,536 items every index is still its own: the states the Objects
// viewer hands back land on the item they were read from.
TEST(ObjectTree, SeventyThousandObjectsKeepTheirOwnIndicesAndStates) {
    DesignModel m;
    test::RecordingToolkit tk;
    test::addWindow(m, 1, "#Window_0", "Main");
    const int count = 70000;
    // Each in turn before the window's list end, as put() would place it.
    auto end = std::next(put(m, object(GadgetKind::Button, 1, "#Button_0")));
    for (int i = 1; i < count; ++i) m.lines.insert(end, object(GadgetKind::Button, 1, "#Button_" + std::to_string(i)));
    auto tree = rebuildObjectTree(m, tk);
    // The one extra entry is the window's own.
    ASSERT_EQ(tree.size(), std::size_t(count) + 1);
    for (std::size_t i = 0; i < tree.size(); ++i) ASSERT_EQ(tree[i].treeIndex, int32_t(i)) << i;

    // The state is stored under the index from the first build, so after the second exactly item
    // 40000 may be expanded; an index shared by two items would expand another one as well.
    tk.treeStates[tree[40000].treeIndex] = 2;
    tree = rebuildObjectTree(m, tk);
    for (std::size_t i = 0; i < tree.size(); ++i) ASSERT_EQ(tree[i].expanded, i == 40000) << i;
}

TEST(ObjectTree, ExpandedItemsStayExpandedAndCurrentStays) {
    DesignModel m;
    test::RecordingToolkit tk;
    test::addWindow(m, 1, "#Window_0", "Main");
    put(m, object(GadgetKind::Container, 1, "#Container_0", 0, 1));
    auto button = put(m, object(GadgetKind::Button, 1, "#Button_0", 1));
    put(m, test::closeList(1, 1));
    rebuildObjectTree(m, tk);
    // The rebuild walks the lines, so the current one is set beforehand to show that it is put
    // back.
    m.lines.setCurrent(button);
    tk.treeStates = {{0, 2}, {1, 2}};  // the user expanded the window and the container
    auto tree = rebuildObjectTree(m, tk);
    EXPECT_EQ(render(tree), (std::vector<std::string>{"Main +", "  #Container_0 +", "    #Button_0"}));
    EXPECT_EQ(m.lines.current(), button);
    // Keeping the saved states does not ask the tree again.
    tk.treeStates.clear();
    // The toolkit has no states left, so both plus signs can only come from what the previous
    // rebuild saved.
    EXPECT_EQ(render(rebuildObjectTree(m, tk, true)), render(tree));
    DesignModel empty;
    EXPECT_TRUE(rebuildObjectTree(empty, tk).empty());
}

}  // namespace
}  // namespace fw
