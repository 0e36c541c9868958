// The painter behind the real printer, drawn into a PDF file: a report longer
// than a page goes on at the top of the next pages, as a printer object does; a
// line wider than the page is printed smaller. Where no printer is installed the
// print goes to the PDF file the user names, proposed under the printing window's title.
#include "printer.h"

#include "filedialog.h"
#include "messagebox.h"
#include "settings.h"
#include "windowregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

namespace {
int pagesOf(const QString& pdf) {
    QFile f(pdf);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    return int(QString::fromLatin1(f.readAll()).count(page));
}

std::unique_ptr<PrintSurface> pdfSurface(const QString& path) {
    return surfaceOn(pdfPrinter(path));
}
} // namespace

class TestPrinter : public QObject {
    Q_OBJECT
  private slots:
    void longReportContinuesOnNewPages();
    void explicitPageBreakAndDrawing();
    void wideLinesShrinkUntilTheyFit_data();
    void wideLinesShrinkUntilTheyFit();
    void withoutPrinterThePdfChosen_data();
    void withoutPrinterThePdfChosen();
    void thePdfIsNamedAfterTheWindowThatPrints_data();
    void thePdfIsNamedAfterTheWindowThatPrints();
    void thePdfTakesTheFilesPlaceAtTheEndOnly_data();
    void thePdfTakesTheFilesPlaceAtTheEndOnly();

  private:
    SettingsSeam settings_; // the folder of the last PDF, never the user's
};

void TestPrinter::longReportContinuesOnNewPages() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    auto p = pdfSurface(pdf);
    p->setFont(QStringLiteral("Courier"), 10);
    for (int i = 0; i < 300; ++i) {
        p->write(QString::number(i));
        p->tab(20);
        p->write(QStringLiteral("Bari"));
        p->newLine();
    }
    p->endDoc();
    const int pages = pagesOf(pdf);
    QVERIFY2(pages >= 4 && pages <= 8, qPrintable(QString::number(pages))); // ~60 lines a page
}

void TestPrinter::explicitPageBreakAndDrawing() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("slip.pdf");
    auto p = pdfSurface(pdf);
    p->printLine(QStringLiteral("prima pagina"));
    p->newPage();
    p->circle(1440, 1440, 60, true);
    p->line(0, 0, 1440, 0);
    p->setPosition(720, 2880);
    p->write(QStringLiteral("seconda"));
    p->endDoc();
    QCOMPARE(pagesOf(pdf), 2);
}

void TestPrinter::wideLinesShrinkUntilTheyFit_data() {
    QTest::addColumn<int>("characters"); // of the widest line
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("shrinks");
    QTest::newRow("fits at 10 points") << 60 << 10.0 << false;
    QTest::newRow("too wide at 10 points") << 150 << 10.0 << true;
    QTest::newRow("too wide even at 5 points") << 260 << 5.0 << true;
}

void TestPrinter::wideLinesShrinkUntilTheyFit() {
    QFETCH(int, characters);
    QFETCH(double, points);
    QFETCH(bool, shrinks);
    QTemporaryDir dir;
    auto printer = pdfPrinter(dir.filePath("wide.pdf"));
    QPrinter* page = printer.get();
    auto p = surfaceOn(std::move(printer));
    p->setFont(QStringLiteral("Courier"), points);
    const QString widest(characters, QLatin1Char('8'));
    const QStringList lines{QStringLiteral("Bolv"), widest, QStringLiteral("----")};
    const double shown = p->shrinkToFit(lines);
    QCOMPARE(shown < points, shrinks);
    QFont f(QStringLiteral("Courier"));
    f.setPointSizeF(shown);
    QVERIFY(QFontMetricsF(f, page).horizontalAdvance(widest) <= page->width());
    if (shrinks) { // and not smaller than it needs
        f.setPointSizeF(shown + 0.2);
        QVERIFY(QFontMetricsF(f, page).horizontalAdvance(widest) > page->width());
    }
    p->printLines(lines);
    p->endDoc();
    QCOMPARE(pagesOf(dir.filePath("wide.pdf")), 1);
}

// A machine without printers: the print goes to the file chosen; an existing file is
// replaced after a Yes only, and a No asks for another name; a cancelled dialog prints
// nothing and says nothing, a file that cannot be written says so.
void TestPrinter::withoutPrinterThePdfChosen_data() {
    QTest::addColumn<QString>("chosen"); // relative to a fresh folder; empty: cancelled
    QTest::addColumn<bool>("exists");
    QTest::addColumn<Answer>("replace");
    QTest::addColumn<QString>("then");      // chosen after a No; empty: cancelled
    QTest::addColumn<QString>("printedTo"); // empty: nothing printed
    QTest::addColumn<bool>("failed");
    QTest::newRow("new file") << "stampa.pdf" << false << Answer::No << ""
                              << "stampa.pdf" << false;
    QTest::newRow("existing file, Yes") << "stampa.pdf" << true << Answer::Yes << ""
                                        << "stampa.pdf" << false;
    QTest::newRow("existing file, No, then cancelled") << "stampa.pdf" << true << Answer::No << ""
                                                       << "" << false;
    QTest::newRow("existing file, No, then another name")
        << "stampa.pdf" << true << Answer::No << "altra.pdf"
        << "altra.pdf" << false;
    QTest::newRow("cancelled") << "" << false << Answer::No << ""
                               << "" << false;
    QTest::newRow("folder missing") << "manca/stampa.pdf" << false << Answer::No << ""
                                    << "manca/stampa.pdf" << true;
}

void TestPrinter::withoutPrinterThePdfChosen() {
    QFETCH(QString, chosen);
    QFETCH(bool, exists);
    QFETCH(Answer, replace);
    QFETCH(QString, then);
    QFETCH(QString, printedTo);
    QFETCH(bool, failed);
    QTemporaryDir dir;
    const auto inDir = [&](const QString& name) {
        return name.isEmpty() ? QString() : dir.filePath(name);
    };
    const QString path = inDir(chosen), target = inDir(printedTo);
    if (exists) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("prima");
    }
    BoxSeam boxes;
    boxes.queueAnswer(replace);
    FileDialogSeam files;
    for (const QString& name : {path, inDir(then)})
        if (!name.isEmpty()) files.queueChoice(name);
    PrinterSeam seam;
    seam.setNoPrinter(true);
    auto p = openPrinter(PrinterChoice::Dialog);
    QCOMPARE(bool(p), !target.isEmpty() && !failed);
    QCOMPARE(seam.dialogsShown(), 0); // no print dialog lists no printer
    QVERIFY(seam.jobs().empty());
    if (p) {
        p->printLine(QStringLiteral("Bolv"));
        p->endDoc();
        QCOMPARE(pagesOf(target), 1);
    }
    if (exists && target != path) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("prima"));
    }
    QStringList said;
    if (exists)
        said << QStringLiteral("Il file ") + path + QStringLiteral(" esiste già. Sostituirlo?");
    if (failed) said << printFailedMessage(target);
    QCOMPARE(boxes.texts(), said);
    const QList<FileRequest>& asked = files.requests();
    QCOMPARE(asked.size(), exists && replace == Answer::No ? 2 : 1);
    for (const FileRequest& r : asked) {
        QCOMPARE(r.title, QStringLiteral("Stampa su file PDF"));
        QCOMPARE(r.mode, FileDialog::Mode::Save);
        QCOMPARE(r.kind, QStringLiteral("pdf"));
    }
    if (asked.size() == 2) { // again where the refused name was, under that name
        QCOMPARE(asked[1].initialFolder, dir.path());
        QCOMPARE(asked[1].fileName, chosen);
    }
}

// The PDF file is named after the window that prints: the active window, or the main
// window's current child; else after what the caller names, else after the program. The
// first one is proposed among the user's documents, the next where the last one went.
void TestPrinter::thePdfIsNamedAfterTheWindowThatPrints_data() {
    QTest::addColumn<QString>("window"); // the title of an active window of its own
    QTest::addColumn<QString>("child");  // the title of the main window's current child
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("an active window") << "Calcolo Vincite"
                                      << ""
                                      << "vincite"
                                      << "Calcolo Vincite.pdf";
    QTest::newRow("a child of the main window") << ""
                                                << "Situazione estrazionale"
                                                << "situ"
                                                << "Situazione estrazionale.pdf";
    QTest::newRow("no window: what is printed") << ""
                                                << ""
                                                << "Ruota di Bari"
                                                << "Ruota di Bari.pdf";
    QTest::newRow("nothing named: the program")
        << ""
        << ""
        << "" << QCoreApplication::applicationName() + ".pdf";
    QTest::newRow("a slash in the title") << "Somme/Distanze"
                                          << ""
                                          << ""
                                          << "Somme-Distanze.pdf";
}

void TestPrinter::thePdfIsNamedAfterTheWindowThatPrints() {
    QFETCH(QString, window);
    QFETCH(QString, child);
    QFETCH(QString, document);
    QFETCH(QString, proposed);
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    registry().setMainWindow(&main, area);
    const auto forget = qScopeGuard([] { registry().reset(); });
    if (!child.isEmpty()) {
        auto* w = new QWidget;
        w->setWindowTitle(child);
        area->addSubWindow(w)->show();
    }
    main.show();
    QWidget own;
    if (!window.isEmpty()) {
        own.setWindowTitle(window);
        own.show();
        own.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&own));
    }
    QTemporaryDir dir;
    FileDialogSeam files;
    files.queueChoice(dir.filePath(QStringLiteral("prima.pdf")));
    PrinterSeam seam;
    seam.setNoPrinter(true);
    QVERIFY(openPrinter(PrinterChoice::Default, document));
    QVERIFY(!openPrinter(PrinterChoice::Default, document)); // the second one cancelled
    QCOMPARE(files.requests().size(), 2);
    QCOMPARE(files.requests()[0].fileName, proposed);
    QCOMPARE(files.requests()[0].initialFolder, userFolder(QStandardPaths::DocumentsLocation));
    QCOMPARE(files.requests()[1].initialFolder, dir.path());
}

// The PDF is drawn beside the file and renamed over it at the end of the document: until
// then, and for good when the print is abandoned, the old file stays as it was; nothing is
// left beside it either way.
void TestPrinter::thePdfTakesTheFilesPlaceAtTheEndOnly_data() {
    QTest::addColumn<bool>("ended");
    QTest::newRow("document ended") << true;
    QTest::newRow("print abandoned") << false;
}

void TestPrinter::thePdfTakesTheFilesPlaceAtTheEndOnly() {
    QFETCH(bool, ended);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    QFile old(pdf);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("prima");
    old.close();
    {
        auto p = pdfSurface(pdf);
        QVERIFY(p);
        p->printLine(QStringLiteral("Bolv"));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("prima"));
        old.close();
        if (ended) p->endDoc();
    }
    if (ended) {
        QCOMPARE(pagesOf(pdf), 1);
    } else {
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("prima"));
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"report.pdf"});
}

QTEST_MAIN(TestPrinter)
#include "test_printer.moc"
