// The help as the user of the main window meets it: the search finds a page for the words a
// user types about the archive's copies, and every page can be reached from the contents and
// from the index.
#include "provafinestre.h"

#include "guida.h"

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
