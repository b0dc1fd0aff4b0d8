// The team-match roster screen.
#include "scenes/TeamRosterScreen.h"

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/MenuWidgets.h"
#include "scenes/TeamMatchRoster.h"
#include "teammatch/TDMPlayersHandlerScript.h"

namespace scenes {

using namespace platform;

namespace {

// Builds the roster panel and hands its widgets to one TDMPlayersHandlerScript, which also
// receives the flag and bot lists. A Column bundles references to five of the script's own lists,
// so the same builder can fill either team. Each row adds one entry to each of the five, so an
// index stands for the same row in all of them. The script therefore has to exist before a Column
// is made.
struct Column {
    std::vector<Ref<GameObject>>& holders;
    std::vector<Ref<Image>>& flags;
    std::vector<Ref<Text>>& names;
    std::vector<Ref<Text>>& kills;
    std::vector<Ref<Text>>& deaths;
};

void buildColumn(World& w, GameObject& screen, const std::string& side, const char* title, float x, Column c) {
    menu::caption(w, screen, side + "Title", title, menu::kCentre, {x, 190.0f}, {460.0f, 44.0f}, 30);
    menu::caption(w, screen, side + "Heading", "NAME            KILLS   DEATHS", menu::kCentre, {x, 150.0f},
                  {460.0f, 32.0f}, 20);
    for (int i = 0; i < 4; ++i) {
        // Row centres step down by 56 from 100, giving 100, 44, -12 and -68; with rows 50 high
        // that leaves a gap of 6 between them.
        Image& row = menu::picture(w, screen, side + "Row" + std::to_string(i), "rosterRow", menu::kCentre,
                                   {x, 100.0f - 56.0f * static_cast<float>(i)}, {460.0f, 50.0f}, false);
        GameObject& r = row.gameObject();
        c.holders.emplace_back(&r);
        c.flags.emplace_back(&menu::picture(w, r, "Flag", "", {0.0f, 0.5f}, {30.0f, 0.0f}, {40.0f, 28.0f}));
        c.names.emplace_back(&menu::caption(w, r, "Name", "", {0.0f, 0.5f}, {140.0f, 0.0f}, {170.0f, 40.0f}, 22));
        c.kills.emplace_back(&menu::caption(w, r, "Kills", "", {1.0f, 0.5f}, {-150.0f, 0.0f}, {70.0f, 40.0f}, 22));
        c.deaths.emplace_back(&menu::caption(w, r, "Deaths", "", {1.0f, 0.5f}, {-50.0f, 0.0f}, {70.0f, 40.0f}, 22));
    }
}

}  // namespace

GameObject& buildTeamRosterScreen(World& w, GameObject& ui) {
    GameObject& screen = menu::screen(w, ui, "TeamSetUp", "teamSetUpPanel", false);
    // The flags are registered at 40 by 28, the size of the Flag picture in each row.
    for (const std::string& flag : teamMatchFlags()) w.service<Sprites>().add(flag, {40.0f, 28.0f});
    auto& roster = screen.addComponent<teammatch::TDMPlayersHandlerScript>();
    roster.flages = teamMatchFlags();
    roster.BOTS = teamMatchBots();
    // Columns 460 wide, centred at -260 and 260, leave 60 free in the middle.
    buildColumn(w, screen, "TeamA", "TEAM A", -260.0f,
                {roster.teamAPlayerDataHolder, roster.teamAPlayerFlags, roster.teamAPlayersName,
                 roster.teamAPlayersKills, roster.teamAPlayersDeaths});
    buildColumn(w, screen, "TeamB", "TEAM B", 260.0f,
                {roster.teamBPlayerDataHolder, roster.teamBPlayerFlags, roster.teamBPlayersName,
                 roster.teamBPlayersKills, roster.teamBPlayersDeaths});
    roster.countDown = &menu::caption(w, screen, "CountDown", "", menu::kCentre, {0.0f, -170.0f}, {200.0f, 40.0f}, 28);
    Button& start = menu::button(w, screen, "BtnStart", "btnPlay", "START", menu::kCentre, {200.0f, -250.0f});
    // The button starts hidden; the script gets its object through btnStart below, so it can show
    // it later.
    start.gameObject().setActive(false);
    menu::onClick(start, roster, [](teammatch::TDMPlayersHandlerScript& r) { r.BtnStartOnClick(); });
    roster.btnStart = &start.gameObject();
    return screen;
}

}  // namespace scenes
