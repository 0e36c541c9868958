#include "settings.h"

#include "filedialog.h"
#include "messagebox.h"
#include "printer.h"

#include <QFileInfo>
#include <QSettings>

namespace platform {

namespace {
QString folderKey(const QString& kind) {
    return QStringLiteral("cartelle/") + kind;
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

} // namespace platform
