/*
 * Shows a popup menu modally at a chosen point and returns the entry picked, or records the
 * request instead while a PopupSeam is active. PopupPlace objects nest: each saves the point in
 * force and restores it when destroyed. popup() takes the innermost point, else the mouse
 * position.
 */
#include "popupmenu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QTimer>

namespace platform {

namespace {
std::optional<QPoint> place; // set while a PopupPlace lives

// Depth first through submenus, so the first action in menu order with that object name wins.
QAction* findAction(QMenu* menu, const QString& name) {
    for (QAction* a : menu->actions()) {
        if (a->objectName() == name) return a;
        if (a->menu())
            if (QAction* inner = findAction(a->menu(), name)) return inner;
    }
    return nullptr;
}
} // namespace

QAction* popup(QMenu* menu) {
    if (!menu) return nullptr;
    const QPoint at = place.value_or(QCursor::pos());
    if (PopupSeam* seam = PopupSeam::active()) {
        seam->menus_ << (menu->objectName().isEmpty() ? menu->title() : menu->objectName());
        seam->places_ << at;
        if (seam->choices_.empty()) return nullptr;
        const QString name = seam->choices_.front();
        seam->choices_.pop_front();
        QAction* chosen = name.isEmpty() ? nullptr : findAction(menu, name);
        if (chosen && chosen->isEnabled()) chosen->trigger();
        return chosen;
    }
    // Popped up by a key, the menu comes with its first entry lit, so Enter chooses it.
    if (place)
        for (QAction* a : menu->actions())
            if (a->isEnabled() && a->isVisible() && !a->isSeparator()) {
                // Deferred with a zero timer because exec() has not opened the menu yet; the
                // callback runs inside exec's event loop.
                QTimer::singleShot(0, menu, [menu, a] { menu->setActiveAction(a); });
                break;
            }
    return menu->exec(at);
}

PopupPlace::PopupPlace(QPoint global) : outer_(place) {
    place = global;
}

PopupPlace::~PopupPlace() {
    place = outer_;
}

} // namespace platform
