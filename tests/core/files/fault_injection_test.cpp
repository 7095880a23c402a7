// Every file the program writes, under every fault a disk can put in the
// way: a folder that cannot hold the file, a full file system, a folder
// standing where the file should be, a save killed part way. What was on
// disk before stays there byte for byte, nothing is left beside it, and the
// caller (and the user, where the program speaks) hears of the failure.
//
// Each case runs in a child process of its own, so that it may mount a small
// file system in a private mount namespace or give up root without touching
// the test run; the child reports what went wrong as text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/commands/file_commands.h"
#include "core/commands/run_design.h"
#include "core/model/kind_entry.h"
#include "core/files/catalog.h"
#include "core/files/file_access.h"
#include "core/files/project_file.h"
#include "core/files/recovery.h"
#include "core/files/settings.h"
#include "core/files/template_file.h"
#include "support/bounded_child.h"
#include "support/left_copies.h"
#include "support/project_builder.h"
#include "support/scratch_folder.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

// Every entry below a folder with its bytes ("<folder>" for a folder), so
// that one comparison shows a lost byte, a changed file or a leftover.
std::map<std::string, std::string> snapshot(const std::string& root) {
    std::map<std::string, std::string> entries;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().lexically_relative(root).string();
        if (it->is_directory()) {
            entries[name] = "<folder>";
        } else {
            std::ifstream in(it->path(), std::ios::binary);
            entries[name] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return entries;
}

std::string describeDifference(const std::map<std::string, std::string>& before,
                               const std::map<std::string, std::string>& after) {
    std::string text;
    for (const auto& [name, bytes] : before) {
        auto it = after.find(name);
        if (it == after.end())
            text += " lost " + name + ";";
        else if (it->second != bytes)
            text += " changed " + name + ";";
    }
    for (const auto& [name, bytes] : after)
        if (!before.count(name)) text += " left " + name + ";";
    return text;
}

void writeBytes(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// In the child: the rest of the process sees a file system of its own at
// `folder`, of 64 KiB, gone when the child ends.
bool mountSmallFileSystem(const std::string& folder) {
    return ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") == 0;
}

// Fills the file system that holds `folder` to the last byte.
void fillUp(const std::string& folder) {
    const int fd = ::open((folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
}

enum class Fault {
    FolderIsAFile,    // the folder the file goes into is a plain file
    LockedFolder,     // a folder that lets no one without privileges add a file
    FullFileSystem,   // not a byte left (a small file system, or a file size limit)
    TargetIsAFolder,  // a folder holds the file's name
    // A full file system again, the old file with a second hard link: a
    // replacement would split the links, so the new bytes go over the old.
    LinkedOnFullFileSystem,
};

const char* faultName(Fault fault) {
    switch (fault) {
    case Fault::FolderIsAFile: return "folder is a file";
    case Fault::LockedFolder: return "locked folder";
    case Fault::FullFileSystem: return "full file system";
    case Fault::TargetIsAFolder: return "target is a folder";
    case Fault::LinkedOnFullFileSystem: return "linked file on a full file system";
    }
    return "?";
}

// What the caller of a write learnt: "written", or what it was told.
using Attempt = std::function<std::string(const std::string& folder)>;

std::string refusal(const WriteResult& result) {
    return result ? "written" : "refused: " + writeFailureText(result);
}

// One of the program's files: where it goes in the working folder, how the
// old one is made, how the program writes it and what it answers.
struct Writer {
    const char* name;
    std::string file;  // relative to the working folder
    std::function<void(const std::string& folder)> makeOld;
    Attempt write;
    // What `write` answers under each fault, given the fault's own system
    // error ("Not a directory", ...) and the file's path.
    std::function<std::string(const std::string& faultText, const std::string& path)> expected;
    // The new bytes need more room than the old file's last page leaves: a
    // smaller file fits over the old one even on a full file system.
    bool outgrowsAPage = true;
};

constexpr const char* kInstance = "4242-20260101T000000";

// A project with a few objects that the user changed since it was opened.
struct ChangedProject {
    test::ProjectBuilder builder{false};
    Settings settings = defaultSettings(1024, 768);
    FileCommands files{builder.project, settings, nullptr};
    ChangedProject() {
        for (int i = 0; i < 100; ++i)
            builder.add({.kind = GadgetKind::Button, .x = 10, .y = int16_t(10 + 6 * i), .width = 80, .height = 24});
        // The failure box has one button.
        builder.toolkit.answers.push_back(Answer::Ok);
    }
};

std::vector<Writer> writers() {
    const std::string old = "the user's old bytes\r\n";
    auto makeOldAt = [old](std::string file) {
        return [old, file](const std::string& folder) { writeBytes(folder + "/" + file, old); };
    };
    auto same = [](std::string prefix) {
        return [prefix](const std::string& faultText, const std::string&) { return prefix + faultText; };
    };
    std::vector<Writer> list;

    list.push_back({"project through Save", "p.kx", makeOldAt("p.kx"),
                    [](const std::string& folder) {
                        ChangedProject p;
                        const std::string path = folder + "/p.kx";
                        const bool saved = p.files.saveProject(path);
                        std::string told = saved ? "written" : "refused";
                        told += ", told " + (p.builder.toolkit.transcript.empty() ? std::string("nothing")
                                                                                    : p.builder.toolkit.transcript.back());
                        if (!p.builder.project.isChanged()) told += ", the changed mark lost";
                        if (!p.files.currentFileName().empty()) told += ", named " + p.files.currentFileName();
                        if (!p.settings.recentFiles.empty()) told += ", a recent file";
                        return told;
                    },
                    [](const std::string&, const std::string& path) {
                        return "refused, told ask " + std::to_string(int(Question::SaveFailed)) + " " + path;
                    }});
    list.push_back({"project through saveProjectFile", "q.kx", makeOldAt("q.kx"),
                    [](const std::string& folder) {
                        ChangedProject p;
                        return refusal(saveProjectFile(p.builder.editedByHand(), folder + "/q.kx"));
                    },
                    same("refused: ")});
    list.push_back({"test file", std::string(kTestFileName), makeOldAt(std::string(kTestFileName)),
                    [](const std::string& folder) {
                        ChangedProject p;
                        const bool started =
                            runDesign(p.builder.project, RunTarget::Compiler, folder, "", p.builder.toolkit)
                                .has_value();
                        return std::string(started ? "started" : "refused") + ", told " +
                               (p.builder.toolkit.transcript.empty() ? std::string("nothing")
                                                                     : p.builder.toolkit.transcript.back());
                    },
                    [](const std::string&, const std::string&) {
                        return "refused, told ask " + std::to_string(int(Question::SaveFailed)) + " " +
                               std::string(kTestFileName);
                    }});
    list.push_back({"settings", std::string(kSettingsFileName), makeOldAt(std::string(kSettingsFileName)),
                    [](const std::string& folder) {
                        return refusal(
                            saveSettings(folder, defaultSettings(800, 600), makeKindEntries(), LiveWindows{}));
                    },
                    same("refused: "), false});
    list.push_back({"catalog", fs::path(catalogPath("", "English")).string(),
                    makeOldAt(fs::path(catalogPath("", "English")).string()),
                    [](const std::string& folder) {
                        return refusal(writeCatalog(folder, "English", LanguageText::english(), CatalogInfo{}));
                    },
                    same("refused: ")});
    list.push_back({"template", fs::path(templatePath("", true)).string(), nullptr,
                    [](const std::string& folder) {
                        switch (writeMissingTemplate(folder, true)) {
                        case TemplateWrite::Written: return std::string("written");
                        case TemplateWrite::Existing: return std::string("left alone");
                        case TemplateWrite::Failed: break;
                        }
                        return std::string("refused");
                    },
                    [](const std::string& faultText, const std::string&) {
                        // A folder of the name counts as a template there already.
                        return std::string(faultText == "it is a folder" ? "left alone" : "refused");
                    }});
    list.push_back({"recovery copy", "Recovery/" + std::string(kInstance) + ".kx",
                    [](const std::string& folder) {
                        writeRecoveryCopy(folder, kInstance, "the copy before\r\n", "p.kx", WallClock::now());
                    },
                    [](const std::string& folder) {
                        const RecoveryWriteResult r = writeRecoveryCopy(folder, kInstance, std::string(9000, 'n'),
                                                                        "p.kx", WallClock::now());
                        return std::string(r.written() ? "written" : "refused");
                    },
                    [](const std::string&, const std::string&) { return std::string("refused"); }});
    return list;
}

// Gives up root, so that folder permissions hold; false when it cannot.
bool dropPrivileges() { return ::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0); }

// Prepares the fault around the writer's file in `place` (the working
// folder is place/work), makes the old file where the fault leaves room for
// one, writes, and reports every difference from what should happen.
std::string runCase(const Writer& w, Fault fault, const std::string& place) {
    const std::string work = place + "/work";
    const std::string target = work + "/" + w.file;
    const std::string holder = fs::path(target).parent_path().string();
    std::string faultText;
    std::string note;
    switch (fault) {
    case Fault::FolderIsAFile:
        fs::create_directories(fs::path(holder).parent_path());
        writeBytes(holder, "a plain file where a folder should be\r\n");
        faultText = std::strerror(ENOTDIR);
        break;
    case Fault::LockedFolder:
        fs::create_directories(holder);
        writeBytes(holder + "/someone else's.txt", "keep me\r\n");
        for (fs::path p = holder; p.string().size() >= place.size(); p = p.parent_path())
            ::chmod(p.c_str(), 0555);
        faultText = std::strerror(EACCES);
        break;
    case Fault::FullFileSystem:
    case Fault::LinkedOnFullFileSystem:
        fs::create_directories(work);
        if (mountSmallFileSystem(work)) {
            faultText = std::strerror(ENOSPC);
        } else {
            // Without the right to mount: a file may grow no further than
            // its old bytes, as on a disk with nothing left.
            faultText = std::strerror(EFBIG);
            note = " (file size limit)";
        }
        if (w.makeOld) w.makeOld(work);
        if (fault == Fault::LinkedOnFullFileSystem && fs::exists(target))
            fs::create_hard_link(target, target + " (link)");
        if (faultText == std::strerror(ENOSPC)) {
            fillUp(work);
        } else {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit small{64, 64};
            ::setrlimit(RLIMIT_FSIZE, &small);
        }
        break;
    case Fault::TargetIsAFolder:
        fs::create_directories(target);
        writeBytes(target + "/inside.txt", "keep me\r\n");
        faultText = "it is a folder";
        break;
    }
    if (fault == Fault::LockedFolder && !dropPrivileges()) return "cannot give up root";

    const auto before = snapshot(place);
    std::string answer = w.write(work);
    const auto after = snapshot(place);
    const std::string expected = w.expected(faultText, target);
    std::string report;
    if (answer != expected) report += " answered \"" + answer + "\", not \"" + expected + "\";";
    report += describeDifference(before, after);
    return report.empty() ? "" : std::string(w.name) + ", " + faultName(fault) + note + ":" + report;
}

TEST(FaultInjection, EveryFileTheProgramWritesKeepsTheOldOneAndReportsTheFailure) {
    for (const Writer& w : writers()) {
        for (Fault fault : {Fault::FolderIsAFile, Fault::LockedFolder, Fault::FullFileSystem, Fault::TargetIsAFolder,
                           Fault::LinkedOnFullFileSystem}) {
            if (fault == Fault::LinkedOnFullFileSystem && !w.outgrowsAPage) continue;
            test::ScratchFolder dir;
            ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
            const std::string place = dir.file("place");
            fs::create_directories(place);
            const std::string report = test::inBoundedChild([&] { return runCase(w, fault, place); });
            EXPECT_EQ(report, "") << w.name << ", " << faultName(fault);
            // The locked folders would otherwise outlive the scratch folder.
            for (const auto& e : fs::recursive_directory_iterator(place))
                if (e.is_directory()) ::chmod(e.path().c_str(), 0755);
        }
    }
}

// Leftovers of a killed write look like the file they were to become,
// followed by ".fw-", six letters or digits of their own and ".part".
bool isTemporaryOf(const std::string& name, const std::string& file) {
    return std::regex_match(name, std::regex(std::regex_replace(file, std::regex(R"([.])"), R"(\.)") +
                                             R"(\.fw-[A-Za-z0-9]{6}\.part)"));
}

// A save that the system kills part way: the child's write stops once the
// temporary file holds its first bytes (a file size limit whose signal
// parks the process), and the parent then ends it with SIGKILL.
TEST(FaultInjection, ASaveKilledPartWayLeavesTheOldFileAndAUniquelyNamedLeftover) {
    test::ScratchFolder dir;
    const std::string old = "the user's old project\r\n";
    dir.write("p.kx", old);
    // Names a save made in the past would have used: never touched.
    dir.write("p.kx.new", "the user's own file\r\n");
    test::ProjectBuilder builder(false);
    for (int i = 0; i < 400; ++i)
        builder.add({.kind = GadgetKind::String, .x = 10, .y = int16_t(10 + 2 * i), .width = 80, .height = 20});
    const std::string bytes = builder.save();
    ASSERT_GT(bytes.size(), 20000u);

    for (int round = 0; round < 2; ++round) {
        int parked[2];
        ASSERT_EQ(::pipe(parked), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(parked[0]);
            static int signalTo;
            signalTo = parked[1];
            std::signal(SIGXFSZ, [](int) {
                [[maybe_unused]] const ssize_t n = ::write(signalTo, "x", 1);
                for (;;) ::pause();
            });
            const rlimit limit{8192, 8192};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            replaceFile(dir.file("p.kx"), bytes);
            ::_exit(0);
        }
        ::close(parked[1]);
        char c = 0;
        ASSERT_EQ(::read(parked[0], &c, 1), 1) << "the write finished before the limit stopped it";
        ::close(parked[0]);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    EXPECT_EQ(dir.read("p.kx"), old);
    EXPECT_EQ(dir.read("p.kx.new"), "the user's own file\r\n");
    std::vector<std::string> leftovers;
    for (const auto& e : fs::directory_iterator(dir.path())) {
        const std::string name = e.path().filename().string();
        if (name == "p.kx" || name == "p.kx.new") continue;
        EXPECT_TRUE(isTemporaryOf(name, "p.kx")) << name;
        EXPECT_EQ(dir.read(name), bytes.substr(0, 8192)) << name;
        leftovers.push_back(name);
    }
    // Two killed saves, two names: neither took the other's place.
    EXPECT_EQ(leftovers.size(), 2u);

    // The next save is not hindered by them. They are younger than this
    // process, as another running program's writes could be: they stay.
    ASSERT_TRUE(replaceFile(dir.file("p.kx"), bytes));
    EXPECT_EQ(dir.read("p.kx"), bytes);
    for (const std::string& name : leftovers) EXPECT_TRUE(dir.exists(name)) << name;

    // Left by a program that ran before this one, they go with the next
    // save, and nothing else does.
    for (const std::string& name : leftovers) ASSERT_TRUE(test::backdate(dir.file(name))) << name;
    ASSERT_TRUE(replaceFile(dir.file("p.kx"), old));
    EXPECT_EQ(dir.read("p.kx"), old);
    EXPECT_EQ(dir.read("p.kx.new"), "the user's own file\r\n");
    for (const std::string& name : leftovers) EXPECT_FALSE(dir.exists(name)) << name;
}

// Runs `write` in a child that the test traces, and kills the child with
// SIGKILL as it enters its `step`-th system call: every place a kill can
// find a write, one at a time. False when the write was over before.
bool killAtSystemCall(int step, const std::function<void()>& write) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::raise(SIGSTOP);
        try {
            write();
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) {
        ADD_FAILURE() << "the child could not be traced";
        return false;
    }
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    int entered = 0;
    bool entering = true;  // what the stop is when the system cannot say
    int signalToPass = 0;
    for (;;) {
        ::ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void*>(intptr_t(signalToPass)));
        signalToPass = 0;
        if (::waitpid(child, &status, 0) != child || WIFEXITED(status) || WIFSIGNALED(status)) return false;
        if (!WIFSTOPPED(status)) continue;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signalToPass = WSTOPSIG(status);
            continue;
        }
        // The first byte of the kernel's answer says entry (1) or exit (2).
        unsigned char info[128] = {};
        const bool entry = ::ptrace(PTRACE_GET_SYSCALL_INFO, child, reinterpret_cast<void*>(sizeof info), info) > 0
                               ? info[0] == 1
                               : entering;
        entering = !entry;
        if (entry && ++entered == step) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return true;
        }
    }
}

// A project of `buttons` buttons, with `comment` bytes of hand-written
// lines at its end.
std::string projectText(int buttons, std::size_t comment) {
    test::ProjectBuilder builder(false);
    for (int i = 0; i < buttons; ++i)
        builder.add({.kind = GadgetKind::Button, .x = 10, .y = int16_t(10 + 3 * i), .width = 80, .height = 24});
    std::string text = builder.save();
    while (comment > 0) {
        const std::string line = "; a note of the user's, kept as written\r\n";
        text += line.substr(0, std::min(comment, line.size()));
        comment -= std::min(comment, line.size());
    }
    return text;
}

// What the designer holds after opening those bytes, as it would save them.
std::string openedAs(const std::string& bytes) {
    test::ProjectBuilder builder(false);
    builder.project.openBytes(bytes);
    return builder.project.fileBytes();
}

// The names beside the file, but for the file and its other link.
std::vector<std::string> othersBeside(const test::ScratchFolder& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path())) {
        const std::string name = e.path().filename().string();
        if (name != "p.kx" && name != "p-link.kx") names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A save killed wherever a kill can find it: the file it writes is then the
// old one or the new one, whole, or the new text is whole in a copy beside
// it. The next open of the file opens one of the two whole texts (the copy,
// when the user takes it), and the save after it leaves the file whole and
// nothing beside it. A file with a second hard link is written over in
// place and keeps its link; one without is replaced.
TEST(FaultInjection, ASaveKilledAtEveryStepLeavesAWholeTextThatTheNextOpenFinds) {
    const std::string small = projectText(60, 0);
    const std::string large = projectText(40, 20000);  // 20,000 bytes of the user's own lines more
    struct Case {
        const char* situation;
        bool linked;
        const std::string& old;
        const std::string& replacement;
    } cases[] = {
        {"in-place-shorter", true, large, small},
        {"in-place-longer", true, small, large},
        {"replaced-shorter", false, large, small},
        {"replaced-longer", false, small, large},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        const std::string oldOpened = openedAs(c.old);
        const std::string newOpened = openedAs(c.replacement);
        int step = 1;
        for (;; ++step) {
            SCOPED_TRACE("killed at system call " + std::to_string(step));
            test::ScratchFolder dir;
            const std::string file = dir.file("p.kx");
            dir.write("p.kx", c.old);
            if (c.linked) fs::create_hard_link(file, dir.file("p-link.kx"));
            const bool killed = killAtSystemCall(step, [&] { replaceFile(file, c.replacement); });

            const std::string onDisk = dir.read("p.kx");
            bool wholeCopy = false;
            for (const std::string& name : othersBeside(dir))
                if (dir.read(name) == c.replacement && name.size() > 6 && name.substr(name.size() - 6) == ".saved")
                    wholeCopy = true;
            EXPECT_TRUE(onDisk == c.old || onDisk == c.replacement || wholeCopy)
                << onDisk.size() << " bytes on disk, " << othersBeside(dir).size() << " names beside";
            if (c.linked) {
                EXPECT_EQ(dir.read("p-link.kx"), onDisk);
                EXPECT_EQ(fs::hard_link_count(file), 2u);
            }
            if (!killed) {
                EXPECT_EQ(onDisk, c.replacement);
                EXPECT_EQ(othersBeside(dir), std::vector<std::string>{});
                break;
            }

            // The next program to open the file starts after the kill.
            for (const std::string& name : othersBeside(dir)) ASSERT_TRUE(test::backdate(dir.file(name))) << name;
            test::ProjectBuilder next(false);
            Settings settings = defaultSettings(1024, 768);
            FileCommands files{next.project, settings, nullptr};
            next.toolkit.answers.push_back(Answer::Yes);  // open the whole copy, if offered
            next.toolkit.transcript.clear();
            ASSERT_TRUE(files.openProjectFile(file));
            const bool offered = next.toolkit.answers.empty();
            const std::string opened = next.project.fileBytes();
            EXPECT_TRUE(opened == oldOpened || opened == newOpened);
            // Offered exactly when the file does not hold the copy's text already.
            EXPECT_EQ(offered, wholeCopy && onDisk != c.replacement);
            if (offered) {
                EXPECT_EQ(opened, newOpened);
            }
            EXPECT_EQ(next.project.isChanged(), offered);

            ASSERT_TRUE(files.save());
            EXPECT_EQ(dir.read("p.kx"), opened);
            EXPECT_EQ(othersBeside(dir), std::vector<std::string>{});
            if (c.linked) {
                EXPECT_EQ(fs::hard_link_count(file), 2u);
            }
        }
        // A save takes more than a handful of steps; fewer means the trace
        // lost the child.
        EXPECT_GT(step, 10);
    }
}

}  // namespace
}  // namespace fw
