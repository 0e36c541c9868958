// The start-up of Bolv, from the launch to a ready main window: single-instance check,
// data-file checks, splash, configuration (leggiconfig), shared variables (inizializza),
// the first recomputation, then the main window.
#pragma once

#include "stato.h"

#include "datafolder.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class SingleInstance;
}

namespace bolv {

class bolvmain;
class Interfacciafinestre;

struct Parametriavvio {
    // Finds the data folder, filling the per-user one where the program is installed
    // (platform::dataFolder). Called once this copy holds the lock, so that two starts never
    // fill it at once. The per-user folder is hidden from the user: the file dialogs then
    // start in the user's documents folder instead; one that could not be made or filled is
    // named, with the cause, instead of a missing file.
    std::function<platform::DataFolder()> cartelladati;
    // The folder whose lock marks the running copy (empty: platform::lockFolder(), the per-user
    // data folder).
    QString cartellablocco;
    // The folder whose files this copy will write, as cartelladati will find it (found before,
    // without making or copying anything): locked itself where cartellablocco cannot hold the
    // lock. Empty: none.
    QString cartellascritture = {};
};

// The message for a per-user data folder that could not be made or filled: the folder, the
// cause (from errno) and what the user can do.
QString messaggiocartelladati(const QString& cartella, int errore);

// The line written on standard error by a start that runs without the one-copy lock, because
// the file system of cartella refused it (errore: its errno).
QString avvisosenzablocco(const QString& cartella, int errore);

// The running program: its lock, the main window and the engine's face on the screen.
// Destroying it gives the state back its previous interface.
class Bolvavviato {
  public:
    Bolvavviato(Stato& s, std::unique_ptr<platform::SingleInstance> istanza);
    ~Bolvavviato();
    Bolvavviato(const Bolvavviato&) = delete;
    Bolvavviato& operator=(const Bolvavviato&) = delete;

    bolvmain& principale() const { return *finestra; }

  private:
    friend std::unique_ptr<Bolvavviato> avvia(Stato&, const Parametriavvio&);
    Stato& s;
    Interfaccia* precedente;
    std::unique_ptr<platform::SingleInstance> blocco;
    std::unique_ptr<bolvmain> finestra;
    std::unique_ptr<Interfacciafinestre> interfaccia;
};

// Runs the start-up on s. Null when it ended the program: another copy is running, the
// per-user data folder could not be filled, a data file is missing or has the wrong size, or
// a file could not be read or used (the message then gives its full path on a line of its
// own); its message has been shown and nothing has been written. A single-instance lock that
// the file system refuses everywhere is no reason to stop: the program starts, and says so
// on standard error (avvisosenzablocco). Once the data files are
// found, what interrupted writes left beside them is removed (pulisciavanzidati).
std::unique_ptr<Bolvavviato> avvia(Stato& s, const Parametriavvio& parametri);

// Reads "bolv.cfg" and applies it to the program and the main window. The full path of the
// file when it cannot be used, nullopt once it is applied.
std::optional<std::string> leggiconfig(Stato& s, bolvmain& m);
// The shared variables and the payout and formation tables. The full path of the first file
// that cannot be used, nullopt once both are read.
std::optional<std::string> inizializza(Stato& s, bolvmain& m);

} // namespace bolv
