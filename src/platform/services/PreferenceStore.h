// The preference store: integer, float and string values under case-sensitive keys, kept in memory
// and, once a file is opened, saved to one store file at the end of every frame that changed them.
//
// Reads and writes go to memory, so a write is visible to every reader at once. A write only marks
// its key as changed; at the end of the frame (Service::onFrameEnd) the changed keys of that frame
// are committed to the file in one transaction, so values written together land together and a key
// rewritten every frame costs one small commit per frame. flush() commits at once (the window calls
// it when it loses focus); the store also commits on shutdown and when it is destroyed.
//
// Types are kept exactly: the string "123" stays a string. A key that was never written, or that
// holds a value of another type than the one asked for, reads as the fallback (0, 0.0 or "").
//
// A world's store starts in memory (tests use it that way); the app opens the file at start.
// A damaged store file is moved aside ("<name>.corrupt-<UTC yyyymmddThhmmss>") and a fresh store
// starts; a store that cannot be written keeps playing from memory. Both are reported once, to the
// platform log and to standard error.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Service.h"
#include "platform/core/World.h"

namespace platform {

enum class PrefType { Int, Float, String };
using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

PrefType prefTypeOf(const PrefValue& value);
// "int", "float" or "string".
const char* prefTypeName(PrefType type);

class PreferenceFile;

class PreferenceStore : public Service {
public:
    explicit PreferenceStore(World& world);
    ~PreferenceStore() override;

    // ---- Values --------------------------------------------------------------------------------
    // A missing key, or one that holds another type, reads as `fallback`.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool hasKey(std::string_view key) const;
    std::optional<PrefType> typeOf(std::string_view key) const;

    // Writing a key replaces its value and its type.
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();

    // Told the key of every write as it is made, in order (tests read the order of writes).
    std::function<void(std::string_view)> onWrite;

    size_t size() const { return values_.size(); }
    // Every key with its value, sorted by key (byte order).
    const PrefMap& values() const { return values_; }

    // ---- The store file ------------------------------------------------------------------------
    enum class FileAccess {
        ReadWrite,  // load the file and save every change to it; the folder is created if missing
        ReadOnly,   // load the file and never write it (nor move it): for looking at saved progress
    };
    struct OpenResult {
        bool persistent = false;   // changes are saved to the file
        bool existed = false;      // the file was there before
        std::string movedAsideTo;  // where a damaged file went
        std::string problem;       // why the file was damaged, or cannot be read or written
        bool refused = false;      // the path cannot hold a save, or another copy of the game uses it:
                                   // nothing was opened and `problem` says which (not reported)
        bool inUse = false;        // another copy of the game holds the save's lock
        bool stale = false;        // read-only: the values may miss the last commits (reported)
    };
    // Replaces the values in memory with the file's. Open the file before the game writes: values
    // written before are dropped (with a log line). A file already open is committed and closed.
    // A read-write open holds "<path>.lock" while the file is open, so a second copy of the game on
    // the same save is refused; a read-only open never takes it.
    OpenResult openFile(const std::string& path, FileAccess access = FileAccess::ReadWrite);
    // Commits and closes the file; the values stay in memory and further changes are not saved.
    void closeFile();
    bool persistent() const { return file_ != nullptr; }
    const std::string& filePath() const { return path_; }

    // Commits the changed keys now. Nothing to do when nothing changed. While another program holds
    // the file the changes stay pending (said once on standard error) and each frame tries again
    // without waiting; the last commit (`last`: at shutdown, close and destruction) waits a few
    // seconds for it, then says what was not saved.
    void flush(bool last = false);

    // Counts for tests and benchmarks: commits made to the file, keys waiting for the next commit.
    uint64_t commitCount() const { return commits_; }
    size_t pendingChanges() const { return dirty_.size() + (clearAll_ ? 1 : 0); }

    // "$XDG_DATA_HOME/<folder>/progress.db", or "~/.local/share/<folder>/progress.db" when
    // XDG_DATA_HOME is unset or not an absolute path; empty when there is no home folder either.
    static std::string defaultFilePath(std::string_view folder);

private:
    void onFrameEnd() override;
    void onShutdown() override;

    template <class T>
    void write(std::string_view key, T value);
    void markChanged(std::string_view key);
    void report(const std::string& line);
    void reportUnwritable(const std::string& reason);

    PrefMap values_;
    std::set<std::string, std::less<>> dirty_;  // keys changed since the last commit
    bool clearAll_ = false;                     // deleteAll() since the last commit
    std::unique_ptr<PreferenceFile> file_;
    std::string path_;
    uint64_t commits_ = 0;
    bool unwritableReported_ = false;
    bool busyReported_ = false;
};

// The store of the current world.
inline PreferenceStore& prefs() { return world().service<PreferenceStore>(); }

}  // namespace platform
