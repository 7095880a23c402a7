#include "core/model/current_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/design_line.h"

namespace fw {
namespace {

using Lines = CurrentList<DesignLine>;

DesignLine named(const std::string& text) {
    DesignLine l;
    l.text = text;
    return l;
}

std::vector<std::string> texts(const std::vector<Lines::iterator>& records) {
    std::vector<std::string> out;
    for (auto it : records) out.push_back(it->text);
    return out;
}

// The keys grow strictly along the list: comparing two records' keys is
// comparing their places.
bool keysGrowAlongTheList(const Lines& lines) {
    for (auto it = lines.begin(); it != lines.end() && std::next(it) != lines.end(); ++it)
        if (!(it->listOrder.value < std::next(it)->listOrder.value)) return false;
    return true;
}

TEST(ListOrder, KeysFollowThePlacesWhereverRecordsAreInserted) {
    // Each way of inserting a run: one after the other at the end, each
    // before the last one put in (at the front), and each right after the
    // last one put in somewhere in the middle, long enough that the room
    // between two keys runs out and the list is numbered afresh.
    struct Case {
        const char* name;
        int count;
        // Where the next record goes, given the one inserted last.
        Lines::iterator (*where)(Lines&, Lines::iterator last);
    } cases[] = {
        {"appended", 300, [](Lines& l, Lines::iterator) { return l.end(); }},
        {"each-at-the-front", 300, [](Lines& l, Lines::iterator) { return l.begin(); }},
        {"each-before-the-last", 300, [](Lines&, Lines::iterator last) { return last; }},
        {"each-after-the-last", 5000, [](Lines&, Lines::iterator last) { return std::next(last); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lines lines;
        lines.append(named("first"));
        auto middle = lines.append(named("middle"));
        lines.append(named("last"));
        auto last = middle;
        for (int i = 0; i < c.count; ++i) last = lines.insert(c.where(lines, last), named(std::to_string(i)));
        EXPECT_EQ(lines.size(), std::size_t(c.count + 3));
        EXPECT_TRUE(keysGrowAlongTheList(lines));
    }
}

TEST(ListOrder, ARecordAssignedWholeKeepsItsPlacesKey) {
    Lines lines;
    lines.append(named("a"));
    auto b = lines.append(named("b"));
    lines.append(named("c"));
    const uint64_t key = b->listOrder.value;
    DesignLine other = lines.front();  // a copy carries the front's key...
    other.text = "b again";
    *b = other;                         // ...an assignment does not
    EXPECT_EQ(b->listOrder.value, key);
    EXPECT_TRUE(keysGrowAlongTheList(lines));
}

TEST(ListMarks, MarkedRecordsComeInListOrderAndLeaveWithTheirRecord) {
    Lines lines;
    auto a = lines.append(named("a"));
    auto c = lines.append(named("c"));
    auto e = lines.append(named("e"));
    // Marked in another order than they stand, and records put between.
    lines.mark(e);
    lines.mark(a);
    auto b = lines.insert(c, named("b"));
    lines.mark(b);
    lines.mark(c);
    EXPECT_EQ(texts(lines.marked()), (std::vector<std::string>{"a", "b", "c", "e"}));

    lines.erase(b);
    lines.unmark(*e);
    EXPECT_EQ(texts(lines.marked()), (std::vector<std::string>{"a", "c"})) << "a record that went is not asked for";

    // A copy marks its own records, the ones standing where the marked stood.
    const Lines copy = lines;
    ASSERT_EQ(copy.marked().size(), 2u);
    EXPECT_EQ(&*copy.marked().front(), &copy.front());
    EXPECT_EQ(texts(copy.marked()), (std::vector<std::string>{"a", "c"}));

    lines.clear();
    EXPECT_TRUE(lines.marked().empty());
    EXPECT_EQ(copy.markedCount(), 2u);
}

}  // namespace
}  // namespace fw
