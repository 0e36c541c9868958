#include "settings.h"

#include "filedialog.h"
#include "filesicuri.h"
#include "messagebox.h"
#include "printer.h"
#include "windowregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace platform {

namespace {
// Far more than the few folders and places the file holds: a larger file is not one of ours.
constexpr size_t largestFile = 64 * 1024;
// Qt's settings file, which other Qt programs share and may have made larger than ours.
const QString qtSettings = QStringLiteral("QtProject.conf");
constexpr size_t largestQtFile = 1 << 20;
// Beyond any screen's coordinates and sizes: a kept place outside them was not written here.
constexpr long long farthest = 1 << 20;
constexpr long long largest = 1 << 16;
// The most a window manager's border and title bar together take from a window's frame.
constexpr long long widestBorder = 256;

QString folderKey(const QString& kind) {
    return QStringLiteral("cartelle/") + kind;
}
QString placeKey(const QString& window) {
    return QStringLiteral("finestre/") + window;
}

std::string onDisk(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Values are one line each: a backslash, a line feed and a carriage return are escaped.
QString escaped(const QString& value) {
    QString out;
    for (const QChar c : value) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

// Undoes escaped(), and the escapes of QSettings, which wrote the file for the earlier
// release: a backslash before a double quote, a tab or another control character ("\x" and
// its code in hexadecimal). escaped() never writes a backslash before anything else, so the
// two forms read alike. A backslash before any other character stays as it stands.
QString unescaped(QStringView value) {
    static const QMap<QChar, QChar> named{{u'\\', u'\\'}, {u'n', u'\n'}, {u'r', u'\r'},
                                          {u'"', u'"'},   {u't', u'\t'}, {u'a', u'\a'},
                                          {u'b', u'\b'},  {u'f', u'\f'}, {u'v', u'\v'}};
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar next = i + 1 < value.size() ? value[i + 1] : QChar();
        if (value[i] != u'\\' || (!named.contains(next) && next != u'x')) {
            out += value[i];
        } else if (next != u'x') {
            out += named.value(next);
            ++i;
        } else {
            qsizetype end = i + 2;
            while (end < value.size() && end < i + 8 &&
                   QStringLiteral("0123456789abcdefABCDEF").contains(value[end]))
                ++end;
            const char32_t code = value.mid(i + 2, end - i - 2).toUInt(nullptr, 16);
            out += QString::fromUcs4(&code, 1);
            i = end - 1;
        }
    }
    return out;
}

// A value as it stands after its "=": as this program writes it, or as QSettings wrote it,
// in double quotes when it held a comma, a semicolon, "=" or a blank at either end. A folder
// is an absolute path and a window's place a row of numbers: neither starts with a quote.
QString valueOf(QStringView text) {
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        text = text.mid(1, text.size() - 2);
    return unescaped(text);
}

using Values = QMap<QString, QString>; // "group/key" to its value

// The settings kept for this run only, by file, where that file stands but cannot be read:
// it is never written over, so what it holds is not lost.
QMap<QString, Values>& keptForTheRun() {
    static QMap<QString, Values> kept;
    return kept;
}

// Every value of the file; none when it is missing, is not a regular file or is too large;
// nullopt when it is a regular file that cannot be read (the user may not read it, the disk
// fails).
std::optional<Values> readFile(const QString& file) {
    const auto bytes = bolv::leggiinizio(onDisk(file), largestFile + 1);
    Values values;
    if (!bytes) {
        struct stat info;
        if (::stat(onDisk(file).c_str(), &info) == 0 && S_ISREG(info.st_mode)) return std::nullopt;
        return values;
    }
    if (bytes->size() > largestFile) return values;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(bytes->data()),
                                           static_cast<qsizetype>(bytes->size()));
    QString group;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = line.mid(1, line.size() - 2).toString();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0) continue;
        values.insert(group + u'/' + line.left(equals).toString(), valueOf(line.mid(equals + 1)));
    }
    return values;
}

Values readSettings() {
    const QString file = settingsFile();
    return readFile(file).value_or(keptForTheRun().value(file));
}

QByteArray written(const Values& values) {
    QString text, group;
    for (auto v = values.cbegin(); v != values.cend(); ++v) {
        const qsizetype slash = v.key().indexOf(u'/');
        const QString itsGroup = v.key().left(slash);
        if (itsGroup != group || v == values.cbegin()) {
            group = itsGroup;
            text += u'[' + group + QStringLiteral("]\n");
        }
        text += v.key().mid(slash + 1) + u'=' + escaped(v.value()) + u'\n';
    }
    return text.toUtf8();
}

// A value that cannot be written is not kept; the program goes on. A file that cannot be
// read is not written over: the value is kept for this run.
void writeSetting(const QString& key, const QString& value) {
    const QString file = settingsFile();
    std::optional<Values> values = readFile(file);
    if (!values) {
        keptForTheRun()[file].insert(key, value);
        return;
    }
    values->insert(key, value);
    QDir().mkpath(QFileInfo(file).absolutePath());
    const QByteArray bytes = written(*values);
    bolv::scrivifilesicuro(onDisk(file), std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

QList<QRect> availableAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}
} // namespace

QString settingsFile() {
    if (const SettingsSeam* seam = SettingsSeam::active()) return seam->file();
    if (FileDialogSeam::active() || BoxSeam::active() || PrinterSeam::active())
        qFatal("a test reached the user's settings without a SettingsSeam");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
           QCoreApplication::organizationName() + u'/' + QCoreApplication::applicationName() +
           QStringLiteral(".conf");
}

QString rememberedFolder(const QString& kind) {
    const QString folder = readSettings().value(folderKey(kind));
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void rememberFolder(const QString& kind, const QString& folder) {
    writeSetting(folderKey(kind), folder);
}

std::optional<WindowPlace> readWindowPlace(const QString& text) {
    const QStringList fields = text.split(u' ');
    if (fields.size() != 9) return std::nullopt;
    long long n[9];
    for (int i = 0; i < 9; ++i) {
        bool ok = false;
        n[i] = fields[i].toLongLong(&ok);
        if (!ok) return std::nullopt;
    }
    const auto within = [](long long v, long long low, long long high) {
        return v >= low && v <= high;
    };
    // A rectangle any screen could show, the client area within the frame by a border that a
    // window manager could draw.
    for (const int r : {0, 4})
        if (!within(n[r], -farthest, farthest) || !within(n[r + 1], -farthest, farthest) ||
            !within(n[r + 2], 1, largest) || !within(n[r + 3], 1, largest))
            return std::nullopt;
    for (const int xy : {0, 1}) {
        const long long before = n[4 + xy] - n[xy];
        const long long after = n[xy] + n[2 + xy] - n[4 + xy] - n[6 + xy];
        if (!within(before, 0, widestBorder) || !within(after, 0, widestBorder))
            return std::nullopt;
    }
    if (!within(n[8], 0, 1)) return std::nullopt;
    const auto rect = [&n](int r) {
        const auto whole = [&n](int i) { return static_cast<int>(n[i]); };
        return QRect(whole(r), whole(r + 1), whole(r + 2), whole(r + 3));
    };
    return WindowPlace{rect(0), rect(4), n[8] == 1};
}

QString writeWindowPlace(const WindowPlace& place) {
    QStringList fields;
    for (const QRect& r : {place.frame, place.client})
        for (const int n : {r.x(), r.y(), r.width(), r.height()})
            fields << QString::number(n);
    fields << QString::number(place.maximised ? 1 : 0);
    return fields.join(u' ');
}

std::optional<QRect> placeOnScreens(QRect outer, QSize smallest, const QList<QRect>& screens) {
    const auto shared = [&outer](const QRect& screen) {
        const QRect common = outer.intersected(screen);
        return static_cast<long long>(common.width()) * common.height();
    };
    const auto screen =
        std::max_element(screens.begin(), screens.end(),
                         [&](const QRect& a, const QRect& b) { return shared(a) < shared(b); });
    if (screen == screens.end() || shared(*screen) == 0) return std::nullopt;
    const QSize least = smallest.boundedTo(screen->size());
    if (outer.width() < least.width() || outer.height() < least.height()) return std::nullopt;
    outer.setSize(outer.size().boundedTo(screen->size()));
    return keptWithin(outer, *screen);
}

void saveWindowPlace(const QWidget& window, const QString& key) {
    // The frame as it stands around the client area now, around the normal place.
    const QRect normal =
        window.isMaximized() || window.isFullScreen() ? window.normalGeometry() : window.geometry();
    writeSetting(placeKey(key), writeWindowPlace({normal.marginsAdded(frameOf(&window)), normal,
                                                  window.isMaximized()}));
}

bool restoreWindowPlace(QWidget& window, const QString& key, QSize smallest) {
    const auto place = readWindowPlace(readSettings().value(placeKey(key)));
    if (!place) return false;
    const QSize border = place->frame.size() - place->client.size();
    const auto outer = placeOnScreens(place->frame, smallest + border, availableAreas());
    if (!outer) return false;
    // The client area is placed, not the frame: the window manager puts its frame around it.
    const QRect client(place->client.topLeft() + outer->topLeft() - place->frame.topLeft(),
                       outer->size() - border);
    window.setGeometry(client);
    if (place->maximised) window.setWindowState(window.windowState() | Qt::WindowMaximized);
    return true;
}

bool dialogSettingsUsable(const QString& configFolder) {
    const QByteArray file = QFile::encodeName(QDir(configFolder).filePath(qtSettings));
    struct stat info;
    const bool readable =
        ::stat(file.constData(), &info) == 0
            ? S_ISREG(info.st_mode) && static_cast<size_t>(info.st_size) <= largestQtFile
            : errno == ENOENT;
    return readable && ::lstat((file + ".lock").constData(), &info) != 0 && errno == ENOENT;
}

void guardDialogSettings() {
    static std::unique_ptr<QTemporaryDir> own; // made at the first need, gone at the end
    QString used = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!dialogSettingsUsable(used)) {
        if (!own) own = std::make_unique<QTemporaryDir>();
        used = own->path();
    }
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, used);
}

} // namespace platform
