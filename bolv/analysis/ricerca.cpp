/*
 * Runs the statistical search of one group of numbers for a sorte on the chosen wheels and shows
 * its result. Pressing "Elabora" clears the previous result, reads numbers, sorte and wheels from
 * the controls, and passes them to readinput and, if they are accepted, to ricercaroutine. mostra
 * then spreads the result over the summary grid, the delay-frequency grid, the time axis and the
 * hit list. The hits and the searched numbers are kept in uscite and numeri, so that clicking a
 * line of the list can show that hit's draw on all ten wheels, with the matched numbers in yellow.
 * imposta fills the inputs from a request without starting a search.
 */
#include "ricerca.h"

#include "assetemporale.h"
#include "listarighe.h"
#include "nomifinestre.h"

#include "grid.h"
#include "messagebox.h"
#include "mousepointer.h"
#include "textformat.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace bolv {

namespace {

// Row titles of the result grid, one for each value that mostrarisultati writes, in the same
// order.
const char* const TITOLIRISULTATI[] = {
    "Presenze",          "Ritardo Attuale",           "Ritardo Storico", "Data dello storico",
    "Ciclicità Teorica", "Ciclicità Media Effettiva", "Scompenso"};
const QColor GIALLO(255, 255, 0);
constexpr int LARGHEZZAVALORI = 1900; // twips

// Labels one end of the time axis. A draw number within 1..numestrazioni gets its date appended,
// so draw 5 becomes "5 - " followed by its date as dd.mm.yy; any other number is shown alone.
QString estremo(const Stato& s, int d) {
    if (d < 1 || d > s.numestrazioni) return platform::plainText(d);
    return platform::plainText(d) + QStringLiteral(" - ") +
           platform::formatDate(s.dateestrazioni[d], QStringLiteral("dd.mm.yy"));
}

// A value that may be missing is formatted with the given pattern when present and shown as "---"
// otherwise, so an undefined ratio never leaves a blank cell.
QString oppure(const std::optional<Frazione>& v, const char* schema) {
    return v ? platform::formatNumber(*v, QString::fromLatin1(schema)) : QStringLiteral("---");
}

} // namespace

// Turns one wheel number into the ten-wheel mask. 11 selects all ten wheels, 1 to 10 select only
// that wheel (3 sets index 2), and any other value selects none.
std::array<bool, 10> ruotedi(int ruota) {
    std::array<bool, 10> ruote{};
    for (int i = 0; i < 10; ++i)
        ruote[i] = ruota == 11 || ruota == i + 1;
    return ruote;
}

ricerca::ricerca(Stato& s) : Finestra(s, nomi::ricerca) {
    costruisci();
}

// Fills the inputs from a request without running it. A sorte outside 1..5 is clamped, so 0
// selects Ambata and 7 selects Cinquina, and all ten wheel boxes are overwritten.
void ricerca::imposta(const Richiestaricerca& r) {
    Text1->setText(r.numeri);
    Option1[std::clamp(r.sorte, 1, 5) - 1]->setChecked(true);
    for (int i = 0; i < 10; ++i)
        Check1[i]->setChecked(r.ruote[i]);
}

// Three panels sit side by side; below them come the time axis, the labels of its first and last
// draw at its two ends, and the progress bar, each spanning all three columns.
void ricerca::costruisci() {
    setWindowTitle(QStringLiteral("Ricerca Statistica"));
    auto* griglia = new QGridLayout(this);
    griglia->addWidget(costruiscidati(), 0, 0);
    griglia->addWidget(costruisciesiti(), 0, 1);
    griglia->addWidget(costruisciestrazione(), 0, 2);

    Label3 = etichetta(QStringLiteral("Label3"), estremo(s, s.primaestrazione));
    Label6 = etichetta(QStringLiteral("Label6"), estremo(s, s.ultimaestrazione));
    Label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    asse = new assetemporale(this);
    asse->imposta(s.primaestrazione, s.ultimaestrazione);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    griglia->addWidget(asse, 1, 0, 1, 3);
    auto* estremi = new QHBoxLayout;
    estremi->addWidget(Label3);
    estremi->addStretch();
    estremi->addWidget(Label6);
    griglia->addLayout(estremi, 2, 0, 1, 3);
    griglia->addWidget(ProgressBar1, 3, 0, 1, 3);
    Text1->setFocus();
}

// The inputs: numbers, sorte, wheels and the commands.
QWidget* ricerca::costruiscidati() {
    auto* pannello = new QWidget(this);
    auto* colonna = new QVBoxLayout(pannello);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->addWidget(new QLabel(QStringLiteral("Numeri da cercare:"), pannello));
    Text1 = casellatesto(QStringLiteral("Text1"), pannello);
    colonna->addWidget(Text1);

    auto* sorte = new QGroupBox(QStringLiteral("Sorte"), pannello);
    // Two columns, down the first, so that the window fits a laptop screen.
    auto* righesorte = new QGridLayout(sorte);
    // Placed by i % 3 and i / 3, so Ambata, Ambo and Terno fill the first column and Quaterna and
    // Cinquina the second.
    const char* const sorti[] = {"Ambata", "Ambo", "Terno", "Quaterna", "Cinquina"};
    for (int i = 0; i < 5; ++i) {
        Option1[i] = opzione(QStringLiteral("Option1"), i, QString::fromLatin1(sorti[i]), sorte);
        righesorte->addWidget(Option1[i], i % 3, i / 3);
    }
    // Ambo is the sorte checked when the window opens.
    Option1[1]->setChecked(true);
    colonna->addWidget(sorte);

    auto* ruote = new QGroupBox(QStringLiteral("Ruote"), pannello);
    auto* righeruote = new QGridLayout(ruote);
    for (int i = 0; i < 10; ++i) {
        Check1[i] = casella(nomecontrollo(QStringLiteral("Check1"), i),
                            QString::fromStdString(s.nomiruote[i]), ruote);
        // Each wheel starts as configured: wheel i reads configuration slot 11 + i, so the first
        // wheel reads slot 11 and the tenth reads slot 20.
        Check1[i]->setChecked(s.configurazione[10 + i + 1] != 0);
        righeruote->addWidget(Check1[i], i % 5, i / 5);
    }
    // Both buttons span the two wheel columns, below the five rows of boxes.
    righeruote->addWidget(pulsante(
                              QStringLiteral("Command2"), QStringLiteral("Seleziona tutte"),
                              [this] { spunta(true); }, ruote),
                          5, 0, 1, 2);
    righeruote->addWidget(pulsante(
                              QStringLiteral("Command3"), QStringLiteral("Deseleziona tutte"),
                              [this] { spunta(false); }, ruote),
                          6, 0, 1, 2);
    colonna->addWidget(ruote);
    auto* comandi = new QHBoxLayout;
    QPushButton* elabora = pulsanteprincipale(pulsante(
        QStringLiteral("Command1"), QStringLiteral("Elabora"), [this] { Command1_Click(); },
        pannello));
    comandi->addWidget(elabora);
    comandi->addWidget(pulsanteguida(QStringLiteral("Command4"), pannello));
    colonna->addLayout(comandi);
    colonna->addStretch();
    return pannello;
}

// The results and the frequency of the delays.
QWidget* ricerca::costruisciesiti() {
    auto* pannello = new QWidget(this);
    auto* colonna = new QVBoxLayout(pannello);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->addWidget(new QLabel(QStringLiteral("Risultati Ricerca"), pannello));
    MSFlexGrid1 = new platform::Grid(pannello);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    {
        platform::Grid::Batch batch(*MSFlexGrid1);
        MSFlexGrid1->setRows(7);
        MSFlexGrid1->setCols(2);
        MSFlexGrid1->setFixedRows(0);
        MSFlexGrid1->setFixedCols(1);
        MSFlexGrid1->setColWidth(0, 2300);
        // Wide enough for a weekday and a four-digit year in today's fonts.
        MSFlexGrid1->setColWidth(1, LARGHEZZAVALORI);
        // The figures at the right, also a delay in brackets, a decimal comma or the date.
        MSFlexGrid1->setColAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        QStringList titoli;
        for (int r = 0; r < 7; ++r) {
            titoli << QString::fromUtf8(TITOLIRISULTATI[r]);
            MSFlexGrid1->setTextMatrix(r, 0, titoli.last());
        }
        MSFlexGrid1->fitColWidth(0, titoli); // whatever the font
    }
    colonna->addWidget(MSFlexGrid1);
    colonna->addWidget(new QLabel(QStringLiteral("Freq. dei ritardi:"), pannello));
    MSFlexGrid2 = new platform::Grid(pannello);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    {
        platform::Grid::Batch batch(*MSFlexGrid2);
        // There is one fixed header row only; mostra adds a row below it for every delay that
        // occurred.
        MSFlexGrid2->setRows(1);
        MSFlexGrid2->setCols(2);
        MSFlexGrid2->setFixedRows(1);
        MSFlexGrid2->setFixedCols(0);
        MSFlexGrid2->setColWidth(0, 800);
        MSFlexGrid2->setColWidth(1, 800);
        MSFlexGrid2->setTextMatrix(0, 0, QStringLiteral("Rit"));
        MSFlexGrid2->setTextMatrix(0, 1, QStringLiteral("Fre"));
    }
    colonna->addWidget(MSFlexGrid2, 1);
    // The result grid is fixed at its two column widths plus 120 twips, and at seven rows of 270
    // twips plus 60.
    const int larghezza =
        MSFlexGrid1->twipsToPixels(MSFlexGrid1->colWidth(0) + LARGHEZZAVALORI + 120);
    MSFlexGrid1->setFixedSize(larghezza, MSFlexGrid1->twipsToPixels(7 * 270 + 60));
    // Room for the two 800-twip columns plus 400 twips more.
    MSFlexGrid2->setMaximumWidth(MSFlexGrid2->twipsToPixels(1600 + 400));
    return pannello;
}

// The hit list and the draw of the selected hit.
QWidget* ricerca::costruisciestrazione() {
    auto* riquadro = new QGroupBox(QStringLiteral("Lista Presenze"), this);
    auto* colonna = new QVBoxLayout(riquadro);
    List1 = new listarighe(QStringLiteral("List1"), riquadro, [this](int r) { List1_Click(r); });
    colonna->addWidget(List1, 1);

    auto* estrazione = new QGridLayout;
    estrazione->setHorizontalSpacing(2);
    // Ten rows, one per wheel, each holding a wheel label followed by the five numbers of the
    // draw. Label5 is indexed 5 × wheel + position, so zero-based wheel 1, position 2 is
    // Label5[7].
    for (int w = 0; w < 10; ++w) {
        Label4[w] = etichetta(nomecontrollo(QStringLiteral("Label4"), w), {}, riquadro);
        Label4[w]->setMinimumWidth(
            Label4[w]->fontMetrics().horizontalAdvance(QStringLiteral("WW")));
        estrazione->addWidget(Label4[w], w, 0);
        for (int p = 0; p < 5; ++p) {
            QLabel*& l = Label5[5 * w + p];
            l = etichetta(nomecontrollo(QStringLiteral("Label5"), 5 * w + p), {}, riquadro);
            l->setAlignment(Qt::AlignCenter);
            // The background has to be painted for the yellow highlight set in List1_Click to
            // show.
            l->setAutoFillBackground(true);
            l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("000")));
            estrazione->addWidget(l, w, p + 1);
        }
    }
    colonna->addLayout(estrazione);
    return riquadro;
}

void ricerca::spunta(bool valore) {
    for (QCheckBox* c : Check1)
        c->setChecked(valore);
}

// Every trace of the previous search is cleared before the inputs are read, so a rejected input
// leaves empty results rather than stale ones.
void ricerca::Command1_Click() {
    platform::setMousePointer(nullptr, platform::Pointer::Hourglass);
    List1->imposta({});
    asse->cancella();
    uscite.clear();
    MSFlexGrid2->setRows(1);

    // Takes the first checked sorte among the first four options and falls back to 5 when none of
    // them is checked; with Terno checked, the loop stops at 3.
    int sorte = 1;
    while (sorte < 5 && !Option1[sorte - 1]->isChecked())
        ++sorte;
    std::array<bool, 10> ruote{};
    for (int i = 0; i < 10; ++i)
        ruote[i] = Check1[i]->isChecked();
    // readinput decides whether the typed numbers make a valid group for this sorte and these
    // wheels. If they do not, only the error message appears and the cleared views stay empty.
    const auto c = readinput(Text1->text().toStdString(), sorte, ruote);
    if (c)
        mostra(*c, ricercaroutine(s, *c));
    else
        platform::message(QString::fromUtf8(ERRORERICERCA));
    platform::setMousePointer(nullptr, platform::Pointer::Default);
}

void ricerca::mostra(const Combinazione& c, const Esitoricerca& e) {
    mostrarisultati(e);
    QStringList frequenze;
    // Index 0 of frequenzeritardi is skipped, and only delays that occurred get a row. Each row
    // adds two cells, the delay and then its count, which fillRows lays out from row 1, under the
    // header.
    for (size_t r = 1; r < e.frequenzeritardi.size(); ++r)
        if (e.frequenzeritardi[r] != 0)
            frequenze << platform::plainText(static_cast<long>(r))
                      << platform::plainText(e.frequenzeritardi[r]);
    {
        platform::Grid::Batch batch(*MSFlexGrid2);
        MSFlexGrid2->fillRows(1, std::move(frequenze));
    }
    asse->segna(e.estrazioniuscita);

    // Kept for List1_Click: the hits map list lines to draws, and the numbers pick the cells to
    // highlight.
    uscite = e.uscite;
    numeri = c.numeri;
    QStringList linee;
    linee.reserve(static_cast<qsizetype>(uscite.size()) + 1);
    for (const Uscita& u : uscite)
        linee << platform::formatDate(s.dateestrazioni[u.estrazione],
                                      QStringLiteral("dd.mm.yyyy")) +
                     QStringLiteral("  ") + QString::fromStdString(s.nomiruote[u.ruota - 1]);
    // When the result reports more hits than were listed, a final "etc." line marks it;
    // List1_Click ignores that line because it lies beyond uscite.
    if (e.oltre) linee << QStringLiteral("etc.");
    const bool vuota = linee.isEmpty();
    List1->imposta(std::move(linee));
    // Selects the first line only when there is one, since an empty model has no index 0.
    if (!vuota) List1->setCurrentIndex(List1->model()->index(0, 0));
}

void ricerca::mostrarisultati(const Esitoricerca& e) {
    // A historical delay flagged as absent is shown in brackets, so 42 becomes "(42 )", which sets
    // it apart from an ordinary value.
    const QString storico =
        e.storicoassente
            ? QStringLiteral("(") + platform::plainText(e.ritardomassimo) + QStringLiteral(" )")
            : platform::plainText(e.ritardomassimo);
    // Draw 0 means the historical delay has no date, and it is shown as "---".
    const QString data = e.estrazionemassimo == 0
                             ? QStringLiteral("---")
                             : platform::formatDate(s.dateestrazioni[e.estrazionemassimo],
                                                    QStringLiteral("ddd dd.mm.yyyy"));
    // The values are in the order of TITOLIRISULTATI, one for each grid row.
    const QString valori[7] = {
        platform::plainText(static_cast<long>(e.presenze)),
        platform::plainText(e.ritardoattuale),
        storico,
        data,
        platform::formatNumber(e.ciclicitateorica, QStringLiteral("#######0.00")),
        oppure(e.ciclicitaeffettiva, "###0.0"),
        oppure(e.scompenso, "######0.0"),
    };
    platform::Grid::Batch batch(*MSFlexGrid1);
    for (int r = 0; r < 7; ++r)
        MSFlexGrid1->setTextMatrix(r, 1, valori[r]);
    // The bar goes back to empty once the results are written.
    ProgressBar1->setValue(0);
}

void ricerca::List1_Click(int riga) {
    // The "etc." line past the listed hits shows nothing.
    if (riga < 0 || static_cast<size_t>(riga) >= uscite.size()) return;
    const Uscita u = uscite[static_cast<size_t>(riga)];
    // Shows the whole draw of the chosen hit on all ten wheels, with each wheel's name cut to two
    // letters.
    for (int w = 1; w <= 10; ++w) {
        Label4[w - 1]->setText(QString::fromStdString(s.nomiruote[w - 1]).left(2));
        for (int p = 1; p <= 5; ++p) {
            const int n = s.estr(u.estrazione, w, p);
            QLabel* l = Label5[5 * (w - 1) + p - 1];
            l->setText(QString::number(n));
            // Only numbers on the hit's own wheel that belong to the searched group are
            // highlighted; the same number on another wheel keeps the window colour.
            const bool segnato =
                w == u.ruota && std::find(numeri.begin(), numeri.end(), n) != numeri.end();
            QPalette colori = l->palette();
            // Every cell is repainted on each click, so the highlight of the previously shown hit
            // disappears, and the text is forced black so it stays readable on yellow.
            colori.setColor(QPalette::Window, segnato ? GIALLO : palette().color(QPalette::Window));
            colori.setColor(QPalette::WindowText, Qt::black);
            l->setPalette(colori);
        }
    }
}

} // namespace bolv
