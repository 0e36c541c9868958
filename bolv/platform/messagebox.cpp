/*
 * Shows message boxes and input boxes with Italian button texts over boxParent, or, while a
 * BoxSeam is active, records each box instead and answers it from the seam's queues. messageBox
 * carries the general form: message and ask call it with fixed buttons, and inputBox takes the
 * same seam-or-dialog path for typed answers. Both real dialogs turn lone carriage returns into
 * line breaks and are widened so their title fits.
 */
#include "messagebox.h"

#include "windowregistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {
// Exclamation maps to Qt's Warning; None gives NoIcon.
QMessageBox::Icon qtIcon(Icon icon) {
    switch (icon) {
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// YesNoRequired shows the same two buttons as YesNo; its hidden Cancel is added later.
QMessageBox::StandardButtons qtButtons(Buttons buttons) {
    switch (buttons) {
    case Buttons::YesNo:
    case Buttons::YesNoRequired:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// The windows end a line with a carriage return alone; Qt breaks on line feeds.
QString shownText(const QString& text) {
    QString t = text;
    // "\r\n" is replaced first, so the pair becomes one line break, not two: "a\r\nb" gives
    // "a\nb".
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// The frame writes the title in its bold beside its buttons and icon, which a box as narrow
// as a short text leaves no room for. The box is as wide as its layout: its row of buttons
// is made wide enough.
void makeRoomForTitle(QDialog& box) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int frame = 120; // the frame's buttons and icon, generously
    // A title 200 px wide needs 320 px; with left and right margins of 11, the button row gets a
    // minimum width of 298.
    const int needed = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + frame;
    const QMargins margins = box.layout()->contentsMargins();
    // A dialog without a button box is left as it is.
    if (auto* buttons = box.findChild<QDialogButtonBox*>())
        buttons->setMinimumWidth(needed - margins.left() - margins.right());
}
} // namespace

QString defaultTitle() {
    return QGuiApplication::applicationDisplayName();
}

QWidget* boxParent() {
    // The main window is used only while it is visible; otherwise the active window, which may be
    // null, leaving the box without a parent.
    if (QMainWindow* main = registry().mainWindow(); main && main->isVisible()) return main;
    return QApplication::activeWindow();
}

Answer messageBox(const QString& text, Buttons buttons, Icon icon, const QString& title,
                  Answer defaultButton) {
    // An OK box always has Ok as its default, and the seam records it that way.
    if (buttons == Buttons::Ok) defaultButton = Answer::Ok;
    if (BoxSeam* seam = BoxSeam::active()) {
        seam->record({ShownBox::Message, text, title, buttons, icon, {}, defaultButton});
        // OK boxes take nothing from the answer queue; a question takes the next queued answer, or
        // the seam's default when none is left.
        if (buttons == Buttons::Ok) return Answer::Ok;
        if (seam->answers_.empty()) return seam->defaultAnswer_;
        const Answer a = seam->answers_.front();
        seam->answers_.pop_front();
        return a;
    }
    QMessageBox box(qtIcon(icon), title, shownText(text), qtButtons(buttons), boxParent());
    // The ampersands give the buttons Alt mnemonics.
    if (QAbstractButton* yes = box.button(QMessageBox::Yes)) yes->setText(QStringLiteral("&Sì"));
    if (QAbstractButton* no = box.button(QMessageBox::No)) no->setText(QStringLiteral("&No"));
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel))
        cancel->setText(QStringLiteral("&Annulla"));
    // Escape and the frame's close press the box's Cancel button; without one they would
    // press No.
    if (buttons == Buttons::YesNoRequired) box.addButton(QMessageBox::Cancel)->hide();
    if (buttons != Buttons::Ok)
        box.setDefaultButton(defaultButton == Answer::No ? QMessageBox::No : QMessageBox::Yes);
    makeRoomForTitle(box);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default: // closed by its frame: what Escape gives
        if (buttons == Buttons::Ok) return Answer::Ok;
        // With the Ok button, a frame close gives Ok; in a Yes/No box it gives No; in the others
        // it gives Cancel.
        return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
}

void message(const QString& text, const QString& title, Icon icon) {
    messageBox(text, Buttons::Ok, icon, title);
}

bool ask(const QString& text, const QString& title, Icon icon, Answer defaultButton) {
    return messageBox(text, Buttons::YesNo, icon, title, defaultButton) == Answer::Yes;
}

QString inputBox(const QString& prompt, const QString& title, const QString& proposed) {
    if (BoxSeam* seam = BoxSeam::active()) {
        seam->record(
            {ShownBox::Input, prompt, title, Buttons::Ok, Icon::None, proposed, Answer::Ok});
        if (seam->inputs_.empty()) return {};
        const QString a = seam->inputs_.front();
        seam->inputs_.pop_front();
        return a;
    }
    QInputDialog dialog(boxParent());
    dialog.setWindowTitle(title);
    dialog.setLabelText(shownText(prompt));
    dialog.setTextValue(proposed);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Annulla"));
    makeRoomForTitle(dialog);
    // A cancelled box and an empty typed answer both give empty text.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

void BoxSeam::record(const ShownBox& box) {
    shown_.append(box);
    // The callback runs after the box is appended, so it sees this box in shown().
    if (whileShown_) whileShown_();
}

QStringList BoxSeam::texts() const {
    QStringList t;
    for (const ShownBox& b : shown_)
        t << b.text;
    return t;
}

} // namespace platform
