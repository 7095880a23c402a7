// When the next recovery copy is due.
//
// A copy is written a short quiet time after the last change, so that a
// burst of typing or a drag costs one write, but never later than a longest
// wait after the first change it has not yet covered, so that continuous
// editing is still copied regularly. While the project is unchanged nothing
// is due.
//
// The schedule owns no timer and reads no clock: the caller passes the time
// of each event and asks when to look again (a single-shot timer set to
// dueAt() is enough).
#pragma once

#include <chrono>
#include <optional>

namespace fw {

class RecoverySchedule {
public:
    using Clock = std::chrono::steady_clock;
    using TimePoint = Clock::time_point;
    using Duration = Clock::duration;

    explicit RecoverySchedule(Duration quietTime = std::chrono::seconds(5),
                              Duration longestWait = std::chrono::seconds(60));

    // The project changed.
    void noteChange(TimePoint now);
    // A copy of the project as it was at `taken` (when its bytes were built)
    // is written: the changes up to then are covered. A change noted after
    // `taken` stays uncovered, so the result of a write on another thread
    // may arrive late without losing what came meanwhile.
    void noteWritten(TimePoint taken);
    // The copy could not be written: the project counts as uncovered again
    // (even when noteWritten was called as the copy was handed over) and the
    // next try waits the longest wait, so a full disk is not hammered. Call
    // it only while the project still has unsaved changes.
    void noteWriteFailed(TimePoint now);
    // The project equals its file again (saved, or its changes discarded):
    // nothing is due until the next change.
    void noteSaved();

    // When a copy is next due; nothing while every change is covered.
    std::optional<TimePoint> dueAt() const;
    bool isDue(TimePoint now) const;
    bool hasUncoveredChanges() const { return m_pending; }

private:
    Duration m_quietTime;
    Duration m_longestWait;
    bool m_pending = false;
    TimePoint m_firstUncovered{};
    TimePoint m_lastChange{};
    std::optional<TimePoint> m_retryAt;
};

}  // namespace fw
