/*
 * Builds the main window and routes everything its menus and toolbars do. costruisci makes the
 * client area, the menus from the menu tables, two toolbars and six status panels, and lega binds
 * each action into legami so that it triggers esegui. esegui opens a registry window or runs a
 * command from comandi, according to the Azione's type. Whether an action is enabled is recomputed
 * by riapplica from three sources: maiattive, negate (set by abilita from the run-time state) and
 * disponibile (whether the target exists). Closing goes through closeEvent, which waits for a long
 * job, refuses during recomputation and asks for confirmation unless esci already did.
 */
#include "bolvmain.h"

#include "catalogo.h"
#include "elabora.h"
#include "filesicuri.h"
#include "immagini.h"
#include "info.h"
#include "interfacciafinestre.h"
#include "lavorolungo.h"
#include "nomifinestre.h"
#include "occupato.h"
#include "servizi.h"
#include "tabform.h"

#include "clipboard.h"
#include "messagebox.h"
#include "popupmenu.h"
#include "settings.h"
#include "windowregistry.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace bolv {

// The client area: child windows over a picture drawn centred on the workspace colour.
class areadilavoro : public QMdiArea {
  public:
    using QMdiArea::QMdiArea;
    // The picture is painted on the viewport, not on the area itself, so it is the viewport that
    // must be repainted.
    void impostaimmagine(const QPixmap& immagine) {
        sfondo = immagine;
        viewport()->update();
    }
    const QPixmap& immagine() const { return sfondo; }

  protected:
    // The base paints the workspace colour first, then the picture is drawn at its own size around
    // the viewport's centre. For example, a 200x100 picture in an 800x600 viewport lands at
    // (300,250); a picture larger than the viewport is cut evenly on every side.
    void paintEvent(QPaintEvent* evento) override {
        QMdiArea::paintEvent(evento);
        // A null picture (Sfondo::nessuno) leaves only the workspace colour.
        if (sfondo.isNull()) return;
        QPainter p(viewport());
        QRect posto(QPoint(), sfondo.size());
        posto.moveCenter(viewport()->rect().center());
        p.drawPixmap(posto, sfondo);
    }

  private:
    QPixmap sfondo;
};

namespace {

const QString TITOLO = QStringLiteral("Bolv per Windows 95/98 ");
const QString POSTO = QStringLiteral("principale"); // the window's place in the settings
constexpr int INTERVALLOANIMAZIONE = 70;            // ms
// 256 MiB. impostasfondo asks for one byte more than this, so that a longer file can be told apart
// from one exactly at the limit.
constexpr size_t MASSIMOSFONDO = 256u << 20; // bytes of a background picture, far above any photo

// A status panel: its tooltip, its fixed text, and the stretch factor passed to
// addPermanentWidget.
struct Descrizionepannello {
    const char* suggerimento;
    const char* testo;
    int estensione;
};

// The index is the panel number minus one; pannello(1..6), aggiornastato and pannellooutput rely
// on this order. Only the third panel stretches.
const Descrizionepannello descrizionipannelli[6] = {
    {"Data", "", 0},
    {"Ora", "", 0},
    {"Impostazioni dei limiti di archivio", "", 1},
    {"Indica se la sorte di ambo è attiva", "AMBI", 0},
    {"Indica se la sorte di terno è attiva", "TERNI", 0},
    {"Output per la stampa", "Output: stampante", 0},
};

QString qs(const std::string& testo) {
    return QString::fromStdString(testo);
}

} // namespace

// The widgets must exist before the registry receives the client area and before registracatalogo
// defines windows and commands. aggiornadisponibilita then enables the entries whose targets now
// exist.
bolvmain::bolvmain(Stato& stato, QWidget* genitore) : QMainWindow(genitore), s(stato) {
    costruisci();
    platform::registry().setMainWindow(this, lavoro);
    registracatalogo(*this);
    aggiornadisponibilita();
}

bolvmain::~bolvmain() {
    // The base destructors still send events and focus changes: nothing of this class may
    // run from them.
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(QGuiApplication::clipboard(), nullptr, this, nullptr);
    disconnect(lavoro, nullptr, this, nullptr);
    lavoro->viewport()->removeEventFilter(this);
    // The registry is cleared only while it still points at this window, so a main window
    // registered after this one keeps its place.
    if (platform::registry().mainWindow() == this)
        platform::registry().setMainWindow(nullptr, nullptr);
}

void bolvmain::costruisci() {
    setObjectName(QStringLiteral("bolvmain"));
    setWindowTitle(TITOLO);
    // The first animation frame is the icon at rest.
    setWindowIcon(fotogrammianimazione().first());
    // The message boxes, file dialogs and windows of their own show the program's icon at rest.
    QApplication::setWindowIcon(fotogrammianimazione().first());
    lavoro = new areadilavoro(this);
    lavoro->setObjectName(QStringLiteral("MDIClient"));
    // The filter catches right clicks on the empty workspace (see eventFilter).
    lavoro->viewport()->installEventFilter(this);
    // A child window larger than the client area is reached by scrolling, never cut.
    lavoro->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lavoro->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(lavoro);
    costruiscimenu();
    barrastandard = costruiscibarra(QStringLiteral("Toolbar1"), pulsantistandard());
    // Puts the second toolbar on a row of its own.
    addToolBarBreak();
    barrafunzioni = costruiscibarra(QStringLiteral("toolbar2"), pulsantifunzioni());
    costruiscistato();

    timeranimazione = new QTimer(this);
    timeranimazione->setObjectName(QStringLiteral("Timer1"));
    timeranimazione->setInterval(INTERVALLOANIMAZIONE);
    connect(timeranimazione, &QTimer::timeout, this, &bolvmain::animaicona);
    timeranimazione->start();

    // The Modifica entries are recomputed each time their menu opens, and the list of child
    // windows is rebuilt each time Finestra opens.
    connect(menupernome.value(QStringLiteral("modificamenu")), &QMenu::aboutToShow, this,
            &bolvmain::aggiornamodifica);
    connect(menupernome.value(QStringLiteral("finestramenu")), &QMenu::aboutToShow, this,
            &bolvmain::elencafinestre);
    // Ctrl+C and Ctrl+E follow the same rule between two openings of the menu.
    connect(qApp, &QApplication::focusChanged, this, &bolvmain::aggiornamodifica);
    connect(lavoro, &QMdiArea::subWindowActivated, this, &bolvmain::aggiornamodifica);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &bolvmain::aggiornamodifica);
    resize(1000, 700);
}

void bolvmain::costruiscimenu() {
    // Menus are made first so that sottomenu can find each top-level menu by its title. Invisible
    // menus are still recorded, so they remain reachable by name, as the right-click popup is.
    for (const auto& m : menuprincipali()) {
        auto* menu = new QMenu(QString::fromUtf8(m.testo), this);
        menu->setObjectName(QString::fromLatin1(m.nome));
        if (!m.invisibile) menuBar()->addMenu(menu);
        menuperpercorso.insert(menu->title(), menu);
        menupernome.insert(menu->objectName(), menu);
    }
    QHash<QString, QActionGroup*> gruppi;
    for (const auto& v : vocimenu()) {
        QMenu* contenitore = sottomenu(QString::fromUtf8(v.percorso));
        // An entry without text is a separator under its path.
        if (!v.testo) {
            contenitore->addSeparator();
            continue;
        }
        QAction* a = contenitore->addAction(QString::fromUtf8(v.testo));
        a->setObjectName(QString::fromLatin1(v.nome));
        if (v.tasto) a->setShortcut(QKeySequence(QString::fromLatin1(v.tasto)));
        if (v.esclusivo) {
            // Entries with the same esclusivo key share one QActionGroup, made on first use, so
            // checking one unchecks the others.
            QActionGroup*& g = gruppi[QString::fromLatin1(v.esclusivo)];
            if (!g) g = new QActionGroup(this);
            g->addAction(a);
        }
        // Must follow setObjectName, because lega files the action in azioni under its object
        // name.
        lega(a, v.azione, v.proprieta, false);
    }
    // Icons are attached once every entry exists; a name with no matching action is skipped.
    for (const auto& i : iconemenu())
        if (QAction* a = azioni.value(QString::fromLatin1(i.nome)))
            a->setIcon(iconapulsante(QString::fromLatin1(i.icona), i.tema));
}

// Builds a path one level at a time: for "A|B|C", "A|B" is found or made first, then "C" is added
// inside it and remembered under the full path.
QMenu* bolvmain::sottomenu(const QString& percorso) {
    if (QMenu* m = menuperpercorso.value(percorso)) return m;
    const int taglio = percorso.lastIndexOf(QLatin1Char('|'));
    QMenu* padre = sottomenu(percorso.left(taglio));
    QMenu* m = padre->addMenu(percorso.mid(taglio + 1));
    menuperpercorso.insert(percorso, m);
    return m;
}

QToolBar* bolvmain::costruiscibarra(const QString& nome, std::span<const Pulsante> pulsanti) {
    QToolBar* barra = addToolBar(nome);
    barra->setObjectName(nome);
    barra->setIconSize(QSize(24, 24));
    for (const auto& p : pulsanti) {
        if (!p.chiave) {
            barra->addSeparator();
            continue;
        }
        QAction* a = barra->addAction(iconapulsante(QString::fromLatin1(p.chiave), p.tema),
                                      QString::fromUtf8(p.suggerimento));
        a->setObjectName(QString::fromLatin1(p.chiave));
        a->setToolTip(QString::fromUtf8(p.suggerimento));
        // The button widget takes the same name as its action, so it can be found by name as well.
        barra->widgetForAction(a)->setObjectName(a->objectName());
        lega(a, p.azione, p.proprieta, true);
    }
    return barra;
}

void bolvmain::costruiscistato() {
    QStatusBar* barra = statusBar();
    barra->setObjectName(QStringLiteral("StatusBar1"));
    // The panel numbers in the object names run from 1 to 6, matching pannello().
    for (int i = 0; i < 6; ++i) {
        const auto& d = descrizionipannelli[i];
        auto* p = new QLabel(QString::fromUtf8(d.testo), barra);
        p->setObjectName(QStringLiteral("Panels(%1)").arg(i + 1));
        p->setToolTip(QString::fromUtf8(d.suggerimento));
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        p->setContentsMargins(4, 0, 4, 0);
        barra->addPermanentWidget(p, d.estensione);
        pannelli[i] = p;
    }
    // The AMBI and TERNI panels start disabled until aggiornastato shows the real state.
    pannelli[3]->setEnabled(false);
    pannelli[4]->setEnabled(false);
    // The date and time panels keep themselves current.
    auto* orologio = new QTimer(this);
    connect(orologio, &QTimer::timeout, this, &bolvmain::aggiornaorologio);
    // Ticks every second, and is called once right away so the panels are not empty for the first
    // second.
    orologio->start(1000);
    aggiornaorologio();
}

void bolvmain::aggiornaorologio() {
    const QDateTime adesso = QDateTime::currentDateTime();
    pannelli[0]->setText(QLocale().toString(adesso.date(), QLocale::ShortFormat));
    pannelli[1]->setText(QLocale().toString(adesso.time(), QLocale::ShortFormat));
}

// spuntabile makes the action checkable; mai keeps it off for good; disattivata starts it in
// negate until abilita(nome, true). The lambda holds its own copy of cosa.
void bolvmain::lega(QAction* azione, const Azione& cosa, unsigned proprieta, bool dabarra) {
    azione->setCheckable(proprieta & spuntabile);
    legami.insert(azione, cosa);
    if (proprieta & mai) maiattive.insert(azione);
    if (proprieta & disattivata) negate.insert(azione);
    azioni.insert(azione->objectName(), azione);
    connect(azione, &QAction::triggered, this, [this, cosa, dabarra] { esegui(cosa, dabarra); });
}

// Windows and formations count as available once the registry defines them, and commands once
// registered by name. An unknown type counts as unavailable.
bool bolvmain::disponibile(const Azione& cosa) const {
    const QString bersaglio = QString::fromLatin1(cosa.bersaglio);
    switch (cosa.tipo) {
    case Tipoazione::nessuna:
        return true;
    case Tipoazione::finestra:
    case Tipoazione::formazione:
        return platform::registry().isDefined(bersaglio);
    case Tipoazione::comando:
        return comandi.contains(bersaglio);
    }
    return false;
}

// Enabled only when none of the three sources says no.
void bolvmain::riapplica(QAction* azione) {
    azione->setEnabled(!maiattive.contains(azione) && !negate.contains(azione) &&
                       disponibile(legami.value(azione)));
}

void bolvmain::aggiornadisponibilita() {
    // Runs first so that the negate state of Copia and Incolla is current before every action is
    // reapplied.
    aggiornamodifica();
    for (QAction* a : legami.keys())
        riapplica(a);
}

// Registering a name again replaces its command and resets its free or reserved status.
void bolvmain::registracomando(const QString& nome, Comando comando, Durante durante) {
    comandi.insert(nome, std::move(comando));
    if (durante == libero)
        comandiliberi.insert(nome);
    else
        comandiliberi.remove(nome);
    aggiornadisponibilita();
}

// During a recomputation every action is dropped, windows included. A reserved command is dropped
// while occupato() holds, and an empty command function does nothing.
void bolvmain::esegui(const Azione& azione, bool dabarra) {
    // While the recomputation lets pending events run, nothing may reach the archive or
    // the tables it is rebuilding. During a window's computation the windows open (they
    // only read) and the free commands run; the others are refused.
    if (attivitaincorso() == Attivita::ricalcolo) return;
    const QString bersaglio = QString::fromLatin1(azione.bersaglio);
    switch (azione.tipo) {
    case Tipoazione::nessuna:
        break;
    case Tipoazione::finestra:
        apri(bersaglio, dabarra);
        break;
    case Tipoazione::formazione:
        apriformazione(azione, dabarra);
        break;
    case Tipoazione::comando:
        if (!comandiliberi.contains(bersaglio) && occupato()) return;
        if (auto c = comandi.value(bersaglio)) c();
        break;
    }
}

// A menu entry uses the registry's show; a toolbar button goes through visform, which also
// restores and focuses the window.
void bolvmain::apri(const QString& finestra, bool dabarra) {
    if (dabarra)
        visform(finestra);
    else
        platform::registry().show(finestra);
}

void bolvmain::visform(const QString& finestra) {
    platform::registry().visform(finestra);
}

// After opening, the group and family are selected only if the window is a tabform; otherwise it
// is just opened.
void bolvmain::apriformazione(const Azione& cosa, bool dabarra) {
    apri(QString::fromLatin1(cosa.bersaglio), dabarra);
    if (auto* f = qobject_cast<tabform*>(
            platform::registry().existing(QString::fromLatin1(cosa.bersaglio))))
        f->scegli(cosa.gruppo, cosa.famiglia);
}

// Skipped when the ranking window is already open, so a window the user opened is never closed
// here. The layout is activated so that menu and toolbar sizes are current before sizeToHold
// measures.
void bolvmain::primadimensione() {
    // The ranking window is the largest of the child windows: made to be measured only.
    auto& registro = platform::registry();
    const QString figlia = QString::fromLatin1(nomi::massimi);
    if (registro.isOpen(figlia) || !registro.isDefined(figlia)) return;
    registro.window(figlia);
    const QSize serve = registro.frame(figlia)->sizeHint();
    registro.close(figlia);
    layout()->activate();
    platform::sizeToHold(this, lavoro, serve);
}

bool bolvmain::riprendiposto() {
    return platform::restoreWindowPlace(*this, POSTO, postominimo());
}

// For example, a 600x22 menu bar and two visible toolbars 34 pixels high each give 600x(22+120+68)
// = 600x210.
QSize bolvmain::postominimo() const {
    // Every menu whole, the toolbars shown (a long one folds its last keys into its
    // extension), and room below them for the client area.
    constexpr int spaziolavoro = 120;
    QSize minimo(menuBar()->sizeHint().width(), menuBar()->sizeHint().height() + spaziolavoro);
    for (const QToolBar* barra : {barrastandard, barrafunzioni})
        if (!barra->isHidden()) minimo.rheight() += barra->sizeHint().height();
    return minimo;
}

QAction* bolvmain::voce(const QString& nome) const {
    return azioni.value(nome);
}
QMenu* bolvmain::menu(const QString& nome) const {
    return menupernome.value(nome);
}
QMdiArea* bolvmain::area() const {
    return lavoro;
}
QPixmap bolvmain::sfondo() const {
    return lavoro->immagine();
}

// Shows the activation entries, enables the menu entries that switch pairs and triples on, and
// disables the four tables that depend on them.
void bolvmain::disattivaambiterni() {
    for (const char* chiave : {"attivaa", "attivat"})
        mostra(chiave, true);
    for (const char* nome : {"attterni_menu", "attambi_menu"})
        abilita(nome, true);
    for (const char* nome : {"ternimenu", "tvergini", "classifica", "maxritmenu"})
        abilita(nome, false);
}

void bolvmain::aggiornastato() {
    // "Informazioni" stays open through a recomputation: it shows the new window's figures.
    if (auto* i =
            dynamic_cast<info*>(platform::registry().existing(QString::fromLatin1(nomi::info))))
        i->aggiorna();
    // The third panel shows the archive limits text built from the state.
    pannelli[2]->setText(qs(testostato(s)));
    pannelli[3]->setEnabled(s.ambiattivi);
    pannelli[4]->setEnabled(s.ternattivi);
}

// Unknown names are ignored. riapplica still keeps the entry off if it is marked mai or its target
// does not exist.
void bolvmain::abilita(const std::string& nome, bool attiva) {
    QAction* a = voce(qs(nome));
    if (!a) return;
    if (attiva)
        negate.remove(a);
    else
        negate.insert(a);
    riapplica(a);
}

void bolvmain::spunta(const std::string& nome, bool spuntata) {
    if (QAction* a = voce(qs(nome))) a->setChecked(spuntata);
}

bool bolvmain::spuntata(const std::string& nome) const {
    QAction* a = voce(qs(nome));
    return a && a->isChecked();
}

// The name may be a toolbar's object name ("Toolbar1", "toolbar2") as well as an action's.
void bolvmain::mostra(const std::string& nome, bool visibile) {
    const QString n = qs(nome);
    if (n == barrastandard->objectName())
        barrastandard->setVisible(visibile);
    else if (n == barrafunzioni->objectName())
        barrafunzioni->setVisible(visibile);
    else if (QAction* a = voce(n))
        a->setVisible(visibile);
}

void bolvmain::pannellooutput(const std::string& testo) {
    pannelli[5]->setText(qs(testo));
}

// When false is returned for a file, the picture shown before is kept.
bool bolvmain::impostasfondo(Sfondo sfondo, const std::string& file) {
    switch (sfondo) {
    case Sfondo::nessuno:
        lavoro->impostaimmagine({});
        return true;
    case Sfondo::incorporato:
        lavoro->impostaimmagine(sfondopredefinito());
        return true;
    case Sfondo::file: {
        // The bytes go through the file road, so a FIFO or a huge file cannot stall start-up.
        const auto dati = leggiinizio(file, MASSIMOSFONDO + 1);
        QPixmap immagine;
        if (!dati || dati->size() > MASSIMOSFONDO ||
            !immagine.loadFromData(dati->data(), static_cast<uint>(dati->size())))
            return false;
        lavoro->impostaimmagine(immagine);
        return true;
    }
    }
    return false;
}

// During a long job the exit is postponed until the job is interrupted, and then tried again.
// uscitaconfermata makes closeEvent skip its own question.
void bolvmain::esci() {
    if (Lavorolungo::corrente()) {
        Lavorolungo::dopointerruzione([this] { esci(); });
        return;
    }
    if (!confermauscita(QStringLiteral("Sicuro di voler uscire?"))) return;
    uscitaconfermata = true;
    close();
}

// Sorting puts the windows' questions in name order. Without unsaved work, only the plain question
// is asked.
bool bolvmain::confermauscita(const QString& domanda) {
    QStringList aperte = platform::registry().openNames();
    aperte.sort();
    if (!lavorodasalvare(aperte)) return platform::ask(domanda);
    return congedafinestre(aperte, true);
}

void bolvmain::animaicona() {
    // Cycles the frame index from 0 to NUMFOTOGRAMMI-1, then back to 0.
    if (++fotogramma == NUMFOTOGRAMMI) fotogramma = 0;
    setWindowIcon(fotogrammianimazione().at(fotogramma));
}

// Copia is enabled only when the focused control can copy, and Incolla only when the clipboard
// holds text.
void bolvmain::aggiornamodifica() {
    abilita("copiamenu", controllocopiabile() != nullptr);
    abilita("incollamenu", platform::clipboardHasText());
}

void bolvmain::elencafinestre() {
    QMenu* m = menupernome.value(QStringLiteral("finestramenu"));
    // Deleting the previous entries also removes them from the menu, so each opening starts from
    // the static entries.
    qDeleteAll(vocifinestre);
    vocifinestre.clear();
    const auto figlie = lavoro->subWindowList();
    // The separator is added only when there are child windows; hidden ones are left out of the
    // list.
    if (figlie.isEmpty()) return;
    vocifinestre.append(m->addSeparator());
    for (QMdiSubWindow* figlia : figlie) {
        if (!figlia->isVisible()) continue;
        QAction* a = m->addAction(figlia->windowTitle());
        a->setCheckable(true);
        a->setChecked(figlia == lavoro->activeSubWindow());
        // The connection uses figlia as its context, so it is dropped when that child window is
        // destroyed.
        connect(a, &QAction::triggered, figlia,
                [this, figlia] { lavoro->setActiveSubWindow(figlia); });
        vocifinestre.append(a);
    }
}

void bolvmain::closeEvent(QCloseEvent* evento) {
    // During a long job the close is refused and repeated once the job is interrupted.
    if (Lavorolungo::corrente()) {
        evento->ignore();
        Lavorolungo::dopointerruzione([this] { close(); });
        return;
    }
    if (attivitaincorso() == Attivita::ricalcolo ||
        (!uscitaconfermata &&
         !confermauscita(QStringLiteral("Sicuro di voler uscire da Bolv ?")))) {
        evento->ignore();
        return;
    }
    // The flag is reset, so a later close will ask again. The window place is saved only once the
    // close has been accepted.
    uscitaconfermata = false;
    evento->accept();
    platform::saveWindowPlace(*this, POSTO);
    // The windows of their own (dialogs, help) go with the main window.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && !qobject_cast<QMenu*>(w)) w->close();
}

bool bolvmain::eventFilter(QObject* oggetto, QEvent* evento) {
    // A right click on the empty workspace pops up the Funzioni menu and consumes the event; every
    // other event goes to the base class.
    if (oggetto == lavoro->viewport() && evento->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton) {
        platform::popup(menupernome.value(QStringLiteral("funzionimenu")));
        return true;
    }
    return QMainWindow::eventFilter(oggetto, evento);
}

} // namespace bolv
