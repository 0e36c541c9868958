/*
 * Builds and runs the configuration dialog. costruisci lays out the check boxes and radio groups,
 * Form_Load fills them from the state's configuration through sceltedaconfigurazione, and scelte
 * reads them back into a Sceltedialogo. Saving passes those choices and the current configuration
 * to configurazionedascelte and writes the result through cambia. The window closes only after a
 * successful write. Most boxes are tri-state, so a greyed value read from the file can be shown
 * until the user clicks. Form_Load and scelte use the same array positions, so the build order
 * fixes what each index means.
 */
#include "cfgform.h"

#include "nomifinestre.h"

#include "keyboard.h"
#include "messagebox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace bolv {

namespace {

// The file's 1 is checked and 2 greyed; Qt numbers them the other way round.
Qt::CheckState statocasella(Spunta v) {
    // Spunta::no, and any value outside the three named cases, falls through to Unchecked.
    switch (v) {
    case Spunta::si:
        return Qt::Checked;
    case Spunta::grigio:
        return Qt::PartiallyChecked;
    case Spunta::no:
        break;
    }
    return Qt::Unchecked;
}

// Reverses statocasella. A box the user has clicked reads back only si or no, because the click
// dropped its third state.
Spunta valorecasella(const QCheckBox* c) {
    switch (c->checkState()) {
    case Qt::Checked:
        return Spunta::si;
    case Qt::PartiallyChecked:
        return Spunta::grigio;
    case Qt::Unchecked:
        break;
    }
    return Spunta::no;
}

// Returns the position of the first checked button, or 0 when none is checked, so an empty group
// saves as its first option. For example, Option3 position 2 is the button labelled 7.
template <size_t N> int sceltaindice(const std::array<QRadioButton*, N>& opzioni) {
    for (size_t i = 0; i < N; ++i)
        if (opzioni[i]->isChecked()) return static_cast<int>(i);
    return 0;
}

} // namespace

// costruisci must run first, because Form_Load writes into the widgets it creates.
cfgform::cfgform(Stato& s) : Finestra(s, nomi::cfgform) {
    costruisci();
    Form_Load();
    // Escape: as its "Annulla".
    platform::onEscape(this, [this] { Esci(); });
}

QGroupBox* cfgform::riquadro(const QString& titolo) {
    return new QGroupBox(titolo, this);
}

// Every tri-state box of the dialog is made here, so each one gets the same drop to two states.
// The connection's context is the box, so the connection ends with it.
QCheckBox* cfgform::casellatristato(const QString& nome, const QString& testo, QWidget* padre) {
    QCheckBox* c = casella(nome, testo, padre);
    // A greyed value read from the file can be shown, but a click only checks or unchecks.
    connect(c, &QCheckBox::clicked, c, [c] { c->setTristate(false); });
    return c;
}

void cfgform::costruisci() {
    setWindowTitle(QStringLiteral("Configurazione"));
    auto* griglia = new QGridLayout(this);

    auto* generali = new QVBoxLayout;
    // The general boxes are stacked in Check2, Check1, Check3 order and span the first two columns
    // of row 0.
    Check2 = casellatristato(QStringLiteral("Check2"), QStringLiteral("Immagine di sfondo"), this);
    Check1 = casellatristato(QStringLiteral("Check1"),
                             QStringLiteral("Mostra il messaggio di benvenuto all'avvio."), this);
    Check3 = casellatristato(QStringLiteral("Check3"), QStringLiteral("Rotazione icona"), this);
    for (QWidget* w : {Check2, Check1, Check3})
        generali->addWidget(w);
    griglia->addLayout(generali, 0, 0, 1, 2);

    QGroupBox* inizio = riquadro(QStringLiteral("Estrazione di inizio archivio"));
    auto* colonnainizio = new QVBoxLayout(inizio);
    const char* anni[] = {"1871", "1939", "1945"};
    // Option1 position i is start year anni[i]. Form_Load and scelte use the same position through
    // the inizio field, so this list order is the stored order.
    for (int i = 0; i < 3; ++i) {
        Option1[i] = opzione(QStringLiteral("Option1"), i, QString::fromLatin1(anni[i]), inizio);
        colonnainizio->addWidget(Option1[i]);
    }
    griglia->addWidget(inizio, 1, 0);

    QGroupBox* output = riquadro(QStringLiteral("Output di stampa"));
    auto* colonnaoutput = new QVBoxLayout(output);
    const char* uscite[] = {"Stampante", "File"};
    for (int i = 0; i < 2; ++i) {
        Option2[i] = opzione(QStringLiteral("Option2"), i, QString::fromLatin1(uscite[i]), output);
        colonnaoutput->addWidget(Option2[i]);
    }
    griglia->addWidget(output, 1, 1);

    QGroupBox* barre = riquadro(QStringLiteral("Barre dei pulsanti all'avvio"));
    auto* colonnabarre = new QVBoxLayout(barre);
    Check4 = casellatristato(QStringLiteral("Check4"), QStringLiteral("Standard"), barre);
    Check6 = casellatristato(QStringLiteral("Check6"), QStringLiteral("Funzioni"), barre);
    colonnabarre->addWidget(Check4);
    colonnabarre->addWidget(Check6);
    griglia->addWidget(barre, 2, 0);

    QGroupBox* dimensioni = riquadro(QStringLiteral("Dimensione fonts"));
    auto* righedimensioni = new QGridLayout(dimensioni);
    // Sizes 5 to 10 sit in two rows of three. For example, i = 4 goes to row 1, column 1 and reads
    // 9, so position 0 means size 5.
    for (int i = 0; i < 6; ++i) {
        Option3[i] = opzione(QStringLiteral("Option3"), i, QString::number(i + 5), dimensioni);
        righedimensioni->addWidget(Option3[i], i / 3, i % 3);
    }
    griglia->addWidget(dimensioni, 2, 1);

    QGroupBox* ruote = riquadro(QStringLiteral("Ruote di default"));
    auto* righeruote = new QGridLayout(ruote);
    // Wheel boxes start without text, and Form_Load labels them with the wheel names. They fill
    // two columns of five: i = 7 lands in row 2, column 1.
    for (int i = 0; i < 10; ++i) {
        Check5[i] = casellatristato(nomecontrollo(QStringLiteral("Check5"), i), {}, ruote);
        righeruote->addWidget(Check5[i], i % 5, i / 5);
    }
    // The wheels group takes column 2 over rows 0 to 2, beside all the other groups.
    griglia->addWidget(ruote, 0, 2, 3, 1);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(pulsanteprincipale(pulsante(QStringLiteral("Command1"),
                                                    QStringLiteral("Salva configurazione"),
                                                    [this] { Command1_Click(); })));
    pulsanti->addWidget(
        pulsante(QStringLiteral("Command3"), QStringLiteral("Annulla"), [this] { Esci(); }));
    pulsanti->addWidget(pulsanteguida(QStringLiteral("Command2")));
    griglia->addLayout(pulsanti, 3, 0, 1, 3);
}

void cfgform::Form_Load() {
    // Wheel names come from the state rather than from the configuration, so they are set apart
    // from the choices.
    for (int i = 0; i < 10; ++i)
        Check5[i]->setText(QString::fromStdString(s.nomiruote[i]));
    const Sceltedialogo d = sceltedaconfigurazione(s.configurazione);
    Check2->setChecked(d.sfondo);
    Check1->setChecked(d.benvenuto);
    Check3->setChecked(d.rotazione);
    // inizio, output and dimensione index arrays of 3, 2 and 6 buttons. Checking one radio button
    // clears the others in its group box, because they share a parent.
    Option1[d.inizio]->setChecked(true);
    Option2[d.output]->setChecked(true);
    // Setting a greyed state makes the box tri-state, so it stays visible until a click turns the
    // third state off.
    Check4->setCheckState(statocasella(d.standard));
    Check6->setCheckState(statocasella(d.funzioni));
    for (int i = 0; i < 10; ++i)
        Check5[i]->setCheckState(statocasella(d.ruote[i]));
    Option3[d.dimensione]->setChecked(true);
}

Sceltedialogo cfgform::scelte() const {
    Sceltedialogo d;
    // These three boxes count as on only when fully checked, so a greyed box reads as off.
    d.sfondo = Check2->isChecked();
    d.benvenuto = Check1->isChecked();
    d.rotazione = Check3->isChecked();
    d.inizio = sceltaindice(Option1);
    d.output = sceltaindice(Option2);
    d.standard = valorecasella(Check4);
    d.funzioni = valorecasella(Check6);
    for (int i = 0; i < 10; ++i)
        d.ruote[i] = valorecasella(Check5[i]);
    d.dimensione = sceltaindice(Option3);
    return d;
}

void cfgform::Command1_Click() {
    // The new configuration is built from the widgets as they stand at the click, before cambia
    // runs.
    const Slotconfigurazione nuova = configurazionedascelte(scelte(), s.configurazione);
    bool salvata = false;
    // salvata is written by the callback through its reference capture. A false from cambia
    // returns silently and leaves the window open.
    if (!cambia([&](Stato& stato) { salvata = salvaconfigurazione(stato, nuova); })) return;
    // A failed write keeps the dialog open with the choices intact, so the user can try again.
    if (!salvata) {
        platform::message(QStringLiteral("Impossibile scrivere il file di configurazione "
                                         "bolv.cfg: le impostazioni non sono state salvate."));
        return;
    }
    // The window is closed before the notice appears.
    Esci();
    platform::message(QStringLiteral("Le impostazioni di configurazione sono state salvate. "
                                     "Per rendere attivi i cambiamenti chiudere e riavviare il "
                                     "programma."));
}

} // namespace bolv
