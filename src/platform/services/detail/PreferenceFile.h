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
    };
    // Read-write: creates the folder and the file when missing, moves a damaged file aside (named
    // after `unixNow` in UTC) and starts a fresh one, and falls back to reading the values alone
    // when the file cannot be written. Read-only: loads the values and changes nothing on disk.
    static Opened open(const std::string& path, bool readOnly, int64_t unixNow);

    enum class CommitResult { Ok, Busy, Failed };
    // Writes the changes in one transaction (after deleting every row when `clearAll`); on failure
    // nothing of them is written and `error` says why.
    CommitResult commit(bool clearAll, const std::vector<PrefChange>& changes, std::string& error);

    ~PreferenceFile();
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;

    struct Impl;

private:
    explicit PreferenceFile(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
