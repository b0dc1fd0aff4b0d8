// The level template's team-match pieces.
#include "scenes/TeamMatchScreens.h"

#include <string>

#include "levelplay/AutoDisabler.h"
#include "levelplay/KillGuiHandler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/LevelWidgets.h"
#include "scenes/TeamMatchTemplates.h"
#include "teammatch/DTMManagerScript.h"
#include "teammatch/TDMTimeHandlerScript.h"
#include "teammatch/TDMVictoryDefeatScript.h"

namespace scenes {

using namespace platform;
using namespace scenes::hud;

namespace {

// Builds the team match's widgets and links them to the scripts that drive them. The manager is
// added first, then the HUD, which creates the clock, and last the completion screen, which needs
// both; that order must stay. The manager and the clock each keep a link to the completion screen,
// and the screen's script points back to the manager. Widgets that belong together are pushed to
// parallel lists in one pass, so an index names the same slide or row in each list.
constexpr Vec4 kTeamAColour{0.3f, 0.6f, 1.0f, 1.0f};
constexpr Vec4 kTeamBColour{1.0f, 0.35f, 0.3f, 1.0f};
// Seconds a kill-feed line stays.
constexpr float kKillSlideSeconds = 4.0f;

// Scores either side of the clock, at the top of the screen.
void buildTeamHud(World& w, GameObject& hud, teammatch::DTMManagerScript& match, teammatch::TDMTimeHandlerScript*& clock) {
    // Starts hidden; its entry in the manager's objToEnable below is what lets the match bring it
    // up.
    GameObject& bar = widget(w, hud, "TeamMatchHUD", {0.5f, 1.0f}, {0.0f, -32.0f}, {360.0f, 48.0f}, false);
    panel(bar, kPanel);
    Text& a = label(w, bar, "TeamAScore", {0.0f, 0.5f}, {45.0f, 0.0f}, "0", 30, {80.0f, 44.0f});
    a.color = kTeamAColour;
    Text& b = label(w, bar, "TeamBScore", {1.0f, 0.5f}, {-45.0f, 0.0f}, "0", 30, {80.0f, 44.0f});
    b.color = kTeamBColour;
    match.teamAT = &a;
    match.teamBT = &b;
    GameObject& clockBox = widget(w, bar, "MatchClock", kCentre, {0.0f, 0.0f}, {180.0f, 44.0f});
    Text& time = label(w, clockBox, "Time", kCentre, {0.0f, 0.0f}, "", 28, {180.0f, 44.0f});
    // Hands the clock back through the reference parameter, since the completion screen is linked
    // to it later.
    clock = &clockBox.addComponent<teammatch::TDMTimeHandlerScript>();
    clock->timerText = &time;
    match.objToEnable.emplace_back(&bar);

    // The kill feed: three slides at the right edge under the pause button, killer and victim.
    GameObject& feedBox = widget(w, hud, "KillFeed", {1.0f, 1.0f}, {-240.0f, -300.0f}, {300.0f, 102.0f});
    auto& feed = feedBox.addComponent<levelplay::KillGuiHandler>();
    // The order gives each gun its index: rifle 0, pistol 1. The looks set below use the same
    // sprite names, so a renamed gun must change in both places.
    feed.gunsVector = {w.service<Sprites>().add("killRifle"), w.service<Sprites>().add("killPistol")};
    w.service<Sprites>().setLook("killRifle", "rifle");
    w.service<Sprites>().setLook("killPistol", "pistol");
    for (int i = 0; i < 3; ++i) {
        // A step of 34 leaves a gap of 2 between slides 32 high, and three steps fill the box's
        // 102: the offsets are -17, -51 and -85.
        GameObject& slide = widget(w, feedBox, "Slide" + std::to_string(i), {0.5f, 1.0f},
                                   {0.0f, -17.0f - 34.0f * static_cast<float>(i)}, {300.0f, 32.0f}, false);
        panel(slide, kPanel);
        Text& by = label(w, slide, "KillBy", {0.0f, 0.5f}, {62.0f, 0.0f}, "", 18, {120.0f, 30.0f});
        by.color = kTeamAColour;
        GameObject& gun = widget(w, slide, "Gun", kCentre, {0.0f, 0.0f}, {44.0f, 22.0f});
        Text& victim = label(w, slide, "KillPerson", {1.0f, 0.5f}, {-62.0f, 0.0f}, "", 18, {120.0f, 30.0f});
        victim.color = kTeamBColour;
        slide.addComponent<levelplay::AutoDisabler>().time = kKillSlideSeconds;  // each line goes by itself
        // The four lists grow together, so entry i of each belongs to slide i. Skipping one push
        // would pair a killer with another line's victim or gun.
        feed.killHolder.emplace_back(&slide);
        feed.killBy.emplace_back(&by);
        feed.killPerson.emplace_back(&victim);
        feed.gunsVectorImage.emplace_back(&gun.addComponent<Image>());
    }
}

// One team's column of rows: flag, name, kills, deaths.
void buildColumn(World& w, GameObject& screen, const char* side, float x, std::vector<Ref<GameObject>>& rows,
                 std::vector<Ref<Image>>& flags, std::vector<Ref<Text>>& names, std::vector<Ref<Text>>& kills,
                 std::vector<Ref<Text>>& deaths) {
    // One label heads all the columns, lined up by its spaces, so moving the kills or deaths below
    // means respacing this text.
    label(w, screen, std::string(side) + "Heading", kCentre, {x, 170.0f}, "NAME        KILLS   DEATHS", 22,
          {460.0f, 36.0f});
    // Rows step down by 54 and are 48 high, which leaves a gap of 6: row 0 is at 120, row 1 at 66.
    // A larger team grows towards the totals at -120.
    for (int i = 0; i < kTeamMatchTeamSize; ++i) {
        GameObject& row = widget(w, screen, std::string(side) + "Row" + std::to_string(i), kCentre,
                                 {x, 120.0f - 54.0f * static_cast<float>(i)}, {460.0f, 48.0f}, false);
        panel(row, kPanel);
        GameObject& flag = widget(w, row, "Flag", {0.0f, 0.5f}, {30.0f, 0.0f}, {40.0f, 28.0f});
        flags.emplace_back(&flag.addComponent<Image>());
        names.emplace_back(&label(w, row, "Name", {0.0f, 0.5f}, {140.0f, 0.0f}, "", 22, {170.0f, 40.0f}));
        kills.emplace_back(&label(w, row, "Kills", {1.0f, 0.5f}, {-150.0f, 0.0f}, "0", 22, {70.0f, 40.0f}));
        deaths.emplace_back(&label(w, row, "Deaths", {1.0f, 0.5f}, {-50.0f, 0.0f}, "0", 22, {70.0f, 40.0f}));
        // Pushed once per pass like the row's flag, name, kills and deaths, so all five lists
        // share the row's index.
        rows.emplace_back(&row);
    }
}

// Fills in the result script, which sits on the screen it controls. Takes the clock by reference,
// so it can run only after buildTeamHud has made one.
void buildCompletionScreen(World& w, GameObject& ui, GameObject& hud, teammatch::DTMManagerScript& match,
                           teammatch::TDMTimeHandlerScript& clock) {
    GameObject& screen = fullScreen(w, ui, "TeamMatchResult", false);
    panel(screen, kPanel);
    auto& result = screen.addComponent<teammatch::TDMVictoryDefeatScript>();
    result.dtmManager = &match;
    GameObject& badge = widget(w, screen, "Outcome", {0.5f, 1.0f}, {0.0f, -70.0f}, {320.0f, 90.0f});
    result.taG = &badge.addComponent<Image>();
    result.tagsSprites = {"tdmVictory", "tdmDefeat", "tdmDraw"};
    // Registers each outcome's sprite at the badge's own size, under the very names the script
    // holds.
    for (const std::string& s : result.tagsSprites) w.service<Sprites>().add(s, {320.0f, 90.0f});
    // The columns' centres are 500 apart and each is 460 wide, so 40 stays free between them.
    buildColumn(w, screen, "TeamA", -250.0f, result.TeamAListHolder, result.TeamAPlayerFlags, result.teamAPlayersName,
                result.teamAPlayerskill, result.teamAPlayersDeaths);
    buildColumn(w, screen, "TeamB", 250.0f, result.TeamBListHolder, result.TeamBPlayerFlags, result.teamBPlayersName,
                result.teamBPlayerskill, result.teamBPlayersDeaths);
    result.teamAtotalKills = &label(w, screen, "TeamATotal", kCentre, {-250.0f, -120.0f}, "0", 40, {200.0f, 50.0f});
    result.teamBtotalKills = &label(w, screen, "TeamBTotal", kCentre, {250.0f, -120.0f}, "0", 40, {200.0f, 50.0f});
    result.timer = &label(w, screen, "AutoContinue", kCentre, {0.0f, -200.0f}, "", 24, {200.0f, 36.0f});
    Button& next = button(w, screen, "BtnNext", {0.5f, 0.0f}, {0.0f, 60.0f}, "Next", false);
    // The listener keeps its own Ref instead of the local reference, so a click that finds the
    // script gone does nothing.
    Ref<teammatch::TDMVictoryDefeatScript> resultRef(&result);
    next.onClick.addListener(result, [resultRef] {
        if (auto* r = resultRef.get()) r->BtnNextTDMMatch();
    });
    result.tBtnNext = &next.gameObject();
    // This one entry also covers the score bar and the kill feed, as both are children of the play
    // HUD.
    result.objToDisable = {&hud};
    // A parent without a "Loading" child is accepted; the script's loadingScreen is then left as
    // it was.
    if (Transform* loading = ui.transform().find("Loading")) result.loadingScreen = &loading->gameObject();
    match.TDMCompletaionScreen = &screen;
    clock.TDMCompletaionScreen = &screen;
}

}  // namespace

// A copy without a "TDMManager" object gets none of the team-match pieces. The player pointer is
// passed on unchecked, so the manager may receive null.
void buildTeamMatchParts(World& w, GameObject& root, GameObject& ui, GameObject& hud, GameObject* player) {
    Transform* managerObject = root.transform().find("TDMManager");
    if (!managerObject) return;
    auto& match = managerObject->gameObject().addComponent<teammatch::DTMManagerScript>();
    match.OwnPlayer = player;
    // These are only template names; registerTeamMatchTemplates is what ties them to the functions
    // that build the soldiers.
    match.TDMEnemies = teamMatchBotTemplates();
    match.companionMembers = teamMatchMateTemplates();
    // The solo kill counter has no place in a match: the scores stand there.
    if (Transform* counter = root.transform().find("GameManager/KillCounter")) match.objToDisable.emplace_back(&counter->gameObject());
    // Null until buildTeamHud sets it, so the dereference below depends on that call coming first.
    teammatch::TDMTimeHandlerScript* clock = nullptr;
    buildTeamHud(w, hud, match, clock);
    buildCompletionScreen(w, ui, hud, match, *clock);
}

}  // namespace scenes
