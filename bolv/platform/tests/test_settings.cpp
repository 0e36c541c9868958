// What Bolv remembers between runs, read and written as its other files are: a settings file
// that is a FIFO, a folder, too large, or beside a lock file in the way costs only what it
// remembered, never a wait; a kept window place is used only when it is sane on the screens.
#include "settings.h"

#include "supporto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace platform {
namespace {

std::string onDisk(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Runs what on a thread of its own; false when it has not ended within the limit (the
// thread is then left where it waits, and ends with the process).
bool endsWithin(const std::function<void()>& what, std::chrono::seconds limit) {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> ended = done->get_future();
    std::thread([what, done] {
        what();
        done->set_value();
    }).detach();
    return ended.wait_for(limit) == std::future_status::ready;
}

constexpr std::chrono::seconds limit(20);

class SettingsTest : public ::testing::Test {
  protected:
    QString remembered() const { return rememberedFolder(QStringLiteral("backup")); }
    void remember() const { rememberFolder(QStringLiteral("backup"), folder.path()); }
    SettingsSeam seam;
    QTemporaryDir folder; // a folder to remember
};

TEST_F(SettingsTest, AFolderIsRememberedAcrossWritesWhateverItsName) {
    // Every character a folder's name may hold on Linux, the line breaks among them.
    const QString odd = folder.filePath(QStringLiteral("a=b [c]\\d\ne\rf ; è \\n"));
    ASSERT_TRUE(QDir().mkpath(odd));
    rememberFolder(QStringLiteral("backup"), odd);
    rememberFolder(QStringLiteral("testo"), folder.path());
    EXPECT_EQ(remembered(), odd);
    EXPECT_EQ(rememberedFolder(QStringLiteral("testo")), folder.path());
    EXPECT_EQ(rememberedFolder(QStringLiteral("pdf")), QString());
}

// A file as the earlier program wrote it keeps its folders.
TEST_F(SettingsTest, AnEarlierProgramsFileIsRead) {
    const QByteArray earlier = "[cartelle]\ntesto=" + QFile::encodeName(folder.path()) +
                               "\n\n[finestre]\nprincipale=@ByteArray(\\x1\\xd9\\xd0\\xcb)\n";
    prova::scrivi(onDisk(seam.file()), std::vector<uint8_t>(earlier.begin(), earlier.end()));
    EXPECT_EQ(rememberedFolder(QStringLiteral("testo")), folder.path());
}

// The folders the earlier release remembered through QSettings, which quoted a value with a
// comma, a semicolon, "=" or a blank at either end and escaped a double quote, a backslash or
// a tab: each reads back as the folder it was.
TEST_F(SettingsTest, FoldersAsQSettingsWroteThemReadBack) {
    const char* const names[] = {"Lotto, archivi",
                                 "Lotto;vecchi",
                                 "a=b",
                                 "spazio finale ",
                                 "virgolette \"x\"",
                                 " iniziale",
                                 "bar\\ra",
                                 "tab\tqui",
                                 "#cancelletto",
                                 "è più",
                                 "\"tra virgolette\", e ,",
                                 "semplice"};
    QStringList folders;
    {
        QSettings earlier(seam.file(), QSettings::IniFormat);
        for (const char* name : names) {
            folders << folder.filePath(QString::fromUtf8(name));
            ASSERT_TRUE(QDir().mkpath(folders.back())) << name;
            earlier.setValue(QStringLiteral("cartelle/%1").arg(folders.size()), folders.back());
        }
    }
    for (qsizetype i = 0; i < folders.size(); ++i)
        EXPECT_EQ(rememberedFolder(QString::number(i + 1)), folders[i]) << names[i];
}

// A settings file the user may not read is never written over, so nothing it holds is lost;
// what this run remembers, it keeps in memory.
TEST_F(SettingsTest, AnUnreadableFileIsLeftAsItWas) {
    const QByteArray held = "[cartelle]\ntesto=" + QFile::encodeName(folder.path()) + "\n";
    prova::scrivi(onDisk(seam.file()), std::vector<uint8_t>(held.begin(), held.end()));
    ASSERT_TRUE(QFile::setPermissions(seam.file(), QFileDevice::Permissions()));
    {
        prova::Senzaprivilegi comeutente;
        remember();
        EXPECT_EQ(remembered(), folder.path());
        EXPECT_EQ(rememberedFolder(QStringLiteral("pdf")), QString());
    }
    struct stat info;
    ASSERT_EQ(::stat(onDisk(seam.file()).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0u);
    ASSERT_TRUE(QFile::setPermissions(seam.file(), QFileDevice::ReadOwner));
    const auto bytes = prova::leggi(onDisk(seam.file()));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size()), held);
}

// What stands in the file's place, or in the place of the lock file another program would
// take beside it: nothing waits on it, and a settings file that is not a regular file is left
// as it is.
TEST_F(SettingsTest, NothingInTheFilesPlaceMakesTheProgramWait) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<void>(const QString& file)> put;
        bool kept; // a folder remembered is read back
        bool fifo; // put is a FIFO, whose guard must not have been waited on
    };
    const Case cases[] = {
        {"a FIFO for the file",
         [](const QString& file) { return std::make_shared<prova::Fifo>(onDisk(file)); }, false,
         true},
        {"a folder for the file",
         [](const QString& file) {
             EXPECT_TRUE(QDir().mkpath(file));
             return nullptr;
         },
         false, false},
        {"a folder for the lock file",
         [](const QString& file) {
             EXPECT_TRUE(QDir().mkpath(file + QStringLiteral(".lock")));
             return nullptr;
         },
         true, false},
        {"a FIFO for the lock file",
         [](const QString& file) {
             return std::make_shared<prova::Fifo>(onDisk(file + QStringLiteral(".lock")));
         },
         true, true},
        {"an empty lock file",
         [](const QString& file) {
             QFile lock(file + QStringLiteral(".lock"));
             EXPECT_TRUE(lock.open(QIODevice::WriteOnly));
             return nullptr;
         },
         true, false},
    };
    for (const Case& c : cases) {
        SettingsSeam own;
        std::shared_ptr<void> put = c.put(own.file());
        QString found;
        EXPECT_TRUE(endsWithin(
            [&] {
                remember();
                found = remembered();
            },
            limit))
            << c.name;
        EXPECT_EQ(found, c.kept ? folder.path() : QString()) << c.name;
        if (c.fifo) {
            EXPECT_FALSE(static_cast<prova::Fifo*>(put.get())->aspettato()) << c.name;
        }
        EXPECT_EQ(QFileInfo(own.file()).isFile(), c.kept) << c.name;
    }
}

// A settings file far larger than any it could be is not read: it is replaced by the next
// write, which keeps only what that write adds.
TEST_F(SettingsTest, AHugeFileIsNotReadAndIsReplaced) {
    const std::string head = "[cartelle]\ntesto=" + folder.path().toStdString() + "\n";
    if (!prova::scrivisparso(onDisk(seam.file()), std::vector<uint8_t>(head.begin(), head.end()),
                             200LL << 20, '\n'))
        GTEST_SKIP() << "no sparse files here";
    const long long before = prova::byteletti();
    EXPECT_EQ(rememberedFolder(QStringLiteral("testo")), QString());
    remember();
    EXPECT_EQ(remembered(), folder.path());
    if (before >= 0) {
        EXPECT_LT(prova::byteletti() - before, 1 << 20);
    }
    EXPECT_LT(QFileInfo(seam.file()).size(), 4096);
}

TEST(WindowPlace, OnlyASanePlaceReads) {
    struct Case {
        const char* text; // frame x y w h, client area x y w h, maximised
        bool reads;
    };
    const Case cases[] = {
        {"10 20 1002 761 11 40 1000 736 0", true},
        {"-1366 0 1002 761 -1365 20 1000 736 1", true},
        {"10 20 1000 736 10 20 1000 736 0", true}, // no frame at all
        {"-2147483648 -2147483648 4294967295 4294967295 11 40 1000 736 0", false},
        {"-2147483648 -2147483648 1002 761 -2147483647 -2147483628 1000 736 0", false},
        {"0 0 2147483647 2147483647 1 20 2147483645 2147483622 0", false},
        {"10 20 -1002 -761 11 40 -1000 -736 0", false},
        {"10 20 0 0 10 20 0 0 0", false},
        {"10 20 1002 761 5 40 1000 736 0", false},     // client area left of its frame
        {"10 20 1002 761 11 40 1100 736 0", false},    // client area wider than its frame
        {"10 20 2002 1761 511 540 1000 736 0", false}, // a frame of a thousand pixels
        {"10 20 1002", false},
        {"10 20 1002 761 11 40 1000 736 0 5", false},
        {"10 20 1002 761 11 40 1000 736 2", false},
        {"10 20 1002 761 11 40 1000 736 x", false},
        {"10  20 1002 761 11 40 1000 736 0", false},
        {"", false},
    };
    for (const Case& c : cases) {
        const auto place = readWindowPlace(QString::fromLatin1(c.text));
        EXPECT_EQ(place.has_value(), c.reads) << c.text;
        if (place) {
            EXPECT_EQ(writeWindowPlace(*place), QString::fromLatin1(c.text));
        }
    }
}

TEST(WindowPlace, APlaceGoesWhollyOntoTheScreenThatShowsMostOfIt) {
    const QList<QRect> two = {QRect(0, 0, 1600, 1000), QRect(1600, 0, 1366, 768)};
    const QSize smallest(500, 200);
    struct Case {
        const char* name;
        QRect outer;
        std::optional<QRect> placed;
    };
    const Case cases[] = {
        {"on the first", QRect(10, 20, 800, 600), QRect(10, 20, 800, 600)},
        {"on the second", QRect(1700, 50, 800, 600), QRect(1700, 50, 800, 600)},
        {"below the bottom", QRect(10, 900, 800, 600), QRect(10, 400, 800, 600)},
        {"mostly on the second", QRect(1500, 300, 800, 600), QRect(1600, 168, 800, 600)},
        {"larger than the second", QRect(1700, 0, 3000, 2000), QRect(1600, 0, 1366, 768)},
        {"above every screen", QRect(10, -900, 800, 600), std::nullopt},
        {"beyond the second", QRect(3000, 10, 800, 600), std::nullopt},
        {"menus cut", QRect(10, 20, 196, 187), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeOnScreens(c.outer, smallest, two), c.placed) << c.name;
    EXPECT_EQ(placeOnScreens(QRect(10, 20, 800, 600), smallest, {}), std::nullopt);
}

} // namespace
} // namespace platform
