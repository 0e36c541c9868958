#include "settings.h"

#include "filedialog.h"
#include "messagebox.h"
#include "printer.h"
#include "windowregistry.h"

#include <QByteArray>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QWidget>

namespace platform {

namespace {
QString folderKey(const QString& kind) {
    return QStringLiteral("cartelle/") + kind;
}
QString placeKey(const QString& window) {
    return QStringLiteral("finestre/") + window;
}

// A window in its normal state, brought whole onto the screen under its centre (the
// primary screen when none is there), title bar included, and shrunk to it if larger.
void keepOnScreen(QWidget& window) {
    if (window.isMaximized() || window.isFullScreen()) return;
    QRect place = window.geometry();
    const QScreen* screen = QGuiApplication::screenAt(place.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    const QMargins titlebar(0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0);
    QRect outer = place.marginsAdded(titlebar);
    outer.setSize(outer.size().boundedTo(available.size()));
    place = keptWithin(outer, available).marginsRemoved(titlebar);
    if (place != window.geometry()) window.setGeometry(place);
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
    const QByteArray place = settings()->value(placeKey(key)).toByteArray();
    if (place.isEmpty() || !window.restoreGeometry(place)) return false;
    // Qt brings back only a window no screen shows at all; one half off the screen, or
    // larger than it, is moved and shrunk here.
    keepOnScreen(window);
    return true;
}

} // namespace platform
