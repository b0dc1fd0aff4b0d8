// Store and web addresses as settings.
#include "ads/StoreLinks.h"

#include <fstream>
#include <sstream>

#include "platform/core/World.h"
#include "platform/services/Application.h"

namespace ads {

namespace {
std::string trimmed(const std::string& s) {
    // The carriage return is stripped too, since getline leaves it at the end of each line of a
    // file with Windows line ends.
    const size_t first = s.find_first_not_of(" \t\r");
    // A blank string has to leave here, because substr would throw on a start of npos.
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}
}  // namespace

// These defaults hold until read() replaces them, one by one for the single addresses and as a
// whole for the list.
StoreLinks::StoreLinks(platform::World& world)
    : Service(world),
      rateUs("https://breachpoint.example/rate"),
      moreGames("https://breachpoint.example/games"),
      ownStorePage("https://breachpoint.example/store"),
      gameLinks{"https://breachpoint.example/games/night-patrol", "https://breachpoint.example/games/riot-squad"} {}

// Writes the same form that read() takes, with the heading as a comment line that read() skips.
std::string StoreLinks::text() const {
    std::string out = "# The addresses the game opens; game_link repeats, one per promoted game.\n";
    out += "rate_us = " + rateUs + "\n";
    out += "more_games = " + moreGames + "\n";
    out += "own_store_page = " + ownStorePage + "\n";
    for (const std::string& link : gameLinks) out += "game_link = " + link + "\n";
    return out;
}

// A single address is stored as soon as its line is read, so the last usable line of a repeated
// key wins.
void StoreLinks::read(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    std::vector<std::string> links;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        line = trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        // The split is at the first '=', so an address with a query such as "?id=5" keeps its own
        // '='. A line without one gets an empty key and ends in the warning.
        const size_t eq = line.find('=');
        const std::string key = eq == std::string::npos ? "" : trimmed(line.substr(0, eq));
        const std::string value = eq == std::string::npos ? "" : trimmed(line.substr(eq + 1));
        std::string* slot = key == "rate_us" ? &rateUs : key == "more_games" ? &moreGames
                          : key == "own_store_page"   ? &ownStorePage
                                                      : nullptr;
        // A known key with an address that cannot be opened also falls through to the warning, and
        // the value held before stays.
        if ((slot || key == "game_link") && platform::Application::isOpenableAddress(value)) {
            if (slot)
                *slot = value;
            else
                links.push_back(value);
            continue;
        }
        world().log().warning("store links line " + std::to_string(number) + " skipped (want \"key = http(s) address\"" +
                              " with key rate_us, more_games, own_store_page or game_link): " + line);
    }
    // The links of the text replace the list and are not added to it: one usable game_link leaves
    // one link, not the two defaults and a third. With none, the old list stays.
    if (!links.empty()) gameLinks = std::move(links);
}

void StoreLinks::load(const std::string& path) {
    std::ifstream in(path);
    if (in) {
        std::ostringstream text;
        text << in.rdbuf();
        read(text.str());
        return;
    }
    // Reached when the file could not be opened for reading. A failure to write is only logged,
    // and the settings in memory stay in use.
    std::ofstream out(path);
    if (out) out << text();
    if (!out) world().log().warning("could not write the default store links to " + path);
}

}  // namespace ads
