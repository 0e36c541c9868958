#include "singleinstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {
// The folder and what leads to it, as the user's umask gives; the folder itself private.
void make(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    std::error_code ignored;
    std::filesystem::create_directories(
        QFile::encodeName(QFileInfo(folder).absolutePath()).toStdString(), ignored);
    ::mkdir(path.constData(), 0700);
}

// The user's own, and no other user may change what it holds.
bool usable(const struct stat& info) {
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}
} // namespace

QString lockFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

SingleInstance::SingleInstance(const QString& folder)
    : folder_(QDir::cleanPath(folder.isEmpty() ? lockFolder() : folder)) {}

SingleInstance::~SingleInstance() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

SingleInstance::Outcome SingleInstance::acquire() {
    if (descriptor_ >= 0) return Outcome::Only;
    if (folder_.isEmpty()) return Outcome::Unlocked;
    make(folder_);
    // Opened for reading only, so a read-only folder is locked too. O_NONBLOCK: whatever
    // stands there, the open never waits.
    const int fd = ::open(QFile::encodeName(folder_).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Outcome::Unlocked;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !usable(info)) {
        ::close(fd);
        return Outcome::Unlocked;
    }
    // Another user who may open the folder may hold its lock: from now on none can.
    if ((info.st_mode & 077) != 0) ::fchmod(fd, info.st_mode & 07700);
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        descriptor_ = fd;
        return Outcome::Only;
    }
    const int error = errno;
    ::close(fd);
    return error == EWOULDBLOCK ? Outcome::AnotherRuns : Outcome::Unlocked;
}

} // namespace platform
