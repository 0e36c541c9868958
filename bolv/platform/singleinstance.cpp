#include "singleinstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

// Where whatever stands at the lock file's name cannot be trusted, the next name is taken:
// ".bolv-sessione-1" and so on, up to this many. Nothing at those names is ever removed or
// replaced, so every start of the user, however many run at once, settles on the same file.
constexpr int lockFileNames = 16;

// The outcome of one attempt at a place, before the next place is tried.
struct Attempt {
    enum Kind {
        Held,       // locked: descriptor holds it
        Busy,       // another process holds it
        CannotHold, // the place cannot hold the lock (error says why)
        Refused,    // the file system refused the lock (error says why)
    } kind;
    int error = 0;
    int descriptor = -1;
    std::string name = {}; // the lock file's, in the per-user folder
};

int lockNow(int descriptor) {
    if (const LockRefusalSeam* seam = LockRefusalSeam::active()) {
        errno = seam->error;
        return -1;
    }
    return ::flock(descriptor, LOCK_EX | LOCK_NB);
}

// Locks what descriptor opened; the descriptor is kept only when the lock is held.
Attempt lock(int descriptor) {
    if (lockNow(descriptor) == 0) return {Attempt::Held, 0, descriptor};
    const int error = errno;
    ::close(descriptor);
    return {error == EWOULDBLOCK ? Attempt::Busy : Attempt::Refused, error};
}

// A folder opened for its lock; a link to one is followed. O_NONBLOCK: whatever stands there,
// the open never waits.
int openFolder(const QString& folder) {
    return ::open(QFile::encodeName(folder).constData(),
                  O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
}

// Opens the per-user folder, made when missing and then made private: the user's own, a
// folder (a link to one is followed: the link lies among the user's own folders), with no
// right left to the group or others whatever its mode was.
int openPrivate(const QString& folder, int& error) {
    std::error_code ignored;
    std::filesystem::create_directories(
        QFile::encodeName(QFileInfo(folder).absolutePath()).toStdString(), ignored);
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    const int fd = openFolder(folder);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    struct stat info;
    error = ::fstat(fd, &info) != 0 ? errno : info.st_uid != ::geteuid() ? EPERM : 0;
    if (!error && (info.st_mode & 07077) != 0 && ::fchmod(fd, info.st_mode & 0700) != 0)
        error = errno;
    if (error) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A file no other user can have opened: a regular file of the user's own, with no other name,
// that only the user may open. One others were allowed to open may be held by them.
bool trusted(int descriptor) {
    struct stat info;
    return ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
           info.st_nlink == 1 && (info.st_mode & 077) == 0;
}

std::string lockFileAt(int index) {
    return index == 0 ? lockFileName : lockFileName + ("-" + std::to_string(index));
}

// Locks the first trusted file among the lock file's names in the private folder, created
// readable by the user alone where it is missing; an untrusted one is passed over as it is.
Attempt lockInPrivate(int folder) {
    for (int index = 0; index < lockFileNames; ++index) {
        const std::string name = lockFileAt(index);
        // Never read: opened for reading only because a lock needs a descriptor.
        const int fd =
            ::openat(folder, name.c_str(),
                     O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
        if (fd < 0) {
            const int error = errno;
            struct stat info;
            // A link, a socket, another user's file: there, but not to be used.
            if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) continue;
            return {Attempt::CannotHold, error}; // a read-only mount, a full disk
        }
        if (trusted(fd)) {
            Attempt attempt = lock(fd);
            attempt.name = name;
            return attempt;
        }
        ::close(fd);
    }
    return {Attempt::CannotHold, EEXIST};
}

Attempt lockUserFolder(const QString& folder) {
    int error = 0;
    const int fd = openPrivate(folder, error);
    if (fd < 0) return {Attempt::CannotHold, error};
    const Attempt attempt = lockInPrivate(fd);
    ::close(fd);
    return attempt;
}

// The folder whose files this copy writes, locked itself: any user who may open it shares
// its lock, as anyone who writes its files should.
Attempt lockDataFolder(const QString& folder) {
    const int fd = openFolder(folder);
    if (fd < 0) return {Attempt::CannotHold, errno};
    return lock(fd);
}

} // namespace

QString lockFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

SingleInstance::SingleInstance(const QString& folder, const QString& dataFolder)
    : folder_(QDir::cleanPath(folder.isEmpty() ? lockFolder() : folder)),
      dataFolder_(dataFolder.isEmpty() ? QString() : QDir::cleanPath(dataFolder)) {}

SingleInstance::~SingleInstance() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

SingleInstance::Outcome SingleInstance::acquire() {
    if (descriptor_ >= 0) return Outcome::Only;
    Attempt attempt =
        folder_.isEmpty() ? Attempt{Attempt::CannotHold, ENOENT} : lockUserFolder(folder_);
    QString place = QDir(folder_).filePath(QString::fromStdString(attempt.name));
    QString tried = folder_;
    const bool elsewhere = attempt.kind == Attempt::CannotHold || attempt.kind == Attempt::Refused;
    if (elsewhere && !dataFolder_.isEmpty()) {
        attempt = lockDataFolder(dataFolder_);
        place = tried = dataFolder_;
    }
    switch (attempt.kind) {
    case Attempt::Held:
        descriptor_ = attempt.descriptor;
        locked_ = place;
        return Outcome::Only;
    case Attempt::Busy:
        return Outcome::AnotherRuns;
    default:
        refusedFolder_ = tried;
        refusedError_ = attempt.error;
        return Outcome::Unlocked;
    }
}

} // namespace platform
