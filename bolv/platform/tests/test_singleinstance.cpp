// One running copy per user: a second is refused, a crashed one never blocks, and a folder
// that cannot hold the lock is no other copy.
#include "singleinstance.h"

#include "supporto.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

using Outcome = SingleInstance::Outcome;

TEST(SingleInstance, SecondCopyIsRefusedUntilTheFirstEnds) {
    QTemporaryDir dir;
    auto first = std::make_unique<SingleInstance>(QStringLiteral("bolv"), QStringList{dir.path()});
    ASSERT_EQ(first->acquire(), Outcome::Only);
    SingleInstance second(QStringLiteral("bolv"), {dir.path()});
    EXPECT_EQ(second.acquire(), Outcome::AnotherRuns);
    first.reset();
    EXPECT_EQ(second.acquire(), Outcome::Only);
}

TEST(SingleInstance, LockLeftByACrashedCopyIsTakenOver) {
    QTemporaryDir dir;
    const QString path = SingleInstance(QStringLiteral("bolv"), {dir.path()}).lockPath();
    // A child takes the lock and dies without releasing it, as a crash would.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto* lock = new QLockFile(path); // never destroyed: the lock stays
        _exit(lock->tryLock(0) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(path));

    SingleInstance next(QStringLiteral("bolv"), {dir.path()});
    EXPECT_EQ(next.acquire(), Outcome::Only);
}

// A live copy's lock in the first folder refuses the start, however free the next one is.
TEST(SingleInstance, ALiveCopyInTheFirstFolderIsNotPassedBy) {
    QTemporaryDir first, second;
    SingleInstance running(QStringLiteral("bolv"), {first.path()});
    ASSERT_EQ(running.acquire(), Outcome::Only);
    SingleInstance another(QStringLiteral("bolv"), {first.path(), second.path()});
    EXPECT_EQ(another.acquire(), Outcome::AnotherRuns);
    EXPECT_FALSE(QFile::exists(QDir(second.path()).filePath(QStringLiteral("bolv.lock"))));
}

// The runtime folder cannot hold a lock: the start is not refused as a second copy, the lock
// goes to the next folder; with no folder left (a full disk), the program runs unlocked.
TEST(SingleInstance, AFolderThatCannotHoldTheLockPassesToTheNext) {
    struct Case {
        const char* name;
        // Spoils the first folder's place for the lock; a FIFO or a limit may be held.
        std::function<std::shared_ptr<void>(const QString& folder, const QString& lock)> spoil;
        Outcome outcome;
        bool inSecond;
    };
    const Case cases[] = {
        {"a file in the folder's place",
         [](const QString& folder, const QString&) {
             QDir(folder).removeRecursively();
             QFile f(folder);
             EXPECT_TRUE(f.open(QIODevice::WriteOnly));
             return nullptr;
         },
         Outcome::Only, true},
        {"a folder in the lock's place",
         [](const QString&, const QString& lock) {
             EXPECT_TRUE(QDir().mkpath(lock));
             return nullptr;
         },
         Outcome::Only, true},
        {"a FIFO in the lock's place",
         [](const QString&, const QString& lock) {
             return std::make_shared<prova::Fifo>(QFile::encodeName(lock).toStdString());
         },
         Outcome::Only, true},
        {"a dangling link in the lock's place",
         [](const QString& folder, const QString& lock) {
             EXPECT_TRUE(QFile::link(QDir(folder).filePath(QStringLiteral("gone")), lock));
             return nullptr;
         },
         Outcome::Only, true},
        {"a full disk",
         [](const QString&, const QString&) { return std::make_shared<prova::Discopieno>(0); },
         Outcome::Unlocked, false},
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        const QString first = root.filePath(QStringLiteral("runtime"));
        const QString second = root.filePath(QStringLiteral("data"));
        ASSERT_TRUE(QDir().mkpath(first));
        const QString firstLock = QDir(first).filePath(QStringLiteral("bolv.lock"));
        const QString secondLock = QDir(second).filePath(QStringLiteral("bolv.lock"));
        std::shared_ptr<void> spoiled = c.spoil(first, firstLock);
        SingleInstance instance(QStringLiteral("bolv"), {first, second});
        EXPECT_EQ(instance.acquire(), c.outcome) << c.name;
        EXPECT_EQ(instance.lockPath(), c.inSecond ? secondLock : firstLock) << c.name;
        spoiled.reset();
        if (c.inSecond) { // and a second copy meets it there
            SingleInstance another(QStringLiteral("bolv"), {first, second});
            EXPECT_EQ(another.acquire(), Outcome::AnotherRuns) << c.name;
        }
    }
}

} // namespace
} // namespace platform
