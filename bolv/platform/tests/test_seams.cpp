// The seams tests use instead of real dialogs, menus, printers and help, and
// what goes through them: boxes, file dialog, popup menus, printer, help,
// pointer and clipboard.
#include "clipboard.h"
#include "filedialog.h"
#include "help.h"
#include "messagebox.h"
#include "mousepointer.h"
#include "popupmenu.h"
#include "printer.h"
#include "settings.h"

#include "supporto.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

using namespace platform;

class TestSeams : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void boxesAreRecordedAndAnswered();
    void realBoxesShowTheirTitleWhole_data();
    void realBoxesShowTheirTitleWhole();
    void realQuestionBoxes_data();
    void realQuestionBoxes();
    void fileDialogTellsCancelFromAChoice();
    void fileDialogFilterAndProposedName_data();
    void fileDialogFilterAndProposedName();
    void fileDialogOpensWhereItsKindWasLastChosen();
    void fileDialogProposesTheNameOfItsKind();
    void fileDialogAsksBeforeReplacing_data();
    void fileDialogAsksBeforeReplacing();
    void realFileDialogOpensWhereProposed_data();
    void realFileDialogOpensWhereProposed();
    void realFileDialogNeverWaitsOnQtsSettings_data();
    void realFileDialogNeverWaitsOnQtsSettings();
    void realFileDialogAsksBeforeReplacing_data();
    void realFileDialogAsksBeforeReplacing();
    void popupTriggersTheQueuedEntry();
    void popupByAKeyTakesEnter_data();
    void popupByAKeyTakesEnter();
    void printerRecordsTheJob();
    void noPrinterAndNoFileChosenGivesNothingSilently();
    void printDialogCanBeCancelled();
    void helpResolvesTopicsAndFallsBackToTheContents();
    void helpIndexKeepsItsPageForTheSearch();
    void helpOpensWithTheFocusWhereTheUserStarts_data();
    void helpOpensWithTheFocusWhereTheUserStarts();
    void helpSearchFindsPagesWithEveryWord();
    void helpSearchFollowsTheContents();
    void helpSearchResultsShowWhole();
    void mousePointerShapes();
    void clipboardKeepsText();

  private:
    SettingsSeam settings_; // the folders the dialogs remember, never the user's
};

// The program's name and help pages, as a program gives them at start-up.
void TestSeams::initTestCase() {
    QApplication::setApplicationDisplayName(QStringLiteral("Bolv"));
    setHelpPages(QStringLiteral(":/provaguida"));
}

void TestSeams::boxesAreRecordedAndAnswered() {
    BoxSeam seam;
    message(QStringLiteral("Nome di file non valido."));
    seam.queueAnswer(Answer::Yes);
    QVERIFY(ask(QStringLiteral("Procedere?"), QStringLiteral("Attenzione")));
    QVERIFY(!ask(QStringLiteral("Ancora?"))); // nothing queued: No
    QCOMPARE(messageBox(QStringLiteral("x"), Buttons::Ok, Icon::Critical,
                        QStringLiteral("Bolv è già in esecuzione")),
             Answer::Ok);
    seam.queueInput(QStringLiteral("12"));
    QCOMPARE(inputBox(QStringLiteral("Indicare il numero:"), QStringLiteral("Inserimento"),
                      QStringLiteral("1")),
             QStringLiteral("12"));
    QCOMPARE(inputBox(QStringLiteral("Ancora:")), QString()); // a cancel

    QCOMPARE(seam.shown().size(), 6);
    QCOMPARE(seam.shown()[0].title, QStringLiteral("Bolv"));
    QCOMPARE(seam.shown()[0].buttons, Buttons::Ok);
    QCOMPARE(seam.shown()[1].title, QStringLiteral("Attenzione"));
    QCOMPARE(seam.shown()[1].buttons, Buttons::YesNo);
    QCOMPARE(seam.shown()[3].icon, Icon::Critical);
    QCOMPARE(seam.shown()[4].kind, ShownBox::Input);
    QCOMPARE(seam.shown()[4].proposed, QStringLiteral("1"));
    QCOMPARE(seam.texts().first(), QStringLiteral("Nome di file non valido."));
}

void TestSeams::realBoxesShowTheirTitleWhole_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::newRow("moving a draw") << "question"
                                   << "Spostamento estrazione";
    QTest::newRow("deleting a forecast") << "question"
                                         << "Conferma eliminazione pronostico";
    QTest::newRow("a message") << "message"
                               << "Conferma eliminazione pronostico";
    QTest::newRow("an input box") << "input"
                                  << "Conferma eliminazione pronostico";
}

// A box with a short text is still as wide as the frame needs to write its title, in the
// title bar's bold, beside its buttons and icon. The real box, read and closed as it shows.
void TestSeams::realBoxesShowTheirTitleWhole() {
    QFETCH(QString, kind);
    QFETCH(QString, title);
    int width = 0;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!shown) return;
        width = shown->width();
        shown->reject();
    });
    const QString text = QStringLiteral("Sicuro?");
    if (kind == QLatin1String("message"))
        message(text, title);
    else if (kind == QLatin1String("question"))
        ask(text, title);
    else
        inputBox(text, title);
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int needed = QFontMetrics(bold).horizontalAdvance(title) + 100;
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
}

void TestSeams::realQuestionBoxes_data() {
    QTest::addColumn<Buttons>("kind");
    QTest::addColumn<QString>("press");
    QTest::addColumn<Answer>("defaultButton");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QStringList>("buttons");
    const QStringList all{"Annulla", "No", "Sì"};
    QTest::newRow("Sì") << Buttons::YesNoCancel << "Sì" << Answer::Yes << Answer::Yes << all;
    QTest::newRow("No") << Buttons::YesNoCancel << "No" << Answer::Yes << Answer::No << all;
    QTest::newRow("Annulla") << Buttons::YesNoCancel << "Annulla" << Answer::Yes << Answer::Cancel
                             << all;
    QTest::newRow("Escape") << Buttons::YesNoCancel << "Escape" << Answer::Yes << Answer::Cancel
                            << all;
    QTest::newRow("Enter") << Buttons::YesNoCancel << "Enter" << Answer::Yes << Answer::Yes << all;
    QTest::newRow("Enter, No by default")
        << Buttons::YesNoCancel << "Enter" << Answer::No << Answer::No << all;
    const QStringList yesNo{"No", "Sì"};
    QTest::newRow("required: Sì") << Buttons::YesNoRequired << "Sì" << Answer::Yes << Answer::Yes
                                  << yesNo;
    QTest::newRow("required: No") << Buttons::YesNoRequired << "No" << Answer::Yes << Answer::No
                                  << yesNo;
    QTest::newRow("required: Escape is no answer")
        << Buttons::YesNoRequired << "Escape" << Answer::Yes << Answer::Cancel << yesNo;
    QTest::newRow("required: closed is no answer")
        << Buttons::YesNoRequired << "closed" << Answer::Yes << Answer::Cancel << yesNo;
    QTest::newRow("required: Enter")
        << Buttons::YesNoRequired << "Enter" << Answer::Yes << Answer::Yes << yesNo;
}

// The real question boxes: their buttons in Italian, each giving its answer, Enter the
// default button's. Escape and the frame's close give Cancel: Annulla where it is shown, no
// answer where only Yes and No are.
void TestSeams::realQuestionBoxes() {
    QFETCH(Buttons, kind);
    QFETCH(QString, press);
    QFETCH(Answer, defaultButton);
    QFETCH(Answer, answer);
    QFETCH(QStringList, buttons);
    QStringList shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        for (QAbstractButton* b : box->buttons())
            if (b->isVisible()) shown << b->text().remove(QLatin1Char('&'));
        if (press == QLatin1String("closed")) {
            box->close();
            return;
        }
        if (press == QLatin1String("Escape") || press == QLatin1String("Enter")) {
            QTest::keyClick(box,
                            press == QLatin1String("Escape") ? Qt::Key_Escape : Qt::Key_Return);
            return;
        }
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove(QLatin1Char('&')) == press) b->click();
    });
    QCOMPARE(
        messageBox(QStringLiteral("Salvarlo?"), kind, Icon::None, defaultTitle(), defaultButton),
        answer);
    shown.sort();
    QCOMPARE(shown, buttons);
}

void TestSeams::fileDialogTellsCancelFromAChoice() {
    FileDialogSeam seam;
    FileDialog dialog;
    dialog.setTitle(QStringLiteral("Salva tabella su file di testo"));
    dialog.setFileName(QStringLiteral("tabella.txt"));
    seam.queueCancel();
    seam.queueChoice(QStringLiteral("/tmp/scelto.txt"));
    QVERIFY(!dialog.showSave());
    QCOMPARE(dialog.fileName(), QStringLiteral("tabella.txt")); // kept on cancel
    QVERIFY(dialog.showOpen());
    QCOMPARE(dialog.fileName(), QStringLiteral("/tmp/scelto.txt"));
    QVERIFY(!dialog.showSave()); // nothing left queued: a cancel
    QCOMPARE(seam.requests().size(), 3);
    QCOMPARE(seam.requests()[0].mode, FileDialog::Mode::Save);
    QCOMPARE(seam.requests()[0].title, QStringLiteral("Salva tabella su file di testo"));
    QCOMPARE(seam.requests()[1].mode, FileDialog::Mode::Open);
    QCOMPARE(seam.requests()[2].fileName, QStringLiteral("scelto.txt")); // the name stays
}

void TestSeams::fileDialogFilterAndProposedName_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qtFilter");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("plain");
    QTest::newRow("text") << "File di testo (*.txt)|*.txt"
                          << "File di testo (*.txt)"
                          << "*.txt"
                          << "txt";
    QTest::newRow("description without pattern") << "Backup di Bolv|*.bolv"
                                                 << "Backup di Bolv (*.bolv)"
                                                 << ".bolv"
                                                 << "bolv";
    QTest::newRow("two pairs") << "Pronostici (*.pro)|*.pro|Tutti i file (*.*)|*.*"
                               << "Pronostici (*.pro);;Tutti i file (*.*)"
                               << "pro"
                               << "pro";
}

void TestSeams::fileDialogFilterAndProposedName() {
    QFETCH(QString, filter);
    QFETCH(QString, extension);
    FileDialog dialog;
    dialog.setFilter(filter);
    dialog.setDefaultExtension(extension);
    QTEST(dialog.qtFilter(), "qtFilter");
    QTEST(dialog.plainExtension(), "plain");
    dialog.setInitialFolder(QStringLiteral("/dati"));
    dialog.setFileName(QStringLiteral(".txt"));
    QCOMPARE(dialog.proposedPath(), QStringLiteral("/dati/.txt"));
    // A path left by the last choice keeps its name; the folder is the dialog's.
    dialog.setFileName(QStringLiteral("/altrove/x.txt"));
    QCOMPARE(dialog.proposedPath(), QStringLiteral("/dati/x.txt"));
}

// A choice remembers its folder for the dialogs of its kind, written to the settings file at
// once (a later run reads it there); a cancel remembers nothing, and a folder removed since
// is forgotten.
void TestSeams::fileDialogOpensWhereItsKindWasLastChosen() {
    QTemporaryDir initial, chosen, gone;
    FileDialogSeam seam;
    auto choose = [&](const QString& kind) {
        FileDialog dialog;
        dialog.setKind(kind);
        dialog.setInitialFolder(initial.path());
        dialog.setFileName(QStringLiteral("report.txt"));
        return dialog.showSave();
    };
    const auto lastFolder = [&] { return seam.requests().constLast().initialFolder; };
    QVERIFY(!choose(QStringLiteral("testo"))); // cancelled
    QCOMPARE(lastFolder(), initial.path());
    seam.queueChoice(chosen.filePath(QStringLiteral("scelto.txt")));
    QVERIFY(choose(QStringLiteral("testo")));
    QVERIFY(!choose(QStringLiteral("testo")));
    QCOMPARE(lastFolder(), chosen.path());
    QCOMPARE(seam.requests().constLast().fileName, QStringLiteral("report.txt"));
    QCOMPARE(seam.requests().constLast().kind, QStringLiteral("testo"));
    QVERIFY(!choose(QStringLiteral("backup")));
    QCOMPARE(lastFolder(), initial.path());

    QFile file(settings_.file());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(file.readAll()).contains(QStringLiteral("testo=") + chosen.path()));

    seam.queueChoice(gone.filePath(QStringLiteral("copia.bolv")));
    QVERIFY(choose(QStringLiteral("backup")));
    QVERIFY(gone.remove());
    QVERIFY(!choose(QStringLiteral("backup")));
    QCOMPARE(lastFolder(), initial.path());
    QCOMPARE(rememberedFolder(QStringLiteral("backup")), QString());
}

// Each kind of file proposes its own name: the one its caller sets, else the one last chosen
// for that kind, never the name another kind left.
void TestSeams::fileDialogProposesTheNameOfItsKind() {
    FileDialogSeam seam;
    FileDialog dialog;
    const auto proposed = [&](const QString& kind, const QString& name = {}) {
        dialog.setKind(kind);
        if (!name.isEmpty()) dialog.setFileName(name);
        dialog.showSave();
        return seam.requests().constLast().fileName;
    };
    QCOMPARE(proposed(QStringLiteral("pronostici")), QString()); // none chosen yet
    seam.queueChoice(QStringLiteral("/tmp/dati/copia.bolv"));
    QCOMPARE(proposed(QStringLiteral("backup"), QStringLiteral("backup.bolv")),
             QStringLiteral("backup.bolv"));
    QCOMPARE(proposed(QStringLiteral("pronostici")), QString());
    seam.queueChoice(QStringLiteral("/tmp/dati/gruppo.pro"));
    QCOMPARE(proposed(QStringLiteral("pronostici")), QString());
    QCOMPARE(proposed(QStringLiteral("backup")), QStringLiteral("copia.bolv"));
    QCOMPARE(proposed(QStringLiteral("pronostici")), QStringLiteral("gruppo.pro"));
    QCOMPARE(proposed(QStringLiteral("backup"), QStringLiteral("backup.bolv")),
             QStringLiteral("backup.bolv"));
    QCOMPARE(proposed(QStringLiteral("pronostici")), QStringLiteral("gruppo.pro"));
}

namespace {
// What Qt's save dialog asks over an existing file (untranslated here: this test installs no
// translation).
QString replaceQuestion(const QString& name) {
    return name + QStringLiteral(" already exists.\nDo you want to replace it?");
}
} // namespace

void TestSeams::fileDialogAsksBeforeReplacing_data() {
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("confirm");   // Overwrite::Confirm, else Overwrite::Allow
    QTest::addColumn<QString>("chosen"); // "existing", "new" or "folder"
    QTest::addColumn<bool>("yes");       // the answer to the question, if asked
    QTest::addColumn<bool>("again");     // a new file is queued after the first choice
    QTest::addColumn<QString>("result"); // the file chosen: "first", "again" or none
    QTest::addColumn<bool>("asked");
    QTest::newRow("existing file, Yes")
        << true << true << "existing" << true << false << "first" << true;
    QTest::newRow("existing file, No: the dialog stays for the next choice")
        << true << true << "existing" << false << true << "again" << true;
    QTest::newRow("existing file, No, then nothing: a cancel")
        << true << true << "existing" << false << false << "" << true;
    QTest::newRow("new file") << true << true << "new" << false << false << "first" << false;
    QTest::newRow("a folder") << true << true << "folder" << false << false << "first" << false;
    QTest::newRow("the caller asks its own question")
        << true << false << "existing" << false << false << "first" << false;
    QTest::newRow("open") << false << true << "existing" << false << false << "first" << false;
}

// The dialog asks before a save replaces an existing file, as Qt's own dialog asks: a No
// leaves it open, and the next queued answer is the user's next choice.
void TestSeams::fileDialogAsksBeforeReplacing() {
    QFETCH(bool, save);
    QFETCH(bool, confirm);
    QFETCH(QString, chosen);
    QFETCH(bool, yes);
    QFETCH(bool, again);
    QFETCH(QString, result);
    QFETCH(bool, asked);
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("gruppo.pro"));
    prova::scrivi(existing.toStdString(), {1, 2, 3});
    const QHash<QString, QString> paths = {{QStringLiteral("existing"), existing},
                                           {QStringLiteral("new"), dir.filePath("nuovo.pro")},
                                           {QStringLiteral("folder"), dir.path()}};
    const QString second = dir.filePath(QStringLiteral("altro.pro"));
    FileDialogSeam files;
    BoxSeam boxes;
    files.queueChoice(paths[chosen]);
    if (again) files.queueChoice(second);
    boxes.queueAnswer(yes ? Answer::Yes : Answer::No);
    FileDialog dialog;
    dialog.setTitle(QStringLiteral("Salva gruppo di pronostici"));
    dialog.setFileName(QStringLiteral("proposto.pro"));
    const auto overwrite = confirm ? FileDialog::Overwrite::Confirm : FileDialog::Overwrite::Allow;
    const bool shown =
        save ? dialog.showSave(overwrite) : dialog.show(FileDialog::Mode::Open, overwrite);
    const QHash<QString, QString> results = {{QStringLiteral("first"), paths[chosen]},
                                             {QStringLiteral("again"), second}};
    QCOMPARE(shown, !result.isEmpty());
    QCOMPARE(dialog.fileName(), shown ? results[result] : QStringLiteral("proposto.pro"));
    QCOMPARE(files.requests().size(), 1); // one dialog, however many choices
    QCOMPARE(boxes.texts(),
             asked ? QStringList{replaceQuestion(QStringLiteral("gruppo.pro"))} : QStringList());
    if (asked) {
        const ShownBox& box = boxes.shown().constFirst();
        QCOMPARE(box.title, QStringLiteral("Salva gruppo di pronostici"));
        QCOMPARE(box.buttons, Buttons::YesNo);
        QCOMPARE(box.icon, Icon::Exclamation);
        QCOMPARE(box.defaultButton, Answer::No);
    }
    QCOMPARE(prova::leggi(existing.toStdString()), (std::vector<uint8_t>{1, 2, 3}));
}

void TestSeams::popupByAKeyTakesEnter_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("popped up by a key: Enter chooses the first entry") << true;
    QTest::newRow("popped up by the mouse: Enter alone chooses nothing") << false;
}

// The real menu, popped up where a key placed it: Enter alone chooses its first entry.
void TestSeams::popupByAKeyTakesEnter() {
    QFETCH(bool, byKey);
    QMenu menu;
    QAction* first = menu.addAction(QStringLiteral("Ricerca Statistica"));
    menu.addAction(QStringLiteral("Altro"));
    QTimer::singleShot(50, &menu, [&menu] { QTest::keyClick(&menu, Qt::Key_Return); });
    QTimer::singleShot(500, &menu, [&menu] { menu.close(); });
    std::optional<PopupPlace> under;
    if (byKey) under.emplace(QPoint(100, 100));
    QCOMPARE(popup(&menu), byKey ? first : nullptr);
}

void TestSeams::popupTriggersTheQueuedEntry() {
    QMenu menu;
    menu.setObjectName(QStringLiteral("menuric"));
    QWidget owner; // entries owned elsewhere, as the main window's are
    auto* entry = new QAction(QStringLiteral("Ricerca Statistica"), &owner);
    entry->setObjectName(QStringLiteral("ricstatmenu"));
    menu.addAction(entry);
    int triggered = 0;
    connect(entry, &QAction::triggered, this, [&] { ++triggered; });

    PopupSeam seam;
    seam.queueChoice(QStringLiteral("ricstatmenu"));
    QCOMPARE(popup(&menu), entry);
    QCOMPARE(triggered, 1);          // its handler has run when popup returns
    QCOMPARE(popup(&menu), nullptr); // dismissed
    QCOMPARE(triggered, 1);
    QCOMPARE(seam.menus(), QStringList({"menuric", "menuric"}));
}

void TestSeams::realFileDialogOpensWhereProposed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::newRow("a name proposed") << "backup.bolv"
                                     << "backup.bolv";
    QTest::newRow("no name: the folder itself, nothing typed") << ""
                                                               << "";
}

// The real dialog, read and cancelled as soon as it shows.
void TestSeams::realFileDialogOpensWhereProposed() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QTemporaryDir dir;
    FileDialog dialog;
    dialog.setInitialFolder(dir.path());
    dialog.setFileName(name);
    QString folder, text;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!shown) return;
        folder = shown->directory().absolutePath();
        if (auto* edit = shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            text = edit->text();
        shown->reject();
    });
    QVERIFY(!dialog.showOpen());
    QCOMPARE(folder, QDir(dir.path()).absolutePath());
    QCOMPARE(text, typed);
}

void TestSeams::realFileDialogNeverWaitsOnQtsSettings_data() {
    QTest::addColumn<QString>("spoiled"); // what stands where Qt keeps its settings
    QTest::addColumn<bool>("usable");
    QTest::newRow("nothing yet") << QString() << true;
    QTest::newRow("a settings file") << QStringLiteral("file") << true;
    QTest::newRow("a folder for the lock file") << QStringLiteral("lock folder") << false;
    QTest::newRow("a lock file left behind") << QStringLiteral("lock file") << false;
    QTest::newRow("a FIFO for the settings file") << QStringLiteral("fifo") << false;
    QTest::newRow("a folder for the settings file") << QStringLiteral("folder") << false;
}

// Qt's file dialog reads and writes the settings every Qt program shares: whatever stands
// there, the dialog opens and closes at once, and what is in the way is left as it was.
void TestSeams::realFileDialogNeverWaitsOnQtsSettings() {
    QFETCH(QString, spoiled);
    QFETCH(bool, usable);
    QTemporaryDir config;
    // Qt reads the variable once: its settings are told the folder as well.
    const auto useConfig = [](const QByteArray& variable) {
        qputenv("XDG_CONFIG_HOME", variable);
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, folder);
    };
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    useConfig(QFile::encodeName(config.path()));
    const auto restore = qScopeGuard([&] { useConfig(before); });
    const QString file = config.filePath(QStringLiteral("QtProject.conf"));
    const QString lock = file + QStringLiteral(".lock");
    std::unique_ptr<prova::Fifo> fifo;
    if (spoiled == QLatin1String("file")) QVERIFY(QFile(file).open(QIODevice::WriteOnly));
    if (spoiled == QLatin1String("lock folder")) QVERIFY(QDir().mkpath(lock));
    if (spoiled == QLatin1String("lock file")) QVERIFY(QFile(lock).open(QIODevice::WriteOnly));
    if (spoiled == QLatin1String("folder")) QVERIFY(QDir().mkpath(file));
    if (spoiled == QLatin1String("fifo"))
        fifo = std::make_unique<prova::Fifo>(QFile::encodeName(file).toStdString());
    QCOMPARE(dialogSettingsUsable(config.path()), usable);

    // Should the dialog wait on the lock, it is taken away after a while: the test fails
    // instead of hanging.
    std::atomic<bool> ended = false, waited = false;
    std::thread guard([&] {
        for (int tenths = 0; tenths < 200 && !ended; ++tenths)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (ended) return;
        waited = true;
        QDir(lock).removeRecursively();
        QFile::remove(lock);
    });
    FileDialog dialog;
    dialog.setInitialFolder(config.path());
    QTimer::singleShot(0, [] {
        if (QWidget* shown = QApplication::activeModalWidget()) shown->close();
    });
    QVERIFY(!dialog.showOpen());
    ended = true;
    guard.join();
    QVERIFY(!waited);
    if (fifo) QVERIFY(!fifo->aspettato());
    QCOMPARE(QFileInfo(lock).exists(), spoiled.startsWith(QLatin1String("lock")));
}

void TestSeams::realFileDialogAsksBeforeReplacing_data() {
    QTest::addColumn<bool>("confirm");
    QTest::newRow("asked; No leaves the dialog open") << true;
    QTest::newRow("the caller asks its own question") << false;
}

// The real dialog, told to save over the file it proposes: the question, in a box as wide as
// its title, is answered No and the dialog, still open, is cancelled.
void TestSeams::realFileDialogAsksBeforeReplacing() {
    QFETCH(bool, confirm);
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("gruppo.pro"));
    prova::scrivi(existing.toStdString(), {1, 2, 3});
    FileDialog dialog;
    dialog.setTitle(QStringLiteral("Salva gruppo di pronostici"));
    dialog.setInitialFolder(dir.path());
    dialog.setFileName(QStringLiteral("gruppo.pro"));
    QStringList asked;
    int width = 0;
    bool stayedOpen = false;
    bool nonNative = false;
    QTimer answer; // fires in the question's own loop, if there is one
    answer.setSingleShot(true);
    connect(&answer, &QTimer::timeout, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked << box->windowTitle() + QLatin1Char('|') + box->text();
            width = box->width();
            box->button(QMessageBox::No)->click();
        }
    });
    QTimer::singleShot(0, this, [&] {
        auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!shown) return;
        // Qt's own, under any desktop: a native dialog closes before the question is asked.
        nonNative = shown->testOption(QFileDialog::DontUseNativeDialog);
        answer.start(0);
        static_cast<QDialog*>(shown)->accept(); // as its Save button does
        stayedOpen = shown->isVisible();
        if (stayedOpen) shown->reject();
    });
    const bool chosen =
        dialog.showSave(confirm ? FileDialog::Overwrite::Confirm : FileDialog::Overwrite::Allow);
    QCOMPARE(chosen, !confirm);
    QCOMPARE(stayedOpen, confirm);
    QVERIFY(nonNative);
    const QString title = QStringLiteral("Salva gruppo di pronostici");
    QCOMPARE(asked, confirm ? QStringList{title + QLatin1Char('|') +
                                          replaceQuestion(QStringLiteral("gruppo.pro"))}
                            : QStringList());
    // As wide as its title, like every other box.
    QFont bold = QApplication::font();
    bold.setBold(true);
    if (confirm) QVERIFY(width >= QFontMetrics(bold).horizontalAdvance(title) + 100);
    if (chosen) QCOMPARE(QFileInfo(dialog.fileName()), QFileInfo(existing));
    QCOMPARE(prova::leggi(existing.toStdString()), (std::vector<uint8_t>{1, 2, 3}));
}

void TestSeams::printerRecordsTheJob() {
    PrinterSeam seam;
    auto p = openPrinter();
    QVERIFY(p);
    p->setFont(QStringLiteral("Courier"), 8);
    p->printLine(QStringLiteral("Bolv"));
    p->tab(10);
    p->write(QStringLiteral("Bari"));
    p->newLine();
    p->newPage();
    p->circle(720, 1440, 60);
    p->line(0, 0, 100, 0);
    p->endDoc();
    QCOMPARE(seam.jobs().size(), size_t(1));
    const RecordedJob& job = seam.jobs().front();
    QCOMPARE(job.family, QStringLiteral("Courier"));
    QCOMPARE(job.points, 8.0);
    QCOMPARE(job.lines(), QStringList({"Bolv", "         Bari"}));
    QCOMPARE(job.pageBreaks, QList<int>{2});
    QVERIFY(job.ended);
    const PrintOperation& circle = job.operations[job.operations.size() - 3];
    QCOMPARE(circle.kind, PrintOperation::Circle);
    QCOMPARE(QList<int>({circle.a, circle.b, circle.c}), QList<int>({720, 1440, 60}));
}

// No printer, and the PDF file dialog cancelled: the user meant it, nothing is said.
void TestSeams::noPrinterAndNoFileChosenGivesNothingSilently() {
    BoxSeam boxes;
    FileDialogSeam files;
    PrinterSeam seam;
    seam.setNoPrinter(true);
    QVERIFY(!openPrinter());
    QVERIFY(boxes.shown().isEmpty());
    QCOMPARE(files.requests().size(), 1);
    QVERIFY(seam.jobs().empty());
}

void TestSeams::printDialogCanBeCancelled() {
    PrinterSeam seam;
    seam.setDialogCancelled(true);
    QVERIFY(!openPrinter(PrinterChoice::Dialog));
    QVERIFY(openPrinter(PrinterChoice::Default)); // the default printer asks nothing
    QCOMPARE(seam.dialogsShown(), 1);
}

void TestSeams::helpResolvesTopicsAndFallsBackToTheContents() {
    HelpSeam seam;
    showHelpTopic(70);
    showHelpTopic(99); // no such topic: the contents, without a word
    showHelpIndex();
    QCOMPARE(seam.requests().size(), 3);
    QCOMPARE(seam.requests()[0].page, QStringLiteral("qrc:/provaguida/contesto-70.html"));
    QCOMPARE(seam.requests()[1].page, helpContentsPage());
    QCOMPARE(seam.requests()[2].kind, HelpRequest::Index);
    QCOMPARE(seam.requests()[2].page, helpIndexPage());
}

// "Indice...": the index, then its search, over the index.
void TestSeams::helpIndexKeepsItsPageForTheSearch() {
    {
        HelpSeam seam;
        showHelpSearch(); // nothing shown yet: the contents
        showHelpIndex();
        showHelpSearch();
        QCOMPARE(seam.requests().size(), 3);
        QCOMPARE(seam.requests()[0].page, helpContentsPage());
        QCOMPARE(seam.requests()[2].kind, HelpRequest::Search);
        QCOMPARE(seam.requests()[2].page, helpIndexPage());
    }
    showHelpIndex();
    showHelpSearch();
    HelpWindow* w = HelpWindow::instance();
    QCOMPARE(w->currentPage(), helpIndexPage());
    QCOMPARE(w->focusWidget(), w->findChild<QWidget*>(QStringLiteral("cerca")));
    QCOMPARE(w->windowType(), Qt::Dialog);
    QCOMPARE(w->windowTitle(), QStringLiteral("Guida di Bolv"));
    delete w;
}

void TestSeams::helpOpensWithTheFocusWhereTheUserStarts_data() {
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Guida di Bolv...") << "contents"
                                      << "cerca";
    QTest::newRow("Indice...") << "index"
                               << "cerca";
    QTest::newRow("a window's topic") << "topic"
                                      << "pagina";
}

// The contents and the index open with the focus in "Cerca", so typing searches at once; a
// window's topic opens on its page.
void TestSeams::helpOpensWithTheFocusWhereTheUserStarts() {
    QFETCH(QString, request);
    QFETCH(QString, focus);
    if (request == QLatin1String("contents"))
        showHelpContents();
    else if (request == QLatin1String("index"))
        showHelpIndex();
    else
        showHelpTopic(70);
    HelpWindow* w = HelpWindow::instance();
    QTRY_COMPARE(QApplication::focusWidget(), w->findChild<QWidget*>(focus));
    delete w;
}

void TestSeams::helpSearchFindsPagesWithEveryWord() {
    const auto found = searchHelp(QStringLiteral("terni VERGINI"));
    QVERIFY(!found.isEmpty());
    QStringList pages;
    for (const auto& f : found)
        pages << f.first;
    QVERIFY(pages.contains(QStringLiteral("qrc:/provaguida/contesto-24.html")));
    QVERIFY(!pages.contains(QStringLiteral("qrc:/provaguida/contesto-19.html")));
    QVERIFY(searchHelp(QStringLiteral("terni parolachenonce")).isEmpty());
}

// A page that is no window's topic is found once the contents lists it; the results come in
// the contents' order, the topics it does not list after it.
void TestSeams::helpSearchFollowsTheContents() {
    QStringList pages;
    for (const auto& f : searchHelp(QStringLiteral("usciti")))
        pages << f.first;
    const QStringList expected = {QStringLiteral("qrc:/provaguida/ritardi.html"),
                                  QStringLiteral("qrc:/provaguida/contesto-24.html"),
                                  QStringLiteral("qrc:/provaguida/contesto-19.html")};
    QCOMPARE(pages, expected);
}

// A result shows whole in the list, the longest title of the pages too.
void TestSeams::helpSearchResultsShowWhole() {
    HelpWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* search = w.findChild<QLineEdit*>(QStringLiteral("cerca"));
    search->setText(QStringLiteral("capogioco"));
    QTest::keyClick(search, Qt::Key_Return);
    const auto* results = w.findChild<QListWidget*>(QStringLiteral("risultati"));
    QCOMPARE(results->count(), 1);
    QCOMPARE(results->item(0)->text(), QStringLiteral("Capogioco (Simpatici / Antipatici)"));
    QVERIFY(results->sizeHintForIndex(results->model()->index(0, 0)).width() <=
            results->viewport()->width());
}

void TestSeams::mousePointerShapes() {
    QWidget w;
    QCOMPARE(mousePointer(&w), Pointer::Default);
    setMousePointer(&w, Pointer::Hourglass);
    QCOMPARE(mousePointer(&w), Pointer::Hourglass);
    setMousePointer(&w, Pointer::ArrowHourglass);
    QCOMPARE(mousePointer(&w), Pointer::ArrowHourglass);
    setMousePointer(&w, Pointer::Default);
    QCOMPARE(mousePointer(&w), Pointer::Default);
    setMousePointer(nullptr, Pointer::Hourglass); // no main window: nothing to do
}

void TestSeams::clipboardKeepsText() {
    setClipboardText(QStringLiteral("12\t34"));
    QVERIFY(clipboardHasText());
    QCOMPARE(clipboardText(), QStringLiteral("12\t34"));
    clearClipboard();
    QVERIFY(!clipboardHasText());
}

QTEST_MAIN(TestSeams)
#include "test_seams.moc"
