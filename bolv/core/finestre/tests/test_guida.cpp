// The help as the user of the main window meets it: the search finds a page for every
// command of the menu bar and for the words a user types about the archive's copies, and
// every page can be reached from the contents and from the index.
#include "provafinestre.h"

#include "guida.h"
#include "voci.h"

#include "help.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace bolv;

namespace {

// The pages the search finds that describe something: neither the contents nor the index,
// which list every title.
QStringList argomenti(const QString& parole) {
    QStringList pagine;
    for (const auto& [pagina, titolo] : platform::searchHelp(parole))
        if (pagina != platform::helpContentsPage() && pagina != platform::helpIndexPage())
            pagine << pagina;
    return pagine;
}

// A menu entry as the user reads it: without its "&" and its "...".
QString didascalia(QString t) {
    t.remove(QLatin1Char('&'));
    if (t.endsWith(QStringLiteral("..."))) t.chop(3);
    return t.trimmed();
}

// What a user searches for an entry: its caption, after the caption of the submenu it stands
// in ("Dimensione carattere 5"), since a caption such as "5" or "Pari" says nothing alone.
QString ricercadi(const Vocemenu& v) {
    const QStringList percorso = QString::fromUtf8(v.percorso).split(QLatin1Char('|'));
    const QString dove = percorso.size() > 1 ? didascalia(percorso.last()) : QString();
    return (dove + QLatin1Char(' ') + didascalia(QString::fromUtf8(v.testo))).trimmed();
}

bool nellabarra(const Vocemenu& v) {
    const QString menu = QString::fromUtf8(v.percorso).section(QLatin1Char('|'), 0, 0);
    for (const Menuprincipale& m : menuprincipali())
        if (menu == QString::fromUtf8(m.testo)) return !m.invisibile;
    return false;
}

QString pagina(const char* file) {
    return QStringLiteral("qrc:/guida/") + QString::fromLatin1(file);
}

// The pages of the folder a page links.
QStringList collegate(const QString& file) {
    QFile f(QStringLiteral(":/guida/") + file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    static const QRegularExpression link(QStringLiteral("href=\"([^\"/:#]+\\.html)\""));
    QStringList pagine;
    for (const QRegularExpressionMatch& m : link.globalMatch(QString::fromUtf8(f.readAll())))
        pagine << m.captured(1);
    return pagine;
}

} // namespace

class TestGuida : public prova::Provafinestre {
    Q_OBJECT

  public:
    TestGuida() { usaguida(); }

  private slots:
    void copiedellarchivio_data();
    void copiedellarchivio();
    void ognivocehaunapagina();
    void ognipaginasiraggiunge_data();
    void ognipaginasiraggiunge();
};

void TestGuida::copiedellarchivio_data() {
    QTest::addColumn<QString>("parola");
    QTest::addColumn<QString>("attesa");
    QTest::newRow("backup") << "backup" << pagina("crea-backup.html");
    QTest::newRow("ripristino") << "ripristino" << pagina("ripristina-backup.html");
    QTest::newRow("esporta") << "esporta" << pagina("esporta-archivio.html");
}

void TestGuida::copiedellarchivio() {
    QFETCH(QString, parola);
    QFETCH(QString, attesa);
    QVERIFY2(argomenti(parola).contains(attesa), qPrintable(argomenti(parola).join(", ")));
}

// Every entry of the menu bar, enabled or not; the menus other windows pop up are theirs.
void TestGuida::ognivocehaunapagina() {
    QStringList senzapagina;
    for (const Vocemenu& v : vocimenu())
        if (v.testo && nellabarra(v) && argomenti(ricercadi(v)).isEmpty())
            senzapagina << ricercadi(v);
    QVERIFY2(senzapagina.isEmpty(), qPrintable(senzapagina.join(", ")));
}

void TestGuida::ognipaginasiraggiunge_data() {
    QTest::addColumn<QString>("elenco");
    QTest::newRow("sommario") << "indice.html";
    QTest::newRow("indice") << "indice-analitico.html";
}

// Every page is linked from both lists, and every link leads to a page: a page the contents
// does not link is also left out of the search, unless it is a window's topic.
void TestGuida::ognipaginasiraggiunge() {
    QFETCH(QString, elenco);
    const QStringList link = collegate(elenco);
    for (const QString& file : QDir(QStringLiteral(":/guida")).entryList(QDir::Files))
        QVERIFY2(link.contains(file), qPrintable(file));
    for (const QString& file : link)
        QVERIFY2(QFile::exists(QStringLiteral(":/guida/") + file), qPrintable(file));
}

QTEST_MAIN(TestGuida)
#include "test_guida.moc"
