// The play selection "MM2": the modes, the four maps and the level screens of every mode.
#include <string>
#include <vector>

#include "menus/LevelSelectionAlienMode.h"
#include "menus/LevelSelectionHandler.h"
#include "menus/MMHandler.h"
#include "menus/MOdeUnlockingScript.h"
#include "menus/TDMLevelSelectionHandler.h"
#include "progress/SavedKeys.h"
#include "scenes/LevelBoot.h"
#include "scenes/MenuScenes.h"
#include "scenes/MenuWidgets.h"
#include "scenes/TeamRosterScreen.h"
#include "scenes/TitleMenuWalkSet.h"
#include "words/GameMode.h"
#include "words/SceneNames.h"

namespace scenes {

using namespace platform;
using menus::MMHandler;
using words::GameMode;

namespace {

// Builds the play selection's screens at once under one canvas; MMHandler then shows and hides
// them through its `screens` list, indexed by the screen constants. A mode click leads to the maps
// or, for the team match, straight to its levels. A map click closes the level screens and hands
// the map's number to MMHandler, and a level click goes to the handler on that level screen.
// MMHandler and the solo, robot invasion and survival handlers share one note and one loading
// screen, which are attached after the screens are built.
constexpr int kMapCount = 4;
constexpr int kLevelColumns = 10;

// The level screens sit under the row of maps.
constexpr float kLevelGridTop = 90.0f;

// A level button with its children at their fixed places: 0 the name or number, 1 the lock,
// 2 the highlighter, 3 the frame, 4 and 5 the locked and open looks, 6 the survival badge.
Button& levelButton(World& w, GameObject& screen, int position, const std::string& label) {
    // Position 0 lands at x -504 and position 9 at 504; position 10 starts the second row at x
    // -504 and y 20. Buttons are 100 by 60 on steps of 112 and 70, so gaps of 12 and 10 remain.
    const float x = (static_cast<float>(position % kLevelColumns) - 4.5f) * 112.0f;
    const float y = kLevelGridTop - static_cast<float>(position / kLevelColumns) * 70.0f;
    // The text is left empty so that the button adds no caption of its own; the rich-text name
    // below has to be child 0.
    Button& b = menu::button(w, screen, "BtnLevel" + std::to_string(position), "btnLevel", "", menu::kCentre, {x, y},
                             {100.0f, 60.0f});
    GameObject& o = b.gameObject();
    menu::caption<RichText>(w, o, "Name", label, menu::kCentre, {0.0f, 0.0f}, {100.0f, 40.0f}, 20);
    // Small marks around the name, so that it stays readable.
    struct Part {
        const char* name;
        const char* pictureName;
        Vec2 anchor, position, size;
        bool active;
    };
    // The order of this list fixes the child numbers 1 to 5, so a new part must not be put before
    // or between them. The button starts with its locked marks showing and the highlighter and
    // open look hidden.
    for (const Part& p : {Part{"Lock", "levelLock", {0.0f, 1.0f}, {12.0f, -12.0f}, {22.0f, 22.0f}, true},
                          Part{"Highlighter", "levelHighlighter", {0.5f, 0.0f}, {0.0f, 3.0f}, {100.0f, 6.0f}, false},
                          Part{"Frame", "levelFrame", {0.5f, 1.0f}, {0.0f, -2.0f}, {100.0f, 4.0f}, true},
                          Part{"LockedLook", "levelLocked", {0.0f, 0.0f}, {8.0f, 8.0f}, {10.0f, 10.0f}, true},
                          Part{"OpenLook", "levelOpen", {0.0f, 0.0f}, {8.0f, 8.0f}, {10.0f, 10.0f}, false}})
        menu::picture(w, o, p.name, p.pictureName, p.anchor, p.position, p.size, p.active).raycastTarget = false;
    // The badge is made after the list so that it becomes child 6.
    Image& badge = menu::picture(w, o, "Badge", "survivalBadge", {1.0f, 1.0f}, {-12.0f, -12.0f}, {28.0f, 28.0f}, false);
    badge.raycastTarget = false;
    // Inside the badge the icon comes first and the place caption second, so they are its children
    // 0 and 1.
    menu::picture(w, badge.gameObject(), "BadgeIcon", "survivalBadgeIcon", menu::kCentre, {0.0f, 0.0f}, {28.0f, 28.0f})
        .raycastTarget = false;
    menu::caption(w, badge.gameObject(), "Place", "", menu::kCentre, {0.0f, 0.0f}, {28.0f, 28.0f}, 16);
    return b;
}

GameObject& levelScreen(World& w, GameObject& ui, const char* name, const char* title) {
    GameObject& screen = menu::screen(w, ui, name, "levelPanel", false);
    // The panel fills the whole canvas while the row of maps stays in use, so it must not catch
    // taps meant for the map buttons.
    screen.getComponent<Image>()->raycastTarget = false;
    menu::caption(w, screen, "Title", title, menu::kCentre, {0.0f, 150.0f}, {600.0f, 50.0f}, 30);
    return screen;
}

// Screen 3 (solo and bomb defusal), 10 (robot invasion) or 11 (survival): `count` buttons, each
// starting level position + `firstLevel` of the handler `T`.
template <class T>
T& buildLevelScreen(World& w, GameObject& ui, MMHandler& mm, const char* name, const char* title, int count,
                    int firstLevel, const std::vector<std::string>& envName) {
    GameObject& screen = levelScreen(w, ui, name, title);
    auto& handler = screen.addComponent<T>();
    handler.envName = envName;
    for (int i = 0; i < count; ++i) {
        Button& b = levelButton(w, screen, i, std::to_string(i + 1));
        // The first level alone starts out clickable. The handler gets the buttons in level order,
        // so an index in btnLevels is the button's position on the screen.
        b.interactable = i == 0;
        handler.btnLevels.push_back(b);
        // The label counts from 1 on each screen, while the click sends the level's own number.
        // With a firstLevel of 5, the third button shows 3 and sends 7.
        const int level = i + firstLevel;
        menu::onClick(b, mm, [](MMHandler& m) { m.BtnLevelClicklSFX(); });
        menu::onClick(b, handler, [level](T& h) { h.BtnOnLevelClick(level); });
    }
    return handler;
}

// Screen 8: the team-match levels, handing over to the team set-up.
void buildTeamMatchScreen(World& w, GameObject& ui, MMHandler& mm, int count) {
    GameObject& screen = levelScreen(w, ui, "TeamMatchLevels", "TEAM MATCH");
    // Undoes the setting made by levelScreen: this screen opens without the map row, so its panel
    // can take the taps that miss a button.
    screen.getComponent<Image>()->raycastTarget = true;
    auto& tdm = screen.addComponent<menus::TDMLevelSelectionHandler>();
    GameObject& teams = buildTeamRosterScreen(w, ui);
    // BACK looks the team set-up up by name at the time of the click and skips hiding it when it
    // isn't found; the team-match levels are shown either way.
    menu::onClick(menu::button(w, teams, "BtnBack", "btnBack", "BACK", menu::kCentre, {-200.0f, -250.0f}), mm, [](MMHandler& m) {
        m.BtnBackSFX();
        if (GameObject* t = m.world().find("TeamSetUp")) t->setActive(false);
        m.setScreen(MMHandler::kTeamMatchLevels, true);
    });
    tdm.teamAssigningScreen = teams;
    for (int i = 0; i < count; ++i) {
        Button& b = levelButton(w, screen, i, std::to_string(i + 1));
        // Here even the first button starts locked, unlike on the other level screens.
        b.interactable = false;
        tdm.btnLevls.push_back(b);
        // The levels go round the four maps in turn: level index 5 gets map 1, and index 8 is back
        // at map 0.
        const int map = i % kMapCount;
        // The level is set before the map click, so btnOnTdmLevelClick runs with the new choice
        // already in place.
        menu::onClick(b, tdm, [i, map](menus::TDMLevelSelectionHandler& h) {
            h.SetLevelID(i);
            h.btnOnTdmLevelClick(map);
        });
    }
    mm.screens[MMHandler::kTeamMatchLevels] = screen;
}

// Screen 5: the modes; the robot invasion and bomb defusal open with their saved flags.
void buildModes(World& w, GameObject& ui, MMHandler& mm) {
    // The scene opens on this screen; the maps and the level screens start hidden.
    GameObject& modes = menu::screen(w, ui, "ModeSelection", "modePanel", true);
    menu::caption(w, modes, "Title", "SELECT MODE", {0.5f, 1.0f}, {0.0f, -140.0f}, {600.0f, 70.0f}, 44);
    struct Mode {
        const char* name;
        const char* caption;
        GameMode mode;
        // Null means that the mode is open from the start and gets no lock.
        const char* unlockKey;
    };
    const Mode list[] = {{"BtnSolo", "SOLO", GameMode::Solo, nullptr},
                         {"BtnTeamMatch", "TEAM MATCH", GameMode::TeamMatch, nullptr},
                         {"BtnRobotInvasion", "ROBOT INVASION", GameMode::RobotInvasion, progress::keys::TerroristRobot},
                         {"BtnBombDefusal", "BOMB DEFUSAL", GameMode::BombDefusal, progress::keys::BombDefusal},
                         {"BtnSurvival", "SURVIVAL", GameMode::Survival, nullptr}};
    for (size_t i = 0; i < std::size(list); ++i) {
        const Mode& m = list[i];
        // Five buttons, 220 wide, stand 240 apart around the centre, from x -480 to 480. Another
        // mode would need a new middle value in place of 2.
        const float x = (static_cast<float>(i) - 2.0f) * 240.0f;
        Button& b = menu::button(w, modes, m.name, "btnMode", m.caption, menu::kCentre, {x, 0.0f}, {220.0f, 160.0f});
        const int number = words::modeNumber(m.mode);
        // The number is captured by value because `list` is a local array that no longer exists
        // when the click comes.
        menu::onClick(b, mm, [number](MMHandler& menu) {
            menu.BtnModeSelectButtonClick();
            menu.setScreen(MMHandler::kModeSelection, false);
            // The team match skips the map screen, since its level buttons carry their own map
            // numbers.
            if (words::gameMode(number) == GameMode::TeamMatch) {
                menu.SetModeID(number);
                menu.setScreen(MMHandler::kTeamMatchLevels, true);
                return;
            }
            menu.setScreen(MMHandler::kMapSelection, true);
            menu.SetModeID(number);
        });
        if (!m.unlockKey) continue;
        // The button stays disabled until it is opened from the saved key; the unlocking component
        // holds both the button and the lock picture for that.
        b.interactable = false;
        auto& unlock = b.gameObject().addComponent<menus::MOdeUnlockingScript>();
        unlock.unlockKeys = {m.unlockKey};
        unlock.numberChecking = 0;
        unlock.btn = b;
        unlock.hidingObject = menu::picture(w, b.gameObject(), "Lock", "modeLock", menu::kCentre, {0.0f, -50.0f}, {48.0f, 48.0f})
                                  .gameObject();
    }
    mm.screens[MMHandler::kModeSelection] = modes;
}

// Screen 2: the four maps over the level screens.
void buildMaps(World& w, GameObject& ui, MMHandler& mm) {
    GameObject& maps = menu::screen(w, ui, "MapSelection", "mapPanel", false);
    for (int i = 0; i < kMapCount; ++i) {
        const float x = (static_cast<float>(i) - 1.5f) * 280.0f;
        // The picture name is a temporary string that lives until the end of this statement, so
        // its pointer is good for the call alone.
        Button& b = menu::button(w, maps, "BtnMap" + std::to_string(i), ("map_" + std::to_string(i)).c_str(),
                                 "MAP " + std::to_string(i + 1), {0.5f, 1.0f}, {x, -150.0f}, {250.0f, 100.0f});
        // btnEnv and btnEnvLock are filled side by side, so the same index gives a map's button
        // and its lock.
        mm.btnEnv.push_back(b.gameObject());
        mm.btnEnvLock.push_back(
            menu::picture(w, b.gameObject(), "Lock", "mapLock", {1.0f, 1.0f}, {-20.0f, -20.0f}, {32.0f, 32.0f}).gameObject());
        menu::onClick(b, mm, [i](MMHandler& m) {
            m.BtnEnvClickSFX();
            // The level screen opens again for the new map.
            for (int s : {MMHandler::kLevelSelection, MMHandler::kRobotInvasionLevels, MMHandler::kSurvivalLevels}) m.setScreen(s, false);
            // The map number goes in first, so OnEnvSelectionClick works with the map just tapped.
            m.OnEnvClick(i);
            m.OnEnvSelectionClick();
        });
    }
    mm.screens[MMHandler::kMapSelection] = maps;
}

void buildPlaySelection(World& w) {
    // The ads manager has to exist before the next call, which searches the scene for it.
    makeMenuRunObjects(w);
    setMenuFirstSkips(w, false, true);
    GameObject& ui = menu::canvas(w, "MM2Canvas");
    menu::picture(w, ui, "Background", "mm2Background", menu::kCentre, {0.0f, 0.0f}, {1280.0f, 720.0f}).raycastTarget = false;
    GameObject& menuObject = w.createObject("MMHandler", &ui.transform());
    auto& mm = menuObject.addComponent<MMHandler>();
    // The builders write their screens by index, so the list needs its full size first. Twelve
    // entries allow indexes 0 to 11, and the survival screen takes the last.
    mm.screens.resize(12);
    buildModes(w, ui, mm);
    buildMaps(w, ui, mm);
    const LevelNumbers solo = levelNumbers(words::modeNumber(GameMode::Solo));
    const LevelNumbers survival = levelNumbers(words::modeNumber(GameMode::Survival));
    const LevelNumbers teamMatch = levelNumbers(words::modeNumber(GameMode::TeamMatch));
    // Both ends of the range count: levels 3 to 12 would give 10 buttons.
    const int soloCount = solo.last - solo.first + 1;
    auto& levels = buildLevelScreen<menus::LevelSelectionHandler>(w, ui, mm, "LevelSelection", "LEVELS", soloCount, solo.first,
                                                                  levelSceneNames());
    mm.screens[MMHandler::kLevelSelection] = levels.gameObject();
    // The robot invasion shares the solo level numbers and scene names but has a handler type of
    // its own.
    auto& robots = buildLevelScreen<menus::LevelSelectionAlienMode>(w, ui, mm, "RobotInvasionLevels", "ROBOT INVASION",
                                                                    soloCount, solo.first, levelSceneNames());
    mm.screens[MMHandler::kRobotInvasionLevels] = robots.gameObject();
    // Survival reuses the solo handler type. Its scene is the same for every map, so the name is
    // repeated once per map to keep the list as long as the map row.
    auto& survivalLevels = buildLevelScreen<menus::LevelSelectionHandler>(
        w, ui, mm, "SurvivalLevels", "SURVIVAL", survival.last - survival.first + 1, survival.first,
        std::vector<std::string>(kMapCount, words::kSurvivalScene));
    mm.screens[MMHandler::kSurvivalLevels] = survivalLevels.gameObject();
    buildTeamMatchScreen(w, ui, mm, teamMatch.last - teamMatch.first + 1);

    GameObject& bar = menu::picture(w, ui, "TopBar", "topBar", {0.5f, 1.0f}, {0.0f, -40.0f}, {1280.0f, 80.0f}).gameObject();
    menu::onClick(menu::button(w, bar, "BtnBack", "btnBack", "BACK", {0.0f, 0.5f}, {90.0f, 0.0f}, {150.0f, 56.0f}), mm,
                  [](MMHandler& m) {
                      m.BtnBackSFX();
                      m.OnBtnBackClick();
                  });
    menu::picture(w, bar, "CoinIcon", "coinIcon", {1.0f, 0.5f}, {-200.0f, 0.0f}, {44.0f, 44.0f});
    mm.coinsCounter = menu::caption<RichText>(w, bar, "CoinsCounter", "0", {1.0f, 0.5f}, {-100.0f, 0.0f}, {150.0f, 50.0f}, 30);
    menus::SceneNote& note = menu::sceneNote(w, ui);
    mm.sceneNote = note;
    levels.sceneNote = note;
    robots.sceneNote = note;
    survivalLevels.sceneNote = note;
    mm.loadingScreen = menu::loadingScreen(w, ui);
    // The loop takes the addresses of the three members and points them at one loading screen; it
    // compiles only while they have the same type.
    for (auto* screen : {&levels.loadingScreen, &robots.loadingScreen, &survivalLevels.loadingScreen}) *screen = mm.loadingScreen;
    // The hands find the map and level buttons by path, so this call must follow the building of
    // those screens.
    addPlaySelectionHands(w);
}

}  // namespace

void registerPlaySelection(World& world) { world.registerScene(words::kPlaySelectionScene, buildPlaySelection); }

}  // namespace scenes
