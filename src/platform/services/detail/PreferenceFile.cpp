// The preference store's SQLite file: opening (with the checks that decide whether a file is
// damaged), moving a damaged file aside, loading the values and committing changes.
#include "platform/services/detail/PreferenceFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

namespace platform {

namespace fs = std::filesystem;

namespace {

// The one table. The value column has no declared type, so every value keeps the storage class it
// was written with (a declared ANY would turn the string "123" into an integer).
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

// Waits for another program holding the file: a while when opening and at the last commit, not at
// all at a frame's commit, so a frame never stalls (a busy commit is retried at the next frame).
constexpr int kOpenBusyMs = 1000;
constexpr int kFinalBusyMs = 3000;

enum class Fault { None, Damaged, Unwritable };

Fault classify(int rc) {
    int primary = rc & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return Fault::Damaged;
    return Fault::Unwritable;
}

struct Statement {
    sqlite3_stmt* s = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(s); }
};

// Prepares and runs a fixed statement (no parameters), collecting the first column of each row.
int run(sqlite3* db, const char* sql, std::vector<std::string>* rows = nullptr) {
    Statement st;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st.s, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
        if (rows) {
            const unsigned char* t = sqlite3_column_text(st.s, 0);
            rows->emplace_back(t ? reinterpret_cast<const char*>(t) : "",
                               static_cast<size_t>(sqlite3_column_bytes(st.s, 0)));
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string utcStamp(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%S", &tm);
    return buf;
}

// A file name as an SQLite URI path ("%", "?" and "#" escaped). Leading slashes are made one, as
// "file://" would start a host name.
std::string uriPath(const std::string& path) {
    std::string out = "file:";
    std::string_view rest = path;
    if (rest.size() > 1 && rest[0] == '/') {
        while (rest.size() > 1 && rest[1] == '/') rest.remove_prefix(1);
    }
    for (char c : rest) {
        if (c == '%' || c == '?' || c == '#') {
            static const char* hex = "0123456789ABCDEF";
            out += '%';
            out += hex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            out += hex[static_cast<unsigned char>(c) & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// What stands at a save path, when it is anything but a regular file or nothing yet: empty when it
// may be used.
std::string notASaveFile(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return {};  // nothing there yet (or unreadable: said later)
    if (S_ISLNK(st.st_mode) && stat(path.c_str(), &st) != 0) return "it is a link to nothing";
    if (S_ISREG(st.st_mode)) return {};
    if (S_ISDIR(st.st_mode)) return "it is a folder";
    if (S_ISFIFO(st.st_mode)) return "it is a pipe";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "it is a device";
    if (S_ISSOCK(st.st_mode)) return "it is a socket";
    return "it is not a regular file";
}

// The advisory lock beside a save ("<save>.lock"), held for the run by the copy of the game that
// writes it. Returns the open descriptor, -1 when the lock could not be made (a read-only folder:
// nothing can be written there anyway), or -2 when another process holds it.
int lockBeside(const std::string& path) {
    const int fd = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return -1;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    return held ? -2 : -1;
}

}  // namespace

struct PreferenceFile::Impl {
    int lockFd = -1;
    sqlite3* db = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;

    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl() {
        for (sqlite3_stmt* s : {begin, commit, rollback, upsert, erase, eraseAll}) sqlite3_finalize(s);
        sqlite3_close_v2(db);
        if (lockFd >= 0) ::close(lockFd);
    }

    std::string error(int rc) const {
        return std::string(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    }
};

namespace {

enum class Mode { ReadWrite, ReadOnly, Immutable };

struct Attempt {
    Fault fault = Fault::None;
    bool stale = false;  // read without its log: the last commits may be missing
    std::string reason;
    std::unique_ptr<PreferenceFile::Impl> impl;
    PrefMap values;
};

int prepare(sqlite3* db, const char* sql, sqlite3_stmt** out) {
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
}

// Checks that the database holds our table and nothing else (creating it in an empty read-write
// database). The columns must match in name, declared type, NOT NULL and key, and no trigger, view,
// index or other table may be there: any of them could make every later commit fail.
int checkLayout(sqlite3* db, bool create, Attempt& a) {
    std::vector<std::string> objects;  // "type name" of everything in the schema
    int rc = run(db, "SELECT type || ' ' || name FROM sqlite_schema", &objects);
    if (rc != SQLITE_OK) return rc;
    if (objects.empty()) {
        if (!create) return SQLITE_OK;
        return run(db, kCreateTable);
    }
    auto damaged = [&](const char* why) {
        a.fault = Fault::Damaged;
        a.reason = why;
        return SQLITE_OK;
    };
    if (std::find(objects.begin(), objects.end(), "table prefs") == objects.end())
        return damaged("it is a database of something else: it has no table of saved values");
    if (objects.size() != 1) return damaged("it holds more than the table of saved values (another table, an index, a view or a trigger)");
    std::vector<std::string> columns;
    rc = run(db,
             "SELECT name || ' ' || type || ' ' || \"notnull\" || ' ' || pk FROM pragma_table_info('prefs') ORDER BY cid",
             &columns);
    if (rc != SQLITE_OK) return rc;
    const std::vector<std::string> expected = {"key TEXT 1 1", "type TEXT 1 0", "value  0 0"};
    if (columns != expected) return damaged("its table of saved values has the wrong layout");
    return SQLITE_OK;
}

int loadValues(sqlite3* db, PrefMap& values) {
    Statement st;
    int rc = sqlite3_prepare_v2(db, kSelectAll, -1, &st.s, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
        const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0));
        std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(st.s, 0)));
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 1));
        std::string_view type = t ? t : "";
        if (type == "int") {
            int64_t v = sqlite3_column_int64(st.s, 2);
            v = std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            values.insert_or_assign(std::move(key), PrefValue(static_cast<int>(v)));
        } else if (type == "float") {
            // SQLite keeps a NaN as NULL.
            float v = sqlite3_column_type(st.s, 2) == SQLITE_NULL
                          ? std::numeric_limits<float>::quiet_NaN()
                          : static_cast<float>(sqlite3_column_double(st.s, 2));
            values.insert_or_assign(std::move(key), PrefValue(v));
        } else if (type == "string") {
            const char* s = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 2));
            values.insert_or_assign(std::move(key),
                                    PrefValue(std::string(s ? s : "", static_cast<size_t>(sqlite3_column_bytes(st.s, 2)))));
        }
        // A row of an unknown type was not written by this store; it is left alone.
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

Attempt attempt(const std::string& path, Mode mode) {
    Attempt a;
    auto impl = std::make_unique<PreferenceFile::Impl>();
    auto fail = [&](int rc, const std::string& what) {
        a.fault = classify(rc);
        a.reason = what + ": " + impl->error(rc);
        a.values.clear();
        return std::move(a);
    };

    int flags = SQLITE_OPEN_NOMUTEX;
    std::string name = path;
    if (mode == Mode::ReadWrite) {
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    } else {
        flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        name = uriPath(path) + (mode == Mode::Immutable ? "?immutable=1" : "?mode=ro");
    }
    std::error_code ec;
    const bool fresh = mode == Mode::ReadWrite && (!exists(path) || fs::file_size(path, ec) == 0);
    int rc = sqlite3_open_v2(name.c_str(), &impl->db, flags, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot open it");
    sqlite3_extended_result_codes(impl->db, 1);
    sqlite3_busy_timeout(impl->db, kOpenBusyMs);

    const bool writable = mode == Mode::ReadWrite;
    if (writable) {
        if (sqlite3_db_readonly(impl->db, "main") == 1) {
            a.fault = Fault::Unwritable;
            a.reason = "the file is read-only";
            return a;
        }
        // A file made just now holds nothing: its switch to write-ahead logging need not wait for
        // the disk. Cut short by a crash, it is moved aside as a damaged one, and nothing goes with it.
        if (fresh && (rc = run(impl->db, "PRAGMA synchronous=OFF")) != SQLITE_OK) return fail(rc, "cannot set it up");
        std::vector<std::string> journal;
        rc = run(impl->db, "PRAGMA journal_mode=WAL", &journal);
        if (rc != SQLITE_OK) return fail(rc, "cannot read it");
        if (journal.empty() || journal[0] != "wal") {
            a.fault = Fault::Unwritable;
            a.reason = "cannot switch it to write-ahead logging";
            return a;
        }
        // WAL with NORMAL survives a killed process; only a power loss may take the last commits.
        rc = run(impl->db, "PRAGMA synchronous=NORMAL");
        if (rc != SQLITE_OK) return fail(rc, "cannot set it up");
    }

    std::vector<std::string> check;
    rc = run(impl->db, "PRAGMA integrity_check", &check);
    if (rc != SQLITE_OK) return fail(rc, "cannot read it");
    if (check.size() != 1 || check[0] != "ok") {
        a.fault = Fault::Damaged;
        a.reason = "its integrity check failed: " + (check.empty() ? std::string("no answer") : check[0]);
        return a;
    }
    rc = checkLayout(impl->db, writable, a);
    if (rc != SQLITE_OK) return fail(rc, writable ? "cannot set it up" : "cannot read it");
    if (a.fault != Fault::None) return a;
    rc = loadValues(impl->db, a.values);
    if (rc != SQLITE_OK) return fail(rc, "cannot read its values");

    if (writable) {
        if ((rc = prepare(impl->db, "BEGIN IMMEDIATE", &impl->begin)) != SQLITE_OK ||
            (rc = prepare(impl->db, "COMMIT", &impl->commit)) != SQLITE_OK ||
            (rc = prepare(impl->db, "ROLLBACK", &impl->rollback)) != SQLITE_OK ||
            (rc = prepare(impl->db, kUpsert, &impl->upsert)) != SQLITE_OK ||
            (rc = prepare(impl->db, kDelete, &impl->erase)) != SQLITE_OK ||
            (rc = prepare(impl->db, kDeleteAll, &impl->eraseAll)) != SQLITE_OK)
            return fail(rc, "cannot set it up");
        sqlite3_busy_timeout(impl->db, 0);
        a.impl = std::move(impl);
    }
    return a;
}

// Loads the values of a file without writing anything next to it. With no log beside it the file
// holds every commit and is read as it stands (no index or log files are made, so this works in a
// read-only folder too); otherwise the log is read through a read-only connection, and where even
// that cannot be made (its index cannot be created) the file is read without its log.
// A copy of the file and its log in a private temporary folder, where the log's index can be made,
// read there. Returns false when no copy could be made.
bool attemptCopy(const std::string& path, Attempt& out) {
    std::string folder = (fs::temp_directory_path() / "breachpoint-save-XXXXXX").string();
    if (!mkdtemp(folder.data())) return false;
    const std::string copy = folder + "/progress.db";
    std::error_code ec;
    const bool copied = fs::copy_file(path, copy, ec) && fs::copy_file(path + "-wal", copy + "-wal", ec);
    if (copied) out = attempt(copy, Mode::ReadOnly);
    fs::remove_all(folder, ec);
    return copied;
}

Attempt attemptReadOnly(const std::string& path) {
    if (!exists(path + "-wal")) return attempt(path, Mode::Immutable);
    Attempt a = attempt(path, Mode::ReadOnly);
    // The log's index cannot be made beside it (a read-only folder): read a copy of both instead.
    if (a.fault == Fault::Unwritable && !attemptCopy(path, a)) {
        a = attempt(path, Mode::Immutable);
        if (a.fault == Fault::None) a.stale = true;
    }
    return a;
}

// Renames a damaged file (and its log) to "<path>.corrupt-<stamp>", never over another file.
// Returns the new name, or empty (with `error`) when it could not be moved.
std::string moveAside(const std::string& path, int64_t unixNow, std::string& error) {
    const std::string base = path + ".corrupt-" + utcStamp(unixNow);
    std::string aside = base;
    for (int n = 2; exists(aside) || exists(aside + "-wal") || exists(aside + "-journal"); ++n)
        aside = base + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        error = "cannot rename it: " + ec.message();
        return {};
    }
    // The log belongs to the damaged file: left in place it would be replayed into the fresh one.
    for (const char* suffix : {"-wal", "-journal"}) {
        if (!exists(path + suffix)) continue;
        fs::rename(path + suffix, aside + suffix, ec);
        if (ec) {
            error = std::string("cannot rename its ") + (suffix + 1) + " file: " + ec.message();
            return {};
        }
    }
    fs::remove(path + "-shm", ec);  // only an index of the log, rebuilt on demand
    return aside;
}

}  // namespace

PreferenceFile::PreferenceFile(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
PreferenceFile::~PreferenceFile() = default;

PreferenceFile::Opened PreferenceFile::open(const std::string& path, bool readOnly, int64_t unixNow) {
    Opened out;
    if (path.empty()) {
        out.unwritable = "no store file was given";
        return out;
    }
    if (std::string what = notASaveFile(path); !what.empty()) {
        out.refused = "the save path " + path + " cannot hold saved progress: " + what +
                      "; give the path of a save file (--save-file)";
        return out;
    }
    out.existed = exists(path);
    if (readOnly) {
        if (!out.existed) return out;
        Attempt a = attemptReadOnly(path);
        out.stale = a.stale;
        out.values = std::move(a.values);
        if (a.fault == Fault::Damaged) out.damage = a.reason;
        if (a.fault == Fault::Unwritable) out.unwritable = a.reason;
        return out;
    }

    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) {
        std::error_code ec;
        fs::create_directories(parent, ec);
        if (ec) {
            out.unwritable = "cannot create its folder " + parent.string() + ": " + ec.message();
            return out;
        }
    }

    const int lockFd = lockBeside(path);
    if (lockFd == -2) {
        out.inUse = "another copy of the game is using the save " + path;
        return out;
    }
    struct LockGuard {
        int fd;
        ~LockGuard() { if (fd >= 0) ::close(fd); }
    } lock{lockFd};

    // A damaged file is recognised on a read-only connection first: closing a read-write one
    // would delete the file's log, which may hold its last commits.
    Attempt a;
    if (out.existed) {
        Attempt check = attemptReadOnly(path);
        if (check.fault == Fault::Damaged) a = std::move(check);
    }
    if (a.fault == Fault::None) a = attempt(path, Mode::ReadWrite);
    if (a.fault == Fault::Damaged) {
        out.damage = a.reason;
        a.impl.reset();  // closed before it is renamed
        std::string error;
        out.movedAsideTo = moveAside(path, unixNow, error);
        if (out.movedAsideTo.empty()) {
            out.unwritable = "the damaged file could not be moved aside (" + error + ")";
            return out;
        }
        a = attempt(path, Mode::ReadWrite);
        if (a.fault == Fault::Damaged) {
            out.unwritable = "a fresh store could not be started there (" + a.reason + ")";
            return out;
        }
    }
    if (a.fault == Fault::Unwritable) {
        out.unwritable = a.reason;
        a.impl.reset();
        if (exists(path)) {
            Attempt r = attemptReadOnly(path);
            if (r.fault == Fault::None) out.values = std::move(r.values);
        }
        return out;
    }
    out.values = std::move(a.values);
    a.impl->lockFd = std::exchange(lock.fd, -1);
    out.file.reset(new PreferenceFile(std::move(a.impl)));
    return out;
}

PreferenceFile::CommitResult PreferenceFile::commit(bool clearAll, const std::vector<PrefChange>& changes,
                                                    std::string& error, bool last) {
    Impl& m = *impl_;
    // The last commit of a run waits a bounded while for the file; a frame's never waits.
    sqlite3_busy_timeout(m.db, last ? kFinalBusyMs : 0);
    auto stepReset = [](sqlite3_stmt* s) {
        int rc = sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return rc;
    };
    auto failed = [&](int rc) {
        error = m.error(rc);
        if (!sqlite3_get_autocommit(m.db)) stepReset(m.rollback);
        int primary = rc & 0xff;
        return primary == SQLITE_BUSY || primary == SQLITE_LOCKED ? CommitResult::Busy : CommitResult::Failed;
    };

    int rc = stepReset(m.begin);
    if (rc != SQLITE_DONE) return failed(rc);
    if (clearAll && (rc = stepReset(m.eraseAll)) != SQLITE_DONE) return failed(rc);
    for (const PrefChange& c : changes) {
        const std::string& key = *c.key;
        sqlite3_stmt* s = c.value ? m.upsert : m.erase;
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (c.value) {
            sqlite3_bind_text(s, 2, prefTypeName(prefTypeOf(*c.value)), -1, SQLITE_STATIC);
            if (auto* i = std::get_if<int>(c.value)) {
                sqlite3_bind_int64(s, 3, *i);
            } else if (auto* f = std::get_if<float>(c.value)) {
                sqlite3_bind_double(s, 3, static_cast<double>(*f));
            } else {
                const std::string& v = std::get<std::string>(*c.value);
                sqlite3_bind_text(s, 3, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
            }
        }
        if ((rc = stepReset(s)) != SQLITE_DONE) return failed(rc);
    }
    if ((rc = stepReset(m.commit)) != SQLITE_DONE) return failed(rc);
    return CommitResult::Ok;
}

}  // namespace platform
