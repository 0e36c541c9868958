// "Generatore Sistemi": the systems listed with their properties, the refusals with their
// messages (a system too large among them), the stop of a long run, "Elabora" during a run
// and a request refused meanwhile, and the report on the printer or in a text file that
// replaces the one chosen.
#include "altracorsa.h"
#include "archiviodiprova.h"
#include "controlli.h"

#include "sistemi.h"

#include "occupato.h"

#include "help.h"
#include "textformat.h"
#include "windowregistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using prova::controllo;
using namespace bolv;

namespace {

// Looks up the QLabel child by name through controllo and returns its text; every property check
// in these cases goes through it.
QString testo(QWidget* f, const char* nome) {
    return controllo<QLabel>(f, QString::fromLatin1(nome))->text();
}

// Types the numbers, chooses k, the kind (0 integral, 1 orthogonal) and the sorte
// (0 ambata .. 2 terno), and presses "Elabora".
void elabora(QWidget* f, const QString& numeri, int k, int tipo, int sorte) {
    controllo<QLineEdit>(f, QStringLiteral("Text1"))->setText(numeri);
    // The combo lists the sizes from 1 at index 0 (apertura sees "1" first and ten entries), so k
    // runs 1..10 and maps to index k - 1.
    controllo<QComboBox>(f, QStringLiteral("Combo1"))->setCurrentIndex(k - 1);
    // Checking Option1(tipo) also switches Combo2: apertura shows it enabled only while Option1(1)
    // is checked.
    controllo<QRadioButton>(f, QStringLiteral("Option1(%1)").arg(tipo))->setChecked(true);
    // The sorte index is set even for an integral system, where Combo2 is disabled.
    controllo<QComboBox>(f, QStringLiteral("Combo2"))->setCurrentIndex(sorte);
    // The click returns only when the development ends, so a case that must act during a run arms
    // its timer before calling elabora.
    controllo<QPushButton>(f, QStringLiteral("Command1"))->click();
}

// "1.2. ... .90".
QString tuttiinumeri() {
    // Builds "1.2.3" and so on up to 90, each number joined by a dot; appending ".91" gives the
    // 91-number refusal.
    QString t = QStringLiteral("1");
    for (int i = 2; i <= 90; ++i)
        t += QStringLiteral(".%1").arg(i);
    return t;
}

QPushButton* pulsante(QWidget* f, const char* nome) {
    return controllo<QPushButton>(f, QString::fromLatin1(nome));
}

QStringList elenco(QWidget* f) {
    // Reads column 0 of every model row as text; an empty model gives an empty list, which is how
    // a refusal is checked.
    QAbstractItemModel* m = controllo<QListView>(f, QStringLiteral("List1"))->model();
    QStringList righe;
    for (int i = 0; i < m->rowCount(); ++i)
        righe << m->index(i, 0).data().toString();
    return righe;
}

// What the window shows of its system: the properties and the lines.
QStringList mostrato(QWidget* f) {
    // Six property labels followed by the listed lines, so one comparison covers both what is said
    // of the system and its lines.
    QStringList m;
    for (const char* nome : {"Label4", "Label7", "Label9", "Label12", "Label14", "Label16"})
        m << testo(f, nome);
    return m + elenco(f);
}

// The lines of the report "Stampa" prints.
QStringList stampato(QWidget* f, const prova::Finte& finte) {
    // Clearing stampasufile sends "Stampa" to the printer seam rather than to a file dialog.
    programma().stampasufile = false;
    const size_t prima = finte.stampe.jobs().size();
    pulsante(f, "Command2")->click();
    // Exactly one new job is required, so the lines returned are never those of an earlier job.
    if (finte.stampe.jobs().size() != prima + 1) qFatal("not one print job");
    return finte.stampe.jobs().back().lines();
}

const QStringList intestazione = {"Bolv",
                                  "-----------------------------------",
                                  "Generatore Sistemi",
                                  "Sistema Integrale",
                                  "Numeri:   4",
                                  "Numeri per bolletta (max):   2",
                                  "-----------------------------------"};

} // namespace

// Each private slot is a QtTest case, and each slot ending in _data feeds the case of the same
// name one row at a time.
class TestSistemi : public prova::Provafinestre {
    Q_OBJECT

  private slots:
    void apertura();
    void sviluppo_data();
    void sviluppo();
    void rifiutati_data();
    void rifiutati();
    void interrotto();
    void duranteilcorso();
    void duranteunaltrocorso();
    void stampa();
    void sufile();
    void sufileesistente_data();
    void sufileesistente();
    void guida();
};

void TestSistemi::apertura() {
    prova::Programmadiprova p;
    sistemi f(programma());
    QCOMPARE(f.windowTitle(), QStringLiteral("Generatore Sistemi"));
    QCOMPARE(controllo<QComboBox>(&f, QStringLiteral("Combo1"))->currentText(),
             QStringLiteral("1"));
    QCOMPARE(controllo<QComboBox>(&f, QStringLiteral("Combo1"))->count(), 10);
    auto* Combo2 = controllo<QComboBox>(&f, QStringLiteral("Combo2"));
    QCOMPARE(Combo2->currentText(), QStringLiteral("Ambo"));
    // With the integral kind checked at opening, the sorte combo is off.
    QVERIFY(!Combo2->isEnabled());
    QVERIFY(controllo<QRadioButton>(&f, QStringLiteral("Option1(0)"))->isChecked());
    controllo<QRadioButton>(&f, QStringLiteral("Option1(1)"))->setChecked(true);
    QVERIFY(Combo2->isEnabled());
    controllo<QRadioButton>(&f, QStringLiteral("Option1(0)"))->setChecked(true);
    QVERIFY(!Combo2->isEnabled());
    // A new window shows "0" lines, while a refused request leaves the label empty (see
    // rifiutati).
    QCOMPARE(testo(&f, "Label7"), QStringLiteral("0"));
    QVERIFY(!controllo<QPushButton>(&f, QStringLiteral("Command4"))->isEnabled());
}

void TestSistemi::sviluppo_data() {
    QTest::addColumn<QString>("numeri");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("sorte");
    QTest::addColumn<QStringList>("righe");
    QTest::addColumn<QString>("integrali");
    QTest::addColumn<QString>("inserie");
    // Four numbers taken two at a time give C(4,2) = 6 lines; the counts carry a leading space, as
    // plainText formats them.
    QTest::newRow("integral") << "1.2.3.4" << 2 << 0 << 1
                              << QStringList{"01.02", "01.03", "01.04", "02.03", "02.04", "03.04"}
                              << " 6"
                              << "";
    // Lines follow the typed order, 45 first, and each number is padded to two digits.
    QTest::newRow("typed order") << "45.3.12" << 2 << 0 << 1
                                 << QStringList{"45.03", "45.12", "03.12"} << " 3"
                                 << "";
    // With k = 3 above the two numbers no line is possible, and the count is " 0" rather than a
    // refusal.
    QTest::newRow("k above n") << "1.2" << 3 << 0 << 1 << QStringList{} << " 0"
                               << "";
    // Four numbers, k = 3, for ambo: four lines still hold every pair, and Label4 keeps the
    // integral count C(4,3) = 4.
    QTest::newRow("orthogonal ambo")
        << "1.2.3.4" << 3 << 1 << 1 << QStringList{"01.02.03", "01.04", "02.04", "03.04"} << " 4"
        << " 3";
    // Six numbers, k = 2, for ambata: three lines, each number once, against C(6,2) = 15 integral
    // lines.
    QTest::newRow("orthogonal ambata")
        << "1.2.3.4.5.6" << 2 << 1 << 0 << QStringList{"01.02", "03.04", "05.06"} << " 15"
        << " 2";
}

void TestSistemi::sviluppo() {
    QFETCH(QString, numeri);
    QFETCH(int, k);
    QFETCH(int, tipo);
    QFETCH(int, sorte);
    QFETCH(QStringList, righe);
    QFETCH(QString, integrali);
    QFETCH(QString, inserie);
    prova::Programmadiprova p;
    sistemi f(programma());
    f.show();
    elabora(&f, numeri, k, tipo, sorte);
    QCOMPARE(elenco(&f), righe);
    QCOMPARE(testo(&f, "Label4"), integrali);
    QCOMPARE(testo(&f, "Label7"), platform::plainText(righe.size()));
    QCOMPARE(testo(&f, "Label12"), platform::plainText(k));
    // Label14 counts the numbers as dots plus one, e.g. "45.3.12" has two dots and gives 3.
    QCOMPARE(testo(&f, "Label14"), platform::plainText(numeri.count(QLatin1Char('.')) + 1));
    const bool ortogonale = tipo == 1;
    // These four labels are visible only for an orthogonal system.
    for (const char* nome : {"Label9", "Label10", "Label15", "Label16"})
        QCOMPARE(controllo<QLabel>(&f, QString::fromLatin1(nome))->isVisible(), ortogonale);
    if (ortogonale) QCOMPARE(testo(&f, "Label9"), inserie);
}

void TestSistemi::rifiutati_data() {
    QTest::addColumn<QString>("numeri");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<QString>("integrali");
    const QString novanta = tuttiinumeri();
    // The message text, double space included, is compared exactly as the window writes it.
    QTest::newRow("empty") << "" << 2 << 0 << "La sequenza dei numeri  non è stata introdotta."
                           << "";
    QTest::newRow("letter") << "1.2a" << 2 << 0
                            << "La sequenza dei numeri  non è stata introdotta correttamente."
                            << "";
    QTest::newRow("91 numbers") << novanta + ".91" << 2 << 0
                                << "Errore: sono stati inseriti più di 90 numeri."
                                << "";
    QTest::newRow("final point") << "1.2." << 2 << 0
                                 << "Errore: è stato inserito un valore nullo o un punto finale."
                                 << "";
    QTest::newRow("above 90") << "10.20.95" << 2 << 0 << "Sono stati introdotti numeri non validi."
                              << "";
    QTest::newRow("repeat") << "7.8.7" << 2 << 0 << "Sono stati introdotti due o più numeri uguali."
                            << "";
    // Orthogonal k = 1 cannot cover an ambo; the integral count C(3,1) = 3 still reaches Label4.
    QTest::newRow("orthogonal k = 1 for ambo")
        << "1.2.3" << 1 << 1 << "La combinazione eccede il numero di numeri della serie."
        << " 3";
    // C(90,7) = 7,471,375,560 exceeds the 1,000,000 limit; the message uses dot separators while
    // Label4 shows the bare digits.
    QTest::newRow("too large")
        << novanta << 7 << 0
        << "Il sistema integrale richiesto ha 7.471.375.560 bollette: troppe per essere "
           "elencate. Il massimo è di 1.000.000 bollette."
        << " 7471375560";
    // C(90,10) = 5,720,645,481,903 lies beyond 32-bit range, so this row checks that the count
    // keeps every digit.
    QTest::newRow("tens of 90: every digit")
        << novanta << 10 << 0
        << "Il sistema integrale richiesto ha 5.720.645.481.903 bollette: troppe per essere "
           "elencate. Il massimo è di 1.000.000 bollette."
        << " 5720645481903";
}

// A refusal says why, lists nothing and leaves the count of lines empty.
void TestSistemi::rifiutati() {
    QFETCH(QString, numeri);
    QFETCH(int, k);
    QFETCH(int, tipo);
    QFETCH(QString, messaggio);
    QFETCH(QString, integrali);
    platform::BoxSeam scatole;
    prova::Programmadiprova p;
    sistemi f(programma());
    // The sorte is fixed at ambo for every row.
    elabora(&f, numeri, k, tipo, 1);
    QCOMPARE(scatole.texts(), QStringList{messaggio});
    QCOMPARE(elenco(&f), QStringList{});
    // Empty, not "0", telling a refusal apart from a legal system with no lines.
    QCOMPARE(testo(&f, "Label7"), QString());
    // Label4 may already hold the integral count when the refusal comes, as in the last three
    // rows.
    QCOMPARE(testo(&f, "Label4"), integrali);
}

// "Interrompi" during the heaviest orthogonal system keeps the lines found so far, and the
// stopped system says so above its list and in its report, with the lines it holds; the
// next whole one says nothing of it.
void TestSistemi::interrotto() {
    prova::Finte finte;
    prova::Programmadiprova p;
    sistemi f(programma());
    f.show();
    const QString novanta = tuttiinumeri();
    auto* Command4 = controllo<QPushButton>(&f, QStringLiteral("Command4"));
    // Stopped once the lines through the first number are all taken.
    QTimer attesa;
    // The timer fires while elabora runs, so the run must let events through; it waits for the
    // progress bar to reach 1, then stops itself so that only one click reaches "Interrompi".
    QObject::connect(&attesa, &QTimer::timeout, &f, [&] {
        if (controllo<QProgressBar>(&f, QStringLiteral("prgb"))->value() < 1) return;
        attesa.stop();
        Command4->click();
    });
    attesa.start(5);
    // Ninety numbers, k = 10, orthogonal, for terno: the heaviest request the window accepts.
    elabora(&f, novanta, 10, 1, 2);
    QVERIFY(!Command4->isEnabled());
    const QStringList righe = elenco(&f);
    QVERIFY(!righe.isEmpty());
    QVERIFY(righe.size() < 24567); // the whole system
    QCOMPARE(testo(&f, "Label7"), platform::plainText(righe.size()));
    QCOMPARE(testo(&f, "Label5"), QStringLiteral("Sviluppo (non completato)"));
    // A stopped system's report gains a line giving how many lines it holds.
    const QStringList testata = {"Bolv",
                                 "-----------------------------------",
                                 "Generatore Sistemi",
                                 "Sistema Ortogonale per Terno",
                                 "Numeri:   90",
                                 "Numeri per bolletta (max):   10",
                                 QStringLiteral("Sviluppo non completato:  ") +
                                     platform::plainText(righe.size()) +
                                     QStringLiteral(" bollette"),
                                 "-----------------------------------"};
    // The printed report is the header, the lines, then one empty line.
    QCOMPARE(stampato(&f, finte), testata + righe + QStringList{QString()});

    // A completed development clears the "non completato" marks from the label and from the
    // report.
    elabora(&f, QStringLiteral("1.2.3.4"), 3, 1, 1);
    QCOMPARE(testo(&f, "Label5"), QStringLiteral("Sviluppo"));
    QVERIFY(!stampato(&f, finte).join(u'\n').contains(QStringLiteral("non completato")));
}

// While a system is developed "Elabora" is off and "Interrompi" on. A request reached all the
// same, with other numbers, size and sorte, is refused and changes nothing shown, and the
// report prints the properties of the system developed.
void TestSistemi::duranteilcorso() {
    prova::Finte finte;
    prova::Programmadiprova p;
    sistemi f(programma());
    QTimer::singleShot(0, &f, [&] {
        QVERIFY(!pulsante(&f, "Command1")->isEnabled());
        QVERIFY(pulsante(&f, "Command4")->isEnabled());
        const QStringList prima = mostrato(&f);
        // Enabling the button lets the click reach its handler; the busy state of the run must
        // still refuse it.
        pulsante(&f, "Command1")->setEnabled(true); // as if its handler were reached
        elabora(&f, QStringLiteral("1.2.3.4"), 3, 1, 1);
        QCOMPARE(mostrato(&f), prima);
        pulsante(&f, "Command4")->click();
    });
    elabora(&f, tuttiinumeri(), 10, 1, 2);
    // The refused request shows exactly one box, with the busy message.
    QCOMPARE(finte.scatole.texts(), QStringList{QString::fromUtf8(ELABORAZIONEINCORSO)});
    QVERIFY(pulsante(&f, "Command1")->isEnabled());
    QVERIFY(!pulsante(&f, "Command4")->isEnabled());
    // The accepted request's system stands, however few of its lines the stop left.
    QCOMPARE(testo(&f, "Label14"), QStringLiteral(" 90"));
    QCOMPARE(testo(&f, "Label12"), QStringLiteral(" 10"));
    QCOMPARE(testo(&f, "Label16"), QStringLiteral("Terno"));
}

// A request while another window computes is refused and leaves the last system, which the
// report prints.
void TestSistemi::duranteunaltrocorso() {
    prova::Finte finte;
    prova::Programmadiprova p;
    sistemi f(programma());
    elabora(&f, QStringLiteral("1.2.3.4"), 2, 0, 1);
    const QStringList prima = mostrato(&f);
    // The request runs under prova::duranteunaltracorsa, which makes another window's run be under
    // way.
    prova::duranteunaltracorsa([&] { elabora(&f, QStringLiteral("5.6.7"), 3, 0, 1); });
    QCOMPARE(finte.scatole.texts(), QStringList{QString::fromUtf8(ELABORAZIONEINCORSO)});
    QCOMPARE(mostrato(&f), prima);
    QVERIFY(pulsante(&f, "Command1")->isEnabled());
    // Same six lines and trailing empty line as the integral system developed first.
    const QStringList righe = {"01.02", "01.03", "01.04", "02.03", "02.04", "03.04", ""};
    QCOMPARE(stampato(&f, finte), intestazione + righe);
}

void TestSistemi::stampa() {
    prova::Finte finte;
    prova::Programmadiprova p;
    // Set before the window is built, so "Stampa" goes to the printer seam.
    programma().stampasufile = false;
    sistemi f(programma());
    elabora(&f, QStringLiteral("1.2.3.4"), 2, 0, 1);
    controllo<QPushButton>(&f, QStringLiteral("Command2"))->click();
    QCOMPARE(finte.stampe.jobs().size(), size_t(1));
    const auto& job = finte.stampe.jobs().front();
    // The job was ended, not left open.
    QVERIFY(job.ended);
    const QStringList righe = {"01.02", "01.03", "01.04", "02.03", "02.04", "03.04", ""};
    QCOMPARE(job.lines(), intestazione + righe);
}

void TestSistemi::sufile() {
    prova::Finte finte;
    prova::Programmadiprova p;
    // With stampasufile set, "Stampa" asks for a file; queueChoice answers that dialog ahead of
    // the click.
    programma().stampasufile = true;
    sistemi f(programma());
    elabora(&f, QStringLiteral("1.2.3.4"), 3, 1, 1);
    const QString nome = p.percorso(QStringLiteral("sistema.txt"));
    finte.file.queueChoice(nome);
    controllo<QPushButton>(&f, QStringLiteral("Command2"))->click();
    QCOMPARE(finte.file.requests().size(), 1);
    const platform::FileRequest& r = finte.file.requests().front();
    QCOMPARE(r.title, QStringLiteral("Salva sistema su file di testo"));
    QCOMPARE(r.filter, QStringLiteral("File di testo (*.txt)|*.txt"));
    QCOMPARE(r.fileName, QStringLiteral("sistema.txt"));
    // The file gets the same report as the printer, with CRLF line ends and a final empty line.
    QCOMPARE(p.cartella.leggi(QStringLiteral("sistema.txt")),
             QByteArray("Bolv\r\n-----------------------------------\r\nGeneratore Sistemi\r\n"
                        "Sistema Ortogonale per Ambo\r\nNumeri:   4\r\n"
                        "Numeri per bolletta (max):   3\r\n"
                        "-----------------------------------\r\n"
                        "01.02.03\r\n01.04\r\n02.04\r\n03.04\r\n\r\n"));
    // A new file raises no question and no error box.
    QVERIFY(finte.scatole.texts().isEmpty());
}

void TestSistemi::sufileesistente_data() {
    QTest::addColumn<bool>("si");
    QTest::newRow("Yes replaces it") << true;
    QTest::newRow("No keeps it") << false;
}

void TestSistemi::sufileesistente() {
    QFETCH(bool, si);
    prova::Finte finte;
    prova::Programmadiprova p;
    programma().stampasufile = true;
    // A prior file makes the overwrite question appear; No must leave its bytes untouched.
    p.cartella.scrivi(QStringLiteral("sistema.txt"), "vecchio contenuto lungo\r\n");
    sistemi f(programma());
    elabora(&f, QStringLiteral("1.2"), 2, 0, 1);
    // The answer and the file choice are queued before the click, since both are asked during it.
    finte.scatole.queueAnswer(si ? platform::Answer::Yes : platform::Answer::No);
    finte.file.queueChoice(p.percorso(QStringLiteral("sistema.txt")));
    controllo<QPushButton>(&f, QStringLiteral("Command2"))->click();
    QCOMPARE(finte.scatole.texts(),
             QStringList{QStringLiteral("Il file esiste già. Sovrascrivere il file ?")});
    QCOMPARE(p.cartella.leggi(QStringLiteral("sistema.txt")),
             si ? QByteArray("Bolv\r\n-----------------------------------\r\nGeneratore "
                             "Sistemi\r\nSistema Integrale\r\nNumeri:   2\r\n"
                             "Numeri per bolletta (max):   2\r\n"
                             "-----------------------------------\r\n01.02\r\n\r\n")
                : QByteArray("vecchio contenuto lungo\r\n"));
}

void TestSistemi::guida() {
    prova::Finte finte;
    prova::Programmadiprova p;
    sistemi f(programma());
    controllo<QPushButton>(&f, QStringLiteral("Command3"))->click();
    QCOMPARE(finte.guida.requests().size(), 1);
    QCOMPARE(finte.guida.requests()[0].context, 34);
}

// QTEST_MAIN supplies main and runs every slot; including the moc output is needed because
// Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TestSistemi)
#include "test_sistemi.moc"
