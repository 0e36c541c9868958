// One running copy of the program per user. The lock is a QLockFile in the user's runtime
// folder, else in the per-user data folder: a copy that crashed leaves a lock whose process
// is gone, and the next start takes it over instead of being refused. Age alone never makes
// a lock stale (a copy may run for days). Only a lock held by a live copy refuses a start: a
// folder that cannot hold a lock (read-only, full, not a folder, something else in the
// lock's place) passes to the next, and with none left the program starts unlocked.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QLockFile;

namespace platform {

class SingleInstance {
  public:
    enum class Outcome {
        Only,        // the lock is held until destruction
        AnotherRuns, // a live copy holds it
        Unlocked,    // no folder could hold a lock: this copy runs without one
    };

    // folders: where the lock may live, in order; empty: the per-user runtime folder, then
    // the app data folder.
    explicit SingleInstance(const QString& name = QStringLiteral("bolv"),
                            const QStringList& folders = {});
    ~SingleInstance();

    Outcome acquire();
    // The lock held, else where it was first sought.
    QString lockPath() const;

  private:
    bool take(const QString& path);

    QStringList paths_; // the lock's path in each folder, in order
    std::unique_ptr<QLockFile> lock_;
};

} // namespace platform
