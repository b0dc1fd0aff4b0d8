// What the preference store costs a frame: the frame-end commit of a real store file after many
// writes of one key, after writes of many keys, and with nothing to commit; and one write committed
// through the store beside the same commit made with SQLite directly.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include "platform/core/FrameLoop.h"
#include "platform/services/PreferenceStore.h"
#include "platform/testing/TempFolder.h"

namespace {

using platform::PreferenceStore;

constexpr double kFrame = 1.0 / 60.0;

// An empty world whose store is a file in a fresh temporary folder.
struct FileStoreWorld {
    platform::testing::TempFolder folder;
    platform::World world;
    PreferenceStore& store = world.service<PreferenceStore>();
    explicit FileStoreWorld(bool openFile = true) {
        world.log().setEcho(false);
        if (openFile) store.openFile(folder.file("progress.db"));
    }
};

void reportCommits(benchmark::State& state, const PreferenceStore& store, uint64_t before) {
    state.counters["commits/frame"] =
        static_cast<double>(store.commitCount() - before) / static_cast<double>(state.iterations());
}

// One key rewritten 1,000 times within a frame costs one commit of one row.
void BM_FrameWith1000WritesOfOneKey(benchmark::State& state) {
    FileStoreWorld w;
    int value = 0;
    const uint64_t before = w.store.commitCount();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) w.store.setInt("haveCoins", ++value);
        w.world.step(kFrame);
    }
    reportCommits(state, w.store, before);
}
BENCHMARK(BM_FrameWith1000WritesOfOneKey);

// The per-frame commit cost of a key written every frame.
void BM_FrameWithOneWrite(benchmark::State& state) {
    FileStoreWorld w;
    int value = 0;
    const uint64_t before = w.store.commitCount();
    for (auto _ : state) {
        w.store.setFloat("sensitivity", static_cast<float>(++value));
        w.world.step(kFrame);
    }
    reportCommits(state, w.store, before);
}
BENCHMARK(BM_FrameWithOneWrite);

// A results screen writing a few dozen keys at once.
void BM_FrameWith50Keys(benchmark::State& state) {
    FileStoreWorld w;
    std::vector<std::string> keys;
    for (int i = 0; i < 50; ++i) keys.push_back("LMSRank" + std::to_string(i));
    int value = 0;
    const uint64_t before = w.store.commitCount();
    for (auto _ : state) {
        ++value;
        for (const std::string& k : keys) w.store.setInt(k, value);
        w.world.step(kFrame);
    }
    reportCommits(state, w.store, before);
}
BENCHMARK(BM_FrameWith50Keys);

// A frame with no writes, with the file store open and without any store: the difference is the
// store's cost of an idle frame.
void BM_FrameWithNoWrites(benchmark::State& state) {
    FileStoreWorld w;
    w.store.setInt("haveCoins", 1);
    w.world.step(kFrame);
    const uint64_t before = w.store.commitCount();
    for (auto _ : state) w.world.step(kFrame);
    reportCommits(state, w.store, before);
}
BENCHMARK(BM_FrameWithNoWrites);

void BM_FrameWithoutStore(benchmark::State& state) {
    platform::World world;
    world.log().setEcho(false);
    for (auto _ : state) world.step(kFrame);
}
BENCHMARK(BM_FrameWithoutStore);

// The store's frame-end work alone when nothing changed.
void BM_CommitWithNothingChanged(benchmark::State& state) {
    FileStoreWorld w;
    for (auto _ : state) w.store.flush();
    reportCommits(state, w.store, 0);
}
BENCHMARK(BM_CommitWithNothingChanged);

// One write of the file store (memory and a mark on the key); the commit comes at frame end.
void BM_WriteOneKey(benchmark::State& state) {
    FileStoreWorld w;
    int value = 0;
    for (auto _ : state) w.store.setInt("haveCoins", ++value);
}
BENCHMARK(BM_WriteOneKey);

// One key written and committed through the store, outside any frame.
void BM_StoreCommitOneWrite(benchmark::State& state) {
    FileStoreWorld w;
    int value = 0;
    const uint64_t before = w.store.commitCount();
    for (auto _ : state) {
        w.store.setFloat("sensitivity", static_cast<float>(++value));
        w.store.flush();
    }
    reportCommits(state, w.store, before);
}
BENCHMARK(BM_StoreCommitOneWrite);

// The same commit made with SQLite alone: a file of the store's table in the store's journal
// modes, one upsert between a prepared BEGIN IMMEDIATE and COMMIT.
void BM_RawSqliteCommitOneWrite(benchmark::State& state) {
    platform::testing::TempFolder folder;
    sqlite3* db = nullptr;
    sqlite3_open(folder.file("raw.db").c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt *begin = nullptr, *commit = nullptr, *upsert = nullptr;
    sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr);
    sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                       -1, &upsert, nullptr);
    int value = 0;
    for (auto _ : state) {
        sqlite3_step(begin);
        sqlite3_reset(begin);
        sqlite3_bind_text(upsert, 1, "sensitivity", -1, SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, "float", -1, SQLITE_STATIC);
        sqlite3_bind_double(upsert, 3, static_cast<double>(static_cast<float>(++value)));
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
        sqlite3_step(commit);
        sqlite3_reset(commit);
    }
    sqlite3_finalize(begin);
    sqlite3_finalize(commit);
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteCommitOneWrite);

void BM_ReadOneKey(benchmark::State& state) {
    FileStoreWorld w;
    w.store.setInt("haveCoins", 5);
    for (auto _ : state) benchmark::DoNotOptimize(w.store.getInt("haveCoins"));
}
BENCHMARK(BM_ReadOneKey);

}  // namespace
