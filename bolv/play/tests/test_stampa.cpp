// "Stampa Schedina": the slip as it opens, marking, the offset buttons and their limits, the
// print of a marked slip (always on the printer), a missing printer, and "Salva" writing
// slots 6 and 7 of "bolv.cfg" and nothing else.
#include "archiviodiprova.h"
#include "controlli.h"

#include "stampa.h"

#include "datifile.h"
#include "help.h"
#include "textformat.h"
#include "windowregistry.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using prova::controllo;
using namespace bolv;

namespace {

QLabel* scatola(QWidget* f, const QString& nome) {
    return controllo<QLabel>(f, nome);
}

void segna(QWidget* f, const QString& nome) {
    QTest::mouseClick(scatola(f, nome), Qt::LeftButton);
}

bool verde(QWidget* f, const QString& nome) {
    return scatola(f, nome)->palette().color(QPalette::Window) == QColor(0, 255, 0);
}

void premi(QWidget* f, int indice, int volte = 1) {
    for (int i = 0; i < volte; ++i)
        controllo<QPushButton>(f, QStringLiteral("Command2(%1)").arg(indice))->click();
}

void clic(QWidget* f, const char* nome) {
    controllo<QPushButton>(f, QString::fromLatin1(nome))->click();
}

} // namespace

class TestStampa : public prova::Provafinestre {
    Q_OBJECT

  private slots:
    void apertura();
    void segnare();
    void offset_data();
    void offset();
    void stampasegnata();
    void senzastampante();
    void salva();
    void salvanonriuscito();
    void guida();
};

// Slots 6 and 7 of configurazione are the horizontal and vertical offsets shown in Label1(0) and
// Label1(1). A positive value carries a leading space (" 500") and a negative one its sign
// ("-20"). Number boxes Label4(0..89) read "01".."90" with two digits.
void TestStampa::apertura() {
    prova::Programmadiprova p;
    programma().configurazione[6] = 500;
    programma().configurazione[7] = -20;
    stampa f(programma());
    QCOMPARE(f.windowTitle(), QStringLiteral("Stampa Schedina"));
    QCOMPARE(scatola(&f, QStringLiteral("Label4(0)"))->text(), QStringLiteral("01"));
    QCOMPARE(scatola(&f, QStringLiteral("Label4(89)"))->text(), QStringLiteral("90"));
    QCOMPARE(scatola(&f, QStringLiteral("Label3(0)"))->text(), QStringLiteral("Bari"));
    QCOMPARE(scatola(&f, QStringLiteral("Label3(10)"))->text(), QStringLiteral("Tutte"));
    QCOMPARE(scatola(&f, QStringLiteral("Label12(19)"))->text(), QStringLiteral("10"));
    QCOMPARE(scatola(&f, QStringLiteral("Label11(5)"))->text(), QStringLiteral("C"));
    QCOMPARE(scatola(&f, QStringLiteral("Label1(0)"))->text(), QStringLiteral(" 500"));
    QCOMPARE(scatola(&f, QStringLiteral("Label1(1)"))->text(), QStringLiteral("-20"));
    // A sample from each group of boxes checks that a freshly opened slip has nothing marked.
    for (const char* nome : {"Label4(0)", "Label5(10)", "Label6(9)", "Label7(0)", "Label8(119)"})
        QVERIFY(!verde(&f, QString::fromLatin1(nome)));
}

// Clicking one box twice marks it and then clears it, so the same click both sets and undoes a
// mark.
void TestStampa::segnare() {
    prova::Programmadiprova p;
    stampa f(programma());
    const QString numero = QStringLiteral("Label4(44)");
    segna(&f, numero);
    QVERIFY(verde(&f, numero));
    segna(&f, numero);
    QVERIFY(!verde(&f, numero));
}

// Each row gives the starting offset, the button index, the number of presses and the expected
// text. Each press moves the offset by 10: 500 pressed three times on "+" gives 530. The left
// limit is -180, so -170 pressed three times stops there. The right limit is 3026, so 3020 pressed
// twice gives 3026. A saved 32000 is first held to 3026, so one "-" press reads 3016.
void TestStampa::offset_data() {
    QTest::addColumn<int>("inizio");
    QTest::addColumn<int>("pulsante");
    QTest::addColumn<int>("volte");
    QTest::addColumn<QString>("dopo");
    QTest::newRow("+ horizontal three times") << 500 << 1 << 3 << " 530";
    QTest::newRow("- horizontal") << 500 << 0 << 1 << " 490";
    QTest::newRow("- vertical below 0") << 0 << 2 << 1 << "-10";
    QTest::newRow("+ vertical") << 0 << 3 << 2 << " 20";
    QTest::newRow("- stops at the left edge") << -170 << 0 << 3 << "-180";
    QTest::newRow("+ stops at the right edge") << 3020 << 1 << 2 << " 3026";
    QTest::newRow("a saved value beyond the page") << 32000 << 0 << 1 << " 3016";
}

// The starting value goes into slot 6 + pulsante / 2 before the window opens. Buttons 0 and 1
// therefore use slot 6 and buttons 2 and 3 use slot 7, and the window reads the value only when it
// is built.
void TestStampa::offset() {
    QFETCH(int, inizio);
    QFETCH(int, pulsante);
    QFETCH(int, volte);
    QFETCH(QString, dopo);
    prova::Programmadiprova p;
    programma().configurazione[6 + pulsante / 2] = static_cast<int16_t>(inizio);
    stampa f(programma());
    premi(&f, pulsante, volte);
    QCOMPARE(scatola(&f, QStringLiteral("Label1(%1)").arg(pulsante / 2))->text(), dopo);
}

// The marks of a marked slip, with the offsets as changed and unsaved, row by row, on the
// printer even with the output set to a file.
void TestStampa::stampasegnata() {
    prova::Finte finte;
    prova::Programmadiprova p;
    programma().stampasufile = true;
    programma().configurazione[6] = 500;
    stampa f(programma());
    // Label4(50) is clicked twice, which clears it again. So seven marks remain, and seven circles
    // are expected.
    for (const char* nome : {"Label4(89)", "Label5(10)", "Label8(119)", "Label8(0)", "Label4(0)",
                             "Label6(2)", "Label7(9)", "Label4(50)", "Label4(50)"})
        segna(&f, QString::fromLatin1(nome));
    // The offsets are changed here but never saved. 500 plus three "+" presses gives 530, and one
    // vertical "-" press from 0 gives -10. Every expected centre adds these two values.
    premi(&f, 1, 3); // 530
    premi(&f, 2);    // -10
    clic(&f, "Command1");
    QCOMPARE(finte.stampe.jobs().size(), size_t(1));
    const platform::RecordedJob& job = finte.stampe.jobs().front();
    QVERIFY(job.ended);
    // Only circle operations are kept. Field c must equal RAGGIOSEGNO, and (a, b) is the centre.
    // The expected list follows position on the slip row by row, not the order of the clicks.
    QList<std::array<int, 2>> centri;
    for (const platform::PrintOperation& o : job.operations) {
        if (o.kind != platform::PrintOperation::Circle) continue;
        QCOMPARE(o.c, RAGGIOSEGNO);
        centri.append({o.a, o.b});
    }
    // Each entry is the box position plus the offsets. The first one is 240 + 530 = 770 across and
    // 240 - 10 = 230 down.
    const QList<std::array<int, 2>> attesi = {
        {240 + 530, 240 - 10},   // 1
        {4080 + 530, 240 - 10},  // "50K" of row T
        {8820 + 530, 1440 - 10}, // "10" of row C
        {2400 + 530, 2160 - 10}, // 90
        {720 + 530, 2640 - 10},  // third "Sistemi" box
        {2400 + 530, 3120 - 10}, // last "Giocate multiple" box
        {3120 + 530, 3120 - 10}, // "Tutte"
    };
    QCOMPARE(centri, attesi);
    // Even though stampasufile is set, no file dialog is asked for, because the slip always goes
    // to the printer.
    QVERIFY(finte.file.requests().isEmpty());
}

void TestStampa::senzastampante() {
    prova::Finte finte;
    // The fake printer reports that none is available. Printing then turns to a single file
    // request in place of a job.
    finte.stampe.setNoPrinter(true);
    prova::Programmadiprova p;
    stampa f(programma());
    segna(&f, QStringLiteral("Label4(0)"));
    clic(&f, "Command1");
    QVERIFY(finte.stampe.jobs().empty());
    QCOMPARE(finte.file.requests().size(), 1); // the PDF file, not chosen: nothing said
    QVERIFY(finte.scatole.shown().isEmpty());
}

// "Salva" changes slots 6 and 7 of the file, and only them; a new opening shows them, and
// an unsaved change is lost with the window.
void TestStampa::salva() {
    prova::Finte finte;
    prova::Programmadiprova p;
    // Each byte starts as 0x30 + i, so that a write to any slot other than 6 or 7 would show up as
    // a difference.
    QByteArray cfg(DIMCONFIG, '\0');
    for (int i = 0; i < DIMCONFIG; ++i)
        cfg[i] = char(0x30 + i);
    // Slot 6 is stored little-endian in bytes 12 and 13: 0xf4 + 1 * 256 = 500. Bytes 14 and 15 set
    // slot 7 to 0.
    cfg[12] = char(0xf4); // 500
    cfg[13] = 1;
    cfg[14] = cfg[15] = 0;
    p.cartella.scrivi(QStringLiteral("bolv.cfg"), cfg);
    QVERIFY(leggiconfigurazione(programma()));
    // Slot 2 is changed only in memory. The file's bytes 4 and 5 must keep their pattern, which
    // proves the window writes only slots 6 and 7.
    programma().configurazione[2] = 999; // held, never written by this window
    {
        stampa f(programma());
        premi(&f, 1, 3);
        premi(&f, 2);
        clic(&f, "Command3");
    }
    // The expected file differs only in bytes 12 to 15. 530 = 0x0212 becomes 0x12, 0x02. -10
    // becomes 0xf6, 0xff, because h >> 8 on the negative value keeps the sign bits.
    QByteArray attesi = cfg;
    const int16_t h = programma().configurazione[6], v = programma().configurazione[7];
    QCOMPARE(h, int16_t(530));
    QCOMPARE(v, int16_t(-10));
    attesi[12] = char(h & 0xff);
    attesi[13] = char(h >> 8);
    attesi[14] = char(v & 0xff);
    attesi[15] = char(v >> 8);
    QCOMPARE(p.cartella.leggi(QStringLiteral("bolv.cfg")), attesi);
    QVERIFY(finte.scatole.texts().isEmpty());
    {
        // A second opening shows the saved 530. A "+" press is then made and the window is closed
        // without saving.
        stampa f(programma());
        QCOMPARE(scatola(&f, QStringLiteral("Label1(0)"))->text(), platform::plainText(h));
        premi(&f, 1);
    }
    // A third opening still shows 530, so the unsaved press was lost with the window.
    stampa f(programma());
    QCOMPARE(scatola(&f, QStringLiteral("Label1(0)"))->text(), platform::plainText(h));
}

void TestStampa::salvanonriuscito() {
    prova::Finte finte;
    prova::Programmadiprova p;
    stampa f(programma());
    premi(&f, 1);
    // The program folder points at a subfolder that does not exist, so writing bolv.cfg fails.
    programma().cartellaprogramma = p.percorso(QStringLiteral("manca")).toStdString();
    clic(&f, "Command3");
    QCOMPARE(finte.scatole.texts(),
             QStringList{QStringLiteral("Impossibile scrivere il file di configurazione "
                                        "bolv.cfg: gli offset non sono stati salvati.")});
    // The window showed 10 after the press, but memory keeps 0. The offset reaches configurazione
    // only when the save succeeds.
    QCOMPARE(programma().configurazione[6], int16_t(0));
}

void TestStampa::guida() {
    prova::Finte finte;
    prova::Programmadiprova p;
    stampa f(programma());
    clic(&f, "Command4");
    QCOMPARE(finte.guida.requests().size(), 1);
    // Command4 asks for help with context 21.
    QCOMPARE(finte.guida.requests()[0].context, 21);
}

QTEST_MAIN(TestStampa)
#include "test_stampa.moc"
