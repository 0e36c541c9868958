/*
 * Sets up the running program's surroundings: PreparaProgramma applies the Italian locale and Qt
 * translation, installs the font substitutions from a table built once on first use, turns on the
 * focus ring and sets the window icon. ImpostaItaliano and the table can also be called on their
 * own.
 */
#include "Ambiente.h"

#include "ImmaginiDialoghi.h"
#include "focusring.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

namespace cruciverba {

const QList<SostituzioneCarattere>& SostituzioniCaratteri() {
    static const QList<SostituzioneCarattere> tabella = {
        {"Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
        {"Courier New", {"Liberation Mono", "Cousine", "DejaVu Sans Mono"}},
        {"Courier", {"Liberation Mono", "Cousine", "DejaVu Sans Mono"}},
        {"Times New Roman", {"Liberation Serif", "Tinos", "DejaVu Serif"}},
        {"MS Sans Serif", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
        {"Small Fonts", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
    };
    return tabella;
}

void SostituisciCaratteri() {
    for (const SostituzioneCarattere& s : SostituzioniCaratteri())
        QFont::insertSubstitutions(QLatin1String(s.nome), s.sostituti);
}

bool ImpostaItaliano() {
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    QLocale::setDefault(italiano);
    // One translator for the whole run: Qt reads its texts from it as long as it is installed.
    static QTranslator traduzione;
    // On a later call the translator is already loaded, so it returns at once; setDefault above
    // still runs on every call.
    if (!traduzione.isEmpty()) return true;
    // load tries names built from qtbase, the prefix and the locale's languages, such as
    // qtbase_it, in Qt's own translations folder.
    if (!traduzione.load(italiano, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&traduzione);
}

QIcon IconaProgramma() {
    QIcon icona(QStringLiteral(":/cruciverba/cruciverba.svg"));
    // Where no SVG reader is available the resource gives a null icon, and the drawn picture is
    // used instead.
    if (icona.isNull()) icona = QIcon(QPixmap::fromImage(ImmagineProgramma()));
    return icona;
}

void PreparaProgramma(QApplication& app) {
    ImpostaItaliano();
    SostituisciCaratteri();
    platform::showKeyboardFocus();
    app.setWindowIcon(IconaProgramma());
}

} // namespace cruciverba
