/*
 * Implements the base of every window: builders that create named controls parented to the window
 * or a given container, the routing of Enter to the window's main command, and the guarded close.
 * Every state change goes through cambia, which refuses while the program is busy. A close
 * arriving in closeEvent first lets Lavorolungo put it off when a run belongs to this window. It
 * then asks congedo. Esci and chiudicornice close the registry's frame when this window is the one
 * registered under its name, and the window alone otherwise.
 */
#include "finestra.h"

#include "definizionefinestra.h"
#include "lavorolungo.h"
#include "occupato.h"

#include "keyboard.h"
#include "messagebox.h"
#include "windowregistry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace bolv {

namespace {

// The mark of a control that keeps Enter for itself.
constexpr char TIENEINVIO[] = "bolv_tieneinvio";

// Return or keypad Enter with no modifier but the keypad flag: keypad Enter (KeypadModifier set)
// counts, Shift+Return or Ctrl+Enter does not.
bool invio(const QKeyEvent* evento) {
    const bool tasto = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    return tasto && (evento->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

// "Option1" and 0 give "Option1(0)".
QString nomecontrollo(const QString& base, int indice) {
    return QStringLiteral("%1(%2)").arg(base).arg(indice);
}

// s and modificabile bind the same state: s is the read-only view subclasses use, modificabile is
// reached only through cambia. The object name is the window name, by which the registry and the
// tests find it.
Finestra::Finestra(Stato& stato, const char* nome, QWidget* genitore)
    : QWidget(genitore), s(stato), modificabile(stato), nomefinestra(nome) {
    setObjectName(QString::fromLatin1(nome));
}

// 0 when the window's name has no entry in the definitions table.
int Finestra::contesto() const {
    const Definizionefinestra* d = definizione(nomefinestra);
    return d ? d->contesto : 0;
}

bool Finestra::cambia(const std::function<void(Stato&)>& cambiamento) {
    // While busy the change is not run at all, so the caller learns from false that nothing
    // happened.
    if (occupato()) return false;
    cambiamento(modificabile);
    return true;
}

bool Finestra::chiedicongedo(const QString& domanda, bool annullabile,
                             const std::function<bool()>& salva) {
    const platform::Buttons pulsanti =
        annullabile ? platform::Buttons::YesNoCancel : platform::Buttons::YesNoRequired;
    // With nothing to save the loop never runs and the answer is true without a question. After a
    // Yes whose save worked, dasalvare is checked again, so work still unsaved asks once more.
    while (dasalvare()) {
        const platform::Answer risposta =
            platform::messageBox(domanda, pulsanti, platform::Icon::None, windowTitle());
        // No lets the work go at once, whatever the route.
        if (risposta == platform::Answer::No) return true;
        const bool salvato = risposta == platform::Answer::Yes && salva();
        // Annulla, Escape, or Yes with a failed save: the window stays where the route can step
        // back. Where it cannot, the loop asks again.
        if (!salvato && annullabile) return false;
    }
    return true;
}

void Finestra::Esci() {
    auto& registro = platform::registry();
    const QString nome = QString::fromLatin1(nomefinestra);
    // The registered window is closed through the registry, which closes its frame. A window not
    // registered under its name closes alone.
    if (registro.existing(nome) == this)
        registro.close(nome);
    else
        close();
    // Runs after either kind of close, so the main window takes the activation back.
    if (QMainWindow* principale = registro.mainWindow()) principale->activateWindow();
}

void Finestra::chiudicornice() {
    const QString nome = QString::fromLatin1(nomefinestra);
    QWidget* cornice =
        platform::registry().existing(nome) == this ? platform::registry().frame(nome) : nullptr;
    if (cornice)
        cornice->close();
    else
        close();
}

void Finestra::guida() const {
    mostraguida(contesto());
}

void Finestra::stampaosalva(const platform::GridContent& griglia, const Righe& righe,
                            const std::vector<int>& colonne) const {
    stampaosalva(rapportogriglia(s, griglia, righe, colonne));
}

void Finestra::stampaosalva(const Rapportotesto& rapporto) const {
    stampaosalvatesto(s, rapporto);
}

QLabel* Finestra::etichetta(const QString& nome, const QString& testo, QWidget* padre) {
    auto* l = new QLabel(testo, contenitore(padre));
    l->setObjectName(nome);
    return l;
}

QPushButton* Finestra::pulsante(const QString& nome, const QString& testo,
                                const std::function<void()>& azione, QWidget* padre) {
    auto* b = new QPushButton(testo, contenitore(padre));
    b->setObjectName(nome);
    // A null action leaves the button unconnected. Connecting with this as context drops the
    // connection when the window is destroyed.
    if (azione) connect(b, &QPushButton::clicked, this, azione);
    return b;
}

QPushButton* Finestra::pulsanteguida(const QString& nome, QWidget* padre) {
    QPushButton* b = pulsante(
        nome, QStringLiteral("?"), [this] { guida(); }, padre);
    b->setToolTip(QStringLiteral("Guida"));
    return b;
}

QPushButton* Finestra::pulsanteesci(const QString& nome, QWidget* padre) {
    return pulsante(
        nome, QStringLiteral("Esci"), [this] { Esci(); }, padre);
}

QCheckBox* Finestra::casella(const QString& nome, const QString& testo, QWidget* padre) {
    auto* c = new QCheckBox(testo, contenitore(padre));
    c->setObjectName(nome);
    return c;
}

QRadioButton* Finestra::opzione(const QString& base, int indice, const QString& testo,
                                QWidget* padre) {
    auto* o = new QRadioButton(testo, contenitore(padre));
    o->setObjectName(nomecontrollo(base, indice));
    platform::tabToCheckedOption(o);
    return o;
}

QLineEdit* Finestra::casellatesto(const QString& nome, QWidget* padre) {
    auto* t = new QLineEdit(contenitore(padre));
    t->setObjectName(nome);
    return t;
}

QPushButton* Finestra::pulsanteprincipale(QPushButton* pulsante) {
    comandoprincipale = pulsante;
    // comandoprincipale is a QPointer, so a deleted button reads as null and Enter then falls
    // through to QWidget.
    pulsante->setDefault(true);
    return pulsante;
}

void Finestra::tieniinvio(QWidget* controllo) {
    controllo->setProperty(TIENEINVIO, true);
}

// Enter reaches the window when the control with the focus left it unused: a line of text,
// a check box, a closed list, a grid that is not being edited.
void Finestra::keyPressEvent(QKeyEvent* evento) {
    if (!invio(evento)) {
        QWidget::keyPressEvent(evento);
        return;
    }
    QWidget* fuoco = focusWidget();
    // A focused, enabled push button takes Enter even when it is marked with tieniinvio. A
    // disabled one falls through to the main command.
    if (auto* p = qobject_cast<QPushButton*>(fuoco); p && p->isEnabled()) {
        p->click();
        return;
    }
    // With no main command, or a focused control that keeps Enter, the event goes on to QWidget's
    // handling and from there to the parent.
    if (!comandoprincipale || (fuoco && fuoco->property(TIENEINVIO).toBool())) {
        QWidget::keyPressEvent(evento);
        return;
    }
    // A hidden or disabled main command swallows Enter: the event is not passed on.
    if (comandoprincipale->isEnabled() && comandoprincipale->isVisible())
        comandoprincipale->click();
}

void Finestra::closeEvent(QCloseEvent* evento) {
    // Closed directly, not through its frame: the same rule as the registry's. However it
    // is closed, the window may then keep its unsaved work.
    QPointer<Finestra> questa(this);
    // QPointer guards the retry: if the window is deleted while the run ends, the retry does
    // nothing.
    const auto riprova = [questa] {
        if (questa) questa->chiudicornice();
    };
    // During a run of this window congedo is not asked now: the retry closes again after the run,
    // and congedo is asked then. congedo(true) because a direct close can still be refused by
    // ignoring the event.
    if (Lavorolungo::rimandachiusura(this, riprova) || !congedo(true)) {
        evento->ignore();
        return;
    }
    QWidget::closeEvent(evento);
}

} // namespace bolv
