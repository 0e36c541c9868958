// One running copy of the program per user, wherever it is started from. The lock is the
// kernel's: an exclusive flock that every start of the user asks for in the same place,
// whatever its environment (a desktop session, a terminal without a runtime folder, a job).
//
// The place is an empty file in the per-user data folder, ".bolv-sessione". The folder is
// made private to the user (no rights for the group or others) before anything is locked,
// whatever its mode was, so that no other user can open the file: a descriptor another user
// opened earlier, on the folder or on anything in it, holds nothing. The file is created
// readable and writable by the user alone, opened without following a link, never read and
// never written; whatever else stands at its name (a link, a pipe, a folder, another user's
// file, a file others may open) is put aside and replaced by a new one.
//
// Where the per-user folder cannot hold the lock (it cannot be made, is no folder, is another
// user's, sits on a read-only mount, cannot be made private), the folder whose files this copy
// writes is locked itself, so that two copies never write the same files. Only where the file
// system refuses every lock (some network file systems) does the program start without one.
//
// The kernel drops the lock however the process ends (exit, crash, any signal, power cut), so
// nothing stale is ever left to judge; the lock is held from a descriptor no started program
// inherits.
#pragma once

#include "seam.h"

#include <QString>
#include <cerrno>

namespace platform {

// The folder whose lock marks a running copy: the per-user data folder.
QString lockFolder();

// The name of the file locked in it.
inline constexpr char lockFileName[] = ".bolv-sessione";

class SingleInstance {
  public:
    enum class Outcome {
        Only,        // the lock is held until destruction, or the process's end
        AnotherRuns, // another process holds it
        Unlocked,    // the file system refuses every lock: this copy runs without one
    };

    // folder: the per-user folder (empty: lockFolder()), made when missing; dataFolder: the
    // folder whose files this copy writes, locked when folder cannot hold the lock (empty:
    // none).
    explicit SingleInstance(const QString& folder = {}, const QString& dataFolder = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Never waits: the lock is taken at once or not at all.
    Outcome acquire();

    // What holds the lock (the file, or the data folder), once acquire() gave Only.
    QString lockedPath() const { return locked_; }
    // After Unlocked: the last folder tried and the errno that refused its lock.
    QString unlockedFolder() const { return refusedFolder_; }
    int unlockedError() const { return refusedError_; }

  private:
    QString folder_;
    QString dataFolder_;
    int descriptor_ = -1; // what is locked, while held
    QString locked_;
    QString refusedFolder_;
    int refusedError_ = 0;
};

// Test seam: while one lives, the file system refuses every lock SingleInstance asks for, with
// error (ENOLCK, as a network file system without a lock service does).
class LockRefusalSeam : public Seam<LockRefusalSeam> {
  public:
    explicit LockRefusalSeam(int error = ENOLCK) : error(error) {}
    const int error;
};

} // namespace platform
