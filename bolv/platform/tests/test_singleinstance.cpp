// One running copy per user, on the kernel's lock of the per-user data folder: a second copy is
// refused while the first lives and let in the moment it ends, however it ends; a folder
// another user owns or can write is never used.
#include "singleinstance.h"

#include "supporto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

using Outcome = SingleInstance::Outcome;

std::filesystem::path fs(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

mode_t modeOf(const QString& path) {
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(SingleInstance, SecondCopyIsRefusedUntilTheFirstEnds) {
    QTemporaryDir dir;
    auto first = std::make_unique<SingleInstance>(dir.path());
    ASSERT_EQ(first->acquire(), Outcome::Only);
    SingleInstance second(dir.path());
    EXPECT_EQ(second.acquire(), Outcome::AnotherRuns);
    first.reset();
    EXPECT_EQ(second.acquire(), Outcome::Only);
}

// The lock is the kernel's: another program holding it refuses the start, and once that
// program is killed (nothing of it runs a destructor) the next start is let in at once.
TEST(SingleInstance, AProcessKilledLeavesNoLockBehind) {
    QTemporaryDir dir;
    prova::Bloccante other(fs(dir.path()));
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

// What the folder is decides whether it is locked, never what it holds. The user's own folder
// is locked and made private, read-only or not; one that another user owns or may write is
// not used, even with its lock held by another process (which could be that user's).
TEST(SingleInstance, OnlyAFolderOfTheUsersOwnIsLocked) {
    struct Case {
        const char* name;
        std::function<void(const QString& folder)> make;
        Outcome outcome;
        mode_t mode; // after the start; 0: not a folder
        bool heldByAnother;
        bool asRootOnly;
    };
    const auto folder = [](mode_t mode) {
        return [mode](const QString& f) {
            ASSERT_TRUE(QDir().mkpath(f));
            ASSERT_EQ(::chmod(QFile::encodeName(f).constData(), mode), 0);
        };
    };
    const Case cases[] = {
        {"missing: made, private", [](const QString&) {}, Outcome::Only, 0700, false, false},
        {"readable by others: made private", folder(0755), Outcome::Only, 0700, false, false},
        {"read-only", folder(0500), Outcome::Only, 0500, false, false},
        {"writable by the group", folder(0770), Outcome::Unlocked, 0770, true, false},
        {"writable by all", folder(0777), Outcome::Unlocked, 0777, true, false},
        {"writable by all, sticky", folder(01777), Outcome::Unlocked, 01777, true, false},
        {"a file in its place",
         [](const QString& f) {
             ASSERT_TRUE(QDir().mkpath(QFileInfo(f).path()));
             QFile file(f);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         },
         Outcome::Unlocked, 0, false, false},
        {"another user's",
         [&folder](const QString& f) {
             folder(0755)(f);
             ASSERT_EQ(::chown(QFile::encodeName(f).constData(), 65534, 65534), 0);
         },
         Outcome::Unlocked, 0755, true, true},
    };
    for (const Case& c : cases) {
        if (c.asRootOnly && ::geteuid() != 0) {
            std::printf("not root: %s left out\n", c.name);
            continue;
        }
        QTemporaryDir root;
        const QString lockFolder = root.filePath(QStringLiteral("Bolv/Bolv"));
        c.make(lockFolder);
        std::unique_ptr<prova::Bloccante> other;
        if (c.heldByAnother) {
            other = std::make_unique<prova::Bloccante>(fs(lockFolder));
            ASSERT_TRUE(other->tenuto()) << c.name;
        }
        SingleInstance instance(lockFolder);
        EXPECT_EQ(instance.acquire(), c.outcome) << c.name;
        if (c.mode) {
            EXPECT_EQ(modeOf(lockFolder), c.mode) << c.name;
        }
        if (c.outcome == Outcome::Only) {
            SingleInstance second(lockFolder);
            EXPECT_EQ(second.acquire(), Outcome::AnotherRuns) << c.name;
        }
        if (other) {
            other->uccidi();
            EXPECT_EQ(modeOf(lockFolder), c.mode) << c.name;
        }
    }
}

} // namespace
} // namespace platform
