/*
 * Sends the windows' print jobs to a system printer or a PDF file through PainterSurface, which
 * lays text out by character columns and draws shapes in twips. It also records jobs in
 * RecordingPrinter while a PrinterSeam is active. openPrinter() picks the path: seam recording, or
 * systemPrinter(), which falls back to a PDF file the user names when no printer exists.
 * surfaceOn() then wraps the QPrinter; a PDF goes through a Scritturasicura so the file is
 * replaced only when endDoc() succeeds. Callers draw and then call endDoc() once.
 */
#include "printer.h"

#include "filedialog.h"
#include "filesicuri.h"
#include "messagebox.h"
#include "windowregistry.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Draws on a QPrinter. Text runs line by line from the top of the printable
// area; a line that does not fit starts a new page, as a printer object does.
// A PDF file is drawn into the safe write's temporary file, which takes the
// file's name at the end of the document; a print abandoned before leaves the
// old file as it was and nothing beside it.
class PainterSurface : public PrintSurface {
  public:
    // printer_ is declared before painter_, so it is already set when painter_ begins on it here;
    // reordering the members would hand the painter a null device.
    PainterSurface(std::unique_ptr<QPrinter> printer, std::unique_ptr<bolv::Scritturasicura> file,
                   QString name)
        : file_(std::move(file)), name_(std::move(name)), printer_(std::move(printer)),
          painter_(printer_.get()) {
        // Courier 10 is the default; with an inactive painter the surface is discarded by
        // surfaceOn() anyway.
        if (painter_.isActive()) setFont(QStringLiteral("Courier"), 10);
    }
    bool started() const { return painter_.isActive(); }
    // Ending the painter here finishes the device before the members go; file_, declared first, is
    // destroyed last.
    ~PainterSurface() override {
        if (painter_.isActive()) painter_.end();
    }

    void setFont(const QString& family, double points) override {
        family_ = family;
        points_ = points;
        QFont f(family);
        f.setPointSizeF(points);
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
        painter_.setFont(f);
        const QFontMetricsF m(f, printer_.get());
        lineHeight_ = m.lineSpacing();
        ascent_ = m.ascent();
        // The font is fixed pitch, so one 'M' width maps columns to x for both tab() and
        // setPosition().
        charWidth_ = m.horizontalAdvance(QLatin1Char('M'));
    }

    void write(const QString& text) override {
        breakPageIfFull();
        painter_.drawText(QPointF(x_, y_ + ascent_), text);
        // x_ moves by the measured width and column_ by the character count, keeping both in step
        // for the next tab().
        x_ += QFontMetricsF(painter_.font(), printer_.get()).horizontalAdvance(text);
        column_ += text.size();
    }

    // Columns count from 1: with column_ at 3, tab(10) gives column_ 9 and x_ of 9 character
    // widths; tab(2) from column_ 3 first starts a new line. Zero or negative columns act as 1.
    void tab(int column) override {
        column = std::max(column, 1);
        if (column_ >= column) newLine();
        column_ = column - 1;
        x_ = column_ * charWidth_;
    }

    void newLine() override {
        x_ = 0;
        column_ = 0;
        y_ += lineHeight_;
    }

    double shrinkToFit(const QStringList& lines) override {
        const double page = printer_->width();
        auto widest = [&] {
            const QFontMetricsF m(painter_.font(), printer_.get());
            double w = 0;
            for (const QString& l : lines)
                w = std::max(w, m.horizontalAdvance(l));
            return w;
        };
        const double w = widest();
        // Returns the size unchanged when every line already fits.
        if (w <= page) return points_;
        // Widths grow almost in proportion to the size; tenths of a point down from
        // there until the hinted widths fit too.
        double points = std::floor(points_ * page / w * 10) / 10;
        setFont(family_, std::max(points, minimumPoints));
        while (points_ > minimumPoints && widest() > page)
            setFont(family_, std::max(points_ - 0.1, minimumPoints));
        return points_;
    }

    void setPosition(int x, int y) override {
        x_ = toDeviceX(x);
        y_ = toDeviceY(y);
        // Derived so that a later tab() knows whether it must break the line first.
        column_ = static_cast<int>(x_ / charWidth_);
    }

    void line(int x1, int y1, int x2, int y2) override {
        painter_.drawLine(QPointF(toDeviceX(x1), toDeviceY(y1)),
                          QPointF(toDeviceX(x2), toDeviceY(y2)));
    }

    // save() and restore() keep the fill from leaking into later drawing; a filled circle takes
    // the pen's colour. Each axis converts the radius at its own resolution, so it stays round in
    // twips.
    void circle(int x, int y, int radius, bool filled) override {
        painter_.save();
        painter_.setBrush(filled ? QBrush(painter_.pen().color()) : QBrush(Qt::NoBrush));
        painter_.drawEllipse(QPointF(toDeviceX(x), toDeviceY(y)), toDeviceX(radius),
                             toDeviceY(radius));
        painter_.restore();
    }

    void newPage() override {
        printer_->newPage();
        x_ = y_ = 0;
        column_ = 0;
    }

    void endDoc() override {
        const bool ended = painter_.end();
        // A PDF's temporary file takes the real name only if the painter ended and conferma()
        // succeeded; otherwise the message is shown. A system printer has no file_, so nothing is
        // shown there.
        if (file_ && !(ended && file_->conferma()))
            message(printFailedMessage(name_), defaultTitle(), Icon::Exclamation);
        file_.reset();
    }

  private:
    double toDeviceX(int twips) const {
        return twips * printer_->logicalDpiX() / double(twipsPerInch);
    }
    double toDeviceY(int twips) const {
        return twips * printer_->logicalDpiY() / double(twipsPerInch);
    }
    void breakPageIfFull() {
        // The y_ > 0 test lets the first line of a page be drawn even when it is taller than the
        // page, instead of breaking pages forever. x_ is kept so the text goes on at the same
        // horizontal place.
        if (y_ > 0 && y_ + lineHeight_ > printer_->height()) {
            const double x = x_;
            newPage();
            x_ = x;
        }
    }

    static constexpr double minimumPoints = 1;
    std::unique_ptr<bolv::Scritturasicura> file_; // the PDF file's write; null for a printer
    QString name_;
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    QString family_;
    double points_ = 0;
    double x_ = 0, y_ = 0;
    int column_ = 0;
    double lineHeight_ = 0, ascent_ = 0, charWidth_ = 1;
};

// The window whose command prints: the active window, or within the main window its
// current child window (current even while the program is not the active one).
QWidget* printingWindow() {
    QWidget* active = QApplication::activeWindow();
    QMdiArea* area = registry().mdiArea();
    // When the main window is active, or no window is, the MDI area's current child is the
    // printing window; without one the result is null.
    if (area && (!active || active == registry().mainWindow())) {
        const QMdiSubWindow* child = area->currentSubWindow();
        return child ? child->widget() : nullptr;
    }
    return active;
}

// A "/", which a file name cannot hold, becomes "-".
QString printName(const QString& fallback) {
    const QWidget* window = printingWindow();
    QString name = window ? window->windowTitle().trimmed() : QString();
    if (name.isEmpty()) name = fallback.trimmed();
    if (name.isEmpty()) name = QCoreApplication::applicationName();
    return name.replace(QLatin1Char('/'), QLatin1Char('-'));
}

// Where no printer is installed: a PDF file, or null when none was chosen.
std::unique_ptr<QPrinter> pdfInsteadOfPrinter(const QString& document) {
    const QString path = askPdfFile(printName(document));
    return path.isEmpty() ? nullptr : pdfPrinter(path);
}

QString printerName(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                         : printer.printerName();
}

std::unique_ptr<QPrinter> systemPrinter(PrinterChoice choice, const QString& document) {
    // Without any installed printer, the PDF dialog takes the place of the print dialog.
    if (QPrinterInfo::availablePrinters().isEmpty()) return pdfInsteadOfPrinter(document);
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // No default printer set: the first one listed is used.
    if (info.isNull()) info = QPrinterInfo::availablePrinters().constFirst();
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (choice == PrinterChoice::Dialog) {
        QPrintDialog dialog(printer.get(), boxParent());
        // A cancelled dialog discards the printer and gives null, with no message.
        if (dialog.exec() != QDialog::Accepted) return nullptr;
    }
    return printer;
}
} // namespace

void RecordingPrinter::setFont(const QString& family, double points) {
    job_.operations.append(PrintOperation{PrintOperation::Font, family, points});
    job_.family = family;
    job_.points = points;
}

void RecordingPrinter::write(const QString& text) {
    job_.operations.append(PrintOperation{PrintOperation::Text, text});
    job_.text.write(text);
}

void RecordingPrinter::tab(int column) {
    // The column goes in a; position, line and circle operations fill a to d in argument order,
    // with filled stored as 1 or 0.
    job_.operations.append(PrintOperation{PrintOperation::Tab, {}, 0, column});
    job_.text.tab(column);
}

void RecordingPrinter::newLine() {
    job_.operations.append(PrintOperation{PrintOperation::NewLine});
    job_.text.newLine();
}

// The recording has no page edge, so the points in force are given back unchanged.
double RecordingPrinter::shrinkToFit(const QStringList&) {
    return job_.points;
}

// Only recorded: positions do not move the text laid out in job_.text.
void RecordingPrinter::setPosition(int x, int y) {
    job_.operations.append(PrintOperation{PrintOperation::Position, {}, 0, x, y});
}

void RecordingPrinter::line(int x1, int y1, int x2, int y2) {
    job_.operations.append(PrintOperation{PrintOperation::Line, {}, 0, x1, y1, x2, y2});
}

void RecordingPrinter::circle(int x, int y, int radius, bool filled) {
    job_.operations.append(
        PrintOperation{PrintOperation::Circle, {}, 0, x, y, radius, filled ? 1 : 0});
}

void RecordingPrinter::newPage() {
    job_.operations.append(PrintOperation{PrintOperation::NewPage});
    // The number of lines finished before the break, so a test can split the text into pages.
    job_.pageBreaks.append(job_.text.finishedLines().size());
}

void RecordingPrinter::endDoc() {
    job_.operations.append(PrintOperation{PrintOperation::EndDoc});
    job_.ended = true;
}

QString printFailedMessage(const QString& target) {
    return QStringLiteral("Impossibile avviare la stampa su ") + target +
           QStringLiteral(": controllare che la stampante sia pronta, o che la cartella del file "
                          "esista e sia scrivibile. Non è stato stampato nulla.");
}

QString askPdfFile(const QString& document) {
    FileDialog dialog;
    dialog.setTitle(QStringLiteral("Stampa su file PDF"));
    dialog.setFilter(QStringLiteral("Documento PDF (*.pdf)|*.pdf"));
    dialog.setDefaultExtension(QStringLiteral("pdf"));
    dialog.setKind(QStringLiteral("pdf"));
    dialog.setInitialFolder(userFolder(QStandardPaths::DocumentsLocation));
    dialog.setFileName(document + QStringLiteral(".pdf"));
    // Overwrite::Allow keeps the dialog from asking; the question is put here, and a No shows the
    // dialog again. Cancelling ends the loop with an empty path.
    while (dialog.showSave(FileDialog::Overwrite::Allow)) { // the question is asked below
        const QString path = dialog.fileName();
        if (!QFileInfo::exists(path) ||
            ask(QStringLiteral("Il file ") + path + QStringLiteral(" esiste già. Sostituirlo?")))
            return path;
    }
    return {};
}

std::unique_ptr<QPrinter> pdfPrinter(const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::A4));
    // completeBaseName() drops only the last suffix: "report.v2.pdf" gives "report.v2".
    printer->setDocName(QFileInfo(path).completeBaseName());
    return printer;
}

std::unique_ptr<PrintSurface> openPrinter(PrinterChoice choice, const QString& document) {
    if (PrinterSeam* seam = PrinterSeam::active()) {
        // A machine without printers prints to the PDF file for real: a PDF needs none.
        if (seam->noPrinter_) {
            std::unique_ptr<QPrinter> printer = pdfInsteadOfPrinter(document);
            return printer ? surfaceOn(std::move(printer)) : nullptr;
        }
        if (choice == PrinterChoice::Dialog) {
            // Counted before the cancel check, so cancelled dialogs are counted too.
            ++seam->dialogs_;
            if (seam->dialogCancelled_) return nullptr;
        }
        seam->jobs_.emplace_back();
        // The surface writes into the job by reference; emplace_back on a deque leaves earlier
        // jobs in place.
        return std::make_unique<RecordingPrinter>(seam->jobs_.back());
    }
    std::unique_ptr<QPrinter> printer = systemPrinter(choice, document);
    if (!printer) return nullptr;
    return surfaceOn(std::move(printer));
}

std::unique_ptr<PrintSurface> surfaceOn(std::unique_ptr<QPrinter> printer) {
    const QString name = printerName(*printer);
    std::unique_ptr<bolv::Scritturasicura> file;
    // Only a PDF with a file name is written through the safe write; a system printer prints
    // directly.
    if (printer->outputFormat() == QPrinter::PdfFormat && !name.isEmpty()) {
        file = std::make_unique<bolv::Scritturasicura>(QFile::encodeName(name).toStdString());
        if (!file->aperta()) {
            message(printFailedMessage(name), defaultTitle(), Icon::Exclamation);
            return nullptr;
        }
        // The printer draws into the temporary file; endDoc() gives it the real name.
        printer->setOutputFileName(QFile::decodeName(file->temporaneo().c_str()));
    }
    auto surface = std::make_unique<PainterSurface>(std::move(printer), std::move(file), name);
    // The painter could not begin on the device; destroying the surface also drops file_, so an
    // existing file is left as it was.
    if (!surface->started()) {
        message(printFailedMessage(name), defaultTitle(), Icon::Exclamation);
        return nullptr;
    }
    return surface;
}

} // namespace platform
