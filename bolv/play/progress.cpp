/*
 * Builds the "Progressioni" window. Three money fields and six sliders give a Giocata, and
 * pianifica turns it, with the state's winnings table, into a Piano. A ready plan fills the grid
 * with one row per draw; any other outcome is explained in a message. "Stampa" is enabled only
 * while the grid holds the plan of the last successful "Elabora", and it passes the grid's content
 * to stampaosalva. Every slider change keeps the recovery-draw slider no higher than the
 * draws-to-play slider.
 */
#include "progress.h"

#include "calcolovincite.h"
#include "nomifinestre.h"

#include "grid.h"
#include "messagebox.h"
#include "mousepointer.h"
#include "textformat.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

namespace bolv {

namespace {

const char* const FINANZIARI[] = {"Capitale:", "Guadagno min:", "Guad min %:"};
const char* const GIOCATA[] = {
    "Numeri per bolletta:", "Numero bollette:",    "Numero ruote:", "Sorte:",
    "Estrazioni di gioco:", "Estraz. di recupero:"};
// Lower and upper slider bounds, by slider index. The last pair lets recovery draws start at 0 or
// 1; their top later follows the draws to play.
const int MINIMI[] = {1, 1, 1, 1, 1, 0};
const int MASSIMI[] = {10, 10, 10, 5, MAXESTRAZIONIGIOCO, 1};
const char* const INTESTAZIONI[] = {"Estr.", "Posta", "Investito", "Vincita", "Utile", "Utile %"};
// Column widths in twips, converted to pixels where the grid's preferred width is summed.
const int LARGHEZZE[] = {700, 1500, 1500, 1500, 1500, 1500}; // twips
constexpr int LARGHEZZACURSORE = 160;                        // pixels

// A text read as a number: its blanks ignored, then its leading number.
double numero(const QLineEdit* t) {
    QString testo = t->text();
    testo.remove(QLatin1Char(' '));
    // For example, "1 000 000" reads as 1000000 once its blanks are gone.
    return platform::leadingValue(testo);
}

// "#,###": grouped by thousands, 0 as an empty cell. Whole lire in 64 bits never pass
// through a double.
QString lire(int64_t v) {
    return v == 0 ? QString() : QLocale().toString(static_cast<qlonglong>(v));
}

} // namespace

progress::progress(Stato& s) : Finestra(s, nomi::progress) {
    costruisci();
}

void progress::costruisci() {
    setWindowTitle(QStringLiteral("Progressioni"));
    auto* colonna = new QVBoxLayout(this);
    auto* parametri = new QHBoxLayout;
    parametri->addWidget(riquadrofinanziario());
    parametri->addWidget(riquadrogiocata());
    colonna->addLayout(parametri);

    auto* comandi = new QHBoxLayout;
    comandi->addWidget(pulsanteprincipale(pulsante(
        QStringLiteral("Command1"), QStringLiteral("Elabora"), [this] { Command1_Click(); })));
    Command3 = pulsante(QStringLiteral("Command3"), QStringLiteral("Stampa"),
                        [this] { Command3_Click(); });
    Command3->setEnabled(false); // nothing to print before the first plan
    comandi->addWidget(Command3);
    comandi->addWidget(pulsanteguida(QStringLiteral("Command2")));
    comandi->addStretch();
    colonna->addLayout(comandi);

    MSFlexGrid1 = new platform::Grid(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    colonna->addWidget(MSFlexGrid1, 1);
    preparagriglia();
}

QWidget* progress::riquadrofinanziario() {
    auto* f = new QGroupBox(QStringLiteral("Parametri finanziari"), this);
    auto* griglia = new QGridLayout(f);
    for (int i = 0; i < 3; ++i) {
        Text1[i] = casellatesto(nomecontrollo(QStringLiteral("Text1"), i), f);
        griglia->addWidget(etichetta(nomecontrollo(QStringLiteral("Label1"), i),
                                     QString::fromLatin1(FINANZIARI[i]), f),
                           i, 0);
        griglia->addWidget(Text1[i], i, 1);
    }
    // The stretch in the row after the three fields keeps them at the top of the box.
    griglia->setRowStretch(3, 1);
    return f;
}

QWidget* progress::riquadrogiocata() {
    auto* f = new QGroupBox(QStringLiteral("Parametri giocata"), this);
    auto* griglia = new QGridLayout(f);
    for (int i = 0; i < 6; ++i) {
        Slider1[i] = new QSlider(Qt::Horizontal, f);
        Slider1[i]->setObjectName(nomecontrollo(QStringLiteral("Slider1"), i));
        Slider1[i]->setRange(MINIMI[i], MASSIMI[i]);
        Slider1[i]->setValue(MINIMI[i]);
        Slider1[i]->setPageStep(1);
        Slider1[i]->setMinimumWidth(LARGHEZZACURSORE);
        Label2[i] = etichetta(nomecontrollo(QStringLiteral("Label2"), i), {}, f);
        // Wide enough for three digits, so the layout does not shift as the values change.
        Label2[i]->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000")));
        griglia->addWidget(etichetta(nomecontrollo(QStringLiteral("Label3"), i),
                                     QString::fromLatin1(GIOCATA[i]), f),
                           i, 0);
        griglia->addWidget(Slider1[i], i, 1);
        griglia->addWidget(Label2[i], i, 2);
        // Every change refreshes that slider's label and applies the cap on recovery draws again.
        connect(Slider1[i], &QSlider::valueChanged, this, [this, i] { aggiornaetichette(i); });
        // Called once here as well, so each label shows its starting value. For i below 5 the
        // recovery slider does not exist yet, and aggiornaetichette returns early.
        aggiornaetichette(i);
    }
    // After construction the recovery slider may reach at most 1, since the draws to play start at
    // their minimum of 1.
    Slider1[5]->setMaximum(1);
    return f;
}

void progress::preparagriglia() {
    MSFlexGrid1->setCols(6);
    MSFlexGrid1->setRows(2);
    MSFlexGrid1->setFixedRows(1);
    MSFlexGrid1->setFixedCols(0);
    int larghezza = 0;
    for (int c = 0; c < 6; ++c) {
        MSFlexGrid1->setTextMatrix(0, c, QString::fromLatin1(INTESTAZIONI[c]));
        MSFlexGrid1->setColWidth(c, LARGHEZZE[c]);
        // Summed in pixels for the preferred width below.
        larghezza += MSFlexGrid1->twipsToPixels(LARGHEZZE[c]);
    }
    // Grouped amounts and per cents are numbers to the eye: right-aligned like the rest.
    for (int c = 1; c < 6; ++c)
        MSFlexGrid1->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    // The whole plan in sight: every column, and a row for each of the 20 draws.
    const int bordo = 2 * MSFlexGrid1->frameWidth();
    // Width: the six columns, the frame on both sides and a vertical scroll bar. Height: the
    // header plus MAXESTRAZIONIGIOCO rows, plus the frame.
    MSFlexGrid1->setPreferredSize(
        larghezza + bordo + MSFlexGrid1->verticalScrollBar()->sizeHint().width(),
        (MAXESTRAZIONIGIOCO + 1) * MSFlexGrid1->verticalHeader()->defaultSectionSize() + bordo);
}

// The recovery draws never exceed the draws to play.
void progress::aggiornaetichette(int i) {
    Label2[i]->setText(QString::number(Slider1[i]->value()));
    if (!Slider1[5]) return; // still being built
    // The value is lowered before the maximum follows the draws to play. With 3 draws and 3
    // recovery draws, moving draws to 2 leaves recovery at 2 with a top of 2; raising draws to 5
    // then lifts only the top.
    if (Slider1[5]->value() > Slider1[4]->value()) Slider1[5]->setValue(Slider1[4]->value());
    Slider1[5]->setMaximum(Slider1[4]->value());
}

Giocata progress::ingressi() const {
    Giocata g;
    // Capital and minimum gain are rounded to whole amounts with std::nearbyint; the percentage
    // stays fractional.
    g.capitale = std::nearbyint(numero(Text1[0]));
    g.guadagnominimo = std::nearbyint(numero(Text1[1]));
    g.guadagnopercento = numero(Text1[2]);
    g.numeri = Slider1[0]->value();
    g.bollette = Slider1[1]->value();
    g.ruote = Slider1[2]->value();
    g.sorte = Slider1[3]->value();
    g.estrazionigioco = Slider1[4]->value();
    g.estrazionirecupero = Slider1[5]->value();
    return g;
}

void progress::Command1_Click() {
    // The hourglass stays for the whole planning and is reset on both outcomes.
    platform::setMousePointer(nullptr, platform::Pointer::Hourglass);
    const Giocata g = ingressi();
    const Piano piano = pianifica(g, s.tabellavincite);
    if (piano.esito == Esitopiano::pronto) {
        // mostra also enables "Stampa".
        mostra(piano.tappe);
    } else {
        // The plan still in the grid is not the one just asked for.
        Command3->setEnabled(false);
        avvisa(piano.esito, g.ruote);
    }
    platform::setMousePointer(nullptr, platform::Pointer::Default);
}

void progress::avvisa(Esitopiano esito, int ruote) {
    QString testo;
    switch (esito) {
    case Esitopiano::capitaleeccessivo:
        testo = QStringLiteral("Il capitale deve essere minore di 1.000.000.000.");
        break;
    case Esitopiano::sortealta:
        testo = QStringLiteral("La sorte impostata e' superiore al numero di numeri giocati. "
                               "Cambiare i valori.");
        break;
    case Esitopiano::nonimpostati:
        testo = QStringLiteral("Il capitale e il guadagno minimo devono essere impostati.");
        break;
    case Esitopiano::importieccessivi:
        testo = QString::fromLatin1(IMPORTITROPPOGRANDI); // as the winnings calculator says
        break;
    case Esitopiano::nonremunerativo:
        testo = QStringLiteral(
            "Il tipo di gioco impostato non e' remunerativo per qualsiasi importo giocato.");
        break;
    case Esitopiano::capitaleinsufficiente:
        // With fewer than 10 wheels the shorter text is shown; with all 10, the text also speaks
        // of the number of draws set.
        testo =
            ruote < 10
                ? QStringLiteral("Il capitale non e' sufficiente a garantire il guadagno voluto.")
                : QStringLiteral("Il capitale non e' sufficiente a garantire il "
                                 "guadagno voluto sul numero di estrazioni impostato.");
        break;
    // A ready plan needs no message; returning here keeps an empty text from being shown.
    case Esitopiano::pronto:
        return;
    }
    platform::message(testo);
}

void progress::mostra(const std::vector<Tappa>& tappe) {
    QStringList celle;
    for (size_t i = 0; i < tappe.size(); ++i) {
        const Tappa& t = tappe[i];
        // The cells follow grid column order: the draw number counting from 1, then the five
        // amounts. utilepercento is a fraction, so 0.125 shows as "12.5%".
        celle << QString::number(i + 1) << lire(t.posta) << lire(t.investito) << lire(t.vincita)
              << lire(t.utile)
              << platform::formatNumber(t.utilepercento * 100, QStringLiteral("#0.0")) +
                     QLatin1Char('%');
    }
    // The Batch is held while the old rows go and the new ones are filled.
    platform::Grid::Batch batch(*MSFlexGrid1);
    // Back to the header row alone, so a shorter plan leaves no rows of a longer one behind.
    MSFlexGrid1->setRows(1);
    MSFlexGrid1->fillRows(1, std::move(celle));
    Command3->setEnabled(true);
}

void progress::Command3_Click() {
    Righe righe;
    righe[0] = QStringLiteral("Elaborazione Progressioni");
    righe[1] = QStringLiteral("Progressione");
    // Two title lines and six values, one per grid column, go to stampaosalva with the grid's
    // content.
    stampaosalva(MSFlexGrid1->content(), righe, {0, 9, 19, 29, 39, 49});
}

} // namespace bolv
