#include "keyboard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRadioButton>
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

// The number an item shows, or -1 for an item that is not a number.
int numberShown(const QString& text) {
    const QString digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > 9) return -1;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
    return digits.toInt();
}

// The item showing the number typed, else the first whose number begins with it; -1: none.
int itemFor(const QComboBox* combo, const QString& typed) {
    const int wanted = typed.toInt();
    for (int i = 0; i < combo->count(); ++i)
        if (numberShown(combo->itemText(i)) == wanted) return i;
    for (int i = 0; i < combo->count(); ++i)
        if (numberShown(combo->itemText(i)) >= 0 && combo->itemText(i).trimmed().startsWith(typed))
            return i;
    return -1;
}

class NumberTyping : public QObject {
  public:
    explicit NumberTyping(QComboBox* combo) : QObject(combo), combo_(combo) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.size() != 1 || text[0] < QLatin1Char('0') || text[0] > QLatin1Char('9') ||
            !plainKey(key))
            return false;
        select(itemTyped(text), watched == combo_->view());
        return true;
    }

  private:
    int itemTyped(const QString& digit) {
        const bool joins =
            since_.isValid() && since_.elapsed() < QApplication::keyboardInputInterval();
        since_.start();
        if (joins) {
            const int item = itemFor(combo_, typed_ + digit);
            if (item >= 0) {
                typed_ += digit;
                return item;
            }
        }
        typed_ = digit;
        return itemFor(combo_, digit);
    }
    // In the open list the item is only marked, as the arrow keys would; Enter or a click
    // then chooses it. In the closed list it is chosen at once, as by Qt's own search.
    void select(int item, bool inOpenList) {
        if (item < 0) return;
        if (inOpenList) {
            combo_->view()->setCurrentIndex(
                combo_->model()->index(item, combo_->modelColumn(), combo_->rootModelIndex()));
            return;
        }
        if (item == combo_->currentIndex()) return;
        combo_->setCurrentIndex(item);
        emit combo_->activated(item);
        emit combo_->textActivated(combo_->itemText(item));
    }

    QComboBox* combo_;
    QString typed_;
    QElapsedTimer since_;
};

// The checked button of option's group that can take the focus instead of it, or null.
QRadioButton* checkedBeside(const QRadioButton* option) {
    if (option->isChecked() || !option->autoExclusive() || !option->parentWidget()) return nullptr;
    const auto group =
        option->parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (QRadioButton* other : group)
        if (other->isChecked() && other->autoExclusive() && other->isEnabled() &&
            other->isVisibleTo(option->parentWidget()))
            return other;
    return nullptr;
}

class CheckedOptionFocus : public QObject {
  public:
    explicit CheckedOptionFocus(QRadioButton* option) : QObject(option), option_(option) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn) return QObject::eventFilter(watched, event);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) return false;
        QRadioButton* checked = checkedBeside(option_);
        if (!checked) return false;
        checked->setFocus(reason);
        return true;
    }

  private:
    QRadioButton* option_;
};

} // namespace

void onEscape(QWidget* window, std::function<void()> cancel) {
    window->installEventFilter(new EscapeKey(window, std::move(cancel)));
}

void selectNumbersByTyping(QComboBox* combo) {
    auto* typing = new NumberTyping(combo);
    combo->installEventFilter(typing);
    combo->view()->installEventFilter(typing);
}

void tabToCheckedOption(QRadioButton* option) {
    option->installEventFilter(new CheckedOptionFocus(option));
}

} // namespace platform
