/*
 * Shows one of four tables in a fixed grid: rows for 1 to 90 numbers played, columns for sorte 1
 * to 5. The grid and its headers are built once. Each button calls mostra with its table, which
 * sets the caption and rewrites every cell through cella. Combinations, probabilities and
 * cyclicities come from the combinatorics functions, while the equity index also reads the prize
 * table in Stato. The combinations table is shown first.
 */
#include "combinazioni.h"

#include "combinatoria.h"
#include "nomifinestre.h"
#include "probabilita.h"

#include "grid.h"
#include "textformat.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace bolv {

namespace {

// Twips, all six columns: room for a probability's ten decimals in today's fonts.
constexpr int LARGHEZZACOLONNA = 1750;

// Caption above the grid. The final return is reached only for a value outside the four cases.
QString titolo(combinazioni::Tabella t) {
    switch (t) {
    case combinazioni::Tabella::combinazioni:
        return QStringLiteral("Combinazioni");
    case combinazioni::Tabella::probabilita:
        return QStringLiteral("Probabilità");
    case combinazioni::Tabella::ciclicita:
        return QStringLiteral("Ciclicità teorica");
    case combinazioni::Tabella::equita:
        return QStringLiteral("Indice di Equità");
    }
    return {};
}

// Cell (n numbers played, sorte k) of table t.
QString cella(combinazioni::Tabella t, int n, int k, const Stato& s) {
    const QString trattino = QStringLiteral("-");
    switch (t) {
    case combinazioni::Tabella::combinazioni: {
        // A count that is not positive shows as 0 rather than a dash; any other count is grouped
        // by thousands.
        const auto c = numcombinazioni(n, k);
        return c <= 0 ? QStringLiteral("0") : platform::formatInteger(c, QStringLiteral("#,###"));
    }
    case combinazioni::Tabella::probabilita: {
        // A probability or cyclicity that is not positive shows a dash.
        const double p = probabilita(n, k);
        return p <= 0 ? trattino : platform::formatNumber(p, QStringLiteral("0.0000000000"));
    }
    case combinazioni::Tabella::ciclicita: {
        const double c = ciclicita(n, k);
        return c <= 0 ? trattino : platform::formatNumber(c, QStringLiteral("#,###.00"));
    }
    case combinazioni::Tabella::equita:
        // Rows for 11 numbers or more stay empty. Where the count of combinations is not positive,
        // the cell shows a dash instead of an index.
        if (n >= 11) return {};
        if (numcombinazioni(n, k) <= 0) return trattino;
        return platform::formatNumber(indiceequita(s.tabellavincite, n, k),
                                      QStringLiteral("0.00000"));
    }
    return {};
}

} // namespace

combinazioni::combinazioni(Stato& s) : Finestra(s, nomi::combinazioni) {
    costruisci();
}

void combinazioni::costruisci() {
    setWindowTitle(QStringLiteral("Tabelle Statistiche"));
    auto* griglia = new QGridLayout(this);
    Label1 = etichetta(QStringLiteral("Label1"));
    QFont grassetto = Label1->font();
    grassetto.setBold(true);
    Label1->setFont(grassetto);
    griglia->addWidget(Label1, 0, 0, 1, 5);

    fGrid1 = new platform::Grid(this);
    fGrid1->setObjectName(QStringLiteral("fGrid1"));
    {
        platform::Grid::Batch batch(*fGrid1);
        // One header row plus one row for each count of numbers played, 1..90. The fixed column
        // holds that count.
        fGrid1->setRows(91);
        fGrid1->setCols(6);
        fGrid1->setFixedRows(1);
        fGrid1->setFixedCols(1);
        fGrid1->setTextMatrix(0, 0, QStringLiteral("Nri / Sorte"));
        for (int c = 0; c < 6; ++c) {
            fGrid1->setColWidth(c, LARGHEZZACOLONNA);
            if (c == 0) continue;
            fGrid1->setTextMatrix(0, c, platform::plainText(c));
            // Every table's figures line up on the right, decimals or not.
            fGrid1->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
        for (int n = 1; n <= 90; ++n)
            fGrid1->setTextMatrix(n, 0, platform::plainText(n));
    }
    // Wide enough for the six columns and the scroll bar; tall enough for a useful page.
    fGrid1->setPreferredSize(fGrid1->twipsToPixels(6 * LARGHEZZACOLONNA + 500),
                             fGrid1->twipsToPixels(5000));
    griglia->addWidget(fGrid1, 1, 0, 1, 5);

    // Each button shows its own table. Command4, the help button, goes last in the same row.
    const std::pair<const char*, Tabella> pulsanti[] = {
        {"Command1", Tabella::combinazioni},
        {"Command2", Tabella::probabilita},
        {"Command3", Tabella::ciclicita},
        {"Command5", Tabella::equita},
    };
    const char* const testi[] = {"Combinazioni", "Probabilità", "Ciclicità Teorica",
                                 "Indice di Equità"};
    for (int i = 0; i < 4; ++i) {
        const Tabella t = pulsanti[i].second;
        griglia->addWidget(pulsante(QString::fromLatin1(pulsanti[i].first),
                                    QString::fromUtf8(testi[i]), [this, t] { mostra(t); }),
                           2, i);
    }
    griglia->addWidget(pulsanteguida(QStringLiteral("Command4")), 2, 4);
    mostra(Tabella::combinazioni);
}

void combinazioni::mostra(Tabella t) {
    Label1->setText(titolo(t));
    QStringList testi;
    // Ninety rows of six texts each: the row label again, then sorte 1 to 5.
    testi.reserve(90 * 6);
    for (int n = 1; n <= 90; ++n) {
        testi << platform::plainText(n);
        for (int k = 1; k <= 5; ++k)
            testi << cella(t, n, k, s);
    }
    platform::Grid::Batch batch(*fGrid1);
    // fillRows starts under the header and also rewrites the label column, so the row numbers are
    // written again with every table.
    fGrid1->fillRows(1, std::move(testi));
}

} // namespace bolv
