// The preference store's file on disk: one SQLite database holding one table of keys, types and
// values, in write-ahead-log mode. Used by PreferenceStore only; game code never sees it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/PreferenceStore.h"

namespace platform {

// One changed key: its new value, or null when the key was deleted.
struct PrefChange {
    const std::string* key;
    const PrefValue* value;
};

class PreferenceFile {
public:
    struct Opened {
        std::unique_ptr<PreferenceFile> file;  // null: the file cannot be written
        PrefMap values;
        bool existed = false;
        std::string damage;        // why the old file could not be used (empty: it was fine)
        std::string movedAsideTo;  // where the damaged file went (empty: it stayed)
        std::string unwritable;    // why the file cannot be written (empty: it can)
        std::string refused;       // why the path cannot hold a save (not a regular file); nothing was opened
        std::string inUse;         // another copy of the game writes this save; nothing was opened
        bool stale = false;        // read without its log, which could not be read: may miss the last commits
    };
    // A path that is anything but a regular file (or a link to one) or nothing yet is refused. A
    // read-write open takes the lock "<path>.lock" for as long as the file stays open, and is
    // refused while another process holds it.
    // Read-write: creates the folder and the file when missing, moves a damaged file aside (named
    // after `unixNow` in UTC) and starts a fresh one, and falls back to reading the values alone
    // when the file cannot be written. Read-only: loads the values and changes nothing on disk.
    static Opened open(const std::string& path, bool readOnly, int64_t unixNow);

    enum class CommitResult { Ok, Busy, Failed };
    // Writes the changes in one transaction (after deleting every row when `clearAll`); on failure
    // nothing of them is written and `error` says why. A frame's commit never waits for another
    // program holding the file (Busy); the `last` commit of a run waits a few seconds.
    CommitResult commit(bool clearAll, const std::vector<PrefChange>& changes, std::string& error, bool last = false);

    ~PreferenceFile();
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;

    struct Impl;

private:
    explicit PreferenceFile(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
