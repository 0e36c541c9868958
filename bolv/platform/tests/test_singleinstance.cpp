// One running copy per user: a second is refused, a crashed one never blocks, and a folder
// that cannot hold the lock is no other copy.
#include "singleinstance.h"

#include "supporto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <csignal>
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

// A lock is a live copy's while the program that wrote it, on this machine and since its last
// boot, still runs; a process id alone proves nothing once its copy has gone (after a crash
// or a reboot it may belong to any program).
TEST(SingleInstance, ALockIsJudgedAsQLockFileJudgesIt) {
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    const QString host = QSysInfo::machineHostName();
    const QString machine = QString::fromUtf8(QSysInfo::machineUniqueId());
    const QString boot = QString::fromUtf8(QSysInfo::bootUniqueId());
    // Another program, running for the whole test.
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        ::execlp("sleep", "sleep", "60", static_cast<char*>(nullptr));
        _exit(127);
    }
    const QString exe = QStringLiteral("/proc/%1/exe").arg(other);
    for (int i = 0; i < 500 && QFileInfo(exe).symLinkTarget() == self; ++i)
        usleep(10000); // until it runs sleep, no longer a copy of this program
    // A process that has ended, its id not yet reused.
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const QString me = QString::number(getpid());
    const struct {
        const char* name;
        QString text;
        bool live;
    } cases[] = {
        {"this program, running", me + "\n" + self + "\n" + host + "\n" + machine + "\n" + boot,
         true},
        {"this program by its name alone", me + "\n" + QFileInfo(self).fileName() + "\n" + host,
         true},
        {"a process that has ended", QString::number(gone) + "\nBolv\n" + host, false},
        {"another program's process", QString::number(other) + "\nBolv\n" + host, false},
        {"another program's, with the machine and boot",
         QString::number(other) + "\nBolv\n" + host + "\n" + machine + "\n" + boot, false},
        {"written before the last boot",
         me + "\n" + self + "\n" + host + "\n" + machine + "\nunaltroavvio", false},
        {"another machine's", QString::number(gone) + "\nBolv\nunaltracalcolatrice", true},
        {"no lock at all", QStringLiteral("testo qualsiasi"), false},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bolv.lock"));
    for (const auto& c : cases) {
        const QByteArray bytes = (c.text + "\n").toUtf8();
        prova::scrivi(QFile::encodeName(path).toStdString(),
                      std::vector<uint8_t>(bytes.begin(), bytes.end()));
        EXPECT_EQ(heldByALiveCopy(path), c.live) << c.name;
    }
    ::kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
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
