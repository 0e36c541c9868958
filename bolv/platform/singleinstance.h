// One running copy of the program per user, wherever it is started from. The lock is the
// kernel's: an exclusive flock on the per-user data folder itself, opened for reading, which
// every start of the user shares whatever its environment (a desktop session, a terminal
// without a runtime folder, a job) and which can be locked even when it is read-only.
//
// The kernel drops the lock however the process ends (exit, crash, any signal, power cut), so
// nothing stale is ever left to judge: no file is written, and whatever lies in the folder
// (the lock files of an earlier release among them) is never read. The folder must be the
// user's own and writable by no one else; the lock is held from a descriptor no started
// program inherits. The folder is made private (rwx------), so that no other user can open
// it to hold its lock. A folder that fails those checks, or cannot be locked at all (some
// network file systems), is no other copy: the program starts without a lock.
#pragma once

#include <QString>

namespace platform {

// The folder whose lock marks a running copy: the per-user data folder.
QString lockFolder();

class SingleInstance {
  public:
    enum class Outcome {
        Only,        // the lock is held until destruction, or the process's end
        AnotherRuns, // another process holds it
        Unlocked,    // the folder cannot be locked: this copy runs without a lock
    };

    // folder: the folder to lock (empty: lockFolder()); made, private, when missing.
    explicit SingleInstance(const QString& folder = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Never waits: the lock is taken at once or not at all.
    Outcome acquire();

  private:
    QString folder_;
    int descriptor_ = -1; // the locked folder's, while held
};

} // namespace platform
