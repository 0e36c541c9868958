#include "singleinstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>

namespace platform {

namespace {
QStringList lockPaths(const QString& name, const QStringList& folders) {
    QStringList found = folders;
    if (found.isEmpty())
        for (const auto where : {QStandardPaths::RuntimeLocation, QStandardPaths::AppDataLocation})
            if (const QString f = QStandardPaths::writableLocation(where); !f.isEmpty()) found << f;
    QStringList paths;
    for (const QString& folder : found)
        paths << QDir(folder).filePath(name + QStringLiteral(".lock"));
    return paths;
}

// Nothing there yet, or a regular file: a lock may be read there without waiting on it.
bool lockMayBeThere(const QString& path) {
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode);
}

// A lock at path written by a copy still running, on this machine or (on a shared home
// folder) another. A lock left by a process that is gone, which could not be taken over (a
// folder that forbids removing it), or what is no lock at all, is no running copy.
bool heldByALiveCopy(const QString& path) {
    qint64 pid = 0;
    QString host, application;
    if (!QLockFile(path).getLockInfo(&pid, &host, &application) || pid <= 0) return false;
    if (host != QSysInfo::machineHostName()) return true;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}
} // namespace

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
    // them refuses the start, wherever that copy found room.
    for (const QString& path : paths_) {
        if (!lockMayBeThere(path)) continue;
        if (!lock_ && take(path)) continue;
        if (heldByALiveCopy(path)) {
            lock_.reset();
            return Outcome::AnotherRuns;
        }
    }
    return lock_ ? Outcome::Only : Outcome::Unlocked;
}

bool SingleInstance::take(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto lock = std::make_unique<QLockFile>(path);
    // A lock is stale only when the process that wrote it is gone; QLockFile then removes it
    // and takes it over.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return false;
    lock_ = std::move(lock);
    return true;
}

} // namespace platform
