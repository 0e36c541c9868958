// One running copy per user, on the kernel's lock of a file in the private per-user data
// folder: a second copy is refused while the first lives and let in the moment it ends,
// however it ends. No state of the folder lets a start step aside: a folder of the user's own
// is made private and locked whatever its mode, anything else leaves the lock to the folder
// whose files the copy writes, and no other user's descriptor holds the lock.
#include "singleinstance.h"

#include "supporto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

using Outcome = SingleInstance::Outcome;

constexpr uid_t nobody = 65534;

std::filesystem::path fs(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

mode_t modeOf(const QString& path) {
    struct stat info;
    return ::stat(native(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

void makeFolder(const QString& f, mode_t mode) {
    ASSERT_TRUE(QDir().mkpath(f));
    ASSERT_EQ(::chmod(native(f).constData(), mode), 0);
}

// Writes to a pipe from a forked child, which ends at once should the pipe be gone.
void tell(int fd, const void* what, size_t size) {
    if (::write(fd, what, size) != static_cast<ssize_t>(size)) ::_exit(1);
}

// Waits for the parent: until it writes, or closes its end.
void await(int fd) {
    char none;
    if (::read(fd, &none, 1) < 0) ::_exit(1);
}

bool skippedUnlessRoot(const char* name) {
    if (::geteuid() == 0) return false;
    std::printf("not root: %s left out\n", name);
    return true;
}

// A program folder beside the per-user folder, the data folder locked in its stead.
struct Folders {
    QTemporaryDir root;
    QString user = root.filePath(QStringLiteral("share/Bolv/Bolv"));
    QString data = root.filePath(QStringLiteral("bin"));
    Folders() { QDir().mkpath(data); }
    QString lockFile(const char* name = lockFileName) const {
        return QDir(user).filePath(QString::fromLatin1(name));
    }
};

TEST(SingleInstance, SecondCopyIsRefusedUntilTheFirstEnds) {
    QTemporaryDir dir;
    auto first = std::make_unique<SingleInstance>(dir.path());
    ASSERT_EQ(first->acquire(), Outcome::Only);
    EXPECT_EQ(first->lockedPath(), QDir(dir.path()).filePath(QString::fromLatin1(lockFileName)));
    SingleInstance second(dir.path());
    EXPECT_EQ(second.acquire(), Outcome::AnotherRuns);
    first.reset();
    EXPECT_EQ(second.acquire(), Outcome::Only);
}

// The lock is the kernel's: another program holding it refuses the start, and once that
// program is killed (nothing of it runs a destructor) the next start is let in at once.
TEST(SingleInstance, AProcessKilledLeavesNoLockBehind) {
    QTemporaryDir dir;
    ASSERT_EQ(SingleInstance(dir.path()).acquire(), Outcome::Only); // the file is there
    prova::Bloccante other(fs(QDir(dir.path()).filePath(QString::fromLatin1(lockFileName))));
    ASSERT_TRUE(other.tenuto());
    SingleInstance instance(dir.path());
    EXPECT_EQ(instance.acquire(), Outcome::AnotherRuns);
    other.uccidi();
    EXPECT_EQ(instance.acquire(), Outcome::Only);
}

// A program started by a running copy (the system-information tool) may outlive it: it must
// not keep the copy's lock.
TEST(SingleInstance, AProgramItStartsDoesNotInheritTheLock) {
    QTemporaryDir dir;
    auto running = std::make_unique<SingleInstance>(dir.path());
    ASSERT_EQ(running->acquire(), Outcome::Only);
    const pid_t started = ::fork();
    ASSERT_GE(started, 0);
    if (started == 0) {
        ::execlp("sleep", "sleep", "600", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Until it runs sleep: before, it is this program's fork, which shares all it has open.
    QFile name(QStringLiteral("/proc/%1/comm").arg(started));
    for (int i = 0; i < 500 && name.open(QIODevice::ReadOnly) && name.readAll() != "sleep\n"; ++i) {
        name.close();
        ::usleep(10000);
    }
    running.reset();
    SingleInstance next(dir.path());
    EXPECT_EQ(next.acquire(), Outcome::Only);
    ::kill(started, SIGKILL);
    ::waitpid(started, nullptr, 0);
}

// Whatever the per-user folder is, one copy runs. A folder of the user's own is made private,
// whatever its mode, and its lock file locked; where there is no such folder to be had, the
// data folder itself is locked.
TEST(SingleInstance, WhateverThePerUserFolderIsOneCopyRuns) {
    enum class Where { UserFolder, DataFolder, DataFolderUnlessRoot };
    struct Case {
        const char* name;
        std::function<void(const Folders&)> make;
        Where where;
        mode_t mode; // of the per-user folder (or what it leads to) after the start; 0: none
        bool asRootOnly;
    };
    const auto folder = [](mode_t mode) {
        return [mode](const Folders& f) { makeFolder(f.user, mode); };
    };
    const auto linkTo = [](mode_t mode, bool othersOwn) {
        return [=](const Folders& f) {
            const QString target = f.root.filePath(QStringLiteral("elsewhere"));
            makeFolder(target, mode);
            if (othersOwn) {
                ASSERT_EQ(::chown(native(target).constData(), nobody, nobody), 0);
            }
            ASSERT_TRUE(QDir().mkpath(QFileInfo(f.user).path()));
            ASSERT_TRUE(QFile::link(target, f.user));
        };
    };
    const Case cases[] = {
        {"missing: made", [](const Folders&) {}, Where::UserFolder, 0700, false},
        {"readable by others", folder(0755), Where::UserFolder, 0700, false},
        {"writable by the group (umask 002)", folder(0775), Where::UserFolder, 0700, false},
        {"the group's alone", folder(0770), Where::UserFolder, 0700, false},
        {"writable by all", folder(0777), Where::UserFolder, 0700, false},
        {"writable by all, sticky", folder(01777), Where::UserFolder, 0700, false},
        {"read-only", folder(0500), Where::DataFolderUnlessRoot, 0500, false},
        {"a link to one's own folder writable by all", linkTo(0777, false), Where::UserFolder, 0700,
         false},
        {"a file in its place",
         [](const Folders& f) {
             ASSERT_TRUE(QDir().mkpath(QFileInfo(f.user).path()));
             QFile file(f.user);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         },
         Where::DataFolder, 0, false},
        {"a dangling link in its place",
         [](const Folders& f) {
             ASSERT_TRUE(QDir().mkpath(QFileInfo(f.user).path()));
             ASSERT_TRUE(QFile::link(f.root.filePath(QStringLiteral("nowhere")), f.user));
         },
         Where::DataFolder, 0, false},
        {"cannot be made: a file where a folder above it should be",
         [](const Folders& f) {
             QFile file(f.root.filePath(QStringLiteral("share")));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         },
         Where::DataFolder, 0, false},
        {"another user's", folder(0755), Where::DataFolder, 0755, true},
        {"a link to another user's sticky folder writable by all", linkTo(01777, true),
         Where::DataFolder, 01777, true},
    };
    for (const Case& c : cases) {
        if (c.asRootOnly && skippedUnlessRoot(c.name)) continue;
        Folders f;
        c.make(f);
        if (c.asRootOnly && QFileInfo(f.user).isDir() && !QFileInfo(f.user).isSymLink()) {
            ASSERT_EQ(::chown(native(f.user).constData(), nobody, nobody), 0);
        }
        SingleInstance first(f.user, f.data);
        ASSERT_EQ(first.acquire(), Outcome::Only) << c.name;
        const bool inUserFolder = c.where == Where::UserFolder ||
                                  (c.where == Where::DataFolderUnlessRoot && !::geteuid());
        EXPECT_EQ(first.lockedPath(), inUserFolder ? f.lockFile() : f.data) << c.name;
        EXPECT_TRUE(prova::bloccata(fs(first.lockedPath()))) << c.name;
        if (c.mode) {
            EXPECT_EQ(modeOf(f.user), c.mode) << c.name;
        }
        SingleInstance second(f.user, f.data);
        EXPECT_EQ(second.acquire(), Outcome::AnotherRuns) << c.name;
    }
}

// Whatever stands at the lock file's name, it is never read, changed, moved or removed.
// Anything another user may hold (a file that others were allowed to open, a file of theirs,
// a link, a pipe, a folder, a second name of a file) is passed over for the next name, which
// every start then takes alike; a private file of the user's own is used.
TEST(SingleInstance, WhateverStandsAtTheLockFilesNameGivesOneCopy) {
    struct Case {
        const char* name;
        std::function<void(const QString& path)> make;
        bool passedOver;
        bool asRootOnly;
    };
    const auto file = [](mode_t mode, bool othersOwn) {
        return [=](const QString& p) {
            prova::scrivi(fs(p), {'1', '\n'});
            ASSERT_EQ(::chmod(native(p).constData(), mode), 0);
            if (othersOwn) {
                ASSERT_EQ(::chown(native(p).constData(), nobody, nobody), 0);
            }
        };
    };
    const Case cases[] = {
        {"one's own, readable by others", file(0644, false), true, false},
        {"one's own, private", file(0600, false), false, false},
        {"another user's, readable by all", file(0644, true), true, true},
        {"another user's, private", file(0600, true), true, true},
        {"a link to a file of one's own",
         [](const QString& p) {
             prova::scrivi(fs(p + QStringLiteral(".target")), {});
             ASSERT_TRUE(QFile::link(p + QStringLiteral(".target"), p));
         },
         true, false},
        {"a dangling link",
         [](const QString& p) { ASSERT_TRUE(QFile::link(p + QStringLiteral(".none"), p)); }, true,
         false},
        {"a second name of a file",
         [](const QString& p) {
             prova::scrivi(fs(p + QStringLiteral(".first")), {});
             ASSERT_EQ(
                 ::link(native(p + QStringLiteral(".first")).constData(), native(p).constData()),
                 0);
         },
         true, false},
        {"a named pipe",
         [](const QString& p) { ASSERT_EQ(::mkfifo(native(p).constData(), 0600), 0); }, true,
         false},
        {"a folder", [](const QString& p) { ASSERT_TRUE(QDir().mkpath(p)); }, true, false},
    };
    for (const Case& c : cases) {
        if (c.asRootOnly && skippedUnlessRoot(c.name)) continue;
        Folders f;
        makeFolder(f.user, 0777); // as it was when another user could plant it
        c.make(f.lockFile());
        const QFileInfo planted(f.lockFile());
        const mode_t plantedMode = modeOf(f.lockFile());
        // What is passed over is held by whoever planted it, where it opens without waiting.
        std::unique_ptr<prova::Bloccante> holder;
        if (c.passedOver && !planted.isSymLink() && (planted.isFile() || planted.isDir()))
            holder = std::make_unique<prova::Bloccante>(fs(f.lockFile()));
        SingleInstance first(f.user, f.data);
        ASSERT_EQ(first.acquire(), Outcome::Only) << c.name;
        const QString expected = c.passedOver ? f.lockFile(".bolv-sessione-1") : f.lockFile();
        EXPECT_EQ(first.lockedPath(), expected) << c.name;
        EXPECT_EQ(modeOf(expected), 0600u) << c.name;
        SingleInstance second(f.user, f.data);
        EXPECT_EQ(second.acquire(), Outcome::AnotherRuns) << c.name;
        const QFileInfo after(f.lockFile());
        EXPECT_TRUE(after.exists() || after.isSymLink()) << c.name;
        EXPECT_EQ(after.size(), planted.size()) << c.name;
        EXPECT_EQ(modeOf(f.lockFile()), plantedMode) << c.name;
    }
}

// A process of another user, which opened the per-user folder while it was readable by all
// (as an earlier release left it) and holds the folder's lock from then on.
class Neighbour {
  public:
    explicit Neighbour(const QString& folder) {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::close(in[1]);
            ::close(out[0]);
            const int fd = ::setgid(nobody) == 0 && ::setuid(nobody) == 0
                               ? ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY)
                               : -1;
            const char held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            tell(out[1], &held, 1);
            // Asked, it tries the lock file by the descriptor it kept.
            char go;
            if (::read(in[0], &go, 1) == 1) {
                const int file = ::openat(fd, lockFileName, O_RDONLY);
                const int error = file < 0 ? errno : 0;
                tell(out[1], &error, sizeof error);
            }
            ::_exit(0);
        }
        ::close(in[0]);
        ::close(out[1]);
        ask = in[1];
        answer = out[0];
        char held = 0;
        holds = ::read(answer, &held, 1) == 1 && held;
    }
    ~Neighbour() {
        ::close(ask);
        ::close(answer);
        if (pid > 0) ::waitpid(pid, nullptr, 0);
    }
    Neighbour(const Neighbour&) = delete;
    Neighbour& operator=(const Neighbour&) = delete;

    bool holds = false;
    // The errno of its open of the lock file (0: opened).
    int openLockFile() {
        int error = -1;
        const char go = 1;
        if (::write(ask, &go, 1) != 1 || ::read(answer, &error, sizeof error) != sizeof error)
            return -1;
        return error;
    }

  private:
    pid_t pid = -1;
    int ask = -1;
    int answer = -1;
};

TEST(SingleInstance, AnotherUsersEarlierDescriptorHoldsNothing) {
    if (skippedUnlessRoot("another user's descriptor")) return;
    Folders f;
    ASSERT_EQ(::chmod(native(f.root.path()).constData(), 0755), 0);
    makeFolder(f.user, 0755);
    for (QString up = QFileInfo(f.user).path(); up != f.root.path(); up = QFileInfo(up).path())
        ASSERT_EQ(::chmod(native(up).constData(), 0755), 0);
    Neighbour neighbour(f.user);
    ASSERT_TRUE(neighbour.holds);

    SingleInstance first(f.user, f.data);
    EXPECT_EQ(first.acquire(), Outcome::Only);
    EXPECT_EQ(first.lockedPath(), f.lockFile());
    EXPECT_EQ(modeOf(f.user), 0700u);
    EXPECT_EQ(neighbour.openLockFile(), EACCES);
    SingleInstance second(f.user, f.data);
    EXPECT_EQ(second.acquire(), Outcome::AnotherRuns);
}

// Many starts at the same moment end with one copy, on a fresh folder and on one where an
// untrusted thing stands at the lock file's name and the next name is taken.
TEST(SingleInstance, ManyStartsAtOnceEndWithOneCopy) {
    constexpr int starts = 8;
    constexpr int rounds = 20;
    for (int round = 0; round < rounds; ++round) {
        Folders f;
        if (round % 2) {
            makeFolder(f.user, 0777);
            ASSERT_TRUE(QDir().mkpath(f.lockFile()));
        }
        int go[2], told[2], hold[2];
        ASSERT_EQ(::pipe(go), 0);
        ASSERT_EQ(::pipe(told), 0);
        ASSERT_EQ(::pipe(hold), 0);
        std::vector<pid_t> children;
        for (int i = 0; i < starts; ++i) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(go[1]);
                ::close(hold[1]);
                await(go[0]); // all at once, when the parent closes it
                SingleInstance instance(f.user, f.data);
                const char outcome = static_cast<char>(instance.acquire());
                tell(told[1], &outcome, 1);
                await(hold[0]); // held until the parent has counted
                ::_exit(0);
            }
            children.push_back(child);
        }
        ::close(told[1]);
        ::close(hold[0]);
        ::close(go[1]);
        int only = 0, refused = 0;
        char outcome;
        for (int i = 0; i < starts && ::read(told[0], &outcome, 1) == 1; ++i)
            (static_cast<Outcome>(outcome) == Outcome::Only ? only : refused)++;
        for (const pid_t child : children) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        ::close(hold[1]);
        ::close(go[0]);
        ::close(told[0]);
        EXPECT_EQ(only, 1) << "round " << round;
        EXPECT_EQ(refused, starts - 1) << "round " << round;
    }
}

// Only where the file system refuses every lock does a copy run unlocked, and it can say
// which folder refused it and why: the data folder, tried last, or the per-user folder where
// there is no other.
TEST(SingleInstance, AFileSystemThatRefusesLocksLeavesTheCopyUnlocked) {
    Folders f;
    const LockRefusalSeam refusing(ENOLCK);
    SingleInstance withData(f.user, f.data);
    EXPECT_EQ(withData.acquire(), Outcome::Unlocked);
    EXPECT_EQ(withData.unlockedFolder(), f.data);
    EXPECT_EQ(withData.unlockedError(), ENOLCK);
    EXPECT_TRUE(withData.lockedPath().isEmpty());
    SingleInstance alone(f.user);
    EXPECT_EQ(alone.acquire(), Outcome::Unlocked);
    EXPECT_EQ(alone.unlockedFolder(), f.user);
}

} // namespace
} // namespace platform
