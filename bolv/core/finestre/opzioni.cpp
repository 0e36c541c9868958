/*
 * Carries out the option commands on the program state. Each choice is mirrored in the main
 * window's menu ticks, enabled entries and toolbars through the VociPrincipale interface. The
 * helpers change the state first and then the menu, recomputing where the choice affects the
 * tables. registraopzioni binds each menu entry to its helper on bolvmain and marks as libero the
 * ones that touch nothing a computation reads. vociprincipale returns the registered main window,
 * or an object that ignores every call when none is registered. A module-level pointer remembers
 * which start-year entry Qt has just flipped, so a refused change can be undone.
 */
#include "opzioni.h"

#include "ambiterni.h"
#include "bolvmain.h"
#include "copie.h"
#include "copiearchivio.h"
#include "elabora.h"
#include "filesicuri.h"
#include "nomifinestre.h"
#include "nuovaestrazione.h"
#include "servizi.h"
#include "testo.h"

#include "filedialog.h"
#include "messagebox.h"
#include "windowregistry.h"

#include <QAction>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <cmath>
#include <filesystem>

namespace bolv {

const char* const DOMANDACAMBIOINIZIO =
    "Il cambio dell'estrazione iniziale causerà la disattivazione degli ambi e dei terni, se "
    "sono attivi, e sarà successivamente necessaria una riattivazione. Procedere comunque?";

namespace {

// The selectable start years. Each has a menu entry named opz followed by the year, for example
// opz1939.
const int ANNI[] = {1871, 1939, 1945};
// Indexed by mode number. Mode 2 is the Wednesday mode described by messaggiomodo.
const char* const VOCIMODO[] = {"tuttemenu", "sabatomenu", "solomercoledimenu"};
// Entries for adding draws, enabled and disabled together by abilitainserimento.
const char* const VOCIINSERIMENTO[] = {"insmenu", "insintmenu", "insfondo", "insint", "incolla"};

const char* const FINALE = "L'estrazione finale verrà impostata automaticamente all'ultima "
                           "disponibile. L'estrazione iniziale verra' impostata alla prima.";
const char* const NIENTEINSERIMENTO = "Non sarà possibile inserire nuove estrazioni fino a che "
                                      "non si ripristinerà il modo continuo dell'archivio.";

std::string voceanno(int anno) {
    return "opz" + std::to_string(anno);
}

std::string messaggiomodo(int modo) {
    // Mode 1 puts the no-insertion notice before the common one. Any value other than 0 or 1 gets
    // the Wednesday text.
    switch (modo) {
    case 0:
        return FINALE;
    case 1:
        return std::string(NIENTEINSERIMENTO) + FINALE;
    default:
        return "Come estrazione iniziale viene impostata la prima estrazione avvenuta di "
               "mercoledi. Non sarà possibile inserire nuove estrazioni fino a che non si "
               "ripristinerà il modo contiinuo dell'archivio.";
    }
}

// Every mode but Wednesday's starts the window at the first draw and ends it at the last;
// the Wednesday reader starts it at 1 itself and the recomputation keeps its end in range.
void impostamodo(Stato& s, int modo) {
    s.modoestrazioni = modo;
    if (modo == 2) return;
    s.reimpostaultima = true;
    s.primaestrazione = 1;
    s.annoinizio = 0;
}

} // namespace

void spuntaanno(VociPrincipale& v, int anno) {
    // Ticks only the entry equal to anno; 0, or any year not in ANNI, clears them all.
    for (int a : ANNI)
        v.spunta(voceanno(a), a == anno);
}

void sceglianno(Stato& s, VociPrincipale& v, int anno) {
    // The year is stored and ticked before elabora recomputes with it.
    s.annoinizio = anno;
    spuntaanno(v, anno);
    elabora(s);
}

bool sceglimodo(Stato& s, VociPrincipale& v, int modo) {
    // When the mode is out of range or already active, nothing changes, and false tells the caller
    // so.
    if (modo < 0 || modo > 2 || s.modoestrazioni == modo) return false;
    for (int m = 0; m <= 2; ++m)
        v.spunta(VOCIMODO[m], m == modo);
    // The state and the notice come before elabora, so the recomputation sees the new mode.
    // Insertion stays enabled only in mode 0.
    impostamodo(s, modo);
    s.interfaccia().avviso(messaggiomodo(modo));
    elabora(s);
    abilitainserimento(v, modo == 0);
    // In mode 2 the start year cannot be chosen, so the year entries are disabled and their ticks
    // are left as they are.
    if (modo == 2) {
        for (int a : ANNI)
            v.abilita(voceanno(a), false);
        return true;
    }
    // Any other mode re-enables the range entry and the years, and ticks 1871.
    v.abilita("inifinmenu", true);
    for (int a : ANNI)
        v.abilita(voceanno(a), true);
    spuntaanno(v, 1871);
    return true;
}

void abilitainserimento(VociPrincipale& v, bool attiva) {
    for (const char* voce : VOCIINSERIMENTO)
        v.abilita(voce, attiva);
}

void attivaambi(Stato& s, VociPrincipale& v) {
    // A second call does nothing. Once pairs are active, their menu entry is disabled and their
    // toolbar button hidden, so the command cannot be repeated.
    if (s.ambiattivi) return;
    s.ambiattivi = true;
    calcolaambi(s);
    s.interfaccia().aggiornastato();
    v.abilita("maxritmenu", true);
    s.interfaccia().chiudianalisi();
    v.abilita("classifica", true);
    v.mostra("attivaa", false);
    v.abilita("attambi_menu", false);
}

// The ranking window's menu entry is left as it was: the ranking of triples alone is
// reached from the toolbar only.
void attivaterni(Stato& s, VociPrincipale& v) {
    // Same one-time guard as attivaambi.
    if (s.ternattivi) return;
    s.ternattivi = true;
    calcolaterni(s);
    s.interfaccia().aggiornastato();
    s.interfaccia().chiudianalisi();
    v.mostra("attivat", false);
    v.abilita("attterni_menu", false);
    v.abilita("ternimenu", true);
    v.abilita("tvergini", true);
    v.abilita("classifica", true);
}

std::string testooutput(bool sufile) {
    return sufile ? "Output: file" : "Output: stampante";
}

void sceglioutput(Stato& s, VociPrincipale& v, bool sufile) {
    // The two entries are ticked exclusively, and the status panel takes the text from
    // testooutput.
    v.spunta("stampantemenu", !sufile);
    v.spunta("stfilemenu", sufile);
    s.stampasufile = sufile;
    v.pannellooutput(testooutput(sufile));
}

void sceglicarattere(Stato& s, VociPrincipale& v, int dimensione) {
    s.dimensionecarattere = dimensione;
    // The entries are f5menu to f10menu; for example, 7 ticks f7menu and clears the other five.
    for (int d = 5; d <= 10; ++d)
        v.spunta("f" + std::to_string(d) + "menu", d == dimensione);
}

void mostrabarra(VociPrincipale& v, int barra, bool visibile) {
    v.spunta("barramenu" + std::to_string(barra), visibile);
    // Bar 1 is Toolbar1, and any other number is toolbar2.
    v.mostra(barra == 1 ? "Toolbar1" : "toolbar2", visibile);
}

bool caricasfondo(const Stato& s, VociPrincipale& v, const std::string& scelto) {
    // The chosen picture is copied to the state's sfondo.jpg path, so the background no longer
    // depends on the chosen file.
    const std::string sfondo = s.percorso("sfondo.jpg");
    // Copying the picture onto itself would empty it.
    if (!stessofile(scelto, sfondo)) {
        if (!copiafile(scelto, sfondo)) return false;
    }
    // Either failure returns false and leaves the tick untouched.
    if (!v.impostasfondo(VociPrincipale::Sfondo::file, sfondo)) return false;
    v.spunta("sfondomenu", true);
    return true;
}

void mostrasfondo(const Stato& s, VociPrincipale& v, bool visibile) {
    using Sfondo = VociPrincipale::Sfondo;
    v.spunta("sfondomenu", visibile);
    if (!visibile) {
        v.impostasfondo(Sfondo::nessuno, {});
        return;
    }
    const std::string sfondo = s.percorso("sfondo.jpg");
    // The error_code form keeps exists from throwing. A missing or unloadable file falls back to
    // the built-in picture.
    std::error_code errore;
    if (!std::filesystem::exists(sfondo, errore) || !v.impostasfondo(Sfondo::file, sfondo))
        v.impostasfondo(Sfondo::incorporato, {});
}

namespace {

// What the dialogs see while no main window is registered (a dialog tested on its own).
class Nessunavoce : public VociPrincipale {
  public:
    void abilita(const std::string&, bool) override {}
    void spunta(const std::string&, bool) override {}
    bool spuntata(const std::string&) const override { return false; }
    void mostra(const std::string&, bool) override {}
    void pannellooutput(const std::string&) override {}
    bool impostasfondo(Sfondo, const std::string&) override { return false; }
};

const QString INSERIMENTO = QString::fromLatin1(nomi::inserimento);

// Qt flips the mark of a checkable entry before its command runs. A No to the start-year
// question must leave every mark as it was, so the flip is remembered as it happens and
// forgotten when the event loop turns again: only the flip of the click being handled is
// ever undone, never a mark set by a command.
QPointer<QAction> ultimoscatto;

void ricordascatto(QAction* voce) {
    ultimoscatto = voce;
    // The timer's context is the action, so the reset is skipped if the action is destroyed; in
    // that case the QPointer already reads null.
    QTimer::singleShot(0, voce, [] { ultimoscatto = nullptr; });
}

} // namespace

VociPrincipale& vociprincipale() {
    // Without a main window implementing VociPrincipale, every caller gets this shared object,
    // which ignores all calls.
    static Nessunavoce nessuna;
    auto* v = dynamic_cast<VociPrincipale*>(platform::registry().mainWindow());
    return v ? *v : nessuna;
}

void comandoanno(bolvmain& m, int anno) {
    QAction* voce = m.voce(QString::fromStdString(voceanno(anno)));
    // True only if Qt flipped this very entry during the click now being handled.
    const bool scattata = voce && ultimoscatto == voce;
    const bool procedi =
        platform::ask(QString::fromUtf8(DOMANDACAMBIOINIZIO), QStringLiteral("Attenzione"));
    // On No the flip is undone. On Yes, sceglianno ticks the chosen year and clears the others.
    if (!procedi && scattata) voce->setChecked(!voce->isChecked());
    if (procedi) sceglianno(m.stato(), m, anno);
    // Cleared so that a later question cannot undo this click's flip.
    ultimoscatto = nullptr;
}

void comandocaricasfondo(bolvmain& m) {
    platform::FileDialog& dialogo = platform::commonDialog();
    dialogo.setTitle(QStringLiteral("Carica immagine di sfondo"));
    dialogo.setFilter(QStringLiteral("Immagine jpeg|*.jpg"));
    dialogo.setDefaultExtension(QStringLiteral("*.jpg"));
    dialogo.setKind(QStringLiteral("sfondo"));
    // A picture is looked for where the last one was, else among the user's pictures; the
    // other commands keep opening in their own folders.
    const QString cartellaprecedente = dialogo.initialFolder();
    dialogo.setInitialFolder(platform::userFolder(QStandardPaths::PicturesLocation));
    const bool scelto = dialogo.showOpen();
    // The previous folder is restored whether or not a file was chosen.
    dialogo.setInitialFolder(cartellaprecedente);
    if (!scelto) return;
    caricasfondo(m.stato(), m, dialogo.fileName().toStdString());
}

void comandoinserimento(bolvmain& m, bool dabarra) {
    // The append is prepared before the window is shown. From the toolbar the window opens through
    // the main window; otherwise it opens through the registry.
    inserimentoaccoda(m.stato());
    if (dabarra)
        m.visform(INSERIMENTO);
    else
        platform::registry().show(INSERIMENTO);
}

void comandointermedio(bolvmain& m) {
    const QString risposta = platform::inputBox(
        QString::fromUtf8("Indicare il numero dell'estrazione dopo la quale ne verrà inserita "
                          "una nuova:"),
        QStringLiteral("Inserimento intermedio di estrazione"));
    // The text goes in as typed; inserimentointermedio decides whether it is a valid position, and
    // the window opens only on true.
    if (inserimentointermedio(m.stato(), risposta.toStdString()))
        platform::registry().show(INSERIMENTO);
}

void registraopzioni(bolvmain& m) {
    Stato& s = m.stato();
    // Commands default to riservato, and libero registers with bolvmain::libero instead. Every
    // lambda holds m by reference, so m must outlive its registered commands.
    const auto comando = [&m](const std::string& nome, bolvmain::Comando c,
                              bolvmain::Durante durante = bolvmain::riservato) {
        m.registracomando(QString::fromStdString(nome), std::move(c), durante);
    };
    const auto libero = [&comando](const std::string& nome, bolvmain::Comando c) {
        comando(nome, std::move(c), bolvmain::libero);
    };
    for (int anno : ANNI) {
        comando(voceanno(anno), [&m, anno] { comandoanno(m, anno); });
        // m.voce may find no action. Then the year still has a command, but its flip is not
        // remembered.
        if (QAction* voce = m.voce(QString::fromStdString(voceanno(anno))))
            QObject::connect(voce, &QAction::toggled, voce, [voce] { ricordascatto(voce); });
    }
    for (int modo = 0; modo <= 2; ++modo)
        comando(VOCIMODO[modo], [&m, &s, modo] { sceglimodo(s, m, modo); });
    // An activation closes the data windows: one that stays leaves the tables inactive.
    comando("attambi_menu", [&m, &s] {
        // congedaanalisi is asked only when pairs are not yet active. A false from it leaves the
        // tables off.
        if (!s.ambiattivi && congedaanalisi()) attivaambi(s, m);
    });
    comando("attterni_menu", [&m, &s] {
        if (!s.ternattivi && congedaanalisi()) attivaterni(s, m);
    });
    // The output, the toolbars, the background, a backup and the export change nothing a
    // window's computation reads.
    libero("stampantemenu", [&m, &s] { sceglioutput(s, m, false); });
    libero("stfilemenu", [&m, &s] { sceglioutput(s, m, true); });
    for (int d = 5; d <= 10; ++d)
        libero("f" + std::to_string(d) + "menu", [&m, &s, d] { sceglicarattere(s, m, d); });
    for (int barra = 1; barra <= 2; ++barra) {
        const std::string voce = "barramenu" + std::to_string(barra);
        // The tick is read after Qt has flipped it, so the bar follows the mark.
        libero(voce, [&m, barra, voce] { mostrabarra(m, barra, m.spuntata(voce)); });
    }
    libero("menucaricasf", [&m] { comandocaricasfondo(m); });
    // As with the bars, the tick has already been flipped when the command runs.
    libero("sfondomenu", [&m, &s] { mostrasfondo(s, m, m.spuntata("sfondomenu")); });
    libero("cbmenu", [] { creabackup(); });
    comando("rbmenu", [] { ripristinabackup(); });
    libero("esportamenu", [] { esportamenu_Click(); });
    // Insertion commands are registered last, and only when the insertion window exists; otherwise
    // their entries get no command.
    if (!platform::registry().isDefined(INSERIMENTO)) return;
    comando("insmenu", [&m] { comandoinserimento(m, false); });
    comando("insfondo", [&m] { comandoinserimento(m, true); });
    comando("insintmenu", [&m] { comandointermedio(m); });
    comando("insint", [&m] { comandointermedio(m); });
}

} // namespace bolv
