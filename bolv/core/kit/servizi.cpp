/*
 * Builds grid reports as text lines and sends them to the printer or to a text file, and provides
 * the window services for help, copying to the clipboard, finding a main-window menu and closing
 * the data windows. righereport lays out the title block, rules and grid rows through TextColumns.
 * rapportogriglia packs those lines with the save dialog's texts into a Rapportotesto, which
 * stampaosalvatesto sends to stampatesto or salvatesto according to Stato::stampasufile. Saving
 * chooses a file, asks about an existing one, then replaces or appends, writing each line as UTF-8
 * ended by CR LF. Copying and closing look windows up in the registry: the focused control of the
 * active MDI child, or the open Finestra found by name.
 */
#include "servizi.h"

#include "definizionefinestra.h"
#include "finestra.h"

#include "clipboard.h"
#include "filedialog.h"
#include "filesicuri.h"
#include "grid.h"
#include "help.h"
#include "messagebox.h"
#include "printer.h"
#include "stato.h"
#include "textcolumns.h"
#include "textformat.h"
#include "windowregistry.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>

namespace bolv {

namespace {
// The print column of grid column j; a column past the end of colonne gets 1, e.g. colonne {5, 20}
// gives 20 for j=1 and 1 for j=2.
int colonna(const std::vector<int>& colonne, int j) {
    return j < static_cast<int>(colonne.size()) ? colonne[j] : 1;
}

// One grid row with each cell at its print column.
void rigagriglia(platform::TextColumns& testo, const platform::GridContent& g, int riga,
                 const std::vector<int>& colonne) {
    // A tab to each cell's column, then its text, left to right; a single newLine ends the row.
    for (int j = 0; j < g.cols(); ++j) {
        testo.tab(colonna(colonne, j));
        testo.write(g.text(riga, j));
    }
    testo.newLine();
}
} // namespace

QStringList righereport(const platform::GridContent& griglia, const Righe& righe,
                        const std::vector<int>& colonne, const QString& aggiornamento) {
    // ultima is -1 for a grid without columns, which both terms of lunghezza guard against.
    const int ultima = griglia.cols() - 1;
    // The rule is as long as the first data row's last cell reaches; a grid
    // without a data row has no such cell and the rule stops at its column.
    const int lunghezza = (griglia.rows() > 1 && ultima >= 0 ? griglia.text(1, ultima).size() : 0) +
                          (ultima >= 0 ? colonna(colonne, ultima) : 0);
    // std::max keeps the fill count from going negative when colonne holds a negative column; e.g.
    // a last data cell "123" at column 30 gives 33 dashes.
    const QString regola(std::max(lunghezza, 0), QLatin1Char('-'));

    platform::TextColumns testo;
    // Writes a whole line at the current position, without a tab, and ends it.
    auto riga = [&](const QString& t) {
        testo.write(t);
        testo.newLine();
    };
    riga(QStringLiteral("Bolv"));
    riga(regola);
    riga(righe[0]);
    riga(regola);
    riga(QStringLiteral("Dati aggiornati all' estrazione del ") + aggiornamento);
    riga(regola);
    for (int i = 1; i <= 10; ++i)
        if (!righe[i].isEmpty()) riga(righe[i]);
    riga(regola);
    // The header row 0 sits between two rules; a grid with no rows prints just the two rules.
    if (griglia.rows() > 0) rigagriglia(testo, griglia, 0, colonne);
    riga(regola);
    // Data rows start at 1, after the header.
    for (int i = 1; i < griglia.rows(); ++i)
        rigagriglia(testo, griglia, i, colonne);
    riga(QString());
    riga(regola);
    riga(QString());
    riga(QString());
    return testo.lines();
}

QString dataultimaestrazione(const Stato& s) {
    // The draw count is clamped to 0..NUMSLOT before it indexes dateestrazioni, so a count above
    // NUMSLOT reads slot NUMSLOT and a negative one reads slot 0.
    const int n = std::clamp(s.numestrazioni, 0, NUMSLOT);
    return platform::formatDate(s.dateestrazioni[n], QStringLiteral("dd.mm.yyyy"));
}

Rapportotesto rapportogriglia(const Stato& s, const platform::GridContent& griglia,
                              const Righe& righe, const std::vector<int>& colonne) {
    Rapportotesto r;
    r.linee = righereport(griglia, righe, colonne, dataultimaestrazione(s));
    r.titolo = QStringLiteral("Salva tabella su file di testo");
    r.proposto = righe[1] + QStringLiteral(".txt");
    // sostituisce keeps its false default, so salvatesto appends this report.
    r.seesiste = QStringLiteral("Appendere la tabella al file ?");
    return r;
}

void stampatesto(const Stato& s, const Rapportotesto& r) {
    // Where the print becomes a PDF file, a report printed by no window is named as its text file.
    auto stampante = platform::openPrinter(platform::PrinterChoice::Default,
                                           QFileInfo(r.proposto).completeBaseName());
    // Without a printer the call ends and nothing is printed.
    if (!stampante) return;
    // stampate, when not empty, replaces linee on paper only; salvatesto always writes linee.
    const QStringList& linee = r.stampate.isEmpty() ? r.linee : r.stampate;
    // When dimensionescelta is false, the printer's current font is left as it is.
    if (r.dimensionescelta) stampante->setFont(QStringLiteral("Courier"), s.dimensionecarattere);
    // A report wider than the paper is printed smaller rather than cut at the edge.
    stampante->shrinkToFit(linee);
    stampante->printLines(linee);
    stampante->endDoc();
}

QString messaggioscrittura(const QString& path) {
    return QStringLiteral("Impossibile scrivere il file ") + path +
           QStringLiteral(". Controllare che la cartella esista, che il file non sia protetto da "
                          "scrittura e che il disco non sia pieno; il file non è stato "
                          "modificato.");
}

namespace {
// Every line, the last one included, ends with CR LF, so a later append starts on a new line; an
// empty list gives no bytes.
QByteArray righecrlf(const QStringList& lines) {
    QByteArray dati;
    for (const QString& l : lines)
        dati += l.toUtf8() + "\r\n";
    return dati;
}

// The lines handed to one of the file road's writes (replace or append), by the file's
// name on disk.
bool scrivitesto(bool (*scrivi)(const std::string&, const std::vector<uint8_t>&),
                 const QString& path, const QStringList& lines) {
    const QByteArray dati = righecrlf(lines);
    // encodeName turns the path into the file system's 8-bit encoding for the std::string the
    // write functions take.
    return scrivi(QFile::encodeName(path).toStdString(),
                  std::vector<uint8_t>(dati.begin(), dati.end()));
}

// nullopt when the dialog is cancelled; otherwise the dialog's file name, which can still be empty
// and is checked by salvatesto.
std::optional<QString> sceglifiletesto(const QString& titolo, const QString& proposto) {
    platform::FileDialog& dialogo = platform::commonDialog();
    dialogo.setTitle(titolo);
    dialogo.setFilter(QStringLiteral("File di testo (*.txt)|*.txt"));
    dialogo.setDefaultExtension(QStringLiteral("*.txt"));
    dialogo.setKind(QStringLiteral("testo"));
    dialogo.setFileName(proposto);
    // salvatesto asks its own question, whether the report replaces the file or is appended.
    if (!dialogo.showSave(platform::FileDialog::Overwrite::Allow)) return std::nullopt;
    return dialogo.fileName();
}
} // namespace

bool accodatesto(const QString& path, const QStringList& lines) {
    return scrivitesto(accodafile, path, lines);
}

bool confermascrittura(const QString& path, const QString& seesiste) {
    // Short-circuit: the question is asked only when the path already exists.
    return !QFileInfo::exists(path) ||
           platform::ask(QStringLiteral("Il file esiste già. ") + seesiste);
}

void salvatesto(const Rapportotesto& r) {
    const auto scelto = sceglifiletesto(r.titolo, r.proposto);
    if (!scelto) return; // cancelled: nothing is written
    const QString& nome = *scelto;
    // An empty name or a folder is refused before any question or write.
    if (nome.isEmpty() || QFileInfo(nome).isDir()) {
        platform::message(QStringLiteral("Nome di file non valido."));
        return;
    }
    if (!confermascrittura(nome, r.seesiste)) return;
    // sostituisce picks the replacing write scrivifilesicuro, else the append; either returns
    // false on failure, which is reported below.
    const bool scritto =
        r.sostituisce ? scrivitesto(scrivifilesicuro, nome, r.linee) : accodatesto(nome, r.linee);
    if (!scritto) platform::message(messaggioscrittura(nome));
}

void stampaosalvatesto(const Stato& s, const Rapportotesto& r) {
    if (s.stampasufile)
        salvatesto(r);
    else
        stampatesto(s, r);
}

void mostraguida(long contesto) {
    platform::showHelpTopic(static_cast<int>(contesto));
}

namespace {
// The focused widget inside the active MDI child's widget, or null when there is no area, no
// active child or no focus.
QWidget* controlloattivo() {
    QMdiArea* area = platform::registry().mdiArea();
    QMdiSubWindow* finestra = area ? area->activeSubWindow() : nullptr;
    if (!finestra || !finestra->widget()) return nullptr;
    QWidget* w = finestra->widget()->focusWidget();
    if (!w) return nullptr;
    // The viewport of a grid has the focus when a cell was clicked.
    for (QWidget* p = w; p && p != finestra; p = p->parentWidget())
        if (qobject_cast<platform::Grid*>(p)) return p;
    // No grid encloses the focus, so the focused widget itself.
    return w;
}
} // namespace

QWidget* controllocopiabile() {
    QWidget* w = controlloattivo();
    // Only these four kinds can be copied; anything else gives null, and copia then only empties
    // the clipboard.
    if (qobject_cast<platform::Grid*>(w) || qobject_cast<QLineEdit*>(w) ||
        qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
        return w;
    return nullptr;
}

void copia() {
    // The clipboard is cleared first, so a focus that cannot be copied leaves it empty rather than
    // stale.
    platform::clearClipboard();
    QWidget* w = controllocopiabile();
    if (auto* g = qobject_cast<platform::Grid*>(w)) {
        // A grid gives its selection; the text boxes below give their whole text, not their
        // selection.
        platform::setClipboardText(g->selectedText());
    } else if (auto* l = qobject_cast<QLineEdit*>(w)) {
        platform::setClipboardText(l->text());
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        platform::setClipboardText(t->toPlainText());
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        platform::setClipboardText(p->toPlainText());
    }
}

QMenu* menuprincipale(const QString& nome) {
    QMainWindow* principale = platform::registry().mainWindow();
    // findChild looks through all descendants for the object name, so submenus are found too.
    return principale ? principale->findChild<QMenu*>(nome) : nullptr;
}

namespace {
Finestra* finestraaperta(const QString& nome) {
    // Null when nothing of that name is open or when the window is not a Finestra.
    return dynamic_cast<Finestra*>(platform::registry().existing(nome));
}
} // namespace

bool lavorodasalvare(const QStringList& nomi) {
    // Names that are not open are skipped; the search stops at the first window with unsaved work.
    return std::any_of(nomi.begin(), nomi.end(), [](const QString& nome) {
        const Finestra* f = finestraaperta(nome);
        return f && f->dasalvare();
    });
}

bool congedafinestre(const QStringList& nomi, bool annullabile) {
    for (const QString& nome : nomi)
        if (Finestra* f = finestraaperta(nome); f && !f->congedo(annullabile)) return false;
    return true;
}

bool congedaanalisi() {
    return congedafinestre(finestredati(), true);
}

void chiudianalisi() {
    const QStringList dati = finestredati();
    // Not cancellable, so the result is ignored; closeOpen then closes the same list.
    congedafinestre(dati, false);
    platform::registry().closeOpen(dati);
}

} // namespace bolv
