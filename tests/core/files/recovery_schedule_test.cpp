/*
 * Checks when the next recovery copy falls due, with made-up times in place of a real clock. Each
 * table row is a script of changes, copies, failures and saves that is replayed into a fresh
 * schedule, whose due time is then compared. With the default settings a copy is due 5 seconds
 * after the last change, but no later than 60 seconds after the first change that no copy covers.
 * A failed write puts the next try 60 seconds after the failure.
 */
#include "core/files/recovery_schedule.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace fw {
namespace {

using namespace std::chrono;
using TimePoint = RecoverySchedule::TimePoint;

TimePoint at(double secondsFromStart) {
    return TimePoint(duration_cast<RecoverySchedule::Duration>(duration<double>(secondsFromStart)));
}

enum class Event { Change, Written, Failed, Saved };

struct Step {
    Event event;
    double time;  // the event's time (for Written: when the copy's bytes were taken)
};

// Changes every `every` seconds from `from` up to and including `to`.
std::vector<Step> typing(double from, double to, double every) {
    std::vector<Step> steps;
    // The small tolerance keeps the last step when repeated adding overshoots `to` by a rounding
    // error. typing(10, 12.5, 0.5) gives six changes, the last at 12.5.
    for (double t = from; t <= to + 1e-9; t += every) steps.push_back({Event::Change, t});
    return steps;
}

// Lets a table row join scripts in place. A bare braced list can't be an operand, so single steps
// are wrapped in a vector first.
std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Case {
    const char* situation;
    std::vector<Step> steps;
    std::optional<double> due;  // when the next copy is due after the steps
};

TEST(RecoverySchedule, WritesAQuietMomentAfterEditingAndRegularlyDuringIt) {
    const Case cases[] = {
        {"unchanged-project", {}, std::nullopt},
        {"one-change", {{Event::Change, 10}}, 15},
        {"burst-then-quiet", typing(10, 12.5, 0.5), 17.5},
        {"continuous-editing-is-copied-within-a-minute", typing(0, 70, 2), 60},
        {"copy-covers-the-changes", {{Event::Change, 10}, {Event::Written, 15}}, std::nullopt},
        {"change-after-a-copy", {{Event::Change, 10}, {Event::Written, 15}, {Event::Change, 20}}, 25},
        {"the-minute-counts-from-the-first-uncovered-change",
         typing(0, 58, 2) + std::vector<Step>{{Event::Written, 60}} + typing(62, 130, 2), 122},
        {"change-while-the-copy-was-being-written",
         {{Event::Change, 10}, {Event::Change, 12}, {Event::Written, 11}}, 17},
        {"saved", {{Event::Change, 10}, {Event::Saved, 11}}, std::nullopt},
        {"saved-then-changed", {{Event::Change, 10}, {Event::Saved, 11}, {Event::Change, 30}}, 35},
        {"failed-copy-is-retried-after-a-minute",
         {{Event::Change, 10}, {Event::Written, 15}, {Event::Failed, 15.25}}, 75.25},
        {"editing-after-a-failure-does-not-hurry-the-retry",
         {{Event::Change, 10}, {Event::Written, 15}, {Event::Failed, 15}, {Event::Change, 20}}, 75},
        {"a-retry-that-succeeds", {{Event::Change, 10}, {Event::Failed, 15}, {Event::Written, 75}}, std::nullopt},
        {"saved-after-a-failure", {{Event::Change, 10}, {Event::Failed, 15}, {Event::Saved, 16}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        RecoverySchedule schedule;
        for (const Step& s : c.steps) {
            switch (s.event) {
                case Event::Change: schedule.noteChange(at(s.time)); break;
                // The time is when the bytes were taken, so later changes stay uncovered: with
                // changes at 10 and 12 and a copy taken at 11, the one at 12 makes the next copy
                // due at 17.
                case Event::Written: schedule.noteWritten(at(s.time)); break;
                // A failure reopens changes that an earlier noteWritten had covered: written at 15
                // and failed at 15.25 gives a retry at 75.25.
                case Event::Failed: schedule.noteWriteFailed(at(s.time)); break;
                case Event::Saved: schedule.noteSaved(); break;
            }
        }
        EXPECT_EQ(schedule.dueAt(), c.due ? std::optional(at(*c.due)) : std::nullopt);
        // Uncovered changes and a due time go together: one without the other would mean a copy
        // never made or made for nothing.
        EXPECT_EQ(schedule.hasUncoveredChanges(), c.due.has_value());
        if (c.due) {
            // One millisecond before and the exact moment pin the boundary: the due time itself
            // already counts as due.
            EXPECT_FALSE(schedule.isDue(at(*c.due) - 1ms));
            EXPECT_TRUE(schedule.isDue(at(*c.due)));
        } else {
            EXPECT_FALSE(schedule.isDue(at(1e6)));
        }
    }
}

TEST(RecoverySchedule, TakesItsTimesFromTheCaller) {
    RecoverySchedule schedule(1s, 3s);
    for (double t : {0.0, 0.5, 1.0, 1.5, 2.0, 2.5}) schedule.noteChange(at(t));
    // The last change at 2.5 would allow 3.5, but the 3-second limit counted from the change at 0
    // comes first. After the copy at 3 both counts start afresh, so the change at 4 is due at 5.
    EXPECT_EQ(schedule.dueAt(), at(3));
    schedule.noteWritten(at(3));
    schedule.noteChange(at(4));
    EXPECT_EQ(schedule.dueAt(), at(5));
}

}  // namespace
}  // namespace fw
