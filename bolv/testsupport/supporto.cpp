/*
 * Gives the shared test helpers their Linux side: byte images of the archive built from draw
 * lists, whole and partial file reads and writes, and probes of /proc and stat for bytes read,
 * blocks used and flock locks. The classes set up a condition when made and end it when destroyed:
 * a FIFO watched by a thread, a child process holding a lock, a lowered file-size limit, dropped
 * capabilities, a scratch folder. Registratore and prepara give an engine state a recording
 * screen, and casuali makes repeatable draw lists.
 */
#include "supporto.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <numeric>
#include <random>
#include <sstream>
#include <stdexcept>

#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace prova {

using namespace bolv;

std::vector<uint8_t> immagine(const std::vector<Estrazione>& estrazioni) {
    std::vector<uint8_t> img(DIMARCHIVIO, 0);
    for (size_t i = 0; i < estrazioni.size(); ++i) {
        const int d = static_cast<int>(i) + 1;
        const Estrazione& e = estrazioni[i];
        // Slot d's wheel 0 holds the date as four bytes at positions 1..4: day, month, year % 100,
        // year / 100, so 1939 is stored as 39 then 19.
        const int campi[] = {e.data.giorno, e.data.mese, e.data.anno % 100, e.data.anno / 100};
        for (int p = 1; p <= 4; ++p)
            img[indicearchivio(d, 0, p)] = static_cast<uint8_t>(campi[p - 1]);
        // Wheels 1..10 take their five numbers at positions 1..5; a missing wheel writes its zeros
        // over the already zeroed image.
        for (int w = 1; w <= 10; ++w)
            for (int p = 1; p <= 5; ++p)
                img[indicearchivio(d, w, p)] = static_cast<uint8_t>(e.ruote[w - 1][p - 1]);
    }
    return img;
}

std::vector<uint8_t> leggi(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    // A file that cannot be opened gives an empty vector, since the stream iterator starts at its
    // end.
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> leggi(const fs::path& p, long long da, size_t quanti) {
    std::ifstream f(p, std::ios::binary);
    f.seekg(da);
    std::vector<uint8_t> dati(quanti);
    f.read(reinterpret_cast<char*>(dati.data()), static_cast<std::streamsize>(quanti));
    // gcount trims the vector to what was actually read, so a start past the end gives an empty
    // vector.
    dati.resize(static_cast<size_t>(f.gcount()));
    return dati;
}

void scrivi(const fs::path& p, const std::vector<uint8_t>& dati) {
    // The trunc flag makes the file hold exactly dati, whatever it held before.
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(dati.data()), static_cast<std::streamsize>(dati.size()));
}

std::vector<std::string> nomi(const fs::path& cartella) {
    std::vector<std::string> elenco;
    for (const auto& voce : fs::directory_iterator(cartella))
        elenco.push_back(voce.path().filename().string());
    // The order of directory_iterator is unspecified, so the sort lets two listings be compared as
    // they are.
    std::sort(elenco.begin(), elenco.end());
    return elenco;
}

long long byteletti() {
    std::ifstream io("/proc/self/io");
    std::string chiave;
    long long valore;
    // The file is read as name-value pairs; if it is missing or has no rchar line, the loop ends
    // and -1 comes back.
    while (io >> chiave >> valore)
        if (chiave == "rchar:") return valore;
    return -1;
}

bool scrivisparso(const fs::path& p, const std::vector<uint8_t>& testa, long long lunghezza,
                  uint8_t segno) {
    scrivi(p, testa);
    // lunghezza must exceed the size of testa: resize_file extends the file with a hole, but a
    // smaller length would cut testa.
    fs::resize_file(p, static_cast<std::uintmax_t>(lunghezza));
    {
        std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(lunghezza - 1);
        f.put(static_cast<char>(segno));
    }
    // st_blocks is counted in 512-byte units; a 1 MiB file with a 4 KiB head and one last byte
    // takes a few blocks, far under half its length, when holes are kept.
    return occupati(p) < lunghezza / 2;
}

long long occupati(const fs::path& p) {
    struct stat info {};
    return ::stat(p.c_str(), &info) == 0 ? static_cast<long long>(info.st_blocks) * 512 : -1;
}

Fifo::Fifo(fs::path p) : percorso(std::move(p)) {
    // mkfifo fails, and the constructor throws, when something already exists at the path.
    if (::mkfifo(percorso.c_str(), 0600) != 0)
        throw std::runtime_error("mkfifo " + percorso.string());
    guardia = std::thread([this] {
        std::unique_lock blocco(m);
        // Long enough for any reader that does not wait; after it, every tenth of a second.
        if (cv.wait_for(blocco, std::chrono::seconds(10), [this] { return fermo; })) return;
        while (!cv.wait_for(blocco, std::chrono::milliseconds(100), [this] { return fermo; })) {
            // A non-blocking open for writing succeeds only while a reader has the FIFO open;
            // closing it at once then gives that reader end of file.
            const int fd = ::open(percorso.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) continue; // no reader waiting on the FIFO just now
            aspettato_ = true;    // before the reader can go on
            ::close(fd);
        }
    });
}

Fifo::~Fifo() {
    {
        // fermo is set under m so that the guard's wait cannot miss it; join then returns once the
        // guard's current round ends.
        std::lock_guard blocco(m);
        fermo = true;
    }
    cv.notify_all();
    guardia.join();
}

bool bloccata(const fs::path& p) {
    struct stat info;
    if (::stat(p.c_str(), &info) != 0) return false;
    char nodo[64];
    // The node is written as major:minor of the device in hex and the inode in decimal, the form
    // of the sixth field of a /proc/locks line.
    std::snprintf(nodo, sizeof nodo, "%02x:%02x:%llu", ::major(info.st_dev), ::minor(info.st_dev),
                  static_cast<unsigned long long>(info.st_ino));
    std::ifstream elenco("/proc/locks");
    std::string riga;
    // "1: FLOCK  ADVISORY  WRITE 1234 fe:00:10953073 0 EOF"; a waiter's line has "->".
    while (std::getline(elenco, riga)) {
        std::istringstream campi(riga);
        std::string numero, tipo, modo, accesso, pid, dove;
        campi >> numero >> tipo >> modo >> accesso >> pid >> dove;
        // On a waiter's line the "->" takes the second field, so tipo is not FLOCK and the line is
        // skipped.
        if (tipo == "FLOCK" && accesso == "WRITE" && dove == nodo) return true;
    }
    return false;
}

Bloccante::Bloccante(const fs::path& cartella) {
    pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) {
        ::execlp("sh", "sh", "-c", "exec 9<\"$1\" && flock -n 9 && exec sleep 600", "sh",
                 cartella.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // /proc/locks is polled every 10 ms, up to 1000 times (about ten seconds); a child still
    // running after that is left for uccidi, with tenuto() false.
    for (int i = 0; i < 1000 && !tenuto_; ++i) {
        tenuto_ = bloccata(cartella);
        if (!tenuto_ && ::waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = -1; // it could not lock the folder, and has ended
            return;
        }
        if (!tenuto_) ::usleep(10000);
    }
}

Bloccante::~Bloccante() {
    uccidi();
}

void Bloccante::uccidi() {
    // pid is -1 once the child is reaped, so a second call, or the destructor after uccidi, does
    // nothing.
    if (pid < 0) return;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
}

// Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of ending the process; the
// old handler is kept to be restored. Only the soft limit is changed.
Discopieno::Discopieno(long long limite) : gestore(std::signal(SIGXFSZ, SIG_IGN)) {
    rlimit r;
    ::getrlimit(RLIMIT_FSIZE, &r);
    precedente = static_cast<long long>(r.rlim_cur);
    r.rlim_cur = static_cast<rlim_t>(limite);
    ::setrlimit(RLIMIT_FSIZE, &r);
}

Discopieno::~Discopieno() {
    rlimit r;
    ::getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = static_cast<rlim_t>(precedente);
    ::setrlimit(RLIMIT_FSIZE, &r);
    std::signal(SIGXFSZ, gestore);
}

namespace {
// The effective capabilities of this thread (the first 32, where root's file rights are).
unsigned capacita(const unsigned* nuove) {
    // Version 3 uses two data words for 64 capability bits, and pid 0 names the calling thread;
    // the set is written back whole, so the permitted and inheritable bits stay as read.
    __user_cap_header_struct testa{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct dati[2]{};
    ::syscall(SYS_capget, &testa, dati);
    const unsigned prima = dati[0].effective;
    if (nuove) {
        dati[0].effective = *nuove;
        ::syscall(SYS_capset, &testa, dati);
    }
    return prima;
}
} // namespace

Senzaprivilegi::Senzaprivilegi() : precedenti(capacita(nullptr)) {
    // Only the effective bits are cleared; they stay permitted, which lets the destructor raise
    // them again. A thread without them is left as it was.
    const unsigned senza = precedenti & ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    capacita(&senza);
}

Senzaprivilegi::~Senzaprivilegi() {
    capacita(&precedenti);
}

Cartella::Cartella() {
    static std::atomic<int> progressivo{0};
    // The pid and a per-process counter keep folders of parallel runs and of one run apart;
    // remove_all clears whatever an earlier process with the same pid left there.
    percorso = fs::temp_directory_path() /
               ("bolvcore-" + std::to_string(::getpid()) + "-" + std::to_string(++progressivo));
    fs::remove_all(percorso);
    fs::create_directories(percorso);
}

Cartella::~Cartella() {
    std::error_code errore;
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    fs::remove_all(percorso, errore);
}

int Registratore::contaavvisi() const {
    return static_cast<int>(
        std::count_if(chiamate.begin(), chiamate.end(),
                      [](const std::string& c) { return c.rfind("avviso:", 0) == 0; }));
}

void prepara(Stato& s, const Cartella& cartella, Registratore& ui) {
    s.cartellaprogramma = cartella.testo();
    // Only the address of ui is stored, so the Registratore must outlive every use of s that
    // reaches the screen.
    s.ui = &ui;
}

std::vector<Estrazione> casuali(int n, unsigned seme, double assente) {
    // The same seed gives the same list on the same standard library.
    std::mt19937 generatore(seme);
    std::bernoulli_distribution manca(assente);
    std::uniform_int_distribution<int> passo(1, 4);
    std::array<int, 90> urna;
    std::iota(urna.begin(), urna.end(), 1);
    std::vector<Estrazione> estrazioni(static_cast<size_t>(n));
    int giorno = 7;
    for (auto& e : estrazioni) {
        // The day count keeps growing past 31 and is always passed with month 1, by steps of 1 to
        // 4 days per draw.
        e.data = Data::normalizzata(1939, 1, giorno);
        giorno += passo(generatore);
        bool qualcuna = false;
        for (int w = 0; w < 10; ++w) {
            // A wheel is skipped when the draw says it is missing, except for the tenth when none
            // was kept before it; with assente 1, only the tenth wheel is drawn.
            if (manca(generatore) && (qualcuna || w < 9)) continue;
            qualcuna = true;
            // Shuffling the urn of 1..90 and taking its first five gives five distinct numbers;
            // skipped wheels keep the zeros from Estrazione's initialiser.
            std::shuffle(urna.begin(), urna.end(), generatore);
            std::copy_n(urna.begin(), 5, e.ruote[w].begin());
        }
    }
    return estrazioni;
}

} // namespace prova
