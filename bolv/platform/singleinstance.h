// One running copy of the program per user, wherever it is started from. The lock is a
// QLockFile beside what it guards: in the per-user data folder, which every start of the user
// shares whatever its environment (a desktop session, a terminal without a runtime folder, a
// job). Where that folder cannot hold it (read-only, full, not a folder, something else in
// the lock's place) it goes to the runtime folder of this start, and a live copy's lock is
// looked for in every place a start of the same user may have put one.
//
// A lock is judged as QLockFile judges it: it belongs to a live copy while the program that
// wrote it, on this machine and since its last boot, still runs. A lock left by a copy that
// crashed, was killed or lost power is taken over, even where its process id now belongs to
// another program; age alone never makes a lock stale (a copy may run for days). With no
// place able to hold a lock, the program starts without one.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QLockFile;

namespace platform {

// Where a lock of the user's copies may stand, in order: the per-user data folder, the
// runtime folder of this start, then the runtime folders another start of the same user may
// have been given (the system's for the user, and Qt's own under the temporary folders).
QStringList lockFolders();

// Whether the lock at path was written by a copy that still runs: the same program, on this
// machine (or on another one, which cannot be asked), since its last boot.
bool heldByALiveCopy(const QString& path);

class SingleInstance {
  public:
    enum class Outcome {
        Only,        // the lock is held until destruction, then removed
        AnotherRuns, // a live copy holds one
        Unlocked,    // no folder could hold a lock: this copy runs without one
    };

    // folders: where the lock may stand, in order (empty: lockFolders()).
    explicit SingleInstance(const QString& name = QStringLiteral("bolv"),
                            const QStringList& folders = {});
    ~SingleInstance();

    Outcome acquire();
    // The lock held, else where it was first sought.
    QString lockPath() const;

  private:
    bool take(const QString& path);
    bool isOwn(const QString& path) const;

    QStringList paths_; // the lock's path in each folder, in order
    std::unique_ptr<QLockFile> lock_;
};

} // namespace platform
