// Keeping baked navigation meshes: a mesh from memory or from the cache folder is the mesh a fresh
// bake makes, with any number of bake threads; damaged and forged files are baked afresh and
// replaced; other geometry or settings miss; a folder that cannot be written only costs a log line.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/navigation/Navigation.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

using testing::TempFolder;
using testing::TestWorld;
using Source = Navigation::MeshSource;
namespace fs = std::filesystem;

Mat4 at(Vec3 p) { return glm::translate(Mat4(1.0f), p); }

// A 20 x 20 m floor with a wall and a block, baked as a grid of 8 m tiles.
NavGeometry level(Vec3 blockAt = {-5, 1.5f, 6}) {
    NavGeometry g;
    g.addBox(at({0, -0.5f, 0}), {10, 0.5f, 10});
    g.addBox(at({-2, 1.5f, 0}), {8, 1.5f, 0.25f});
    g.addBox(at(blockAt), {2, 1.5f, 2});
    return g;
}

NavBakeSettings tiled() {
    NavBakeSettings s;
    s.tileSize = 8.0f;
    return s;
}

std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) names.push_back(e.path().string());
    return names;
}

std::vector<unsigned char> readBytes(const std::string& path) {
    std::string s = TempFolder::read(path);
    return {s.begin(), s.end()};
}

void writeBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()),
                                                                 static_cast<std::streamsize>(bytes.size()));
}

// The file's trailing checksum made to match its bytes again, as a forger would.
void resign(std::vector<unsigned char>& bytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (size_t i = 0; i + 8 < bytes.size(); ++i) h = (h ^ bytes[i]) * 0x100000001b3ull;
    std::memcpy(bytes.data() + bytes.size() - 8, &h, 8);
}

// A world whose navigation keeps its files in the fixture's folder.
struct CachedWorld {
    TestWorld t;
    Navigation& nav = t.world.service<Navigation>();
    explicit CachedWorld(const std::string& folder, int threads = 0) {
        nav.setCacheFolder(folder);
        nav.setBakeThreads(threads);
    }
    std::vector<unsigned char> bake(const NavGeometry& g = level(), const NavBakeSettings& s = tiled()) {
        EXPECT_TRUE(nav.bake(g, s));
        return detail::rawMeshBytes(nav);
    }
};

class NavMeshCacheTest : public ::testing::Test {
protected:
    TempFolder folder;
    // The mesh of one thread with no cache at all.
    std::vector<unsigned char> reference = CachedWorld("", 1).bake();

    std::string onlyFile() {
        auto files = filesIn(folder.path());
        EXPECT_EQ(files.size(), 1u);
        return files.empty() ? std::string() : files.front();
    }
};

TEST_F(NavMeshCacheTest, AnyNumberOfBakeThreadsMakesTheSameMesh) {
    ASSERT_FALSE(reference.empty());
    for (int threads : {2, 3, 8}) {
        SCOPED_TRACE(threads);
        CachedWorld w("", threads);
        EXPECT_EQ(w.bake(), reference);
        EXPECT_EQ(w.nav.bakeStats().tiles, 9);
    }
}

TEST_F(NavMeshCacheTest, MeshesFromMemoryAndFromTheFolderAreTheFreshBake) {
    CachedWorld first(folder.path());
    EXPECT_EQ(first.bake(), reference);
    EXPECT_EQ(first.nav.lastMeshSource(), Source::Baked);
    const std::string file = onlyFile();
    EXPECT_NE(file.find("navmesh-"), std::string::npos);

    EXPECT_EQ(first.bake(), reference);
    EXPECT_EQ(first.nav.lastMeshSource(), Source::Memory);

    CachedWorld second(folder.path());
    EXPECT_EQ(second.bake(), reference);
    EXPECT_EQ(second.nav.lastMeshSource(), Source::File);
    EXPECT_EQ(second.nav.bakeStats().tiles, first.nav.bakeStats().tiles);
    EXPECT_EQ(second.nav.bakeStats().polygons, first.nav.bakeStats().polygons);
    NavPath fresh, kept;
    ASSERT_TRUE(first.nav.calculatePath({-8, 0, 5}, {-8, 0, -5}, fresh));
    ASSERT_TRUE(second.nav.calculatePath({-8, 0, 5}, {-8, 0, -5}, kept));
    EXPECT_EQ(kept.corners, fresh.corners);
    EXPECT_EQ(second.t.log().count(Log::Level::Warning) + second.t.log().count(Log::Level::Error), 0);
}

TEST_F(NavMeshCacheTest, OtherGeometryOrSettingsMissTheCache) {
    CachedWorld w(folder.path());
    w.bake();
    NavBakeSettings finer = tiled();
    finer.cellSize = 0.2f;
    NavBakeSettings wider = tiled();
    wider.agentRadius = 0.6f;
    struct Case {
        const char* what;
        NavGeometry geometry;
        NavBakeSettings settings;
    };
    const Case cases[] = {{"block moved", level({5, 1.5f, 6}), tiled()},
                          {"finer cells", level(), finer},
                          {"wider agents", level(), wider}};
    size_t files = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<unsigned char> mesh = w.bake(c.geometry, c.settings);
        EXPECT_EQ(w.nav.lastMeshSource(), Source::Baked);
        EXPECT_NE(mesh, reference);
        EXPECT_EQ(filesIn(folder.path()).size(), ++files);
        EXPECT_EQ(CachedWorld("", 1).bake(c.geometry, c.settings), mesh) << "the fresh bake of the change";
    }
}

TEST_F(NavMeshCacheTest, DamagedFilesAreBakedAfreshAndReplaced) {
    CachedWorld(folder.path()).bake();
    const std::string file = onlyFile();
    const std::vector<unsigned char> good = readBytes(file);
    ASSERT_GT(good.size(), 200u);
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    std::vector<Case> cases = {{"empty", {}},
                               {"cut short", {good.begin(), good.begin() + static_cast<long>(good.size() / 2)}},
                               {"one bit flipped", good},
                               {"a byte more", good},
                               {"zeros", std::vector<unsigned char>(good.size(), 0)}};
    cases[2].bytes[good.size() / 3] ^= 0x10;
    cases[3].bytes.push_back(0);
    // Forged: the checksum fits, but the first tile claims polygons it does not hold (its header
    // follows the 68-byte file header and the tile's size).
    std::vector<unsigned char> lying = good;
    const int32_t polygons = 60000;
    std::memcpy(lying.data() + 72 + 24, &polygons, sizeof polygons);
    resign(lying);
    cases.push_back({"tile with too many polygons", lying});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(file, c.bytes);
        CachedWorld w(folder.path());
        EXPECT_EQ(w.bake(), reference);
        EXPECT_EQ(w.nav.lastMeshSource(), Source::Baked);
        EXPECT_TRUE(w.t.log().contains("baked afresh and the file replaced"));
        EXPECT_EQ(w.t.log().count(Log::Level::Error), 0);
        EXPECT_EQ(readBytes(file), good);
    }
}

// Every byte of the file changed in turn, with the checksum made to fit: each load either takes a
// mesh that passed every check or bakes afresh, and never reads outside the file (the sanitizer
// build watches that).
TEST_F(NavMeshCacheTest, ForgedFilesNeverBreakTheLoad) {
    CachedWorld(folder.path()).bake();
    const std::string file = onlyFile();
    const std::vector<unsigned char> good = readBytes(file);
    const size_t step = std::max<size_t>(1, good.size() / 400);
    int refused = 0;
    for (size_t i = 0; i + 8 < good.size(); i += step) {
        std::vector<unsigned char> forged = good;
        forged[i] ^= 0xA5;
        resign(forged);
        writeBytes(file, forged);
        CachedWorld w(folder.path());
        ASSERT_TRUE(w.nav.bake(level(), tiled())) << "byte " << i;
        if (w.nav.lastMeshSource() == Source::Baked) ++refused;
        NavPath path;
        w.nav.calculatePath({-8, 0, 5}, {-8, 0, -5}, path);
    }
    EXPECT_GT(refused, 0);
}

TEST_F(NavMeshCacheTest, AFolderThatCannotBeWrittenIsSkippedWithOneLogLine) {
    writeBytes(folder.file("plain-file"), {1, 2, 3});
    CachedWorld w(folder.file("plain-file") + "/cache");
    EXPECT_EQ(w.bake(), reference);
    EXPECT_FALSE(w.bake(level({5, 1.5f, 6})).empty());
    EXPECT_EQ(w.t.log().count(Log::Level::Warning), 1);
    EXPECT_EQ(w.t.log().count(Log::Level::Error), 0);
    EXPECT_TRUE(w.t.log().contains("cannot write to"));
    EXPECT_EQ(w.bake(), reference);
    EXPECT_EQ(w.nav.lastMeshSource(), Source::Memory) << "memory keeps meshes without a folder";
}

}  // namespace
}  // namespace platform
