// The store and web addresses the game opens: rate us, more games, our own store page and the
// cross-promotion pages. They are settings, kept in one small file next to the saved progress:
//
//   # lines of "key = address"; game_link may repeat, one per promoted game
//   rate_us = https://...
//   more_games = https://...
//   own_store_page = https://...
//   game_link = https://...
//
// A missing file is written with the defaults. Only http(s) addresses are taken; any other line is
// reported in the log and the default stays.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Service.h"

namespace ads {

class StoreLinks : public platform::Service {
public:
    explicit StoreLinks(platform::World& world);

    static constexpr const char* kFileName = "links.cfg";

    std::string rateUs;
    std::string moreGames;
    std::string ownStorePage;
    std::vector<std::string> gameLinks;  // the cross-promotion pages, one per button

    // Reads the settings from `path`, or writes the defaults there when there is no such file.
    void load(const std::string& path);
    // The settings as the file holds them.
    std::string text() const;
    // Takes the settings of a file's text; the lines it cannot use are reported.
    void read(const std::string& text);
};

}  // namespace ads
