// Files no designer wrote: absurd nesting, huge lines, noise, numbers that
// do not fit, zero bytes, old line ends. Opening one must not crash or hang,
// and what is saved from it must read back as itself. Each case runs
// against a time bound far above what it takes, so that a walk gone
// quadratic or a loop that never ends fails here instead of in a user's
// hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "core/codegen/viewer/rtf_document.h"
#include "core/design/project.h"
#include "core/model/design_model.h"
#include "core/model/object_tree.h"
#include "core/files/source_reader.h"
#include "core/toolkit.h"
#include "fuzz/fuzz_checks.h"
#include "support/hostile_files.h"
#include "support/quiet_toolkit.h"

namespace fw {
namespace {

using Clock = std::chrono::steady_clock;

// The bound is wide: each case takes well under two seconds in a plain
// build; sanitizer and checked-iterator builds on a small machine run many
// times slower.
#if defined(FW_SANITIZED) || defined(FW_CHECKED_ITERATORS)
constexpr std::chrono::seconds kBound{90};
#else
constexpr std::chrono::seconds kBound{20};
#endif

class TimeBound {
public:
    ~TimeBound() {
        EXPECT_LT(Clock::now() - m_start, kBound) << "took " << seconds() << " s";
    }
    double seconds() const { return std::chrono::duration<double>(Clock::now() - m_start).count(); }

private:
    Clock::time_point m_start = Clock::now();
};

using test::nestedContainers;
using test::randomBytes;
using test::shuffledCallFragments;

const std::string& kWindowStart = test::kHostileWindowStart;
const std::string& kWindowEnd = test::kHostileWindowEnd;

Project::Line findConstant(const DesignModel& m, const std::string& constant) {
    return std::find_if(m.lines.begin(), m.lines.end(),
                        [&](const DesignLine& l) { return l.isObject && l.constant == constant; });
}

TEST(HostileFiles, FiftyThousandNestedContainersAreWalkedWithoutDeepRecursion) {
    constexpr int kDepth = 50000;
    const std::string bytes = nestedContainers(kDepth);
    TimeBound bound;
    test::QuietToolkit toolkit;
    SilentListener listener;

    // The tree rebuild: one entry per object, each a level deeper.
    DesignModel m;
    openProjectBytes(m, bytes, toolkit, listener);
    const std::vector<TreeEntry> tree = rebuildObjectTree(m, toolkit);
    ASSERT_EQ(tree.size(), std::size_t(1 + kDepth + 1));
    EXPECT_EQ(tree.back().depth, kDepth + 1);
    EXPECT_EQ(tree.back().text, "deep");

    // Offsets: the first 100 containers each move their children by one
    // (containers without flags have no border).
    const Project::Line button = findConstant(m, "#Button_0");
    ASSERT_NE(button, m.lines.end());
    EXPECT_EQ(button->parentId, findConstant(m, "#Container_" + std::to_string(kDepth - 1))->containerId);
    EXPECT_EQ(containerOffset(m, button->parentId, toolkit).x, 100);
    EXPECT_EQ(button->x, 103);

    // Saving, reading again and saving gives the same bytes.
    EXPECT_EQ(fuzz::checkSourceReader(bytes), "");
}

// Deleting walks the nesting without recursion too. (Each deleted object
// still costs a walk over the whole list for its declaration, event lines
// and font line, so the file is smaller here.)
// Checked iterators make each erase look at every iterator the list has
// handed out, and the delete's index holds one per line: in that build the
// nesting is smaller, so that it measures the program and not the checks.
#ifdef FW_CHECKED_ITERATORS
constexpr int kDeletedNesting = 5000;
#else
constexpr int kDeletedNesting = 50000;
#endif

TEST(HostileFiles, DeletingDeeplyNestedContainersTakesEverythingInside) {
    const std::string bytes = nestedContainers(kDeletedNesting);
    TimeBound bound;
    test::QuietToolkit toolkit;
    SilentListener listener;
    Project project(toolkit, listener);
    project.openBytes(bytes);
    const DesignModel& m = project.model();
    ASSERT_TRUE(project.select(findConstant(m, "#Container_0")));
    ASSERT_TRUE(project.deleteSelection());
    EXPECT_EQ(std::count_if(m.lines.begin(), m.lines.end(), [](const DesignLine& l) { return l.isObject; }), 0);
    EXPECT_EQ(std::count_if(m.lines.begin(), m.lines.end(),
                            [](const DesignLine& l) { return l.kind == GadgetKind::CloseGadgetList; }),
              0);
    EXPECT_EQ(fuzz::checkSourceReader(project.fileBytes()), "");
}

TEST(HostileFiles, ATwentyMegabyteLine) {
    const std::string caption(20u << 20, 'x');
    const std::string bytes = kWindowStart + "    ButtonGadget(#Button_0, 1, 2, 3, 4, \"" + caption + "\")\r\n" +
                              "; " + caption + "\r\n" + kWindowEnd;
    TimeBound bound;
    test::QuietToolkit toolkit;
    SilentListener listener;
    Project project(toolkit, listener);
    project.openBytes(bytes);
    const Project::Line button = findConstant(project.model(), "#Button_0");
    ASSERT_NE(button, project.model().lines.end());
    EXPECT_EQ(button->caption, caption);
    const std::string saved = project.fileBytes();
    EXPECT_NE(saved.find("; " + caption + "\r\n"), std::string::npos);
    EXPECT_EQ(fuzz::checkSourceReader(saved), "");
    EXPECT_EQ(fuzz::checkViewerDocument(saved), "");
}

TEST(HostileFiles, RandomBytesThroughEveryReader) {
    TimeBound bound;
    for (unsigned seed = 1; seed <= 4; ++seed) {
        const std::string bytes = randomBytes(256u << 10, seed);
        for (const char* target :
             {"source_reader", "settings_reader", "catalog_reader", "flag_constants_reader", "viewer_document"})
            EXPECT_EQ(fuzz::checkNamed(target)(bytes), "") << target << " with seed " << seed;
    }
}

// Opening and saving must stay within its time and not crash.
TEST(HostileFiles, ShuffledCallFragmentsOpenAndSave) {
    const std::string bytes = shuffledCallFragments(20000);
    TimeBound bound;
    test::QuietToolkit toolkit;
    SilentListener listener;
    Project project(toolkit, listener);
    project.openBytes(bytes);
    // No line of the file is lost (saving may add some, never drops one).
    const std::string saved = project.fileBytes();
    EXPECT_GE(std::count(saved.begin(), saved.end(), '\n'), 20000);
}

// The fragments make panels, splitters and windows by the thousand: what
// preparing their previews looks up must not be a walk over the whole file
// per object.
TEST(HostileFiles, AHundredThousandLinesOfShuffledCallFragmentsSaveStably) {
    const std::string bytes = shuffledCallFragments(100000);
    TimeBound bound;
    EXPECT_EQ(fuzz::checkSourceReader(bytes), "");
}

TEST(HostileFiles, NumbersBeyondThirtyTwoBits) {
    const std::string big = "99999999999999999999999";
    const std::string gadget = "    ButtonGadget(#Button_0, 4294967296, -4294967297, " + big + ", 65536, \"x\", " + big +
                               ")\r\n";
    const std::string window = "  If OpenWindow(#Window_0, " + big + ", -" + big + ", 4294967296, 70000, \"W\", " +
                               big + ")\r\n";
    const std::string bytes = "Procedure Open_Window_0()\r\n" + window + gadget +
                              "    SpinGadget(#Spin_0, 1, 2, 3, 4, -" + big + ", " + big + ")\r\n" + kWindowEnd +
                              "; FW_UseKX_Any = " + big + "\r\n";
    TimeBound bound;
    EXPECT_EQ(fuzz::checkSourceReader(bytes), "");
    test::QuietToolkit toolkit;
    SilentListener listener;
    Project project(toolkit, listener);
    project.openBytes(bytes);
    // What does not fit a field is not taken apart: the line stays as written.
    EXPECT_NE(project.fileBytes().find(gadget), std::string::npos);

    const std::string prefs = "[Global]\r\nDefaultGridSize = " + big + "\r\nMainWindowX = -" + big +
                              "\r\n[RecentFiles]\r\nCount = " + big + "\r\n";
    EXPECT_EQ(fuzz::checkSettingsReader(prefs), "");
    EXPECT_EQ(fuzz::checkFlagConstantsReader("button, $" + big + ", Big, #Big\r\nbutton, " + big + ", B, #B\r\n"), "");
}

TEST(HostileFiles, ZeroBytesAnywhere) {
    std::string bytes = nestedContainers(3);
    bytes += "; FW_UseKX_Any = 0\r\n";
    TimeBound bound;
    // A zero byte in place of each byte in turn, and one inserted before it.
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string replaced = bytes;
        replaced[at] = '\0';
        ASSERT_EQ(fuzz::checkSourceReader(replaced), "") << "zero byte at " << at;
        ASSERT_EQ(fuzz::checkViewerDocument(replaced), "") << "zero byte at " << at;
        std::string inserted = bytes;
        inserted.insert(at, 1, '\0');
        ASSERT_EQ(fuzz::checkSourceReader(inserted), "") << "zero byte inserted at " << at;
    }
    EXPECT_EQ(fuzz::checkSettingsReader(std::string("[Global]\r\nCurrentLanguage = En\0glish\r\n", 38)), "");
}

TEST(HostileFiles, CarriageReturnsAloneEndTheLines) {
    const std::string crlf = nestedContainers(4);
    std::string cr;
    for (char c : crlf)
        if (c != '\n') cr += c;
    TimeBound bound;
    test::QuietToolkit toolkit;
    SilentListener listener;
    Project withCrLf(toolkit, listener), withCr(toolkit, listener);
    withCrLf.openBytes(crlf);
    withCr.openBytes(cr);
    auto objects = [](const DesignModel& m) {
        std::vector<std::string> names;
        for (const DesignLine& l : m.lines)
            if (l.isObject) names.push_back(l.constant);
        return names;
    };
    EXPECT_EQ(objects(withCr.model()), objects(withCrLf.model()));
    EXPECT_EQ(objects(withCr.model()).size(), 5u);
    EXPECT_EQ(fuzz::checkSourceReader(cr), "");
    EXPECT_EQ(fuzz::checkSourceReader(std::string(100000, '\r')), "");
}

}  // namespace
}  // namespace fw
