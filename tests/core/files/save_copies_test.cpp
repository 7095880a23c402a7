// Which names beside a file count as copies that cut-off writes of it left
// behind: only the program's own pattern, only plain files, only copies no
// running writer holds, and a partial one only when it is older than this
// process. Whatever else stands beside the file is never touched.
#include "core/files/save_copies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/files/file_access.h"
#include "support/left_copies.h"
#include "support/scratch_folder.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

enum class Entry { File, Link, Folder };

struct Beside {
    const char* name;
    Entry entry = Entry::File;
    bool older = true;  // last modified before this process started
    bool held = false;  // a writer that runs holds its lock
    // What listing it gives: "" for nothing, else "partial" or "whole".
    const char* listed = "";
};

const Beside kBeside[] = {
    {"p.kx.fw-Ab12Cd.part", Entry::File, true, false, "partial"},
    {"p.kx.fw-0a9Z8y.saved", Entry::File, true, false, "whole"},
    // A whole copy is only named so while held: not held, it is left
    // behind however young.
    {"p.kx.fw-Young1.saved", Entry::File, false, false, "whole"},
    // Being written right now, or about to be locked.
    {"p.kx.fw-Young2.part", Entry::File, false, false},
    {"p.kx.fw-Held01.part", Entry::File, true, true},
    {"p.kx.fw-Held02.saved", Entry::File, true, true},
    // Not the program's own.
    {"p.kx.backup"},
    {"p.kx.Ab12Cd"},
    {"p.kx.fw-Ab12C.part"},
    {"p.kx.fw-Ab12Cde.part"},
    {"p.kx.fw-Ab_2Cd.part"},
    {"p.kx.fw-Ab12Cd.part.old"},
    {"p.kx.fw-Ab12Cd.parts"},
    {"p.kx.fw-Ab12Cd"},
    {"P.KX.fw-Ab12Cd.part"},
    {"q.kx.fw-Ab12Cd.part"},
    {"xp.kx.fw-Ab12Cd.part"},
    {"p.kx.fw-Link01.part", Entry::Link},
    {"p.kx.fw-Fold01.saved", Entry::Folder},
};

struct Made {
    test::ScratchFolder dir;
    std::vector<int> held;  // descriptors whose locks stand for running writers
    Made() {
        dir.makeFolder("work");
        dir.write("work/p.kx", "the file\r\n");
        dir.write("elsewhere.txt", "what a link names\r\n");
        for (const Beside& b : kBeside) {
            const std::string path = dir.file("work/" + std::string(b.name));
            switch (b.entry) {
            case Entry::File: dir.write("work/" + std::string(b.name), std::string("copy ") + b.name); break;
            case Entry::Link: fs::create_symlink(dir.file("elsewhere.txt"), path); break;
            case Entry::Folder: dir.makeFolder("work/" + std::string(b.name)); break;
            }
            if (b.older) {
                EXPECT_TRUE(test::backdate(path)) << b.name;
            }
            if (b.held) {
                const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
                EXPECT_EQ(::flock(fd, LOCK_EX), 0) << b.name;
                held.push_back(fd);
            }
        }
    }
    ~Made() {
        for (int fd : held) ::close(fd);
    }
    std::map<std::string, std::string> listed(const std::string& through) const {
        std::map<std::string, std::string> found;
        for (const SaveCopy& c : leftSaveCopies(through, processStartTime()))
            found[fs::path(c.path).filename().string()] = c.state == SaveCopyState::Whole ? "whole" : "partial";
        return found;
    }
};

std::map<std::string, std::string> expectedListing() {
    std::map<std::string, std::string> expected;
    for (const Beside& b : kBeside)
        if (*b.listed) expected[b.name] = b.listed;
    return expected;
}

TEST(SaveCopies, OnlyTheProgramsOwnCopiesThatNoRunningWriterHoldsAreLeftBehind) {
    Made made;
    EXPECT_EQ(made.listed(made.dir.file("work/p.kx")), expectedListing());
    // Through a symbolic link, the copies are those beside the file it names.
    fs::create_symlink(made.dir.file("work/p.kx"), made.dir.file("link.kx"));
    EXPECT_EQ(made.listed(made.dir.file("link.kx")), expectedListing());

    // Removing takes exactly those, and nothing else changes.
    EXPECT_EQ(removeLeftSaveCopies(made.dir.file("link.kx"), processStartTime()), int(expectedListing().size()));
    for (const Beside& b : kBeside) {
        SCOPED_TRACE(b.name);
        const std::string path = made.dir.file("work/" + std::string(b.name));
        std::error_code ec;
        EXPECT_EQ(fs::exists(fs::symlink_status(path, ec)), !*b.listed);
        if (!*b.listed && b.entry == Entry::File) {
            EXPECT_EQ(made.dir.read("work/" + std::string(b.name)), std::string("copy ") + b.name);
        }
    }
    EXPECT_EQ(made.dir.read("work/p.kx"), "the file\r\n");
    EXPECT_EQ(made.dir.read("elsewhere.txt"), "what a link names\r\n");

    // Once their writers are gone, the held copies are left behind too.
    for (int fd : made.held) ::close(fd);
    made.held.clear();
    EXPECT_EQ(made.listed(made.dir.file("work/p.kx")),
              (std::map<std::string, std::string>{{"p.kx.fw-Held01.part", "partial"},
                                                  {"p.kx.fw-Held02.saved", "whole"}}));
}

// A write of the file supersedes what earlier writes of it left, and only that.
TEST(SaveCopies, TheNextWriteOfTheFileTakesWhatEarlierWritesLeft) {
    for (const bool creating : {false, true}) {
        SCOPED_TRACE(creating ? "made anew" : "replaced");
        Made made;
        if (creating) {
            ASSERT_TRUE(fs::remove(made.dir.file("work/p.kx")));
            ASSERT_TRUE(createNewFile(made.dir.file("work/p.kx"), "new\r\n"));
        } else {
            ASSERT_TRUE(replaceFile(made.dir.file("work/p.kx"), "new\r\n"));
        }
        EXPECT_EQ(made.dir.read("work/p.kx"), "new\r\n");
        for (const Beside& b : kBeside) {
            std::error_code ec;
            EXPECT_EQ(fs::exists(fs::symlink_status(made.dir.file("work/" + std::string(b.name)), ec)), !*b.listed)
                << b.name;
        }
    }
}

}  // namespace
}  // namespace fw
