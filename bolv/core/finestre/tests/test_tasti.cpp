// The keys of the program's windows: Escape closes the help and every dialog as its "Esci"
// or "Annulla" does, never as its save; Ctrl+F4 closes the active child window as Ctrl+W
// does.
#include "archiviodiprova.h"
#include "controlli.h"

#include "help.h"
#include "messagebox.h"
#include "windowregistry.h"

#include <QApplication>
#include <QKeySequence>
#include <QPointer>
#include <QTest>

using namespace bolv;
using prova::Avviato;

namespace {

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
};

void TestTasti::esc_data() {
    QTest::addColumn<QString>("voce");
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
    const QByteArray configurazione = a.p.cartella.leggi(QStringLiteral("bolv.cfg"));
    QVERIFY(QTest::qWaitForWindowActive(&a.m()));
    a.voce(voce.toLatin1().constData())->trigger();
    QPointer<QWidget> w = finestra.isEmpty() ? platform::HelpWindow::instance()
                                             : platform::registry().existing(finestra);
    QVERIFY(w && w->isVisible());
    QTRY_VERIFY(hailfuoco(w));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!w || !w->isVisible());
    if (!finestra.isEmpty()) QVERIFY(!platform::registry().isOpen(finestra));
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
    QTRY_VERIFY(hailfuoco(platform::registry().existing(QString::fromLatin1(nomi::ricerca))));
    QTest::keySequence(QApplication::focusWidget(), tasti);
    QTRY_VERIFY(!a.aperta(nomi::ricerca));
    QVERIFY(a.aperta(nomi::situ));
}

QTEST_MAIN(TestTasti)
#include "test_tasti.moc"
