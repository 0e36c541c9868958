#include "singleinstance.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>

namespace platform {

namespace {
QStringList lockFolders(const QStringList& folders) {
    if (!folders.isEmpty()) return folders;
    QStringList found;
    for (const auto where : {QStandardPaths::RuntimeLocation, QStandardPaths::AppDataLocation}) {
        const QString f = QStandardPaths::writableLocation(where);
        if (!f.isEmpty()) found << f;
    }
    return found;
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
    : name_(name), folders_(lockFolders(folders)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockPath() const {
    if (!held_.isEmpty() || folders_.isEmpty()) return held_;
    return QDir(folders_.first()).filePath(name_ + QStringLiteral(".lock"));
}

SingleInstance::Outcome SingleInstance::acquire() {
    if (lock_ && lock_->isLocked()) return Outcome::Only;
    // The lock is taken in the first folder that can hold it; a live copy's lock in any of
    // them refuses the start, wherever that copy found room.
    for (const QString& folder : folders_) {
        const QString path = QDir(folder).filePath(name_ + QStringLiteral(".lock"));
        if (!lockMayBeThere(path)) continue;
        if (!lock_ && take(folder, path)) continue;
        if (heldByALiveCopy(path)) {
            lock_.reset();
            held_.clear();
            return Outcome::AnotherRuns;
        }
    }
    return lock_ ? Outcome::Only : Outcome::Unlocked;
}

bool SingleInstance::take(const QString& folder, const QString& path) {
    QDir().mkpath(folder);
    auto lock = std::make_unique<QLockFile>(path);
    // A lock is stale only when the process that wrote it is gone; QLockFile then removes it
    // and takes it over.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return false;
    lock_ = std::move(lock);
    held_ = path;
    return true;
}

} // namespace platform
