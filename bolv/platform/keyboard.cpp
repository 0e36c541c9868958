#include "keyboard.h"

#include <QKeyEvent>
#include <QWidget>

namespace platform {

namespace {

// A key pressed with Ctrl, Alt or Meta is a shortcut's, not a dialog's or a list's.
bool plainKey(const QKeyEvent* key) {
    return !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

class EscapeKey : public QObject {
  public:
    EscapeKey(QWidget* window, std::function<void()> cancel)
        : QObject(window), cancel_(std::move(cancel)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || !plainKey(key)) return false;
        cancel_();
        return true;
    }

  private:
    std::function<void()> cancel_;
};

} // namespace

void onEscape(QWidget* window, std::function<void()> cancel) {
    window->installEventFilter(new EscapeKey(window, std::move(cancel)));
}

} // namespace platform
