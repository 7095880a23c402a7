// Writing the program's files: a failure part way leaves the old file, and a
// save keeps what the user set on the file (its permissions, its owner, the
// symbolic link that leads to it, its other hard links).
#include "core/files/file_access.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/model/kind_entry.h"
#include "core/files/catalog.h"
#include "core/files/settings.h"
#include "core/files/template_file.h"
#include "support/bounded_child.h"
#include "support/file_size_limit.h"
#include "support/scratch_folder.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

std::set<std::string> filesIn(const std::string& folder) {
    std::set<std::string> names;
    // Lexically: a symbolic link is listed under its own name.
    for (const auto& e : fs::recursive_directory_iterator(folder))
        names.insert(e.path().lexically_relative(folder).string());
    return names;
}

struct stat statOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st;
}

mode_t modeOf(const std::string& path) { return statOf(path).st_mode & 07777; }

bool isLink(const std::string& path) {
    std::error_code ec;
    return fs::is_symlink(path, ec);
}

// Sets the process's umask for one scope.
struct Umask {
    mode_t saved;
    explicit Umask(mode_t mask) : saved(::umask(mask)) {}
    ~Umask() { ::umask(saved); }
};

TEST(ReplaceFile, ReplacesTheWholeFileAndLeavesNothingBesideIt) {
    test::ScratchFolder dir;
    dir.write("f.prefs", "old contents that are longer\r\n");
    // A file of the user's that an older save would have taken for its own.
    dir.write("f.prefs.new", "the user's own\r\n");
    ASSERT_TRUE(replaceFile(dir.file("f.prefs"), "new\r\n"));
    EXPECT_EQ(dir.read("f.prefs"), "new\r\n");
    EXPECT_EQ(dir.read("f.prefs.new"), "the user's own\r\n");
    EXPECT_EQ(filesIn(dir.path()), (std::set<std::string>{"f.prefs", "f.prefs.new"}));

    // A file made anew gets the ordinary permissions.
    Umask mask(022);
    ASSERT_TRUE(replaceFile(dir.file("made.kx"), "x"));
    EXPECT_EQ(modeOf(dir.file("made.kx")), 0644u);
}

TEST(ReplaceFile, TheNewFileKeepsTheOldOnesPermissionsAndOwner) {
    for (mode_t mode : {0600u, 0640u, 0604u, 0755u, 0200u}) {
        SCOPED_TRACE(mode);
        test::ScratchFolder dir;
        dir.write("p.kx", "old\r\n");
        ASSERT_EQ(::chmod(dir.file("p.kx").c_str(), mode), 0);
        // Only a privileged process can give a file to someone else; any
        // other keeps the owner it is, which the new file must keep too.
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(dir.file("p.kx").c_str(), 65534, 65534), 0);
        }
        const struct stat before = statOf(dir.file("p.kx"));
        ASSERT_TRUE(replaceFile(dir.file("p.kx"), "new\r\n"));
        const struct stat after = statOf(dir.file("p.kx"));
        EXPECT_EQ(after.st_mode & 07777, mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        // A mode without reading (0200) lets only root read the file back, so
        // the bytes are checked once its owner may read it.
        ASSERT_EQ(::chmod(dir.file("p.kx").c_str(), mode | S_IRUSR), 0);
        EXPECT_EQ(dir.read("p.kx"), "new\r\n");
        EXPECT_EQ(filesIn(dir.path()), std::set<std::string>{"p.kx"});
    }
}

TEST(ReplaceFile, WritesTheFileThatSymbolicLinksName) {
    test::ScratchFolder dir;
    dir.makeFolder("real");
    dir.write("real/p.kx", "old\r\n");
    ASSERT_EQ(::chmod(dir.file("real/p.kx").c_str(), 0600), 0);
    fs::create_symlink("real/p.kx", dir.file("link.kx"));  // relative to the link's folder
    fs::create_symlink(dir.file("link.kx"), dir.file("link-to-link.kx"));
    fs::create_symlink("real/missing.kx", dir.file("dangling.kx"));
    const auto before = filesIn(dir.path());

    ASSERT_TRUE(replaceFile(dir.file("link-to-link.kx"), "new\r\n"));
    EXPECT_TRUE(isLink(dir.file("link.kx")));
    EXPECT_TRUE(isLink(dir.file("link-to-link.kx")));
    EXPECT_EQ(dir.read("real/p.kx"), "new\r\n");
    EXPECT_EQ(modeOf(dir.file("real/p.kx")), 0600u);
    EXPECT_EQ(filesIn(dir.path()), before);

    // A link to a file not made yet makes that file.
    ASSERT_TRUE(replaceFile(dir.file("dangling.kx"), "made\r\n"));
    EXPECT_TRUE(isLink(dir.file("dangling.kx")));
    EXPECT_EQ(dir.read("real/missing.kx"), "made\r\n");
}

TEST(ReplaceFile, ARefusedTargetStaysAsItWasAndTheResultSaysWhy) {
    struct Case {
        const char* situation;
        const char* target;
        WriteStatus status;
        const char* text;
    } cases[] = {
        {"read-only-file", "ro.kx", WriteStatus::ReadOnly, "it is read-only"},
        {"read-only-through-a-link", "link.kx", WriteStatus::ReadOnly, "it is read-only"},
        {"folder", "sub", WriteStatus::NotAFile, "it is a folder"},
        {"in-a-missing-folder", "no/such/p.kx", WriteStatus::Failed, "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        test::ScratchFolder dir;
        dir.write("ro.kx", "precious\r\n");
        ASSERT_EQ(::chmod(dir.file("ro.kx").c_str(), 0444), 0);
        fs::create_symlink("ro.kx", dir.file("link.kx"));
        dir.makeFolder("sub");
        const auto before = filesIn(dir.path());
        const WriteResult r = replaceFile(dir.file(c.target), "new\r\n");
        EXPECT_EQ(r.status, c.status);
        EXPECT_FALSE(r);
        EXPECT_EQ(writeFailureText(r), c.text);
        EXPECT_EQ(dir.read("ro.kx"), "precious\r\n");
        EXPECT_EQ(modeOf(dir.file("ro.kx")), 0444u);
        EXPECT_EQ(filesIn(dir.path()), before);
    }
}

TEST(ReplaceFile, AFileWithSeveralHardLinksIsWrittenInPlace) {
    test::ScratchFolder dir;
    dir.write("a.kx", "old contents, longer than the new\r\n");
    fs::create_hard_link(dir.file("a.kx"), dir.file("b.kx"));
    const ino_t inode = statOf(dir.file("a.kx")).st_ino;
    ASSERT_TRUE(replaceFile(dir.file("a.kx"), "new\r\n"));
    EXPECT_EQ(dir.read("b.kx"), "new\r\n");
    EXPECT_EQ(statOf(dir.file("a.kx")).st_ino, inode);
    EXPECT_EQ(statOf(dir.file("a.kx")).st_nlink, 2u);
    EXPECT_EQ(filesIn(dir.path()), (std::set<std::string>{"a.kx", "b.kx"}));
}

// Runs `body` as a process without privileges, so that folder permissions
// hold: in a child that gives up root when the tests run as root. Returns
// what the body returns.
template <typename Body>
int runUnprivileged(Body body) {
    if (::geteuid() != 0) return body();
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(99);
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Where the folder will not let the new file replace the old one, the old
// one can only be written over; that is done only with a whole copy of the
// new bytes kept beside it meanwhile, so a folder that takes no new file at
// all gets its file left alone.
TEST(ReplaceFile, AFileItsFolderWillNotLetBeReplacedIsWrittenOverOnlyWithACopyBesideIt) {
    struct Case {
        const char* situation;
        mode_t folderMode;
        WriteStatus status;
        const char* after;
    } cases[] = {
        // Files may be made, but no one's but one's own replaced.
        {"sticky-folder", 01777, WriteStatus::Written, "new\r\n"},
        {"locked-folder", 0555, WriteStatus::NoSafeCopy, "old contents, longer than the new\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        test::ScratchFolder dir;
        dir.makeFolder("shared");
        dir.write("shared/p.kx", "old contents, longer than the new\r\n");
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        ASSERT_EQ(::chmod(dir.file("shared/p.kx").c_str(), 0666), 0);
        ASSERT_EQ(::chmod(dir.file("shared").c_str(), c.folderMode), 0);
        const std::string target = dir.file("shared/p.kx");
        const std::string missing = dir.file("shared/new.kx");
        const bool sticky = (c.folderMode & 01000) != 0;
        const int outcome = runUnprivileged([&] {
            const WriteResult existing = replaceFile(target, "new\r\n");
            if (existing.status != c.status) return 10 + int(existing.status);
            if (!sticky) {
                const WriteResult made = replaceFile(missing, "new\r\n");
                if (made.status != WriteStatus::Failed || made.error != EACCES) return 20 + int(made.status);
            }
            return 0;
        });
        ASSERT_EQ(::chmod(dir.file("shared").c_str(), 0755), 0);
        EXPECT_EQ(outcome, 0);
        EXPECT_EQ(dir.read("shared/p.kx"), c.after);
        EXPECT_EQ(filesIn(dir.path()), (std::set<std::string>{"shared", "shared/p.kx"}));
    }
}

TEST(ReplaceFile, FailingPartWayKeepsTheOldFileAndRemovesTheTemporaryOne) {
    test::ScratchFolder dir;
    dir.write("f.prefs", "precious\r\n");
    WriteResult written, created;
    {
        test::FileSizeLimit limit(100);
        written = replaceFile(dir.file("f.prefs"), std::string(5000, 'x'));
        created = createNewFile(dir.file("g.kx"), std::string(5000, 'x'));
    }

    EXPECT_EQ(written.status, WriteStatus::Failed);
    EXPECT_EQ(written.error, EFBIG);
    EXPECT_EQ(created.status, WriteStatus::Failed);
    EXPECT_EQ(dir.read("f.prefs"), "precious\r\n");
    EXPECT_EQ(filesIn(dir.path()), std::set<std::string>{"f.prefs"});
}

TEST(CreateNewFile, MakesAMissingFileWholeAndLeavesAnythingThereAlone) {
    test::ScratchFolder dir;
    Umask mask(027);
    ASSERT_TRUE(createNewFile(dir.file("t.kx"), "template\r\n"));
    EXPECT_EQ(dir.read("t.kx"), "template\r\n");
    EXPECT_EQ(modeOf(dir.file("t.kx")), 0640u);

    dir.write("mine.kx", "the user's\r\n");
    fs::create_symlink("nowhere.kx", dir.file("dangling.kx"));
    dir.makeFolder("sub");
    for (const char* name : {"t.kx", "mine.kx", "dangling.kx", "sub"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(createNewFile(dir.file(name), "other\r\n").status, WriteStatus::Existing);
    }
    EXPECT_EQ(dir.read("t.kx"), "template\r\n");
    EXPECT_EQ(dir.read("mine.kx"), "the user's\r\n");
    EXPECT_EQ(filesIn(dir.path()), (std::set<std::string>{"t.kx", "mine.kx", "dangling.kx", "sub"}));
}

// Settings, catalogs and templates go through the same writes.
TEST(ReplaceFile, SettingsCatalogsAndTemplatesAreWrittenTheSameWay) {
    test::ScratchFolder dir;
    dir.makeFolder("elsewhere");
    dir.write("elsewhere/Formwright.prefs", "PreferenceVersion = 400\r\n");
    ASSERT_EQ(::chmod(dir.file("elsewhere/Formwright.prefs").c_str(), 0600), 0);
    fs::create_symlink("elsewhere/Formwright.prefs", dir.file("Formwright.prefs"));
    ASSERT_TRUE(saveSettings(dir.path(), defaultSettings(800, 600), makeKindEntries(), LiveWindows{}));
    EXPECT_TRUE(isLink(dir.file("Formwright.prefs")));
    EXPECT_NE(dir.read("elsewhere/Formwright.prefs").find("[Global]"), std::string::npos);
    EXPECT_EQ(modeOf(dir.file("elsewhere/Formwright.prefs")), 0600u);

    const std::string catalog = catalogPath(dir.path(), "English");
    fs::create_directories(fs::path(catalog).parent_path());
    std::filesystem::copy_file(dir.file("elsewhere/Formwright.prefs"), catalog);
    ASSERT_EQ(::chmod(catalog.c_str(), 0444), 0);
    EXPECT_EQ(writeCatalog(dir.path(), "English", LanguageText::english(), CatalogInfo{}).status,
              WriteStatus::ReadOnly);

    EXPECT_EQ(writeMissingTemplate(dir.path(), true), TemplateWrite::Written);
    EXPECT_EQ(writeMissingTemplate(dir.path(), true), TemplateWrite::Existing);
    EXPECT_EQ(filesIn(dir.path()),
              (std::set<std::string>{"elsewhere", "elsewhere/Formwright.prefs", "Formwright.prefs", "Catalogs",
                                     "Catalogs/English", "Catalogs/English/Formwright Language.Catalog",
                                     "NewFWFileKX_Any.kx"}));
}

// What stands at a path for a read: only a plain file is read, and only up
// to the limit; anything else is refused at once, whatever it would do when
// read (a pipe waits for a writer for ever, a device never ends). Each case
// runs in a bounded child, so that a read that hangs or runs away fails here.
TEST(ReadFile, OnlyAPlainFileWithinTheLimitIsReadAndAnythingElseIsRefusedAtOnce) {
    struct Case {
        const char* situation;
        std::function<void(const test::ScratchFolder&)> make;  // makes "x.kx"
        ReadStatus status;
        const char* text;
    } cases[] = {
        {"plain-file", [](const test::ScratchFolder& d) { d.write("x.kx", "Global Window_0\r\n"); },
         ReadStatus::Read, "read"},
        {"link-to-a-plain-file",
         [](const test::ScratchFolder& d) {
             d.write("real.kx", "Global Window_0\r\n");
             fs::create_symlink("real.kx", d.file("x.kx"));
         },
         ReadStatus::Read, "read"},
        {"missing", [](const test::ScratchFolder&) {}, ReadStatus::Missing, "no such file"},
        {"dangling-link", [](const test::ScratchFolder& d) { fs::create_symlink("gone.kx", d.file("x.kx")); },
         ReadStatus::Missing, "no such file"},
        {"folder", [](const test::ScratchFolder& d) { d.makeFolder("x.kx"); }, ReadStatus::NotAFile,
         "it is a folder"},
        {"pipe-nobody-writes", [](const test::ScratchFolder& d) { ::mkfifo(d.file("x.kx").c_str(), 0644); },
         ReadStatus::NotAFile, "it is a pipe, not a plain file"},
        // Opening would not wait here, but reading would, for as long as the
        // writer keeps the pipe open without a word.
        {"pipe-a-silent-writer-holds",
         [](const test::ScratchFolder& d) {
             ::mkfifo(d.file("x.kx").c_str(), 0644);
             [[maybe_unused]] const int heldForTheTest = ::open(d.file("x.kx").c_str(), O_RDWR | O_CLOEXEC);
         },
         ReadStatus::NotAFile, "it is a pipe, not a plain file"},
        {"link-to-a-device-without-end",
         [](const test::ScratchFolder& d) { fs::create_symlink("/dev/zero", d.file("x.kx")); },
         ReadStatus::NotAFile, "it is a device, not a plain file"},
        {"socket",
         [](const test::ScratchFolder& d) {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             d.file("x.kx").copy(address.sun_path, sizeof address.sun_path - 1);
             [[maybe_unused]] const int bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
         },
         ReadStatus::NotAFile, "it is a socket, not a plain file"},
        // Sparse: the size costs no disk.
        {"just-over-the-limit",
         [](const test::ScratchFolder& d) {
             d.write("x.kx", "");
             fs::resize_file(d.file("x.kx"), kLargestReadableFile + 1);
         },
         ReadStatus::TooLarge, "it is larger than 256 MiB, more than any project file"},
        {"at-the-limit",
         [](const test::ScratchFolder& d) {
             d.write("x.kx", "");
             fs::resize_file(d.file("x.kx"), kLargestReadableFile);
         },
         ReadStatus::Read, "read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        test::ScratchFolder dir;
        const std::string report = test::inBoundedChild([&] {
            c.make(dir);
            const std::string path = dir.file("x.kx");
            const ReadResult r = readFile(path);
            std::string wrong;
            if (r.status != c.status) wrong += " status " + std::to_string(int(r.status)) + ";";
            if (readFailureText(r) != c.text) wrong += " said \"" + readFailureText(r) + "\";";
            if (r.read() && r.bytes.size() != fs::file_size(path)) wrong += " read a part;";
            if (!r.read() && !r.bytes.empty()) wrong += " bytes of a refused file;";
            if (readWholeFile(path).has_value() != r.read()) wrong += " readWholeFile disagrees;";
            return wrong;
        });
        EXPECT_EQ(report, "");
    }
}

}  // namespace
}  // namespace fw
