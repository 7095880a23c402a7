/*
 * Checks recovery copies on a real disk, in a scratch folder made anew for each case that needs
 * one. A copy is a pair of files in the Recovery subfolder, named after the instance that wrote
 * it: a body with the project's bytes and a record that describes it. Listing accepts a pair only
 * if both files are there and agree, which is how half-written copies are told apart. A separate
 * owner lock shows whether the instance is still running. The tests provoke real failures with a
 * file size limit, a blocked folder and a killed child process.
 */
#include "core/files/recovery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/scratch_folder.h"

namespace fw {
namespace {

using namespace std::chrono;

// 2026-12-23 23:05:12 UTC.
WallClock::time_point christmasEve() { return sys_days{2026y / 12 / 23} + 23h + 5min + 12s; }

// A body with what a project file may hold: CR LF, high bytes, a NUL.
std::string projectBody(const std::string& caption) {
    // The explicit length of 4 keeps the NUL and the line end after it; built from a plain
    // literal, the string would stop at the NUL.
    return "Enumeration\r\n  #Window_0\r\nEndEnumeration\r\n; caf\xE9 \"" + caption + std::string("\"\0\r\n", 4);
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code a missing folder gives an empty list instead of an exception. The order
    // of directory entries is unspecified, hence the sort before names are compared.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Lets writes stop after `bytes` bytes per file, as a full disk does, for
// as long as it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored the write fails with an error instead, which the code under test can report.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = m_saved;
        // Just the soft limit is lowered. The hard limit stays as it was, so the destructor can
        // raise the soft one again without special rights.
        small.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() {
        // The limit goes up before the handler comes back, so no write can meet the small limit
        // with the default action in force.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    bool active() const { return m_active; }

private:
    rlimit m_saved{};
    void (*m_previousHandler)(int) = nullptr;
    bool m_active = false;
};

TEST(RecoveryCopy, InstanceIdsNameTheProcessAndItsStart) {
    // The start time is cut to whole seconds, so the extra 400 ms leave no trace in the id.
    EXPECT_EQ(makeInstanceId(12345, christmasEve() + 400ms), "12345-20261223T230512");
    // This process's id: its pid, then a start time no later than now.
    const std::string& id = currentInstanceId();
    EXPECT_EQ(id.substr(0, id.find('-')), std::to_string(getpid()));
    // Comparing as text works because both ids begin with the same pid and the time has a fixed
    // width with the largest unit first.
    EXPECT_LE(id, makeInstanceId(long(getpid()), WallClock::now()));
    // The 16 characters after the pid are the hyphen and 15 for the time: 8 digits of date, a T
    // and 6 digits of time.
    EXPECT_EQ(id.size(), std::to_string(getpid()).size() + 16);
    EXPECT_EQ(utcTimestamp(0), "1970-01-01T00:00:00Z");
    // Ids become file names, so those that are empty, hold a slash or begin with a dot are
    // refused.
    for (const char* bad : {"", ".", "..", "../x", "a/b", ".hidden"}) EXPECT_FALSE(isValidInstanceId(bad)) << bad;
}

TEST(RecoveryCopy, EachInstanceKeepsItsOwnCopyAndListsBackInTimeOrder) {
    test::ScratchFolder dir;
    // A path that would break a naive "key = value" line.
    const std::string oddPath = "/home/me/50% off = sale\nfinal.kx";
    ASSERT_TRUE(writeRecoveryCopy(dir.path(), "100-20261223T230000", projectBody("first"), oddPath,
                                  christmasEve() + 60s)
                    .written());
    ASSERT_TRUE(writeRecoveryCopy(dir.path(), "200-20261223T220000", projectBody("other"), "", christmasEve())
                    .written());
    // The first instance writes again: its copy is replaced, the other's is not.
    ASSERT_TRUE(writeRecoveryCopy(dir.path(), "100-20261223T230000", projectBody("second, longer"), oddPath,
                                  christmasEve() + 120s)
                    .written());

    EXPECT_EQ(namesIn(dir.file("Recovery")),
              (std::vector<std::string>{"100-20261223T230000.info", "100-20261223T230000.kx",
                                        "200-20261223T220000.info", "200-20261223T220000.kx"}));
    const auto copies = listRecoveryCopies(dir.path());
    // Order follows the time written, not the id: the copy of 200 dates from 23:05:12 and the
    // replaced copy of 100 from 23:07:12, so 200 comes first although its name sorts last.
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].instanceId, "200-20261223T220000");
    EXPECT_EQ(copies[0].projectPath, "");
    EXPECT_EQ(copies[0].writtenEpoch, duration_cast<seconds>(christmasEve().time_since_epoch()).count());
    EXPECT_EQ(readRecoveryBody(copies[0]), projectBody("other"));
    EXPECT_EQ(copies[1].instanceId, "100-20261223T230000");
    // The path holds a percent sign, " = " and a line break, so it returns intact only if the
    // record escapes what would end or split its line.
    EXPECT_EQ(copies[1].projectPath, oddPath);
    EXPECT_EQ(copies[1].byteCount, projectBody("second, longer").size());
    EXPECT_EQ(readRecoveryBody(copies[1]), projectBody("second, longer"));
    EXPECT_FALSE(copies[1].ownerRunning);

    // The record is readable by a person, in UTC.
    const std::string record = dir.read("Recovery/100-20261223T230000.info");
    EXPECT_NE(record.find("\nWritten = 2026-12-23T23:07:12Z\n"), std::string::npos) << record;

    ASSERT_TRUE(removeRecoveryCopy(dir.path(), "100-20261223T230000"));
    const auto left = listRecoveryCopies(dir.path());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].instanceId, "200-20261223T220000");
    // Removing is repeatable: a copy that is already gone counts as success. An id that isn't
    // valid is a failure, and the copy it points towards stays.
    EXPECT_TRUE(removeRecoveryCopy(dir.path(), "100-20261223T230000"));  // nothing left to remove
    EXPECT_FALSE(removeRecoveryCopy(dir.path(), "../200-20261223T220000"));
}

TEST(RecoveryCopy, IncompleteLeftoversAreSkippedAndRemovedOnlyWhenOld) {
    test::ScratchFolder dir;
    ASSERT_TRUE(writeRecoveryCopy(dir.path(), "1-good", "body", "/p/good.kx", christmasEve()).written());
    // The record of a good copy is reused under another name below. Its size of 4 fits the body
    // there, so the instance name inside is the one thing that gives it away.
    const std::string goodRecord = dir.read("Recovery/1-good.info");
    struct Leftover {
        const char* situation;
        const char* file;
        std::string bytes;
    };
    const std::vector<Leftover> leftovers = {
        {"body-without-record", "2-alone.kx", "body"},
        {"record-without-body", "3-alone.info", "Instance = 3-alone\nProject = \nWrittenEpoch = 1\nBytes = 4\n"},
        {"size-does-not-match", "4-short.kx", "bod"},
        {"size-does-not-match", "4-short.info", "Instance = 4-short\nProject = \nWrittenEpoch = 1\nBytes = 4\n"},
        {"record-cut-short", "5-cut.kx", "body"},
        {"record-cut-short", "5-cut.info", "Instance = 5-cut\nProject = \nWrittenEpoch = 1\nByt"},
        {"record-of-another-instance", "6-copied.kx", "body"},
        {"record-of-another-instance", "6-copied.info", goodRecord},
        {"temporary-body", "7-tmp.kx.tmp-Ab12Cd", "body"},
        {"temporary-record", "7-tmp.info.tmp-Ab12Cd", goodRecord},
    };
    // The first copy has already created the Recovery folder, so the leftovers can be put straight
    // into it.
    for (const Leftover& l : leftovers) dir.write(std::string("Recovery/") + l.file, l.bytes);
    dir.write("Recovery/notes.txt", "a user's own file");

    const auto copies = listRecoveryCopies(dir.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].instanceId, "1-good");

    // A young leftover may be another instance's write in progress.
    const auto now = WallClock::now();
    // The time passed in stands for the present, so files written a moment ago can be made to look
    // 30 minutes or 2 hours old without waiting.
    EXPECT_EQ(removeStaleRecoveryLeftovers(dir.path(), now + 30min), 0);
    // The count is of files, not of pairs: all ten leftovers go. The complete copy is just as old
    // but stays, and so does notes.txt, whose name doesn't follow the pattern of a copy.
    EXPECT_EQ(removeStaleRecoveryLeftovers(dir.path(), now + 2h), int(leftovers.size()));
    EXPECT_EQ(namesIn(dir.file("Recovery")), (std::vector<std::string>{"1-good.info", "1-good.kx", "notes.txt"}));
    EXPECT_EQ(listRecoveryCopies(dir.path()).size(), 1u);
}

TEST(RecoveryCopy, AFailingWriteKeepsThePreviousCopyAndLeavesNoTemporaryFile) {
    struct Case {
        const char* situation;
        rlim_t limit;
        std::size_t newBodySize;
    };
    // The record is about 150 bytes: a 60-byte body fits under a limit of
    // 100 and the record after it does not.
    const Case cases[] = {
        {"disk-full-in-the-body", 100, 5000},
        {"disk-full-in-the-record", 100, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        test::ScratchFolder dir;
        const std::string previous = projectBody("previous");
        ASSERT_TRUE(writeRecoveryCopy(dir.path(), "9-x", previous, "/p/a.kx", christmasEve()).written());
        RecoveryWriteResult result;
        {
            // The limit holds for the whole process, so it is confined to this block. The checks
            // after it, and whatever the test framework writes, run without it.
            FileSizeLimit limit(c.limit);
            ASSERT_TRUE(limit.active());
            result = writeRecoveryCopy(dir.path(), "9-x", std::string(c.newBodySize, 'n'), "/p/a.kx",
                                       christmasEve() + 10s);
        }
        EXPECT_FALSE(result.written());
        EXPECT_FALSE(result.reason.empty());
        EXPECT_EQ(namesIn(dir.file("Recovery")), (std::vector<std::string>{"9-x.info", "9-x.kx"}));
        const auto copies = listRecoveryCopies(dir.path());
        ASSERT_EQ(copies.size(), 1u);
        // In the second row this fails if the new body takes the old one's place before the record
        // is known to be written.
        EXPECT_EQ(readRecoveryBody(copies[0]), previous);
    }
}

TEST(RecoveryCopy, AWorkingFolderThatCannotHoldTheCopiesFails) {
    test::ScratchFolder dir;
    // Root ignores permission bits, so the folder is made unusable by a file
    // in its place, or by not being there at all.
    dir.makeFolder("blocked");
    dir.write("blocked/Recovery", "not a folder");
    const auto blocked = writeRecoveryCopy(dir.file("blocked"), "9-x", "body", "", christmasEve());
    EXPECT_FALSE(blocked.written());
    EXPECT_NE(blocked.reason.find("Recovery"), std::string::npos) << blocked.reason;
    // The file in the way belongs to someone else, so a failed write must neither replace nor
    // change it.
    EXPECT_EQ(dir.read("blocked/Recovery"), "not a folder");
    EXPECT_TRUE(listRecoveryCopies(dir.file("blocked")).empty());

    EXPECT_FALSE(writeRecoveryCopy(dir.file("missing"), "9-x", "body", "", christmasEve()).written());
    // A missing working folder is an error and isn't created on the way; just the Recovery folder
    // inside an existing one is.
    EXPECT_FALSE(dir.exists("missing"));
    // Joined to the Recovery folder, this id would put the body one level up, as escape.kx in the
    // scratch folder, which is where the next check looks.
    EXPECT_FALSE(writeRecoveryCopy(dir.path(), "../escape", "body", "", christmasEve()).written());
    EXPECT_FALSE(dir.exists("escape.kx"));
}

TEST(RecoveryCopy, ACopyIsLiveWhileItsOwnerRunsEvenWhenKilled) {
    test::ScratchFolder dir;
    ASSERT_TRUE(writeRecoveryCopy(dir.path(), "1-here", "body", "", christmasEve()).written());
    ASSERT_TRUE(writeRecoveryCopy(dir.path(), "2-child", "body", "", christmasEve()).written());
    {
        RecoveryOwnerLock lock = RecoveryOwnerLock::acquire(dir.path(), "1-here");
        ASSERT_TRUE(lock.isHeld());
        // A second attempt fails even within the same process, so an id has one holder at a time.
        EXPECT_FALSE(RecoveryOwnerLock::acquire(dir.path(), "1-here").isHeld());
        auto copies = listRecoveryCopies(dir.path());
        ASSERT_EQ(copies.size(), 2u);
        // Both copies carry the same time, so their order isn't relied on; the right one is picked
        // by its id.
        EXPECT_TRUE(copies[0].instanceId == "1-here" ? copies[0].ownerRunning : copies[1].ownerRunning);
        EXPECT_FALSE(copies[0].instanceId == "2-child" ? copies[0].ownerRunning : copies[1].ownerRunning);
    }
    // A lock that is released in the normal way takes its file along. The killed child below
    // leaves its file behind.
    EXPECT_FALSE(dir.exists("Recovery/1-here.lock"));

    // Another process takes the lock and dies without a word.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RecoveryOwnerLock lock = RecoveryOwnerLock::acquire(dir.path(), "2-child");
        char held = lock.isHeld() ? 'y' : 'n';
        // The byte tells the parent that the attempt to lock is over. Without it the parent could
        // look for a live owner too early.
        if (write(ready[1], &held, 1) != 1) _exit(1);
        // The child must never return into the test framework, or it would run the remaining tests
        // a second time. It waits here, holding the lock, until it is killed.
        for (;;) pause();
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    auto isLive = [&] {
        for (const RecoveryCopy& c : listRecoveryCopies(dir.path()))
            if (c.instanceId == "2-child") return c.ownerRunning;
        return false;
    };
    EXPECT_TRUE(isLive());
    kill(child, SIGKILL);
    // kill returns before the process is necessarily gone. Waiting for its end makes sure that the
    // system has let go of what it held before the next look.
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    // The lock file still exists at this point, so its mere presence can't be the sign of a
    // running owner.
    EXPECT_FALSE(isLive());
    // The dead owner's lock file goes with its copy.
    EXPECT_TRUE(dir.exists("Recovery/2-child.lock"));
    ASSERT_TRUE(removeRecoveryCopy(dir.path(), "2-child"));
    EXPECT_FALSE(dir.exists("Recovery/2-child.lock"));
}

// A file counts as open elsewhere only while another running instance keeps
// a copy of it, whichever name reaches the file.
TEST(RecoveryCopy, AFileIsOpenElsewhereWhileAnotherRunningInstanceKeepsItsCopy) {
    test::ScratchFolder dir;
    dir.write("form.kx", "body");
    dir.write("other.kx", "body");
    std::filesystem::create_symlink(dir.file("form.kx"), dir.file("link.kx"));
    ASSERT_TRUE(writeRecoveryCopy(dir.path(), "1-live", "body", dir.file("form.kx"), christmasEve()).written());
    ASSERT_TRUE(writeRecoveryCopy(dir.path(), "2-gone", "body", dir.file("other.kx"), christmasEve()).written());
    // The asking instance keeps a copy of other.kx too and is running, as is shown by its lock. It
    // must be left out by its id, or it would find itself.
    ASSERT_TRUE(writeRecoveryCopy(dir.path(), "3-own", "body", dir.file("other.kx"), christmasEve()).written());
    // Locks are taken for 1-live and 3-own but not for 2-gone, which makes that one an instance
    // that has ended and left its copy.
    RecoveryOwnerLock live = RecoveryOwnerLock::acquire(dir.path(), "1-live");
    RecoveryOwnerLock own = RecoveryOwnerLock::acquire(dir.path(), "3-own");
    ASSERT_TRUE(live.isHeld() && own.isHeld());
    struct Case {
        const char* situation;
        std::string path;
        const char* found;  // "" for none
    };
    const Case cases[] = {
        {"the-same-name", dir.file("form.kx"), "1-live"},
        {"another-name-of-it", dir.path() + "/./link.kx", "1-live"},
        {"kept-by-itself-or-by-one-gone", dir.file("other.kx"), ""},
        {"a-file-no-one-has", dir.file("new.kx"), ""},
        {"no-name", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        // The last argument is the id of the instance that asks, whose own copy doesn't count.
        const std::optional<RecoveryCopy> copy = liveCopyOfProject(dir.path(), c.path, "3-own");
        EXPECT_EQ(copy ? copy->instanceId : std::string(), c.found);
    }
}

}  // namespace
}  // namespace fw
