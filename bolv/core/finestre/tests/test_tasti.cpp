// The keys of the program's windows: Escape closes the help and every dialog as its "Esci"
// or "Annulla" does, never as its save; Ctrl+F4 closes the active child window as Ctrl+W
// does; a number typed in a list of numbers selects it.
#include "archiviodiprova.h"
#include "controlli.h"

#include "help.h"
#include "messagebox.h"
#include "windowregistry.h"

#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QPointer>
#include <QTest>

using namespace bolv;
using prova::Avviato;

namespace {

// True when the focus widget is w or one of its descendants. It is false while nothing has the
// focus, so QTRY_VERIFY keeps polling until the opened window has placed the focus.
bool hailfuoco(const QWidget* w) {
    const QWidget* fuoco = QApplication::focusWidget();
    return fuoco && (fuoco == w || w->isAncestorOf(fuoco));
}

} // namespace

class TestTasti : public prova::Provafinestre {
    Q_OBJECT

  private slots:
    void esc_data();
    void esc();
    void chiusuradellafinestraattiva_data();
    void chiusuradellafinestraattiva();
    void numeridigitati_data();
    void numeridigitati();
};

void TestTasti::esc_data() {
    QTest::addColumn<QString>("voce");
    // An empty name sends the test to HelpWindow::instance() instead of the window registry.
    QTest::addColumn<QString>("finestra"); // empty: the help window
    QTest::newRow("Configurazione") << "configmenu"
                                    << "cfgform";
    QTest::newRow("About") << "Aboutmenu"
                           << "about";
    QTest::newRow("Informazioni") << "infarcmenu"
                                  << "info";
    QTest::newRow("Impostazione estremi dell'archivio") << "inifinmenu"
                                                        << "estremi";
    QTest::newRow("Guida di Bolv...") << "guidamenu" << QString();
}

// Escape from the control that has the focus closes the dialog, and saves or asks nothing.
void TestTasti::esc() {
    QFETCH(QString, voce);
    QFETCH(QString, finestra);
    Avviato a;
    platform::BoxSeam scatole;
    // Read before Escape, so the comparison at the end proves that Escape wrote nothing to the
    // configuration.
    const QByteArray configurazione = a.p.cartella.leggi(QStringLiteral("bolv.cfg"));
    // The main window must be active first, so that the dialog opened by the menu becomes active
    // and can take the focus.
    QVERIFY(QTest::qWaitForWindowActive(&a.m()));
    a.voce(voce.toLatin1().constData())->trigger();
    // QPointer turns null if Escape deletes the window, so the check below accepts either a
    // deleted or a hidden window.
    QPointer<QWidget> w = finestra.isEmpty() ? platform::HelpWindow::instance()
                                             : platform::registry().existing(finestra);
    QVERIFY(w && w->isVisible());
    QTRY_VERIFY(hailfuoco(w));
    // Sent to the focused control rather than to the window, so the control's own handling of
    // Escape is part of the test.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!w || !w->isVisible());
    // Hidden is not enough: the registry must no longer count the window as open.
    if (!finestra.isEmpty()) QVERIFY(!platform::registry().isOpen(finestra));
    // No message box appeared, so Escape asked no save question.
    QVERIFY(scatole.shown().isEmpty());
    QCOMPARE(a.p.cartella.leggi(QStringLiteral("bolv.cfg")), configurazione);
    QVERIFY(a.m().isVisible());
}

void TestTasti::chiusuradellafinestraattiva_data() {
    QTest::addColumn<QKeySequence>("tasti");
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
    QTest::newRow("Ctrl+F4") << QKeySequence(Qt::CTRL | Qt::Key_F4);
}

// The keys close the active child window; the others stay.
void TestTasti::chiusuradellafinestraattiva() {
    QFETCH(QKeySequence, tasti);
    Avviato a;
    QVERIFY(QTest::qWaitForWindowActive(&a.m()));
    a.voce("tabanamenu")->trigger();
    a.voce("ricritmenu")->trigger();
    // The window opened last must hold the focus before the keys are sent, so that it, and not the
    // other one, is the active child.
    QTRY_VERIFY(hailfuoco(platform::registry().existing(QString::fromLatin1(nomi::ricerca))));
    QTest::keySequence(QApplication::focusWidget(), tasti);
    QTRY_VERIFY(!a.aperta(nomi::ricerca));
    QVERIFY(a.aperta(nomi::situ));
}

void TestTasti::numeridigitati_data() {
    QTest::addColumn<QString>("voce");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<QString>("scelto");
    const auto riga = [](const char* nome, const char* voce, const char* lista,
                         const char* digitato, const char* scelto) {
        QTest::newRow(nome) << QString::fromLatin1(voce) << QString::fromLatin1(lista)
                            << QString::fromLatin1(digitato) << QString::fromLatin1(scelto);
    };
    riga("Capogioco 53", "capomenu", "Combo1", "53", " 53");
    // Typing 9 must pick 9 and not 90, which also begins with 9. The next row checks that both
    // digits reach 90.
    riga("Capogioco 9", "capomenu", "Combo1", "9", " 9");
    riga("Capogioco 90", "capomenu", "Combo1", "90", " 90");
    riga("Capogioco 7", "capomenu", "Combo1", "7", " 7");
    riga("Classifica, quantità numeri", "maxritmenu", "Combo1", "7", " 7");
    riga("Classifica, combinazioni", "maxritmenu", "Combo3", "12", " 12");
    // These lists show their numbers without the leading space the others use. The expected text
    // is the item exactly as its list shows it.
    riga("Generatore Sistemi", "sistemimenu", "Combo1", "7", "7");
    riga("Calcolo Vincite", "calcvincmenu", "Combo1", "10", "10");
    riga("Un anno di estrazioni", "estrannomenu", "Combo1", "53", " 53");
}

void TestTasti::numeridigitati() {
    QFETCH(QString, voce);
    QFETCH(QString, lista);
    QFETCH(QString, digitato);
    QFETCH(QString, scelto);
    const int intervallo = QApplication::keyboardInputInterval();
    // Keystrokes within this interval form one search string, so "53" stays one search however
    // slowly the test runs.
    QApplication::setKeyboardInputInterval(60000); // however slowly the test types
    Avviato a;
    a.voce("attivaa")->trigger(); // the ranking opens only then
    a.voce(voce.toLatin1().constData())->trigger();
    // The window the menu opened is taken as the first of the registry's open names.
    auto* w = platform::registry().existing(platform::registry().openNames().first());
    auto* combo = prova::controllo<QComboBox>(w, lista);
    QTest::keyClicks(combo, digitato);
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // the interval changed for the rows that follow.
    QApplication::setKeyboardInputInterval(intervallo);
    QCOMPARE(combo->currentText(), scelto);
}

QTEST_MAIN(TestTasti)
#include "test_tasti.moc"
