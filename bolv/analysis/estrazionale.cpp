/*
 * Searches the draws for a pattern typed into a template grid of ten wheels by three blocks of
 * five positions. The blocks stand for the draw n - distanzaprima, the draw n itself and the draw
 * n + distanzadopo. Command1_Click reads the template into a Modelloestrazionale and passes it,
 * with the two distances, to ricercaestrazionale. It then lists the dates of the draws that come
 * back. Picking an entry in the list shows the three draws of that hit in three panels. The panels
 * use the distances saved by that search, not the buttons' current ones.
 */
#include "estrazionale.h"

#include "listarighe.h"
#include "nomifinestre.h"
#include "ricercaestrazionale.h"
#include "testo.h"

#include "grid.h"
#include "messagebox.h"
#include "textformat.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace bolv {

namespace {

// Upper bound of both distances; cambiadistanza keeps each of them in 1..10.
constexpr int MASSIMADISTANZA = 10;
constexpr int LARGHEZZARUOTE = 1000; // twips, the wheel names
constexpr int LARGHEZZACELLA = 400;  // twips, a number cell
const QColor VERDE(0, 255, 0);

} // namespace

estrazionale::estrazionale(Stato& s) : Finestra(s, nomi::estrazionale) {
    costruisci();
}

void estrazionale::costruisci() {
    setWindowTitle(QStringLiteral("Ricerca estrazionale"));
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(costruiscimodello());

    auto* comandi = new QHBoxLayout;
    Check1 = casella(QStringLiteral("Check1"), QStringLiteral("Considerare la posizione"));
    comandi->addWidget(Check1);
    comandi->addStretch();
    comandi->addWidget(pulsanteprincipale(pulsante(
        QStringLiteral("Command1"), QStringLiteral("Cerca"), [this] { Command1_Click(); })));
    comandi->addWidget(pulsante(QStringLiteral("Clearbutt"), QStringLiteral("Clear"),
                                [this] { Clearbutt_Click(); }));
    comandi->addWidget(pulsanteguida(QStringLiteral("Command4")));
    colonna->addLayout(comandi);

    auto* esiti = new QHBoxLayout;
    auto* lista = new QVBoxLayout;
    // Each click on the list passes its row to List1_Click, which ignores rows outside the last
    // search's results.
    List1 = new listarighe(QStringLiteral("List1"), this, [this](int r) { List1_Click(r); });
    lista->addWidget(List1, 1);
    Label1 = etichetta(QStringLiteral("Label1"));
    lista->addWidget(Label1);
    esiti->addLayout(lista);
    esiti->addWidget(costruiscipannelli(), 1);
    colonna->addLayout(esiti, 1);
}

// The template grid with the distance buttons over its outer blocks.
QWidget* estrazionale::costruiscimodello() {
    auto* pannello = new QWidget(this);
    auto* colonna = new QVBoxLayout(pannello);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(2);
    MSFlexGrid1 = new platform::Grid(pannello);
    // Each pair of buttons stands centred over the five columns of its block.
    const int blocco = MSFlexGrid1->twipsToPixels(5 * LARGHEZZACELLA);
    const auto coppia = [this, pannello, blocco](const QString& base, int& distanza) {
        auto* sopra = new QWidget(pannello);
        sopra->setFixedWidth(blocco);
        auto* l = new QHBoxLayout(sopra);
        l->setContentsMargins(0, 0, 0, 0);
        l->addStretch();
        const char* const testi[] = {"<", ">"};
        for (int i = 0; i < 2; ++i) {
            const int passo = i == 0 ? -1 : 1;
            // The lambda holds a reference to distanzaprima or distanzadopo, so each click edits
            // that member directly. passo is -1 for "<" and +1 for ">".
            QPushButton* b = pulsante(
                nomecontrollo(base, i), QString::fromLatin1(testi[i]),
                [this, &distanza, passo] { cambiadistanza(distanza, passo); }, sopra);
            b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("<<<<")));
            l->addWidget(b);
        }
        l->addStretch();
        return sopra;
    };
    auto* pulsanti = new QHBoxLayout;
    pulsanti->setSpacing(0);
    // Skips the width of the wheel-name column before the first pair.
    pulsanti->addSpacing(MSFlexGrid1->twipsToPixels(LARGHEZZARUOTE));
    pulsanti->addWidget(coppia(QStringLiteral("Command2"), distanzaprima));
    // This gap spans the middle block, so the second pair sits over the last block.
    pulsanti->addSpacing(blocco);
    pulsanti->addWidget(coppia(QStringLiteral("Command3"), distanzadopo));
    pulsanti->addStretch();
    colonna->addLayout(pulsanti);

    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    {
        platform::Grid::Batch batch(*MSFlexGrid1);
        MSFlexGrid1->setRows(11);
        MSFlexGrid1->setCols(16);
        MSFlexGrid1->setFixedRows(1);
        MSFlexGrid1->setFixedCols(1);
        MSFlexGrid1->setColWidth(0, LARGHEZZARUOTE);
        for (int c = 1; c <= 15; ++c) {
            MSFlexGrid1->setColWidth(c, LARGHEZZACELLA);
            MSFlexGrid1->setColAlignment(c, Qt::AlignCenter);
        }
        for (int w = 1; w <= 10; ++w) {
            MSFlexGrid1->setTextMatrix(w, 0, QString::fromStdString(s.nomiruote[w - 1]));
            // Columns 6..10, the draw n itself, are green on every wheel row.
            for (int c = 6; c <= 10; ++c)
                MSFlexGrid1->setCellBackColor(w, c, VERDE);
        }
        // Row 0 repeats one title over the five columns of each block (titoliblocchi), and free
        // merging of that row joins them into a single heading per block.
        MSFlexGrid1->setMergeMode(platform::MergeMode::Free);
        MSFlexGrid1->setMergeRow(0, true);
    }
    titoliblocchi();
    // Fixed at the full grid: the wheel column plus fifteen cells plus 60 twips wide, and eleven
    // rows of 280 twips plus 100 high.
    MSFlexGrid1->setFixedSize(MSFlexGrid1->twipsToPixels(LARGHEZZARUOTE + 15 * LARGHEZZACELLA + 60),
                              MSFlexGrid1->twipsToPixels(11 * 280 + 100));
    connect(MSFlexGrid1, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& i) { MSFlexGrid1_Click(i.row(), i.column()); });
    colonna->addWidget(MSFlexGrid1, 0, Qt::AlignLeft);
    return pannello;
}

// The three draws of a hit, each in a frame titled with its date.
QWidget* estrazionale::costruiscipannelli() {
    auto* pannello = new QWidget(this);
    auto* riga = new QHBoxLayout(pannello);
    riga->setContentsMargins(0, 0, 0, 0);
    const char* const nomi[] = {"Frame4", "Frame1", "Frame2"};
    for (int b = 0; b < 3; ++b) {
        pannelli[b] = new QGroupBox(pannello);
        pannelli[b]->setObjectName(QString::fromLatin1(nomi[b]));
        auto* g = new QGridLayout(pannelli[b]);
        g->setHorizontalSpacing(4);
        g->setVerticalSpacing(1);
        for (int w = 0; w < 10; ++w) {
            // Label4 holds ten entries per panel, at index 10 * b + w, and Label5 holds fifty, at
            // index 50 * b + 5 * w + p. List1_Click writes them with the same layout: panel 1,
            // wheel index 1, position index 2 is Label5[57].
            QLabel*& r = Label4[10 * b + w];
            r = etichetta(nomecontrollo(QStringLiteral("Label4"), 10 * b + w), {}, pannelli[b]);
            r->setMinimumWidth(r->fontMetrics().horizontalAdvance(QStringLiteral("WW")));
            g->addWidget(r, w, 0);
            for (int p = 0; p < 5; ++p) {
                const int i = 50 * b + 5 * w + p;
                Label5[i] = etichetta(nomecontrollo(QStringLiteral("Label5"), i), {}, pannelli[b]);
                Label5[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                Label5[i]->setMinimumWidth(
                    Label5[i]->fontMetrics().horizontalAdvance(QStringLiteral("000")));
                g->addWidget(Label5[i], w, p + 1);
            }
        }
        riga->addWidget(pannelli[b]);
    }
    return pannello;
}

void estrazionale::titoliblocchi() {
    // Called at start and after every distance change, so the headings always show the current
    // distances, such as "Estrazione  n - 3".
    const QString prima = QStringLiteral("Estrazione  n - %1").arg(distanzaprima);
    const QString dopo = QStringLiteral("Estrazione  n + %1").arg(distanzadopo);
    platform::Grid::Batch batch(*MSFlexGrid1);
    for (int p = 1; p <= 5; ++p) {
        MSFlexGrid1->setTextMatrix(0, p, prima);
        MSFlexGrid1->setTextMatrix(0, 5 + p, QStringLiteral("Estrazione n"));
        MSFlexGrid1->setTextMatrix(0, 10 + p, dopo);
    }
}

void estrazionale::MSFlexGrid1_Click(int riga, int colonna) {
    // Only the 150 template cells take input; clicks on wheel names or headings do nothing.
    if (riga < 1 || riga > 10 || colonna < 1 || colonna > 15) return;
    const QString risposta = platform::inputBox(QStringLiteral("Numero? "));
    // A refused answer leaves the cell as it was.
    if (!cellavalida(risposta.toStdString())) {
        platform::message(QString::fromLatin1(ERRORECELLA));
        return;
    }
    MSFlexGrid1->setTextMatrix(riga, colonna, risposta);
}

void estrazionale::cambiadistanza(int& distanza, int passo) {
    // A step that would leave 1..10 is dropped, but the headings are rewritten anyway.
    if (distanza + passo >= 1 && distanza + passo <= MASSIMADISTANZA) distanza += passo;
    titoliblocchi();
}

void estrazionale::Clearbutt_Click() {
    platform::Grid::Batch batch(*MSFlexGrid1);
    // Empties only the template cells; the wheel names, the headings and the distances stay.
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 15; ++c)
            MSFlexGrid1->setTextMatrix(r, c, {});
}

void estrazionale::Command1_Click() {
    Interfaccia& ui = s.interfaccia();
    ui.mostramessaggio("Elaborazione in corso...");
    List1->imposta({});
    svuotapannelli();

    Modelloestrazionale m;
    // Block b, wheel w, position p comes from column 5 * b + p of row w, so block 2, position 4 is
    // column 14.
    for (int b = 0; b < 3; ++b)
        for (int w = 1; w <= 10; ++w)
            for (int p = 1; p <= 5; ++p)
                m.celle[Modelloestrazionale::indice(b, w, p)] =
                    Val(MSFlexGrid1->textMatrix(w, 5 * b + p).toStdString());
    m.distanzaprima = distanzaprima;
    m.distanzadopo = distanzadopo;
    m.posizione = Check1->isChecked();
    // The result holds the indices of the matching draws n, which serve as slots into
    // s.dateestrazioni and s.estr.
    estrazionitrovate = ricercaestrazionale(s, m);

    QStringList linee;
    linee.reserve(static_cast<qsizetype>(estrazionitrovate.size()));
    long h = 0;
    // Entries are numbered from 01, and h ends as the count of matches for the label below.
    for (int n : estrazionitrovate)
        linee << platform::formatInteger(++h, QStringLiteral("00")) + QStringLiteral(" --> ") +
                     platform::formatDate(s.dateestrazioni[n], QStringLiteral("dd.mm.yyyy"));
    List1->imposta(std::move(linee));
    Label1->setText(h == 0 ? QStringLiteral("Nessuna corrispondenza trovata.")
                           : platform::plainText(h) + QStringLiteral(" corrispondenze trovate."));
    // Saved so that List1_Click shows the three draws of this search even after the distance
    // buttons move.
    ultimadistanzaprima = distanzaprima;
    ultimadistanzadopo = distanzadopo;
    ui.chiudimessaggio();
}

void estrazionale::svuotapannelli() {
    for (QLabel* l : Label4)
        l->clear();
    for (QLabel* l : Label5)
        l->clear();
    for (QGroupBox* g : pannelli)
        g->setTitle({});
}

void estrazionale::List1_Click(int riga) {
    if (riga < 0 || static_cast<size_t>(riga) >= estrazionitrovate.size()) return;
    const int n = estrazionitrovate[static_cast<size_t>(riga)];
    // The three panels show the draws n - ultimadistanzaprima, n and n + ultimadistanzadopo.
    const int estrazioni[3] = {n - ultimadistanzaprima, n, n + ultimadistanzadopo};
    for (int b = 0; b < 3; ++b) {
        const int d = estrazioni[b];
        pannelli[b]->setTitle(
            platform::formatDate(s.dateestrazioni[d], QStringLiteral("ddd dd.mm.yyyy")));
        for (int w = 1; w <= 10; ++w) {
            // Each wheel shows as the first two letters of its name.
            Label4[10 * b + w - 1]->setText(QString::fromStdString(s.nomiruote[w - 1]).left(2));
            for (int p = 1; p <= 5; ++p)
                Label5[50 * b + 5 * (w - 1) + p - 1]->setText(QString::number(s.estr(d, w, p)));
        }
    }
}

} // namespace bolv
