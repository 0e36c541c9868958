/*
 * Starts Bolv. avvia takes the single-instance lock and checks the data folder and its files. It
 * then clears leftovers and builds the main window and its interface. Under a splash it reads the
 * configuration, payouts and formations, then runs the first analysis. Every failure shows a
 * message and returns nullptr, which destroys whatever was built so far, the instance lock object
 * among it. Bolvavviato owns the lock, the main window and the interface for the session, and when
 * it goes it puts back the interface pointer Stato had before. The message builders turn errno
 * values into Italian causes, for the user or for stderr.
 */
#include "avvio.h"

#include "bolvmain.h"
#include "datifile.h"
#include "elabora.h"
#include "filedati.h"
#include "impostazioni.h"
#include "interfacciafinestre.h"
#include "nomifinestre.h"

#include "filedialog.h"
#include "messagebox.h"
#include "mousepointer.h"
#include "singleinstance.h"
#include "windowregistry.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>

namespace bolv {

namespace {

const QString ISTANZADOPPIA = QStringLiteral("Non è possibile avviare più di una sessione di Bolv "
                                             "per volta.\rPremere 'OK' per chiudere "
                                             "l'applicazione.");
const QString TITOLOISTANZADOPPIA = QStringLiteral("Bolv è già in esecuzione");
const QString BENVENUTO = QStringLiteral(
    "Benvenuto a Bolv, programma freeware per il gioco del lotto. Il programma inizia "
    "calcolando i dati statistici fondamentali al suo funzionamento. Attendere alcuni secondi. "
    "Vai al menu Opzioni->Configurazione per disabilitare questo messaggio.");

// Centres the splash on the available area of the primary screen; with no primary screen it stays
// where the registry showed it.
QWidget* mostrasplash() {
    QWidget* splash = platform::registry().show(QString::fromLatin1(nomi::init));
    if (QScreen* schermo = QGuiApplication::primaryScreen()) {
        QRect posto = splash->frameGeometry();
        posto.moveCenter(schermo->availableGeometry().center());
        splash->move(posto.topLeft());
    }
    return splash;
}

void applicasfondo(const Stato& s, bolvmain& m) {
    const std::string file = s.percorso("sfondo.jpg");
    // A picture that cannot be decoded is no reason to start without a background.
    if (!QFileInfo::exists(QString::fromStdString(file)) ||
        !m.impostasfondo(VociPrincipale::Sfondo::file, file))
        m.impostasfondo(VociPrincipale::Sfondo::incorporato, {});
    // The background menu entry is ticked whichever picture ended up applied, the file's or the
    // embedded one.
    m.spunta("sfondomenu", true);
}

} // namespace

// Gives the reason a copy into the data folder failed; an errno not listed is shown by its number,
// so 5 gives "Errore di sistema 5.".
QString messaggiocartelladati(const QString& cartella, int errore) {
    QString causa;
    switch (errore) {
    case ENOSPC:
        causa = QStringLiteral("Il disco è pieno.");
        break;
    case EDQUOT:
        causa = QStringLiteral("È esaurito lo spazio su disco concesso all'utente.");
        break;
    case EROFS:
        causa = QStringLiteral("Il disco è di sola lettura.");
        break;
    case EACCES:
    case EPERM:
        causa = QStringLiteral("Non si hanno i permessi per scrivere nella cartella.");
        break;
    case EEXIST:
    case ENOTDIR:
        causa = QStringLiteral("Al posto della cartella, o di una che la contiene, c'è un file.");
        break;
    case EFBIG:
        causa = QStringLiteral("Un file supera la dimensione consentita.");
        break;
    default:
        causa = QStringLiteral("Errore di sistema %1.").arg(errore);
    }
    return QStringLiteral("Impossibile copiare i file di dati di Bolv nella cartella\r%1\r%2\r"
                          "Liberare spazio sul disco o rendere la cartella scrivibile, poi "
                          "riavviare il programma: la copia sarà completata.")
        .arg(cartella, causa);
}

// The warning used when the instance lock could not be taken; avvia only prints it on stderr and
// goes on. The errors of a file system without locks share one cause.
QString avvisosenzablocco(const QString& cartella, int errore) {
    QString causa;
    switch (errore) {
    case ENOLCK:
    case EOPNOTSUPP:
    case EINVAL:
    case ENOSYS:
        causa = QStringLiteral("il file system non concede blocchi");
        break;
    case ENOENT:
        causa = QStringLiteral("la cartella non c'è");
        break;
    case ENOTDIR:
        causa = QStringLiteral("non è una cartella");
        break;
    case EACCES:
    case EPERM:
        causa = QStringLiteral("non si hanno i permessi per aprirla");
        break;
    default:
        causa = QStringLiteral("errore di sistema %1").arg(errore);
    }
    return QStringLiteral("Bolv: avviato senza blocco sulla cartella %1 (%2): un'altra copia di "
                          "Bolv potrebbe scrivere gli stessi file.")
        .arg(cartella, causa);
}

// The interface pointer Stato holds at this moment is saved, so that the destructor can put it
// back.
Bolvavviato::Bolvavviato(Stato& stato, std::unique_ptr<platform::SingleInstance> istanza)
    : s(stato), precedente(stato.ui), blocco(std::move(istanza)) {}

Bolvavviato::~Bolvavviato() {
    // Restored in the body, before any member is destroyed, so Stato is not left pointing at the
    // interface this object owns.
    s.ui = precedente;
    // The main window is destroyed here, ahead of the interface and lock members.
    finestra.reset();
}

// Returns the path of the configuration file when it cannot be read, and nullopt once every
// setting is applied; avvia turns that path into the message naming the file.
std::optional<std::string> leggiconfig(Stato& s, bolvmain& m) {
    s.interfaccia().etichettaavvio("Lettura configurazione ...");
    if (!leggiconfigurazione(s)) return s.percorso(FILECONFIGURAZIONE);
    const Avvioconfigurato c = configurazioneavvio(s.configurazione);
    if (c.sfondo) applicasfondo(s, m);
    if (c.benvenuto) platform::message(BENVENUTO);
    s.annoinizio = c.annoinizio;
    // The menu entry's name is built from the value: an annoinizio of 2000 ticks "opz2000", just
    // as a character size of 10 ticks "f10menu" below.
    m.spunta("opz" + std::to_string(c.annoinizio), true);
    // The timer is stopped only when the configuration turns the animation off; otherwise it keeps
    // the state the window gave it.
    if (!c.animazione) m.Timer1()->stop();
    s.stampasufile = c.stampasufile;
    m.spunta(c.stampasufile ? "stfilemenu" : "stampantemenu", true);
    m.pannellooutput(c.stampasufile ? "Output: file" : "Output: stampante");
    m.spunta("barramenu1", c.barrastandard);
    m.mostra("Toolbar1", c.barrastandard);
    m.spunta("barramenu2", c.barrafunzioni);
    m.mostra("toolbar2", c.barrafunzioni);
    s.dimensionecarattere = c.dimensionecarattere;
    m.spunta("f" + std::to_string(c.dimensionecarattere) + "menu", true);
    return std::nullopt;
}

// The same contract as leggiconfig: it returns the path of the first table that fails to read,
// payouts before formations.
std::optional<std::string> inizializza(Stato& s, bolvmain& m) {
    s.avvioincorso = true;
    m.spunta("tuttemenu", true);
    s.interfaccia().etichettaavvio("Inizializzazione variabili ...");
    s.ambiattivi = false;
    s.ternattivi = false;
    s.nomiruote = {"Bari",    "Cagliari", "Firenze", "Genova",  "Milano", "Napoli",
                   "Palermo", "Roma",     "Torino",  "Venezia", "Tutte"};
    // Nothing after a failed read runs, so the common dialog folder and modoaccoda stay as they
    // were.
    if (!leggivincite(s)) return s.percorso(FILEVINCITE);
    if (!leggiformazioni(s)) return s.percorso(FILEFORMAZIONI);
    // The program folder is the dialogs' first folder; for a per-user data folder, avvia later
    // moves it to Documents.
    platform::commonDialog().setInitialFolder(QString::fromStdString(s.cartellaprogramma));
    s.modoaccoda = true;
    return std::nullopt;
}

std::unique_ptr<Bolvavviato> avvia(Stato& s, const Parametriavvio& parametri) {
    auto istanza = std::make_unique<platform::SingleInstance>(parametri.cartellablocco,
                                                              parametri.cartellascritture);
    // AnotherRuns ends start-up with a message; Unlocked prints the reason to stderr and goes on;
    // Only goes on.
    switch (istanza->acquire()) {
    case platform::SingleInstance::Outcome::AnotherRuns:
        platform::messageBox(ISTANZADOPPIA, platform::Buttons::Ok, platform::Icon::Critical,
                             TITOLOISTANZADOPPIA);
        return nullptr;
    case platform::SingleInstance::Outcome::Unlocked:
        std::fprintf(stderr, "%s\n",
                     avvisosenzablocco(istanza->unlockedFolder(), istanza->unlockedError())
                         .toUtf8()
                         .constData());
        break;
    case platform::SingleInstance::Outcome::Only:
        break;
    }
    const platform::DataFolder dati = parametri.cartelladati();
    // A non-empty unwritable names the folder the data files could not be copied into, with the
    // errno in error.
    if (!dati.unwritable.isEmpty()) {
        platform::message(messaggiocartelladati(dati.unwritable, dati.error));
        return nullptr;
    }
    // The four files are checked before anything is read from the folder or written into it.
    if (auto manca = controllafiledati(dati.path.toStdString())) {
        platform::message(QString::fromStdString(*manca));
        return nullptr;
    }
    s.cartellaprogramma = dati.path.toStdString();
    // Only this copy runs now, so no write of another can own what is left there.
    pulisciavanzidati(s.cartellaprogramma);

    // Built before s.ui is replaced below, so that it records the interface that was in place
    // before; it also takes over the lock.
    auto avviato = std::make_unique<Bolvavviato>(s, std::move(istanza));
    avviato->finestra = std::make_unique<bolvmain>(s);
    bolvmain& m = *avviato->finestra;
    avviato->interfaccia = std::make_unique<Interfacciafinestre>(m);
    // Set before any reading, since the progress labels of leggiconfig and inizializza go through
    // s.interfaccia().
    s.ui = avviato->interfaccia.get();

    QWidget* splash = mostrasplash();
    platform::setMousePointer(splash, platform::Pointer::Hourglass);
    std::optional<std::string> illeggibile = leggiconfig(s, m);
    // The pointer changes from hourglass to arrow-hourglass once the configuration is read, for
    // the rest of the work.
    platform::setMousePointer(splash, platform::Pointer::ArrowHourglass);
    // inizializza runs only when the configuration was read, so illeggibile names the first file
    // that failed.
    if (!illeggibile) illeggibile = inizializza(s, m);
    if (illeggibile) {
        platform::message(QString::fromStdString(messaggiofileinutilizzabile(*illeggibile)));
        // avvioincorso is cleared on every failure from here on, since inizializza set it.
        s.avvioincorso = false;
        return nullptr;
    }
    if (dati.perUser)
        platform::commonDialog().setInitialFolder(
            platform::userFolder(QStandardPaths::DocumentsLocation));
    // A refused archive has been reported by the reader; there is nothing to analyse.
    if (!elabora(s)) {
        s.avvioincorso = false;
        return nullptr;
    }
    // The pointer is reset on the splash, if it is still registered, before the registry closes
    // it.
    if (QWidget* rimasto = platform::registry().existing(QString::fromLatin1(nomi::init)))
        platform::setMousePointer(rimasto, platform::Pointer::Default);
    platform::registry().close(QString::fromLatin1(nomi::init));
    // When no saved place can be restored, the window takes its first size.
    if (!m.riprendiposto()) m.primadimensione();
    m.show();
    // Cleared only after the main window is shown, so start-up counts as in progress through the
    // first analysis.
    s.avvioincorso = false;
    return avviato;
}

} // namespace bolv
