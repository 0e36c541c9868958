/*
 * Builds the help's page names from a resource folder, shows them in a single help window, and
 * searches their text. Each page name is a "qrc" URL made from the folder set by setHelpPages;
 * pageHtml strips the scheme to read the same file through QFile. The show functions all go
 * through request, which either records the resolved page in an active HelpSeam or brings up
 * HelpWindow::instance on that page. allPages fixes the one order that both the search results and
 * the width of the results list follow.
 */
#include "help.h"

#include "keyboard.h"
#include "windowregistry.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QRegularExpression>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace platform {

namespace {
// A function-local static holds the folder that setHelpPages sets; it stays empty until then, and
// every page name is built from it.
QString& pagesFolder() {
    static QString folder;
    return folder;
}

// With the folder ":/guida", "indice.html" becomes "qrc:/guida/indice.html", a URL that
// QTextBrowser loads from resources.
QString pageOf(const QString& file) {
    return QStringLiteral("qrc") + pagesFolder() + QLatin1Char('/') + file;
}

QString topicPage(int context) {
    return pageOf(QStringLiteral("contesto-%1.html").arg(context));
}

QString resourcePath(const QString& page) {
    // mid(3) drops "qrc" and keeps the colon, so "qrc:/guida/x.html" becomes ":/guida/x.html", a
    // resource path QFile opens; other text passes unchanged.
    return page.startsWith(QStringLiteral("qrc:")) ? page.mid(3) : page;
}

QString pageHtml(const QString& page) {
    QFile f(resourcePath(page));
    // A page that cannot be opened reads as empty text, so it has no title and matches no search.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString pageTitle(const QString& html) {
    // The match is non-greedy and dots match newlines, so a title split over lines is caught and
    // stops at the first closing tag.
    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = title.match(html);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

QString plainOf(const QString& html) {
    // Going through QTextDocument drops tags and decodes entities, so search words match only the
    // text a reader sees, never markup.
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

// The pages of the folder a page links, in the order it links them.
QStringList linkedPages(const QString& html) {
    // The class excludes "/", ":" and "#", and ".html" must end the attribute, so only bare file
    // names of the same folder match: "b.html" does, "x/b.html" and "b.html#a" do not.
    static const QRegularExpression link(QStringLiteral("href=\"([^\"/:#]+\\.html)\""));
    QStringList pages;
    for (const QRegularExpressionMatch& m : link.globalMatch(html))
        pages << pageOf(m.captured(1));
    return pages;
}

// Every page in contents order: the contents, the pages it lists, the topics it does not
// list by context, the index.
QStringList allPages() {
    QStringList pages{helpContentsPage()};
    const QStringList listed = linkedPages(pageHtml(helpContentsPage()));
    QStringList topics;
    for (int c : helpContexts())
        topics << topicPage(c);
    // The contains check drops repeats. The index is held back here so it comes last exactly once:
    // a contents page linking b.html and contesto-2.html, with topics 2 and 5, gives contents, b,
    // contesto-2, contesto-5, index.
    for (const QString& page : listed + topics)
        if (!pages.contains(page) && page != helpIndexPage()) pages << page;
    pages << helpIndexPage();
    return pages;
}

// The text a page is listed under among the results.
QString resultText(const QString& page, const QString& title) {
    // A page without a title is listed under its URL.
    return title.isEmpty() ? page : title;
}

const char* const nothingFound = "Nessun argomento trovato.";

// page empty: the page shown stays (the contents when none is).
void request(HelpRequest::Kind kind, int context, const QString& page) {
    // No window opens under the seam. An empty page (a search request) takes the page of the last
    // recorded request, or the contents when none is recorded, as the real window keeps the page
    // it shows.
    if (HelpSeam* seam = HelpSeam::active()) {
        const QString shown =
            !page.isEmpty() ? page
                            : (seam->requests().isEmpty() ? helpContentsPage()
                                                          : seam->requests().constLast().page);
        seam->record({kind, context, shown});
        return;
    }
    HelpWindow* w = HelpWindow::instance();
    // The window is centred only when hidden, so one the user moved stays where it is on later
    // requests.
    if (!w->isVisible()) centreOver(w, registry().mainWindow());
    if (!page.isEmpty())
        w->showPage(page);
    else if (w->currentPage().isEmpty())
        w->showPage(helpContentsPage());
    // Showing, raising and activating brings forward a window that is already open behind others.
    w->show();
    w->raise();
    w->activateWindow();
    // The contents, the index and the search open ready for typing what to look for; a
    // window's topic opens on its page, to be read.
    if (kind != HelpRequest::Topic) w->focusSearch();
}
} // namespace

void setHelpPages(const QString& folder) {
    pagesFolder() = folder;
}

QString helpContentsPage() {
    return pageOf(QStringLiteral("indice.html"));
}

QString helpIndexPage() {
    return pageOf(QStringLiteral("indice-analitico.html"));
}

bool helpTopicExists(int context) {
    return QFile::exists(resourcePath(topicPage(context)));
}

QString helpPage(int context) {
    return helpTopicExists(context) ? topicPage(context) : helpContentsPage();
}

QList<int> helpContexts() {
    QList<int> contexts;
    // With no folder set, QDir would list the current directory, so the list stays empty.
    if (pagesFolder().isEmpty()) return contexts;
    static const QRegularExpression name(QStringLiteral("^contesto-(\\d+)\\.html$"));
    for (const QString& file : QDir(pagesFolder()).entryList(QDir::Files)) {
        const QRegularExpressionMatch m = name.match(file);
        if (m.hasMatch()) contexts << m.captured(1).toInt();
    }
    // Sorted numerically, since a listing by name would put "contesto-10" before "contesto-9".
    std::sort(contexts.begin(), contexts.end());
    return contexts;
}

void showHelpTopic(int context) {
    request(HelpRequest::Topic, context, helpPage(context));
}
void showHelpContents() {
    request(HelpRequest::Contents, 0, helpContentsPage());
}
void showHelpIndex() {
    request(HelpRequest::Index, 0, helpIndexPage());
}
void showHelpSearch() {
    request(HelpRequest::Search, 0, {});
}

QList<QPair<QString, QString>> searchHelp(const QString& query) {
    // simplified collapses runs of whitespace, so a blank query gives no words and finds nothing
    // rather than every page.
    const QStringList words = query.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<QPair<QString, QString>> found;
    if (words.isEmpty()) return found;
    for (const QString& page : allPages()) {
        const QString html = pageHtml(page);
        const QString text = plainOf(html);
        // Each word may appear anywhere, in any order and as part of a longer word: "tab" matches
        // "tabella".
        const bool all = std::all_of(words.begin(), words.end(), [&](const QString& w) {
            return text.contains(w, Qt::CaseInsensitive);
        });
        if (all) found.append({page, pageTitle(html)});
    }
    return found;
}

// A dialog of the main window, so it stays above it.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Dialog) {
    setupUi();
    // close hides the window without deleting it, so instance() returns the same window, still on
    // its page.
    onEscape(this, [this] { close(); });
}

void HelpWindow::setupUi() {
    setObjectName(QStringLiteral("guida"));
    setWindowTitle(QStringLiteral("Guida di ") + QGuiApplication::applicationDisplayName());
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("pagina"));
    browser_->setOpenLinks(true);
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("cerca"));
    search_->setPlaceholderText(QStringLiteral("Parole da cercare"));
    results_ = new QListWidget(this);
    results_->setObjectName(QStringLiteral("risultati"));
    // The results list is measured here, before the layout places it.
    fitResults();

    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(QStringLiteral("Cerca:"), this));
    side->addWidget(search_);
    side->addWidget(results_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(side, 1);
    layout->addWidget(browser_, 3);
    resize(760, 520);

    // Searching runs on Enter only, not on each key.
    connect(search_, &QLineEdit::returnPressed, this, &HelpWindow::runSearch);
    connect(results_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showPage(item->data(Qt::UserRole).toString()); });
    connect(results_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showPage(item->data(Qt::UserRole).toString()); });
}

// The list is as wide as the longest text a search can list, its scroll bar beside it, so
// no result is cut and the list keeps its width from search to search.
void HelpWindow::fitResults() {
    // The list is filled with every title a search could list, plus the no-result text, measured,
    // then emptied. This reads every page once at construction.
    for (const QString& page : allPages())
        new QListWidgetItem(resultText(page, pageTitle(pageHtml(page))), results_);
    new QListWidgetItem(QString::fromLatin1(nothingFound), results_);
    // The scroll bar's width is added so a vertical bar never covers text.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, results_);
    results_->setMinimumWidth(results_->sizeHintForColumn(0) + 2 * results_->frameWidth() +
                              scrollBar);
    results_->clear();
}

void HelpWindow::showPage(const QString& page) {
    browser_->setSource(QUrl(page));
}

QString HelpWindow::currentPage() const {
    // This is an empty text before any page is shown, which request uses to fall back to the
    // contents.
    return browser_->source().toString();
}

void HelpWindow::focusSearch() {
    search_->setFocus();
    // Selecting all lets a new query replace the previous one on the first key.
    search_->selectAll();
}

void HelpWindow::runSearch() {
    results_->clear();
    const auto found = searchHelp(search_->text());
    for (const auto& [page, title] : found) {
        auto* item = new QListWidgetItem(resultText(page, title), results_);
        // The click handlers read the page stored here.
        item->setData(Qt::UserRole, page);
    }
    if (found.isEmpty()) {
        auto* none = new QListWidgetItem(QString::fromLatin1(nothingFound), results_);
        // With no flags, the no-result item cannot be clicked or activated, so showPage never
        // receives its missing page.
        none->setFlags(Qt::NoItemFlags);
    }
}

HelpWindow* HelpWindow::instance() {
    // QPointer turns null if the window is destroyed along with its parent, so the next call
    // creates a new one.
    static QPointer<HelpWindow> window;
    if (!window) window = new HelpWindow(registry().mainWindow());
    return window;
}

} // namespace platform
