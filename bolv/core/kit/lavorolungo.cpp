#include "lavorolungo.h"

#include "messager.h"
#include "occupato.h"
#include "windowregistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressBar>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <exception>
#include <memory>
#include <utility>

namespace bolv {

namespace {

// Often enough that the bar moves smoothly, seldom enough to cost nothing.
constexpr int INTERVALLOPROGRESSO = 50; // ms

Lavorolungo* inesecuzione = nullptr;

} // namespace

Lavorolungo::Lavorolungo(QWidget* f, QProgressBar* b, QAbstractButton* interrompi,
                         const QString& testo)
    : finestra(f), barra(b), pulsante(interrompi), attesa(testo) {
    platform::registry().setCloseGuard(&Lavorolungo::rimandachiusura);
    if (pulsante) {
        pulsante->setEnabled(false);
        QObject::connect(pulsante, &QAbstractButton::clicked, pulsante,
                         [this] { this->interrompi(); });
    }
    fuoco = QObject::connect(qApp, &QApplication::focusChanged, finestra,
                             [this](QWidget* prima, QWidget* ora) { seguifuoco(prima, ora); });
}

Lavorolungo::~Lavorolungo() {
    QObject::disconnect(fuoco);
    if (pulsante) QObject::disconnect(pulsante, nullptr, pulsante, nullptr);
}

Lavorolungo* Lavorolungo::corrente() {
    return inesecuzione;
}

void Lavorolungo::interrompi() {
    if (avanzamento) avanzamento->interrompi();
}

void Lavorolungo::dopointerruzione(std::function<void()> azione) {
    if (!inesecuzione) {
        azione();
        return;
    }
    inesecuzione->inattesa.push_back(std::move(azione));
    inesecuzione->interrompi();
}

bool Lavorolungo::rimandachiusura(QWidget* chiusa, std::function<void()> riprova) {
    const QWidget* proprietaria = inesecuzione ? inesecuzione->finestra.data() : nullptr;
    if (!proprietaria || (proprietaria != chiusa && !chiusa->isAncestorOf(proprietaria)))
        return false;
    dopointerruzione(std::move(riprova));
    return true;
}

// The user's own moves within the window, not the focus a control hands on when it is
// disabled for a run, nor anything during the run.
void Lavorolungo::seguifuoco(QWidget* prima, QWidget* ora) {
    if (avanzamento || !finestra || !ora || !finestra->isAncestorOf(ora)) return;
    if (prima && finestra->isAncestorOf(prima) && !prima->isEnabled()) return;
    posto = ora;
}

void Lavorolungo::ripristinafuoco(QPointer<QWidget> dove) const {
    if (!dove) return;
    QTimer::singleShot(0, dove, [dove, f = finestra] {
        if (!f || !dove->isEnabled() || !dove->isVisible() || dove->focusPolicy() == Qt::NoFocus)
            return;
        QWidget* ora = QApplication::focusWidget();
        if (ora && ora != f && !f->isAncestorOf(ora) && !ora->isAncestorOf(f)) return;
        dove->setFocus(Qt::OtherFocusReason);
    });
}

void Lavorolungo::mostraprogresso() {
    const int percento = avanzamento->percento();
    if (barra)
        barra->setValue(percento);
    else
        progressomessaggio(percento);
}

bool Lavorolungo::avvia(const std::function<void(Avanzamento&)>& corpo) {
    if (occupato()) return false;
    Occupazione occupazione(Attivita::elaborazione);
    const QPointer<QWidget> inizio = posto;
    Avanzamento stato;
    avanzamento = &stato;
    inesecuzione = this;
    fermato = false;
    if (pulsante) pulsante->setEnabled(true);
    if (!barra) mostramessaggio(attesa);

    std::exception_ptr errore;
    std::unique_ptr<QThread> lavoratore(QThread::create([&] {
        try {
            corpo(stato);
        } catch (...) {
            errore = std::current_exception();
        }
    }));
    QEventLoop attendi;
    QObject::connect(lavoratore.get(), &QThread::finished, &attendi, &QEventLoop::quit);
    QTimer orologio;
    orologio.setInterval(INTERVALLOPROGRESSO);
    QObject::connect(&orologio, &QTimer::timeout, &attendi, [this] { mostraprogresso(); });
    orologio.start();
    lavoratore->start();
    attendi.exec();
    // The program leaving its event loops ends this one too: the computation is then
    // stopped rather than waited for to its end.
    if (lavoratore->isRunning()) stato.interrompi();
    lavoratore->wait();
    orologio.stop();
    mostraprogresso();

    if (!barra) chiudimessaggio();
    if (pulsante) pulsante->setEnabled(false);
    fermato = stato.interrotto();
    avanzamento = nullptr;
    inesecuzione = nullptr;
    // What waited for the end (a window or the program closing) runs once the handler that
    // started the run has returned, never under its feet.
    for (auto& azione : std::exchange(inattesa, {}))
        QTimer::singleShot(0, QCoreApplication::instance(), std::move(azione));
    ripristinafuoco(inizio);
    if (errore) std::rethrow_exception(errore);
    return true;
}

} // namespace bolv
