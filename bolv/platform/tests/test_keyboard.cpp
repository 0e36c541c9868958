// The keys the windows share: Escape in a dialog.
#include "keyboard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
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
    void escapeCancels();
};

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

    QTest::keyClick(field, Qt::Key_Escape, Qt::ControlModifier);
    QCOMPARE(cancelled, 0);
    QTest::keyClick(field, Qt::Key_Escape);
    QCOMPARE(cancelled, 1);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(cancelled, 2);
    list->showPopup();
    QTRY_VERIFY(list->view()->isVisible());
    QTest::keyClick(list->view(), Qt::Key_Escape);
    QTRY_VERIFY(!list->view()->isVisible());
    QCOMPARE(cancelled, 2);
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
