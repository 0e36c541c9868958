/*
 * Shows every draw of one year in a grid with a date column and 50 number columns, five for each
 * of ten wheels, and lets the user step a year back or forward and paint one chosen number green.
 * The constructor builds the widgets and calls Combo1_Click, which sets numeroevidenziato and
 * fills the year; the arrow buttons replace anno with the neighbouring year and refill.
 * compilaanno sizes the grid to the year's draws, writes the header through intestazione and each
 * draw through rigaestrazione, then sets the date range in Label1. anno is empty when the archive
 * holds no draws, and every step then shows just the header.
 */
#include "archesteso.h"

#include "elabora.h"
#include "nomifinestre.h"
#include "testo.h"

#include "grid.h"
#include "keyboard.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

namespace bolv {

namespace {

const QColor CIANO(0, 255, 255);
const QColor VERDE(0, 255, 0);
constexpr int LARGHEZZADATA = 800;   // twips
constexpr int LARGHEZZANUMERO = 240; // twips
constexpr int ALTEZZA = 520;         // pixels

QString qs(const std::string& t) {
    return QString::fromStdString(t);
}

// Grid column of wheel w (1..10), position k (1..5): wheel 1 position 1 is column 1, wheel 10
// position 5 is column 50; column 0 holds the date.
int colonna(int w, int k) {
    return (w - 1) * 5 + k;
}

} // namespace

archesteso::archesteso(Stato& s) : Finestra(s, nomi::archesteso) {
    costruisci();
}

QSize archesteso::sizeHint() const {
    // Every column in view: the date, the 50 numbers and the scroll bar. The main window grows
    // to hold it where the screen has room; where it has not, the grid scrolls the rest.
    int larghezza = 2 * esteso->frameWidth() + esteso->verticalScrollBar()->sizeHint().width() +
                    2 * layout()->contentsMargins().left();
    for (int c = 0; c < esteso->cols(); ++c)
        larghezza += esteso->columnWidth(c);
    return {larghezza, ALTEZZA};
}

// A width in twips that holds campione in the grid's font, and never less than twips: the
// layout's widths were made for a narrower face than the desktop's.
int archesteso::larghezza(int twips, const QString& campione) const {
    return std::max(twips, esteso->twipsFor(campione));
}

void archesteso::costruisci() {
    setWindowTitle(QStringLiteral("Archivio - Visualizzazione estesa"));
    Label1 = etichetta(QStringLiteral("Label1"), QStringLiteral("Estrazioni dal"));
    esteso = new platform::Grid(this);
    esteso->setObjectName(QStringLiteral("esteso"));
    // One date column plus 10 × 5 numbers; row 0 and column 0 stay fixed as headers.
    esteso->setCols(51);
    esteso->setFixedRows(1);
    esteso->setFixedCols(1);
    esteso->setFontSize(7);
    // Row 0 is marked for merging in compilaanno, where each wheel's name fills five neighbouring
    // header cells.
    esteso->setMergeMode(platform::MergeMode::RestrictRows);
    const int numero = larghezza(LARGHEZZANUMERO, QStringLiteral("88"));
    esteso->setColWidth(0, larghezza(LARGHEZZADATA, QStringLiteral("00.00.0000")));
    for (int c = 1; c <= 50; ++c)
        esteso->setColWidth(c, numero);

    // Made in the order of the row under the grid, which Tab follows.
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItem(QStringLiteral("Nessuno"));
    // Items 1 to 90 follow "Nessuno", so an item's index equals its number and index 0 means no
    // highlight.
    for (int n = 1; n <= 90; ++n)
        Combo1->addItem(qs(Str(n)));
    platform::selectNumbersByTyping(Combo1);
    Command1 =
        pulsante(QStringLiteral("Command1"), QStringLiteral("<"), [this] { Command1_Click(); });
    Command1->setToolTip(QStringLiteral("Indietro di un anno"));
    Command2 =
        pulsante(QStringLiteral("Command2"), QStringLiteral(">"), [this] { Command2_Click(); });
    Command2->setToolTip(QStringLiteral("Avanti di un anno"));

    auto* comandi = new QHBoxLayout;
    comandi->addWidget(etichetta(nomecontrollo(QStringLiteral("Label2"), 0),
                                 QStringLiteral("Numero da evidenziare")));
    comandi->addWidget(Combo1);
    comandi->addStretch();
    comandi->addWidget(
        etichetta(nomecontrollo(QStringLiteral("Label2"), 1), QStringLiteral("Previous")));
    comandi->addWidget(Command1);
    comandi->addWidget(Command2);
    comandi->addWidget(
        etichetta(nomecontrollo(QStringLiteral("Label2"), 2), QStringLiteral("Next")));
    comandi->addWidget(pulsanteguida(QStringLiteral("Command3")));
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(Label1);
    colonna->addWidget(esteso, 1);
    colonna->addLayout(comandi);

    anno = annofinoa(s, s.ultimaestrazione);
    // With no draws there is no year to show or to step from.
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, Combo1})
        w->setEnabled(anno.has_value());
    // Connected only after the items are added: adding the first item to an empty combo changes
    // its current index and would fill the grid before the widgets were all set up; the fill is
    // instead run once by hand.
    connect(Combo1, &QComboBox::currentIndexChanged, this, &archesteso::Combo1_Click);
    Combo1_Click();
}

void archesteso::Combo1_Click() {
    const int i = Combo1->currentIndex();
    // Index 0 becomes -1, which no drawn number equals, so nothing turns green.
    numeroevidenziato = i > 0 ? i : -1;
    compilaanno();
}

void archesteso::Command1_Click() {
    if (!anno) return;
    // At the first year annoprecedente gives nothing and the shown year stays as it is.
    if (auto precedente = annoprecedente(s, *anno)) {
        anno = precedente;
        compilaanno();
    }
}

void archesteso::Command2_Click() {
    if (!anno) return;
    if (auto successivo = annosuccessivo(s, *anno)) {
        anno = successivo;
        compilaanno();
    }
}

void archesteso::compilaanno() {
    Interfaccia& ui = s.interfaccia();
    ui.mostramessaggio("Preparazione tabella in corso...");
    // Draws of the year, inclusive: inizio 100 and fine 151 give 52 rows under the header; with no
    // year, 0 and the grid keeps only the header.
    const int n = anno ? anno->fine - anno->inizio + 1 : 0;
    {
        platform::Grid::Batch lotto(*esteso);
        esteso->setRows(n + 1);
        esteso->clear();
        esteso->setMergeRow(0, true);
        intestazione();
        for (int r = 1; r <= n; ++r) {
            // Progress runs from percentuale(0, n - 1) on the first row to percentuale(n - 1, n -
            // 1) on the last.
            ui.progresso(percentuale(r - 1, n - 1));
            rigaestrazione(r, anno->inizio + r - 1);
        }
    }
    if (anno) {
        // The label uses the short "dd.mm.yy" form; the rows use the full year.
        const auto breve = [&](int d) { return formatodata(s.dateestrazioni[d], "dd.mm.yy"); };
        Label1->setText(qs("Estrazioni dal " + breve(anno->inizio) + "  al " + breve(anno->fine) +
                           "   (" + Str(n) + " estrazioni)"));
    }
    ui.chiudimessaggio();
}

void archesteso::intestazione() {
    for (int c = 1; c <= 50; ++c)
        esteso->setTextMatrix(0, c, qs(s.nomiruote[(c - 1) / 5]));
}

void archesteso::rigaestrazione(int r, int d) {
    esteso->setTextMatrix(r, 0, qs(formatodata(s.dateestrazioni[d], "dd.mm.yyyy")));
    for (int w = 1; w <= 10; ++w)
        for (int k = 1; k <= 5; ++k) {
            const int numero = s.estr(d, w, k);
            const int c = colonna(w, k);
            esteso->setTextMatrix(r, c, QString::number(numero));
            // Bari, Firenze, Milano, Palermo and Torino in bands, so each wheel stands apart.
            if (w % 2 == 1) esteso->setCellBackColor(r, c, CIANO);
            // Painted after the band colour, so a highlighted number shows green even on a cyan
            // wheel.
            if (numero == numeroevidenziato) esteso->setCellBackColor(r, c, VERDE);
        }
}

} // namespace bolv
