// The keys the windows share: Escape in a dialog, numbers typed in a list of numbers, Tab into
// a group of option buttons.
#include "keyboard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace platform;

namespace {

// The items of a list of numbers from..to, each written as the windows write it.
QStringList numbers(int from, int to, const QString& before = QStringLiteral(" ")) {
    QStringList items;
    for (int n = from; n <= to; ++n)
        items << before + QString::number(n);
    return items;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
  private slots:
    // Each test sets the keyboard input interval, and that value is shared by the whole
    // application, so it is saved here and restored after every test; without this a later test
    // would type with the previous test's interval.
    void init() { interval_ = QApplication::keyboardInputInterval(); }
    void cleanup() { QApplication::setKeyboardInputInterval(interval_); }
    void typedNumberSelected_data();
    void typedNumberSelected();
    void digitsTypedApartAreNumbersApart();
    void typedNumberInTheOpenList();
    void escapeCancels();
    void tabLandsOnTheCheckedOption();

  private:
    int interval_ = 0;
};

void TestKeyboard::typedNumberSelected_data() {
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("selected");
    const auto row = [](const char* name, const QStringList& items, const char* typed,
                        const char* selected) {
        QTest::newRow(name) << items << QString::fromLatin1(typed) << QString::fromLatin1(selected);
    };
    // capogioco holds the items " 1" to " 90", with a leading blank, so row n-1 holds the number
    // n.
    const QStringList capogioco = numbers(1, 90);
    row("53 of 1..90", capogioco, "53", " 53");
    row("9 of 1..90", capogioco, "9", " 9");
    row("90 of 1..90", capogioco, "90", " 90");
    row("7 of 1..90", capogioco, "7", " 7");
    row("a leading zero: 05", capogioco, "05", " 5");
    // The typed run "538" first reaches " 53". No item is " 538", so the expected item is " 8":
    // the last digit starts a new number.
    row("no 538: a new number 8", capogioco, "538", " 8");
    // When no item equals the typed digits, the expected item is the first one whose number begins
    // with them: in 2..10 that is " 10".
    row("1 of 2..10: the number that begins with it", numbers(2, 10), "1", " 10");
    row("10 of 1..10 without blanks", numbers(1, 10, {}), "10", "10");
    row("0 of 1..15: nothing, the first stays", numbers(1, 15), "0", " 1");
    // The word comes before the numbers, so it sits at index 0 and the numbers move down by one
    // row.
    const QStringList archesteso = QStringList{"Nessuno"} + capogioco;
    row("42 beside a word", archesteso, "42", " 42");
    row("a letter after a number: the word", archesteso, "42n", "Nessuno");
}

void TestKeyboard::typedNumberSelected() {
    QFETCH(QStringList, items);
    QFETCH(QString, typed);
    QFETCH(QString, selected);
    // An interval of 60000 ms keeps every keystroke of the row in one typed run.
    QApplication::setKeyboardInputInterval(60000); // however slowly the test types
    QComboBox combo;
    combo.addItems(items);
    selectNumbersByTyping(&combo);
    QSignalSpy chosen(&combo, &QComboBox::activated);
    QTest::keyClicks(&combo, typed);
    QCOMPARE(combo.currentText(), selected);
    // When the expected item is at index 0, the combo may never change and need not emit
    // activated. So the signal is checked only in the other cases, where its first argument must
    // be the selected index.
    if (combo.currentIndex() != 0) QCOMPARE(chosen.last().first().toInt(), combo.currentIndex());
}

void TestKeyboard::digitsTypedApartAreNumbersApart() {
    // With an interval of 0, each digit starts its own run, so "53" selects " 5" and then " 3".
    QApplication::setKeyboardInputInterval(0);
    QComboBox combo;
    combo.addItems(numbers(1, 90));
    selectNumbersByTyping(&combo);
    QTest::keyClicks(&combo, QStringLiteral("53"));
    QCOMPARE(combo.currentText(), QStringLiteral(" 3"));
}

// In the open list the number typed is marked; Enter chooses it.
void TestKeyboard::typedNumberInTheOpenList() {
    QApplication::setKeyboardInputInterval(60000);
    QComboBox combo;
    combo.addItems(numbers(1, 90));
    selectNumbersByTyping(&combo);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    combo.showPopup();
    // The digits go to the popup's view, which moves its current row to 52 (" 53"). The combo's
    // own index stays 0 until Return chooses that row.
    QTest::keyClicks(combo.view(), QStringLiteral("53"));
    QCOMPARE(combo.view()->currentIndex().row(), 52);
    QCOMPARE(combo.currentIndex(), 0);
    QTest::keyClick(combo.view(), Qt::Key_Return);
    QCOMPARE(combo.currentText(), QStringLiteral(" 53"));
}

// Escape, from the dialog or any of its controls, cancels it once; with Ctrl it is a
// shortcut's, and the Escape that closes an open list closes only the list.
void TestKeyboard::escapeCancels() {
    QWidget dialog;
    auto* field = new QLineEdit(&dialog);
    auto* list = new QComboBox(&dialog);
    list->addItems(numbers(1, 5));
    auto* column = new QVBoxLayout(&dialog);
    column->addWidget(field);
    column->addWidget(list);
    int cancelled = 0;
    onEscape(&dialog, [&] { ++cancelled; });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Escape with Ctrl held must not cancel, so the count stays 0.
    QTest::keyClick(field, Qt::Key_Escape, Qt::ControlModifier);
    QCOMPARE(cancelled, 0);
    QTest::keyClick(field, Qt::Key_Escape);
    QCOMPARE(cancelled, 1);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(cancelled, 2);
    list->showPopup();
    // Showing and hiding the popup can take event-loop turns, so QTRY_VERIFY waits for the change
    // instead of checking only once.
    QTRY_VERIFY(list->view()->isVisible());
    QTest::keyClick(list->view(), Qt::Key_Escape);
    QTRY_VERIFY(!list->view()->isVisible());
    QCOMPARE(cancelled, 2);
}

// Tab and Shift+Tab into a group land on its checked button, whichever button had the focus
// last and however the choice changed; the arrows move the choice.
void TestKeyboard::tabLandsOnTheCheckedOption() {
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* group = new QGroupBox(&window);
    auto* options = new QVBoxLayout(group);
    // The three buttons share the group as their parent, so checking one unchecks the others.
    QRadioButton* option[3];
    for (int i = 0; i < 3; ++i) {
        option[i] = new QRadioButton(QString::number(i), group);
        options->addWidget(option[i]);
        tabToCheckedOption(option[i]);
    }
    auto* after = new QPushButton(QStringLiteral("Elabora"), &window);
    auto* column = new QVBoxLayout(&window);
    for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(group),
                       static_cast<QWidget*>(after)})
        column->addWidget(w);
    // The middle button is checked before the window is shown, so the first Tab into the group
    // must land on option 1, not on option 0.
    option[1]->setChecked(true);
    window.show();
    // Keyboard focus follows only in an active window, so being exposed is not enough here.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The lambda sends Tab, or Backtab with Shift, to the widget that has the focus now, and
    // returns the widget that has it afterwards.
    const auto tab = [](bool forward) {
        QWidget* from = QApplication::focusWidget();
        if (forward)
            QTest::keyClick(from, Qt::Key_Tab);
        else
            QTest::keyClick(from, Qt::Key_Backtab, Qt::ShiftModifier);
        return QApplication::focusWidget();
    };

    before->setFocus();
    QCOMPARE(tab(true), option[1]);
    QCOMPARE(tab(true), after);
    QCOMPARE(tab(false), option[1]);
    // Down moves both the check and the focus to option 2.
    QTest::keyClick(option[1], Qt::Key_Down);
    QVERIFY(option[2]->isChecked());
    QCOMPARE(QApplication::focusWidget(), option[2]);
    QCOMPARE(tab(false), before);
    QCOMPARE(tab(true), option[2]);
    // The check changes here without a key, while the focus stays on option 2.
    option[0]->setChecked(true); // the program changes the choice
    QCOMPARE(tab(true), after);
    // Going back lands on option 0, the checked button, even though option 2 held the focus last.
    QCOMPARE(tab(false), option[0]);
    QCOMPARE(tab(false), before);
    QCOMPARE(tab(true), option[0]);
    QVERIFY(option[0]->isChecked());
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
