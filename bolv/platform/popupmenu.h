// Popup menus at the mouse position, or at the place a key pressed on a grid's
// cell gives. The menu runs modally, as the windows expect: the chosen entry's handler has run when
// popup() returns.
//
// Seam: while a PopupSeam exists no menu appears; it records the menus asked
// for and where, and triggers the entry named by its queue (or none).
#pragma once

#include "seam.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

class QMenu;
class QAction;

namespace platform {

// Pops the menu up at the mouse pointer; returns the entry chosen, or null.
QAction* popup(QMenu* menu);

// While a PopupPlace lives, menus pop up at its point (global coordinates) instead: a key
// that stands for a click pops the menu up where the user looks, not where the mouse rests,
// with its first entry lit for Enter.
class PopupPlace {
  public:
    explicit PopupPlace(QPoint global);
    ~PopupPlace();
    PopupPlace(const PopupPlace&) = delete;
    PopupPlace& operator=(const PopupPlace&) = delete;

  private:
    std::optional<QPoint> outer_;
};

class PopupSeam : public Seam<PopupSeam> {
  public:
    // The next popup triggers the entry with this object name (empty: none).
    void queueChoice(const QString& actionName) { choices_.push_back(actionName); }
    // Object names (or titles, when unnamed) of the menus popped up, in order.
    const QStringList& menus() const { return menus_; }
    // Where each of them would have popped up (global coordinates).
    const QList<QPoint>& places() const { return places_; }

  private:
    friend QAction* popup(QMenu*);
    QStringList menus_;
    QList<QPoint> places_;
    std::deque<QString> choices_;
};

} // namespace platform
