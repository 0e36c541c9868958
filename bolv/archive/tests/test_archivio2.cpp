// The archive browser: what it shows of a draw, the step buttons at the ends, "Vai a data"
// and "Vai a numero", the print of a draw, and its edits: swap and move (one write each,
// the end of the archive kept), delete, redate with cancelled or invalid answers, a number
// edit then "Salva Archivio", the answers a number edit refuses (and No as the question's
// default), the browser closed before a write is announced, a failed write, nothing
// written in a weekday mode, and the buttons that open the year view and the entry window.
#include "archiviodiprova.h"
#include "controlli.h"

#include "archivio2.h"
#include "cerchio.h"
#include "interfacciafinestre.h"
#include "sodi.h"

#include "grid.h"
#include "messagebox.h"
#include "printer.h"
#include "textformat.h"
#include "windowregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

using namespace bolv;
using platform::Answer;

namespace {

using prova::controllo;

// Takes the name as a QString, so that indexed names built by nomecontrollo, such as the Command9
// step keys, can be passed as well as literals.
QPushButton* bottone(QWidget* f, const QString& nome) {
    return controllo<QPushButton>(f, nome);
}

// Looks up a grid of window f by its Latin-1 name. The browser has two grids: "tabestr" holds the
// numbers of the draw shown, and "sodi" holds the sums and distances taken from them.
platform::Grid* griglia(QWidget* f, const char* nome) {
    return controllo<platform::Grid>(f, QString::fromLatin1(nome));
}

// The browser's vertical scroll bar. Its value is the slot of the draw shown, and its range runs
// from primaestrazione to numestrazioni. The tests set it to move to a draw and read it back to
// see where a command left the view.
QScrollBar* barra(QWidget* f) {
    return controllo<QScrollBar>(f, QStringLiteral("VScroll1"));
}

QString testoetichetta(QWidget* f, const QString& nome) {
    return controllo<QLabel>(f, nome)->text();
}

// The date and numbers of slot d in an archive image.
std::vector<uint8_t> slot(const std::vector<uint8_t>& img, int d) {
    std::vector<uint8_t> v;
    // Row 0 holds the four date bytes: day, month, year within the century and century, as
    // modificadata reads them. Rows 1 to 10 hold the five numbers of each wheel. A draw is
    // therefore 54 bytes, and two slots compare equal only when the date and every number match.
    for (int r = 0; r <= 10; ++r)
        for (int p = 1; p <= (r == 0 ? 4 : 5); ++p)
            v.push_back(img[indicearchivio(d, r, p)]);
    return v;
}

// Counts the "Scrittura archivio..." waits in the log. The tests read each one as a write of the
// archive file, so 0 means the file was left alone and 1 means a command wrote it once.
int scritture(const prova::Registratore& r) {
    return int(std::count(r.attese.begin(), r.attese.end(), "Scrittura archivio..."));
}

// The message after a write that makes the program read the archive again. Move, delete, redate
// and "Salva Archivio" share it; the swap uses its own wording.
const QString MODIFICATO = QStringLiteral(
    "L'archivio è stato modificato e salvato. Il programma provvederà ora alla sua rilettura.");
const QString DATANONVALIDA = QStringLiteral("La data inserita non è valida.");
const QString NONVALIDO = QStringLiteral("Valore immesso non valido.");
// Asked when draw 10 is redated to 5.6.97. That year, read beside 1938, is 1897, which is earlier
// than draw 9's date, so the archive would leave date order.
const QString FUORIORDINE = QString::fromUtf8(
    "La data 05.06.1897 non è successiva a quella dell'estrazione n. 9 (26.02.1938), che la "
    "precede nell'archivio: le estrazioni non sarebbero più in ordine di data.\rProcedere "
    "comunque?");
// Shown after a number is changed in memory only; the file stays as it was until "Salva Archivio"
// writes it.
const QString NUMEROMODIFICATO = QStringLiteral(
    "L'archivio è stato modificato ma per rendere permanenti le modifiche occorre salvarlo. "
    "Premere il pulsante <Salva Archivio> se si desidera salvare i cambiamenti.");
const QString NESSUNAMODIFICA = QStringLiteral(
    "Nessuna modifica e' stata apportata all'archivio, per cui non e' necessario salvare.");

// The screen of the started program, noting at the first closing of the data windows
// whether the browser was open and how many boxes had been shown by then.
class Spia : public Interfacciafinestre {
  public:
    // Takes the place of the program's screen in programma().ui and keeps the one it replaced,
    // which the destructor puts back. The scatole reference must outlive the spy.
    // chiusaprimadelmessaggio builds it only after clearing the shown boxes, so the count starts
    // with the command under test.
    Spia(bolvmain& m, const platform::BoxSeam& scatole)
        : Interfacciafinestre(m), scatole(scatole), precedente(programma().ui) {
        programma().ui = this;
    }
    ~Spia() override { programma().ui = precedente; }
    // Records only at the first call, while scatoleprima is still -1, so later closings leave the
    // record alone. It then calls the base class, so the data windows still close as they would
    // without the spy.
    void chiudianalisi() override {
        if (scatoleprima < 0) {
            scatoleprima = int(scatole.shown().size());
            browseraperto = platform::registry().isOpen(QString::fromLatin1(nomi::archivio2));
        }
        Interfacciafinestre::chiudianalisi();
    }

    // The number of boxes shown when the data windows first closed. The test compares it with the
    // total shown less one, the final message.
    int scatoleprima = -1; // -1: never closed
    // Whether the browser was still registered as open at that first closing.
    bool browseraperto = false;

  private:
    const platform::BoxSeam& scatole;
    Interfaccia* precedente;
};

} // namespace

// Each slot builds its own program state through prova::Programmadiprova or prova::Avviato.
// prova::Finte takes the message, input, file and print requests and answers them from queues the
// test fills in the order the boxes appear.
class TestArchivio2 : public prova::Provafinestre {
    Q_OBJECT

  private slots:
    void apertura();
    void filtriesomme_data();
    void filtriesomme();
    void sommedistanzeecerchio();
    void passiaiestremi_data();
    void passiaiestremi();
    void vaiadata_data();
    void vaiadata();
    void vainumero_data();
    void vainumero();
    void stampa();
    void stampasufile();
    void scambiaesposta_data();
    void scambiaesposta();
    void scritturafallita();
    void cancella_data();
    void cancella();
    void modificadata_data();
    void modificadata();
    void modificadatasecoli_data();
    void modificadatasecoli();
    void vaiadatasecoli_data();
    void vaiadatasecoli();
    void numeroesalva();
    void numero_data();
    void numero();
    void numerosuggeriscedino();
    void numerodatastiera_data();
    void numerodatastiera();
    void chiusaprimadelmessaggio_data();
    void chiusaprimadelmessaggio();
    void modosettimanale();
    void archiviovuoto();
    void annoeinserimento();
};

// The menu entry and the toolbar key must both be enabled and must both open the browser. It is
// then opened once more to check what it shows first: the scroll range, the position label, the
// date, the filters and the headings of both grids.
void TestArchivio2::apertura() {
    prova::Avviato a;
    for (const char* voce : {"arcreadmenu", "archivio"}) {
        QAction* v = a.voce(voce);
        QVERIFY(v->isEnabled());
        v->trigger();
        QVERIFY(a.aperta(nomi::archivio2));
        platform::registry().close(QString::fromLatin1(nomi::archivio2));
    }
    a.voce("arcreadmenu")->trigger();
    QWidget* f = platform::registry().window(QString::fromLatin1(nomi::archivio2));
    const Stato& s = programma();
    const int n = s.numestrazioni;
    QCOMPARE(f->windowTitle(), QStringLiteral("Archivio Estrazioni"));
    QCOMPARE(barra(f)->minimum(), s.primaestrazione);
    QCOMPARE(barra(f)->maximum(), n);
    QCOMPARE(barra(f)->value(), s.ultimaestrazione);
    // Label5 gives the position and the total. Both are n here, because the view opens on
    // ultimaestrazione and the scroll value was just compared with it.
    QCOMPARE(testoetichetta(f, "Label5"), QStringLiteral(" %1 / %1").arg(n));
    QCOMPARE(testoetichetta(f, "Label4"),
             platform::formatDate(s.dateestrazioni[n], QStringLiteral("ddd dd.mm.yyyy")));
    auto* Combo1 = controllo<QComboBox>(f, "Combo1");
    QCOMPARE(Combo1->count(), NUMFILTRI);
    QCOMPARE(Combo1->itemText(44), QStringLiteral("Cifra 9/0"));
    QCOMPARE(Combo1->itemText(26), QStringLiteral("Decina 8"));
    QCOMPARE(controllo<QComboBox>(f, "Combo2")->count(), 10);
    platform::Grid* tabestr = griglia(f, "tabestr");
    QCOMPARE(tabestr->textMatrix(0, 6), QStringLiteral("somma"));
    QCOMPARE(tabestr->textMatrix(10, 0), QStringLiteral("Venezia"));
    QCOMPARE(tabestr->textMatrix(1, 1), QString::number(s.estr(n, 1, 1)));
    platform::Grid* sodi = griglia(f, "sodi");
    QCOMPARE(sodi->textMatrix(0, 10), QStringLiteral("4-5"));
    QCOMPARE(sodi->textMatrix(8, 0), QStringLiteral("Ro"));
    QCOMPARE(bottone(f, "Command7")->text(), QStringLiteral("  Sposta  Estrazione"));
}

// Each row sets Bari in draw 10 and expects the five cells the filter leaves, then the sum and the
// mean. The sum and mean take all five numbers whatever the filter hides. In "Decina 1" only 11,
// 19 and 15 show, yet 10 + 20 + 11 + 19 + 15 = 75 and 75 / 5 = 15,0. The sum has a leading blank
// and the mean a decimal comma.
void TestArchivio2::filtriesomme_data() {
    QTest::addColumn<int>("filtro");
    QTest::addColumn<QList<int>>("ruota"); // the five numbers of Bari
    QTest::addColumn<QStringList>("celle");
    QTest::addColumn<QString>("somma");
    QTest::addColumn<QString>("media");
    QTest::newRow("Tutti i numeri") << 0 << QList<int>{43, 44, 45, 46, 47}
                                    << QStringList{"43", "44", "45", "46", "47"} << " 225"
                                    << "45,0";
    QTest::newRow("Decina 1") << 19 << QList<int>{10, 20, 11, 19, 15}
                              << QStringList{"", "", "11", "19", "15"} << " 75"
                              << "15,0";
    // 90 + 1 + 44 + 3 + 89 = 227 and 227 / 5 = 45,4. Under "Pari" the odd 1, 3 and 89 are left
    // blank.
    QTest::newRow("Pari, sum 227")
        << 3 << QList<int>{90, 1, 44, 3, 89} << QStringList{"90", "", "44", "", ""} << " 227"
        << "45,4";
    // A wheel not drawn holds zeros. "Gemelli" shows them and "Dispari" leaves them blank; both
    // give sum 0 and mean 0,0.
    QTest::newRow("not drawn, Gemelli")
        << 2 << QList<int>{0, 0, 0, 0, 0} << QStringList{"0", "0", "0", "0", "0"} << " 0"
        << "0,0";
    QTest::newRow("not drawn, Dispari")
        << 4 << QList<int>{0, 0, 0, 0, 0} << QStringList{"", "", "", "", ""} << " 0"
        << "0,0";
}

void TestArchivio2::filtriesomme() {
    QFETCH(int, filtro);
    QFETCH(QList<int>, ruota);
    QFETCH(QStringList, celle);
    QFETCH(QString, somma);
    QFETCH(QString, media);
    // A ten-draw archive, so the browser opens on draw 10 and row 1 of tabestr shows the Bari set
    // here.
    auto img = prova::immaginediprova(10);
    for (int p = 1; p <= 5; ++p)
        prova::metti(img, 10, 1, p, ruota[p - 1]);
    prova::Programmadiprova p(img);
    archivio2 f(programma());
    controllo<QComboBox>(&f, "Combo1")->setCurrentIndex(filtro);
    platform::Grid* tabestr = griglia(&f, "tabestr");
    for (int c = 1; c <= 5; ++c)
        QCOMPARE(tabestr->textMatrix(1, c), celle[c - 1]);
    QCOMPARE(tabestr->textMatrix(1, 6), somma);
    QCOMPARE(tabestr->textMatrix(1, 7), media);

    // The delays of the draw, summed and averaged in place of the numbers.
    controllo<QComboBox>(&f, "Combo1")->setCurrentIndex(FILTRORITARDI);
    const Stato& s = programma();
    int ritardi = 0;
    for (int c = 1; c <= 5; ++c) {
        // The delays come from ritardiuscita, which is laid out like the archive and read with
        // indicearchivio, here for row 2 of draw 10. The grid's row 2 shows them one by one and
        // puts their total in the sum column through plainText.
        const int r = s.ritardiuscita[indicearchivio(10, 2, c)];
        QCOMPARE(tabestr->textMatrix(2, c), QString::number(r));
        ritardi += r;
    }
    QCOMPARE(tabestr->textMatrix(2, 6), platform::plainText(ritardi));
}

// The sodi columns hold the ten pairs of positions, 1-2 in column 1 up to 4-5 in column 10, so
// column 8 pairs positions 3 and 4. A sum past 90 loses 90: 45 + 90 = 135 shows as 45.
void TestArchivio2::sommedistanzeecerchio() {
    auto img = prova::immaginediprova(10);
    const int bari[] = {1, 89, 45, 90, 5}, roma[] = {1, 89, 50, 3, 4};
    for (int c = 1; c <= 5; ++c) {
        prova::metti(img, 10, 1, c, bari[c - 1]);
        prova::metti(img, 10, 8, c, roma[c - 1]);
    }
    prova::Programmadiprova p(img);
    archivio2 f(programma());
    platform::Grid* sodi = griglia(&f, "sodi");
    const QColor verde(0, 255, 0);
    QCOMPARE(sodi->textMatrix(1, 1), QStringLiteral(" 90")); // 1 + 89
    QCOMPARE(sodi->textMatrix(1, 8), QStringLiteral(" 45")); // 45 + 90
    QVERIFY(sodi->cellBackColor(1, 1) != verde);
    controllo<QCheckBox>(&f, "Check2")->setChecked(true);
    QCOMPARE(sodi->cellBackColor(1, 1), verde);
    controllo<QCheckBox>(&f, "Check1")->setChecked(true);
    QCOMPARE(sodi->cellBackColor(8, 1), verde); // 90 on Roma too, same column

    // Option1(1) switches the table from sums to distances, and the rows expect plain differences
    // of the two numbers. In column 5 the pair (89, 45) gives 44, and in column 7 the pair (89, 5)
    // gives 84.
    controllo<QRadioButton>(&f, "Option1(1)")->click();
    QCOMPARE(testoetichetta(&f, "Label1(1)"), QStringLiteral("Distanze tra gli estratti"));
    QCOMPARE(sodi->textMatrix(1, 3), QStringLiteral(" 89")); // |1 - 90|
    QCOMPARE(sodi->textMatrix(1, 5), QStringLiteral(" 44"));
    QCOMPARE(sodi->textMatrix(1, 7), QStringLiteral(" 84"));
    QCOMPARE(sodi->textMatrix(1, 8), QStringLiteral(" 45")); // 45 - 90
    controllo<QCheckBox>(&f, "Check1")->setChecked(false);
    QVERIFY(sodi->cellBackColor(1, 8) != verde);
    controllo<QCheckBox>(&f, "Check3")->setChecked(true);
    QCOMPARE(sodi->cellBackColor(1, 8), verde);

    // The circle of the wheel chosen.
    auto* cerchio = controllo<Cerchio>(&f, "Picture1");
    QCOMPARE(cerchio->vertici()[0].x, puntocerchio(90).x);
    // Combo2 picks the wheel the circle draws. Index 7 is Roma, the eighth wheel, whose polygon
    // here starts at 89 and has its fifth vertex at 1.
    controllo<QComboBox>(&f, "Combo2")->setCurrentIndex(7);
    QCOMPARE(cerchio->vertici()[0].x, puntocerchio(89).x);
    QCOMPARE(cerchio->vertici()[4].y, puntocerchio(1).y);

    // Only the draw grid: the table empties and stays so while the draw changes.
    auto* Check4 = controllo<QCheckBox>(&f, "Check4");
    // Check4 leaves only the draw grid. The sodi table, its headings and label go blank and the
    // option buttons are disabled. They stay so when the view moves to draw 9, while the circle
    // follows Roma of the draw now shown.
    Check4->setChecked(true);
    QCOMPARE(sodi->textMatrix(1, 1), QString());
    QCOMPARE(sodi->textMatrix(0, 1), QString());
    QCOMPARE(testoetichetta(&f, "Label1(1)"), QString());
    QVERIFY(!controllo<QRadioButton>(&f, "Option1(0)")->isEnabled());
    barra(&f)->setValue(9);
    QCOMPARE(sodi->textMatrix(1, 1), QString());
    QCOMPARE(cerchio->vertici()[0].x,
             poligonocerchio({programma().estr(9, 8, 1), programma().estr(9, 8, 2),
                              programma().estr(9, 8, 3), programma().estr(9, 8, 4),
                              programma().estr(9, 8, 5)})[0]
                 .x);
    Check4->setChecked(false);
    QCOMPARE(sodi->textMatrix(0, 1), QStringLiteral("1-2"));
    QCOMPARE(testoetichetta(&f, "Label1(1)"), QStringLiteral("Differenze tra gli estratti"));
}

// A negative start counts back from the last draw as n + 1 + da, so -1 is n and -49 is n - 48. The
// row names give Command9 keys 0 to 3 as <, <<, >> and >. The long steps stop at the ends: << from
// 50 lands on 1, and >> from n - 48 lands on n.
void TestArchivio2::passiaiestremi_data() {
    QTest::addColumn<int>("da");
    QTest::addColumn<int>("indice");
    QTest::addColumn<int>("a"); // -1: the last draw held
    QTest::newRow("< on the first draw") << 1 << 0 << 1;
    QTest::newRow("<< within 50 of the first") << 50 << 1 << 1;
    QTest::newRow(">> within 49 of the last") << -49 << 2 << -1;
    QTest::newRow("> on the last draw") << -1 << 3 << -1;
    QTest::newRow("> inside") << 7 << 3 << 8;
}

void TestArchivio2::passiaiestremi() {
    QFETCH(int, da);
    QFETCH(int, indice);
    QFETCH(int, a);
    prova::Programmadiprova p;
    const int n = programma().numestrazioni;
    archivio2 f(programma());
    barra(&f)->setValue(da < 0 ? n + 1 + da : da);
    bottone(&f, nomecontrollo(QStringLiteral("Command9"), indice))->click();
    const int attesa = a < 0 ? n + 1 + a : a;
    QCOMPARE(barra(&f)->value(), attesa);
    QCOMPARE(testoetichetta(&f, "Label5"), QStringLiteral(" %1 / %2").arg(attesa).arg(n));
}

// The test archive's draws fall on Saturdays from 1 January 1938, so slot 1 is 01.01, slot 2 is
// 08.01 and slot 3 is 15.01. Sunday 09.01 lands on slot 2. Days, months and years may be split by
// /, . or -.
void TestArchivio2::vaiadata_data() {
    QTest::addColumn<QString>("risposta");
    QTest::addColumn<int>("slot"); // 0: stays
    QTest::addColumn<QString>("messaggio");
    const QString nontrovata = QStringLiteral(
        "Estrazione non trovata. Verificare che la data immessa rientri nei limiti indicati. "
        "Settare eventualmente un diverso punto di inizio per l'archivio estrazioni.");
    // Saturdays from 1 January 1938.
    QTest::newRow("first draw") << "01/01/1938" << 1 << "";
    QTest::newRow("points, a day near") << "09.01.1938" << 2 << "";
    QTest::newRow("hyphens") << "15-01-1938" << 3 << "";
    // An empty answer is a cancel and shows nothing more. A year with no draw and an impossible
    // date each give one message and leave the view where it was.
    QTest::newRow("cancelled") << "" << 0 << "";
    QTest::newRow("no such year") << "01/01/1950" << 0 << nontrovata;
    QTest::newRow("not a date") << "01/99/9999" << 0 << DATANONVALIDA;
}

void TestArchivio2::vaiadata() {
    QFETCH(QString, risposta);
    QFETCH(int, slot);
    QFETCH(QString, messaggio);
    prova::Programmadiprova p;
    prova::Finte finte;
    archivio2 f(programma());
    const int prima = barra(&f)->value();
    finte.scatole.queueInput(risposta);
    bottone(&f, "Command2")->click();
    QCOMPARE(barra(&f)->value(), slot ? slot : prima);
    const auto& mostrate = finte.scatole.shown();
    QCOMPARE(mostrate.first().title, QStringLiteral("Vai alla data..."));
    // The prompt names the range from the first draw's date to the date of the last draw held,
    // both as dd.mm.yyyy.
    QVERIFY(mostrate.first().text.endsWith(
        QStringLiteral(" (Il valore deve essere compreso tra "
                       "01.01.1938 e ") +
        platform::formatDate(programma().dateestrazioni[programma().numestrazioni],
                             QStringLiteral("dd.mm.yyyy")) +
        QStringLiteral(") :")));
    // Every box after the prompt is a message, so mid(1) drops the prompt.
    QCOMPARE(finte.scatole.texts().mid(1),
             messaggio.isEmpty() ? QStringList{} : QStringList{messaggio});
}

// With primaestrazione at 4, a 3 is refused as coming before the start. A 0 and a -1 get that
// message and then the one on negative values, so zero counts as negative there. 99999 is past the
// draws held.
void TestArchivio2::vainumero_data() {
    QTest::addColumn<QString>("risposta");
    QTest::addColumn<int>("slot"); // 0: stays; -1 the last draw
    QTest::addColumn<QStringList>("messaggi");
    const QString prima = QStringLiteral(
        "Valore non compreso nell'intervallo indicato.\rNon si possono visualizzare estrazioni "
        "precedenti a quella settata come iniziale.");
    QTest::newRow("a draw") << "5" << 5 << QStringList{};
    QTest::newRow("negative") << "-1" << 0
                              << QStringList{prima, "E' stato inserito un valore negativo."};
    QTest::newRow("zero") << "0" << 0
                          << QStringList{prima, "E' stato inserito un valore negativo."};
    QTest::newRow("before the first") << "3" << 0 << QStringList{prima};
    QTest::newRow("beyond the last") << "99999" << 0
                                     << QStringList{"E' stato inserito un valore che eccede il "
                                                    "numero di estrazioni memorizzate."};
    QTest::newRow("cancelled") << "" << 0 << QStringList{};
}

void TestArchivio2::vainumero() {
    QFETCH(QString, risposta);
    QFETCH(int, slot);
    QFETCH(QStringList, messaggi);
    prova::Programmadiprova p;
    // Set before the browser is built, so its range and its prompt both start at 4.
    programma().primaestrazione = 4;
    prova::Finte finte;
    archivio2 f(programma());
    const int prima = barra(&f)->value();
    finte.scatole.queueInput(risposta);
    bottone(&f, "Command3")->click();
    QCOMPARE(barra(&f)->value(), slot ? slot : prima);
    QCOMPARE(finte.scatole.shown().first().text,
             QStringLiteral("Inserisci il numero dell'estrazione dell'archivio che vuoi "
                            "visualizzare (valore compreso tra  4 e  %1) :")
                 .arg(programma().numestrazioni));
    QCOMPARE(finte.scatole.texts().mid(1), messaggi);
}

// Bari in draw 10 is 1, 89, 45, 90, 5, and "Dispari" hides the even 90. The print follows the grid
// as filtered, with two-digit numbers and a blank where a cell is empty. Its twelve lines are the
// heading, a blank line and the ten wheels.
void TestArchivio2::stampa() {
    auto img = prova::immaginediprova(10);
    const int bari[] = {1, 89, 45, 90, 5};
    for (int c = 1; c <= 5; ++c)
        prova::metti(img, 10, 1, c, bari[c - 1]);
    prova::Programmadiprova p(img);
    prova::Finte finte;
    archivio2 f(programma());
    controllo<QComboBox>(&f, "Combo1")->setCurrentIndex(4); // "Dispari"
    bottone(&f, "Command1")->click();
    QCOMPARE(finte.stampe.jobs().size(), size_t(1));
    const auto& job = finte.stampe.jobs().front();
    QVERIFY(job.ended);
    const QStringList righe = job.lines();
    QCOMPARE(righe.size(), 12);
    QCOMPARE(righe[0], QStringLiteral("Estrazione di ") + testoetichetta(&f, "Label4"));
    QCOMPARE(righe[1], QString());
    // What the grid shows, filter included, at columns 13, 16, 19, 22 and 25.
    QCOMPARE(righe[2], QStringLiteral("Bari        01 89 45    05"));

    finte.stampe.setNoPrinter(true); // and no PDF file chosen: nothing printed, nothing said
    bottone(&f, "Command1")->click();
    // The job count stays at one: the second click printed nothing.
    QCOMPARE(finte.stampe.jobs().size(), size_t(1));
    QVERIFY(finte.scatole.shown().isEmpty());
}

// With stampasufile set, each print asks for a text file, offering the draw's Label4 text plus
// ".txt" as the name. The same file is chosen twice, so the second print asks whether to append,
// and Yes is queued for that question.
void TestArchivio2::stampasufile() {
    prova::Programmadiprova p;
    programma().stampasufile = true;
    prova::Finte finte;
    archivio2 f(programma());
    const QString file = p.percorso(QStringLiteral("estrazione.txt"));
    finte.file.queueChoice(file);
    finte.file.queueChoice(file);
    finte.scatole.queueAnswer(Answer::Yes);
    bottone(&f, "Command1")->click();
    bottone(&f, "Command1")->click();
    QCOMPARE(finte.file.requests().size(), 2);
    for (const auto& r : finte.file.requests()) {
        QCOMPARE(r.title, QStringLiteral("Salva estrazione su file di testo"));
        QCOMPARE(r.fileName, testoetichetta(&f, "Label4") + QStringLiteral(".txt"));
    }
    QCOMPARE(finte.scatole.texts(),
             QStringList{QStringLiteral("Il file esiste già. Appendere l'estrazione al file ?")});
    QFile letto(file);
    QVERIFY(letto.open(QIODevice::ReadOnly));
    // Each print is 16 lines ending in \r\n, so two prints split into 33 pieces with the last one
    // empty. Each block opens with 28 dashes, has the heading on its second line and another dash
    // line on its fourteenth, and the second block starts at piece 16.
    const QStringList righe = QString::fromUtf8(letto.readAll()).split(QStringLiteral("\r\n"));
    QCOMPARE(righe.size(), 2 * 16 + 1);
    QCOMPARE(righe[0], QString(28, QLatin1Char('-')));
    QCOMPARE(righe[1], QStringLiteral("Estrazione di ") + testoetichetta(&f, "Label4"));
    QCOMPARE(righe[13], QString(28, QLatin1Char('-')));
    QCOMPARE(righe[16], righe[0]);
}

// ordine lists, for each slot of the written file, the original draw now held there. Moving 10 to
// 5 puts draw 10 at slot 5 and shifts draws 5 to 9 down one. Moving 5 to 10 puts draw 5 last and
// shifts draws 6 to 10 up one. A swap of a draw with itself still writes once.
void TestArchivio2::scambiaesposta_data() {
    QTest::addColumn<QString>("comando");
    QTest::addColumn<Answer>("conferma");
    QTest::addColumn<QStringList>("valori");
    QTest::addColumn<QList<int>>("ordine"); // empty: nothing written
    QTest::addColumn<QString>("messaggio");
    const QString scambiato = QStringLiteral("L'archivio è stato modificato e le modifiche sono "
                                             "state salvate. Il programma provvederà ora alla sua "
                                             "rilettura.");
    const QString fuori =
        QStringLiteral("Un valore inserito non rientra nell'intervallo specificato");
    QTest::newRow("swap 2 and 7") << "Command6" << Answer::Yes << QStringList{"2", "7"}
                                  << QList<int>{1, 7, 3, 4, 5, 6, 2, 8, 9, 10} << scambiato;
    QTest::newRow("swap with itself") << "Command6" << Answer::Yes << QStringList{"4", "4"}
                                      << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << scambiato;
    QTest::newRow("move 10 to 5") << "Command7" << Answer::Yes << QStringList{"10", "5"}
                                  << QList<int>{1, 2, 3, 4, 10, 5, 6, 7, 8, 9} << MODIFICATO;
    QTest::newRow("move 5 to 10") << "Command7" << Answer::Yes << QStringList{"5", "10"}
                                  << QList<int>{1, 2, 3, 4, 6, 7, 8, 9, 10, 5} << MODIFICATO;
    QTest::newRow("swap beyond the last")
        << "Command6" << Answer::Yes << QStringList{"2", "11"} << QList<int>{} << fuori;
    QTest::newRow("move cancelled")
        << "Command7" << Answer::Yes << QStringList{"", "3"} << QList<int>{} << fuori;
    QTest::newRow("swap: No") << "Command6" << Answer::No << QStringList{} << QList<int>{} << "";
}

void TestArchivio2::scambiaesposta() {
    QFETCH(QString, comando);
    QFETCH(Answer, conferma);
    QFETCH(QStringList, valori);
    QFETCH(QList<int>, ordine);
    QFETCH(QString, messaggio);
    prova::Programmadiprova p(prova::immaginediprova(10));
    prova::Finte finte;
    archivio2 f(programma());
    finte.scatole.queueAnswer(conferma);
    for (const QString& v : valori)
        finte.scatole.queueInput(v);
    bottone(&f, comando)->click();
    const QStringList testi = finte.scatole.texts();
    // One box is the confirmation, one is shown for each value queued, and one is the closing
    // message. In "move cancelled" the empty first answer is still followed by the second box
    // before the range message.
    QCOMPARE(testi.size(), 1 + valori.size() + (messaggio.isEmpty() ? 0 : 1));
    if (!messaggio.isEmpty()) QCOMPARE(testi.last(), messaggio);
    // Exactly one write when the order changes and none otherwise; with no write, the file must be
    // as it was.
    QCOMPARE(scritture(p.registro), ordine.isEmpty() ? 0 : 1);
    if (ordine.isEmpty()) {
        QVERIFY(p.archiviointatto());
        return;
    }
    const auto file = prova::byte(p.cartella.leggi(QStringLiteral("archivio.dat")));
    for (int i = 0; i < ordine.size(); ++i)
        QCOMPARE(slot(file, i + 1), slot(p.archivio, ordine[i]));
    QCOMPARE(file[indicearchivio(11, 0, 1)], uint8_t(0)); // the end of the archive is kept
    // The archive read back still holds ten draws.
    QCOMPARE(programma().numestrazioni, 10);
}

// The program folder is set to one that does not exist, so the write fails. The three boxes are
// the confirmation and the two slots, with no success message after them. One warning is logged,
// and the draws in memory and on disk are as before.
void TestArchivio2::scritturafallita() {
    prova::Programmadiprova p(prova::immaginediprova(10));
    prova::Finte finte;
    archivio2 f(programma());
    const auto estrazioni = programma().estrazioni;
    programma().cartellaprogramma = p.percorso(QStringLiteral("non-esiste")).toStdString();
    finte.scatole.queueAnswer(Answer::Yes);
    finte.scatole.queueInput(QStringLiteral("2"));
    finte.scatole.queueInput(QStringLiteral("7"));
    bottone(&f, "Command6")->click();
    // The failure is told and nothing is announced as done.
    QCOMPARE(p.registro.avvisi.size(), size_t(1));
    QCOMPARE(finte.scatole.texts().size(), 3);
    QCOMPARE(programma().estrazioni, estrazioni);
    QVERIFY(p.archiviointatto());
}

// After deleting draw c, the draws before it keep their slots and those after it move down one.
// With c = 4, file slot 4 holds draw 5 and slot 9 holds draw 10. A zero date byte in slot 10 marks
// the new end at nine draws.
void TestArchivio2::cancella_data() {
    QTest::addColumn<int>("c");
    QTest::newRow("in the middle") << 4;
    QTest::newRow("the last") << 10;
}

void TestArchivio2::cancella() {
    QFETCH(int, c);
    prova::Programmadiprova p(prova::immaginediprova(10));
    prova::Finte finte;
    archivio2 f(programma());
    barra(&f)->setValue(c);
    finte.scatole.queueAnswer(Answer::Yes);
    bottone(&f, "Command4")->click();
    QCOMPARE(scritture(p.registro), 1);
    QCOMPARE(finte.scatole.texts().last(), MODIFICATO);
    QVERIFY(finte.scatole.texts().first().endsWith(
        QStringLiteral("Procedere con la cancellazione dell'estrazione visualizzata (n. %1)?")
            .arg(c)));
    const auto file = prova::byte(p.cartella.leggi(QStringLiteral("archivio.dat")));
    for (int d = 1; d <= 9; ++d)
        QCOMPARE(slot(file, d), slot(p.archivio, d < c ? d : d + 1));
    QCOMPARE(file[indicearchivio(10, 0, 1)], uint8_t(0));
    QCOMPARE(programma().numestrazioni, 9);
}

// riga0 is the date row written as day, month, year within the century and century, so 2001
// becomes 1 and 20. Each row's two-digit year takes the century that puts it nearest 1938. So 39
// is 1939, and 97 is 1897 (41 years off) rather than 1997 (59 off), which falls before draw 9's
// date.
void TestArchivio2::modificadata_data() {
    QTest::addColumn<QStringList>("risposte"); // the day, month and year typed
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<QList<int>>("riga0"); // day, month, year, century written; empty: none
    QTest::newRow("2001") << QStringList{"12", "3", "2001"} << MODIFICATO
                          << QList<int>{12, 3, 1, 20};
    QTest::newRow("39 beside 1938 is 1939")
        << QStringList{"12", "3", "39"} << MODIFICATO << QList<int>{12, 3, 39, 19};
    QTest::newRow("97 beside 1938 is 1897, before draw 9: No")
        << QStringList{"5", "6", "97"} << FUORIORDINE << QList<int>{};
    QTest::newRow("day cancelled") << QStringList{"", "3", "2001"} << "" << QList<int>{};
    QTest::newRow("year cancelled") << QStringList{"12", "3", ""} << "" << QList<int>{};
    QTest::newRow("day 0") << QStringList{"0", "3", "2001"} << DATANONVALIDA << QList<int>{};
    QTest::newRow("31 February") << QStringList{"31", "2", "1990"} << DATANONVALIDA << QList<int>{};
    QTest::newRow("not a number") << QStringList{"x", "3", "1990"} << DATANONVALIDA << QList<int>{};
}

void TestArchivio2::modificadata() {
    QFETCH(QStringList, risposte);
    QFETCH(QString, messaggio);
    QFETCH(QList<int>, riga0);
    prova::Programmadiprova p(prova::immaginediprova(10));
    prova::Finte finte;
    archivio2 f(programma());
    finte.scatole.queueAnswer(Answer::Yes);
    for (const QString& r : risposte)
        finte.scatole.queueInput(r);
    bottone(&f, "Command11")->click();
    const auto& mostrate = finte.scatole.shown();
    // mostrate[0] is the first question, and [1] to [3] are the day, month and year boxes.
    // mostrate[3] is checked in every row, so the year box is shown even after the day box is
    // cancelled. Messages start at index 4.
    QCOMPARE(mostrate[0].text, QStringLiteral("Si desidera modificare la data dell'estrazione "
                                              "visualizzata (n. 10)?"));
    QCOMPARE(mostrate[3].title, QStringLiteral("Anno"));
    QCOMPARE(mostrate[3].text, QStringLiteral("Immettere l'anno  della nuova data:"));
    QCOMPARE(finte.scatole.texts().mid(4),
             messaggio.isEmpty() ? QStringList{} : QStringList{messaggio});
    // A redate that is refused or cancelled writes nothing.
    if (riga0.isEmpty()) {
        QVERIFY(p.archiviointatto());
        QCOMPARE(scritture(p.registro), 0);
        return;
    }
    const auto file = prova::byte(p.cartella.leggi(QStringLiteral("archivio.dat")));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(int(file[indicearchivio(10, 0, i + 1)]), riga0[i]);
}

// The immaginesecoli draws span several centuries; by dopo4, draw 4 is dated 09.01.1999. Redating
// draw 3 to 06.01.2026 would put it after draw 4, so the order question comes first, and the date
// is written only on Yes.
void TestArchivio2::modificadatasecoli_data() {
    QTest::addColumn<int>("d"); // the draw redated
    QTest::addColumn<QStringList>("risposte");
    QTest::addColumn<QString>("ordine"); // the question on the archive's order; empty: none
    QTest::addColumn<bool>("si");        // its answer
    QTest::addColumn<QDate>("data");     // the date written; null: none
    const QString dopo4 = QString::fromUtf8(
        "La data 06.01.2026 non è precedente a quella dell'estrazione n. 4 (09.01.1999), che la "
        "segue nell'archivio: le estrazioni non sarebbero più in ordine di data.\rProcedere "
        "comunque?");
    QTest::newRow("26 beside 2026")
        << 6 << QStringList{"29", "8", "26"} << "" << false << QDate(2026, 8, 29);
    QTest::newRow("99 beside 1999")
        << 4 << QStringList{"10", "1", "99"} << "" << false << QDate(1999, 1, 10);
    QTest::newRow("39 beside 1938")
        << 2 << QStringList{"1", "1", "39"} << "" << false << QDate(1939, 1, 1);
    QTest::newRow("1890 typed whole")
        << 1 << QStringList{"5", "1", "1890"} << "" << false << QDate(1890, 1, 5);
    QTest::newRow("past the next draw: No")
        << 3 << QStringList{"6", "1", "2026"} << dopo4 << false << QDate();
    QTest::newRow("past the next draw: Yes")
        << 3 << QStringList{"6", "1", "2026"} << dopo4 << true << QDate(2026, 1, 6);
}

// A two-digit year is read beside the date of the draw redated; a date out of the archive's
// order is asked about first, with No as the default, and No writes nothing.
void TestArchivio2::modificadatasecoli() {
    QFETCH(int, d);
    QFETCH(QStringList, risposte);
    QFETCH(QString, ordine);
    QFETCH(bool, si);
    QFETCH(QDate, data);
    prova::Programmadiprova p(prova::immaginesecoli());
    prova::Finte finte;
    archivio2 f(programma());
    barra(&f)->setValue(d);
    finte.scatole.queueAnswer(Answer::Yes);
    for (const QString& r : risposte)
        finte.scatole.queueInput(r);
    // The answer to the order question is queued last, after the three inputs; rows that raise no
    // such question leave it unused.
    finte.scatole.queueAnswer(si ? Answer::Yes : Answer::No);
    bottone(&f, "Command11")->click();
    const auto& mostrate = finte.scatole.shown();
    if (!ordine.isEmpty()) {
        QCOMPARE(mostrate.value(4).text, ordine);
        QCOMPARE(mostrate.value(4).title, QStringLiteral("Modifica data"));
        QCOMPARE(mostrate.value(4).defaultButton, Answer::No);
    }
    if (data.isNull()) {
        // Five boxes: the first question, the three inputs and the order question answered No,
        // with nothing after them.
        QCOMPARE(mostrate.size(), 5);
        QVERIFY(p.archiviointatto());
        return;
    }
    QCOMPARE(finte.scatole.texts().last(), MODIFICATO);
    const auto file = prova::byte(p.cartella.leggi(QStringLiteral("archivio.dat")));
    const QList<int> riga0 = {file[indicearchivio(d, 0, 1)], file[indicearchivio(d, 0, 2)],
                              file[indicearchivio(d, 0, 3)], file[indicearchivio(d, 0, 4)]};
    // Stored as day, month, year % 100 and year / 100, so 29.08.2026 becomes 29, 8, 26, 20.
    QCOMPARE(riga0, (QList<int>{data.day(), data.month(), data.year() % 100, data.year() / 100}));
}

// By the row names, a two-digit year is read beside the last draw's 2026. So 99 is 1999 (27 years
// off) rather than 2099, and 38 is 2038, which matches no draw.
void TestArchivio2::vaiadatasecoli_data() {
    QTest::addColumn<QString>("risposta");
    QTest::addColumn<int>("slot"); // 0: not found
    QTest::newRow("26 beside 2026") << "26/08/26" << 6;
    QTest::newRow("99 beside 2026 is 1999") << "06/01/99" << 3;
    QTest::newRow("1890 typed whole") << "04/01/1890" << 1;
    QTest::newRow("1938 typed whole") << "31/12/1938" << 2;
    QTest::newRow("38 beside 2026 is 2038") << "31/12/38" << 0;
}

// "Vai a data" reads a two-digit year beside the last draw, and its prompt says which years
// are to be typed whole.
void TestArchivio2::vaiadatasecoli() {
    QFETCH(QString, risposta);
    QFETCH(int, slot);
    prova::Programmadiprova p(prova::immaginesecoli());
    prova::Finte finte;
    archivio2 f(programma());
    // The view starts on draw 4, so a date not found leaves it on 4, which is what a row's slot 0
    // compares with.
    barra(&f)->setValue(4);
    finte.scatole.queueInput(risposta);
    bottone(&f, "Command2")->click();
    QCOMPARE(barra(&f)->value(), slot ? slot : 4);
    QVERIFY(finte.scatole.shown().first().text.contains(
        QStringLiteral("\rGli anni antecedenti il 1976 vanno indicati per esteso (es: 1890)\r")));
    // A date that is not found adds one message after the prompt.
    QCOMPARE(finte.scatole.texts().size(), slot ? 1 : 2);
}

void TestArchivio2::numeroesalva() {
    prova::Programmadiprova p(prova::immaginediprova(10));
    prova::Finte finte;
    archivio2 f(programma());
    platform::Grid* tabestr = griglia(&f, "tabestr");
    const Stato& s = programma();

    // "Salva Archivio" with nothing edited writes nothing.
    bottone(&f, "Command12")->click();
    // With nothing edited, "Salva Archivio" only says there is nothing to save, and nothing is
    // written.
    QCOMPARE(finte.scatole.texts(),
             QStringList{QStringLiteral("Nessuna modifica e' stata apportata all'archivio, per "
                                        "cui non e' necessario salvare.")});
    finte.scatole.clearShown();

    // The sum and the mean are not numbers to edit; the names and the header neither.
    emit tabestr->cellDoubleClicked(3, 6);
    emit tabestr->cellDoubleClicked(3, 7);
    emit tabestr->cellDoubleClicked(0, 2);
    emit tabestr->cellDoubleClicked(3, 0);
    QCOMPARE(finte.scatole.texts(),
             QStringList{QStringLiteral("Non vorrai mica modificare la somma!!!")});
    finte.scatole.clearShown();

    // A value out of range changes nothing.
    finte.scatole.queueAnswer(Answer::Yes);
    // 91 is past the highest number, so the value is refused after the confirmation.
    finte.scatole.queueInput(QStringLiteral("91"));
    emit tabestr->cellDoubleClicked(3, 2);
    QCOMPARE(finte.scatole.texts().last(), QStringLiteral("Valore immesso non valido."));
    finte.scatole.clearShown();

    // A number not on the wheel, typed with a blank before it.
    const auto sullaruota = [&](int n) {
        for (int c = 1; c <= 5; ++c)
            if (s.estr(10, 3, c) == n) return true;
        return false;
    };
    int nuovo = 1;
    while (sullaruota(nuovo))
        ++nuovo;
    finte.scatole.queueAnswer(Answer::Yes);
    // The leading blank is accepted and kept.
    finte.scatole.queueInput(QStringLiteral(" %1").arg(nuovo));
    emit tabestr->cellDoubleClicked(3, 2);
    const auto& mostrate = finte.scatole.shown();
    QCOMPARE(mostrate[0].title, QStringLiteral("Modifica di estratto"));
    QCOMPARE(mostrate[0].icon, platform::Icon::Critical);
    // The question quotes the number in the archive image, the value before the edit, and the
    // wheel's name.
    QCOMPARE(mostrate[0].text, QStringLiteral("Modificare questo numero? (") +
                                   platform::plainText(p.archivio[indicearchivio(10, 3, 2)]) +
                                   QStringLiteral(" su Firenze )"));
    QCOMPARE(s.estr(10, 3, 2), nuovo);
    // The grid keeps the text as typed, blank included.
    QCOMPARE(tabestr->textMatrix(3, 2), QStringLiteral(" %1").arg(nuovo));
    QVERIFY(p.archiviointatto()); // in memory only
    finte.scatole.clearShown();

    // The save asks first, with Yes queued, then writes once; the file gets the new number at draw
    // 10, Firenze, position 2.
    finte.scatole.queueAnswer(Answer::Yes);
    bottone(&f, "Command12")->click();
    QCOMPARE(finte.scatole.shown().first().title, QStringLiteral("Salva Archivio"));
    QCOMPARE(finte.scatole.texts().last(), MODIFICATO);
    QCOMPARE(scritture(p.registro), 1);
    const auto file = prova::byte(p.cartella.leggi(QStringLiteral("archivio.dat")));
    QCOMPARE(int(file[indicearchivio(10, 3, 2)]), nuovo);
}

void TestArchivio2::numero_data() {
    QTest::addColumn<Answer>("conferma");
    QTest::addColumn<QList<int>>("ruota");  // Firenze in the draw shown, before the edit
    QTest::addColumn<int>("c");             // the position edited
    QTest::addColumn<QString>("risposta");  // null: the input box cancelled
    QTest::addColumn<int>("atteso");        // the number stored; -1: nothing changed
    QTest::addColumn<QString>("messaggio"); // the last box; empty: none after the input
    // Firenze of draw 10 is set to these numbers, so 30 is already on the wheel and 60 is not.
    const QList<int> estratta = {10, 20, 30, 40, 50};
    QTest::newRow("No") << Answer::No << estratta << 2 << "60" << -1 << "";
    QTest::newRow("cancelled") << Answer::Yes << estratta << 2 << QString() << -1 << "";
    QTest::newRow("empty") << Answer::Yes << estratta << 2 << "" << -1 << "";
    // Letters, a digit of another script, hexadecimal, a run of points, trailing letters, numbers
    // past 90 and negatives are each refused with NONVALIDO.
    for (const char* nonnumero : {"abc", "٣", "0x10", "....", "12abc", "91", "-1"})
        QTest::addRow("%s", nonnumero)
            << Answer::Yes << estratta << 2 << QString::fromUtf8(nonnumero) << -1 << NONVALIDO;
    QTest::newRow("a number of the wheel")
        << Answer::Yes << estratta << 2 << "30" << -1
        << QStringLiteral("Il numero 30 è già presente sulla ruota di Firenze di questa "
                          "estrazione: il valore non è stato modificato.");
    QTest::newRow("a new number") << Answer::Yes << estratta << 2 << " 60" << 60
                                  << NUMEROMODIFICATO;
    // Zero is accepted and stored, as are the leading blank and a number on a wheel not drawn.
    QTest::newRow("0") << Answer::Yes << estratta << 2 << "0" << 0 << NUMEROMODIFICATO;
    QTest::newRow("the first number of a wheel not drawn")
        << Answer::Yes << QList<int>{0, 0, 0, 0, 0} << 1 << "5" << 5 << NUMEROMODIFICATO;
}

// The question's default is No; what is refused changes nothing in memory, in the grid or
// in the file, and leaves nothing for "Salva Archivio" to save.
void TestArchivio2::numero() {
    QFETCH(Answer, conferma);
    QFETCH(QList<int>, ruota);
    QFETCH(int, c);
    QFETCH(QString, risposta);
    QFETCH(int, atteso);
    QFETCH(QString, messaggio);
    prova::Programmadiprova p(prova::immaginediprova(10));
    Stato& s = programma();
    // Firenze is set in memory before the browser is built, so the grid shows it. The copy of
    // estrazioni taken next is the state every refused edit must leave.
    for (int q = 1; q <= 5; ++q)
        s.estr(10, 3, q) = static_cast<int16_t>(ruota[q - 1]);
    const auto estrazioni = s.estrazioni;
    prova::Finte finte;
    archivio2 f(s);
    platform::Grid* tabestr = griglia(&f, "tabestr");
    const QString cella = tabestr->textMatrix(3, c);
    finte.scatole.queueAnswer(conferma);
    // A null answer queues no input, so the input box is cancelled.
    if (!risposta.isNull()) finte.scatole.queueInput(risposta);
    emit tabestr->cellDoubleClicked(3, c);

    const auto& mostrate = finte.scatole.shown();
    QCOMPARE(mostrate[0].title, QStringLiteral("Modifica di estratto"));
    QCOMPARE(mostrate[0].defaultButton, Answer::No);
    // One box when the answer is No; otherwise the question and the input box, plus a message when
    // the row expects one.
    QCOMPARE(mostrate.size(), conferma == Answer::No ? 1 : messaggio.isEmpty() ? 2 : 3);
    if (conferma == Answer::Yes)
        QCOMPARE(mostrate[1].text, QStringLiteral("Immettere il nuovo valore: "));
    if (!messaggio.isEmpty()) QCOMPARE(mostrate.last().text, messaggio);
    // Even an accepted number writes nothing; the file waits for "Salva Archivio".
    QCOMPARE(scritture(p.registro), 0);
    QVERIFY(p.archiviointatto());
    if (atteso >= 0) {
        QCOMPARE(s.estr(10, 3, c), atteso);
        QCOMPARE(tabestr->textMatrix(3, c), risposta);
        return;
    }
    QCOMPARE(s.estrazioni, estrazioni);
    QCOMPARE(tabestr->textMatrix(3, c), cella);
    // After a refused edit, "Salva Archivio" finds nothing to save.
    finte.scatole.clearShown();
    bottone(&f, "Command12")->click();
    QCOMPARE(finte.scatole.texts(), QStringList{NESSUNAMODIFICA});
}

// The real question box: Enter gives its default, No, and no value is asked for.
void TestArchivio2::numerosuggeriscedino() {
    prova::Programmadiprova p(prova::immaginediprova(10));
    const auto estrazioni = programma().estrazioni;
    archivio2 f(programma());
    f.show();
    bool nodefault = false, chiestovalore = false;
    QTimer tasti;
    // The timer fires every 10 ms inside the modal box's own event loop, which runs during the
    // emit. For a message box it records whether No is the default and presses Return. If an input
    // dialog ever shows, a value was asked for. The timer stops once the emit returns.
    connect(&tasti, &QTimer::timeout, &f, [&] {
        QWidget* modale = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modale)) {
            nodefault = box->defaultButton() == box->button(QMessageBox::No);
            QTest::keyClick(box, Qt::Key_Return);
        } else if (auto* valore = qobject_cast<QInputDialog*>(modale)) {
            chiestovalore = true;
            QTest::keyClick(valore, Qt::Key_Return);
        }
    });
    tasti.start(10);
    emit griglia(&f, "tabestr")->cellDoubleClicked(3, 2);
    tasti.stop();
    QVERIFY(nodefault);
    QVERIFY(!chiestovalore);
    QCOMPARE(programma().estrazioni, estrazioni);
}

void TestArchivio2::numerodatastiera_data() {
    QTest::addColumn<int>("tasto");
    QTest::addColumn<int>("c"); // the current cell's column, on Firenze
    QTest::addColumn<QStringList>("scatole");
    const QStringList modifica = {QStringLiteral("Modificare questo numero? ( 20 su Firenze )"),
                                  QStringLiteral("Immettere il nuovo valore: "), NUMEROMODIFICATO};
    QTest::newRow("Return") << int(Qt::Key_Return) << 2 << modifica;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << 2 << modifica;
    QTest::newRow("F2") << int(Qt::Key_F2) << 2 << modifica;
    QTest::newRow("Return on the sum")
        << int(Qt::Key_Return) << 6 << QStringList{"Non vorrai mica modificare la somma!!!"};
}

// Return, Enter and F2 on the current cell of the grid edit it as a double click does, and
// nothing else.
void TestArchivio2::numerodatastiera() {
    QFETCH(int, tasto);
    QFETCH(int, c);
    QFETCH(QStringList, scatole);
    prova::Programmadiprova p(prova::immaginediprova(10));
    Stato& s = programma();
    for (int q = 1; q <= 5; ++q)
        s.estr(10, 3, q) = static_cast<int16_t>(10 * q);
    prova::Finte finte;
    archivio2 f(s);
    f.show();
    // The window must be active for the key clicks to reach the focused grid.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    platform::Grid* tabestr = griglia(&f, "tabestr");
    tabestr->setFocus();
    tabestr->setCurrentCell(3, c);
    finte.scatole.queueAnswer(Answer::Yes);
    finte.scatole.queueInput(QStringLiteral("60"));
    QTest::keyClick(tabestr, Qt::Key(tasto));
    QCOMPARE(finte.scatole.texts(), scatole);
    // The edit stores 60. On the sum column only the warning shows, and the 20 stays.
    QCOMPARE(s.estr(10, 3, 2), scatole.size() > 1 ? 60 : 20);
    // No key moves the view off draw 10.
    QCOMPARE(barra(&f)->value(), 10);
}

void TestArchivio2::chiusaprimadelmessaggio_data() {
    QTest::addColumn<QString>("comando");
    QTest::addColumn<QStringList>("risposte");
    QTest::addColumn<QString>("messaggio");
    QTest::newRow("Salva Archivio") << "Command12" << QStringList{} << MODIFICATO;
    QTest::newRow("Cancella Estrazione") << "Command4" << QStringList{} << MODIFICATO;
    QTest::newRow("Scambia Estrazioni")
        << "Command6" << QStringList{"2", "7"}
        << QStringLiteral("L'archivio è stato modificato e le modifiche sono state salvate. "
                          "Il programma provvederà ora alla sua rilettura.");
    QTest::newRow("Sposta Estrazione") << "Command7" << QStringList{"5", "9"} << MODIFICATO;
    QTest::newRow("Modifica Data") << "Command11" << QStringList{"12", "3", "2001"} << MODIFICATO;
}

// Each writing command closes the browser, then says the archive was saved: its message
// never stands in front of the draws as they were.
void TestArchivio2::chiusaprimadelmessaggio() {
    QFETCH(QString, comando);
    QFETCH(QStringList, risposte);
    QFETCH(QString, messaggio);
    prova::Avviato a;
    prova::Finte finte;
    // Every question gets Yes by default, and each row queues the inputs its command asks for.
    finte.scatole.setDefaultAnswer(Answer::Yes);
    a.voce("arcreadmenu")->trigger();
    QWidget* f = platform::registry().window(QString::fromLatin1(nomi::archivio2));
    // The save needs an edit first; without one it would only say there is nothing to save.
    if (comando == QStringLiteral("Command12")) { // a number edited first
        finte.scatole.queueInput(QStringLiteral("0"));
        emit griglia(f, "tabestr")->cellDoubleClicked(3, 2);
    }
    // Cleared before the spy is built, so its count covers only the command under test.
    finte.scatole.clearShown();
    for (const QString& r : risposte)
        finte.scatole.queueInput(r);
    Spia spia(a.m(), finte.scatole);
    bottone(f, comando)->click();
    QCOMPARE(finte.scatole.texts().last(), messaggio);
    QVERIFY(spia.browseraperto);
    // When the data windows first closed, the browser was still open and every box but the last
    // had been shown, so the final message comes after the closing.
    QCOMPARE(spia.scatoleprima, finte.scatole.shown().size() - 1);
}

void TestArchivio2::modosettimanale() {
    prova::Programmadiprova p(prova::immaginediprova(10));
    prova::Finte finte;
    // Every question gets Yes and twenty inputs of 2 are queued, so a command that got past the
    // mode check would act on them. The entry window is registered as a bare QWidget.
    finte.scatole.setDefaultAnswer(Answer::Yes);
    for (int i = 0; i < 20; ++i)
        finte.scatole.queueInput(QStringLiteral("2"));
    platform::registry().define(QString::fromLatin1(nomi::inserimento), [] { return new QWidget; });
    archivio2 f(programma());
    // The weekday mode is set after the browser is built, so the refusal comes when each command
    // runs.
    programma().modoestrazioni = 1;
    const QStringList comandi = {"Command11", "Command4", "Command5",
                                 "Command6",  "Command7", "Command12"};
    for (const QString& c : comandi)
        bottone(&f, c)->click();
    emit griglia(&f, "tabestr")->cellDoubleClicked(2, 2);
    // Each command refused at once, with its message and no question.
    QCOMPARE(p.registro.avvisi.size(), size_t(comandi.size() + 1));
    QVERIFY(finte.scatole.shown().isEmpty());
    QCOMPARE(scritture(p.registro), 0);
    QVERIFY(p.archiviointatto());
    // puntoinserimento stays 0, since the entry command set nothing.
    QCOMPARE(programma().puntoinserimento, 0);
}

void TestArchivio2::archiviovuoto() {
    prova::Programmadiprova p(prova::immaginediprova(0));
    archivio2 f(programma());
    // An empty archive disables Frame1 and the scroll bar and leaves Label5 empty.
    QVERIFY(!controllo<QGroupBox>(&f, "Frame1")->isEnabled());
    QVERIFY(!barra(&f)->isEnabled());
    QCOMPARE(testoetichetta(&f, "Label5"), QString());
}

void TestArchivio2::annoeinserimento() {
    {
        prova::Programmadiprova p;
        archivio2 f(programma());
        QVERIFY(!bottone(&f, "Command10")->isEnabled());
        QVERIFY(!bottone(&f, "Command5")->isEnabled());
    }
    prova::Avviato a;
    // The year view is registered as a bare QWidget, so only its opening is checked.
    platform::registry().define(QString::fromLatin1(nomi::archesteso), [] { return new QWidget; });
    prova::Finte finte;
    a.voce("arcreadmenu")->trigger();
    QWidget* f = platform::registry().window(QString::fromLatin1(nomi::archivio2));
    bottone(f, "Command10")->click();
    QVERIFY(a.aperta(nomi::archesteso));
    barra(f)->setValue(7);
    // No to the entry question opens nothing.
    finte.scatole.queueAnswer(Answer::No);
    bottone(f, "Command5")->click();
    QVERIFY(!a.aperta(nomi::inserimento));
    finte.scatole.queueAnswer(Answer::Yes);
    bottone(f, "Command5")->click();
    QCOMPARE(
        finte.scatole.shown().last().text,
        QStringLiteral("Inserire un'estrazione nell'archivio dopo quella visualizzata (n. 7) ?"));
    QVERIFY(a.aperta(nomi::inserimento));
    QVERIFY(a.aperta(nomi::archivio2));
    // Yes sets puntoinserimento to the draw shown, 7, clears modoaccoda, and leaves the browser
    // open beside the entry window.
    QCOMPARE(programma().puntoinserimento, 7);
    QVERIFY(!programma().modoaccoda);

    // After a deletion the browser opens again, anew, on the last draw left.
    const int n = programma().numestrazioni;
    finte.scatole.queueAnswer(Answer::Yes);
    bottone(f, "Command4")->click();
    QWidget* nuova = platform::registry().existing(QString::fromLatin1(nomi::archivio2));
    QVERIFY(nuova && nuova != f);
    QCOMPARE(programma().numestrazioni, n - 1);
    QCOMPARE(testoetichetta(nuova, "Label5"), QStringLiteral(" %1 / %1").arg(n - 1));
}

QTEST_MAIN(TestArchivio2)
#include "test_archivio2.moc"
