// The formations window: opened from the selectors of the "Tabelle" menu, its option chains,
// the rows it shows for a family, the wheel highlight and the print.
#include "archiviodiprova.h"

#include "tabform.h"

#include "ambiterni.h"
#include "formazioni.h"
#include "grid.h"
#include "nomifinestre.h"
#include "printer.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cmath>

using namespace bolv;

namespace {

// The contrast ratio of two colours by their relative luminance (1 to 21).
double contrasto(const QColor& a, const QColor& b) {
    const auto luminanza = [](const QColor& c) {
        const auto lineare = [](double v) {
            // Maps one colour channel in 0..1 to linear light: at or below the 0.03928 threshold
            // by straight division, above it by the power curve.
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lineare(c.redF()) + 0.7152 * lineare(c.greenF()) +
               0.0722 * lineare(c.blueF());
    };
    const double la = luminanza(a), lb = luminanza(b);
    // The 0.05 added to both luminances keeps black from dividing by zero and bounds the ratio:
    // white on black gives (1 + 0.05) / (0 + 0.05) = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Finds the radio button named by nomecontrollo(base, i); a missing one stops the whole run
// through qFatal, so a renamed or absent control fails at once instead of crashing on a null
// pointer.
QRadioButton* opzione(QWidget* f, const char* base, int i) {
    auto* b = f->findChild<QRadioButton*>(nomecontrollo(QString::fromLatin1(base), i));
    if (!b) qFatal("no %s(%d)", base, i);
    return b;
}

// Index of the first checked button among base(0) to base(quanti - 1), or -1 when none is checked;
// each index must exist, as opzione aborts otherwise.
int spuntato(QWidget* f, const char* base, int quanti) {
    for (int i = 0; i < quanti; ++i)
        if (opzione(f, base, i)->isChecked()) return i;
    return -1;
}

QString etichetta(QWidget* f, const char* nome) {
    return f->findChild<QLabel*>(QString::fromLatin1(nome))->text();
}

platform::Grid* griglia(QWidget* f) {
    return f->findChild<platform::Grid*>(QStringLiteral("Grid1"));
}

// Print availability is read from the enabled state of Command1, the button stampa later clicks to
// print.
bool stampabile(QWidget* f) {
    return f->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled();
}

// The started program with the pair and triple tables as asked.
struct Programma : prova::Avviato {
    explicit Programma(bool ambi = true, bool terni = true) {
        Stato& s = bolv::programma();
        s.ambiattivi = ambi;
        s.ternattivi = terni;
        // A table is computed only when its flag is on, so Programma(false, false) starts with
        // neither table, as tabellenonattive needs.
        if (ambi) calcolaambi(s);
        if (terni) calcolaterni(s);
    }
    // Chooses a menu entry or toolbar key and lets the window's computation run: the window
    // and how many times it computed.
    std::pair<tabform*, int> scegli(const char* voce) {
        // The window is looked up before the trigger, so when it is reused the spy is already
        // attached and counts the computation the trigger causes.
        auto* f = qobject_cast<tabform*>(
            platform::registry().existing(QString::fromLatin1(nomi::tabform)));
        std::unique_ptr<QSignalSpy> spia;
        if (f) spia = std::make_unique<QSignalSpy>(f, &tabform::compilata);
        this->voce(voce)->trigger();
        // On a first open the window exists only after the trigger, so its spy is attached late;
        // selettori still expects a count of 1 there, which means the computation runs while
        // events are processed below.
        if (!f) {
            f = qobject_cast<tabform*>(
                platform::registry().existing(QString::fromLatin1(nomi::tabform)));
            spia = std::make_unique<QSignalSpy>(f, &tabform::compilata);
        }
        // Events are processed twice, so work posted while the first pass runs also finishes
        // before the spy is read.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return {f, static_cast<int>(spia->count())};
    }
};

// A change of buttons, then the computations it caused.
int dopo(tabform* f, const std::function<void()>& cambio) {
    // The spy is attached before cambio runs, so every computation caused by the change, including
    // work done while events are processed, is counted.
    QSignalSpy spia(f, &tabform::compilata);
    cambio();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return static_cast<int>(spia.count());
}

} // namespace

class TestTabform : public prova::Provafinestre {
    Q_OBJECT

  private slots:
    void selettori_data();
    void selettori();
    void ternolasciagliambi();
    void selettoredambiconterno_data();
    void selettoredambiconterno();
    void tabellenonattive();
    void righe();
    void evidenziazione_data();
    void evidenziazione();
    void famigliavuota();
    void stampa();
};

// Each row gives the entry to choose and the Option3 index (group), the Option5 index (family) and
// the Label1 text expected afterwards; the toolbar key "tabelle" lands on the same choice as
// "gemmenu".
void TestTabform::selettori_data() {
    QTest::addColumn<QString>("voce");
    QTest::addColumn<int>("gruppo");
    QTest::addColumn<int>("famiglia");
    QTest::addColumn<QString>("titolo");
    QTest::newRow("Terzine Dispari") << "dispmenu" << 1 << 3 << "Terzine Dispari";
    QTest::newRow("Ambi Gemelli") << "gemmenu" << 0 << 0 << "Ambi Gemelli";
    QTest::newRow("Lunghette: the family alone") << "Labgmenu" << 5 << 5 << "Base Gemellare";
    QTest::newRow("Sestine Distanza 45") << "sdistmenu" << 4 << 7 << "Sestine Distanza 45";
    QTest::newRow("toolbar key") << "tabelle" << 0 << 0 << "Ambi Gemelli";
}

void TestTabform::selettori() {
    QFETCH(QString, voce);
    QFETCH(int, gruppo);
    QFETCH(int, famiglia);
    QFETCH(QString, titolo);
    Programma p;
    // The window is first opened with "qradmenu", then reused with the row's entry; each of the
    // two choices must compute exactly once and keep the title "Tabelle".
    for (const QString& v : {QStringLiteral("qradmenu"), voce}) { // first open, then reuse
        const auto [f, calcoli] = p.scegli(qPrintable(v));
        QVERIFY(f && f->isVisible());
        QCOMPARE(calcoli, 1);
        QCOMPARE(f->windowTitle(), QStringLiteral("Tabelle"));
    }
    auto* f = qobject_cast<tabform*>(platform::registry().existing(nomi::tabform));
    QCOMPARE(spuntato(f, "Option3", 6), gruppo);
    QCOMPARE(spuntato(f, "Option5", 8), famiglia);
    QCOMPARE(etichetta(f, "Label1"), titolo);
    QCOMPARE(etichetta(f, "Label2"), QStringLiteral("Ruota di Bari"));
    // The option indexes are 0-based and famiglia takes 1-based numbers: the "Terzine Dispari"
    // row, group 1 and family 3, reads famiglia(tabformazioni, 2, 4).
    const auto formazioni = bolv::famiglia(programma().tabformazioni, gruppo + 1, famiglia + 1);
    QVERIFY(!formazioni.empty());
    // One header row above one row per formation of the family.
    QCOMPARE(griglia(f)->rows(), int(formazioni.size()) + 1);
    QVERIFY(stampabile(f));
}

void TestTabform::ternolasciagliambi() {
    Programma p;
    tabform* f = p.scegli("vertmenu").first;
    // Choosing Option2 index 2 from vertmenu's group 0 computes once, disables group 0 and moves
    // the choice to group 1, family 0, while Option5 index 4 is left disabled and without text.
    QCOMPARE(dopo(f, [&] { opzione(f, "Option2", 2)->setChecked(true); }), 1);
    QVERIFY(!opzione(f, "Option3", 0)->isEnabled());
    QCOMPARE(spuntato(f, "Option3", 6), 1);
    QCOMPARE(spuntato(f, "Option5", 8), 0);
    QCOMPARE(etichetta(f, "Label1"), QStringLiteral("Terzine Triangolari"));
    QVERIFY(!opzione(f, "Option5", 4)->isEnabled());
    QVERIFY(opzione(f, "Option5", 4)->text().isEmpty());
    // Going back to Option2 index 0 enables group 0 again but does not move the choice back: group
    // 1 stays checked.
    QCOMPARE(dopo(f, [&] { opzione(f, "Option2", 0)->setChecked(true); }), 1);
    QVERIFY(opzione(f, "Option3", 0)->isEnabled());
    QCOMPARE(spuntato(f, "Option3", 6), 1);
}

void TestTabform::selettoredambiconterno_data() {
    QTest::addColumn<bool>("ambi");
    QTest::addColumn<int>("sorte");
    QTest::newRow("to ambo") << true << 1;
    QTest::newRow("to ambata without pairs") << false << 0;
}

void TestTabform::selettoredambiconterno() {
    QFETCH(bool, ambi);
    QFETCH(int, sorte);
    Programma p(ambi, true);
    // Option2 index 2 is checked with no count taken; only the switch to diamenu is counted, and
    // it must compute once.
    tabform* f = p.scegli("triamenu").first;
    opzione(f, "Option2", 2)->setChecked(true);
    QCOMPARE(p.scegli("diamenu").second, 1);
    // With pairs computed the choice falls from 2 to 1, without them to 0, while group 0 stays
    // enabled.
    QCOMPARE(spuntato(f, "Option2", 3), sorte);
    QCOMPARE(etichetta(f, "Label1"), QStringLiteral("Ambi Diametrali"));
    QVERIFY(opzione(f, "Option3", 0)->isEnabled());
    // Row 0 is the header, so the check starts from row 1.
    for (int r = 1; r < griglia(f)->rows(); ++r)
        QVERIFY(griglia(f)->textMatrix(r, 1) != QStringLiteral(" 8000"));
}

void TestTabform::tabellenonattive() {
    Programma p(false, false);
    // With neither table computed, gemmenu leaves Option2 at index 0 with indexes 1 and 2
    // disabled, and still computes once.
    auto [f, calcoli] = p.scegli("gemmenu");
    QCOMPARE(spuntato(f, "Option2", 3), 0);
    QVERIFY(!opzione(f, "Option2", 1)->isEnabled());
    QVERIFY(!opzione(f, "Option2", 2)->isEnabled());
    QCOMPARE(calcoli, 1);
}

void TestTabform::righe() {
    Programma p;
    Stato& s = programma();
    // Every delay and presence is zeroed first, so only the formations set below have values that
    // can order the rows.
    s.ritardinumeri.fill(0);
    s.presenzenumeri.fill(0);
    // The count of draws from primaestrazione to ultimaestrazione inclusive, used as the delay of
    // a number never drawn in that span.
    const int lunghezza = s.ultimaestrazione - s.primaestrazione + 1;
    const auto numero = [&](int n, int w, int rit, int pre) {
        s.ritardinumeri[indicenumero(n, w)] = rit;
        s.presenzenumeri[indicenumero(n, w)] = pre;
    };
    numero(11, 1, lunghezza, 0); // 11.22 never out
    numero(22, 1, lunghezza + 3, 0);
    numero(33, 2, 5, 2); // Cagliari 33.44: 5 / 4, as the other pairs of 33, 44, 55 and 66
    numero(44, 2, 5, 2);
    numero(55, 2, 7, 2); // Cagliari 55.66: 7 / 4
    numero(66, 2, 7, 2);
    numero(77, 3, 7, 20); // Firenze 77.88: 7 / 40 in single precision is 0.175, a tie
    numero(88, 3, 9, 20);
    tabform* f = p.scegli("gemmenu").first;
    QCOMPARE(dopo(f, [&] { opzione(f, "Option2", 0)->setChecked(true); }), 1);
    platform::Grid* g = griglia(f);
    QCOMPARE(g->textMatrix(0, 0), QStringLiteral("Formazione"));
    QCOMPARE(g->textMatrix(0, 3), QStringLiteral("R/P"));
    // On Bari the first row is 11.22: the delay column shows lunghezza with a trailing "*",
    // although 22's own delay is lunghezza + 3, presences are " 0", and R/P is left empty.
    const QStringList primaformazione{"11.22", " " + QString::number(lunghezza) + "*", " 0", ""};
    for (int c = 0; c < 4; ++c)
        QCOMPARE(g->textMatrix(1, c), primaformazione[c]);
    // Cagliari (Option1 index 1), ordered by R/P (Option4 index 3).
    dopo(f, [&] {
        opzione(f, "Option1", 1)->setChecked(true);
        opzione(f, "Option4", 3)->setChecked(true);
    });
    // 7 / 4 = 1.75 comes before 5 / 4 = 1.25, so this order puts the highest ratio first, and the
    // ratio is shown with two decimals and a comma.
    QCOMPARE(g->textMatrix(1, 0), QStringLiteral("55.66"));
    QCOMPARE(g->textMatrix(1, 3), QStringLiteral("1,75"));
    QCOMPARE(g->textMatrix(2, 0), QStringLiteral("33.44"));
    QCOMPARE(g->textMatrix(2, 3), QStringLiteral("1,25"));
    dopo(f, [&] { opzione(f, "Option1", 2)->setChecked(true); });
    QCOMPARE(g->textMatrix(1, 0), QStringLiteral("77.88"));
    // The 0.175 tie is expected to show rounded up, as 0,18.
    QCOMPARE(g->textMatrix(1, 3), QStringLiteral("0,18"));
    // Option1 index 10, the eleventh button, covers all wheels.
    dopo(f, [&] { opzione(f, "Option1", 10)->setChecked(true); });
    QCOMPARE(etichetta(f, "Label2"), QStringLiteral("Tutte le ruote"));
}

void TestTabform::evidenziazione_data() {
    QTest::addColumn<int>("ordine");
    // Expected highlighted Option1 index: Cagliari (1) leads by delay 8 and by presences 8,
    // Firenze (2) by R/P, since 7 / 4 = 1.75 beats Bari's 5 / 4 = 1.25 and Cagliari's 8 / 8 = 1.
    QTest::addColumn<int>("ruota"); // Option1 index, -1 none
    QTest::newRow("by formation: none") << 0 << -1;
    QTest::newRow("delay") << 1 << 1;
    QTest::newRow("presences") << 2 << 1;
    QTest::newRow("R/P 1,75 over 1,25") << 3 << 2;
}

void TestTabform::evidenziazione() {
    QFETCH(int, ordine);
    QFETCH(int, ruota);
    Programma p;
    Stato& s = programma();
    s.ritardinumeri.fill(0);
    s.presenzenumeri.fill(0);
    const auto formazione = [&](int a, int w, int rit, int pre) {
        // Both numbers of the twin formation, a and a + 11, get the same delay and presences.
        for (int n : {a, a + 11}) {
            s.ritardinumeri[indicenumero(n, w)] = rit;
            s.presenzenumeri[indicenumero(n, w)] = pre;
        }
    };
    formazione(11, 1, 5, 2); // Bari 11.22: 5 / 4
    formazione(33, 2, 8, 4); // Cagliari 33.44: 8 / 8
    formazione(55, 3, 7, 2); // Firenze 55.66: 7 / 4, the same integer part as Bari's
    tabform* f = p.scegli("gemmenu").first;
    dopo(f, [&] {
        opzione(f, "Option2", 0)->setChecked(true);
        opzione(f, "Option4", ordine)->setChecked(true);
    });
    // Each of the 11 wheel buttons: only the expected one has yellow text, and only it fills its
    // own background; every other one has black text on its parent's window colour.
    for (int i = 0; i < 11; ++i) {
        QRadioButton* b = opzione(f, "Option1", i);
        const QColor atteso = i == ruota ? QColor(255, 255, 0) : QColor(Qt::black);
        QCOMPARE(b->palette().color(QPalette::WindowText), atteso);
        // Readable: the ground it is painted on, its own or the frame's, far from its text.
        QCOMPARE(b->autoFillBackground(), i == ruota);
        const QColor fondo = b->autoFillBackground()
                                 ? b->palette().color(b->backgroundRole())
                                 : b->parentWidget()->palette().color(QPalette::Window);
        // A contrast ratio of at least 4.5 between the text and the ground it sits on; the message
        // shows the ground colour found.
        QVERIFY2(contrasto(atteso, fondo) >= 4.5, qPrintable(fondo.name()));
    }
}

void TestTabform::famigliavuota() {
    Programma p;
    // Clears the entry at indiceformazione(1, 2, 0, 0), which the test expects to leave the family
    // vertmenu opens with no rows.
    programma().tabformazioni[indiceformazione(1, 2, 0, 0)] = 0;
    tabform* f = p.scegli("vertmenu").first;
    QCOMPARE(griglia(f)->rows(), 1);
    QVERIFY(!stampabile(f));
    // Switching to a family that has rows makes printing available again in the same window.
    p.scegli("gemmenu");
    QVERIFY(stampabile(f));
}

void TestTabform::stampa() {
    // Finte collects the print jobs and help requests the window makes, so both can be read back
    // below.
    prova::Finte finte;
    Programma p;
    tabform* f = p.scegli("gemmenu").first;
    // Option1 index 4, the wheel the printed "Ruota di Milano" line expects.
    dopo(f, [&] { opzione(f, "Option1", 4)->setChecked(true); });
    QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(finte.stampe.jobs().size(), size_t(1));
    const QStringList righe = finte.stampe.jobs().front().lines();
    for (const QString& attesa :
         {QStringLiteral("Tabelle Formazioni Omogenee"), QStringLiteral("Ambi Gemelli"),
          QStringLiteral("Ruota di Milano"), QStringLiteral("Sorte: Ambo")})
        QVERIFY2(righe.contains(attesa), qPrintable(attesa));
    const QString intestazione = righe.filter(QStringLiteral("Formazione")).value(0);
    // The printed header puts its columns at fixed offsets 33, 41 and 49, eight characters apart.
    QCOMPARE(intestazione.indexOf(QStringLiteral("Rit")), 33);
    QCOMPARE(intestazione.indexOf(QStringLiteral("Pre")), 41);
    QCOMPARE(intestazione.indexOf(QStringLiteral("R/P")), 49);
    QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("Command8")), Qt::LeftButton);
    QCOMPARE(finte.guida.requests().size(), qsizetype(1));
    QCOMPARE(finte.guida.requests().front().context, 26);
}

QTEST_MAIN(TestTabform)
#include "test_tabform.moc"
