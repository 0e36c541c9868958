/*
 * Shows the draws in one grid with two views. "Archivio" is a page of 500 draws, each with its
 * date and ten computed values, moved a page at a time with "<" and ">". The other view lists
 * delay, record and frequency of the 90 numbers in eight groups. Form_Load copies the computed
 * table, the last draw index, the dates up to it and the wheel names once, and both views read
 * only these copies. Each view button rebuilds the grid through nuovagriglia, sizes the window
 * with dimensiona, then fills the cells. Closing the window brings the main window back.
 */
#include "superena.h"

#include "messager.h"
#include "nomifinestre.h"

#include "grid.h"
#include "textformat.h"
#include "windowregistry.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace bolv {

namespace {

// Also the grid rows below the heading in "Archivio" and the step of "<" and ">".
constexpr int PAGINA = 500;    // draws a page
constexpr int RIGHEVISTE = 25; // rows in sight at the least
// Headings of row 1 in each group's three columns: delay, record, frequency.
const char* const VOCI[] = {"Rit", "Sto", "Fre"};

} // namespace

superena::superena(Stato& s) : Finestra(s, nomi::superena) {
    costruisci();
    // Runs after costruisci, since it ends by filling the grid.
    Form_Load();
}

void superena::costruisci() {
    setWindowTitle(QStringLiteral("Super EnaBolv"));
    auto* colonna = new QVBoxLayout(this);
    auto* comandi = new QHBoxLayout;
    comandi->addWidget(pulsante(QStringLiteral("Command2"), QStringLiteral("Archivio"),
                                [this] { Command2_Click(); }));
    comandi->addWidget(pulsante(QStringLiteral("Command4"), QStringLiteral("Ritardi e Frequenze"),
                                [this] { Command4_Click(); }));
    for (int i = 0; i < 2; ++i) {
        Command3[i] = pulsante(nomecontrollo(QStringLiteral("Command3"), i),
                               i == 0 ? QStringLiteral("<") : QStringLiteral(">"),
                               [this, i] { Command3_Click(i); });
        comandi->addWidget(Command3[i]);
    }
    comandi->addStretch();
    comandi->addWidget(pulsanteguida(QStringLiteral("Command1")));
    colonna->addLayout(comandi);
    Label1 = etichetta(QStringLiteral("Label1"));
    colonna->addWidget(Label1);
    msf = new platform::Grid(this);
    msf->setObjectName(QStringLiteral("msf"));
    colonna->addWidget(msf, 1);
}

void superena::Form_Load() {
    mostramessaggio(QStringLiteral("Elaborazione tabella..."));
    tabella = calcolasestine(s);
    ultimaestrazione = s.ultimaestrazione;
    // Copies dates for draws 0 to ultimaestrazione but never more than exist, so a date keeps the
    // draw's index; for example 1200 as the last draw with 1000 dates copies 1000.
    const int fine = std::clamp(ultimaestrazione + 1, 0, static_cast<int>(s.dateestrazioni.size()));
    date.assign(s.dateestrazioni.begin(), s.dateestrazioni.begin() + fine);
    nomiruote = s.nomiruote;
    chiudimessaggio();
    // The window opens on "Archivio".
    Command2_Click();
}

// A switch of view starts from an empty grid, so nothing of the other view stays behind.
void superena::nuovagriglia(int righe, int colonne, int fissere, int larghezza0, int larghezza) {
    // Batch wraps all the changes to the grid as one.
    platform::Grid::Batch batch(*msf);
    msf->clear();
    // Undoes the heading merge the delays view sets on row 0.
    msf->setMergeRow(0, false);
    msf->setRows(righe);
    msf->setCols(colonne);
    msf->setFixedRows(fissere);
    msf->setFixedCols(1);
    msf->setColWidth(0, larghezza0);
    for (int c = 1; c < colonne; ++c)
        msf->setColWidth(c, larghezza);
}

// Every column in sight, and a good part of a page.
void superena::dimensiona() {
    // Width showing every column, height for 25 default rows.
    msf->setPreferredSize(msf->widthShowingAllColumns(),
                          RIGHEVISTE * msf->verticalHeader()->defaultSectionSize());
    msf->scrollToTop();
    // The frame around the window grows with the view; it never shrinks under the user.
    QWidget* cornice = platform::registry().frame(QString::fromLatin1(nome()));
    if (!cornice) cornice = this;
    // expandedTo keeps the larger value per side, so the frame grows to its size hint but is never
    // shrunk.
    cornice->resize(cornice->size().expandedTo(cornice->sizeHint()));
}

void superena::Command2_Click() {
    // A switch to "Archivio" always starts from the page ending at the last draw.
    fineperiodo = ultimaestrazione;
    for (QPushButton* b : Command3)
        b->setVisible(true);
    Label1->setText(QStringLiteral("Archivio"));
    // 501 rows (heading plus a page), 11 columns: date, ten values; widths are in twips.
    nuovagriglia(PAGINA + 1, 11, 1, 1000, 500);
    for (int c = 1; c <= 7; ++c)
        msf->setTextMatrix(0, c,
                           QString::fromStdString(nomiruote[RUOTESESTINA[c - 1] - 1].substr(0, 2)));
    const char* const totali[] = {"Somma", "Pari", "Disp"};
    for (int c = 8; c <= 10; ++c) {
        const QString testo = QString::fromLatin1(totali[c - 8]);
        msf->setTextMatrix(0, c, testo);
        // Wide enough for its heading in the screen's font.
        const int serve = msf->fontMetrics().horizontalAdvance(testo) + 12;
        // Scales 700 twips by the ratio between pixels needed and pixels of 700 twips, with 700 as
        // the floor; for example, 60 px needed where 700 twips is 47 px gives 700*60/47 = 893.
        msf->setColWidth(c, std::max(700, 700 * serve / msf->twipsToPixels(700)));
    }
    dimensiona();
    mostraarchivio();
}

// The 500 draws ending at fineperiodo, oldest at the top. Draws before the first computed
// one show their date only.
void superena::mostraarchivio() {
    // With 500 draws or fewer there is no full page, and the cleared grid stays empty.
    if (fineperiodo <= PAGINA) return;
    QStringList celle;
    for (int i = 1; i <= PAGINA; ++i) {
        // Rows 1 to 500 hold draws fineperiodo-499 to fineperiodo; for fineperiodo 1200 that is
        // 701 to 1200.
        const int d = fineperiodo - PAGINA + i;
        celle << platform::formatDate(date[d], QStringLiteral("dd.mm.yy"));
        // Null for a draw before the first computed one, giving empty value cells.
        const Sestina* riga = tabella.riga(d);
        for (int c = 0; c < 10; ++c)
            celle << (riga ? QString::number((*riga)[c]) : QString());
    }
    platform::Grid::Batch batch(*msf);
    // Fills row after row from row 1, eleven cells per row in the order built above.
    msf->fillRows(1, std::move(celle));
}

void superena::Command3_Click(int indice) {
    // "<" steps back a page only while fineperiodo is above PAGINA; ">" steps forward only if a
    // whole page fits up to the last draw, for example 700 to 1200 when the last draw is 1200, and
    // no further.
    if (indice == 0 && fineperiodo > PAGINA) fineperiodo -= PAGINA;
    if (indice == 1 && fineperiodo <= ultimaestrazione - PAGINA) fineperiodo += PAGINA;
    mostraarchivio();
}

void superena::Command4_Click() {
    fineperiodo = ultimaestrazione;
    for (QPushButton* b : Command3)
        b->setVisible(false);
    Label1->setText(QStringLiteral("Ritardi e frequenze dei 90 numeri"));
    // Each group column is at least 500 twips, widened so that three of them hold the widest group
    // heading.
    int larghezza = 500;
    QStringList nomi;
    for (int gruppo = 0; gruppo < 8; ++gruppo) {
        nomi << (gruppo < 7 ? QString::fromStdString(nomiruote[RUOTESESTINA[gruppo] - 1])
                            : QStringLiteral("Nella sestina"));
        // Its three columns together wide enough for the heading in the screen's font.
        const int serve = msf->twipsToPixels(msf->twipsFor(nomi.back()));
        // (serve + 2) / 3 is the pixel third rounded up.
        larghezza = std::max(larghezza, msf->pixelsToTwips((serve + 2) / 3));
    }
    // Two heading rows plus 90 numbers; one column for the number and three for each of the eight
    // groups; the first column is at least 300 twips or the width of "90".
    nuovagriglia(92, 25, 2, std::max(300, msf->twipsFor(QStringLiteral("90"))), larghezza);
    // Row 0 repeats each group's name in its three cells, so merging joins them into one heading.
    msf->setMergeMode(platform::MergeMode::RestrictRows);
    msf->setMergeRow(0, true);
    for (int gruppo = 0; gruppo < 8; ++gruppo)
        for (int v = 0; v < 3; ++v) {
            msf->setTextMatrix(0, 3 * gruppo + v + 1, nomi[gruppo]);
            msf->setTextMatrix(1, 3 * gruppo + v + 1, QString::fromLatin1(VOCI[v]));
        }
    dimensiona();
    mostraritardi();
}

// With no draw computed there are no delays to tell: the rows hold the numbers only.
void superena::mostraritardi() {
    const bool vuota = tabella.righe.empty();
    QStringList celle;
    for (int n = 1; n <= 90; ++n) {
        celle << QString::number(n);
        // One entry per group for each number; delay is counted from the last draw back to
        // st.ultima.
        for (const Statisticasestina& st : tabella.statistiche[n - 1]) {
            if (vuota)
                celle << QString() << QString() << QString();
            else
                celle << QString::number(ultimaestrazione - st.ultima)
                      << QString::number(st.storico) << QString::number(st.frequenza);
        }
    }
    platform::Grid::Batch batch(*msf);
    // Numbers start at row 2, below both heading rows.
    msf->fillRows(2, std::move(celle));
}

void superena::closeEvent(QCloseEvent* evento) {
    Finestra::closeEvent(evento);
    // The base class may refuse the close, and then the main window is left as it is.
    if (!evento->isAccepted()) return;
    if (QMainWindow* principale = platform::registry().mainWindow()) {
        principale->show();
        principale->activateWindow();
    }
}

} // namespace bolv
