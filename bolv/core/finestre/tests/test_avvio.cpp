// Start-up and shutdown of Bolv: the refused starts, the configuration applied, the ready
// main window on the shipped archive, the two exit questions.
#include "about.h"
#include "archiviodiprova.h"
#include "avvio.h"
#include "bolvmain.h"
#include "cartelladiprova.h"
#include "elabora.h"
#include "init.h"
#include "interfacciafinestre.h"
#include "occupato.h"
#include "provafinestre.h"
#include "supporto.h"

#include "datafolder.h"
#include "messagebox.h"
#include "singleinstance.h"
#include "windowregistry.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace bolv;

namespace {

// Expected text of the single box when bolv.cfg is absent; filemancanti expects it only for a
// missing file that is not named, since a present but unusable one gets the naming text of
// inutilizzabile.
const QString MANCACONFIGURAZIONE =
    QStringLiteral("Impossibile trovare un file di configurazione. Ripristinare il file mancante o "
                   "reinstallare il programma.");
// Expected text for any other absent data file, including the row where archivio.dat is removed
// before tab.dat is altered, which shows that the missing-file message wins over the naming one.
const QString MANCADATI = QStringLiteral(
    "Impossibile trovare un file di dati. Ripristinare il file mancante o reinstallare il "
    "programma.");

// Compared exactly by several tests, so its "\r" separators, which stand where the other messages
// of the program also break lines, must stay as they are.
const QString ISTANZADOPPIA =
    QStringLiteral("Non è possibile avviare più di una sessione di Bolv per volta.\rPremere 'OK' "
                   "per chiudere l'applicazione.");

// While it lives, the environment of this process has these variables and the program's
// names are Bolv's, as the per-user folders are found from them; all as they were after.
class Variabili {
  public:
    // For each name, the value in force is recorded first (nullopt when the variable is unset, so
    // that unset and set-but-empty are told apart), and only then replaced; valori is a map, so
    // each name is recorded once.
    explicit Variabili(const std::map<QByteArray, QString>& valori) {
        for (const auto& [nome, valore] : valori) {
            prima.emplace(nome, qEnvironmentVariableIsSet(nome.constData())
                                    ? std::optional(qgetenv(nome.constData()))
                                    : std::nullopt);
            // QFile::encodeName turns the path into the local 8-bit file-name encoding that the
            // environment carries.
            qputenv(nome.constData(), QFile::encodeName(valore));
        }
        // The names set here are the ones the per-user folders are derived from; the previous
        // names were already captured by the member initializers, which run before this body.
        QCoreApplication::setOrganizationName(QStringLiteral("Bolv"));
        QCoreApplication::setApplicationName(QStringLiteral("Bolv"));
    }
    // Restores in the opposite sense of the constructor: a recorded value is put back, a nullopt
    // unsets the variable, so a test that ends early by a failed check still leaves the process as
    // it found it.
    ~Variabili() {
        for (const auto& [nome, valore] : prima)
            valore ? qputenv(nome.constData(), *valore) : qunsetenv(nome.constData());
        QCoreApplication::setOrganizationName(organizzazione);
        QCoreApplication::setApplicationName(applicazione);
    }
    // Copying is refused because two objects would restore the same variables twice, the second
    // time over whatever the first had put back.
    Variabili(const Variabili&) = delete;
    Variabili& operator=(const Variabili&) = delete;

  private:
    // Keyed by variable name; nullopt marks a variable that was not set before the constructor
    // ran.
    std::map<QByteArray, std::optional<QByteArray>> prima;
    // Default member initializers run before the constructor body, so these hold the names from
    // before the switch to "Bolv".
    QString organizzazione = QCoreApplication::organizationName();
    QString applicazione = QCoreApplication::applicationName();
};

// Writes a 16-bit value little-endian into the two bytes of a slot: slot 21 with value 9 sets byte
// 42 to 0x09 and byte 43 to 0x00, and a negative value such as -1 gives 0xff 0xff.
void mettislot(prova::Cartelladiprova& c, int slot, int16_t valore) {
    // The indexing assumes the file holds at least 2*slot+2 bytes; at the 102 bytes the layout
    // table gives it, that is slots 0 to 50.
    QByteArray cfg = c.leggi("bolv.cfg");
    cfg[2 * slot] = char(valore & 0xff);
    cfg[2 * slot + 1] = char((valore >> 8) & 0xff);
    QVERIFY(c.scrivi("bolv.cfg", cfg));
}

// The message for a file that is there but cannot be used, named by its path; the
// configuration file has its own.
QString inutilizzabile(const QString& percorso) {
    // Only a path ending in "/bolv.cfg" gets the configuration wording; every other file gets the
    // data-file wording, with the full path between two "\r" separators.
    return (percorso.endsWith(QLatin1String("/bolv.cfg"))
                ? QStringLiteral("Impossibile leggere il file di configurazione\r")
                : QStringLiteral("Impossibile leggere il file di dati\r")) +
           percorso + QStringLiteral("\rRipristinare il file o reinstallare il programma.");
}

// True when any top-level widget is visible; used after a refused start to show that no splash or
// main window stayed up.
bool finestravisibile() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) return true;
    return false;
}

} // namespace

// Each test builds its own copy of the shipped data through prova::Cartelladiprova, so no test
// sees files altered by another; only the lock folder blocchi is shared.
class TestAvvio : public prova::Provafinestre {
    Q_OBJECT

    QTemporaryDir blocchi; // the single-instance lock of these tests
    // The state of the latest start; tests read it after avviasu returns, and each new start
    // replaces it with a fresh one.
    std::unique_ptr<Stato> s;

    // A fresh Stato for every start, so nothing from an earlier start carries over; a null result
    // means the start was refused.
    std::unique_ptr<Bolvavviato> avviasu(const prova::Cartelladiprova& c) {
        s = std::make_unique<Stato>();
        return avvia(*s, prova::parametriavvio(c.radice(), blocchi.path()));
    }

  private slots:
    // A file missing ends the start with the message for a missing file; one that is there
    // but of another size than its layout (cut short, empty, too long) or no regular file
    // ends it with the message naming it, so that the user looks at the file meant.
    void filemancanti_data() {
        // Files removed before the one under test, to show which message wins when two files are
        // wrong at once.
        QTest::addColumn<QStringList>("rimossi");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("dimensione"); // -1: removed; -2: a folder in its place
        // Whether the expected message names the file's path (inutilizzabile) rather than being
        // the generic missing-file text.
        QTest::addColumn<bool>("nominato");
        // The sizes the layouts require; each file gets four rows: removed, one byte short, empty,
        // one byte long (for archivio.dat: removed, 527999, 0, 528001).
        const struct {
            const char* file;
            int dimensione;
        } files[] = {
            {"bolv.cfg", 102}, {"archivio.dat", 528000}, {"tab.dat", 63756}, {"vincite.dat", 200}};
        for (const auto& f : files) {
            const QString file = QString::fromLatin1(f.file);
            // A removed file is not named, so the user gets the generic text for its kind.
            QTest::addRow("%s mancante", f.file) << QStringList() << file << -1 << false;
            QTest::addRow("%s troncato", f.file)
                << QStringList() << file << f.dimensione - 1 << true;
            QTest::addRow("%s vuoto", f.file) << QStringList() << file << 0 << true;
            QTest::addRow("%s lungo", f.file) << QStringList() << file << f.dimensione + 1 << true;
        }
        // A folder where a file should be counts as present but unusable, so its path is named.
        QTest::newRow("una cartella al posto di tab.dat")
            << QStringList() << QStringLiteral("tab.dat") << -2 << true;
        // With archivio.dat already gone, a second missing file still gives one box, the generic
        // data-file text.
        QTest::newRow("tab.dat e archivio.dat mancanti: un messaggio")
            << QStringList{"archivio.dat"} << QStringLiteral("tab.dat") << -1 << false;
        // The missing archivio.dat is reported before the empty tab.dat, so the expected text is
        // MANCADATI and tab.dat is not named.
        QTest::newRow("archivio.dat mancante e tab.dat vuoto: il primo")
            << QStringList{"archivio.dat"} << QStringLiteral("tab.dat") << 0 << false;
    }

    void filemancanti() {
        QFETCH(QStringList, rimossi);
        QFETCH(QString, file);
        QFETCH(int, dimensione);
        QFETCH(bool, nominato);
        prova::Cartelladiprova c;
        for (const QString& r : rimossi)
            QFile::remove(c.percorso(r));
        // Runs for -2 as well, so the file is gone before a folder is made at its path.
        if (dimensione < 0) QFile::remove(c.percorso(file));
        if (dimensione == -2) QVERIFY(QDir().mkpath(c.percorso(file)));
        // QFile::resize cuts the file or extends it with zero bytes to the exact length of the
        // row.
        if (dimensione >= 0) QVERIFY(QFile::resize(c.percorso(file), dimensione));
        // Snapshot of the folder taken after the damage, so the later comparison shows that the
        // refused start wrote nothing.
        const auto prima = c.contenuto();
        platform::BoxSeam scatole;

        // The start must fail; the checks below then pin down which single box it showed.
        QVERIFY(!avviasu(c));
        const bool configurazione = file == QLatin1String("bolv.cfg");
        // nominato takes precedence; otherwise bolv.cfg gets its own text and every other file the
        // data-file text.
        const QString messaggio = nominato         ? inutilizzabile(c.percorso(file))
                                  : configurazione ? MANCACONFIGURAZIONE
                                                   : MANCADATI;
        QCOMPARE(scatole.texts(), QStringList{messaggio});
        QCOMPARE(scatole.shown().first().title, QStringLiteral("Bolv"));
        // The damaged folder is left exactly as found: nothing repaired, nothing written.
        QCOMPARE(c.contenuto(), prima);
        QVERIFY(!finestravisibile());
    }

    // A data file in place, of its size, that cannot be used ends the start with one message
    // naming it, whichever file it is; nothing is written and no window stays.
    void fileinutilizzabili_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("vincita"); // the payout made infinite; -1: the file made unreadable
        // The entry at index 17 occupies bytes 68 to 71, since each payout takes 4 bytes.
        QTest::newRow("vincite.dat con una vincita infinita")
            << QStringLiteral("vincite.dat") << 17;
        QTest::newRow("bolv.cfg illeggibile") << QStringLiteral("bolv.cfg") << -1;
        QTest::newRow("tab.dat illeggibile") << QStringLiteral("tab.dat") << -1;
    }

    void fileinutilizzabili() {
        QFETCH(QString, file);
        QFETCH(int, vincita);
        prova::Cartelladiprova c;
        // The altered payout is written before the snapshot, so the snapshot already contains it.
        if (vincita >= 0) {
            QByteArray vincite = c.leggi(file);
            vincite.replace(4 * vincita, 4, QByteArray("\x00\x00\x80\x7f", 4)); // +inf
            QVERIFY(c.scrivi(file, vincite));
        }
        // Taken before the permissions are removed, because reading the contents needs the file to
        // be readable.
        const auto prima = c.contenuto();
        // Kept so that the file can be made readable again for the comparison and for removal of
        // the temporary folder.
        const QFileDevice::Permissions permessi = QFile::permissions(c.percorso(file));
        // An empty permission set leaves nobody any right to read the file.
        if (vincita < 0)
            QVERIFY(QFile::setPermissions(c.percorso(file), QFileDevice::Permissions()));
        platform::BoxSeam scatole;
        {
            prova::Senzaprivilegi comeutente; // what the permissions refuse, refused to root too
            QVERIFY(!avviasu(c));
        }
        // Restored before the comparison, because c.contenuto() must read the file again.
        QVERIFY(QFile::setPermissions(c.percorso(file), permessi));
        QCOMPARE(scatole.texts(), QStringList{inutilizzabile(c.percorso(file))});
        QCOMPARE(scatole.shown().first().title, QStringLiteral("Bolv"));
        QCOMPARE(c.contenuto(), prima);
        QVERIFY(!finestravisibile());
    }

    // A second copy is refused before it looks for the data files: only the running copy
    // fills the per-user folder.
    void secondaistanzarifiutata() {
        prova::Cartelladiprova c;
        // The test takes the lock in the same folder avviasu uses, standing in for the running
        // copy.
        platform::SingleInstance prima(blocchi.path());
        QCOMPARE(prima.acquire(), platform::SingleInstance::Outcome::Only);
        platform::BoxSeam scatole;

        // Set by the data-folder callback, so the test can tell whether the start got as far as
        // looking for the data.
        bool cercata = false;
        const auto cartelladati = [&] {
            cercata = true;
            return platform::DataFolder{c.radice(), false, {}};
        };
        s = std::make_unique<Stato>();
        // avvia is given the callback directly instead of going through prova::parametriavvio, so
        // a call to it is noticed.
        QVERIFY(!avvia(*s, {cartelladati, blocchi.path()}));
        // The callback never ran: the instance check comes before any search for the data folder.
        QVERIFY(!cercata);
        // Exactly one box, and its title, icon and buttons are fixed as well as its text.
        QCOMPARE(scatole.shown().size(), 1);
        const platform::ShownBox& b = scatole.shown().first();
        QCOMPARE(b.text, ISTANZADOPPIA);
        QCOMPARE(b.title, QStringLiteral("Bolv è già in esecuzione"));
        QCOMPARE(b.icon, platform::Icon::Critical);
        QCOMPARE(b.buttons, platform::Buttons::Ok);
        QVERIFY(!finestravisibile());
    }

    // Whatever lies in the lock's folder, under the name of an earlier release's lock file, is
    // neither read nor judged: the start runs (the time is printed for the record), a second
    // start beside it is refused, and the file stays as it was.
    void qualsiasifilenellacartella_data() {
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<QString>("tipo"); // "file", "fifo", "cartella", "sparso"
        // Host name, machine id and boot id of this machine, to build lock contents that look as
        // if they were written here.
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        const QByteArray macchina = QSysInfo::machineUniqueId();
        const QByteArray avvio = QSysInfo::bootUniqueId();
        // The child exits at once and waitpid reaps it, so its pid names no live process while the
        // rows are built.
        const pid_t finito = ::fork(); // a process that has ended, its id not yet reused
        if (finito == 0) ::_exit(0);
        ::waitpid(finito, nullptr, 0);
        const QByteArray morto = QByteArray::number(finito);
        const QString file = QStringLiteral("file");
        QTest::newRow("il blocco di un altro host")
            << QByteArray("1234\nBolv\naltrohost\n") << file;
        // Same host, different machine id.
        QTest::newRow("il blocco di un'altra macchina") << "1234\nBolv\n" + host + "\nun-altro-id\n"
                                                        << file;
        // Every field matches this machine and boot; only the pid belongs to a process that has
        // ended.
        QTest::newRow("il blocco di un processo finito")
            << morto + "\nBolv\n" + host + '\n' + macchina + '\n' + avvio + '\n'
            << file;
        QTest::newRow("il blocco di un processo di un altro utente")
            << "1\nBolv\n" + host + '\n' + macchina + '\n' + avvio + '\n'
            << file;
        // The rows without a type of their own are written as plain files with these bytes.
        QTest::newRow("vuoto") << QByteArray() << file;
        QTest::newRow("dati a caso") << QByteArray("\x89\xff\x00\x13garbage\n\x01", 13) << file;
        QTest::newRow("una FIFO") << QByteArray() << QStringLiteral("fifo");
        QTest::newRow("una cartella") << QByteArray() << QStringLiteral("cartella");
        QTest::newRow("un file sparso di 1 GiB") << QByteArray() << QStringLiteral("sparso");
    }
    void qualsiasifilenellacartella() {
        QFETCH(QByteArray, testo);
        QFETCH(QString, tipo);
        prova::Cartelladiprova c;
        // The file sits in the same folder the current lock uses, under the old name bolv.lock.
        const QString vecchio = QDir(blocchi.path()).filePath(QStringLiteral("bolv.lock"));
        const std::filesystem::path percorso = QFile::encodeName(vecchio).toStdString();
        // Kept alive to the end of the test, so a start that opened the FIFO would be seen by
        // aspettato().
        std::unique_ptr<prova::Fifo> fifo;
        if (tipo == QLatin1String("fifo"))
            fifo = std::make_unique<prova::Fifo>(percorso);
        else if (tipo == QLatin1String("cartella"))
            QVERIFY(QDir().mkpath(vecchio));
        else if (tipo == QLatin1String("sparso"))
            QVERIFY(prova::scrivisparso(percorso, {'1', '\n'}, 1LL << 30, '\n') ||
                    QFileInfo(vecchio).size() == 1LL << 30);
        else
            prova::scrivi(percorso, std::vector<uint8_t>(testo.begin(), testo.end()));
        // Size and modification time recorded, to show afterwards that the file was neither
        // rewritten nor touched.
        const QFileInfo prima(vecchio);
        platform::BoxSeam scatole;

        QElapsedTimer cronometro;
        cronometro.start();
        // Timed only for the log; no bound is checked on the elapsed time.
        auto avviato = avviasu(c);
        qInfo().noquote() << "start-up beside it (ms):" << cronometro.elapsed();
        QVERIFY(avviato);
        // No box at all: the old file gave neither a refusal nor a warning.
        QVERIFY(scatole.shown().isEmpty());
        auto altro = std::make_unique<Stato>();
        // The second start is still refused, so the lock works with whatever lies under the old
        // name.
        QVERIFY(!avvia(*altro, prova::parametriavvio(c.radice(), blocchi.path())));
        QCOMPARE(scatole.texts(), QStringList{ISTANZADOPPIA});
        // The first copy ends before the file is examined, so any effect it had on the file is
        // included in the checks.
        avviato.reset();
        if (fifo) QVERIFY(!fifo->aspettato());
        const QFileInfo dopo(vecchio);
        QCOMPARE(dopo.exists(), true);
        QCOMPARE(dopo.size(), prima.size());
        QCOMPARE(dopo.lastModified(), prima.lastModified());
        // A plain file or a FIFO is removed; a folder needs removeRecursively. Cleanup is needed
        // because blocchi is shared with the other tests.
        if (!QFile::remove(vecchio)) QDir(vecchio).removeRecursively();
    }

    // Two sessions of one user: Bolv runs, started from the desktop with its runtime folder;
    // a start from a terminal with another runtime folder (su, ssh, a job), same home, is
    // refused with the box, because both lock the per-user data folder. Once the running copy
    // is killed, as a crash or a power cut would end it, the next start runs at once.
    void secondasessionerifiutata() {
        // Everything lives under one temporary home, so the child and this process see the same
        // data folder and two different runtime folders.
        QTemporaryDir casa;
        const QString dati = casa.filePath(QStringLiteral("dati"));
        const QString desktop = casa.filePath(QStringLiteral("run-desktop"));
        const QString terminale = casa.filePath(QStringLiteral("run-terminale"));
        // Mode 0700 and ownership by the user are what the XDG base directory specification
        // requires of a runtime directory.
        for (const QString& runtime : {desktop, terminale}) {
            QVERIFY(QDir().mkpath(runtime));
            QVERIFY(QFile::setPermissions(
                runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        }
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the child open its windows without a display.
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        ambiente.insert(QStringLiteral("XDG_DATA_HOME"), dati);
        ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), casa.filePath(QStringLiteral("config")));
        ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), desktop);
        // The program copied into a folder of the test's own with the shipped data, so that it
        // never runs on the copies in the build's bin/.
        prova::Cartelladiprova programma;
        const QString bolv = programma.percorso(QStringLiteral("Bolv"));
        // BOLV_ESEGUIBILE is the path of the built program, given by the build.
        QVERIFY(QFile::copy(QStringLiteral(BOLV_ESEGUIBILE), bolv));
        QProcess primo;
        primo.setProcessEnvironment(ambiente);
        // The child's output is forwarded to this process's output, so it appears in the test log.
        primo.setProcessChannelMode(QProcess::ForwardedChannels);
        primo.start(bolv, QStringList());
        QVERIFY(primo.waitForStarted());
        // The lock file of the child sits under the data home, in the Bolv/Bolv folder made of
        // organization and application names.
        const std::filesystem::path cartella =
            QFile::encodeName(dati + QStringLiteral("/Bolv/Bolv/") +
                              QString::fromLatin1(platform::lockFileName))
                .toStdString();
        // Waits up to 120000 ms (two minutes) for the lock to appear or the child to stop; the
        // next check then tells a child that died apart from one that holds the lock.
        QTRY_VERIFY_WITH_TIMEOUT(prova::bloccata(cartella) || primo.state() != QProcess::Running,
                                 120000);
        QCOMPARE(primo.state(), QProcess::Running);

        // Same data home as the child, different runtime folder; restored when sessione is
        // destroyed at the end of the function.
        const Variabili sessione({{"XDG_DATA_HOME", dati}, {"XDG_RUNTIME_DIR", terminale}});
        prova::Cartelladiprova c;
        platform::BoxSeam scatole;
        s = std::make_unique<Stato>();
        // No lock folder of the test's own is passed, so the start must find the running copy
        // through the per-user data folder alone.
        const bool rifiutato = avvia(*s, prova::parametriavvio(c.radice(), {})) == nullptr;
        // The child is killed before any check, since a failing QVERIFY returns from the function
        // and would leave it running.
        primo.kill();
        primo.waitForFinished();
        QVERIFY(rifiutato);
        QCOMPARE(scatole.texts(), QStringList{ISTANZADOPPIA});
        QCOMPARE(scatole.shown().first().title, QStringLiteral("Bolv è già in esecuzione"));

        // A fresh state for the start after the kill; it must succeed with no new box, so the
        // count stays at one.
        s = std::make_unique<Stato>();
        QVERIFY(avvia(*s, prova::parametriavvio(c.radice(), {})));
        QCOMPARE(scatole.texts().size(), 1);
    }

    // Whatever the per-user folder is, the first start runs and a second beside it is refused.
    // A folder of the user's own is made private, whatever its mode (the previous release
    // made it with the user's umask: under 002 it was writable by the group); where there is
    // none to be had, the folder whose files the copy writes is locked instead.
    void unacopiaqualunquecartella_data() {
        QTest::addColumn<QString>("cartella"); // how the per-user folder is found
        QTest::addColumn<int>("modo");         // its permissions after; 0: no folder
        QTest::addColumn<bool>("dati");        // the data folder holds the lock
        // Group- or world-writable modes are expected to be reduced to 0700.
        QTest::newRow("0775") << QStringLiteral("0775") << 0700 << false;
        QTest::newRow("0777") << QStringLiteral("0777") << 0700 << false;
        QTest::newRow("made by the previous release under umask 002")
            << QStringLiteral("umask 002") << 0700 << false;
        // Mode 0 in this row means no folder can exist, so the stat check is skipped and the lock
        // is expected on the data folder.
        QTest::newRow("a file in the folder's place") << QStringLiteral("file") << 0 << true;
        QTest::newRow("a folder that cannot be made") << QStringLiteral("impossibile") << 0 << true;
        // Changing a folder's owner needs root, so this row exists only when the test runs as
        // root; the folder keeps 0755, being someone else's.
        if (::geteuid() == 0)
            QTest::newRow("another user's folder") << QStringLiteral("altrui") << 0755 << true;
    }
    void unacopiaqualunquecartella() {
        QFETCH(QString, cartella);
        QFETCH(int, modo);
        QFETCH(bool, dati);
        prova::Cartelladiprova c;
        QTemporaryDir radice;
        // The per-user folder sits under a temporary root, so each row builds it from scratch.
        const QString utente = radice.filePath(QStringLiteral("share/Bolv/Bolv"));
        const QByteArray nome = QFile::encodeName(utente);
        // A file at the folder's own path: parent folders are made, then an empty file where the
        // folder should be.
        if (cartella == QLatin1String("file")) {
            QVERIFY(QDir().mkpath(QFileInfo(utente).path()));
            QFile file(utente);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (cartella == QLatin1String("impossibile")) {
            QFile file(radice.filePath(QStringLiteral("share")));
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (cartella == QLatin1String("umask 002")) {
            // The umask is process-wide, so it is restored right after the folder is made.
            const mode_t prima = ::umask(002);
            std::error_code errore;
            std::filesystem::create_directories(nome.toStdString(), errore);
            ::umask(prima);
            QVERIFY(!errore);
            // Confirms the folder really was group-writable before the start is asked to make it
            // private.
            QCOMPARE(QFileInfo(utente).permissions() & QFileDevice::WriteGroup,
                     QFileDevice::WriteGroup);
        } else {
            QVERIFY(QDir().mkpath(utente));
            const bool altrui = cartella == QLatin1String("altrui");
            // The row name is read as octal: "0775" gives 0775, that is 509.
            QCOMPARE(::chmod(nome.constData(), altrui ? 0755 : cartella.toUInt(nullptr, 8)), 0);
            if (altrui) QCOMPARE(::chown(nome.constData(), 65534, 65534), 0);
        }
        platform::BoxSeam scatole;
        s = std::make_unique<Stato>();
        // The per-user folder is the lock folder the start is given.
        auto avviato = avvia(*s, prova::parametriavvio(c.radice(), utente));
        QVERIFY(avviato);
        QVERIFY(scatole.shown().isEmpty());
        // Where the lock must be: the data folder when the per-user one is unusable, else the lock
        // file inside the per-user folder.
        const QString bloccato =
            dati ? c.radice() : QDir(utente).filePath(QString::fromLatin1(platform::lockFileName));
        QVERIFY(prova::bloccata(QFile::encodeName(bloccato).toStdString()));
        struct stat info;
        // The mask 07777 keeps permission, setuid, setgid and sticky bits, so the check is exact;
        // the 0 rows skip it.
        if (modo) {
            QCOMPARE(::stat(nome.constData(), &info), 0);
            QCOMPARE(int(info.st_mode & 07777), modo);
        }

        auto altro = std::make_unique<Stato>();
        // The second start beside the first is refused in every row, wherever the lock ended up.
        QVERIFY(!avvia(*altro, prova::parametriavvio(c.radice(), utente)));
        QCOMPARE(scatole.texts(), QStringList{ISTANZADOPPIA});
    }

    // Where the file system refuses every lock (as some network file systems do), the program
    // starts, and says so in one line on standard error, naming the folder and the reason.
    void senzablocco() {
        prova::Cartelladiprova c;
        platform::BoxSeam scatole;
        // While this object lives, locking fails with ENOLCK.
        const platform::LockRefusalSeam rifiuta(ENOLCK);
        QTemporaryFile errori;
        QVERIFY(errori.open());
        // Flushed before the redirection, so earlier buffered output goes to the real standard
        // error.
        std::fflush(stderr);
        // The real standard error is saved on a new descriptor, then descriptor 2 is pointed at
        // the temporary file.
        const int standard = ::dup(STDERR_FILENO);
        QVERIFY(::dup2(errori.handle(), STDERR_FILENO) >= 0);
        s = std::make_unique<Stato>();
        auto avviato = avvia(*s, prova::parametriavvio(c.radice(), blocchi.path()));
        // Flushed again so all of the start's output is in the file before descriptor 2 is
        // restored.
        std::fflush(stderr);
        ::dup2(standard, STDERR_FILENO);
        ::close(standard);
        QVERIFY(avviato);
        QVERIFY(scatole.shown().isEmpty());
        // avvisosenzablocco builds the warning; it is checked against the literal text and then
        // found in the captured output.
        const QString riga = avvisosenzablocco(c.radice(), ENOLCK);
        QCOMPARE(riga, QStringLiteral("Bolv: avviato senza blocco sulla cartella ") + c.radice() +
                           QStringLiteral(" (il file system non concede blocchi): un'altra copia "
                                          "di Bolv potrebbe scrivere gli stessi file."));
        errori.seek(0);
        const QStringList righe = QString::fromUtf8(errori.readAll()).split(QLatin1Char('\n'));
        // The warning appears exactly once, and no other line mentions "Bolv:".
        QCOMPARE(righe.count(riga), 1);
        QCOMPARE(righe.filter(QStringLiteral("Bolv:")).size(), 1);
    }

    // Installed, a per-user folder that cannot be filled on the first start is named with the
    // cause, not reported as a missing file; the next start finishes the copy.
    void cartellautentepiena() {
        prova::Cartelladiprova spedita;
        QTemporaryDir radice;
        const QString programma = radice.filePath(QStringLiteral("bin"));
        const QString utente = radice.filePath(QStringLiteral("utente/Bolv"));
        QVERIFY(QDir().mkpath(programma));
        platform::DataFolder dati;
        // prepara assigns its result into dati, so after each start the test can read which folder
        // was unwritable and which files were copied.
        const auto prepara = [&] {
            return dati = platform::resolveDataFolder(programma, {programma, spedita.radice()},
                                                      utente, prova::filedati);
        };
        platform::BoxSeam scatole;
        s = std::make_unique<Stato>();
        {
            prova::Discopieno pieno(1000); // bolv.cfg is copied, archivio.dat is not
            // The start fails with the disk full, leaving the copy half done.
            QVERIFY(!avvia(*s, {prepara, blocchi.path()}));
        }
        // The unwritable folder reported is the per-user one.
        QCOMPARE(dati.unwritable, utente);
        QCOMPARE(scatole.texts(),
                 QStringList{QStringLiteral("Impossibile copiare i file di dati di Bolv nella "
                                            "cartella\r") +
                             utente +
                             QStringLiteral("\rUn file supera la dimensione consentita.\r"
                                            "Liberare spazio sul disco o rendere la cartella "
                                            "scrivibile, poi riavviare il programma: la copia "
                                            "sarà completata.")});
        QVERIFY(!finestravisibile());

        s = std::make_unique<Stato>();
        // With space back, the second start succeeds and copies the three files missing; bolv.cfg
        // is not among them, having been copied the first time.
        QVERIFY(avvia(*s, {prepara, blocchi.path()}));
        QCOMPARE(dati.seeded, QStringList({"archivio.dat", "tab.dat", "vincite.dat"}));
        // No further box on the successful start.
        QCOMPARE(scatole.texts().size(), 1);
    }

    void causedellacartella_data() {
        QTest::addColumn<int>("errore");
        QTest::addColumn<QString>("causa");
        QTest::newRow("full") << ENOSPC << QStringLiteral("Il disco è pieno.");
        QTest::newRow("read-only disk") << EROFS << QStringLiteral("Il disco è di sola lettura.");
        QTest::newRow("not allowed")
            << EACCES << QStringLiteral("Non si hanno i permessi per scrivere nella cartella.");
        QTest::newRow("a file in the way")
            << ENOTDIR
            << QStringLiteral("Al posto della cartella, o di una che la contiene, c'è un file.");
        // An error with no wording of its own is shown by its number.
        QTest::newRow("another") << EIO << QStringLiteral("Errore di sistema %1.").arg(EIO);
    }
    void causedellacartella() {
        QFETCH(int, errore);
        QFETCH(QString, causa);
        // The message has four "\r"-separated lines: heading, folder, cause and advice.
        const QStringList righe =
            messaggiocartelladati(QStringLiteral("/casa/Bolv"), errore).split(QLatin1Char('\r'));
        QCOMPARE(righe.size(), 4);
        QCOMPARE(righe[1], QStringLiteral("/casa/Bolv"));
        QCOMPARE(righe[2], causa);
    }

    void finestrapronta() {
        prova::Cartelladiprova c;
        platform::BoxSeam scatole;
        auto avviato = avviasu(c);
        QVERIFY(avviato);
        bolvmain& m = avviato->principale();
        QVERIFY(m.isVisible());
        QVERIFY(scatole.shown().isEmpty());
        QVERIFY(!platform::registry().isOpen(QStringLiteral("init")));
        QVERIFY(!s->avvioincorso);
        // The shipped archive holds more than 7000 draws, all loaded: the first is number 1 and
        // the last equals the count.
        QVERIFY(s->numestrazioni > 7000);
        QCOMPARE(s->primaestrazione, 1);
        QCOMPARE(s->ultimaestrazione, s->numestrazioni);
        QCOMPARE(m.pannello(3)->text(), QString::fromStdString(testostato(*s)));
        // The status text begins with the first draw and ends with the mode in force.
        QVERIFY(m.pannello(3)->text().startsWith(QStringLiteral(" 1 (07.01.39 ) --> ")));
        QVERIFY(m.pannello(3)->text().endsWith(QStringLiteral(" estrazioni > TUTTE")));
        QCOMPARE(m.pannello(6)->text(), QStringLiteral("Output: stampante"));
        // Panels 4 and 5 start disabled.
        QVERIFY(!m.pannello(4)->isEnabled());
        QVERIFY(!m.pannello(5)->isEnabled());
        // Panel 1 shows today's date in the locale's short format.
        QCOMPARE(m.pannello(1)->text(),
                 QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
        // The entries checked on a start with the shipped configuration.
        for (const char* nome : {"tuttemenu", "opz1871", "stampantemenu", "f8menu", "sfondomenu",
                                 "barramenu1", "barramenu2"})
            QVERIFY2(m.spuntata(nome), nome);
        QVERIFY(!m.sfondo().isNull());
        QVERIFY(m.Timer1()->isActive());
        // The icon timer runs with a 70 ms interval.
        QCOMPARE(m.Timer1()->interval(), 70);
        QVERIFY(m.Toolbar1()->isVisible() && m.toolbar2()->isVisible());
        QVERIFY(s->tabellavincite[0] > 0);
    }

    // Not a test of speed: the figure is printed for the record.
    void tempodiavvio() {
        prova::Cartelladiprova c;
        platform::BoxSeam scatole;
        QStringList tempi;
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer cronometro;
            cronometro.start();
            auto avviato = avviasu(c);
            tempi << QString::number(cronometro.nsecsElapsed() / 1e6, 'f', 1);
            QVERIFY(avviato);
            avviato.reset();
            // The registry is reset between starts, so windows of the previous start are not found
            // by the next.
            platform::registry().reset();
        }
        qInfo().noquote() << "start-up to the ready main window (ms):" << tempi.join(' ');
    }

    // Each case changes one slot of the shipped bolv.cfg, starts, and checks both the state and
    // the marks on the entries.
    void configurazione() {
        struct Caso {
            const char* riga;
            int slot;
            int16_t valore;
            std::function<bool(const Stato&, const bolvmain&)> atteso;
        };
        // True only when every name in si is checked and none in no is.
        const auto spuntate = [](const bolvmain& m, std::initializer_list<const char*> si,
                                 std::initializer_list<const char*> no) {
            for (const char* n : si)
                if (!m.spuntata(n)) return false;
            for (const char* n : no)
                if (m.spuntata(n)) return false;
            return true;
        };
        const Caso casi[] = {
            {"slot 3 = 1: dal 1939", 3, 1,
             [&](const Stato& s, const bolvmain& m) {
                 return s.primaestrazione == s.slot1939 &&
                        spuntate(m, {"opz1939"}, {"opz1871", "opz1945"});
             }},
            {"slot 3 = 2: dal 1945", 3, 2,
             [&](const Stato& s, const bolvmain& m) {
                 // primaestrazione > 1 keeps the 1945 case from passing on the archive's first
                 // draw.
                 return s.primaestrazione == s.slot1945 && s.primaestrazione > 1 &&
                        spuntate(m, {"opz1945"}, {"opz1871", "opz1939"});
             }},
            {"slot 3 = 7: inizio dell'archivio", 3, 7,
             [&](const Stato& s, const bolvmain& m) {
                 // The value 7 is expected to fall back to the start of the archive, with only
                 // "opz1871" checked.
                 return s.primaestrazione == 1 && spuntate(m, {"opz1871"}, {"opz1939", "opz1945"});
             }},
            {"slot 4 = 0: icona ferma", 4, 0,
             [](const Stato&, const bolvmain& m) { return !m.Timer1()->isActive(); }},
            {"slot 4 = 2: icona in rotazione", 4, 2,
             [](const Stato&, const bolvmain& m) { return m.Timer1()->isActive(); }},
            {"slot 5 = 1: output su file", 5, 1,
             [&](const Stato& s, const bolvmain& m) {
                 return s.stampasufile && m.pannello(6)->text() == "Output: file" &&
                        spuntate(m, {"stfilemenu"}, {"stampantemenu"});
             }},
            {"slot 8 = 2: barra standard nascosta", 8, 2,
             [&](const Stato&, const bolvmain& m) {
                 return m.Toolbar1()->isHidden() && !m.toolbar2()->isHidden() &&
                        spuntate(m, {"barramenu2"}, {"barramenu1"});
             }},
            {"slot 9 = 0: barra funzioni nascosta", 9, 0,
             [&](const Stato&, const bolvmain& m) {
                 return m.toolbar2()->isHidden() && spuntate(m, {}, {"barramenu2"});
             }},
            {"slot 21 = 0: carattere 5", 21, 0,
             [&](const Stato& s, const bolvmain& m) {
                 return s.dimensionecarattere == 5 && spuntate(m, {"f5menu"}, {"f8menu"});
             }},
            {"slot 21 = 9: carattere 8", 21, 9,
             [&](const Stato& s, const bolvmain& m) {
                 return s.dimensionecarattere == 8 && spuntate(m, {"f8menu"}, {});
             }},
            {"slot 1 = 0: nessuno sfondo", 1, 0,
             [&](const Stato&, const bolvmain& m) {
                 return m.sfondo().isNull() && spuntate(m, {}, {"sfondomenu"});
             }},
        };
        // A fresh folder per case, so each start differs from the shipped data in one slot only.
        for (const Caso& caso : casi) {
            prova::Cartelladiprova c;
            mettislot(c, caso.slot, caso.valore);
            platform::BoxSeam scatole;
            auto avviato = avviasu(c);
            QVERIFY2(avviato, caso.riga);
            QVERIFY2(caso.atteso(*s, avviato->principale()), caso.riga);
            QVERIFY2(scatole.shown().isEmpty(), caso.riga);
            // The started program and the registry are cleared before the next case starts.
            avviato.reset();
            platform::registry().reset();
        }
    }

    void benvenuto() {
        prova::Cartelladiprova c;
        // Slot 2 set to 1 makes the start show the welcome box.
        mettislot(c, 2, 1);
        platform::BoxSeam scatole;
        QVERIFY(avviasu(c));
        QCOMPARE(scatole.shown().size(), 1);
        QVERIFY(scatole.texts().first().startsWith("Benvenuto a Bolv, programma freeware"));
        QCOMPARE(scatole.shown().first().icon, platform::Icon::None);
    }

    void sfondo() {
        // A picture that cannot be decoded gives way to the built-in one; a good one is shown.
        prova::Cartelladiprova c;
        QVERIFY(c.scrivi("sfondo.jpg", "non una immagine"));
        platform::BoxSeam scatole;
        auto avviato = avviasu(c);
        QVERIFY(avviato);
        // 640 by 480 is the size of the built-in picture that replaces an unreadable file.
        QCOMPARE(avviato->principale().sfondo().size(), QSize(640, 480));
        avviato.reset();
        platform::registry().reset();

        QImage immagine(32, 16, QImage::Format_RGB32);
        immagine.fill(Qt::red);
        // A real JPEG of 32 by 16 replaces the text file, and the start shows it at that size.
        QVERIFY(immagine.save(c.percorso("sfondo.jpg"), "JPG"));
        avviato = avviasu(c);
        QCOMPARE(avviato->principale().sfondo().size(), QSize(32, 16));
        avviato.reset();
        platform::registry().reset();

        // A FIFO by the picture's name is refused at once, never waited on.
        QVERIFY(QFile::remove(c.percorso("sfondo.jpg")));
        // A FIFO under the picture's name; a start that opened it for reading would block, and
        // aspettato() would report it.
        const prova::Fifo fifo(QFile::encodeName(c.percorso("sfondo.jpg")).toStdString());
        avviato = avviasu(c);
        QVERIFY(avviato);
        QCOMPARE(avviato->principale().sfondo().size(), QSize(640, 480));
        QVERIFY(!fifo.aspettato());
    }

    // Removed: a leading dot, a data-file name, ".bolv-" and six letters or digits. Kept: no
    // leading dot, five characters after "bolv-", and a name such as "note".
    void avanzidiscritture() {
        // What interrupted writes left beside the data files goes; names of another
        // pattern stay.
        prova::Cartelladiprova c;
        const QStringList avanzi{".bolv.cfg.bolv-a1B2c3", ".simul.dat.bolv-Zz0099"};
        const QStringList estranei{"bolv.cfg.a1B2c3", ".bolv.cfg.bolv-a1B2c", ".note.bolv-a1B2c3"};
        for (const QString& nome : avanzi + estranei)
            QVERIFY(c.scrivi(nome, "x"));
        platform::BoxSeam scatole;
        auto avviato = avviasu(c);
        QVERIFY(avviato);
        for (const QString& nome : avanzi)
            QVERIFY2(!QFileInfo::exists(c.percorso(nome)), qPrintable(nome));
        for (const QString& nome : estranei)
            QVERIFY2(QFileInfo::exists(c.percorso(nome)), qPrintable(nome));
    }

    void versione() {
        bolv::init splash(programma());
        about informazioni(programma());
        QCOMPARE(splash.findChild<QLabel*>("Label2")->text(), QStringLiteral("Versione 3.2.0"));
        QCOMPARE(informazioni.findChild<QLabel*>("Label1(1)")->text(),
                 QStringLiteral("Versione 3.2.0"));
        QCOMPARE(splash.windowTitle(),
                 QStringLiteral("Bolv per Windows 95  - Avvio del programma in corso..."));
    }

    void domandediuscita() {
        prova::Cartelladiprova c;
        platform::BoxSeam scatole;
        auto avviato = avviasu(c);
        bolvmain& m = avviato->principale();
        // The about window is opened so that a No can be shown to leave it open as well.
        platform::registry().show(QStringLiteral("about"));

        // No answer is queued here, and the refusal shows that it is taken as No.
        QVERIFY(!m.close()); // No
        QVERIFY(m.isVisible());
        QVERIFY(platform::registry().isOpen(QStringLiteral("about")));
        QCOMPARE(scatole.texts(), QStringList{"Sicuro di voler uscire da Bolv ?"});
        QCOMPARE(scatole.shown().first().buttons, platform::Buttons::YesNo);
        QCOMPARE(scatole.shown().first().icon, platform::Icon::None);

        scatole.clearShown();
        // The queued Yes lets the close go through and every window goes with it.
        scatole.queueAnswer(platform::Answer::Yes);
        QVERIFY(m.close());
        QVERIFY(!m.isVisible());
        QVERIFY(!finestravisibile());

        // "Esci": its own question, and Yes ends without the closing one.
        m.show();
        scatole.clearShown();
        // The first trigger gets no queued answer and keeps the window; the second, with Yes,
        // hides it.
        m.voce("escmenu")->trigger();
        QVERIFY(m.isVisible());
        scatole.queueAnswer(platform::Answer::Yes);
        m.voce("escmenu")->trigger();
        QVERIFY(!m.isVisible());
        QCOMPARE(scatole.texts(),
                 (QStringList{"Sicuro di voler uscire?", "Sicuro di voler uscire?"}));
    }

    void nientedurantericalcolo() {
        // What runs while the recomputation lets events through: no command, no closing.
        prova::Cartelladiprova c;
        platform::BoxSeam scatole;
        // Every question would be answered Yes, so a close that still fails is refused by the
        // program, not by an answer.
        scatole.setDefaultAnswer(platform::Answer::Yes);
        auto avviato = avviasu(c);
        bolvmain& m = avviato->principale();
        Interfacciafinestre interfaccia(m);
        bool chiusa = true, inricalcolo = false;
        // A zero-delay timer runs at the next pass of the event loop, which here is inside the
        // recomputation.
        QTimer::singleShot(0, &m, [&] {
            inricalcolo = attivitaincorso() == Attivita::ricalcolo;
            chiusa = m.close();
            m.voce("configmenu")->trigger();
        });
        // Runs the events, and with them the recomputation that lets the timer above fire.
        interfaccia.eventi();
        QVERIFY(inricalcolo);
        QVERIFY(!chiusa);
        QVERIFY(m.isVisible());
        // The configuration command did nothing: its window was never opened.
        QVERIFY(!platform::registry().isOpen(QStringLiteral("cfgform")));
        // Neither the close nor the command raised a box.
        QVERIFY(scatole.shown().isEmpty());
        // The recomputation is over by the time the events return.
        QVERIFY(attivitaincorso() == Attivita::nessuna);
    }
};

// QTEST_MAIN creates the application object and runs each private slot in order, each _data
// function before its test.
QTEST_MAIN(TestAvvio)
#include "test_avvio.moc"
