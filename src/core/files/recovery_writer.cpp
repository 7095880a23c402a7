/*
 * Hands copies and removals from callers to one worker thread through a single job slot and a
 * removal flag, both guarded by m_mutex. Callers fill these and signal m_wake; the worker empties
 * them, does the disk work unlocked and signals m_idle.
 */
#include "core/files/recovery_writer.h"

#include <utility>

namespace fw {

RecoveryWriter::RecoveryWriter(std::string workingFolder, std::string instanceId, Report report)
    : m_workingFolder(std::move(workingFolder)),
      m_instanceId(std::move(instanceId)),
      m_report(std::move(report)),
      m_thread([this] { run(); }) {}

RecoveryWriter::~RecoveryWriter() {
    {
        std::lock_guard lock(m_mutex);
        // Set under the mutex, so the worker cannot miss the signal between testing its condition
        // and going to sleep.
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

std::uint64_t RecoveryWriter::write(std::string bytes, std::string projectPath, WallClock::time_point time) {
    std::uint64_t sequence;
    {
        std::lock_guard lock(m_mutex);
        sequence = ++m_lastSequence;
        m_job = Job{sequence, std::move(bytes), std::move(projectPath), time};
    }
    m_wake.notify_one();
    return sequence;
}

void RecoveryWriter::remove() {
    {
        std::lock_guard lock(m_mutex);
        m_job.reset();
        m_removeWaiting = true;
    }
    m_wake.notify_one();
}

void RecoveryWriter::waitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_busy && !m_job && !m_removeWaiting; });
}

void RecoveryWriter::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || m_job || m_removeWaiting; });
        if (!m_job && !m_removeWaiting) break;  // stopping with nothing left
        // A removal waiting beside a copy was asked before it (a later
        // removal would have dropped the copy), so it goes first.
        const bool removeFirst = std::exchange(m_removeWaiting, false);
        std::optional<Job> job = std::exchange(m_job, std::nullopt);
        m_busy = true;
        // Callers can queue the next copy while the disk is busy; m_busy keeps waitUntilIdle
        // waiting although the slot is already empty.
        lock.unlock();

        if (removeFirst) removeRecoveryCopy(m_workingFolder, m_instanceId);
        if (job) {
            // Tried again before each copy until the lock is held.
            if (!m_ownerLock.isHeld()) m_ownerLock = RecoveryOwnerLock::acquire(m_workingFolder, m_instanceId);
            RecoveryWriteResult result =
                writeRecoveryCopy(m_workingFolder, m_instanceId, std::move(job->bytes), job->projectPath, job->time);
            // Runs while m_busy is still set, so waitUntilIdle returns only after the report, and
            // a report that called it would wait forever.
            if (m_report) m_report(job->sequence, result);
        }

        lock.lock();
        m_busy = false;
        m_idle.notify_all();
    }
}

}  // namespace fw
