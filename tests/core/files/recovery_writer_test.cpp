/*
 * Checks that recovery copies are written on a worker thread, with at most one further copy
 * waiting behind the one in hand. Timing is made certain by a gate that stops the worker in its
 * first report while the test queues more work. The order is then fixed: write, wait for that
 * report, queue, release, wait until idle, and only then look at the folder. Other tests cover
 * what remains after the writer is destroyed and how a failed write is reported.
 */
#include "core/files/recovery_writer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "support/scratch_folder.h"

namespace fw {
namespace {

using namespace std::chrono;

const WallClock::time_point kTime = sys_days{2026y / 12 / 23} + 23h;

// Holds the worker inside its report of the first write until released, so
// the test knows exactly what is waiting meanwhile.
class Gate {
public:
    // The callback keeps a pointer to this Gate, so the Gate has to be declared before the writer
    // and outlive it.
    RecoveryWriter::Report report() {
        return [this](std::uint64_t sequence, const RecoveryWriteResult& result) {
            std::unique_lock lock(m_mutex);
            m_reports.push_back({sequence, result.written()});
            m_changed.notify_all();
            // Waiting gives up the mutex, which lets the test thread read the reports and call
            // release. Later reports find a size above 1 and pass straight through.
            if (m_reports.size() == 1) m_changed.wait(lock, [this] { return m_released; });
        };
    }
    void waitForFirstReport() {
        std::unique_lock lock(m_mutex);
        // The condition is tested before sleeping, so a report that came earlier is not missed.
        m_changed.wait(lock, [this] { return !m_reports.empty(); });
    }
    void release() {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }
    std::vector<std::pair<std::uint64_t, bool>> reports() {
        std::lock_guard lock(m_mutex);
        return m_reports;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::pair<std::uint64_t, bool>> m_reports;
    // Never set back, so one release opens the gate for good.
    bool m_released = false;
};

// Gives nothing for zero copies and for several alike, so comparing the result with a body also
// checks that there is just one.
std::optional<std::string> onlyCopy(const std::string& folder) {
    auto copies = listRecoveryCopies(folder);
    if (copies.size() != 1) return std::nullopt;
    return readRecoveryBody(copies[0]);
}

TEST(RecoveryWriter, ANewerCopyReplacesTheOneWaiting) {
    test::ScratchFolder dir;
    Gate gate;
    RecoveryWriter writer(dir.path(), "7-w", gate.report());
    EXPECT_EQ(writer.write("first", "/p/a.kx", kTime), 1u);
    // Without this wait "second" could replace "first" before the worker took it, and report 1
    // would never come.
    gate.waitForFirstReport();
    writer.write("second", "/p/a.kx", kTime + 1s);
    writer.write("third", "/p/a.kx", kTime + 2s);
    // Replaced copies use up their numbers: "second" took 2 and "third" took 3, though neither is
    // reported.
    EXPECT_EQ(writer.write("fourth", "/p/b.kx", kTime + 3s), 4u);
    // Has to come before waitUntilIdle, which could not return while the worker is held in its
    // report.
    gate.release();
    writer.waitUntilIdle();

    EXPECT_EQ(gate.reports(), (std::vector<std::pair<std::uint64_t, bool>>{{1, true}, {4, true}}));
    EXPECT_EQ(onlyCopy(dir.path()), "fourth");
    EXPECT_EQ(listRecoveryCopies(dir.path())[0].projectPath, "/p/b.kx");
}

TEST(RecoveryWriter, ARemovalDropsTheWaitingCopyAndFollowsTheOneInHand) {
    test::ScratchFolder dir;
    Gate gate;
    RecoveryWriter writer(dir.path(), "7-w", gate.report());
    writer.write("being written", "", kTime);
    gate.waitForFirstReport();
    writer.write("waiting", "", kTime + 1s);
    writer.remove();
    gate.release();
    writer.waitUntilIdle();
    // Only "being written" is reported; neither the dropped copy nor the removal adds a report.
    EXPECT_EQ(gate.reports().size(), 1u);
    EXPECT_TRUE(listRecoveryCopies(dir.path()).empty());

    // A copy asked for after the removal is written after it.
    writer.remove();
    writer.write("after", "", kTime + 2s);
    writer.waitUntilIdle();
    EXPECT_EQ(onlyCopy(dir.path()), "after");
}

TEST(RecoveryWriter, ItsCopiesAreLiveWhileItRunsAndOutliveIt) {
    test::ScratchFolder dir;
    {
        RecoveryWriter writer(dir.path(), "7-w");
        writer.write("live", "", kTime);
        writer.waitUntilIdle();
        auto copies = listRecoveryCopies(dir.path());
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_TRUE(copies[0].ownerRunning);
        // Asked for and not yet done when the writer goes: still written.
        writer.write("last words", "", kTime + 1s);
    }
    auto copies = listRecoveryCopies(dir.path());
    ASSERT_EQ(copies.size(), 1u);
    // The test process is still running here, so the flag follows the life of the writer, not that
    // of the process.
    EXPECT_FALSE(copies[0].ownerRunning);
    EXPECT_EQ(readRecoveryBody(copies[0]), "last words");
}

TEST(RecoveryWriter, AFailedWriteIsReported) {
    test::ScratchFolder dir;
    // A plain file takes the name of the folder the copies go into, which makes the write fail.
    dir.write("Recovery", "a file where the folder should be");
    // The mutex and the results stand outside the inner block because the callback uses them from
    // the worker until the writer is gone.
    std::mutex mutex;
    std::vector<bool> results;
    {
        RecoveryWriter writer(dir.path(), "7-w", [&](std::uint64_t, const RecoveryWriteResult& r) {
            std::lock_guard lock(mutex);
            results.push_back(r.written());
        });
        writer.write("body", "", kTime);
        writer.waitUntilIdle();
    }
    // Read without the lock, as the writer has been destroyed by now. One element means one
    // report, of a copy not written.
    EXPECT_EQ(results, std::vector<bool>{false});
}

}  // namespace
}  // namespace fw
