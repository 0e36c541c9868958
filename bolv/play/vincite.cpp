/*
 * Builds the payout table window: a heading label, a grid filled from s.tabellavincite through
 * righevincite, and a label explaining the three columns. costruisci runs once from the
 * constructor. It lays out the widgets, calls riempi to fill the grid, and only then sizes the
 * grid, because the preferred width is measured over the columns riempi has set. Within the grid,
 * rows with the same count of numbers played merge into one cell in column 0, and even counts are
 * shaded cyan.
 */
#include "vincite.h"

#include "calcolovincite.h"
#include "nomifinestre.h"

#include "grid.h"
#include "textformat.h"

#include <QLabel>
#include <QVBoxLayout>

namespace bolv {

namespace {
const QColor CIANO(0, 255, 255);
} // namespace

vincite::vincite(Stato& s) : Finestra(s, nomi::vincite) {
    costruisci();
}

void vincite::costruisci() {
    setWindowTitle(QStringLiteral("Tabella Vincite"));
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(etichetta(QStringLiteral("Label6"),
                                 QStringLiteral("Tabella per il calcolo delle vincite")));
    auto* griglia = new platform::Grid(this);
    griglia->setObjectName(QStringLiteral("MSFlexGrid1"));
    colonna->addWidget(griglia, 1);
    QLabel* Label1 = etichetta(
        QStringLiteral("Label1"),
        QStringLiteral("La prima colonna indica il numero di numeri giocati, la seconda le "
                       "combinazioni realizzabili se escono tutti i numeri, la terza la vincita "
                       "per la sortita di una combinazione e la posta di 1 lira."));
    Label1->setWordWrap(true);
    colonna->addWidget(Label1);

    riempi(*griglia);
    // Every column in view beside the scroll bar, and half of the table.
    griglia->setPreferredSize(griglia->widthShowingAllColumns(), griglia->twipsToPixels(6000));
}

// Sets the header row before making room for the data. Each Rigavincite becomes one row below the
// header, with the count of numbers, the combinations with their plural sorte name, and the payout
// for a stake of 1.
void vincite::riempi(platform::Grid& griglia) {
    const auto righe = righevincite(s.tabellavincite);
    platform::Grid::Batch lotto(griglia);
    griglia.setCols(3);
    griglia.setRows(1);
    griglia.setFixedRows(1);
    griglia.setFixedCols(0);
    griglia.setFontBold(true);
    // Equal counts of numbers played stand as one cell.
    griglia.setMergeMode(platform::MergeMode::RestrictRows);
    griglia.setMergeCol(0, true);
    griglia.setColWidth(1, 3000);
    griglia.setTextMatrix(0, 0, QStringLiteral("Numeri"));
    griglia.setTextMatrix(0, 1, QStringLiteral("Combinazioni"));
    griglia.setTextMatrix(0, 2, QStringLiteral("Vincita"));
    // Total rows are one per entry plus the single fixed header row. For the shipped table this is
    // 40 + 1.
    griglia.setRows(static_cast<int>(righe.size()) + 1);
    for (size_t i = 0; i < righe.size(); ++i) {
        const Rigavincite& v = righe[i];
        const int r = static_cast<int>(i) + 1;
        griglia.setTextMatrix(r, 0, platform::plainText(v.numeri));
        griglia.setTextMatrix(r, 1,
                              platform::plainText(static_cast<long>(v.combinazioni)) +
                                  QStringLiteral("  ") +
                                  QString::fromLatin1(SORTIPLURALI[v.sorte - 1]));
        // Strsingolo formats the payout as text, for example " 83.33334".
        griglia.setTextMatrix(r, 2, QString::fromStdString(Strsingolo(v.vincita)));
        if (v.numeri % 2 == 0)
            for (int c = 0; c < 3; ++c)
                griglia.setCellBackColor(r, c, CIANO);
    }
}

} // namespace bolv
