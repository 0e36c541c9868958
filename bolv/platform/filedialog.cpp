#include "filedialog.h"

#include "messagebox.h"
#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace platform {

namespace {

// Qt's dialog whose question before a file is replaced is the program's own box, as wide as
// its title like every other box: Qt's box cuts a long title. It is always Qt's own dialog,
// whatever the desktop offers: a native one has already closed when the question comes, so a
// No could not return to it for another name.
class ReplaceAskingDialog : public QFileDialog {
  public:
    ReplaceAskingDialog(QWidget* parent, const QString& title, FileDialog::Replaceable replaceable)
        : QFileDialog(parent, title), replaceable_(std::move(replaceable)) {
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::DontConfirmOverwrite);
    }

    void accept() override {
        const QStringList files = selectedFiles();
        // No: the dialog stays open for another name.
        if (!files.isEmpty() && !replaceable_(files.constFirst())) return;
        QFileDialog::accept();
    }

  private:
    FileDialog::Replaceable replaceable_;
};

} // namespace

FileDialog& commonDialog() {
    static FileDialog dialog;
    return dialog;
}

QString FileDialog::qtFilter() const {
    const QStringList parts = filter_.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString patterns = parts[i + 1].split(QLatin1Char(';')).join(QLatin1Char(' '));
        entries << (description.contains(QLatin1Char('('))
                        ? description
                        : description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return entries.join(QStringLiteral(";;"));
}

QString FileDialog::plainExtension() const {
    QString ext = defaultExtension_.trimmed();
    if (ext.startsWith(QLatin1Char('*'))) ext.remove(0, 1);
    if (ext.startsWith(QLatin1Char('.'))) ext.remove(0, 1);
    return ext;
}

void FileDialog::setKind(const QString& kind) {
    kind_ = kind;
    fileName_ = chosen_.value(kind);
}

QString FileDialog::startFolder() const {
    const QString remembered = kind_.isEmpty() ? QString() : rememberedFolder(kind_);
    if (!remembered.isEmpty()) return remembered;
    return initialFolder_.isEmpty() ? QDir::currentPath() : initialFolder_;
}

QString FileDialog::proposedName() const {
    return QFileInfo(fileName_).fileName();
}

QString FileDialog::proposedPath() const {
    return QDir(startFolder()).filePath(proposedName());
}

QString userFolder(QStandardPaths::StandardLocation kind) {
    const QString folder = QStandardPaths::writableLocation(kind);
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

bool FileDialog::show(Mode mode, Overwrite overwrite) {
    if (!choose(mode, overwrite)) return false;
    chosen_.insert(kind_, fileName_);
    if (!kind_.isEmpty()) rememberFolder(kind_, QFileInfo(fileName_).absolutePath());
    return true;
}

// Asked over an existing file, in Qt's dialog's own words, translated with its texts.
bool FileDialog::replaceConfirmed(const QString& path) const {
    const QFileInfo file(path);
    // A folder chosen is opened by Qt's dialog, never replaced.
    if (file.isDir() || !file.exists()) return true;
    const QString question = QCoreApplication::translate(
        "QFileDialog", "%1 already exists.\nDo you want to replace it?");
    return ask(question.arg(file.fileName()), title_, Icon::Exclamation, Answer::No);
}

bool FileDialog::chooseQueued(FileDialogSeam& seam, const Replaceable& replaceable) {
    while (!seam.choices_.empty()) {
        const std::optional<QString> choice = seam.choices_.front();
        seam.choices_.pop_front();
        if (!choice) return false;
        if (!replaceable(*choice)) continue; // the dialog stays open
        fileName_ = *choice;
        return true;
    }
    return false;
}

bool FileDialog::choose(Mode mode, Overwrite overwrite) {
    const QString folder = startFolder();
    const bool confirm = mode == Mode::Save && overwrite == Overwrite::Confirm;
    const Replaceable replaceable = [this, confirm](const QString& path) {
        return !confirm || replaceConfirmed(path);
    };
    if (FileDialogSeam* seam = FileDialogSeam::active()) {
        seam->requests_.append(
            {mode, title_, filter_, defaultExtension_, proposedName(), folder, kind_});
        return chooseQueued(*seam, replaceable);
    }
    guardDialogSettings();
    ReplaceAskingDialog dialog(boxParent(), title_, replaceable);
    dialog.setAcceptMode(mode == Mode::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(mode == Mode::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(qtFilter());
    dialog.setDefaultSuffix(plainExtension());
    // With no name proposed the dialog opens in the folder itself, with nothing typed in
    // (not in its parent with the folder's name typed).
    dialog.setDirectory(folder);
    if (!proposedName().isEmpty()) dialog.selectFile(proposedName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    fileName_ = dialog.selectedFiles().constFirst();
    return true;
}

} // namespace platform
