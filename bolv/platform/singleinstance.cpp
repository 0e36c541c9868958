#include "singleinstance.h"

#include "filesicuri.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
// Far more than the few lines of a lock: a larger file is no lock.
constexpr size_t largestLock = 4096;

QString userName() {
    const passwd* user = ::getpwuid(::geteuid());
    return user ? QFile::decodeName(user->pw_name) : QString();
}

QStringList lockPaths(const QString& name, const QStringList& folders) {
    QStringList paths;
    for (const QString& folder : folders.isEmpty() ? lockFolders() : folders)
        paths << QDir(folder).filePath(name + QStringLiteral(".lock"));
    return paths;
}

// Nothing there yet, or a regular file: a lock may be read there without waiting on it.
bool lockMayBeThere(const QString& path) {
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode);
}

bool exists(const QString& path) {
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// The name of the program a process runs, as QLockFile names it; empty when it cannot be
// read (another user's process).
QString programOf(qint64 pid) {
    QString program =
        QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget().section(u'/', -1);
    program.remove(QStringLiteral(" (deleted)"));
    return program;
}

// The lock at path for this copy, or null where it cannot be had. A lock is stale only when
// the copy that wrote it is gone: QLockFile judges it again, removes it and takes it over.
std::unique_ptr<QLockFile> lockAt(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock->tryLock(0) ? std::move(lock) : nullptr;
}
} // namespace

QStringList lockFolders() {
    QStringList folders;
    const auto add = [&folders](const QString& folder) {
        if (!folder.isEmpty() && !folders.contains(QDir::cleanPath(folder)))
            folders << QDir::cleanPath(folder);
    };
    add(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    add(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    add(QStringLiteral("/run/user/%1").arg(::geteuid()));
    const QString qtRuntime = QStringLiteral("/runtime-") + userName();
    add(QDir::tempPath() + qtRuntime);
    add(QStringLiteral("/tmp") + qtRuntime);
    return folders;
}

bool heldByALiveCopy(const QString& path) {
    const auto bytes = bolv::leggiinizio(QFile::encodeName(path).toStdString(), largestLock);
    if (!bytes) return false;
    // What QLockFile writes: the process id, its program, the host, the machine's id and the
    // boot's id, a line each (the last two only in newer lock files).
    const QStringList lines = QString::fromUtf8(reinterpret_cast<const char*>(bytes->data()),
                                                static_cast<qsizetype>(bytes->size()))
                                  .split(u'\n');
    const qint64 pid = lines.value(0).toLongLong();
    if (pid <= 0) return false;
    const QString host = lines.value(2), machine = lines.value(3), boot = lines.value(4);
    if (!host.isEmpty() && host != QSysInfo::machineHostName()) return true;
    if (!machine.isEmpty() && machine.toUtf8() != QSysInfo::machineUniqueId()) return true;
    if (!boot.isEmpty() && boot.toUtf8() != QSysInfo::bootUniqueId()) return false;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return false;
    const QString program = programOf(pid);
    return program.isEmpty() || program == QFileInfo(lines.value(1)).fileName();
}

SingleInstance::SingleInstance(const QString& name, const QStringList& folders)
    : paths_(lockPaths(name, folders)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockPath() const {
    if (lock_) return lock_->fileName();
    return paths_.isEmpty() ? QString() : paths_.first();
}

SingleInstance::Outcome SingleInstance::acquire() {
    if (lock_ && lock_->isLocked()) return Outcome::Only;
    // The lock is taken in the first folder that can hold it; a live copy's lock in any of
    // them refuses the start, wherever that copy found room, and a stale one is taken over.
    for (const QString& path : paths_) {
        if (!lockMayBeThere(path) || isOwn(path)) continue;
        // A copy may take its lock between the look and the try: the try failing, it is
        // looked at again.
        if (heldByALiveCopy(path) || (!lock_ && !take(path) && heldByALiveCopy(path))) {
            lock_.reset();
            return Outcome::AnotherRuns;
        }
        // A stale lock in another place than this copy's goes: taken over, then let go.
        if (lock_ && lock_->fileName() != path && exists(path)) lockAt(path);
    }
    return lock_ ? Outcome::Only : Outcome::Unlocked;
}

bool SingleInstance::take(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    lock_ = lockAt(path);
    return lock_ != nullptr;
}

// The lock this copy holds, reached by another name (a runtime folder that is a link to
// another one in the list).
bool SingleInstance::isOwn(const QString& path) const {
    if (!lock_) return false;
    const QString own = QFileInfo(lock_->fileName()).canonicalFilePath();
    return !own.isEmpty() && QFileInfo(path).canonicalFilePath() == own;
}

} // namespace platform
