// The store addresses as settings: defaults written to a missing file, a file's addresses taken,
// and lines that are not http(s) addresses of a known key reported while the default stays.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "ads/StoreLinks.h"
#include "platform/testing/TestWorld.h"

namespace {

// Checks the store links settings both through a real file and through text passed straight to
// read(). Each test gets a path named after itself in the temporary folder, removed before and
// after, so a leftover file cannot stand in for the missing one.
struct Links : ::testing::Test {
    platform::testing::TestWorld t;
    ads::StoreLinks& links = t.world.service<ads::StoreLinks>();
    std::string path = ::testing::TempDir() + "links_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".cfg";
    void SetUp() override { std::remove(path.c_str()); }
    void TearDown() override { std::remove(path.c_str()); }
};

TEST_F(Links, AMissingFileIsWrittenWithTheDefaultsAndReadsBackTheSame) {
    // Taken before load(), so the file is compared with the untouched defaults.
    const std::string defaults = links.text();
    links.load(path);
    std::ifstream in(path);
    std::ostringstream written;
    written << in.rdbuf();
    EXPECT_EQ(written.str(), defaults);
    // A second world has its own links service, so the text is read back by an object that did not
    // write it.
    platform::testing::TestWorld other;
    auto& again = other.world.service<ads::StoreLinks>();
    again.read(written.str());
    EXPECT_EQ(again.text(), defaults);
}

TEST_F(Links, TakesTheFilesAddressesAndReportsTheLinesItCannotUse) {
    const std::string before = links.moreGames;
    links.read("# ours\n"
               "rate_us = https://rate.example/x\n"
               "game_link = https://a.example/\n"
               "game_link=http://b.example/\n"
               "more_games = javascript:alert(1)\n"
               "store = https://c.example/\n"
               "no equals sign\n");
    EXPECT_EQ(links.rateUs, "https://rate.example/x");
    EXPECT_EQ(links.moreGames, before);
    // Repeated game_link lines add up in file order and replace the default list, with or without
    // spaces around the equals sign.
    EXPECT_EQ(links.gameLinks, (std::vector<std::string>{"https://a.example/", "http://b.example/"}));
    EXPECT_TRUE(t.log().contains("store links line 5 skipped"));
    EXPECT_TRUE(t.log().contains("store links line 6 skipped"));
    EXPECT_TRUE(t.log().contains("store links line 7 skipped"));
}

}  // namespace
