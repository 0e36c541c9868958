// The printer as the windows draw on it: a font at a size, text written at
// character columns (tab) or at a position in twips, lines, circles, page
// breaks and the end of the job that sends it.
//
// openPrinter() gives the system's default printer (or the one chosen in the
// print dialog where a window asks for it; Qt's dialog also offers a PDF file).
// With no printer installed the print goes to a PDF file the user names in the
// file dialog, proposed under the title of the window that prints in the folder
// of the last PDF. A cancelled dialog gives nothing and says nothing; a job that
// cannot start gives nothing after its message. Either way the caller ends its
// command, having changed nothing.
//
// Seam: while a PrinterSeam exists every job is recorded instead of printed; on
// a machine without printers the PDF file is asked for in the file dialog (its
// own seam answers) and the chosen file is printed for real.
#pragma once

#include "seam.h"

#include "textcolumns.h"
#include "units.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>

class QPrinter;

namespace platform {

// The message for a job that could not start on target (a printer's name or a file).
QString printFailedMessage(const QString& target);

class PrintSurface {
  public:
    virtual ~PrintSurface() = default;

    virtual void setFont(const QString& family, double points) = 0;
    // Text at the current position; the line goes on.
    virtual void write(const QString& text) = 0;
    // To character column c of the current line (see TextColumns).
    virtual void tab(int column) = 0;
    virtual void newLine() = 0;
    // Shrinks the font in force, when needed, until every one of lines fits the
    // printable width of the page; gives the points then in force.
    virtual double shrinkToFit(const QStringList& lines) = 0;
    void printLine(const QString& text) {
        write(text);
        newLine();
    }
    void printLines(const QStringList& lines) {
        for (const QString& l : lines)
            printLine(l);
    }

    // Positions and sizes in twips from the top left of the printable area.
    virtual void setPosition(int x, int y) = 0; // where the next write starts
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    virtual void circle(int x, int y, int radius, bool filled = false) = 0;

    virtual void newPage() = 0;
    // Sends the job; nothing may be drawn after it.
    virtual void endDoc() = 0;
};

enum class PrinterChoice { Default, Dialog };

// Null when the print dialog was cancelled, or no PDF file was chosen where no printer
// is installed, or (after its message) when the job could not start. The PDF file is
// proposed under the title of the window that prints (the active child window of the
// main window, or the active window), else under document, else the program's name.
std::unique_ptr<PrintSurface> openPrinter(PrinterChoice choice = PrinterChoice::Default,
                                          const QString& document = {});
// A surface drawing on a printer set up by the caller (a PDF file, for instance);
// null, after its message, when the job cannot start.
std::unique_ptr<PrintSurface> surfaceOn(std::unique_ptr<QPrinter> printer);
// The PDF file a print goes to where no printer is installed, named in the file
// dialog: proposed as document followed by ".pdf", in the folder of the last PDF
// chosen (the documents folder at first). An existing file is replaced only after a
// Yes; a No opens the dialog again. Empty when the dialog was cancelled.
QString askPdfFile(const QString& document);
// A printer writing the PDF file path, on A4 paper.
std::unique_ptr<QPrinter> pdfPrinter(const QString& path);

// What a job drew, in order, for tests.
struct PrintOperation {
    enum Kind { Font, Text, Tab, NewLine, Position, Line, Circle, NewPage, EndDoc } kind;
    QString text{};  // Font: the family; Text: the text
    double size = 0; // Font: the points
    int a = 0, b = 0, c = 0, d = 0;
};

struct RecordedJob {
    QList<PrintOperation> operations;
    TextColumns text;      // the text lines as the columns lay them out
    QList<int> pageBreaks; // line counts at each new page
    QString family;
    double points = 0;
    bool ended = false;
    QStringList lines() const { return text.lines(); }
};

// A print surface that only records.
class RecordingPrinter : public PrintSurface {
  public:
    explicit RecordingPrinter(RecordedJob& job) : job_(job) {}
    void setFont(const QString& family, double points) override;
    void write(const QString& text) override;
    void tab(int column) override;
    void newLine() override;
    double shrinkToFit(const QStringList& lines) override; // the page has no edge
    void setPosition(int x, int y) override;
    void line(int x1, int y1, int x2, int y2) override;
    void circle(int x, int y, int radius, bool filled = false) override;
    void newPage() override;
    void endDoc() override;

  private:
    RecordedJob& job_;
};

class PrinterSeam : public Seam<PrinterSeam> {
  public:
    // Behave as a machine with no printer installed.
    void setNoPrinter(bool none) { noPrinter_ = none; }
    // With PrinterChoice::Dialog: the next dialogs are cancelled.
    void setDialogCancelled(bool cancelled) { dialogCancelled_ = cancelled; }

    const std::deque<RecordedJob>& jobs() const { return jobs_; }
    int dialogsShown() const { return dialogs_; }

  private:
    friend std::unique_ptr<PrintSurface> openPrinter(PrinterChoice, const QString&);
    std::deque<RecordedJob> jobs_; // a deque keeps each job where its printer writes
    bool noPrinter_ = false;
    bool dialogCancelled_ = false;
    int dialogs_ = 0;
};

} // namespace platform
