// The shared window services: the grid report (exact text), saving it to a
// text file (append, cancel, No, unwritable file), printing it, the wait
// window, help by context, copying and closing the data windows.
#include "clipboard.h"
#include "filedialog.h"
#include "grid.h"
#include "guida.h"
#include "help.h"
#include "messagebox.h"
#include "messager.h"
#include "mousepointer.h"
#include "printer.h"
#include "provafinestre.h"
#include "servizi.h"
#include "stato.h"
#include "supporto.h"
#include "windowregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <filesystem>
#include <optional>

using namespace bolv;

namespace {
// Heading row and two data rows, print columns 0 (the margin), 6 and 14.
platform::GridContent piccola() {
    // The nine texts fill the grid row by row (i / 3 is the row, i % 3 the column), so row 0 is
    // the heading and rows 1 and 2 the data; the leading spaces of " 95", " 7" and " 3" are part
    // of the cell text.
    platform::GridContent g(3, 3);
    const QStringList testi = {"Num", "Ritardo", "Pres", "12", " 95", " 7", "9", " 3", "120"};
    for (int i = 0; i < testi.size(); ++i)
        g.setText(i / 3, i % 3, testi[i]);
    return g;
}
// A column above 0 is a 1-based character position. In reportpiccola "Ritardo" and " 95" both
// start at index 5, and "Pres" and " 7" at index 13, while column 0 starts at index 0.
const std::vector<int> colonnepiccola = {0, 6, 14};

// Only slot 0 (the title) and slot 1 (the first information line) are filled; every other slot of
// Righe stays empty.
Righe titoli(const QString& titolo, const QString& prima) {
    Righe r;
    r[0] = titolo;
    r[1] = prima;
    return r;
}

const QString regola16(16, QLatin1Char('-')); // " 7" (2) + 14

QStringList reportpiccola() {
    return {"Bolv",
            regola16,
            "Tabella",
            regola16,
            "Dati aggiornati all' estrazione del 30.12.2023",
            regola16,
            "Ruota di Bari",
            "Estremi",
            regola16,
            "Num  Ritardo Pres",
            regola16,
            "12    95      7",
            "9     3      120",
            "",
            regola16,
            "",
            ""};
}

// These are the expected file bytes: each line in UTF-8 followed by CR LF, so an empty line
// becomes a bare CR LF and the last line is terminated too.
QByteArray righefile(const QStringList& righe) {
    QByteArray b;
    for (const QString& r : righe)
        b += r.toUtf8() + "\r\n";
    return b;
}

// A missing or unreadable file reads as an empty array, so the comparison with the expected bytes
// fails instead of stopping the test.
QByteArray leggi(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void scrivi(const QString& path, const QByteArray& dati) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(dati);
}
} // namespace

class TestServizi : public prova::Provafinestre {
    Q_OBJECT
  private slots:
    void initTestCase();
    void reportOfASmallGrid();
    void reportEdgeCases_data();
    void reportEdgeCases();
    void dateLineShowsTheLastDrawHeld();
    void saveWritesTheReportToANewFile();
    void saveProposesTheFirstInformationLine();
    void saveAppendsAfterYes();
    void appendCopiesTheOldFileThroughTheSafeWrite_data();
    void appendCopiesTheOldFileThroughTheSafeWrite();
    void saveWritesNothingOnCancelOrNo();
    void saveReportsAFileThatCannotBeWritten();
    void printGoesToThePrinterInCourier();
    void textReportFollowsItsOwnRules_data();
    void textReportFollowsItsOwnRules();
    void textReportPrintsItsPrintedLines();
    void printWithoutPrinterLosesNothing();
    void printWithoutPrinterGoesToThePdfChosen();
    void waitWindowIsOneAndClosesCleanly();
    void helpHasATopicForEveryContext();
    void copyTakesTheActiveGridOrTextBox();
    void chiudianalisiClosesOnlyTheDataWindowsOpen();

  private:
    void salva(const Righe& righe = {});
    // One temporary folder is shared by the test functions; each works on a file name of its own
    // inside it.
    QTemporaryDir cartella_;
};

void TestServizi::initTestCase() {
    Provafinestre::initTestCase();
    Stato& s = programma();
    s.numestrazioni = 2;
    s.ultimaestrazione = 1; // the analysis window ends before the last draw
    // Draw 2, the last held, gives the 30.12.2023 expected in the date line, although
    // ultimaestrazione points at draw 1.
    s.dateestrazioni[1] = {2023, 12, 28};
    s.dateestrazioni[2] = {2023, 12, 30};
    // The printed report is expected at this size (7 points); the PDF test later raises it to 10
    // and leaves it there.
    s.dimensionecarattere = 7;
}

void TestServizi::salva(const Righe& righe) {
    Righe r = righe;
    if (r[0].isEmpty()) {
        r = titoli("Tabella", "Ruota di Bari");
        r[4] = "Estremi";
    }
    // rapportogriglia takes the date from the program state, which initTestCase set to match the
    // fixed date of reportpiccola.
    salvatesto(rapportogriglia(programma(), piccola(), r, colonnepiccola));
}

void TestServizi::reportOfASmallGrid() {
    Righe r = titoli("Tabella", "Ruota di Bari");
    r[4] = "Estremi"; // lines 2 and 3 empty: skipped
    // Here the date is passed directly, so the expected lines do not depend on the state.
    QCOMPARE(righereport(piccola(), r, colonnepiccola, "30.12.2023"), reportpiccola());
}

void TestServizi::reportEdgeCases_data() {
    QTest::addColumn<QStringList>("celle"); // heading row then one data row
    QTest::addColumn<QList<int>>("colonne");
    QTest::addColumn<QStringList>("griglia"); // the lines after the information lines

    // The ranking window's positions with a last data cell of 3 characters.
    const QString r81(81, QLatin1Char('-'));
    // "Numeri" ends at index 5, and column 10 puts "R" at index 9. The empty cells of columns 40
    // to 71 add nothing, so "Pre" lands at index 77 for column 78, after 67 spaces. In the data
    // row " 5" starts at index 9, which puts "5" at index 10.
    QTest::newRow("ranking positions: 81 dashes, column 1 at character 10")
        << QStringList{"Numeri", "R", "", "", "", "", "Pre", "01.02", " 5", "", "", "", "", "123"}
        << QList<int>{0, 10, 40, 50, 63, 71, 78}
        << QStringList{r81, QString("Numeri   R") + QString(67, ' ') + "Pre",
                       r81, QString("01.02     5") + QString(66, ' ') + "123",
                       "",  r81,
                       "",  ""};
    const QString r4(4, QLatin1Char('-'));
    // "Ruota" fills indices 0 to 4, past index 2 where column 3 starts. So "N" and "x" each go on
    // a line of their own, indented two spaces to that column.
    QTest::newRow("a wide cell pushes the next onto a continuation line")
        << QStringList{"Ruota", "N", "Venezia", "x"} << QList<int>{0, 3}
        << QStringList{r4, "Ruota", "  N", r4, "Venezia", "  x", "", r4, "", ""};
}

void TestServizi::reportEdgeCases() {
    QFETCH(QStringList, celle);
    QFETCH(QList<int>, colonne);
    QFETCH(QStringList, griglia);
    const int n = colonne.size();
    // Two rows of n cells: celle lists them row by row, with n being the number of columns.
    platform::GridContent g(2, n);
    for (int i = 0; i < celle.size(); ++i)
        g.setText(i / n, i % n, celle[i]);
    const QStringList righe =
        righereport(g, titoli("T", ""), {colonne.begin(), colonne.end()}, "01.01.2000");
    // Bolv, rule, title, rule, date, rule, no information line, then the grid part.
    QCOMPARE(righe.mid(6), griglia);
}

void TestServizi::dateLineShowsTheLastDrawHeld() {
    // The date is that of draw 2, the last held per numestrazioni, written as day.month.year.
    QCOMPARE(dataultimaestrazione(programma()), QStringLiteral("30.12.2023"));
}

void TestServizi::saveWritesTheReportToANewFile() {
    platform::BoxSeam box;
    platform::FileDialogSeam dialogo;
    const QString nome = cartella_.filePath("nuovo.txt");
    // The seam answers the next file dialog with this name instead of showing one.
    dialogo.queueChoice(nome);
    salva();
    QCOMPARE(leggi(nome), righefile(reportpiccola()));
    QVERIFY(box.shown().isEmpty()); // no question for a new file
    // The seam records the parameters of each dialog request in call order.
    const platform::FileRequest& richiesta = dialogo.requests().at(0);
    QCOMPARE(richiesta.mode, platform::FileDialog::Mode::Save);
    QCOMPARE(richiesta.title, QStringLiteral("Salva tabella su file di testo"));
    QCOMPARE(richiesta.filter, QStringLiteral("File di testo (*.txt)|*.txt"));
    QCOMPARE(richiesta.defaultExtension, QStringLiteral("*.txt"));
}

void TestServizi::saveProposesTheFirstInformationLine() {
    platform::FileDialogSeam dialogo;
    // No choice is queued; only the proposed names are checked.
    salva();
    salva(titoli("Tabella", ""));
    QCOMPARE(dialogo.requests().at(0).fileName, QStringLiteral("Ruota di Bari.txt"));
    QCOMPARE(dialogo.requests().at(1).fileName, QStringLiteral(".txt"));
}

void TestServizi::saveAppendsAfterYes() {
    platform::BoxSeam box;
    platform::FileDialogSeam dialogo;
    const QString nome = cartella_.filePath("esistente.txt");
    // An existing file turns the save into a question first.
    scrivi(nome, "prima riga\r\n");
    dialogo.queueChoice(nome);
    box.queueAnswer(platform::Answer::Yes);
    salva();
    QCOMPARE(box.texts(), QStringList{"Il file esiste già. Appendere la tabella al file ?"});
    QCOMPARE(box.shown().at(0).buttons, platform::Buttons::YesNo);
    // Yes appends: the old bytes stay first and the report follows them unchanged.
    QCOMPARE(leggi(nome), "prima riga\r\n" + righefile(reportpiccola()));
}

// The old content, then the new lines, in a new file renamed over the old one: nothing
// is left beside it, and a FIFO is refused at once instead of being waited on.
void TestServizi::appendCopiesTheOldFileThroughTheSafeWrite_data() {
    QTest::addColumn<QString>("prima"); // "": no file; "fifo": a FIFO; else the old content
    QTest::addColumn<bool>("scritto");
    QTest::newRow("new file") << "" << true;
    QTest::newRow("existing file") << "prima riga\r\n" << true;
    QTest::newRow("FIFO") << "fifo" << false;
}

void TestServizi::appendCopiesTheOldFileThroughTheSafeWrite() {
    QFETCH(QString, prima);
    QFETCH(bool, scritto);
    QTemporaryDir cartella;
    const QString nome = cartella.filePath("report.txt");
    // The optional keeps the FIFO alive for its row only and lets it be checked after the call.
    std::optional<prova::Fifo> fifo;
    if (prima == "fifo")
        fifo.emplace(QFile::encodeName(nome).toStdString());
    else if (!prima.isEmpty())
        scrivi(nome, prima.toUtf8());
    const QStringList linee{"Bolv", "", "12 95"};
    QCOMPARE(accodatesto(nome, linee), scritto);
    // Every kind of entry is listed, hidden ones included, so any temporary file left beside
    // report.txt fails the row.
    QCOMPARE(QDir(cartella.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"report.txt"});
    if (fifo) {
        QVERIFY(!fifo->aspettato());
        // The FIFO is still there and has not been replaced by a regular file.
        QVERIFY(std::filesystem::is_fifo(QFile::encodeName(nome).toStdString()));
    } else {
        // For a new file prima is empty, so the file holds just the three lines, the empty one as
        // a lone CR LF.
        QCOMPARE(leggi(nome), prima.toUtf8() + righefile(linee));
    }
}

void TestServizi::saveWritesNothingOnCancelOrNo() {
    platform::BoxSeam box;
    platform::FileDialogSeam dialogo;
    const QString nome = cartella_.filePath("intatto.txt");
    scrivi(nome, "resta così");
    // Cancelling the dialog ends the save before any existence question.
    dialogo.queueCancel();
    salva();
    QVERIFY(box.shown().isEmpty());
    dialogo.queueChoice(nome);
    // No keeps the old file as it was.
    box.queueAnswer(platform::Answer::No);
    salva();
    QCOMPARE(box.shown().size(), 1); // the question only
    QCOMPARE(leggi(nome), QByteArray("resta così"));
    // Neither branch leaves a temporary or backup copy in the folder.
    QCOMPARE(QDir(cartella_.path()).entryList({"*.tmp", "*.txt~"}, QDir::Files), QStringList());
}

void TestServizi::saveReportsAFileThatCannotBeWritten() {
    platform::BoxSeam box;
    platform::FileDialogSeam dialogo;
    const QString nome = cartella_.filePath("manca/report.txt"); // no such folder
    dialogo.queueChoice(nome);
    salva();
    // The message names the chosen path and comes from the program's own function, so its wording
    // is not fixed here.
    QCOMPARE(box.texts(), QStringList{messaggioscrittura(nome)});
    QVERIFY(!QFile::exists(nome));

    dialogo.queueChoice(cartella_.path()); // a folder is no file name
    salva();
    // A folder gets a message of its own, not the write failure message.
    QCOMPARE(box.texts().last(), QStringLiteral("Nome di file non valido."));
}

void TestServizi::printGoesToThePrinterInCourier() {
    platform::PrinterSeam stampante;
    Righe r = titoli("Tabella", "Ruota di Bari");
    r[4] = "Estremi";
    // The font size comes from dimensionecarattere, set to 7 by initTestCase.
    stampatesto(programma(), rapportogriglia(programma(), piccola(), r, colonnepiccola));
    QCOMPARE(stampante.jobs().size(), size_t(1));
    const platform::RecordedJob& lavoro = stampante.jobs().front();
    QCOMPARE(lavoro.family, QStringLiteral("Courier"));
    QCOMPARE(lavoro.points, 7.0);
    // The printed lines are exactly the report lines, rules and trailing empty lines included.
    QCOMPARE(lavoro.text.finishedLines(), reportpiccola());
    QVERIFY(lavoro.ended);
    QVERIFY(lavoro.pageBreaks.isEmpty()); // the printer breaks pages itself
}

namespace {
// The report has different lines for the file (linee) and for the printer (stampate). It also
// carries a dialog title, a proposed name, the end of the existence question, and whether an
// existing file is replaced rather than appended to.
Rapportotesto rapportodiprova(bool sostituisce) {
    Rapportotesto r;
    r.linee = {"uno", "due"};
    r.stampate = {"stampata"};
    r.titolo = "Salva prova";
    r.proposto = "prova.txt";
    r.seesiste = "Appendere al file ?";
    r.sostituisce = sostituisce;
    return r;
}
} // namespace

// Each window's report keeps its own question and its own way with an existing file.
void TestServizi::textReportFollowsItsOwnRules_data() {
    QTest::addColumn<bool>("sostituisce");
    QTest::addColumn<QByteArray>("prima"); // empty: no file yet
    QTest::addColumn<bool>("si");
    QTest::addColumn<QByteArray>("dopo");
    // With no file there is no question, and sostituisce changes nothing.
    QTest::newRow("nuovo, accoda") << false << QByteArray() << true << QByteArray("uno\r\ndue\r\n");
    QTest::newRow("nuovo, sostituisce")
        << true << QByteArray() << true << QByteArray("uno\r\ndue\r\n");
    QTest::newRow("esiste, accoda")
        << false << QByteArray("vecchio\r\n") << true << QByteArray("vecchio\r\nuno\r\ndue\r\n");
    QTest::newRow("esiste, sostituisce")
        << true << QByteArray("vecchio\r\n") << true << QByteArray("uno\r\ndue\r\n");
    // No leaves the old file even when it would have been replaced.
    QTest::newRow("esiste, No") << true << QByteArray("vecchio\r\n") << false
                                << QByteArray("vecchio\r\n");
}

void TestServizi::textReportFollowsItsOwnRules() {
    QFETCH(bool, sostituisce);
    QFETCH(QByteArray, prima);
    QFETCH(bool, si);
    QFETCH(QByteArray, dopo);
    platform::BoxSeam box;
    platform::FileDialogSeam dialogo;
    platform::PrinterSeam stampante;
    QTemporaryDir cartella;
    const QString nome = cartella.filePath("prova.txt");
    if (!prima.isEmpty()) scrivi(nome, prima);
    dialogo.queueChoice(nome);
    // The answer is queued in every row but is used only when the file exists.
    box.queueAnswer(si ? platform::Answer::Yes : platform::Answer::No);
    Stato& s = programma();
    // stampasufile sends the report to a file instead of the printer; it is reset right after, so
    // later tests print.
    s.stampasufile = true;
    stampaosalvatesto(s, rapportodiprova(sostituisce));
    s.stampasufile = false;
    QCOMPARE(dialogo.requests().front().title, QStringLiteral("Salva prova"));
    QCOMPARE(dialogo.requests().front().fileName, QStringLiteral("prova.txt"));
    // The question is the fixed opening followed by the report's own seesiste text.
    QCOMPARE(box.texts(), prima.isEmpty() ? QStringList()
                                          : QStringList{"Il file esiste già. Appendere al file ?"});
    QCOMPARE(leggi(nome), dopo);
    QCOMPARE(QDir(cartella.path()).entryList(QDir::Files), QStringList{"prova.txt"});
    QVERIFY(stampante.jobs().empty());
}

// A report printed apart from its file gives the printer its own lines, in the printer's
// current font when it asks for no size of its own.
void TestServizi::textReportPrintsItsPrintedLines() {
    platform::PrinterSeam stampante;
    platform::FileDialogSeam dialogo;
    Rapportotesto r = rapportodiprova(false);
    // stampasufile is false here, so both calls go to the printer and no dialog is opened.
    r.dimensionescelta = false;
    stampaosalvatesto(programma(), r);
    // With no printer lines of its own the report prints its file lines, in Courier at
    // dimensionecarattere because the size is chosen.
    r.stampate.clear();
    r.dimensionescelta = true;
    stampaosalvatesto(programma(), r);
    QVERIFY(dialogo.requests().empty());
    QCOMPARE(stampante.jobs().size(), size_t(2));
    const platform::RecordedJob& propria = stampante.jobs().front();
    QCOMPARE(propria.text.finishedLines(), QStringList{"stampata"});
    QVERIFY(std::none_of(propria.operations.begin(), propria.operations.end(),
                         [](const platform::PrintOperation& o) {
                             return o.kind == platform::PrintOperation::Font;
                         }));
    const platform::RecordedJob& scelta = stampante.jobs().back();
    QCOMPARE(scelta.text.finishedLines(), (QStringList{"uno", "due"}));
    QCOMPARE(scelta.family, QStringLiteral("Courier"));
    QCOMPARE(scelta.points, double(programma().dimensionecarattere));
}

// No printer and the PDF dialog cancelled: nothing printed and nothing said. With no window
// printing, the PDF is proposed under the report's name.
void TestServizi::printWithoutPrinterLosesNothing() {
    platform::BoxSeam box;
    platform::FileDialogSeam dialogo;
    platform::PrinterSeam stampante;
    // With no printer the output falls back to a PDF chosen through the file dialog; no choice is
    // queued, so that dialog is cancelled.
    stampante.setNoPrinter(true);
    stampatesto(programma(), rapportogriglia(programma(), piccola(),
                                             titoli("Tabella", "Ruota di Bari"), colonnepiccola));
    QVERIFY(box.shown().isEmpty());
    QVERIFY(stampante.jobs().empty());
    QCOMPARE(dialogo.requests().size(), 1);
    QCOMPARE(dialogo.requests().front().fileName, QStringLiteral("Ruota di Bari.pdf"));
}

// The widest report of the program (13 columns 12 characters apart) at the largest size.
void TestServizi::printWithoutPrinterGoesToThePdfChosen() {
    platform::GridContent g(40, 13);
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 13; ++j)
            g.setText(i, j,
                      i == 0 ? QStringLiteral("Colonna %1").arg(j) : QStringLiteral("1234567"));
    std::vector<int> colonne;
    // The columns sit at 1, 13, ... 145.
    for (int j = 0; j < 13; ++j)
        colonne.push_back(1 + 12 * j);
    // The largest size stays at 10 for the tests that follow.
    programma().dimensionecarattere = 10;
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("tabella.pdf"));
    platform::BoxSeam box;
    platform::FileDialogSeam dialogo;
    platform::PrinterSeam stampante;
    stampante.setNoPrinter(true);
    dialogo.queueChoice(pdf);
    stampatesto(programma(),
                rapportogriglia(programma(), g, titoli("Tabella", "Ruota di Bari"), colonne));
    QVERIFY(box.shown().isEmpty());
    QCOMPARE(dialogo.requests().size(), 1);
    QVERIFY(QFileInfo(pdf).size() > 0);
    // The file begins with the PDF signature, so a document was written.
    QVERIFY(leggi(pdf).startsWith("%PDF"));
}

void TestServizi::waitWindowIsOneAndClosesCleanly() {
    QMainWindow principale;
    platform::registry().setMainWindow(&principale, nullptr);
    chiudimessaggio(); // without a wait window: nothing to close
    QVERIFY(!finestramessaggio());
    QCOMPARE(platform::mousePointer(&principale), platform::Pointer::Default);

    mostramessaggio("Lettura archivio...");
    messager* prima = finestramessaggio();
    // A second call reuses the open window and replaces its text rather than opening another.
    mostramessaggio("Calcolo ritardi...");
    QCOMPARE(finestramessaggio(), prima);
    QCOMPARE(prima->windowTitle(), QStringLiteral("Bolv "));
    QCOMPARE(prima->findChild<QLabel*>("Label1")->text(), QStringLiteral("Calcolo ritardi..."));
    QProgressBar* barra = prima->findChild<QProgressBar*>("ProgressBar1");
    QCOMPARE(barra->maximum(), 100);
    // The value is truncated, so 42.6 becomes 42.
    progressomessaggio(42.6);
    QCOMPARE(barra->value(), 42);
    QVERIFY(prima->isVisible());
    QCOMPARE(platform::mousePointer(&principale), platform::Pointer::Hourglass);

    chiudimessaggio();
    QVERIFY(!finestramessaggio());
    QCOMPARE(platform::mousePointer(&principale), platform::Pointer::Default);
    // Deferred deletions are run so that a window closed with deleteLater is gone before the
    // children are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(principale.findChildren<messager*>().size(), 0);
    // The registry is reset so later tests start with no main window.
    platform::registry().reset();
}

void TestServizi::helpHasATopicForEveryContext() {
    usaguida();
    const QList<int> contesti = {7,  8,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                 21, 22, 23, 24, 25, 26, 27, 29, 32, 33, 34, 70};
    for (int c : contesti)
        QVERIFY2(platform::helpTopicExists(c), qPrintable(QString::number(c)));
    QCOMPARE(platform::helpContexts(), contesti); // and none without a window

    platform::HelpSeam guida;
    // Context 70 has its own page, named from the number.
    mostraguida(70);
    mostraguida(5); // no topic: the contents, and no message
    QCOMPARE(guida.requests().at(0).page, QStringLiteral("qrc:/guida/contesto-70.html"));
    QCOMPARE(guida.requests().at(1).page, platform::helpContentsPage());
}

void TestServizi::copyTakesTheActiveGridOrTextBox() {
    QMainWindow principale;
    auto* area = new QMdiArea;
    principale.setCentralWidget(area);
    principale.show();
    platform::registry().setMainWindow(&principale, area);

    auto* figlia = new QWidget;
    // The grid, text box and button share one child window, so only the focus decides what copia
    // takes.
    auto* griglia = new platform::Grid(figlia);
    auto* testo = new QLineEdit(QStringLiteral("12.34.56"), figlia);
    auto* pulsante = new QPushButton(QStringLiteral("Elabora"), figlia);
    auto* layout = new QVBoxLayout(figlia);
    layout->addWidget(griglia);
    layout->addWidget(testo);
    layout->addWidget(pulsante);
    griglia->setRows(3);
    griglia->setCols(3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            griglia->setTextMatrix(r, c, QStringLiteral("%1%2").arg(r).arg(c));
    QMdiSubWindow* sub = area->addSubWindow(figlia);
    sub->show();
    area->setActiveSubWindow(sub);

    // Rows 1 to 2 and columns 1 to 2 hold 11, 12, 21 and 22. They are copied with a tab between
    // cells and a newline between rows, with none at the end.
    griglia->setSelection(1, 1, 2, 2);
    griglia->setFocus();
    copia();
    QCOMPARE(platform::clipboardText(), QStringLiteral("11\t12\n21\t22"));
    testo->setFocus();
    copia();
    QCOMPARE(platform::clipboardText(), QStringLiteral("12.34.56"));
    pulsante->setFocus();
    // A button holds nothing to copy.
    QVERIFY(!controllocopiabile());
    copia();
    QVERIFY(!platform::clipboardHasText()); // cleared, nothing copied
    platform::registry().reset();
}

void TestServizi::chiudianalisiClosesOnlyTheDataWindowsOpen() {
    QMainWindow principale;
    auto* area = new QMdiArea;
    principale.setCentralWidget(area);
    platform::registry().setMainWindow(&principale, area);
    // Four names are defined, each building a plain widget; none is open yet.
    for (const char* n : {"archivio2", "situ", "combinazioni", "ambi"})
        platform::registry().define(QString::fromLatin1(n), [] { return new QWidget; });
    // situ is shown and combinazioni and ambi are created through window(); archivio2 is never
    // opened.
    platform::registry().show("situ");
    platform::registry().window("combinazioni");
    platform::registry().window("ambi");
    chiudianalisi();
    // situ and ambi are closed and combinazioni stays open.
    QCOMPARE(platform::registry().openNames(), QStringList{"combinazioni"});
    QVERIFY(!platform::registry().isOpen("archivio2")); // not opened by closing it
    platform::registry().reset();
}

// QTEST_MAIN builds the application and runs the private slots in declaration order, so state
// changed by one test carries into the next.
QTEST_MAIN(TestServizi)
#include "test_servizi.moc"
