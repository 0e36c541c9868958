// What Bolv keeps from one run to the next besides its data files: the folder where each
// kind of file was last chosen, and the main window's place on the screen. They live in the
// user's settings file, "<config>/Bolv/Bolv.conf" (organisation and application name), lines
// "key=value" under "[group]" headers.
//
// The file goes by the same road as every other file of the program: read only when it is a
// regular file, and no more than a settings file can hold; written whole beside it and
// renamed, with no lock file (one copy of the program runs per user). A file that is not a
// regular file or is too large costs what it remembered, one that cannot be written what
// would have been kept: never a wait, never a lost command. A regular file the user may not
// read is never written over: the run keeps what it remembers in memory. The file as QSettings
// wrote it for the earlier release (a value in double quotes, quotes escaped) reads alike.
//
// Seam: while a SettingsSeam exists they live in a file of its own instead, removed with
// it, so that a test never reads or writes the user's settings. Reaching the settings
// while another seam stands in for the platform but no SettingsSeam does ends the program.
#pragma once

#include "seam.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <optional>

class QWidget;

namespace platform {

// The settings file in use: the seam's, or the user's.
QString settingsFile();

// The folder where a file of kind was last chosen; empty when none was, or when it is no
// longer a folder.
QString rememberedFolder(const QString& kind);
void rememberFolder(const QString& kind, const QString& folder);

// The window's size, position and maximised state, kept under key.
void saveWindowPlace(const QWidget& window, const QString& key);
// Puts the window where it was kept under key, moved (and shrunk) onto a screen when it no
// longer fits on one; false, and the window untouched, when nothing sane was kept: a place
// that does not read as one, is smaller than smallest, or lies on no screen.
bool restoreWindowPlace(QWidget& window, const QString& key, QSize smallest);

// A window's place as kept: its frame in the normal state (the window manager's border and
// title bar included), its client area within that frame, and whether it was maximised.
struct WindowPlace {
    QRect frame;
    QRect client;
    bool maximised = false;
};
// The place a kept text stands for (frame x y width height, client area x y width height,
// maximised 0 or 1); nullopt when it is not nine whole numbers, two rectangles any screen
// could show, the client area within the frame by a border a window manager could draw, and
// a maximised state of 0 or 1.
std::optional<WindowPlace> readWindowPlace(const QString& text);
QString writeWindowPlace(const WindowPlace& place);
// Where a window of frame outer (title bar included) goes on screens (their available
// areas): on the screen that shows most of it, moved and shrunk to lie wholly within it.
// nullopt when no screen shows any of it, or when it is smaller than smallest (itself
// bounded by that screen).
std::optional<QRect> placeOnScreens(QRect outer, QSize smallest, const QList<QRect>& screens);

// Qt's own file dialog keeps its state (view, history) among the settings every Qt program
// shares, "QtProject.conf" in the user's configuration folder, through QSettings, which reads
// whatever stands at that name and waits for its lock file to go. Called before such a
// dialog is made: when the file is not a regular file of a sane size, or a lock file stands
// beside it, the dialogs keep their state in a folder of this run's own instead.
void guardDialogSettings();
// Whether Qt's settings in configFolder can be read and written without waiting.
bool dialogSettingsUsable(const QString& configFolder);

class SettingsSeam : public Seam<SettingsSeam> {
  public:
    SettingsSeam() : file_(dir_.filePath(QStringLiteral("bolv.conf"))) {}
    const QString& file() const { return file_; }

  private:
    QTemporaryDir dir_;
    QString file_;
};

} // namespace platform
