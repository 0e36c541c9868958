// Every window of Bolv, and cruciverba's main window, on the screen this test is given (ctest
// runs it on the available area of a 1366x768 and of a 1280x720 laptop screen, see
// CMakeLists.txt): the main window opens as on that screen, each window opens from its menu
// entry and runs its first computation on the shipped archive; its frame then lies within
// the main window's client area (the screen's available area for a window of its own), at its
// first size and maximised, with every enabled control and progress bar wholly in view, and
// no grid cuts a text short.
#include "archiviodiprova.h"
#include "intestazioni.h"

#include "Unit1.h"
#include "controlli.h"
#include "grid.h"
#include "help.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace bolv;

namespace {

// The part of w's rectangle its parents let show, up to (and in the coordinates of) top.
QRect mostrato(const QWidget* w, const QWidget* top) {
    QRect parte = w->rect();
    for (; w != top; w = w->parentWidget()) {
        parte = parte.translated(w->pos()) & w->parentWidget()->rect();
        if (parte.isEmpty()) break;
    }
    return parte;
}

// One line for each enabled control or progress bar of the window that is not wholly in view
// within space (in frame's coordinates).
QStringList fuorivista(const QWidget* frame, const QRect& space) {
    QStringList errori;
    QList<QWidget*> controlli;
    for (QWidget* w : frame->findChildren<QWidget*>())
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QProgressBar*>(w) ||
            (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget())))
            controlli << w;
    for (const QWidget* c : controlli) {
        const bool conta =
            c->isVisibleTo(frame) && (c->isEnabled() || qobject_cast<const QProgressBar*>(c));
        if (!conta) continue;
        const QRect visto = mostrato(c, frame) & space;
        if (visto.size() != c->size())
            errori << QStringLiteral("%1 \"%2\" %3x%4 shows %5x%6")
                          .arg(QString::fromLatin1(c->metaObject()->className()), c->objectName())
                          .arg(c->width())
                          .arg(c->height())
                          .arg(visto.width())
                          .arg(visto.height());
    }
    return errori;
}

QStringList tagliate(const QWidget* finestra) {
    QStringList errori;
    for (const platform::Grid* g : finestra->findChildren<platform::Grid*>())
        if (g->isVisibleTo(finestra))
            for (const QString& e : prova::testitagliati(*g))
                errori << g->objectName() + QStringLiteral(": ") + e;
    return errori;
}

QString elenco(const QStringList& errori) {
    return errori.join(QStringLiteral("\n"));
}

// What of a window does not show in space (in the coordinates of the frame's parent): the
// frame out of it, or a control not wholly in view.
QStringList nonvisto(const QWidget* frame, const QRect& space) {
    const QRect cornice = frame->isWindow() ? frame->frameGeometry() : frame->geometry();
    QStringList errori = fuorivista(frame, space.translated(-frame->geometry().topLeft()));
    if (!space.contains(cornice))
        errori << QStringLiteral("frame %1,%2 %3x%4 in %5x%6")
                      .arg(cornice.x())
                      .arg(cornice.y())
                      .arg(cornice.width())
                      .arg(cornice.height())
                      .arg(space.width())
                      .arg(space.height());
    return errori;
}

// The ranking that takes longest: terno by presences, ten numbers, on Bari. Stopped once the
// grid shows what the run has found so far; what did not show then.
QStringList classificalunga(QWidget* f, const std::function<QStringList()>& nonvisti) {
    const auto combo = [f](const char* nome) { return prova::controllo<QComboBox>(f, nome); };
    combo("Combo1")->setCurrentIndex(8);
    combo("Combo2")->setCurrentIndex(combo("Combo2")->findText(QStringLiteral("Terno")));
    prova::controllo<QRadioButton>(f, "Option1(1)")->setChecked(true);
    prova::clic(f, "Command7(1)");
    prova::controllo<QCheckBox>(f, "Check1(0)")->setChecked(true);
    auto* griglia = prova::controllo<platform::Grid>(f, "griglia");
    auto* ferma = prova::controllo<QPushButton>(f, "Command6");
    QStringList durante;
    QTimer attesa;
    QObject::connect(&attesa, &QTimer::timeout, f, [&] {
        if (griglia->textMatrix(10, 1).isEmpty() || !ferma->isEnabled()) return;
        durante = nonvisti();
        ferma->click();
    });
    attesa.start(50);
    prova::clic(f, "Command1");
    return durante;
}

} // namespace

class TestSchermi : public prova::Provafinestre {
    Q_OBJECT

  private slots:
    void initTestCase();
    void finestre_data();
    void finestre();
    void cruciverba();
};

void TestSchermi::initTestCase() {
    Provafinestre::initTestCase();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    qInfo() << "screen's available area" << area.size() << "font"
            << QFontInfo(QApplication::font()).family();
}

void TestSchermi::finestre_data() {
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QString>("voce");    // the menu entry that opens it
    QTest::addColumn<QString>("comando"); // the button of its first computation; none: its own
    QTest::addColumn<QString>("numeri");  // typed first into its "Text1"
    const char* const righe[][4] = {
        {nomi::massimi, "maxritmenu", "", ""}, // the long ranking, stopped during its run
        {nomi::ricerca, "ricritmenu", "Command1", "7.18"},
        {nomi::combinazioni, "combmenu", "", ""},
        {nomi::capogioco, "capomenu", "Command1", ""},
        {nomi::estrazionale, "riceestrazmenu", "Command1", ""},
        {nomi::tabform, "gemmenu", "", ""},
        {nomi::situ, "tabanamenu", "", ""},
        {nomi::terni, "ternimenu", "Command1", ""},
        {nomi::estratti, "ambmenu", "", ""},
        {nomi::ambi, "tuttiambi_menu", "", ""},
        {nomi::sincro, "sincromenu", "", ""},
        {nomi::inserimento, "insmenu", "", ""},
        {nomi::archivio2, "arcreadmenu", "", ""},
        {nomi::archesteso, "estrannomenu", "", ""},
        {nomi::vincite, "tabvinmenu", "", ""},
        {nomi::calcvinc, "calcvincmenu", "Command1", ""},
        {nomi::progress, "progress_menu", "Command1", ""},
        {nomi::simul, "simulmenu", "Command1", ""},
        {nomi::superena, "superformmenu", "", ""},
        {nomi::pronostici, "pronomenu", "", ""},
        {nomi::stampa, "stampamenu", "", ""},
        {nomi::sistemi, "sistemimenu", "", ""},
        {nomi::estremi, "inifinmenu", "", ""},
        {nomi::info, "infarcmenu", "", ""},
        {nomi::cfgform, "configmenu", "", ""},
        {nomi::about, "Aboutmenu", "", ""},
        {"guida", "indexmenu", "", ""}, // the help window, at its index
    };
    for (const auto& r : righe)
        QTest::newRow(r[0]) << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1])
                            << QString::fromLatin1(r[2]) << QString::fromLatin1(r[3]);
}

void TestSchermi::finestre() {
    QFETCH(QString, finestra);
    QFETCH(QString, voce);
    QFETCH(QString, comando);
    QFETCH(QString, numeri);
    platform::BoxSeam scatole;
    platform::FileDialogSeam file;
    platform::PrinterSeam stampe;
    prova::Avviato a(false, prova::archiviospedito());
    QVERIFY(a.programma);
    // The offscreen platform frames a window with two pixels where a window manager draws a
    // title bar: the main window, sized for a title bar, keeps its size as it would there.
    QVERIFY(QTest::qWaitForWindowExposed(&a.m()));
    a.m().setMaximumSize(a.m().size());
    a.voce("attambi_menu")->trigger();
    if (finestra == nomi::massimi || finestra == nomi::terni) a.voce("attterni_menu")->trigger();
    a.voce(qPrintable(voce))->trigger();
    QWidget* f = finestra == "guida" ? platform::HelpWindow::instance()
                                     : platform::registry().existing(finestra);
    QVERIFY(f && f->isVisible());
    QWidget* frame = f->isWindow() ? f : platform::registry().frame(finestra);
    const QRect spazio =
        frame->isWindow() ? frame->screen()->availableGeometry() : a.m().area()->viewport()->rect();
    const auto nonvisti = [&] { return nonvisto(frame, spazio); };

    if (finestra == nomi::massimi) {
        const QStringList durante = classificalunga(f, nonvisti);
        QVERIFY2(durante.isEmpty(), qPrintable("during the run:\n" + elenco(durante)));
    }
    if (!numeri.isEmpty()) prova::controllo<QLineEdit>(f, "Text1")->setText(numeri);
    if (!comando.isEmpty()) prova::clic(f, qPrintable(comando));
    QVERIFY2(nonvisti().isEmpty(), qPrintable("first size:\n" + elenco(nonvisti())));
    const QStringList tagli = tagliate(f);
    QVERIFY2(tagli.isEmpty(), qPrintable(elenco(tagli)));
    if (auto* sotto = qobject_cast<QMdiSubWindow*>(frame)) {
        sotto->showMaximized();
        QCoreApplication::processEvents();
        QVERIFY2(nonvisti().isEmpty(), qPrintable("maximised:\n" + elenco(nonvisti())));
    }
}

void TestSchermi::cruciverba() {
    cruciverba::TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QStringList errori = nonvisto(&form, form.screen()->availableGeometry());
    QVERIFY2(errori.isEmpty(), qPrintable(elenco(errori)));
}

QTEST_MAIN(TestSchermi)
#include "test_schermi.moc"
