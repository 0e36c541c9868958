// Every window of Bolv, and cruciverba's main window and dialogs, on the screen this test is
// given (ctest runs it on the available area of a 1366x768 and of a 1280x720 laptop screen, see
// CMakeLists.txt): the main window opens as on that screen, each window opens from its menu
// entry and runs its first computation on the shipped archive; its frame then lies within
// the main window's client area (the screen's available area for a window of its own), at its
// first size and maximised, with every enabled control and progress bar wholly in view, no
// grid cutting a text short and every caption (labels, buttons, group box titles) whole. The
// splash and the wait window show their captions whole with every text the program gives them.
#include "archiviodiprova.h"
#include "intestazioni.h"
#include "tuttelefinestre.h"

#include "interfacciafinestre.h"
#include "messager.h"

#include "Unit1.h"
#include "controlli.h"
#include "grid.h"
#include "help.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QScreen>
#include <QStyleOption>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <optional>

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

// A caption: the rectangle its widget lays it out in and the rectangle its text takes there,
// the longest line of a wrapped caption giving the width, in the widget's coordinates.
struct Didascalia {
    QString testo;
    QRect spazio;
    QRect occupato;
};

// The rectangle of a caption laid out in lines of the font: across, their advance; up and down,
// the ink of the text, not the room a line keeps for accents and descenders it may not have.
QRect inchiostro(const QRect& righe, const QFontMetrics& fm, const QString& testo) {
    const QRect segni = fm.tightBoundingRect(testo);
    return righe.adjusted(0, segni.top() + fm.ascent(), 0, segni.bottom() + 1 - fm.descent());
}

// A label draws its text within its frame, its margin and, on the side it keeps to, its indent.
Didascalia dietichetta(const QLabel& l) {
    const QFontMetrics fm = l.fontMetrics();
    const int m = l.margin();
    QRect spazio = l.contentsRect().adjusted(m, m, -m, -m);
    const int rientro = l.indent() >= 0      ? l.indent()
                        : l.frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2
                                             : 0;
    const Qt::Alignment lato = QStyle::visualAlignment(l.layoutDirection(), l.alignment());
    if (lato & Qt::AlignLeft) spazio.setLeft(spazio.left() + rientro);
    if (lato & Qt::AlignRight) spazio.setRight(spazio.right() - rientro);
    if (lato & Qt::AlignTop) spazio.setTop(spazio.top() + rientro);
    if (lato & Qt::AlignBottom) spazio.setBottom(spazio.bottom() - rientro);
    const int modo =
        int(lato) | (l.wordWrap() ? Qt::TextWordWrap : 0) | (l.buddy() ? Qt::TextShowMnemonic : 0);
    return {l.text(), spazio, inchiostro(fm.boundingRect(spazio, modo, l.text()), fm, l.text())};
}

// Where a button's text with an icon as wide as icona before it stands, aligned as lato says
// within spazio: the ink of the text.
QRect allineato(const QWidget& w, const QString& testo, int icona, Qt::Alignment lato,
                const QRect& spazio) {
    QSize serve =
        w.style()->itemTextRect(w.fontMetrics(), QRect(), Qt::TextShowMnemonic, true, testo).size();
    serve.rwidth() += icona;
    return inchiostro(QStyle::alignedRect(w.layoutDirection(), lato, serve, spazio),
                      w.fontMetrics(), testo);
}

// A button draws its icon and its text side by side within the contents its style leaves.
Didascalia dipulsante(const QAbstractButton& b) {
    QStyleOptionButton o;
    o.initFrom(&b);
    o.text = b.text();
    o.icon = b.icon();
    o.iconSize = b.iconSize();
    const auto* p = qobject_cast<const QPushButton*>(&b);
    if (p && p->isDefault()) o.features |= QStyleOptionButton::DefaultButton;
    const QStyle::SubElement parte = p ? QStyle::SE_PushButtonContents
                                     : qobject_cast<const QRadioButton*>(&b)
                                         ? QStyle::SE_RadioButtonContents
                                         : QStyle::SE_CheckBoxContents;
    const QRect spazio = b.style()->subElementRect(parte, &o, &b);
    const int icona = b.icon().isNull() ? 0 : b.iconSize().width() + 4;
    const Qt::Alignment lato = p ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
    return {b.text(), spazio, allineato(b, b.text(), icona, lato, spazio)};
}

// A tool button that shows its text draws it within its frame, under or beside its icon.
Didascalia distrumento(const QToolButton& t) {
    const int bordo = t.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &t);
    QRect spazio = t.rect().adjusted(bordo, bordo, -bordo, -bordo);
    Qt::Alignment lato = Qt::AlignCenter;
    if (t.toolButtonStyle() == Qt::ToolButtonTextUnderIcon) {
        spazio.adjust(0, t.iconSize().height() + 3, 0, -1);
    } else if (t.toolButtonStyle() == Qt::ToolButtonTextBesideIcon) {
        spazio.setLeft(spazio.left() + t.iconSize().width() + 4);
        lato = Qt::AlignLeft | Qt::AlignVCenter;
    }
    return {t.text(), spazio, allineato(t, t.text(), 0, lato, spazio)};
}

// A group box draws its title where its style places it, which must lie within the box.
Didascalia dititolo(const QGroupBox& g) {
    QStyleOptionGroupBox o;
    o.initFrom(&g);
    o.text = g.title();
    o.textAlignment = g.alignment();
    o.lineWidth = 1;
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g.isCheckable()) o.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g.isFlat()) o.features |= QStyleOptionFrame::Flat;
    return {
        g.title(), g.rect(),
        inchiostro(g.style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, &g),
                   g.fontMetrics(), g.title())};
}

std::optional<Didascalia> didascalia(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty())
        return dietichetta(*l);
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    if (b && !b->text().isEmpty() &&
        (qobject_cast<const QPushButton*>(w) || qobject_cast<const QCheckBox*>(w) ||
         qobject_cast<const QRadioButton*>(w)))
        return dipulsante(*b);
    if (const auto* t = qobject_cast<const QToolButton*>(w);
        t && !t->text().isEmpty() && t->toolButtonStyle() != Qt::ToolButtonIconOnly)
        return distrumento(*t);
    if (const auto* g = qobject_cast<const QGroupBox*>(w); g && !g->title().isEmpty())
        return dititolo(*g);
    return std::nullopt;
}

// One line for each caption of the window (a label's text, a button's, a group box's title)
// that does not show whole: wider or taller than the room its widget gives it, or cut by the
// widgets it stands in. The widgets under salta are left to a check of their own.
QStringList didascalietagliate(const QWidget* finestra, const QWidget* salta = nullptr) {
    QStringList errori;
    for (const QWidget* w : finestra->findChildren<QWidget*>()) {
        if (w->window() != finestra->window() || !w->isVisibleTo(finestra) ||
            (salta && salta->isAncestorOf(w)))
            continue;
        const std::optional<Didascalia> d = didascalia(w);
        if (!d) continue;
        if (Qt::mightBeRichText(d->testo) && qobject_cast<const QLabel*>(w)) {
            errori << QStringLiteral("%1: rich text, not measured").arg(w->objectName());
            continue;
        }
        const QRect visto = mostrato(w, finestra).translated(-w->mapTo(finestra, QPoint()));
        if (!(d->spazio & visto).contains(d->occupato))
            errori << QStringLiteral("%1 \"%2\" \"%3\": %4x%5 for %6x%7")
                          .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                               d->testo)
                          .arg((d->spazio & visto).width())
                          .arg((d->spazio & visto).height())
                          .arg(d->occupato.width())
                          .arg(d->occupato.height());
    }
    return errori;
}

QString elenco(const QStringList& errori) {
    return errori.join(QStringLiteral("\n"));
}

// What of a window does not show in space (in the coordinates of the frame's parent): the
// frame out of it, a control not wholly in view, or a caption cut.
QStringList nonvisto(const QWidget* frame, const QRect& space) {
    const QRect cornice = frame->isWindow() ? frame->frameGeometry() : frame->geometry();
    QStringList errori = fuorivista(frame, space.translated(-frame->geometry().topLeft()));
    errori << didascalietagliate(frame);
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

// The ranking that takes longest and says the most: terno by presences, ten numbers, fifteen
// rows, on all wheels together. Stopped once the grid shows what the run has found so far;
// what did not show then.
QStringList classificalunga(QWidget* f, const std::function<QStringList()>& nonvisti) {
    const auto combo = [f](const char* nome) { return prova::controllo<QComboBox>(f, nome); };
    combo("Combo1")->setCurrentIndex(8);
    combo("Combo2")->setCurrentIndex(combo("Combo2")->findText(QStringLiteral("Terno")));
    combo("Combo3")->setCurrentIndex(14);
    prova::controllo<QRadioButton>(f, "Option1(1)")->setChecked(true);
    prova::clic(f, "Command7(1)");
    prova::controllo<QCheckBox>(f, "Check1(10)")->setChecked(true);
    auto* griglia = prova::controllo<platform::Grid>(f, "griglia");
    auto* ferma = prova::controllo<QPushButton>(f, "Command6");
    QStringList durante;
    QTimer attesa;
    QObject::connect(&attesa, &QTimer::timeout, f, [&] {
        if (griglia->textMatrix(15, 1).isEmpty() || !ferma->isEnabled()) return;
        durante = nonvisti();
        ferma->click();
    });
    attesa.start(50);
    prova::clic(f, "Command1");
    return durante;
}

// Watches the windows that show only while the program works, the splash at start-up and the
// wait window: each time one of their labels is painted, the captions of its window, with the
// texts they then show.
class Passeggere : public QObject {
  public:
    QStringList viste;
    QStringList errori;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const auto* l = qobject_cast<const QLabel*>(o);
        if (!l || e->type() != QEvent::Paint) return false;
        const QWidget* finestra = l->window();
        const QString nome = finestra->objectName();
        if (nome != QLatin1String(nomi::init) && nome != QLatin1String("messager")) return false;
        if (!viste.contains(nome)) viste << nome;
        for (const QString& errore : didascalietagliate(finestra))
            if (!errori.contains(nome + QStringLiteral(": ") + errore))
                errori << nome + QStringLiteral(": ") + errore;
        return false;
    }
};

// The program's own calls to the wait window, each followed by a pass of the event loop: the
// window is then laid out and painted with every text the program gives it, as a window
// system shows it when the work lets events through.
class Attesadipinta : public Interfacciafinestre {
  public:
    using Interfacciafinestre::Interfacciafinestre;
    void mostramessaggio(const std::string& testo) override {
        Interfacciafinestre::mostramessaggio(testo);
        dipingi();
    }
    void etichettamessaggio(const std::string& testo) override {
        Interfacciafinestre::etichettamessaggio(testo);
        dipingi();
    }

  private:
    static void dipingi() {
        if (QWidget* f = finestramessaggio()) QVERIFY(QTest::qWaitForWindowExposed(f));
        QCoreApplication::processEvents();
    }
};

} // namespace

class TestSchermi : public prova::Provafinestre {
    Q_OBJECT

  private slots:
    void initTestCase();
    void finestre_data();
    void finestre();
    void passeggere();
    void cruciverba_data();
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
    for (const prova::Finestradaaprire& r : prova::tuttelefinestre)
        QTest::newRow(r.nome) << QString::fromLatin1(r.nome) << QString::fromLatin1(r.voce)
                              << QString::fromLatin1(r.comando) << QString::fromLatin1(r.numeri);
    QTest::newRow("guida") << QStringLiteral("guida") << QStringLiteral("indexmenu") << QString()
                           << QString(); // the help window, at its index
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
    const QStringList principale = didascalietagliate(&a.m(), a.m().area());
    QVERIFY2(principale.isEmpty(), qPrintable("main window:\n" + elenco(principale)));
    if (auto* sotto = qobject_cast<QMdiSubWindow*>(frame)) {
        sotto->showMaximized();
        QCoreApplication::processEvents();
        QVERIFY2(nonvisti().isEmpty(), qPrintable("maximised:\n" + elenco(nonvisti())));
    }
}

// The splash through start-up, the wait window while the pair and triple tables are built.
void TestSchermi::passeggere() {
    Passeggere guardia;
    qApp->installEventFilter(&guardia);
    {
        prova::Avviato a(false, prova::archiviospedito());
        QVERIFY(a.programma);
        Stato& s = programma();
        Interfaccia* propria = s.ui;
        Attesadipinta attesa(a.m());
        s.ui = &attesa;
        a.voce("attambi_menu")->trigger();
        a.voce("attterni_menu")->trigger();
        s.ui = propria;
    }
    qApp->removeEventFilter(&guardia);
    QCOMPARE(guardia.viste, (QStringList{nomi::init, "messager"}));
    QVERIFY2(guardia.errori.isEmpty(), qPrintable(elenco(guardia.errori)));
}

void TestSchermi::cruciverba_data() {
    QTest::addColumn<int>("dialogo"); // none: the main window
    QTest::newRow("main window") << -1;
    QTest::newRow("Ricevitorie") << int(cruciverba::DialogoCruciverba::Ricevitorie);
    QTest::newRow("Aiuto") << int(cruciverba::DialogoCruciverba::Aiuto);
    QTest::newRow("Chi siamo ?") << int(cruciverba::DialogoCruciverba::ChiSiamo);
}

// The main window, or one of its dialogs as the main window opens it.
void TestSchermi::cruciverba() {
    QFETCH(int, dialogo);
    cruciverba::TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QStringList errori = {QStringLiteral("the dialog did not open")};
    const auto guarda = [&errori](QWidget* finestra) {
        errori = nonvisto(finestra, finestra->screen()->availableGeometry());
    };
    if (dialogo < 0) {
        guarda(&form);
    } else {
        QTimer::singleShot(0, &form, [&] {
            auto* modale = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!modale) return;
            guarda(modale);
            modale->accept();
        });
        cruciverba::CreateQtForm1Platform()->openDialog(
            &form, static_cast<cruciverba::DialogoCruciverba>(dialogo));
    }
    QVERIFY2(errori.isEmpty(), qPrintable(elenco(errori)));
}

QTEST_MAIN(TestSchermi)
#include "test_schermi.moc"
