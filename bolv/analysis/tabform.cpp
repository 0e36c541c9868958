/*
 * Builds the "Tabelle" window, which lists the formations of a chosen group and family with their
 * delay, presences and ratio on one wheel, sorted by a chosen order. opzioni creates five
 * radio-button sets: group, family, wheel, sorte and order. Each button calls its click handler
 * with its own index when it turns on. The handlers funnel into richiedi, which defers a single
 * compila until the current events end. compila reads all five sets, builds the table with
 * compilaformazioni, fills Grid1 through riempigriglia, sets the labels, highlights a wheel and
 * enables printing. The flag pronta stays false from Form_Load until a family is first chosen, so
 * the defaults set during loading compute nothing.
 */
#include "tabform.h"

#include "nomifinestre.h"

#include "grid.h"
#include "popupmenu.h"
#include "textformat.h"
#include "windowregistry.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace bolv {

namespace {

// Group captions in the order of the Option3 buttons; compila turns a button index i into group i
// + 1.
const char* const gruppi[GRUPPIFORMAZIONI] = {"Ambi",     "Terzine", "Quartine",
                                              "Cinquine", "Sestine", "Lunghette"};

// The family captions of each group; an empty caption is a family the group lacks.
const char* const famiglie[GRUPPIFORMAZIONI][FAMIGLIEFORMAZIONI] = {
    {"Gemelli", "Vertibili", "Consecutivi", "Complementari", "Biunivoci", "Triplicati",
     "Simmetrici", "Diametrali"},
    {"Triangolari", "Consecutive", "Pari", "Dispari", "", "", "", ""},
    {"Cifra Composta", "Cifra Zerata", "Radicali", "Bicifriche", "Cifra Complementare",
     "Numero Raddoppiato", "", ""},
    {"Consecutive", "Dispari", "Pari", "Pentagonali", "", "", "", ""},
    {"Somma 273", "Cifra Composta", "Tricifriche", "Circolari", "Passo Multiplo", "Consecutive",
     "Esagonali", "Distanza 45"},
    {"Decine Naturali", "Decine Simmetriche", "Cadenze", "Figure", "Controfigure", "Base Gemellare",
     "Cifra Pura", "Cifra Impura"},
};

// Captions of the Option2 and Option4 buttons; compila passes each button's index plus one as the
// Sorte or Ordine value.
const char* const sorti[] = {"Ambata", "Ambo", "Terno"};
const char* const ordini[] = {"Ambi", "Ritardi", "Presenze", "R/P"};
// Grid headings, one for each of the four columns that riempigriglia fills.
const char* const intestazioni[] = {"Formazione", "Rit", "Pre", "R/P"};
// Least width of each grid column in twips; allargacolonne and Form_Load only ever widen a column
// beyond it.
constexpr int larghezze[] = {2480, 650, 650, 850};
// Column positions handed to stampaosalva together with the grid content when printing.
const std::vector<int> colonnestampa = {0, 34, 42, 50};
constexpr int TERNO = 2;     // Option2 index of "Terno"
constexpr int LUNGHETTE = 6; // the group whose title is its family alone

// Returns the index of the first checked button, so a set with nothing checked reads as its first
// option.
template <size_t N> int indice(const std::array<QRadioButton*, N>& pulsanti) {
    for (size_t i = 0; i < N; ++i)
        if (pulsanti[i]->isChecked()) return static_cast<int>(i);
    return 0;
}

// Joins the numbers, each padded to two digits, with dots: {5, 57} gives "05.57".
QString testoformazione(const std::vector<int>& numeri) {
    QStringList parti;
    for (int n : numeri)
        parti << platform::formatInteger(n, QStringLiteral("00"));
    return parti.join(QLatin1Char('.'));
}

// The wheel of the maximum in yellow on a dark blue ground of its own, where it reads; the
// others in black on the window's ground.
void colora(QRadioButton* b, bool marcata) {
    QPalette p = b->palette();
    const QColor testo = marcata ? QColor(255, 255, 0) : QColor(Qt::black);
    p.setColor(QPalette::WindowText, testo);
    p.setColor(QPalette::ButtonText, testo);
    // The unmarked button takes its parent's window colour, and autofill is on only when marked,
    // so a button that loses the mark goes back to the plain ground.
    p.setColor(b->backgroundRole(),
               marcata ? QColor(0, 0, 128) : b->parentWidget()->palette().color(QPalette::Window));
    b->setPalette(p);
    b->setAutoFillBackground(marcata);
}

} // namespace

// costruisci must run first, because Form_Load configures the grid and the buttons that costruisci
// creates.
tabform::tabform(Stato& s) : Finestra(s, nomi::tabform) {
    costruisci();
    Form_Load();
}

QGroupBox* tabform::cornice(const QString& nome, const QString& titolo) {
    auto* c = new QGroupBox(titolo, this);
    c->setObjectName(nome);
    return c;
}

// Places the N buttons column by column. The row count is N divided by colonne, rounded up: 11
// buttons in 2 columns gives 6 rows, so button 6 goes to row 0, column 1. Only the toggle that
// turns a button on calls the handler, so one click makes one call even though the previously
// checked button also toggles.
template <size_t N>
void tabform::opzioni(std::array<QRadioButton*, N>& pulsanti, const QString& base, QGroupBox* padre,
                      void (tabform::*gestore)(int), int colonne) {
    auto* griglia = new QGridLayout(padre);
    griglia->setContentsMargins(6, 2, 6, 2);
    griglia->setVerticalSpacing(0);
    const int righe = (static_cast<int>(N) + colonne - 1) / colonne;
    for (size_t i = 0; i < N; ++i) {
        const int j = static_cast<int>(i);
        pulsanti[i] = opzione(base, j, QString(), padre);
        griglia->addWidget(pulsanti[i], j % righe, j / righe);
        connect(pulsanti[i], &QRadioButton::toggled, this, [this, gestore, j](bool acceso) {
            if (acceso) (this->*gestore)(j);
        });
    }
}

void tabform::costruisci() {
    setWindowTitle(QStringLiteral("Tabelle"));
    QGroupBox* Frame3 = cornice(QStringLiteral("Frame3"), QString());
    QGroupBox* Frame5 = cornice(QStringLiteral("Frame5"), QString());
    QGroupBox* Frame1 = cornice(QStringLiteral("Frame1"), QStringLiteral("Ruota"));
    QGroupBox* Frame2 = cornice(QStringLiteral("Frame2"), QStringLiteral("Sorte"));
    QGroupBox* Frame4 = cornice(QStringLiteral("Frame4"), QStringLiteral("Ordina per"));
    opzioni(Option3, QStringLiteral("Option3"), Frame3, &tabform::Option3_Click, 6);
    opzioni(Option5, QStringLiteral("Option5"), Frame5, &tabform::Option5_Click, 4);
    opzioni(Option1, QStringLiteral("Option1"), Frame1, &tabform::Option1_Click, 2);
    opzioni(Option2, QStringLiteral("Option2"), Frame2, &tabform::Option2_Click, 1);
    opzioni(Option4, QStringLiteral("Option4"), Frame4, &tabform::Option4_Click, 1);
    // The family captions are set later by Option3_Click and the wheel names by Form_Load.
    for (int i = 0; i < GRUPPIFORMAZIONI; ++i)
        Option3[i]->setText(QString::fromUtf8(gruppi[i]));
    for (int i = 0; i < 3; ++i)
        Option2[i]->setText(QString::fromUtf8(sorti[i]));
    for (int i = 0; i < 4; ++i)
        Option4[i]->setText(QString::fromUtf8(ordini[i]));

    Grid1 = new platform::Grid(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    connect(Grid1, &platform::Grid::cellPressed, this, &tabform::Grid1_MouseDown);
    Label1 = etichetta(QStringLiteral("Label1"));
    Label2 = etichetta(QStringLiteral("Label2"));
    QFont grassetto = Label1->font();
    grassetto.setBold(true);
    Label1->setFont(grassetto);
    Label2->setFont(grassetto);
    Command1 = pulsante(QStringLiteral("Command1"), QStringLiteral("Stampa"),
                        [this] { Command1_Click(); });
    // Printing stays off until a compile yields at least one formation.
    Command1->setEnabled(false);

    auto* destra = new QVBoxLayout;
    destra->addWidget(Frame1);
    destra->addWidget(Frame2);
    destra->addWidget(Frame4);
    destra->addStretch();
    auto* comandi = new QHBoxLayout;
    comandi->addWidget(Command1);
    comandi->addWidget(pulsanteguida(QStringLiteral("Command8")));
    destra->addLayout(comandi);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Frame3, 0, 0, 1, 2);
    layout->addWidget(Frame5, 1, 0, 1, 2);
    layout->addWidget(Label1, 2, 0);
    layout->addWidget(Label2, 3, 0);
    layout->addWidget(Grid1, 4, 0);
    // The right-hand column spans the two label rows and the grid row; only the grid row
    // stretches.
    layout->addLayout(destra, 2, 1, 3, 1);
    layout->setRowStretch(4, 1);
}

void tabform::Form_Load() {
    // Blocks every computation until Option5_Click arms it, so the setChecked calls below only set
    // the labels and enabled states.
    pronta = false;
    Grid1->setFontBold(true);
    Grid1->setCols(4);
    Grid1->setRows(1);
    Grid1->setFixedRows(1);
    Grid1->setFixedCols(0);
    // Two numbers ("57.75") would otherwise stand to the right, as a decimal number does;
    // the figures stand to the right, also a delay marked "*" or a ratio's decimal comma.
    Grid1->setColAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 1; c < 4; ++c)
        Grid1->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    // Wide enough from the start for the longest rows: ten numbers, a delay of four digits
    // never out, large presences and ratios.
    const char* const campioni[] = {"00.00.00.00.00.00.00.00.00.00", " 8000*", " 99999", "9999,00"};
    // Starting width is the sum, over the four columns, of the larger of the column's least width
    // and its sample's width, converted to pixels.
    int pixel = 0;
    for (int c = 0; c < 4; ++c) {
        Grid1->setTextMatrix(0, c, QString::fromUtf8(intestazioni[c]));
        pixel += Grid1->twipsToPixels(
            std::max(larghezze[c], larghezzatesto(QString::fromLatin1(campioni[c]))));
    }
    Grid1->setPreferredSize(pixel + 24, 320); // and the vertical scroll bar
    allargacolonne();

    // Ambo is the default sorte. When pairs are inactive, Ambata is chosen instead and Ambo cannot
    // be picked.
    Option2[1]->setChecked(true);
    if (!s.ambiattivi) {
        Option2[1]->setEnabled(false);
        Option2[0]->setChecked(true);
    }
    if (!s.ternattivi) Option2[2]->setEnabled(false);
    Option1[0]->setChecked(true);
    Option4[0]->setChecked(true);
    // The eleventh button is the all-wheels choice that Option1_Click captions "Tutte le ruote".
    for (int i = 0; i < 11; ++i)
        Option1[i]->setText(QString::fromStdString(s.nomiruote[i]));
}

// The richiesta flag keeps at most one deferred compile queued. The zero-delay timer lets a
// cascade of toggles finish first, for example a group change that resets the family, so compila
// sees only the final selection.
void tabform::richiedi() {
    if (!pronta || richiesta) return;
    richiesta = true;
    QTimer::singleShot(0, this, [this] {
        richiesta = false;
        compila();
    });
}

// Index 10 is the all-wheels button; any other index names its wheel from s.nomiruote.
void tabform::Option1_Click(int Index) {
    Label2->setText(Index == 10
                        ? QStringLiteral("Tutte le ruote")
                        : QStringLiteral("Ruota di ") + QString::fromStdString(s.nomiruote[Index]));
    richiedi();
}

// With Terno, the pair group is disabled. If it was selected, Terzine becomes checked, which runs
// Option3_Click for index 1 and refreshes the families.
void tabform::Option2_Click(int Index) {
    richiedi();
    if (Index == TERNO) {
        Option3[0]->setEnabled(false);
        if (Option3[0]->isChecked()) Option3[1]->setChecked(true);
    } else {
        Option3[0]->setEnabled(true);
    }
}

void tabform::Option3_Click(int Index) {
    // A pair family has no triples: the sorte leaves "Terno" before the family shows.
    if (Index == 0 && Option2[TERNO]->isChecked())
        Option2[Option2[1]->isEnabled() ? 1 : 0]->setChecked(true);
    // A new group always starts from its first family.
    Option5[0]->setChecked(true);
    for (int f = 0; f < FAMIGLIEFORMAZIONI; ++f) {
        const QString testo = QString::fromUtf8(famiglie[Index][f]);
        Option5[f]->setText(testo);
        // The first four family buttons always stay enabled; the later ones are enabled only when
        // the group has a caption for them, so Terzine leaves the last four disabled.
        Option5[f]->setEnabled(f < 4 || !testo.isEmpty());
    }
    richiedi();
}

void tabform::Option4_Click(int) {
    richiedi();
}

// richiedi runs while pronta may still be false, so the first family selection arms later requests
// without computing by itself. Option3_Click's own richiedi then does the computing.
void tabform::Option5_Click(int) {
    richiedi();
    pronta = true;
}

void tabform::compila() {
    // Button indices are zero-based and the values one-based: the fourth wheel button gives w = 4,
    // and Ambata gives sorte 1.
    const auto sorte = static_cast<Sorte>(indice(Option2) + 1);
    const int w = indice(Option1) + 1;
    const auto ordine = static_cast<Ordine>(indice(Option4) + 1);
    const int g = indice(Option3) + 1;
    const int f = indice(Option5) + 1;
    const Tabellaformazioni t = compilaformazioni(s, g, f, sorte);
    riempigriglia(t, w, ordine);
    const QString famiglia = Option5[f - 1]->text();
    // Label1 reads "Ambi Gemelli", but for Lunghette (g = 6) only the family, for example
    // "Cadenze".
    Label1->setText(g == LUNGHETTE ? famiglia
                                   : Option3[g - 1]->text() + QLatin1Char(' ') + famiglia);
    evidenzia(ruotamassima(t, ordine));
    Command1->setEnabled(!t.formazioni.empty());
    emit compilata();
}

// Rows follow ordineformazioni for the chosen wheel and order; each row adds four texts in the
// heading order. A "*" marks a delay flagged maiuscita, and a missing ratio leaves its cell blank.
void tabform::riempigriglia(const Tabellaformazioni& t, int w, Ordine ordine) {
    QStringList testi;
    for (int r : ordineformazioni(t, w, ordine)) {
        const Valoriformazione& v = t.valori[r][w - 1];
        testi << testoformazione(t.formazioni[r])
              << platform::plainText(v.ritardo) + (v.maiuscita ? QStringLiteral("*") : QString())
              << platform::plainText(v.presenze)
              << (v.rapporto ? platform::formatNumber(*v.rapporto, QStringLiteral("##0.00"))
                             : QString());
    }
    platform::Grid::Batch batch(*Grid1);
    // Cutting back to the heading row drops the previous table before the new rows are filled from
    // row 1.
    Grid1->setRows(1);
    Grid1->fillRows(1, std::move(testi));
    allargacolonne();
}

// Adds 12 pixels of margin and converts to twips: with twipsPerInch at 1440, a text 88 pixels wide
// at 96 dpi gives (88 + 12) * 1440 / 96 = 1500 twips.
int tabform::larghezzatesto(const QString& testo) const {
    const int pixel = QFontMetrics(Grid1->font()).horizontalAdvance(testo) + 12;
    return pixel * platform::twipsPerInch / Grid1->logicalDpiX();
}

void tabform::allargacolonne() {
    // The widths are the least a column has: long formations (Lunghette) and delays of four
    // digits with their mark need more in the grid's bold font.
    for (int c = 0; c < 4; ++c) {
        int twips = larghezze[c];
        // Every row is measured, heading included, so the column fits its widest text.
        for (int r = 0; r < Grid1->rows(); ++r)
            twips = std::max(twips, larghezzatesto(Grid1->textMatrix(r, c)));
        Grid1->setColWidth(c, twips);
    }
}

// ruota is one-based; a value outside 1 to 11 leaves every wheel unmarked.
void tabform::evidenzia(int ruota) {
    for (int i = 0; i < 11; ++i)
        colora(Option1[i], i + 1 == ruota);
}

// Indices outside the sets are ignored; a valid one goes through the usual click handlers and so
// ends in a deferred compile.
void tabform::scegli(int gruppo, int famiglia) {
    if (gruppo >= 0 && gruppo < static_cast<int>(Option3.size())) Option3[gruppo]->setChecked(true);
    if (famiglia >= 0 && famiglia < static_cast<int>(Option5.size()))
        Option5[famiglia]->setChecked(true);
}

void tabform::Grid1_MouseDown(int riga, int colonna, Qt::MouseButton pulsante) {
    // Only a formation can be searched: not its figures nor the heading.
    if (pulsante != Qt::LeftButton || colonna != 0 || riga < Grid1->fixedRows() ||
        Grid1->textMatrix(riga, colonna).isEmpty())
        return;
    // The search menu opens only if the main window provides a menu by that name.
    if (QMenu* menu = menuprincipale(QStringLiteral("menuric"))) platform::popup(menu);
}

Richiestaricerca tabform::richiestaricerca() const {
    // Returns the selected cell's text, the one-based sorte and the wheels that belong to the
    // chosen wheel button.
    return {Grid1->textMatrix(Grid1->row(), Grid1->col()), indice(Option2) + 1,
            ruotedi(indice(Option1) + 1)};
}

void tabform::Command1_Click() {
    // Four heading lines go on the printout: a title, the formation label, the wheel label and the
    // sorte.
    Righe righe;
    righe[0] = QStringLiteral("Tabelle Formazioni Omogenee");
    righe[1] = Label1->text();
    righe[2] = Label2->text();
    righe[3] = QStringLiteral("Sorte: ") + Option2[indice(Option2)]->text();
    stampaosalva(Grid1->content(), righe, colonnestampa);
}

} // namespace bolv
