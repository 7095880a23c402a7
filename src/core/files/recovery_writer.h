// Writes one instance's recovery copies on a thread of its own, so that the
// disk's pace (a sync can take tens of milliseconds) never reaches editing.
//
// The GUI builds the copy's bytes on its own thread, where the model lives,
// and hands them over by value; the worker touches nothing but those bytes
// and the files. At most one copy waits: a newer one replaces it, since
// only the latest state is worth writing. A removal drops the waiting copy
// and runs after the one being written, so a save followed at once by a
// removal never leaves a copy behind.
//
// The first write takes the instance's RecoveryOwnerLock, which tells other
// instances that these copies are live; destroying the writer lets go of it.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/files/recovery.h"

namespace fw {

class RecoveryWriter {
public:
    // Called on the worker thread after each write it carried out (never
    // for a copy that was replaced or dropped before its turn), with the
    // number write() returned for it. A GUI posts it to its own thread.
    using Report = std::function<void(std::uint64_t sequence, const RecoveryWriteResult& result)>;

    RecoveryWriter(std::string workingFolder, std::string instanceId, Report report = {});
    // Finishes what was asked (the copy being written, then a waiting
    // removal and copy), then stops the thread.
    ~RecoveryWriter();
    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;

    // Queues a copy, replacing one that is still waiting. Returns its
    // sequence number, counting from 1.
    std::uint64_t write(std::string bytes, std::string projectPath, WallClock::time_point time);
    // Drops a waiting copy and removes the instance's copy from the disk
    // once the write in hand, if any, is done.
    void remove();
    // Blocks until nothing is waiting or being done.
    void waitUntilIdle();

private:
    struct Job {
        std::uint64_t sequence = 0;
        std::string bytes;
        std::string projectPath;
        WallClock::time_point time;
    };

    void run();

    const std::string m_workingFolder;
    const std::string m_instanceId;
    const Report m_report;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<Job> m_job;
    bool m_removeWaiting = false;
    bool m_busy = false;
    bool m_stopping = false;
    std::uint64_t m_lastSequence = 0;

    // Only the worker touches it.
    RecoveryOwnerLock m_ownerLock;

    // Last, so that everything above exists before the thread starts.
    std::thread m_thread;
};

}  // namespace fw
