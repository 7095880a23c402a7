/*
 * Turns four kinds of event into one due time. Changes, finished writes, failures and saves only
 * update a pending flag and a few times. The due time is worked out from these on each query.
 */
#include "core/files/recovery_schedule.h"

#include <algorithm>

namespace fw {

RecoverySchedule::RecoverySchedule(Duration quietTime, Duration longestWait)
    : m_quietTime(quietTime), m_longestWait(longestWait) {}

void RecoverySchedule::noteChange(TimePoint now) {
    if (!m_pending) m_firstUncovered = now;
    m_pending = true;
    m_lastChange = now;
}

void RecoverySchedule::noteWritten(TimePoint taken) {
    m_retryAt.reset();
    if (m_pending && m_lastChange > taken) {
        // The first change after `taken` is not known; `taken` is no later,
        // so the longest wait is kept.
        m_firstUncovered = std::max(m_firstUncovered, taken);
        return;
    }
    m_pending = false;
}

void RecoverySchedule::noteWriteFailed(TimePoint now) {
    if (!m_pending) {
        m_pending = true;
        m_firstUncovered = m_lastChange = now;
    }
    // Later changes do not move this time; only noteWritten or noteSaved clears it.
    m_retryAt = now + m_longestWait;
}

void RecoverySchedule::noteSaved() {
    m_pending = false;
    m_retryAt.reset();
}

std::optional<RecoverySchedule::TimePoint> RecoverySchedule::dueAt() const {
    if (!m_pending) return std::nullopt;
    if (m_retryAt) return m_retryAt;
    // With waits of 5 s and 60 s, changes at 0 s and 58 s give min(63, 60), so 60 s.
    return std::min(m_lastChange + m_quietTime, m_firstUncovered + m_longestWait);
}

bool RecoverySchedule::isDue(TimePoint now) const {
    auto due = dueAt();
    return due && now >= *due;
}

}  // namespace fw
