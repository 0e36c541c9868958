/*
 * Shows, for one wheel or for all of them, a 90-row table of statistics on every number.
 * calcolaestratti computes the table once, when the window opens, and it is kept in tabella. The
 * wheel buttons set ruota and the ordering buttons pick a grid column. Either click rewrites the
 * rows through scrivitab, which asks ordineestratti for the order of the 90 numbers and fills the
 * grid in one pass. The print button hands the grid's content and the window's label to
 * stampaosalva.
 */
#include "estratti.h"

#include "nomifinestre.h"

#include "grid.h"
#include "textformat.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace bolv {

namespace {
// Wide enough for "100,00" in the grid's bold font.
constexpr int LARGHEZZAPOS = 600, LARGHEZZA = 820;
// Captions of the eleven ordering buttons, index for index with COLONNEORDINE. No button sorts on
// Pos or RPos, the grid's columns 0 and 3.
const char* const ORDINI[11] = {"Num", "Rit", "Sto", "Pre", "R/P", "R/S",
                                "Rm2", "Rm3", "Rm4", "Rm5", "Cicl"};
const char* const INTESTAZIONI[13] = {"Pos", "Num", "Rit", "RPos", "Sto", "Pre", "R/P",
                                      "R/S", "Rm2", "Rm3", "Rm4",  "Rm5", "Cicl"};
// The grid column each ordering button sorts on.
constexpr int COLONNEORDINE[11] = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// A negative ratio prints as "---"; any other prints with two decimals.
QString rapporto(double v) {
    return v < 0 ? QStringLiteral("---") : platform::formatNumber(v, QStringLiteral("##0.00"));
}

// Columns 1..12 of the row of number n.
QStringList celle(const Statestratto& e, int n) {
    QStringList c{platform::formatInteger(n, QStringLiteral("#0")),
                  platform::formatInteger(e.rit, QStringLiteral("##0")),
                  platform::plainText(e.rpos),
                  platform::formatInteger(e.sto, QStringLiteral("##0")),
                  platform::formatInteger(e.pre, QStringLiteral("###0")),
                  rapporto(e.rp),
                  rapporto(e.rs)};
    // Each entry of rm adds one cell, so the four Rm headings line up only while rm holds four
    // values. Cicl does not go through rapporto, so it always prints as a number.
    for (double m : e.rm)
        c << rapporto(m);
    c << platform::formatNumber(e.cicl, QStringLiteral("##0.00"));
    return c;
}
} // namespace

estratti::estratti(Stato& s) : Finestra(s, nomi::estratti) {
    // The table is computed before the widgets exist because scrivitab reads it right after
    // costruisci.
    tabella = calcolaestratti(s);
    costruisci();
    scrivitab();
}

void estratti::costruisci() {
    setWindowTitle(QStringLiteral("Tabella Ambate"));
    auto* principale = new QGridLayout(this);
    auto* ruote = new QGroupBox(QStringLiteral("Ruota"), this);
    auto* ordini = new QGroupBox(QStringLiteral("Ordinamento"), this);
    auto* colonnaruote = new QVBoxLayout(ruote);
    auto* colonnaordini = new QVBoxLayout(ordini);
    // Both button columns hold eleven entries. Wheel button i sets ruota to i + 1, and index 10
    // stands for all wheels (see Option1_Click).
    for (int i = 0; i < 11; ++i) {
        Option1[i] =
            opzione(QStringLiteral("Option1"), i, QString::fromStdString(s.nomiruote[i]), ruote);
        colonnaruote->addWidget(Option1[i]);
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
        Option2[i] = opzione(QStringLiteral("Option2"), i, QString::fromLatin1(ORDINI[i]), ordini);
        colonnaordini->addWidget(Option2[i]);
        connect(Option2[i], &QRadioButton::clicked, this, [this] { scrivitab(); });
    }
    Option1[0]->setChecked(true);
    Option2[0]->setChecked(true);

    Label2 = etichetta(QStringLiteral("Label2"), QStringLiteral("Ruota di Bari"));
    QFont grassetto = Label2->font();
    grassetto.setBold(true);
    Label2->setFont(grassetto);

    MSFlexGrid1 = new platform::Grid(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    {
        platform::Grid::Batch lotto(*MSFlexGrid1);
        MSFlexGrid1->setRows(91);
        MSFlexGrid1->setCols(13);
        MSFlexGrid1->setFixedRows(1);
        MSFlexGrid1->setFixedCols(0);
        MSFlexGrid1->setFontBold(true);
        for (int c = 0; c < 13; ++c) {
            MSFlexGrid1->setTextMatrix(0, c, QString::fromLatin1(INTESTAZIONI[c]));
            MSFlexGrid1->setColWidth(c, c == 0 ? LARGHEZZAPOS : LARGHEZZA);
            if (c > 0) MSFlexGrid1->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        }
        // Rows 1..90 hold one number each, with Pos in magenta and Num in red.
        for (int r = 1; r <= 90; ++r) {
            MSFlexGrid1->setCellForeColor(r, 1, QColor(255, 0, 0));
            MSFlexGrid1->setCellForeColor(r, 0, QColor(255, 0, 255));
        }
    }
    // The width asks for all thirteen columns, 600 + 12 × 820 = 10440 twips, plus 30 pixels.
    MSFlexGrid1->setPreferredSize(MSFlexGrid1->twipsToPixels(LARGHEZZAPOS + 12 * LARGHEZZA) + 30,
                                  MSFlexGrid1->twipsToPixels(7500));

    auto* pulsanti = new QVBoxLayout;
    pulsanti->addWidget(pulsante(QStringLiteral("Command2"), QStringLiteral("Stampa"),
                                 [this] { Command2_Click(); }));
    pulsanti->addWidget(pulsanteguida(QStringLiteral("Command3")));
    pulsanti->addStretch();

    principale->addWidget(Label2, 0, 0, 1, 3);
    principale->addWidget(MSFlexGrid1, 1, 0, 3, 1);
    principale->addWidget(ruote, 1, 1);
    principale->addWidget(ordini, 1, 2);
    principale->addLayout(pulsanti, 2, 1, 1, 2);
}

// Maps the checked ordering button to its grid column: "Sto" (index 2) gives column 4. With no
// button checked, the rows follow Num.
int estratti::colonnaordine() const {
    for (int i = 0; i < 11; ++i)
        if (Option2[i]->isChecked()) return COLONNEORDINE[i];
    return 1;
}

// The rows are ordered by the values themselves, so "10" follows "9" and "12,50" follows
// "12,25" whatever their texts.
void estratti::scrivitab() {
    const auto ordine = ordineestratti(tabella, ruota, colonnaordine());
    QStringList testi;
    testi.reserve(90 * 13);
    for (int r = 0; r < 90; ++r) {
        // ordine[r] is the number, 1..90, shown on row r + 1. tabella is indexed by wheel and then
        // by number, both counted from zero.
        const int n = ordine[r];
        // Each row adds thirteen texts: its position, then the twelve cells. This matches the 90 ×
        // 13 reserved above, which fillRows spreads from row 1 on.
        testi << platform::plainText(r + 1) << celle(tabella[ruota - 1][n - 1], n);
    }
    MSFlexGrid1->fillRows(1, std::move(testi));
}

void estratti::Option1_Click(int indice) {
    // Index 10 gives ruota 11 and the label "Tutte le ruote"; every other index names its own
    // wheel.
    ruota = indice + 1;
    Label2->setText(indice >= 10 ? QStringLiteral("Tutte le ruote")
                                 : QStringLiteral("Ruota di ") +
                                       QString::fromStdString(s.nomiruote[indice]));
    scrivitab();
}

void estratti::Command2_Click() {
    Righe righe;
    righe[0] = QStringLiteral("Tabella Estratti");
    righe[1] = Label2->text();
    // One print tab for each of the thirteen grid columns, six apart.
    stampaosalva(MSFlexGrid1->content(), righe, {0, 6, 12, 18, 24, 30, 36, 42, 48, 54, 60, 66, 72});
}

} // namespace bolv
