/*
 * Reads a typed list of numbers, checks it with leggisistema against the chosen count, sorte and
 * system type, and then builds the system with generasistema through a Lavorolungo that drives the
 * progress bar and "Interrompi". The resulting Sistema goes into the Sviluppo model, which turns
 * each line into text only when the list view or the report asks for it. Every change of the list
 * goes through Sviluppo::imposta, whose model reset sets whether "Stampa" is enabled and what the
 * list's title says. report collects the header, the properties and every line, and Command2_Click
 * hands them to stampaosalva.
 */
#include "sistemi.h"

#include "combinatoria.h"
#include "lavorolungo.h"
#include "nomifinestre.h"
#include "occupato.h"

#include "keyboard.h"
#include "messagebox.h"
#include "mousepointer.h"
#include "textformat.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace bolv {

// The list "Sviluppo": the lines of the last system, made into text only when shown.
class Sviluppo : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;

    // The whole Sistema is replaced between beginResetModel and endResetModel, so attached views
    // ask rowCount again and the modelReset slots connected in costruisci run after each call,
    // including the empty one at the start of Command1_Click.
    void imposta(Sistema nuovo) {
        beginResetModel();
        sistema = std::move(nuovo);
        endResetModel();
    }
    // Tells whether the held system was stopped before it was complete; it drives the list title
    // and the extra line in report.
    bool interrotto() const { return sistema.interrotto; }
    // Builds the text of row i on demand through testoriga; both data and report use it, so the
    // list and the printed lines match.
    QString riga(int i) const {
        return QString::fromStdString(testoriga(sistema.riga(static_cast<size_t>(i))));
    }
    // A flat list: only the invisible root has rows, and any valid parent index has none.
    int rowCount(const QModelIndex& padre = {}) const override {
        return padre.isValid() ? 0 : static_cast<int>(sistema.righe());
    }
    // Only the display role is answered; every other role, and an invalid index, gets an empty
    // QVariant.
    QVariant data(const QModelIndex& indice, int ruolo) const override {
        if (!indice.isValid() || ruolo != Qt::DisplayRole) return {};
        return riga(indice.row());
    }

  private:
    Sistema sistema;
};

namespace {

// Order matches Combo2, whose index plus one is the sorte passed on, so "Ambo" is sorte 2.
const char* const SORTI[] = {"Ambata", "Ambo", "Terno"};
// Separator line, used twice in report: after the title and before the lines.
const char TRATTINI[] = "-----------------------------------";

// Maps a reading error to its message; Erroresistema::nessuno falls out of the switch to an empty
// string. For troppogrande, both the size found and MAXBOLLETTE are formatted with thousands
// grouping.
QString messaggio(const Letturasistema& l) {
    switch (l.errore) {
    case Erroresistema::nessuno:
        break;
    case Erroresistema::vuota:
        return QStringLiteral("La sequenza dei numeri  non è stata introdotta.");
    case Erroresistema::caratteri:
        return QStringLiteral("La sequenza dei numeri  non è stata introdotta correttamente.");
    case Erroresistema::oltre90:
        return QStringLiteral("Errore: sono stati inseriti più di 90 numeri.");
    case Erroresistema::nullo:
        return QStringLiteral("Errore: è stato inserito un valore nullo o un punto finale.");
    case Erroresistema::nonvalidi:
        return QStringLiteral("Sono stati introdotti numeri non validi.");
    case Erroresistema::uguali:
        return QStringLiteral("Sono stati introdotti due o più numeri uguali.");
    case Erroresistema::eccede:
        return QStringLiteral("La combinazione eccede il numero di numeri della serie.");
    case Erroresistema::troppogrande:
        return QStringLiteral("Il sistema integrale richiesto ha %1 bollette: troppe per "
                              "essere elencate. Il massimo è di %2 bollette.")
            .arg(platform::formatInteger(l.dimensione, QStringLiteral("#,##0")),
                 platform::formatInteger(MAXBOLLETTE, QStringLiteral("#,##0")));
    }
    // Reached only for nessuno, since every other case returns inside the switch.
    return {};
}

} // namespace

sistemi::sistemi(Stato& s) : Finestra(s, nomi::sistemi) {
    costruisci();
}

sistemi::~sistemi() = default;

void sistemi::costruisci() {
    setWindowTitle(QStringLiteral("Generatore Sistemi"));
    // Column 0 holds the input, the three frames and the commands; column 1 holds the list
    // spanning rows 1 to 3.
    auto* griglia = new QGridLayout(this);
    griglia->addWidget(etichetta(QStringLiteral("Label1"), QStringLiteral("Numeri")), 0, 0);
    Text1 = casellatesto(QStringLiteral("Text1"));
    // Wide enough for about forty digits in the window's font.
    Text1->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 40);
    griglia->addWidget(Text1, 1, 0);

    auto* riquadri = new QHBoxLayout;
    riquadri->addWidget(riquadroparametri());
    riquadri->addWidget(riquadrotipo());
    riquadri->addWidget(riquadroproprieta());
    griglia->addLayout(riquadri, 2, 0);

    auto* comandi = new QHBoxLayout;
    Command1 = pulsanteprincipale(pulsante(QStringLiteral("Command1"), QStringLiteral("Elabora"),
                                           [this] { Command1_Click(); }));
    comandi->addWidget(Command1);
    // Given no handler here; it is passed with prgb to the Lavorolungo made below.
    Command4 = pulsante(QStringLiteral("Command4"), QStringLiteral("Interrompi"), {});
    comandi->addWidget(Command4);
    // A local pointer, captured by the modelReset slot that keeps its enabled state.
    QPushButton* Command2 = pulsante(QStringLiteral("Command2"), QStringLiteral("Stampa"),
                                     [this] { Command2_Click(); });
    comandi->addWidget(Command2);
    comandi->addWidget(pulsanteguida(QStringLiteral("Command3")));
    prgb = new QProgressBar(this);
    prgb->setObjectName(QStringLiteral("prgb"));
    // Percent range; the bar goes back to 0 after every run, finished or not.
    prgb->setRange(0, 100);
    prgb->setValue(0);
    comandi->addWidget(prgb, 1);
    griglia->addLayout(comandi, 3, 0);

    Label5 = etichetta(QStringLiteral("Label5"), QStringLiteral("Sviluppo"));
    griglia->addWidget(Label5, 0, 1);
    List1 = new QListView(this);
    List1->setObjectName(QStringLiteral("List1"));
    // Uniform sizes spare the view from measuring each row, which would force every line's text to
    // be built.
    List1->setUniformItemSizes(true);
    List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Wide enough for a line of ten numbers.
    List1->setMinimumWidth(
        fontMetrics().horizontalAdvance(QStringLiteral("00.00.00.00.00.00.00.00.00.00")) + 32);
    // Parented to List1, which therefore owns and deletes it.
    sviluppo = new Sviluppo(List1);
    List1->setModel(sviluppo);
    // "Stampa" prints the lines in the list: none before the first "Elabora", after a refused
    // one or while one runs.
    Command2->setEnabled(false);
    // After each reset "Stampa" is enabled only when the list has rows, so emptying the list at
    // the start of a run turns it off until a result arrives.
    connect(sviluppo, &QAbstractItemModel::modelReset, Command2,
            [this, Command2] { Command2->setEnabled(sviluppo->rowCount() > 0); });
    // A stopped run's list says so above it (and its report in a line of its own).
    connect(sviluppo, &QAbstractItemModel::modelReset, Label5, [this] {
        Label5->setText(sviluppo->interrotto() ? QStringLiteral("Sviluppo (non completato)")
                                               : QStringLiteral("Sviluppo"));
    });
    griglia->addWidget(List1, 1, 1, 3, 1);

    // Must follow the creation of prgb and Command4, which it receives.
    lavoro = std::make_unique<Lavorolungo>(this, prgb, Command4);
    // Starts with the orthogonal-only rows hidden, matching the default "Integrale".
    mostraproprieta(false);
}

QWidget* sistemi::riquadroparametri() {
    auto* f = new QGroupBox(QStringLiteral("Parametri"), this);
    f->setObjectName(QStringLiteral("Frame2"));
    auto* g = new QGridLayout(f);
    Combo1 = new QComboBox(f);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // Items 1 to 10, so the current index plus one is the count per ticket, k.
    for (int k = 1; k <= 10; ++k)
        Combo1->addItem(QString::number(k));
    platform::selectNumbersByTyping(Combo1);
    Combo2 = new QComboBox(f);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    for (const char* sorte : SORTI)
        Combo2->addItem(QString::fromLatin1(sorte));
    // Defaults to "Ambo" and stays disabled until "Ortogonale" is chosen.
    Combo2->setCurrentIndex(1);
    Combo2->setEnabled(false);
    g->addWidget(etichetta(QStringLiteral("Label2"), QStringLiteral("Numero Numeri"), f), 0, 0);
    g->addWidget(Combo1, 0, 1);
    g->addWidget(etichetta(QStringLiteral("Label6"), QStringLiteral("Combinazione"), f), 1, 0);
    g->addWidget(Combo2, 1, 1);
    return f;
}

QWidget* sistemi::riquadrotipo() {
    auto* f = new QGroupBox(QStringLiteral("Tipo sistema"), this);
    f->setObjectName(QStringLiteral("Frame1"));
    auto* v = new QVBoxLayout(f);
    const char* const tipi[] = {"Integrale", "Ortogonale"};
    // Option1[0] is "Integrale" and Option1[1] is "Ortogonale"; toggled fires on both buttons of a
    // switch, and Option1_Click only reads the current state, so the double call is harmless.
    for (int i = 0; i < 2; ++i) {
        Option1[i] = opzione(QStringLiteral("Option1"), i, QString::fromLatin1(tipi[i]), f);
        connect(Option1[i], &QRadioButton::toggled, this, &sistemi::Option1_Click);
        v->addWidget(Option1[i]);
    }
    // The connection is already made, so this runs Option1_Click and leaves Combo2 disabled.
    Option1[0]->setChecked(true);
    return f;
}

QWidget* sistemi::riquadroproprieta() {
    auto* f = new QGroupBox(QStringLiteral("Proprietà sistema"), this);
    f->setObjectName(QStringLiteral("Frame3"));
    auto* g = new QGridLayout(f);
    // Each row gives the caption's object name and text, the value label's object name, where to
    // store the value label, and, only for the orthogonal rows, where to store the caption.
    const struct {
        const char *didascalia, *testo, *valore;
        QLabel** etichettavalore;
        QLabel** etichettadidascalia;
    } righe[] = {
        {"Label13", "Numeri in gioco", "Label14", &Label14, nullptr},
        {"Label11", "Numeri per bolletta (max)", "Label12", &Label12, nullptr},
        {"Label3", "Serie integrali", "Label4", &Label4, nullptr},
        {"Label8", "Serie sviluppate (numero bollette)", "Label7", &Label7, nullptr},
        {"Label15", "Combinazione", "Label16", &Label16, &Label15},
        {"Label10", "Combinazioni in una serie", "Label9", &Label9, &Label10},
    };
    int r = 0;
    for (const auto& riga : righe) {
        QLabel* d =
            etichetta(QString::fromLatin1(riga.didascalia), QString::fromLatin1(riga.testo), f);
        QLabel* v = etichetta(QString::fromLatin1(riga.valore), QStringLiteral("0"), f);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 15);
        v->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The rows shown only for an orthogonal system keep their room while hidden, so
        // the frame never has to grow inside a window that does not.
        for (QLabel* l : {d, v}) {
            QSizePolicy p = l->sizePolicy();
            // A non-null etichettadidascalia marks the two orthogonal rows (Label15/16 and
            // Label10/9), the only ones mostraproprieta hides.
            p.setRetainSizeWhenHidden(riga.etichettadidascalia != nullptr);
            l->setSizePolicy(p);
        }
        if (riga.etichettadidascalia) *riga.etichettadidascalia = d;
        *riga.etichettavalore = v;
        g->addWidget(d, r, 0);
        g->addWidget(v, r++, 1);
    }
    // Blank until a run writes the chosen sorte into it.
    Label16->setText(QStringLiteral(" "));
    return f;
}

void sistemi::Option1_Click() {
    // The sorte matters only for an orthogonal system.
    Combo2->setEnabled(Option1[1]->isChecked());
}

void sistemi::mostraproprieta(bool ortogonale) {
    // The two orthogonal rows, caption and value of each.
    for (QLabel* l : {Label10, Label9, Label15, Label16})
        l->setVisible(ortogonale);
}

void sistemi::mostraserie(const Letturasistema& l) {
    Label14->setText(platform::plainText(static_cast<long>(l.richiesta.numeri.size())));
    Label4->setText(platform::plainText(static_cast<long>(l.dimensione)));
}

// Returns false when there is no error. Errors ordered from eccede onward come after a list that
// was read whole, so the enum's order decides which refusals also show the series. The hourglass
// set by Command1_Click is reset here because the caller returns at once.
bool sistemi::rifiuta(const Letturasistema& l) {
    if (l.errore == Erroresistema::nessuno) return false;
    // The properties of a list read whole stay in view beside the refusal.
    if (l.errore >= Erroresistema::eccede) mostraserie(l);
    platform::message(messaggio(l));
    platform::setMousePointer(nullptr, platform::Pointer::Default);
    return true;
}

void sistemi::Command1_Click() {
    // Refused while any run goes, before anything on the window changes.
    if (occupato()) return;
    // Label16 is not cleared because it is rewritten a few lines below.
    for (QLabel* l : {Label4, Label7, Label9, Label14, Label12})
        l->clear();
    // The empty system resets the model, disabling "Stampa" before the run begins.
    sviluppo->imposta({});
    platform::setMousePointer(nullptr, platform::Pointer::Hourglass);
    const int k = Combo1->currentIndex() + 1;
    const int sorte = Combo2->currentIndex() + 1;
    const bool ortogonale = Option1[1]->isChecked();
    Label12->setText(platform::plainText(k));
    Label16->setText(Combo2->currentText());
    // Shown from k and sorte alone, before the list is read, so it stays visible even when the
    // list is refused.
    Label9->setText(platform::plainText(static_cast<long>(numcombinazioni(k, sorte))));

    const Letturasistema l =
        leggisistema(Text1->text().toStdString(), k, sorte,
                     ortogonale ? Tiposistema::ortogonale : Tiposistema::integrale);
    if (rifiuta(l)) return;
    mostraserie(l);

    Command1->setEnabled(false);
    // The request is copied into the task; esegui returns only when the run ends, so the controls
    // below are restored in the same call.
    auto esito = lavoro->esegui([r = l.richiesta](Avanzamento& a) { return generasistema(r, a); });
    Command1->setEnabled(true);
    // When the run gives no result, the list stays empty as set above and the orthogonal rows keep
    // their earlier visibility.
    if (esito) {
        Label7->setText(platform::plainText(static_cast<long>(esito->righe())));
        sviluppo->imposta(std::move(*esito));
        // Orthogonal rows appear only once an orthogonal system has been produced.
        mostraproprieta(ortogonale);
    }
    prgb->setValue(0);
    platform::setMousePointer(nullptr, platform::Pointer::Default);
}

// Header, type (with the sorte for an orthogonal system), count and maximum per ticket, an extra
// line for a stopped run, dashes, every system line, and a closing empty line.
QStringList sistemi::report() const {
    const QString trattini = QString::fromLatin1(TRATTINI);
    QStringList linee{QStringLiteral("Bolv"),
                      trattini,
                      QStringLiteral("Generatore Sistemi"),
                      Option1[0]->isChecked()
                          ? QStringLiteral("Sistema Integrale")
                          : QStringLiteral("Sistema Ortogonale per ") + Label16->text(),
                      QStringLiteral("Numeri:  ") + Label14->text(),
                      QStringLiteral("Numeri per bolletta (max):  ") + Label12->text()};
    if (sviluppo->interrotto())
        linee << QStringLiteral("Sviluppo non completato:  ") + Label7->text() +
                     QStringLiteral(" bollette");
    linee << trattini;
    for (int i = 0; i < sviluppo->rowCount(); ++i)
        linee << sviluppo->riga(i);
    linee << QString();
    return linee;
}

// Offers "sistema.txt" as the file name and an overwrite question, leaving stampaosalva to choose
// between printing and saving.
void sistemi::Command2_Click() {
    Rapportotesto r;
    r.linee = report();
    r.titolo = QStringLiteral("Salva sistema su file di testo");
    r.proposto = QStringLiteral("sistema.txt");
    r.seesiste = QStringLiteral("Sovrascrivere il file ?");
    r.sostituisce = true;
    stampaosalva(r);
}

} // namespace bolv
