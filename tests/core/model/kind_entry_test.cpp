#include "core/model/kind_entry.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/model/kind_table.h"
#include "support/model_builder.h"

namespace fw {
namespace {

// The next name that no line of the test's few lines holds as its constant.
std::string nextName(std::vector<KindEntry>& entries, const CurrentList<DesignLine>& lines, GadgetKind kind,
                     bool useAny) {
    return nextConstantName(
        entries,
        [&](const std::string& name) {
            return std::any_of(lines.begin(), lines.end(), [&](const DesignLine& l) { return l.constant == name; });
        },
        kind, useAny);
}


using test::object;

struct NamingCase {
    const char* situation;
    std::vector<GadgetKind> drawn;  // kinds drawn in order
    bool useAny;
    std::vector<std::string> taken;  // names already in the project
    std::string buttonMask, stringMask;
    std::vector<std::string> expected;
};

void PrintTo(const NamingCase& c, std::ostream* os) { *os << c.situation; }

class NextConstantNameTest : public ::testing::TestWithParam<NamingCase> {};

TEST_P(NextConstantNameTest, DrawsNamesInOrder) {
    const NamingCase& c = GetParam();
    DesignModel m;
    if (!c.buttonMask.empty()) findKindEntry(m.catalog.entries, GadgetKind::Button)->mask = c.buttonMask;
    if (!c.stringMask.empty()) findKindEntry(m.catalog.entries, GadgetKind::String)->mask = c.stringMask;
    for (const std::string& t : c.taken) {
        DesignLine hand;  // a hand-written line still holds the name
        hand.constant = t;
        m.lines.append(hand);
    }
    std::vector<std::string> got;
    for (GadgetKind k : c.drawn) {
        got.push_back(nextName(m.catalog.entries, m.lines, k, c.useAny));
        m.lines.append(object(k, 1, got.back()));
    }
    EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextConstantNameTest,
    ::testing::Values(
        NamingCase{"default-masks-number-from-zero",
                   {GadgetKind::Button, GadgetKind::Button, GadgetKind::String},
                   false, {}, "", "", {"#Button_0", "#Button_1", "#String_0"}},
        NamingCase{"shared-mask-shares-numbering",
                   {GadgetKind::Button, GadgetKind::String, GadgetKind::Button},
                   false, {}, "#Gadget_*", "#Gadget_*", {"#Gadget_0", "#Gadget_1", "#Gadget_2"}},
        NamingCase{"taken-name-is-skipped",
                   {GadgetKind::Button, GadgetKind::Button},
                   false, {"#Button_0", "#Button_1", "#Button_3"}, "", "", {"#Button_2", "#Button_4"}},
        NamingCase{"any-form-drops-hash",
                   {GadgetKind::Button, GadgetKind::Button},
                   true, {}, "", "", {"Button_0", "Button_1"}},
        NamingCase{"any-form-compares-the-variable-name",
                   {GadgetKind::Button},
                   true, {"Button_0", "#Button_1"}, "", "", {"Button_1"}},
        NamingCase{"taken-name-in-any-form-does-not-block-constant",
                   {GadgetKind::Button},
                   false, {"Button_0"}, "", "", {"#Button_0"}}),
    [](const auto& testInfo) {
        std::string n = testInfo.param.situation;
        for (char& ch : n)
            if (ch == '-') ch = '_';
        return n;
    });

// The entries' order, labels and masks are what the settings file is written
// with (its golden file shows them); here: the parts of an object that are
// drawn with it get no name of their own.
TEST(KindEntries, PartsOfAnotherObjectDrawNoName) {
    DesignModel m;
    for (GadgetKind part : {GadgetKind::PanelTab, GadgetKind::ListIconColumn, GadgetKind::CloseGadgetList}) {
        EXPECT_EQ(findKindEntry(m.catalog.entries, part), nullptr) << code(part);
        EXPECT_EQ(nextName(m.catalog.entries, m.lines, part, false), "") << code(part);
    }
    // Every kind of the toolbox has a name to draw.
    for (const KindInfo& info : kindCatalog()) {
        if (info.onToolbox) {
            EXPECT_NE(nextName(m.catalog.entries, m.lines, info.kind, false), "") << code(info.kind);
        }
    }
}

TEST(KindEntries, LabelsComeFromTheLanguage) {
    std::vector<KindEntry> e = makeKindEntries([](std::string_view english) { return "x" + std::string(english); });
    EXPECT_EQ(findKindEntry(e, GadgetKind::Button)->label, "xButtonGadget");
    EXPECT_EQ(findKindEntry(e, GadgetKind::Button)->mask, "#Button_*");
}

TEST(KindEntries, CountersAfterReadingAPanelWithTwoTabs) {
    DesignModel m;
    test::addWindow(m, 1, "#Window_0");
    test::put(m, object(GadgetKind::Panel, 1, "#Panel_0", 0, 1));
    test::put(m, object(GadgetKind::PanelTab, 1, "#Panel_0", 1, 2));  // tabs carry the panel's name
    test::put(m, object(GadgetKind::PanelTab, 1, "#Panel_0", 1, 3));
    test::put(m, object(GadgetKind::Button, 1, "Button_7"));          // variable form counts too
    test::put(m, object(GadgetKind::Text, 1, "#Label_1"));           // no entry has this mask
    recomputeCounters(m.catalog.entries, m.lines);
    auto& entries = m.catalog.entries;
    EXPECT_EQ(findKindEntry(entries, GadgetKind::Panel)->counter, 3);
    EXPECT_EQ(findKindEntry(entries, GadgetKind::Button)->counter, 1);
    EXPECT_EQ(findKindEntry(entries, GadgetKind::Text)->counter, 0);
    EXPECT_EQ(findKindEntry(entries, GadgetKind::Window)->counter, 0);  // the open line is no object
    // The next panel name skips what the counter has already handed out.
    EXPECT_EQ(nextName(entries, m.lines, GadgetKind::Panel, false), "#Panel_3");
    resetCounters(entries);
    EXPECT_EQ(findKindEntry(entries, GadgetKind::Panel)->counter, 0);
}

TEST(KindEntries, MaskWithoutStarGivesUpInsteadOfLooping) {
    DesignModel m;
    findKindEntry(m.catalog.entries, GadgetKind::Button)->mask = "#OK";
    m.lines.append(object(GadgetKind::Button, 1, "#OK"));
    EXPECT_EQ(nextName(m.catalog.entries, m.lines, GadgetKind::Button, false), "#OK");
}

}  // namespace
}  // namespace fw
