// The program's one file dialog: the caller sets title, filter, default
// extension, proposed name and the kind of file each time, shows it to open or
// to save, and reads the chosen name back. Cancelling is told apart from a
// choice. The dialog opens in the folder where a file of its kind was last
// chosen, in this run or an earlier one (settings.h), else in its initial folder.
//
// Seam: while a FileDialogSeam exists no dialog appears; it records each
// request and answers from its queue (a name, or a cancel). A save that would ask
// before replacing a file asks through the message boxes (messagebox.h), and on
// No takes the next queued answer, as the dialog stays open.
#pragma once

#include "seam.h"

#include <QHash>
#include <QList>
#include <QStandardPaths>
#include <QString>
#include <deque>
#include <functional>
#include <optional>

namespace platform {

class FileDialogSeam;

class FileDialog {
  public:
    enum class Mode { Open, Save };

    void setTitle(const QString& title) { title_ = title; }
    // In the windows' form: "File di testo (*.txt)|*.txt", pairs separated by "|".
    void setFilter(const QString& filter) { filter_ = filter; }
    // "*.txt", ".txt" or "txt": added to a name typed without extension.
    void setDefaultExtension(const QString& ext) { defaultExtension_ = ext; }
    // Only the name is proposed, in the folder where the dialog opens: a path left by
    // the last choice keeps its name, not its folder.
    void setFileName(const QString& name) { fileName_ = name; }
    // Where the dialog opens while no file of its kind has been chosen.
    void setInitialFolder(const QString& folder) { initialFolder_ = folder; }
    // What the file is for ("testo", "backup", "pronostici", ...): dialogs of one kind
    // share the folder last used, and choosing a file remembers its folder for them. The
    // name proposed becomes the one last chosen for that kind in this run (none before the
    // first choice), never another kind's: a dialog with a name of its own sets it after.
    void setKind(const QString& kind);

    const QString& title() const { return title_; }
    const QString& filter() const { return filter_; }
    const QString& defaultExtension() const { return defaultExtension_; }
    const QString& fileName() const { return fileName_; }
    const QString& initialFolder() const { return initialFolder_; }

    // What a save dialog does when the file chosen exists.
    enum class Overwrite {
        Confirm, // it asks Qt's own question, No by default; a No leaves it open
        Allow,   // it asks nothing: the caller asks its own question, or appends
    };

    // True when a name was chosen (then fileName() is its full path), false on
    // cancel (fileName() keeps what it held).
    bool showOpen() { return show(Mode::Open); }
    bool showSave(Overwrite overwrite = Overwrite::Confirm) { return show(Mode::Save, overwrite); }
    bool show(Mode mode, Overwrite overwrite = Overwrite::Confirm);

    // The filter in Qt's form ("File di testo (*.txt)"), one entry per pair.
    QString qtFilter() const;
    // The extension without "*." or ".", e.g. "txt".
    QString plainExtension() const;
    // Where the dialog opens: the folder last used for its kind, else the initial folder
    // (the current folder when none is set).
    QString startFolder() const;
    // The name proposed, without a folder.
    QString proposedName() const;
    // The proposed name in the start folder.
    QString proposedPath() const;

    // Whether the file chosen may be taken: false keeps the dialog open for another name.
    using Replaceable = std::function<bool(const QString&)>;

  private:
    bool choose(Mode mode, Overwrite overwrite);
    bool chooseQueued(FileDialogSeam& seam, const Replaceable& replaceable);
    bool replaceConfirmed(const QString& path) const;
    QString title_, filter_, defaultExtension_, fileName_, initialFolder_, kind_;
    QHash<QString, QString> chosen_; // by kind, the file last chosen
};

// The user's own folder of that kind (documents, pictures), or the home folder when there
// is none.
QString userFolder(QStandardPaths::StandardLocation kind);

// The one dialog every window shares (a kind's name stays from one use to the next).
FileDialog& commonDialog();

// What a dialog was asked: initialFolder is where it opened, fileName the name it proposed.
struct FileRequest {
    FileDialog::Mode mode;
    QString title, filter, defaultExtension, fileName, initialFolder, kind;
};

class FileDialogSeam : public Seam<FileDialogSeam> {
  public:
    // The next dialog chooses this path (absolute, used as given).
    void queueChoice(const QString& path) { choices_.push_back(path); }
    // The next dialog is cancelled. With nothing queued every dialog cancels.
    void queueCancel() { choices_.push_back(std::nullopt); }

    const QList<FileRequest>& requests() const { return requests_; }

  private:
    friend class FileDialog;
    QList<FileRequest> requests_;
    std::deque<std::optional<QString>> choices_;
};

} // namespace platform
