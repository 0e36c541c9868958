/*
 * Provides the backup, restore and text-export commands, each working on the program state from
 * programma(). Backup and restore share one helper that chooses a file through the common dialog.
 * Errors coming back from the archive layer are shown in a critical message box. Restore goes
 * through cambiaarchivio, handing it one callback that restores and one that announces. Export
 * asks for confirmation and gives esportaarchivio a date formatter.
 */
#include "copie.h"

#include "cambioarchivio.h"
#include "copiearchivio.h"
#include "filedialog.h"
#include "messagebox.h"
#include "servizi.h"
#include "textformat.h"

namespace bolv {

namespace {

// The description and the pattern are joined by a bar, which is the form platform::FileDialog's
// filter takes here.
const QString FILTROBACKUP = QStringLiteral("Archivio di Bolv (*.bolv)|*.bolv");

// The chosen name, or an empty text when the dialog was cancelled.
QString sceglibackup(const QString& titolo, const QString& estensione, bool salva) {
    // The common dialog is shared by other commands, so every setting is applied again on each
    // call instead of relying on what a previous caller left.
    platform::FileDialog& dialogo = platform::commonDialog();
    dialogo.setTitle(titolo);
    dialogo.setFilter(FILTROBACKUP);
    dialogo.setDefaultExtension(estensione);
    dialogo.setKind(QStringLiteral("backup"));
    dialogo.setFileName(QStringLiteral("backup.bolv"));
    // creabackup asks its own question about an existing file.
    const bool scelto =
        salva ? dialogo.showSave(platform::FileDialog::Overwrite::Allow) : dialogo.showOpen();
    return scelto ? dialogo.fileName() : QString();
}

void mostraerrore(const std::string& testo) {
    platform::message(QString::fromStdString(testo), platform::defaultTitle(),
                      platform::Icon::Critical);
}

} // namespace

void creabackup() {
    const Stato& s = programma();
    const QString scelto =
        sceglibackup(QStringLiteral("Crea backup dei dati"), QStringLiteral("bolv"), true);
    if (scelto.isEmpty()) return;
    // The archive itself is refused below: no point asking to overwrite it.
    if (!stessofile(scelto.toStdString(), s.percorso("archivio.dat")) &&
        !confermascrittura(scelto, QStringLiteral("Sovrascrivere ?")))
        return;
    // copiabackup returns a text only on failure. That text goes into a critical box, and nothing
    // else happens.
    if (const auto errore = copiabackup(s, scelto.toStdString())) mostraerrore(*errore);
}

void ripristinabackup() {
    const QString scelto =
        sceglibackup(QStringLiteral("Ripristina backup dei dati"), QStringLiteral("*.bolv"), false);
    if (scelto.isEmpty()) return;
    // Returns true only when ripristinadabackup gave no error; any error has already been shown.
    const auto ripristina = [&scelto](Stato& s) {
        const auto errore = ripristinadabackup(s, scelto.toStdString());
        if (errore) mostraerrore(*errore);
        return !errore;
    };
    const auto annuncia = [](Stato&) {
        platform::message(QString::fromUtf8(
            "L'archivio scelto è stato ripristinato come archivio corrente. Il programma "
            "provvederà ora a rileggere il nuovo archivio."));
    };
    // The restore and its announcement are handed to cambiaarchivio as callbacks rather than run
    // here directly.
    cambiaarchivio(programma(), ripristina, annuncia);
}

void esportamenu_Click() {
    if (!platform::ask(QStringLiteral("Esportare l'archivio di Bolv in formato testo ?"),
                       QStringLiteral("Esportazione archivio")))
        return;
    // Dates in the exported text use the same long pattern as the range labels of the estremi
    // window.
    const auto datalunga = [](const Data& d) {
        return platform::formatDate(d, QStringLiteral("ddd dd.mm.yyyy")).toStdString();
    };
    // A false from esportaarchivio is reported as a failure to write archivio.txt, and the success
    // notice is skipped.
    if (!esportaarchivio(programma(), datalunga)) {
        mostraerrore("Impossibile scrivere il file di testo <archivio.txt> nella directory del "
                     "programma: l'archivio non è stato esportato.");
        return;
    }
    platform::message(QString::fromUtf8(
        "L'archivio di Bolv è stato esportato con successo nel file di testo <archivio.txt> "
        "nella directory del programma."));
}

} // namespace bolv
