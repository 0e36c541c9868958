/*
 * Holds the pieces the program's fixed-size dialogs share, and the file-save question. A dialog
 * prepared here gets a fixed size, an 8-point face and an event filter that moves its whole frame
 * back onto the screen each time it is shown.
 */
#include "DialoghiComuni.h"

#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace cruciverba {

namespace {

// Qt centres a dialog over its parent as it shows it and pushes it back from the screen's edges,
// but counts the window frame only in part: near the bottom the frame's lower edge stays off the
// screen. Right after Qt placed it, the whole frame is moved onto the screen.
class SulloSchermo : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        // The move is queued so that it runs after Qt has placed the shown window; returning false
        // lets the Show event go on.
        if (evento->type() == QEvent::Show)
            QMetaObject::invokeMethod(
                this, [finestra = static_cast<QWidget*>(oggetto)] { Rientra(finestra); },
                Qt::QueuedConnection);
        return false;
    }

  private:
    static void Rientra(QWidget* finestra) {
        const QRect area = finestra->screen()->availableGeometry();
        const QRect cornice = finestra->frameGeometry();
        // With the area 0..1079 high and the frame 500..1100, dy = max(0 − 500, min(0, 1079 −
        // 1100)) = −21, a move up by 21; when the frame is taller than the area, the first term
        // wins and its top edge is kept on the screen.
        const int dx = qMax(area.left() - cornice.left(), qMin(0, area.right() - cornice.right()));
        const int dy = qMax(area.top() - cornice.top(), qMin(0, area.bottom() - cornice.bottom()));
        if (dx != 0 || dy != 0) finestra->move(finestra->pos() + QPoint(dx, dy));
    }
};

} // namespace

void PreparaDialogo(QDialog& dialogo, const QString& titolo, const QSize& dimensioni) {
    dialogo.setWindowTitle(titolo);
    // The filter is a child of the dialog, so it is deleted with it.
    dialogo.installEventFilter(new SulloSchermo(&dialogo));
    // This name resolves through the substitutions SostituisciCaratteri installs.
    QFont carattere(QStringLiteral("MS Sans Serif"));
    carattere.setPointSize(8);
    dialogo.setFont(carattere);
    dialogo.setFixedSize(dimensioni);
    dialogo.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
}

QPushButton* CreaPulsanteOk(QDialog& dialogo, const QRect& posto) {
    auto* pulsante = new QPushButton(QStringLiteral("OK"), &dialogo);
    pulsante->setObjectName(QStringLiteral("btnOk"));
    // The theme's icon is used when the theme has one, otherwise the style's own OK icon.
    pulsante->setIcon(QIcon::fromTheme(QStringLiteral("dialog-ok"),
                                       dialogo.style()->standardIcon(QStyle::SP_DialogOkButton)));
    pulsante->setGeometry(posto);
    pulsante->setDefault(true);
    // As the default button it is also clicked by Enter, which accepts the dialog.
    QObject::connect(pulsante, &QPushButton::clicked, &dialogo, &QDialog::accept);
    return pulsante;
}

void StringiAlTesto(QLabel& collegamento) {
    const QRect posto = collegamento.geometry();
    // The label shrinks to its size hint, never growing past its old rect, and is placed within
    // that rect by its own alignment: a left-aligned 200 × 20 label with an 80 × 16 hint keeps its
    // left edge and becomes 80 × 16.
    collegamento.setGeometry(QStyle::alignedRect(Qt::LeftToRight, collegamento.alignment(),
                                                 collegamento.sizeHint().boundedTo(posto.size()),
                                                 posto));
}

QString SceltaFileDaSalvare(QWidget* parent, const QString& titolo, const QString& proposta,
                            const QString& filtro, const QString& estensione) {
    QFileDialog dialogo(parent, titolo, proposta, filtro);
    // Qt's own widget dialog, whose texts come from the translation ImpostaItaliano installs.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // The suffix is added only when the name typed has none.
    dialogo.setDefaultSuffix(estensione);
    // Cancelling, or accepting with no file, gives an empty string.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    return dialogo.selectedFiles().constFirst();
}

} // namespace cruciverba
