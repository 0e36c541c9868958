#include "settings.h"

#include "filedialog.h"
#include "messagebox.h"
#include "printer.h"

#include <QByteArray>
#include <QFileInfo>
#include <QSettings>
#include <QWidget>

namespace platform {

namespace {
QString folderKey(const QString& kind) {
    return QStringLiteral("cartelle/") + kind;
}
QString placeKey(const QString& window) {
    return QStringLiteral("finestre/") + window;
}
} // namespace

std::unique_ptr<QSettings> settings() {
    if (const SettingsSeam* seam = SettingsSeam::active())
        return std::make_unique<QSettings>(seam->file(), QSettings::IniFormat);
    if (FileDialogSeam::active() || BoxSeam::active() || PrinterSeam::active())
        qFatal("a test reached the user's settings without a SettingsSeam");
    return std::make_unique<QSettings>();
}

QString rememberedFolder(const QString& kind) {
    const QString folder = settings()->value(folderKey(kind)).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void rememberFolder(const QString& kind, const QString& folder) {
    settings()->setValue(folderKey(kind), folder);
}

void saveWindowPlace(const QWidget& window, const QString& key) {
    settings()->setValue(placeKey(key), window.saveGeometry());
}

bool restoreWindowPlace(QWidget& window, const QString& key) {
    // Qt moves a place that no screen shows any more back onto the screen.
    const QByteArray place = settings()->value(placeKey(key)).toByteArray();
    return !place.isEmpty() && window.restoreGeometry(place);
}

} // namespace platform
