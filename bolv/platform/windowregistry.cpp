#include "windowregistry.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindowStateChangeEvent>
#include <algorithm>

namespace platform {

namespace {
const char* const placedProperty = "platformPlaced";
// Whether a minimised window was maximised before: a child window forgets it itself.
const char* const maximisedProperty = "platformMaximisedBefore";

void rememberStateBeforeMinimising(QWidget* frame, const QWindowStateChangeEvent* event) {
    const Qt::WindowStates before = event->oldState(), now = frame->windowState();
    if ((now & Qt::WindowMinimized) && !(before & Qt::WindowMinimized))
        frame->setProperty(maximisedProperty, bool((before | now) & Qt::WindowMaximized));
}
} // namespace

// Watches the frames of the open windows. Forgets a window as soon as the user's close is
// accepted, not when its deferred deletion finally runs, so the next use creates a fresh
// one; remembers the state a window had before it was minimised.
class RegistryFrameWatcher : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange)
            rememberStateBeforeMinimising(static_cast<QWidget*>(watched),
                                          static_cast<QWindowStateChangeEvent*>(event));
        if (event->type() != QEvent::Close) return false;
        auto* frame = static_cast<QWidget*>(watched);
        QPointer<QWidget> held(frame);
        if (registry().holdsBack(frame, [held] {
                if (held) held->close();
            })) {
            event->ignore();
            return true;
        }
        // Let the window decide first; the close goes on (hide, deleteLater)
        // as the window left it.
        static_cast<QObject*>(watched)->event(event);
        if (event->isAccepted()) registry().forget(static_cast<QWidget*>(watched));
        return true;
    }
};

namespace {
RegistryFrameWatcher& frameWatcher() {
    static RegistryFrameWatcher* watcher = new RegistryFrameWatcher;
    return *watcher;
}

// Before the window manager has framed a window: a frame as the style draws a child
// window's, its title bar on top.
QMargins frameGuess(const QWidget* w) {
    const int side = w->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, w);
    const int title = w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w);
    return {side, title + side, side, side};
}

// The window's frame once the window manager has drawn it, else the guess.
QMargins frameOrGuess(const QWidget* w) {
    return w->isVisible() ? frameOf(w) : frameGuess(w);
}

QScreen* screenOf(const QWidget* w) {
    return w->screen() ? w->screen() : QGuiApplication::primaryScreen();
}

// A window shown for the first time: a window of its own stands over the main window; a
// child window of the client area takes the size it asks for, the main window growing
// within the screen to hold it, or the room the client area has, and is never made smaller
// than its content's least size (beyond the client area the area's scroll bars show the
// rest).
void placeOnFirstShow(QWidget* frame, QMainWindow* main, const QMdiArea* area) {
    if (frame->isVisible() || frame->property(placedProperty).toBool()) return;
    if (frame->isWindow()) {
        centreOver(frame, main);
    } else if (area && frame->parentWidget() == area->viewport()) {
        frame->setMinimumSize(frame->minimumSizeHint());
        const QSize room = growToHold(main, area, frame->sizeHint());
        frame->resize(frame->sizeHint().boundedTo(room).expandedTo(frame->minimumSize()));
    }
    frame->setProperty(placedProperty, true);
}

// The control of a window that takes the focus when it comes to the front: the one that had
// it last, else the first in the tab order that takes it; the window itself when none does.
QWidget* focusTarget(QWidget* window) {
    const auto takesFocus = [window](const QWidget* c) {
        return c != window && window->isAncestorOf(c) && (c->focusPolicy() & Qt::TabFocus) &&
               c->isEnabled() && c->isVisibleTo(window);
    };
    if (QWidget* last = window->focusWidget(); last && takesFocus(last)) return last;
    for (QWidget* c = window->nextInFocusChain(); c != window; c = c->nextInFocusChain())
        if (takesFocus(c)) return c;
    return window;
}

// Ctrl+F4 closes the active child window, as the desktop's own key for closing does (Ctrl+W
// on Linux desktops, which give Ctrl+F4 no meaning).
void closeWithCtrlF4(QMdiSubWindow* sub) {
    const QKeySequence ctrlF4(Qt::CTRL | Qt::Key_F4);
    if (QKeySequence::keyBindings(QKeySequence::Close).contains(ctrlF4)) return;
    auto* close = new QAction(sub);
    close->setShortcut(ctrlF4);
    QObject::connect(close, &QAction::triggered, sub, &QWidget::close);
    sub->addAction(close);
}

} // namespace

QMargins frameOf(const QWidget* w) {
    const QRect outer = w->frameGeometry(), inner = w->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QSize growToHold(QMainWindow* main, const QMdiArea* area, QSize room) {
    // The room the area shows, beside the scroll bars it has; before it is first shown,
    // the room it will have.
    QSize now = area->isVisible() ? area->viewport()->size() : area->maximumViewportSize();
    if (!main || main->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return now;
    QScreen* screen = screenOf(main);
    if (!screen) return now;
    const QRect desk = screen->availableGeometry();
    const QMargins frame = frameOrGuess(main);
    const QSize wanted =
        (main->size() + room.expandedTo(now) - now).boundedTo(desk.size().shrunkBy(frame));
    if (wanted.width() <= main->width() && wanted.height() <= main->height()) return now;
    const QSize before = main->size();
    const QSize grown = wanted.expandedTo(before);
    main->resize(grown); // as far as its own largest size lets it
    now += main->size() - before;
    if (main->isVisible()) {
        // Grown to the right and down: moved back, if need be, wholly onto the screen.
        QRect outer(main->frameGeometry().topLeft(), main->size().grownBy(frame));
        outer.moveRight(std::min(outer.right(), desk.right()));
        outer.moveBottom(std::min(outer.bottom(), desk.bottom()));
        main->move(outer.topLeft());
    }
    return now;
}

void sizeToHold(QMainWindow* main, const QMdiArea* area, QSize room) {
    const QSize held = growToHold(main, area, room);
    if (held.width() >= room.width() && held.height() >= room.height()) return;
    QScreen* screen = screenOf(main);
    if (!screen) return;
    // Placed by the window manager, which finds it room only at the area's corner.
    main->resize(screen->availableGeometry().size().shrunkBy(frameOrGuess(main)));
}

void centreOver(QWidget* window, const QWidget* owner) {
    if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();
    const QWidget* over = owner && owner->isVisible() ? owner->window() : nullptr;
    QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QMargins frame =
        window->isVisible() ? frameOf(window) : (over ? frameOf(over) : QMargins());
    const QSize room = area.size().shrunkBy(frame);
    if (window->width() > room.width() || window->height() > room.height())
        window->resize(window->size().boundedTo(room));
    QRect outer(QPoint(), window->size().grownBy(frame));
    outer.moveCenter(over ? over->frameGeometry().center() : area.center());
    window->move(keptWithin(outer, area).topLeft()); // a window's position is that of its frame
}

QRect keptWithin(QRect outer, const QRect& area) {
    // In 64 bits: a rectangle from anywhere (a place kept by an earlier run) cannot overflow.
    const auto kept = [](long long start, long long length, long long low, long long high) {
        return int(std::max(low, std::min(start, high + 1 - length)));
    };
    const auto length = [](int first, int last) {
        return static_cast<long long>(last) - first + 1;
    };
    outer.moveLeft(
        kept(outer.left(), length(outer.left(), outer.right()), area.left(), area.right()));
    outer.moveTop(
        kept(outer.top(), length(outer.top(), outer.bottom()), area.top(), area.bottom()));
    return outer;
}

void makeDialogOf(QWidget* window, QWidget* owner) {
    // Only a dialog is kept above its owner by the window manager (a transient
    // window); a plain window of its own falls behind when the owner is clicked.
    window->setParent(owner, (window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
}

WindowRegistry& WindowRegistry::instance() {
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::setMainWindow(QMainWindow* main, QMdiArea* area) {
    main_ = main;
    area_ = area;
}

void WindowRegistry::define(const QString& name, Factory make, WindowKind kind) {
    definitions_.insert(name, {std::move(make), kind});
}

QWidget* WindowRegistry::existing(const QString& name) const {
    auto it = open_.constFind(name);
    if (it == open_.constEnd() || !it->window || !it->frame) return nullptr;
    return it->window;
}

QStringList WindowRegistry::openNames() const {
    QStringList names;
    for (auto it = open_.constBegin(); it != open_.constEnd(); ++it)
        if (it->window && it->frame) names << it.key();
    return names;
}

QWidget* WindowRegistry::window(const QString& name) {
    if (QWidget* w = existing(name)) return w;
    auto def = definitions_.constFind(name);
    if (def == definitions_.constEnd()) return nullptr;
    QWidget* w = def->make();
    if (w->objectName().isEmpty()) w->setObjectName(name);
    QWidget* frame = w;
    if (def->kind == WindowKind::MdiChild && area_) {
        QMdiSubWindow* sub = area_->addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        closeWithCtrlF4(sub);
        sub->hide();
        sub->move(0, 0); // the client area's top-left corner
        frame = sub;
    } else {
        if (main_) makeDialogOf(w, main_);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->hide();
    }
    frame->installEventFilter(&frameWatcher());
    open_.insert(name, {w, frame});
    return w;
}

QWidget* WindowRegistry::frame(const QString& name) const {
    auto it = open_.constFind(name);
    return it == open_.constEnd() || !it->window ? nullptr : it->frame.data();
}

QMdiSubWindow* WindowRegistry::subWindow(const QString& name) const {
    return qobject_cast<QMdiSubWindow*>(frame(name));
}

QWidget* WindowRegistry::show(const QString& name) {
    QWidget* w = window(name);
    if (!w) return nullptr;
    QWidget* f = frame(name);
    placeOnFirstShow(f, main_, area_); // a child window shows with its widget
    if (f != w) w->show();
    if (!f->isMinimized())
        f->show();
    else if (f->property(maximisedProperty).toBool())
        f->showMaximized();
    else
        f->showNormal();
    bringToFront(name);
    return w;
}

QWidget* WindowRegistry::visform(const QString& name) {
    QWidget* w = window(name);
    if (!w) return nullptr;
    QWidget* f = frame(name);
    placeOnFirstShow(f, main_, area_); // a child window shows with its widget
    if (f != w) w->show();
    f->showNormal();
    bringToFront(name);
    return w;
}

void WindowRegistry::bringToFront(const QString& name) {
    QWidget* w = existing(name);
    QWidget* f = frame(name);
    if (QMdiSubWindow* sub = subWindow(name)) area_->setActiveSubWindow(sub);
    f->raise();
    f->activateWindow();
    // Typing goes to the window's own control, not to the one the user left elsewhere.
    if (!w->isAncestorOf(QApplication::focusWidget())) focusTarget(w)->setFocus();
}

bool WindowRegistry::holdsBack(QWidget* frame, std::function<void()> retry) const {
    return guard_ && guard_(frame, std::move(retry));
}

void WindowRegistry::close(const QString& name) {
    QPointer<QWidget> f = open_.value(name).frame;
    if (f && holdsBack(f, [this, name, f] {
            if (f && frame(name) == f) close(name);
        }))
        return;
    if (!open_.remove(name)) return;
    if (!f) return;
    // Deleted later: the handler that closed its own window runs on.
    f->removeEventFilter(&frameWatcher());
    f->hide();
    f->deleteLater();
}

void WindowRegistry::closeOpen(const QStringList& names) {
    for (const QString& name : names)
        if (isOpen(name)) close(name);
}

void WindowRegistry::forget(QWidget* frame) {
    for (auto it = open_.begin(); it != open_.end(); ++it) {
        if (it->frame == frame) {
            open_.erase(it);
            return;
        }
    }
}

void WindowRegistry::reset() {
    const QStringList names = open_.keys();
    for (const QString& name : names) {
        QPointer<QWidget> f = open_.value(name).frame;
        open_.remove(name);
        delete f.data();
    }
    definitions_.clear();
    main_ = nullptr;
    area_ = nullptr;
}

} // namespace platform
