/*
 * Shows, for each of the ten wheels and for K from 1 to 5, the current and historical delay that
 * calcolasincronismi returns, with the date of the historical one. A closing pair of rows repeats,
 * for each K, the values of the wheel that the result names as maximum. The constructor builds the
 * fixed grid and fills it once. The print button reads the text back out of the grid through
 * righesincro, so the printout matches what the grid holds.
 */
#include "sincro.h"

#include "calcolosincro.h"
#include "nomifinestre.h"

#include "grid.h"
#include "textcolumns.h"
#include "textformat.h"

#include <QGridLayout>
#include <QPushButton>
#include <algorithm>

namespace bolv {

namespace {
// Tab stops for the seven grid columns in the printout: the wheel name at 1, the row kind at 13,
// then one every 20 characters for the five K columns.
constexpr int COLONNESTAMPA[7] = {1, 13, 30, 50, 70, 90, 110};
// Room for "N. numeri" and for a delay with its date.
constexpr int LARGHEZZE[3] = {1000, 1150, 1900};

// Date of draw d as dd.mm.yyyy; d must be a valid index into the archive's dates.
QString dataestrazione(const Stato& s, int d) {
    return platform::formatDate(s.dateestrazioni[d], QStringLiteral("dd.mm.yyyy"));
}
} // namespace

// Prints rows 0 to 20, the header and the ten wheels' Att/Sto pairs, as one text line each, with a
// blank line before and after. Every cell passes through the "00" pattern.
QStringList righesincro(const platform::GridContent& griglia) {
    platform::TextColumns testo;
    testo.newLine();
    for (int r = 0; r <= 20; ++r) {
        for (int c = 0; c < 7; ++c) {
            testo.tab(COLONNESTAMPA[c]);
            testo.write(platform::formatText(griglia.text(r, c), QStringLiteral("00")));
        }
        testo.newLine();
    }
    testo.newLine();
    return testo.lines();
}

sincro::sincro(Stato& s) : Finestra(s, nomi::sincro) {
    costruisci();
    calcolasincronismi();
}

void sincro::costruisci() {
    setWindowTitle(QStringLiteral("Sincronismi"));
    MSFlexGrid1 = new platform::Grid(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    {
        platform::Grid::Batch lotto(*MSFlexGrid1);
        // 23 rows: one header, plus an Att row and a Sto row for each of the ten wheels and for
        // Massimo.
        MSFlexGrid1->setRows(23);
        MSFlexGrid1->setCols(7);
        MSFlexGrid1->setFixedRows(1);
        MSFlexGrid1->setFixedCols(2);
        MSFlexGrid1->setMergeMode(platform::MergeMode::Free);
        // Merging column 0 lets the wheel name, written in both rows of its pair, show as one
        // cell.
        MSFlexGrid1->setMergeCol(0, true);
        // The wheel and row names centred; a "Sto" cell carries its date, so the delays
        // of a column start at its left edge, "Att" and "Sto" alike.
        for (int c = 0; c < 7; ++c) {
            // Starting widths are 1000 twips for column 0, 1150 for column 1 and 1900 for columns
            // 2 to 6, which fitColWidth then adjusts to the font.
            MSFlexGrid1->setColWidth(c, LARGHEZZE[std::min(c, 2)]);
            MSFlexGrid1->setColAlignment(c, (c < 2 ? Qt::AlignHCenter : Qt::AlignLeft) |
                                                Qt::AlignVCenter);
        }
        MSFlexGrid1->setTextMatrix(0, 1, QStringLiteral("N. numeri"));
        // Columns 2 to 6 are headed 1 to 5, the K of each column.
        for (int k = 1; k <= 5; ++k)
            MSFlexGrid1->setTextMatrix(0, k + 1, platform::plainText(k));
        QStringList nomi;
        for (int i = 0; i < 11; ++i) {
            nomi << (i < 10 ? QString::fromStdString(s.nomiruote[i]) : QStringLiteral("Massimo"));
            // Wheel i takes rows 2i+1 (Att) and 2i+2 (Sto), so the first wheel uses rows 1 and 2
            // and Massimo (i = 10) uses rows 21 and 22.
            MSFlexGrid1->setTextMatrix(2 * i + 1, 0, nomi.last());
            MSFlexGrid1->setTextMatrix(2 * i + 2, 0, nomi.last());
            MSFlexGrid1->setTextMatrix(2 * i + 1, 1, QStringLiteral("Att"));
            MSFlexGrid1->setTextMatrix(2 * i + 2, 1, QStringLiteral("Sto"));
        }
        // Whatever the font: no delay exceeds the archive's draws.
        MSFlexGrid1->fitColWidth(0, nomi);
        MSFlexGrid1->fitColWidth(1, {QStringLiteral("N. numeri")});
        for (int c = 2; c < 7; ++c)
            MSFlexGrid1->fitColWidth(
                c, {platform::plainText(NUMSLOT) + QStringLiteral(" (00.00.0000)")});
    }
    MSFlexGrid1->setPreferredSize(MSFlexGrid1->widthShowingAllColumns(),
                                  MSFlexGrid1->twipsToPixels(23 * 275));
    auto* principale = new QGridLayout(this);
    principale->addWidget(MSFlexGrid1, 0, 0, 1, 3);
    principale->addWidget(pulsante(QStringLiteral("Command1"), QStringLiteral("Stampa"),
                                   [this] { Command1_Click(); }),
                          1, 0);
    principale->addWidget(pulsanteguida(QStringLiteral("Command2")), 1, 1);
    principale->setColumnStretch(2, 1);
}

void sincro::calcolasincronismi() {
    const Sincronismi r = bolv::calcolasincronismi(s);
    platform::Grid::Batch lotto(*MSFlexGrid1);
    // Builds one cell for wheel w and K. A negative delay leaves it blank; a historical delay of
    // 57 becomes "57 (" followed by the date of its draw in estrazionestorico and ")".
    const auto cella = [&](int w, int k, bool storico) {
        const int ritardo = (storico ? r.storico : r.attuale)[w - 1][k - 1];
        if (ritardo < 0) return QString();
        QString t = platform::plainText(ritardo);
        if (storico)
            t += QStringLiteral(" (") + dataestrazione(s, r.estrazionestorico[w - 1][k - 1]) +
                 QLatin1Char(')');
        return t;
    };
    for (int w = 1; w <= 10; ++w)
        for (int k = 1; k <= 5; ++k) {
            MSFlexGrid1->setTextMatrix(2 * w - 1, k + 1, cella(w, k, false));
            MSFlexGrid1->setTextMatrix(2 * w, k + 1, cella(w, k, true));
        }
    // For each K, massimoattuale and massimostorico give the wheel whose value fills the Massimo
    // rows; a 0 leaves that row blank for that K.
    for (int k = 1; k <= 5; ++k) {
        if (const int w = r.massimoattuale[k - 1])
            MSFlexGrid1->setTextMatrix(21, k + 1, cella(w, k, false));
        if (const int w = r.massimostorico[k - 1])
            MSFlexGrid1->setTextMatrix(22, k + 1, cella(w, k, true));
    }
}

void sincro::Command1_Click() {
    Rapportotesto r;
    r.linee = righesincro(MSFlexGrid1->content());
    r.dimensionescelta = false;
    r.titolo = QStringLiteral("Salva tabella su file di testo");
    r.proposto = QStringLiteral("sincronismi.txt");
    r.seesiste = QStringLiteral("Appendere al file ?");
    stampaosalva(r);
}

} // namespace bolv
