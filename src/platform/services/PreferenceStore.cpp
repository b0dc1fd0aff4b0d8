// The preference store: values in memory, changed keys committed to the store file at frame end.
#include "platform/services/PreferenceStore.h"

#include <bit>
#include <cstdio>
#include <filesystem>

#include "platform/services/UserFolders.h"
#include "platform/services/detail/PreferenceFile.h"

namespace platform {

// Keeps typed values in a map and passes the changed ones to a store file. A setter updates
// values_ and marks the key in dirty_; flush later looks each marked key up again and hands the
// batch to file_, so a key written several times between commits is saved once, with its latest
// value. openFile replaces the values, the marks and the file together. While file_ is null the
// store still serves reads and writes, but marks and saves nothing.
PrefType prefTypeOf(const PrefValue& value) {
    // The indexes follow the order of the alternatives in PrefValue, so a change of order there
    // must be made here too.
    switch (value.index()) {
        case 0: return PrefType::Int;
        case 1: return PrefType::Float;
        default: return PrefType::String;
    }
}

const char* prefTypeName(PrefType type) {
    switch (type) {
        case PrefType::Int: return "int";
        case PrefType::Float: return "float";
        case PrefType::String: return "string";
    }
    return "?";
}

namespace {

// Equal values need no commit; floats compare by their bits, so NaN equals itself and -0 is kept.
bool same(const PrefValue& a, int b) { return std::holds_alternative<int>(a) && std::get<int>(a) == b; }
bool same(const PrefValue& a, float b) {
    return std::holds_alternative<float>(a) && std::bit_cast<uint32_t>(std::get<float>(a)) == std::bit_cast<uint32_t>(b);
}
bool same(const PrefValue& a, std::string_view b) {
    return std::holds_alternative<std::string>(a) && std::get<std::string>(a) == b;
}

}  // namespace

PreferenceStore::PreferenceStore(World& world) : Service(world) {}

// Changes made after shutdown began (destroy hooks of the last objects) are committed here.
PreferenceStore::~PreferenceStore() { flush(true); }

// ---- values ------------------------------------------------------------------------------------

int PreferenceStore::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

float PreferenceStore::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(fallback);
}

bool PreferenceStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<PrefType> PreferenceStore::typeOf(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return prefTypeOf(it->second);
}

// Stores the value and marks the key only when something changed. An equal value of the same type
// returns early, but int 1 written over float 1 goes through, since same() also compares the type.
template <class T>
void PreferenceStore::write(std::string_view key, T value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), PrefValue(std::move(value)));
    } else {
        if (same(it->second, value)) return;
        it->second = PrefValue(std::move(value));
    }
    markChanged(key);
}

void PreferenceStore::setInt(std::string_view key, int value) {
    // Called before the comparison in write, so the hook also hears of writes that change nothing.
    if (onWrite) onWrite(key);
    write(key, value);
}
void PreferenceStore::setFloat(std::string_view key, float value) {
    if (onWrite) onWrite(key);
    write(key, value);
}
void PreferenceStore::setString(std::string_view key, std::string_view value) {
    if (onWrite) onWrite(key);
    auto it = values_.find(key);
    // Compared as a view first, so an unchanged text returns before a string is built for it.
    if (it != values_.end() && same(it->second, value)) return;
    write(key, std::string(value));
}

void PreferenceStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    // The key leaves values_ but is marked in dirty_; flush reads that pair as a deletion.
    values_.erase(it);
    markChanged(key);
}

void PreferenceStore::deleteAll() {
    if (values_.empty() && dirty_.empty()) return;
    values_.clear();
    // Earlier marks are covered by clearAll_. The commit empties the table before it applies the
    // changes, so a key set after deleteAll is marked anew and survives.
    dirty_.clear();
    if (file_) clearAll_ = true;
}

void PreferenceStore::markChanged(std::string_view key) {
    if (!file_) return;  // an in-memory store has nothing to commit
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

// ---- the file ----------------------------------------------------------------------------------

PreferenceStore::OpenResult PreferenceStore::openFile(const std::string& path, FileAccess access) {
    if (file_) {
        // Commits pending changes to the old file while path_ and the marks still belong to it.
        closeFile();
    } else if (!values_.empty()) {
        world().log().warning("preference store: " + std::to_string(values_.size()) +
                              " values written before the store file was opened are dropped; open the "
                              "store file (PreferenceStore::openFile) before the game writes");
    }
    values_.clear();
    dirty_.clear();
    clearAll_ = false;
    path_ = path;
    // Both flags start afresh, so trouble with the newly opened file is reported even if the last
    // one had the same.
    unwritableReported_ = false;
    busyReported_ = false;

    const bool readOnly = access == FileAccess::ReadOnly;
    PreferenceFile::Opened opened = PreferenceFile::open(path, readOnly, world().clock().unixSeconds());
    values_ = std::move(opened.values);
    // Null after a read-only, refused or unwritable open; the store then runs from memory.
    file_ = std::move(opened.file);

    OpenResult result;
    if (!opened.refused.empty() || !opened.inUse.empty()) {
        result.refused = true;
        result.inUse = !opened.inUse.empty();
        result.problem = result.inUse ? opened.inUse : opened.refused;
        return result;
    }
    result.stale = opened.stale;
    if (opened.stale)
        report("preference store: the save " + path + " has a log that cannot be read here; the progress shown may "
               "be stale (the last saves may be missing)");
    result.persistent = file_ != nullptr;
    result.existed = opened.existed;
    result.movedAsideTo = opened.movedAsideTo;
    if (!opened.damage.empty()) {
        result.problem = opened.damage;
        if (!opened.movedAsideTo.empty())
            report("preference store: the store file " + path + " is damaged (" + opened.damage +
                   "); moved it to " + opened.movedAsideTo + " and started a fresh store");
        else if (readOnly)
            report("preference store: the store file " + path + " is damaged (" + opened.damage +
                   "); the game will move it aside and start a fresh store on its next start");
        else
            report("preference store: the store file " + path + " is damaged (" + opened.damage + ")");
    }
    // A damaged file that could not be moved aside arrives with both damage and unwritable set:
    // problem keeps the damage, and each gets its own report.
    if (!opened.unwritable.empty()) {
        if (result.problem.empty()) result.problem = opened.unwritable;
        if (readOnly)
            report("preference store: cannot read the store file " + path + " (" + opened.unwritable + ")");
        else
            reportUnwritable(opened.unwritable);
    }
    return result;
}

void PreferenceStore::closeFile() {
    // Must come before the reset, as flush does nothing without a file.
    flush(true);
    file_.reset();
    dirty_.clear();
    clearAll_ = false;
}

void PreferenceStore::flush(bool last) {
    if (!file_ || (dirty_.empty() && !clearAll_)) return;
    std::vector<PrefChange> changes;
    changes.reserve(dirty_.size());
    for (const std::string& key : dirty_) {
        auto it = values_.find(key);
        // Holds pointers into dirty_ and values_, not copies, so neither may change until commit
        // returns. A null value asks for the key to be deleted.
        changes.push_back({&key, it == values_.end() ? nullptr : &it->second});
    }
    std::string error;
    switch (file_->commit(clearAll_, changes, error, last)) {
        case PreferenceFile::CommitResult::Ok:
            ++commits_;
            // Marks are dropped only once the commit has succeeded; a busy file leaves them for
            // the next flush.
            dirty_.clear();
            clearAll_ = false;
            if (busyReported_) report("preference store: the save " + path_ + " is free again; progress is saved");
            busyReported_ = false;
            return;
        case PreferenceFile::CommitResult::Busy:
            // Another program holds the file; the changes wait, and each frame tries again.
            if (last) {
                // Built before the marks are cleared, as pendingChanges counts them: three marked
                // keys after a deleteAll make 4.
                report("preference store: progress not saved: another program kept the save " + path_ +
                       " locked to the end; " + std::to_string(pendingChanges()) + " changes are lost");
                dirty_.clear();
                clearAll_ = false;
            } else if (!busyReported_) {
                // Keeps the message to one per blocked spell, though every frame tries again; the
                // next successful commit reports the file free and lowers the flag.
                busyReported_ = true;
                report("preference store: progress is not being saved: another program holds the save " + path_ +
                       " (" + error + "); the changes are kept and written when it frees");
            }
            return;
        case PreferenceFile::CommitResult::Failed:
            // A failure other than a busy file ends saving until another openFile. With file_
            // gone, markChanged and flush return at once, while values_ goes on serving the game.
            file_.reset();
            dirty_.clear();
            clearAll_ = false;
            reportUnwritable(error);
            return;
    }
}

void PreferenceStore::onFrameEnd() { flush(); }
void PreferenceStore::onShutdown() { flush(true); }

void PreferenceStore::report(const std::string& line) {
    Log& log = world().log();
    log.warning(line);
    // Written to standard error here only when the log does not echo warnings itself, to avoid
    // saying it twice.
    if (!log.echoes(Log::Level::Warning)) std::fprintf(stderr, "[warning] %s\n", line.c_str());
}

// Reached from a failed open and from a failed commit; the flag lets one message through for each
// opened file.
void PreferenceStore::reportUnwritable(const std::string& reason) {
    if (unwritableReported_) return;
    unwritableReported_ = true;
    report("preference store: cannot save to " + (path_.empty() ? std::string("the store file") : path_) + " (" +
           reason + "); progress is kept in memory and will not be saved in this run");
}

std::string PreferenceStore::defaultFilePath(std::string_view folder) {
    const std::string base = userBaseFolder("XDG_DATA_HOME", ".local/share");
    // An empty path is not an error here: openFile treats it as unwritable and the store keeps its
    // values in memory.
    if (base.empty()) return {};
    return (std::filesystem::path(base) / std::string(folder) / "progress.db").string();
}

}  // namespace platform
