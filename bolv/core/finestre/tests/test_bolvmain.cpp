// The main window: every entry and button reaches its one window or command, entries wait
// for their window, the formation selectors, the "Modifica" rule, the popup on the client
// area, the status bar and the icon animation.
#include "bolvmain.h"
#include "immagini.h"
#include "provafinestre.h"
#include "voci.h"

#include "clipboard.h"
#include "messagebox.h"
#include "popupmenu.h"
#include "windowregistry.h"

#include <QButtonGroup>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>

using namespace bolv;

namespace {

// A stand-in for a window a later issue builds: the formations window gets its group and
// family buttons, each set in a group of its own.
QWidget* finestrafinta(const QString& nome) {
    // Builds a bare widget titled with the given name and holding one line edit, so focus always
    // has a control to land on inside it.
    auto* w = new QWidget;
    w->setWindowTitle(nome);
    auto* colonna = new QVBoxLayout(w);
    colonna->addWidget(new QLineEdit(w));
    // Only the formations window gets radio buttons: "Option3(0)".."Option3(5)" and
    // "Option5(0)".."Option5(7)". spuntato looks these names up, so every index it asks for must
    // exist here.
    if (nome == QLatin1String(FINESTRAFORMAZIONI)) {
        for (const auto& [base, quanti] : {std::pair{"Option3", 6}, std::pair{"Option5", 8}}) {
            // Radio buttons in a QButtonGroup follow the group's exclusivity, so checking a button
            // in the first group never unchecks one in the second. Each group keeps one checked
            // button of its own.
            auto* gruppo = new QButtonGroup(w);
            for (int i = 0; i < quanti; ++i) {
                auto* o = new QRadioButton(w);
                // For base "Option5" and i = 3 the name is "Option5(3)", the form spuntato and the
                // formation tests search for.
                o->setObjectName(QStringLiteral("%1(%2)").arg(base).arg(i));
                gruppo->addButton(o);
                colonna->addWidget(o);
            }
        }
    }
    return w;
}

// Collects every window that a "finestra" menu entry opens. A set is used, so a window named by
// several entries is counted and defined once.
QSet<QString> finestredeltavolo() {
    QSet<QString> nomi;
    for (const auto& v : vocimenu())
        if (v.azione.tipo == Tipoazione::finestra) nomi << QString::fromLatin1(v.azione.bersaglio);
    // Added by name because the formation entries and the two "Tutti gli ambi" cases in
    // ognivoceapresuafinestra open these two windows.
    nomi << QString::fromLatin1(FINESTRAFORMAZIONI) << QStringLiteral("ambi");
    return nomi;
}

// Every window of the tables that the program does not define yet, as a stand-in.
void definiscifinte() {
    // Defines only the names that are still undefined, so a window the program already provides
    // keeps its own factory. Each lambda captures nome by value, so the factory stays valid after
    // the loop ends.
    auto& r = platform::registry();
    for (const QString& nome : finestredeltavolo())
        if (!r.isDefined(nome)) r.define(nome, [nome] { return finestrafinta(nome); });
}

// Returns the index of the first checked button among base(0)..base(quanti-1), as text. If
// "Option5(3)" is checked, it returns "3". Every button in that range must exist in f.
QString spuntato(QWidget* f, const char* base, int quanti) {
    for (int i = 0; i < quanti; ++i)
        if (f->findChild<QRadioButton*>(QStringLiteral("%1(%2)").arg(base).arg(i))->isChecked())
            return QString::number(i);
    // With no button checked the result is an empty string, which matches no row of
    // selettoridiformazione_data, so an unset group fails the comparison.
    return {};
}

// A menu as a line: its entries joined by "|", a separator as "-", a submenu as its title
// followed by its own entries in brackets.
QString schema(const QMenu* menu) {
    // For a menu holding "Copia", a separator and a submenu "Vincite" with two entries, the result
    // is "Copia|-|Vincite[Tabella Vincite|Calcolo Vincite]". The recursion goes as deep as the
    // submenus nest.
    QStringList voci;
    for (const QAction* a : menu->actions())
        voci << (a->isSeparator() ? QStringLiteral("-")
                 : a->menu() ? a->text() + QLatin1Char('[') + schema(a->menu()) + QLatin1Char(']')
                             : a->text());
    return voci.join(QLatin1Char('|'));
}

} // namespace

// Each test function gets a fresh main window and state from init, so entries enabled or windows
// opened in one test never reach the next.
class TestBolvmain : public prova::Provafinestre {
    Q_OBJECT

    std::unique_ptr<Stato> s;
    // Declared after s, so on destruction m goes first and never outlives the Stato it was built
    // on.
    std::unique_ptr<bolvmain> m;

    // The order matters: the old window goes before the registry is reset and s is replaced, and
    // the new window is built only after the definitions, on the new Stato.
    void nuova(bool finte) {
        m.reset();
        platform::registry().reset();
        s = std::make_unique<Stato>();
        // With finte false, no window from this file is defined, so only what the program defines
        // itself is checked.
        if (finte) definiscifinte();
        m = std::make_unique<bolvmain>(*s);
        m->show();
    }

  private slots:
    // Runs before every test function, so each test starts with this file's windows defined and
    // nothing open.
    void init() { nuova(true); }
    // The window is released before the base class tears down the test case.
    void cleanupTestCase() {
        m.reset();
        Provafinestre::cleanupTestCase();
    }

    // Each entry and button that opens a window opens that one and no other.
    void ognivoceapresuafinestra() {
        // Records every message box shown during the test. The final check that none appeared
        // proves that no entry refused to open its window.
        platform::BoxSeam scatole;
        s->ambiattivi = true; // "Tutti gli ambi" opens its table only then
        struct Caso {
            QString nome, finestra;
        };
        QList<Caso> casi;
        for (const auto& v : vocimenu())
            if (v.azione.tipo == Tipoazione::finestra || v.azione.tipo == Tipoazione::formazione)
                casi.append({QString::fromLatin1(v.nome), QString::fromLatin1(v.azione.bersaglio)});
        for (auto barra : {pulsantistandard(), pulsantifunzioni()})
            for (const auto& p : barra)
                if (p.chiave && (p.azione.tipo == Tipoazione::finestra ||
                                 p.azione.tipo == Tipoazione::formazione))
                    casi.append(
                        {QString::fromLatin1(p.chiave), QString::fromLatin1(p.azione.bersaglio)});
        // The menu entry and the toolbar key for "Tutti gli ambi" are added by hand, and both must
        // open "ambi".
        casi.append(Caso{"tuttiambi_menu", "ambi"});
        casi.append(Caso{"tutti", "ambi"});
        // Pins the total number of cases, so an entry or key that is added or lost fails here
        // before the loop runs. The final 2 are the two cases appended just above.
        QCOMPARE(casi.size(), 23 + 37 + 10 + 13 + 2);

        for (const Caso& c : casi) {
            QAction* a = m->voce(c.nome);
            QVERIFY2(a, qPrintable(c.nome));
            // Every case starts from the same state: the four state-dependent entries are first
            // switched off, then forced on, so what an earlier trigger did cannot disable the next
            // entry.
            m->disattivaambiterni();
            for (const char* n : {"ternimenu", "maxritmenu", "classifica", "tvergini"})
                m->abilita(n, true);
            QVERIFY2(a->isEnabled(), qPrintable(c.nome));
            a->trigger();
            // Exactly one open name, the expected one, proves that the trigger opened its window
            // and no other.
            QCOMPARE(platform::registry().openNames(), QStringList{c.finestra});
            QVERIFY2(platform::registry().frame(c.finestra)->isVisible(), qPrintable(c.nome));
            // Closing the window keeps the next comparison against a single name meaningful.
            platform::registry().close(c.finestra);
        }
        QVERIFY(scatole.shown().isEmpty());
    }

    // A second trigger on the toolbar keys must bring a minimised frame back and show it again,
    // not leave it down.
    void pulsanteripristinafinestraridotta() {
        for (const char* chiave : {"archivio", "situ", "tabelle", "config"}) {
            QAction* a = m->voce(chiave);
            a->trigger();
            // Only this window is open, since init starts each test with none.
            const QString nome = platform::registry().openNames().first();
            QWidget* cornice = platform::registry().frame(nome);
            cornice->showMinimized();
            a->trigger();
            QVERIFY2(!cornice->isMinimized() && cornice->isVisible(), chiave);
            // The activation check applies only where the window lives in the MDI area; for a
            // top-level window subWindow gives nothing, and the check is skipped.
            if (auto* figlia = platform::registry().subWindow(nome))
                QCOMPARE(m->area()->activeSubWindow(), figlia);
            platform::registry().close(nome);
        }
    }

    // A window already open and minimised behind another comes back from its menu entry as
    // from its toolbar key: in front, active, with the focus on its own control.
    void vocediunafinestraaperta_data() {
        QTest::addColumn<QString>("voce");
        QTest::newRow("Archivio Estrazioni") << QStringLiteral("arcreadmenu");
        QTest::newRow("Situazione Estrazionale") << QStringLiteral("tabanamenu");
        QTest::newRow("Configurazione, a window of its own") << QStringLiteral("configmenu");
        QTest::newRow("toolbar key situ") << QStringLiteral("situ");
    }
    void vocediunafinestraaperta() {
        QFETCH(QString, voce);
        // Waits until the main window is active, so the focus checks below have a focus widget to
        // inspect.
        QVERIFY(QTest::qWaitForWindowActive(m.get()));
        QAction* a = m->voce(voce);
        a->trigger();
        const QString nome = platform::registry().openNames().first();
        QWidget* w = platform::registry().existing(nome);
        QWidget* cornice = platform::registry().frame(nome);
        const QString altra = QStringLiteral("ricerca");
        platform::registry().show(altra);
        cornice->showMinimized();
        // "ricerca" now sits in front, while the first window stays minimised behind it.
        m->area()->setActiveSubWindow(platform::registry().subWindow(altra)); // the user's click
        // Waits until focus has really moved into "ricerca". Without this wait, the final focus
        // check could pass with focus never having left the first window.
        QTRY_VERIFY(
            platform::registry().existing(altra)->isAncestorOf(QApplication::focusWidget()));
        a->trigger();
        QVERIFY(cornice->isVisible() && !cornice->isMinimized());
        if (auto* figlia = platform::registry().subWindow(nome))
            QCOMPARE(m->area()->activeSubWindow(), figlia);
        // Focus must return to a control inside the restored window, not merely to its frame.
        QTRY_VERIFY(w->isAncestorOf(QApplication::focusWidget()));
    }

    // Each row gives the index of the button that must be checked in each group after the entry
    // fires. For example, "Terzine Dispari" expects "Option3(1)" and "Option5(3)".
    void selettoridiformazione_data() {
        QTest::addColumn<QString>("voce");
        QTest::addColumn<QString>("gruppo");
        QTest::addColumn<QString>("famiglia");
        QTest::newRow("Terzine Dispari") << "dispmenu"
                                         << "1"
                                         << "3";
        QTest::newRow("Ambi Gemelli") << "gemmenu"
                                      << "0"
                                      << "0";
        QTest::newRow("Lunghe A Base Gemellare") << "Labgmenu"
                                                 << "5"
                                                 << "5";
        QTest::newRow("Sestine Distanza 45") << "sdistmenu"
                                             << "4"
                                             << "7";
        QTest::newRow("pulsante tabelle") << "tabelle"
                                          << "0"
                                          << "0";
    }

    void selettoridiformazione() {
        QFETCH(QString, voce);
        QFETCH(QString, gruppo);
        QFETCH(QString, famiglia);
        // Opening another formation first leaves the window open with a different selection, so
        // the second entry must reselect both groups rather than rely on how the window starts.
        m->voce("ssduesettetremenu")->trigger(); // another family shown before
        m->voce(voce)->trigger();
        QWidget* f = platform::registry().existing(FINESTRAFORMAZIONI);
        QVERIFY(f && f->isVisible());
        QCOMPARE(spuntato(f, "Option3", 6), gruppo);
        QCOMPARE(spuntato(f, "Option5", 8), famiglia);
    }

    // Triggering these entries opens nothing. "Validamenu" stays disabled even when abilita asks
    // to turn it on.
    void vocichenonfannonulla() {
        m->voce("pentamenu")->trigger();
        m->voce("processore")->trigger();
        for (const char* n : {"titolomenu", "ritmenu", "stomenu", "premenu"})
            m->voce(n)->trigger();
        QVERIFY(platform::registry().openNames().isEmpty());
        m->abilita("Validamenu", true);
        QVERIFY(!m->voce("Validamenu")->isEnabled());
    }

    void vocisenzafinestraspente() {
        // Rebuilds the main window without this file's definitions, so availability is judged
        // against the program's own windows.
        nuova(false);
        // The program lacks no window or command that an entry or a key names.
        for (const auto& v : vocimenu())
            if (v.nome) QVERIFY2(m->disponibile(v.azione), v.nome);
        for (auto barra : {pulsantistandard(), pulsantifunzioni()})
            for (const auto& p : barra)
                if (p.chiave) QVERIFY2(m->disponibile(p.azione), p.chiave);
        // Were a window missing, its entries would wait for it.
        platform::registry().reset();
        m->aggiornadisponibilita();
        int senza = 0;
        for (const auto& v : vocimenu())
            if (v.azione.tipo == Tipoazione::finestra &&
                !platform::registry().isDefined(v.azione.bersaglio)) {
                QVERIFY2(!m->voce(v.nome)->isEnabled(), v.nome);
                ++senza;
            }
        // Guards against the loop passing vacuously when no entry's window is missing.
        QVERIFY(senza > 0);
        // The commands need no window.
        for (const char* n :
             {"escmenu", "glomenu", "guidamenu", "indexmenu", "help", "mnuWCascade", "clearmenu"})
            QVERIFY2(m->voce(n)->isEnabled(), n);
        // A window defined later enables its entries; the run-time state still rules them.
        platform::registry().define("massimi", [] { return finestrafinta("massimi"); });
        // Once "massimi" and "situ" are defined and availability is re-read, "tabanamenu" and the
        // "situ" key turn on. "maxritmenu" and "classifica" stay off because the run-time state
        // has not enabled them.
        platform::registry().define("situ", [] { return finestrafinta("situ"); });
        m->aggiornadisponibilita();
        QVERIFY(m->voce("tabanamenu")->isEnabled());
        QVERIFY(m->voce("situ")->isEnabled());
        QVERIFY(!m->voce("maxritmenu")->isEnabled());
        QVERIFY(!m->voce("classifica")->isEnabled());
    }

    // With the pair table not active, both the menu entry and the key refuse and open nothing.
    // QStringList(2, text) expects the same message shown twice, once for each.
    void tuttigliambisenzatabelle() {
        platform::BoxSeam scatole;
        m->voce("tuttiambi_menu")->trigger();
        m->voce("tutti")->trigger();
        QVERIFY(platform::registry().openNames().isEmpty());
        QCOMPARE(scatole.texts(),
                 QStringList(2, "Per fare uso di questa tabella occorre prima attivare la sorte "
                                "di ambo."));
    }

    // "attivaa" is hidden first so the test can prove that disattivaambiterni shows it again,
    // along with "attivat", while disabling the four table entries.
    void disattivaambiterni() {
        m->mostra("attivaa", false);
        m->abilita("ternimenu", true);
        m->disattivaambiterni();
        QVERIFY(m->voce("attivaa")->isVisible());
        QVERIFY(m->voce("attivat")->isVisible());
        for (const char* n : {"ternimenu", "maxritmenu", "classifica", "tvergini"})
            QVERIFY2(!m->voce(n)->isEnabled(), n);
    }

    // Emitting aboutToShow directly runs the menu's enabling logic without popping the menu up.
    // With an empty clipboard, both "Copia" and "Incolla" stay off.
    void menumodifica() {
        QMenu* modifica = m->menu("modificamenu");
        platform::clearClipboard();
        emit modifica->aboutToShow();
        QVERIFY(!m->voce("copiamenu")->isEnabled());
        QVERIFY(!m->voce("incollamenu")->isEnabled());

        m->registracomando("incollamenu", [] {}); // the entry window's paste, built later
        // Paste turns on only once a paste command is registered and the clipboard holds text.
        platform::setClipboardText("01.02.2025 12 34");
        emit modifica->aboutToShow();
        QVERIFY(m->voce("incollamenu")->isEnabled());

        // Copy turns on once focus sits in a line edit of the active subwindow.
        QWidget* w = platform::registry().show("ricerca");
        m->area()->setActiveSubWindow(platform::registry().subWindow("ricerca"));
        w->findChild<QLineEdit*>()->setFocus();
        emit modifica->aboutToShow();
        QVERIFY(m->voce("copiamenu")->isEnabled());
    }

    // Every menu with its entries, submenus and the separators between their groups.
    void menuconisuoiseparatori_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("voci");
        QTest::newRow("File") << "filemenu"
                              << "Crea Backup...|Ripristina Backup...|-|Esporta Archivio...|"
                                 "Stampa Schedina...|-|Esci";
        QTest::newRow("Modifica") << "modificamenu"
                                  << "Copia|Incolla estrazione dagli appunti|Svuota Appunti";
        QTest::newRow("Archivio") << "archiviomenu"
                                  << "Archivio Estrazioni|Visualizza un anno di estrazioni|-|"
                                     "Inserimento Estrazioni|Inserimento Intermedio|-|"
                                     "Informazioni";
        QTest::newRow("Funzioni")
            << "funzionimenu"
            << "Situazione Estrazionale|Ricerca Statistica|Ricerca Estrazionale|Classifica "
               "Ritardi e Presenze|Capogioco|Sincronismi|Generatore Sistemi|-|Terni Vergini|-|"
               "Simulazione Estrazioni|Super EnaBolv|-|Processore Metodi";
        QTest::newRow("Tabelle")
            << "tabellemenu"
            << "Ambate|-|Ambi[Tutti gli ambi|Omogenei[Gemelli|Vertibili|Consecutivi|"
               "Complementari|Biunivoci|Triplicati|Simmetrici|Diametrali]]|-|"
               "Terzine[Triangolari|Consecutive|Pari|Dispari]|-|"
               "Quartine[Cifra Composta|Cifra Zerata|Radicali|Bicifriche|Cifra Complementare|"
               "Numero Raddoppiato]|-|Cinquine[Consecutive|Dispari|Pari|Pentagonali]|-|"
               "Sestine[Somma 273|Cifra composta|Tricifriche|Circolari|Passo Multiplo|"
               "Consecutive|Esagonali|Distanza 45]|-|"
               "Lunghette[Decine naturali|Decine Simmetriche|Cadenze|Figure|Controfigure|"
               "Lunghe A Base Gemellare|Cifra Pura|Cifra Impura]";
        QTest::newRow("Utility") << "utilitymenu"
                                 << "Gestore Pronostici|Progressioni|Glossario|Tabelle "
                                    "Statistiche|Vincite[Tabella Vincite|Calcolo Vincite]";
        QTest::newRow("Opzioni")
            << "opzionimenu"
            << "Attiva Ambi|Attiva Terni|Sfondo[Carica sfondo...|-|Visualizza sfondo]|"
               "Barre dei pulsanti[Standard|Funzioni]|Output di Stampa[Stampante|File|-|"
               "Dimensione carattere[5|6|7|8|9|10]]|-|Impostazione estremi dell'archivio|"
               "Inizio estrazioni[1871|1939|1945]|Estrazioni alterne[Tutte|Solo sabato|"
               "Solo mercoledi]|-|Configurazione";
        QTest::newRow("Finestra") << "finestramenu"
                                  << "Sovrapponi|Disponi icone";
        QTest::newRow("Help") << "helpmenu"
                              << "Guida di Bolv...|Indice...|-|About";
    }

    void menuconisuoiseparatori() {
        QFETCH(QString, menu);
        // QTEST compares the schema string with the "voci" column of the current row, so any
        // missing separator or renamed entry shows up as a text difference.
        QTEST(schema(m->menu(menu)), "voci");
    }

    // Records the menus popped up. A left click first must pop up nothing; the right press then
    // pops up only "funzionimenu".
    void clicdestrosullarea() {
        platform::PopupSeam menu;
        QTest::mouseClick(m->area()->viewport(), Qt::LeftButton);
        QTest::mousePress(m->area()->viewport(), Qt::RightButton);
        QCOMPARE(menu.menus(), QStringList{"funzionimenu"});
    }

    void barradistato() {
        QCOMPARE(m->statusBar()->objectName(), QStringLiteral("StatusBar1"));
        const char* suggerimenti[] = {"Data",
                                      "Ora",
                                      "Impostazioni dei limiti di archivio",
                                      "Indica se la sorte di ambo è attiva",
                                      "Indica se la sorte di terno è attiva",
                                      "Output per la stampa"};
        // Panels are numbered 1 to 6 and the tooltip array from 0, hence the index i - 1.
        for (int i = 1; i <= 6; ++i)
            QCOMPARE(m->pannello(i)->toolTip(), QString::fromUtf8(suggerimenti[i - 1]));
        QCOMPARE(m->pannello(4)->text(), QStringLiteral("AMBI"));
        QCOMPARE(m->pannello(5)->text(), QStringLiteral("TERNI"));
        // With pairs active and triples not, aggiornastato must enable panel 4 (AMBI) and leave
        // panel 5 (TERNI) disabled.
        s->ambiattivi = true;
        m->aggiornastato();
        QVERIFY(m->pannello(4)->isEnabled());
        QVERIFY(!m->pannello(5)->isEnabled());
    }

    void animazionedellicona() {
        // Image 2 at the first tick, round to image 1 at the 21st.
        const auto& fotogrammi = fotogrammianimazione();
        // The icon shows frame k mod 21 after k ticks: tick 1 shows frame 1, and after 1 + 20 = 21
        // ticks, 21 mod 21 = 0 brings back frame 0. cacheKey compares icon identity, not pixels.
        QCOMPARE(fotogrammi.size(), 21);
        m->animaicona();
        QCOMPARE(m->windowIcon().cacheKey(), fotogrammi.at(1).cacheKey());
        for (int i = 0; i < 20; ++i)
            m->animaicona();
        QCOMPARE(m->windowIcon().cacheKey(), fotogrammi.at(0).cacheKey());
    }

    // Every key has its own pictogram from the resources; a disabled key is grey and faint.
    void pulsanticonleloroimmagini() {
        for (auto tabella : {pulsantistandard(), pulsantifunzioni()})
            for (const Pulsante& p : tabella) {
                if (!p.chiave) continue;
                const QString chiave = QString::fromLatin1(p.chiave);
                // Each key must have its own SVG under ":/icone/" named after the key, and an icon
                // that renders at 24 pixels.
                QVERIFY2(QFile::exists(QStringLiteral(":/icone/%1.svg").arg(chiave)), p.chiave);
                QVERIFY2(!m->voce(chiave)->icon().pixmap(24).isNull(), p.chiave);
            }
        // "classifica" starts disabled, so its Disabled pixmap is what the toolbar shows.
        const QIcon icona = m->voce("classifica")->icon();
        QVERIFY(!m->voce("classifica")->isEnabled());
        const QImage normale = icona.pixmap(24, QIcon::Normal).toImage();
        const QImage spenta = icona.pixmap(24, QIcon::Disabled).toImage();
        const QPoint centro(12, 12);
        // At the centre of the 24-pixel image, the disabled rendering must be fainter (lower
        // alpha) and fully grey (saturation 0).
        QVERIFY(qAlpha(spenta.pixel(centro)) < qAlpha(normale.pixel(centro)));
        const QColor grigio = QColor::fromRgba(spenta.pixel(centro));
        QCOMPARE(grigio.saturation(), 0);
        // A command entry without a key of its own, "escmenu", still carries an icon.
        QVERIFY(!m->voce("escmenu")->icon().isNull());
    }

    void sovrapponi() {
        platform::registry().show("situ");
        platform::registry().show("ricerca");
        m->voce("mnuWCascade")->trigger();
        // After cascading, the two frames must no longer share a position.
        QVERIFY(platform::registry().frame("situ")->pos() !=
                platform::registry().frame("ricerca")->pos());
        // aboutToShow rebuilds the window menu, which must list each open window by the title its
        // frame carries.
        emit m->menu("finestramenu")->aboutToShow();
        QStringList voci;
        for (QAction* a : m->menu("finestramenu")->actions())
            voci << a->text();
        // Each listed by its own title, whether a stand-in or the window itself.
        for (const char* nome : {"situ", "ricerca"})
            QVERIFY2(voci.contains(platform::registry().frame(nome)->windowTitle()), nome);
    }
};

// QTEST_MAIN supplies main and runs every private slot in order. The moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestBolvmain)
#include "test_bolvmain.moc"
