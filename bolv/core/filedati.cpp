/*
 * Checks that the four files start-up needs are in the data folder, as regular files of their
 * layout sizes. It builds the message shown when one is missing or unusable: a missing file gets a
 * fixed message for its kind, and an unusable one gets a message naming its full path. It also
 * clears temporary leftovers beside every file the program writes in that folder.
 */
#include "filedati.h"

#include "datifile.h"
#include "filesicuri.h"
#include "stato.h"

#include <filesystem>
#include <system_error>

namespace bolv {

namespace {

const char* const MANCACONFIGURAZIONE =
    "Impossibile trovare un file di configurazione. "
    "Ripristinare il file mancante o reinstallare il programma.";
const char* const MANCADATI = "Impossibile trovare un file di dati. "
                              "Ripristinare il file mancante o reinstallare il programma.";

struct Filerichiesto {
    const char* nome;
    std::uintmax_t dimensione;
    const char* messaggio;
};

// This order is both the order of the check and that of nomifiledati; the first file that fails
// decides the message.
const Filerichiesto richiesti[] = {
    {"bolv.cfg", DIMCONFIG, MANCACONFIGURAZIONE},
    {"archivio.dat", DIMARCHIVIO, MANCADATI},
    {"tab.dat", DIMFORMAZIONI, MANCADATI},
    {"vincite.dat", DIMVINCITE, MANCADATI},
};

// Anything by that name, a dangling link apart.
bool esiste(const std::filesystem::path& percorso) {
    std::error_code errore;
    // std::filesystem::exists sets no error for a name that is not there, so errore marks a failed
    // check (a permission refused, say); such a name counts as present and is then reported as
    // unusable, with its path, rather than as missing.
    return std::filesystem::exists(percorso, errore) || errore;
}

bool utilizzabile(const std::filesystem::path& percorso, std::uintmax_t dimensione) {
    std::error_code errore;
    // is_regular_file follows links, so a link to a regular file of the right size passes. A
    // failed file_size sets errore, which is tested after the comparison, so a failure never
    // counts as a size match.
    return std::filesystem::is_regular_file(percorso, errore) &&
           std::filesystem::file_size(percorso, errore) == dimensione && !errore;
}

} // namespace

std::optional<std::string> controllafiledati(const std::string& cartella) {
    for (const auto& f : richiesti) {
        const std::filesystem::path percorso = std::filesystem::path(cartella) / f.nome;
        if (!esiste(percorso)) return f.messaggio;
        if (!utilizzabile(percorso, f.dimensione))
            return messaggiofileinutilizzabile(percorso.string());
    }
    return std::nullopt;
}

std::string messaggiofileinutilizzabile(const std::string& percorso) {
    // Only the file name is compared, so the configuration message is chosen for "bolv.cfg" in
    // whatever folder it sits.
    const bool configurazione = std::filesystem::path(percorso).filename() == FILECONFIGURAZIONE;
    return std::string(configurazione ? "Impossibile leggere il file di configurazione"
                                      : "Impossibile leggere il file di dati") +
           '\r' + percorso + "\rRipristinare il file o reinstallare il programma.";
}

std::vector<std::string> nomifiledati() {
    std::vector<std::string> nomi;
    for (const auto& f : richiesti)
        nomi.push_back(f.nome);
    return nomi;
}

void pulisciavanzidati(const std::string& cartella) {
    std::vector<std::string> nomi = nomifiledati();
    // Adds the files written into the folder that start-up does not require, so that their
    // leftovers are cleared as well.
    nomi.insert(nomi.end(), {"simul.dat", "sfondo.jpg", "archivio.txt"});
    for (const std::string& nome : nomi)
        pulisciavanzi((std::filesystem::path(cartella) / nome).string());
}

} // namespace bolv
