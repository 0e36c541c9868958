// The situation window: its grid over the test archive, the anomaly marking, the number
// popup and the report on the printer or in a file.
#include "archiviodiprova.h"
#include "intestazioni.h"

#include "situ.h"

#include "grid.h"
#include "popupmenu.h"
#include "situazione.h"

#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace bolv;

namespace {

// Tests the situation window, opened through the "tabanamenu" entry, against values worked out
// straight from the test archive's state with riempisitu, critici, cellesitu and reportsitu. Each
// test starts its own prova::Avviato, reaches the window through apri and its grid by the name
// "MSFlexGrid1", then changes the window's options and compares the grid's text, colours and
// widths. The save and print tests build prova::Finte before the program starts. Its fakes record
// file requests, message boxes, print jobs and help requests, and answer them from queued choices.
QRadioButton* opzione(QWidget* f, const char* base, int i) {
    return f->findChild<QRadioButton*>(nomecontrollo(QString::fromLatin1(base), i));
}

platform::Grid* griglia(QWidget* f) {
    return f->findChild<platform::Grid*>(QStringLiteral("MSFlexGrid1"));
}

situ* apri(prova::Avviato& a) {
    a.voce("tabanamenu")->trigger();
    return dynamic_cast<situ*>(platform::registry().existing(QString::fromLatin1(nomi::situ)));
}

// The background of every number cell as the marking wants it.
void confrontamarcatura(platform::Grid* g, int modo, int grado) {
    // segni is indexed by delay row and wheel; delay row d sits at grid row d + 2 under the two
    // heading rows, and wheel w owns columns 6*(w-1)+1 to 6*(w-1)+5, so Bari is 1..5 and Venezia
    // 55..59.
    const auto segni = critici(riempisitu(programma()), modo, grado);
    for (size_t d = 0; d < segni.size(); ++d)
        for (int w = 1; w <= 10; ++w) {
            const Anomalia a = segni[d][w - 1];
            // Excess cells must be cyan and shortage cells green; every other number cell must be
            // white, so a stale mark from an earlier mode or degree also fails.
            const QColor atteso = a == Anomalia::eccesso   ? QColor(0, 255, 255)
                                  : a == Anomalia::carenza ? QColor(0, 255, 0)
                                                           : QColor(255, 255, 255);
            for (int p = 1; p <= 5; ++p)
                QCOMPARE(g->cellBackColor(int(d) + 2, 6 * (w - 1) + p), atteso);
        }
}

QStringList righefile(const QString& percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // A file that cannot be opened gives an empty list, which is what the cancelled and unwritable
    // cases expect.
    QStringList righe = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    // Each line ends with CR LF, so splitting leaves one empty element after the last line.
    righe.removeLast(); // after the last CR LF
    return righe;
}

QStringList reportatteso() {
    const Stato& s = programma();
    QStringList righe;
    // The expected report comes from the same cells the grid shows, plus the date of the last
    // draw.
    for (const auto& l :
         reportsitu(cellesitu(riempisitu(s), s.nomiruote), dataultimaestrazione(s).toStdString()))
        righe << QString::fromStdString(l);
    return righe;
}

} // namespace

class TestSitu : public prova::Provafinestre {
    Q_OBJECT

  private slots:
    void apertura();
    void marcatura();
    void intestazioni_data();
    void intestazioni();
    void menunumero_data();
    void menunumero();
    void salva_data();
    void salva();
    void stampa();
    void stampantemancante();
};

void TestSitu::apertura() {
    prova::Avviato a;
    situ* f = apri(a);
    QVERIFY(f && f->isVisible());
    QCOMPARE(f->windowTitle(), QStringLiteral("Situazione estrazionale"));
    const Situazione sit = riempisitu(programma());
    platform::Grid* g = griglia(f);
    // Two heading rows plus one row for each delay from 0 to ritardomassimo; row 2 holds delay 0.
    QCOMPARE(g->rows(), sit.ritardomassimo + 3);
    QCOMPARE(g->cols(), 62);
    QCOMPARE(g->fixedRows(), 2);
    QCOMPARE(g->textMatrix(0, 0), QStringLiteral("Rit"));
    QCOMPARE(g->textMatrix(0, 5), QStringLiteral("Bari"));
    QCOMPARE(g->textMatrix(0, 60 - 1), QStringLiteral("Venezia"));
    QCOMPARE(g->textMatrix(0, 61), QStringLiteral("Num"));
    // The position row numbers the five places of each wheel's block; column 3 is the third place
    // of Bari.
    QCOMPARE(g->textMatrix(1, 3), QStringLiteral("3"));
    QCOMPARE(g->textMatrix(1, 61), QStringLiteral(" 50"));
    QCOMPARE(g->textMatrix(2, 0), QStringLiteral(" 0"));
    QCOMPARE(g->textMatrix(2, 61), QStringLiteral(" 50"));
    // The layout's widths at the least, wider where the desktop's face needs it.
    QVERIFY(g->colWidth(1) >= 230);
    QCOMPARE(g->colWidth(6), 8);
    // The delay column is always the first number column plus 160, whatever width the face needs.
    QCOMPARE(g->colWidth(0), g->colWidth(1) + 160);
    QVERIFY(g->colWidth(61) >= 500);
    int rossi = 0;
    for (size_t d = 0; d < sit.numeri.size(); ++d)
        for (int c = 0; c < 50; ++c) {
            // c runs over the 50 number slots, five per wheel; c = 7 is wheel 1, place 2, so
            // column 6*1 + 2 + 1 = 9.
            const int colonna = 6 * (c / 5) + c % 5 + 1;
            const int n = sit.numeri[d][c];
            QCOMPARE(g->textMatrix(int(d) + 2, colonna), n ? QString::number(n) : QString());
            // A number is red exactly where sit.rossi flags it, and rossi > 0 below proves the
            // archive shows at least one red number.
            QCOMPARE(g->cellForeColor(int(d) + 2, colonna) == QColor(255, 0, 0),
                     bool(sit.rossi[d][c]));
            rossi += sit.rossi[d][c];
        }
    QVERIFY(rossi > 0);
    // The count column is green on every row from the position row down, but not on the heading
    // row.
    for (int r = 1; r < g->rows(); ++r)
        QCOMPARE(g->cellBackColor(r, 61), QColor(0, 255, 0));
    QVERIFY(f->findChild<QPushButton*>(QStringLiteral("Command2"))->isEnabled());
    auto* Combo1 = f->findChild<QComboBox*>(QStringLiteral("Combo1"));
    QCOMPARE(Combo1->count(), 5);
    QCOMPARE(Combo1->currentText(), QStringLiteral("Molto Basso"));
}

void TestSitu::marcatura() {
    prova::Avviato a;
    situ* f = apri(a);
    platform::Grid* g = griglia(f);
    auto* Combo1 = f->findChild<QComboBox*>(QStringLiteral("Combo1"));
    // Option2 picks the marking mode and Combo1's index the degree; each call to
    // confrontamarcatura passes the same pair the window now shows.
    opzione(f, "Option2", 1)->setChecked(true);
    confrontamarcatura(g, 1, 0);
    Combo1->setCurrentIndex(3);
    confrontamarcatura(g, 1, 3);
    opzione(f, "Option2", 2)->setChecked(true);
    confrontamarcatura(g, 2, 3);
    // A new font size rebuilds the grid and keeps the marking.
    opzione(f, "Option1", 1)->setChecked(true);
    QVERIFY(g->colWidth(1) >= 300);
    confrontamarcatura(g, 2, 3);
    opzione(f, "Option2", 0)->setChecked(true);
    confrontamarcatura(g, 0, 3);
    Combo1->setCurrentIndex(0);
    confrontamarcatura(g, 0, 0);
}

void TestSitu::intestazioni_data() {
    QTest::addColumn<int>("dimensione"); // Option1(i)
    QTest::newRow("Piccolo") << 0;
    QTest::newRow("Normale") << 1;
}

// Both heading rows stand over their columns, each name and "Num" whole, at either size;
// below them every cell shows its text whole, a delay of three digits too.
void TestSitu::intestazioni() {
    QFETCH(int, dimensione);
    prova::Avviato a;
    situ* f = apri(a);
    // The window is shown before the size changes so that text widths are measured on a real
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(f));
    opzione(f, "Option1", dimensione)->setChecked(true);
    QCoreApplication::processEvents();
    const platform::Grid* g = griglia(f);
    QCOMPARE(g->textMatrix(0, 61), QStringLiteral("Num"));
    // Returns a line for each heading out of place; the lines become the failure message.
    const QStringList fuoriposto = prova::intestazionifuoriposto(*g);
    QVERIFY2(fuoriposto.isEmpty(), qPrintable(fuoriposto.join(u'\n')));
    QVERIFY(g->rows() > 2 + 100); // the test archive holds delays of three digits
    QStringList tagliate;
    for (int r = 1; r < g->rows(); ++r)
        for (int c = 0; c < g->cols(); ++c) {
            const QString t = g->textMatrix(r, c);
            // twipsFor gives the text's width in the grid's own units, so any text wider than its
            // column counts as cut.
            if (!t.isEmpty() && g->twipsFor(t) > g->colWidth(c))
                tagliate << QStringLiteral("(%1, %2) \"%3\"").arg(r).arg(c).arg(t);
        }
    QVERIFY2(tagliate.isEmpty(), qPrintable(tagliate.join(u'\n')));
}

void TestSitu::menunumero_data() {
    QTest::addColumn<int>("riga");
    QTest::addColumn<int>("colonna");
    QTest::addColumn<bool>("sinistro");
    QTest::addColumn<bool>("menu");
    QTest::newRow("a number of Bari") << 2 << 1 << true << true;
    QTest::newRow("a number of Venezia") << 2 << 59 << true << true;
    QTest::newRow("right button") << 2 << 1 << false << false;
    QTest::newRow("position row") << 1 << 1 << true << false;
    QTest::newRow("count column") << 2 << 61 << true << false;
    QTest::newRow("separator") << 2 << 6 << true << false;
    QTest::newRow("delay column") << 2 << 0 << true << false;
}

void TestSitu::menunumero() {
    QFETCH(int, riga);
    QFETCH(int, colonna);
    QFETCH(bool, sinistro);
    QFETCH(bool, menu);
    prova::Avviato a;
    platform::PopupSeam popup;
    situ* f = apri(a);
    platform::Grid* g = griglia(f);
    // Emitting cellPressed tests the handler for a cell with no mouse coordinates; only left
    // presses on number cells of a wheel block open the menu.
    emit g->cellPressed(riga, colonna, sinistro ? Qt::LeftButton : Qt::RightButton);
    QCOMPARE(popup.menus().size(), qsizetype(menu ? 1 : 0));
    if (!menu) return;
    const Stato& s = programma();
    // The wheel is colonna / 6, so column 1 is Bari (0) and column 59 Venezia (9); indicenumero
    // takes the wheel counted from 1.
    const int i = colonna / 6, n = g->textMatrix(riga, colonna).toInt();
    QMenu* m = a.m().menu(QStringLiteral("menunumero"));
    const auto testo = [&](const char* nome) {
        return m->findChild<QAction*>(QString::fromLatin1(nome))->text();
    };
    QCOMPARE(testo("titolomenu"),
             QString::number(n) + " su " + QString::fromStdString(s.nomiruote[i]));
    QCOMPARE(testo("ritmenu"), "Rit.  " + QString::number(s.ritardinumeri[indicenumero(n, i + 1)]));
    QCOMPARE(testo("stomenu"), "Sto.  " + QString::number(s.storicinumeri[indicenumero(n, i + 1)]));
    QCOMPARE(testo("premenu"),
             "Pre.  " + QString::number(s.presenzenumeri[indicenumero(n, i + 1)]));
}

void TestSitu::salva_data() {
    QTest::addColumn<QString>("caso");
    QTest::newRow("cancelled") << "annulla";
    QTest::newRow("new file") << "nuovo";
    QTest::newRow("existing, appended") << "si";
    QTest::newRow("existing, kept") << "no";
    QTest::newRow("cannot be written") << "cartella";
}

void TestSitu::salva() {
    QFETCH(QString, caso);
    prova::Finte finte;
    prova::Avviato a;
    // stampasufile makes Command2 write the report to a file instead of printing it.
    programma().stampasufile = true;
    situ* f = apri(a);
    const QString percorso = a.p.percorso(caso == "cartella" ? "manca/situ.txt" : "situ.txt");
    const QStringList prima{"riga di prima"};
    // For "si" and "no" the file already holds one line before the save.
    if (caso == "si" || caso == "no") QVERIFY(accodatesto(percorso, prima));
    if (caso == "annulla")
        finte.file.queueCancel();
    else
        finte.file.queueChoice(percorso);
    // Only "si" answers Yes to the question about the existing file and appends the report; "no"
    // must leave the earlier line alone.
    finte.scatole.queueAnswer(caso == "si" ? platform::Answer::Yes : platform::Answer::No);
    QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);

    // A file request is made in every case, the cancelled one included, so front() is always
    // there.
    const platform::FileRequest& r = finte.file.requests().front();
    QCOMPARE(r.title, QStringLiteral("Salva tabella su file di testo"));
    QCOMPARE(r.fileName, QStringLiteral("Situazione estrazionale.txt"));
    QStringList atteso;
    if (caso == "nuovo") atteso = reportatteso();
    if (caso == "si") atteso = prima + reportatteso();
    if (caso == "no") atteso = prima;
    QCOMPARE(righefile(percorso), atteso);
    // Only the unwritable path, in a "manca" folder the test never creates, shows the write-error
    // message.
    QCOMPARE(finte.scatole.texts().contains(messaggioscrittura(percorso)), caso == "cartella");
    // Saving to a file must never start a print job.
    QVERIFY(finte.stampe.jobs().empty());
}

void TestSitu::stampa() {
    prova::Finte finte;
    prova::Avviato a;
    // The font size set before opening must reach the print job as its point size.
    programma().dimensionecarattere = 7;
    situ* f = apri(a);
    QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
    QCOMPARE(finte.stampe.jobs().size(), size_t(1));
    const platform::RecordedJob& job = finte.stampe.jobs().front();
    QCOMPARE(job.family, QStringLiteral("Courier"));
    QCOMPARE(job.points, 7.0);
    QVERIFY(job.ended);
    QCOMPARE(job.lines(), reportatteso());
    // Command3 asks for help with context 11.
    QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    QCOMPARE(finte.guida.requests().front().context, 11);
}

// No printer: the PDF file is proposed under the window's title; cancelled, nothing is
// printed and nothing is said.
void TestSitu::stampantemancante() {
    prova::Finte finte;
    finte.stampe.setNoPrinter(true);
    prova::Avviato a;
    situ* f = apri(a);
    // Boxes shown while starting are counted first, so only boxes from printing would change the
    // total.
    const qsizetype scatole = finte.scatole.shown().size();
    f->stampasitu();
    QVERIFY(finte.stampe.jobs().empty());
    QCOMPARE(finte.scatole.shown().size(), scatole);
    QCOMPARE(finte.file.requests().size(), 1);
    QCOMPARE(finte.file.requests().front().fileName, f->windowTitle() + QStringLiteral(".pdf"));
}

QTEST_MAIN(TestSitu)
#include "test_situ.moc"
