// Where the data files are kept: in place when the program's folder is
// writable, else in a per-user folder seeded from the shipped copies.
#include "datafolder.h"

#include "supporto.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace platform {
namespace {

// The four names every test hands to resolveDataFolder; ship writes each file with its own name as
// content, so a copy read back shows which file it came from.
const QStringList dataFiles = {"bolv.cfg", "archivio.dat", "tab.dat", "vincite.dat"};

// On a failed open ASSERT_TRUE leaves this void helper and marks the test failed; the QFile closes
// when it goes out of scope, so the bytes are on disk before any later read.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// An empty array stands for a file that cannot be opened, so a missing or unreadable copy fails
// the comparison instead of the test.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets a fresh temporary root holding bin, share and user folders, removed with the
// fixture.
class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* d : {"bin", "share", "user"})
            QDir(root.path()).mkpath(d);
    }
    QString dir(const char* name) const { return root.filePath(name); }
    // Fills the named folder with all four data files.
    void ship(const char* where) {
        for (const QString& f : dataFiles)
            writeFile(QDir(dir(where)).filePath(f), f.toUtf8());
    }
    QTemporaryDir root;
};

TEST_F(DataFolderTest, WritableProgramFolderIsUsedInPlace) {
    ship("bin");
    // The program folder is also the first place to look for shipped files; being writable and
    // complete, it is used as it is and the user folder stays empty.
    const DataFolder d = resolveDataFolder(dir("bin"), {dir("bin")}, dir("user"), dataFiles);
    EXPECT_EQ(d.path, dir("bin"));
    EXPECT_FALSE(d.perUser);
    EXPECT_TRUE(QDir(dir("user")).isEmpty());
}

TEST_F(DataFolderTest, InstalledCopyIsSeededIntoTheUserFolderOnce) {
    ship("share"); // the program folder holds no data, as under /usr/bin
    // A subfolder that does not exist yet, so resolveDataFolder has to make it before it can copy.
    const QString user = QDir(dir("user")).filePath("Bolv");
    DataFolder d = resolveDataFolder(dir("bin"), {dir("bin"), dir("share")}, user, dataFiles);
    EXPECT_EQ(d.path, user);
    EXPECT_TRUE(d.perUser);
    EXPECT_EQ(d.seeded, dataFiles);
    for (const QString& f : dataFiles) {
        EXPECT_EQ(readFile(QDir(user).filePath(f)), f.toUtf8());
        EXPECT_TRUE(QFileInfo(QDir(user).filePath(f)).isWritable());
    }
    // Each copy was renamed into place: nothing is left beside them.
    EXPECT_EQ(QDir(user).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
              dataFiles.size());

    // What the user changed survives the next start.
    writeFile(QDir(user).filePath("archivio.dat"), "changed");
    // The folder now holds every file, so this second start copies nothing and the changed archive
    // stays.
    d = resolveDataFolder(dir("bin"), {dir("bin"), dir("share")}, user, dataFiles);
    EXPECT_EQ(d.path, user);
    EXPECT_TRUE(d.seeded.isEmpty());
    EXPECT_EQ(readFile(QDir(user).filePath("archivio.dat")), "changed");
}

TEST_F(DataFolderTest, ReadOnlyProgramFolderHoldingTheFilesSeedsFromIt) {
    // Root ignores the permission bits, so the folder would stay writable and the case would prove
    // nothing.
    if (geteuid() == 0) GTEST_SKIP() << "every folder is writable for root";
    ship("bin");
    // Without the owner's write right, bin holds the files but cannot be written; the right is
    // given back right after the call so the temporary root can still be removed.
    QFile::setPermissions(dir("bin"), QFile::ReadOwner | QFile::ExeOwner);
    const DataFolder d = resolveDataFolder(dir("bin"), {dir("bin")}, dir("user"), dataFiles);
    QFile::setPermissions(dir("bin"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(d.path, dir("user"));
    EXPECT_EQ(d.seeded, dataFiles);
}

// Running in place, a missing file is reported at start-up, not hidden by the
// per-user copies, which may be an older archive.
TEST_F(DataFolderTest, AWritableProgramFolderIsUsedEvenWithAFileMissing) {
    // Each damage leaves one file in the program folder as no readable regular file.
    struct Case {
        const char* name;
        void (*damage)(const QString& file);
    };
    const Case cases[] = {
        {"missing", [](const QString& file) { QFile::remove(file); }},
        {"a folder",
         [](const QString& file) {
             QFile::remove(file);
             QDir().mkpath(file);
         }},
        {"a dangling link",
         [](const QString& file) {
             QFile::remove(file);
             QFile::link(file + QStringLiteral(".gone"), file);
         }},
    };
    // Every damage is tried on every file, with all three folders filled afresh each round.
    for (const Case& c : cases)
        for (const QString& f : dataFiles) {
            ship("bin");
            ship("share");
            ship("user");
            const QString file = QDir(dir("bin")).filePath(f);
            c.damage(file);
            const DataFolder d =
                resolveDataFolder(dir("bin"), {dir("bin"), dir("share")}, dir("user"), dataFiles);
            EXPECT_EQ(d.path, dir("bin")) << c.name << " " << f.toStdString();
            EXPECT_FALSE(d.perUser) << c.name << " " << f.toStdString();
            // A folder put in the file's place needs removeRecursively, a link or file needs
            // remove; either way ship can write the file again in the next round.
            QDir(file).removeRecursively();
            QFile::remove(file);
        }
}

// A folder stands at each data file's name with ".tmp" added; seeding must still copy every file.
TEST_F(DataFolderTest, ALeftoverOfAnEarlierSeedingDoesNotBlockIt) {
    ship("share");
    for (const QString& f : dataFiles)
        QDir(dir("user")).mkpath(f + QStringLiteral(".tmp"));
    const DataFolder d =
        resolveDataFolder(dir("bin"), {dir("bin"), dir("share")}, dir("user"), dataFiles);
    EXPECT_EQ(d.path, dir("user"));
    EXPECT_EQ(d.seeded, dataFiles);
    for (const QString& f : dataFiles)
        EXPECT_EQ(readFile(QDir(dir("user")).filePath(f)), f.toUtf8());
}

// Share holds one file of four and bin none: with no complete set shipped, nothing is seeded.
TEST_F(DataFolderTest, WithoutShippedFilesTheProgramFolderIsKept) {
    writeFile(QDir(dir("share")).filePath("bolv.cfg"), "cfg"); // one file only
    const DataFolder d =
        resolveDataFolder(dir("bin"), {dir("bin"), dir("share")}, dir("user"), dataFiles);
    EXPECT_EQ(d.path, dir("bin")); // start-up then names the missing file
    EXPECT_FALSE(d.perUser);
}

// A per-user folder that cannot be filled is named, with the cause, for start-up to report;
// what was copied stays and the next start copies the rest.
TEST_F(DataFolderTest, APerUserFolderThatCannotBeFilledIsNamedWithItsCause) {
    // spoil returns whatever holds its limit in a shared_ptr<void>; resetting it at 526 releases
    // the limit before repair. copied counts the files already in place after the failed seeding.
    struct Case {
        const char* name;
        // Spoils the folder for the first seeding; a limit may be held.
        std::function<std::shared_ptr<void>(const QString& user)> spoil;
        std::function<void(const QString& user)> repair;
        int error;
        int copied; // files in place after the failed seeding
    };
    const Case cases[] = {
        {"a full disk", [](const QString&) { return std::make_shared<prova::Discopieno>(4); },
         [](const QString&) {}, EFBIG, 0},
        {"a file in the folder's place",
         [](const QString& user) {
             QDir().mkpath(QFileInfo(user).absolutePath());
             writeFile(user, "not a folder");
             return nullptr;
         },
         [](const QString& user) { QFile::remove(user); }, ENOTDIR, 0},
        {"a file in the place of a folder above it",
         [](const QString& user) {
             writeFile(QFileInfo(user).absolutePath(), "not a folder");
             return nullptr;
         },
         [](const QString& user) { QFile::remove(QFileInfo(user).absolutePath()); }, ENOTDIR, 0},
    };
    // A root per case, so that one case's spoiled folders never reach the next.
    for (const Case& c : cases) {
        QTemporaryDir root;
        // The user folder lies two levels below root, so the third case can put a file where home
        // would be.
        const QString bin = root.filePath("bin"), share = root.filePath("share"),
                      user = root.filePath("home/Bolv");
        QDir().mkpath(bin);
        QDir().mkpath(share);
        for (const QString& f : dataFiles)
            writeFile(QDir(share).filePath(f), f.toUtf8() + f.toUtf8());
        std::shared_ptr<void> spoiled = c.spoil(user);
        // This first start fails. The program folder is kept, unwritable names the user folder,
        // and error holds the cause, matched against the case's errno.
        DataFolder d = resolveDataFolder(bin, {bin, share}, user, dataFiles);
        spoiled.reset();
        EXPECT_EQ(d.path, bin) << c.name;
        EXPECT_FALSE(d.perUser) << c.name;
        EXPECT_EQ(d.unwritable, user) << c.name;
        EXPECT_EQ(d.error, c.error) << c.name << ": " << std::strerror(d.error);

        c.repair(user);
        d = resolveDataFolder(bin, {bin, share}, user, dataFiles);
        EXPECT_EQ(d.path, user) << c.name;
        EXPECT_TRUE(d.unwritable.isEmpty()) << c.name;
        // With copied 0 in every case, the second start seeds all four files.
        EXPECT_EQ(d.seeded.size(), dataFiles.size() - c.copied) << c.name;
        for (const QString& f : dataFiles)
            EXPECT_EQ(readFile(QDir(user).filePath(f)), f.toUtf8() + f.toUtf8()) << c.name;
    }
}

} // namespace
} // namespace platform
