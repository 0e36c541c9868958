// What Bolv keeps from one run to the next besides its data files: the folder where each
// kind of file was last chosen, and the main window's place on the screen. They live in
// the user's settings of the program (QSettings under the organisation and application
// names).
//
// Seam: while a SettingsSeam exists they live in a file of its own instead, removed with
// it, so that a test never reads or writes the user's settings. Reaching the settings
// while another seam stands in for the platform but no SettingsSeam does ends the program.
#pragma once

#include "seam.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

class QSettings;
class QWidget;

namespace platform {

// The settings as they are now on disk: each call reads them afresh.
std::unique_ptr<QSettings> settings();

// The folder where a file of kind was last chosen; empty when none was, or when it is no
// longer a folder.
QString rememberedFolder(const QString& kind);
void rememberFolder(const QString& kind, const QString& folder);

// The window's size, position and maximised state, kept under key.
void saveWindowPlace(const QWidget& window, const QString& key);
// Puts the window where it was kept under key, moved (and shrunk) onto a screen when it no
// longer fits on one; false, and the window untouched, when nothing was kept.
bool restoreWindowPlace(QWidget& window, const QString& key);

class SettingsSeam : public Seam<SettingsSeam> {
  public:
    SettingsSeam() : file_(dir_.filePath(QStringLiteral("bolv.conf"))) {}
    const QString& file() const { return file_; }

  private:
    QTemporaryDir dir_;
    QString file_;
};

} // namespace platform
