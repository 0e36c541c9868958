/*
 * Runs the "Gestore Pronostici" window over two parallel vectors: gruppo holds the forecasts in
 * grid order and esiti the last check of each. Every add, delete, load and clear changes both, so
 * their indices match. A check runs verificapronostico for each forecast against the draw the
 * slider shows, and mostragruppo rewrites all rows from the two vectors, colouring winning cells.
 * tenuto is set to the group after each save, load or accepted farewell. dasalvare compares the
 * two, and lasciagruppo asks before "Nuovo gruppo", "Carica gruppo" or closing may lose the group.
 */
#include "pronostici.h"

#include "combinatoria.h"
#include "nomifinestre.h"

#include "filedialog.h"
#include "grid.h"
#include "messagebox.h"
#include "mousepointer.h"
#include "textformat.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

namespace bolv {

namespace {

const QString NONVALIDO = QStringLiteral("Nome di file non valido.");
const QString DOMANDASALVATAGGIO =
    QStringLiteral("Il gruppo di pronostici non è stato salvato. Salvarlo?");
// Result cells: green for a winning sorte, white otherwise.
const QColor VERDE(0, 255, 0);
const QColor BIANCO(255, 255, 255);
// Wheels, numbers and sorti, then one result column for each of the five sorti.
constexpr int COLONNE = 8;

QString testo(const std::string& t) {
    return QString::fromStdString(t);
}

// The shared file dialog set for ".pro" files; the name it last held stays.
platform::FileDialog& dialogopronostici(const QString& titolo) {
    // One dialog is shared, so its title, filter, extension and kind are set again on each use.
    platform::FileDialog& d = platform::commonDialog();
    d.setTitle(titolo);
    d.setFilter(QStringLiteral("File di pronostici (*.pro)|*.pro"));
    d.setDefaultExtension(QStringLiteral("*.pro"));
    d.setKind(QStringLiteral("pronostici"));
    return d;
}

// The widest forecast there is: every wheel, ten numbers, every sorte.
Pronostico piulungo() {
    Sceltapronostico scelta;
    scelta.ruote.fill(true);
    scelta.sorti.fill(true);
    scelta.numeri = "80.81.82.83.84.85.86.87.88.89";
    // Two-digit numbers give the widest numbers text; 0 is passed where Command5 passes the
    // group's size.
    return componipronostico(scelta, 0).pronostico;
}

// The most a draw can give a sorte of it: every number drawn on every wheel is played.
QString esitopiulungo(int sorte) {
    Verificapronostico v;
    // sorte is an index 0..4. Each of the 10 wheels draws 5 numbers, giving C(5, sorte+1)
    // combinations each: for index 1 that is 10 × 10 = 100, for index 4 it is 10 × 1 = 10.
    v.combinazioni[sorte] = 10 * numcombinazioni(5, sorte + 1);
    return testo(v.testo(sorte));
}

} // namespace

pronostici::pronostici(Stato& s) : Finestra(s, nomi::pronostici) {
    costruisci();
}

void pronostici::costruisci() {
    setWindowTitle(QStringLiteral("Gestore Pronostici"));
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(etichetta(nomecontrollo(QStringLiteral("Label3"), 3),
                                 QStringLiteral("Gruppo di pronostici")));
    Grid = new platform::Grid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setCols(COLONNE);
    Grid->setRows(1);
    Grid->setFixedRows(1);
    Grid->setFixedCols(0);
    const char* intestazioni[COLONNE] = {"Ruote", "Numeri", "Sorti", "M", "A", "T", "Q", "C"};
    for (int c = 0; c < COLONNE; ++c)
        Grid->setTextMatrix(0, c, QString::fromLatin1(intestazioni[c]));
    // The first two columns start at 2400 twips before being fitted to the longest forecast's
    // texts; the result columns start at 380.
    Grid->setColWidth(0, 2400);
    Grid->setColWidth(1, 2400);
    const Pronostico lungo = piulungo();
    Grid->fitColWidth(0, {testo(lungo.ruote)});
    Grid->fitColWidth(1, {testo(lungo.numeri)});
    Grid->fitColWidth(2, {testo(lungo.sorti)});
    for (int c = 3; c < COLONNE; ++c) {
        Grid->setColWidth(c, 380);
        // c - 3 turns the column into the sorte index 0..4.
        Grid->fitColWidth(c, {esitopiulungo(c - 3)});
    }
    // The wheels, numbers and sorti of a forecast read as text, its results as numbers.
    for (int c = 0; c < COLONNE; ++c)
        Grid->setColAlignment(c, (c < 3 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    // Every column in view, the scroll bar beside them.
    Grid->setPreferredSize(Grid->widthShowingAllColumns(), Grid->twipsToPixels(3000));
    // A double-click on the grid deletes the forecast on the current row, after confirmation.
    connect(Grid, &platform::Grid::cellDoubleClicked, this, [this] { Grid_DblClick(); });
    Grid->installEventFilter(this); // Delete, as the double-click
    colonna->addWidget(Grid, 1);
    colonna->addWidget(costruiscipronostico());
    colonna->addWidget(costruisciverifica());

    // The window opens on the last draw of the analysis window.
    connect(Slider1, &QSlider::valueChanged, this, &pronostici::mostraestrazione);
    // Shows the starting draw and checks the group once, since the slider's value was set in
    // costruisciverifica before this connection existed.
    mostraestrazione();
}

QWidget* pronostici::costruiscipronostico() {
    auto* Frame1 = new QGroupBox(QStringLiteral("Pronostico"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* griglia = new QGridLayout(Frame1);
    const char* didascalie[3] = {"Ruote", "Numeri", "Sorte"};
    for (int i = 0; i < 3; ++i)
        griglia->addWidget(etichetta(nomecontrollo(QStringLiteral("Label3"), i),
                                     QString::fromLatin1(didascalie[i]), Frame1),
                           i == 0 ? 0 : i + 1, 0);
    auto* ruote = new QGridLayout;
    for (int w = 0; w < 10; ++w) {
        Check1[w] =
            casella(nomecontrollo(QStringLiteral("Check1"), w), testo(s.nomiruote[w]), Frame1);
        // Ten wheels in two rows of five; "Tutte" and "Nessuna" take column 5 of rows 0 and 1.
        ruote->addWidget(Check1[w], w / 5, w % 5);
    }
    const char* tutte[2] = {"Tutte", "Nessuna"};
    for (int i = 0; i < 2; ++i)
        ruote->addWidget(pulsante(
                             nomecontrollo(QStringLiteral("Command4"), i),
                             QString::fromLatin1(tutte[i]), [this, i] { Command4_Click(i); },
                             Frame1),
                         i, 5);
    griglia->addLayout(ruote, 0, 1, 2, 1);
    Text1 = casellatesto(QStringLiteral("Text1"), Frame1);
    griglia->addWidget(Text1, 2, 1);
    auto* sorti = new QHBoxLayout;
    for (int k = 0; k < 5; ++k) {
        Check2[k] = casella(nomecontrollo(QStringLiteral("Check2"), k),
                            QString(QLatin1Char(CODICISORTI[k])), Frame1);
        sorti->addWidget(Check2[k]);
    }
    sorti->addStretch();
    sorti->addWidget(pulsanteprincipale(pulsante(
        QStringLiteral("Command5"), QStringLiteral("Aggiungi pronostico"),
        [this] { Command5_Click(); }, Frame1)));
    griglia->addLayout(sorti, 3, 1);
    return Frame1;
}

QWidget* pronostici::costruisciverifica() {
    auto* pannello = new QWidget(this);
    auto* griglia = new QGridLayout(pannello);
    griglia->setContentsMargins(0, 0, 0, 0);
    griglia->addWidget(pulsante(
                           QStringLiteral("Command6"), QStringLiteral("Nuovo gruppo"),
                           [this] { Command6_Click(); }, pannello),
                       0, 0);
    griglia->addWidget(pulsante(
                           QStringLiteral("Command7"), QStringLiteral("Salva gruppo"),
                           [this] { Command7_Click(); }, pannello),
                       0, 1);
    griglia->addWidget(pulsante(
                           QStringLiteral("Command1"), QStringLiteral("Carica gruppo"),
                           [this] { Command1_Click(); }, pannello),
                       0, 2);
    griglia->addWidget(pulsanteguida(QStringLiteral("Command8"), pannello), 0, 3);
    griglia->addWidget(
        etichetta(QStringLiteral("Label1"), QStringLiteral("Estrazione di verifica:"), pannello), 1,
        0);
    Slider1 = new QSlider(Qt::Horizontal, pannello);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setTickPosition(QSlider::TicksBelow);
    // A tick every 500 draws.
    Slider1->setTickInterval(500);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(5);
    // With no draws held there is nothing to check against.
    Slider1->setEnabled(s.numestrazioni > 0);
    // Both ends are at least 1, so the range stays valid with no draws. The slider opens on its
    // top end.
    Slider1->setRange(std::max(1, s.primaestrazione), std::max(1, s.ultimaestrazione));
    Slider1->setValue(Slider1->maximum());
    griglia->addWidget(Slider1, 1, 1, 1, 2);
    griglia->addWidget(pulsante(
                           QStringLiteral("Command3"), QStringLiteral("Ultima"),
                           [this] { Command3_Click(); }, pannello),
                       1, 3);
    Label2 = etichetta(QStringLiteral("Label2"), {}, pannello);
    griglia->addWidget(Label2, 2, 1, 1, 2);
    return pannello;
}

// Rows 1.. from the group and the last check: texts, counts and colours.
void pronostici::mostragruppo() {
    platform::Grid::Batch lotto(*Grid);
    // One row per forecast plus the header; setting the count also drops the rows of deleted
    // forecasts.
    Grid->setRows(static_cast<int>(gruppo.size()) + 1);
    for (size_t i = 0; i < gruppo.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        Grid->setTextMatrix(r, 0, testo(gruppo[i].ruote));
        Grid->setTextMatrix(r, 1, testo(gruppo[i].numeri));
        Grid->setTextMatrix(r, 2, testo(gruppo[i].sorti));
        for (int k = 0; k < 5; ++k) {
            Grid->setTextMatrix(r, 3 + k, testo(esiti[i].testo(k)));
            Grid->setCellBackColor(r, 3 + k, esiti[i].vincente(k) ? VERDE : BIANCO);
        }
    }
}

void pronostici::mostraestrazione() {
    // Without draws the slider is disabled, the label stays empty and the group is not checked.
    if (s.numestrazioni < 1) return; // no draw to show or check against
    const int d = Slider1->value();
    Label2->setText(QStringLiteral("n.") + platform::plainText(d) + QStringLiteral("    ") +
                    platform::formatDate(s.dateestrazioni[d], QStringLiteral("dd.mm.yyyy")));
    verifica();
}

void pronostici::verifica() {
    platform::setMousePointer(nullptr, platform::Pointer::ArrowHourglass);
    for (size_t i = 0; i < gruppo.size(); ++i)
        esiti[i] = verificapronostico(s, Slider1->value(), gruppo[i]);
    mostragruppo();
    platform::setMousePointer(nullptr, platform::Pointer::Default);
}

void pronostici::Command5_Click() {
    Sceltapronostico scelta;
    for (int w = 0; w < 10; ++w)
        scelta.ruote[w] = Check1[w]->isChecked();
    for (int k = 0; k < 5; ++k)
        scelta.sorti[k] = Check2[k]->isChecked();
    scelta.numeri = Text1->text().toStdString();
    // componipronostico validates the choice; a non-empty message means the choice was refused and
    // nothing is added.
    const Nuovopronostico nuovo = componipronostico(scelta, gruppo.size());
    if (!nuovo.messaggio.empty()) {
        platform::message(testo(nuovo.messaggio));
        return;
    }
    gruppo.push_back(nuovo.pronostico);
    // The new forecast gets an unchecked result until the slider moves or "Ultima" is pressed.
    esiti.emplace_back();
    mostragruppo();
}

void pronostici::Grid_DblClick() {
    const int r = Grid->row();
    // Row 0 is the header. An empty group, or a row past its end, gives nothing to delete.
    if (gruppo.empty() || r < 1 || r > static_cast<int>(gruppo.size())) return;
    if (!platform::ask(QStringLiteral("Si desidera eliminare il pronostico dal gruppo?"),
                       QStringLiteral("Conferma eliminazione pronostico")))
        return;
    // Row r shows element r-1 of both vectors, so both lose the same index.
    gruppo.erase(gruppo.begin() + (r - 1));
    esiti.erase(esiti.begin() + (r - 1));
    mostragruppo();
}

bool pronostici::eventFilter(QObject* oggetto, QEvent* evento) {
    // Only key presses on the grid are looked at; every other event goes on as usual.
    if (oggetto != Grid || evento->type() != QEvent::KeyPress) return false;
    const auto* tasto = static_cast<QKeyEvent*>(evento);
    // Only Delete with no modifier counts; the keypad flag is ignored, so the keypad's Delete
    // counts too. Other keys pass through.
    if (tasto->key() != Qt::Key_Delete ||
        (tasto->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    Grid_DblClick();
    // Returning true consumes the key, so the grid does not also handle it.
    return true;
}

void pronostici::Command6_Click() {
    // The user may cancel here, which leaves the group as it is.
    if (!lasciagruppo(true)) return;
    gruppo.clear();
    esiti.clear();
    mostragruppo();
}

bool pronostici::Command7_Click() {
    platform::FileDialog& d = dialogopronostici(QStringLiteral("Salva gruppo di pronostici"));
    // A cancelled dialog returns false, which lasciagruppo takes as a save not done.
    if (!d.showSave()) return false;
    if (!scrivigruppo(d.fileName().toStdString(), gruppo)) {
        platform::message(NONVALIDO);
        return false;
    }
    // The saved group becomes the reference, so dasalvare is false until the group changes.
    tenuto = gruppo;
    return true;
}

void pronostici::Command1_Click() {
    // Asked before the dialog opens, so an unsaved group is settled first.
    if (!lasciagruppo(true)) return;
    platform::FileDialog& d = dialogopronostici(QStringLiteral("Leggi gruppo di pronostici"));
    if (!d.showOpen()) return;
    auto letto = leggigruppo(d.fileName().toStdString());
    if (!letto) {
        platform::message(NONVALIDO);
        return;
    }
    // The results of the previous group belong to other forecasts: all rows wait for the
    // next check.
    gruppo = std::move(*letto);
    tenuto = gruppo;
    esiti.assign(gruppo.size(), {});
    mostragruppo();
}

bool pronostici::dasalvare() const {
    // An empty group never asks to be saved, even when it differs from the one last kept.
    return !gruppo.empty() && gruppo != tenuto;
}

bool pronostici::congedo(bool annullabile) {
    if (!lasciagruppo(annullabile)) return false;
    // The group now counts as kept, so a later dasalvare finds nothing to save.
    tenuto = gruppo;
    return true;
}

bool pronostici::lasciagruppo(bool annullabile) {
    // Command7_Click is the save run on Yes; its result decides whether the group may go.
    return chiedicongedo(DOMANDASALVATAGGIO, annullabile, [this] { return Command7_Click(); });
}

void pronostici::Command4_Click(int indice) {
    // Index 0 ("Tutte") checks all ten wheels; index 1 ("Nessuna") clears them.
    for (QCheckBox* c : Check1)
        c->setChecked(indice == 0);
}

void pronostici::Command3_Click() {
    // The slider ends at the last draw of the analysis window, which may come before the
    // last draw held. Already there, the button still checks the group (a loaded or new
    // one waits for a check).
    if (Slider1->value() == Slider1->maximum())
        mostraestrazione();
    else
        Slider1->setValue(Slider1->maximum());
}

} // namespace bolv
