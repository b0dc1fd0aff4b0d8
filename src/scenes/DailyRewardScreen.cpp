// The daily rewards of "MM": the login calendar of thirty days with its present message and
// countdown, and the daily-reward component's claim panel with the 24-hour countdown, which a new
// player sees at the first run.
#include <array>

#include "levelplay/SimpleTimer.h"
#include "menus/CustomDailyReward.h"
#include "menus/IntegrationDailyRewards.h"
#include "menus/MMHandler.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/DailyReward.h"
#include "platform/ui/Sprite.h"
#include "progress/GameplayStatistic.h"
#include "scenes/MenuWidgets.h"
#include "scenes/TitleMenuParts.h"

namespace scenes {

using namespace platform;

namespace {

// Builds two independent reward screens under the menu's ui object and connects them to the rest
// of the menu. buildDailyRewards makes the calendar and the claim panel first, then a button on
// the home screen that opens the calendar, and finally hands the claim panel to the first-run
// object and activates it. The calendar takes its days from kPresents and the claim panel its
// amounts from kComponentRewards, so changing one table leaves the other screen as it was. The
// plain close and claim listeners hold Refs and check them before use.
constexpr int kCalendarDays = 30;

// What each calendar day shows; the days without a present are plain.
struct CalendarDay {
    int day;  // from 1
    const char* picture;
    // Drawn on the day button and also copied into the entry's rewardString, so one edit changes
    // both.
    const char* text;
};
// The array size must follow the list: an extra entry does not compile, while a missing one leaves
// an entry with day 0, which no calendar day matches.
constexpr std::array<CalendarDay, 9> kPresents = {{
    {1, "coins", "500 Coins"},
    {2, "weapon_CQ16", "CQ16"},
    {3, "coins", "1000 Coins"},
    {4, "coins", "1500 Coins"},
    {5, "coins", "2000 Coins"},
    {6, "coins", "2500 Coins"},
    {7, "weapon_smg", "SMG"},
    {15, "allWeapons", "Every Weapon"},
    {30, "allWeapons", "Every Weapon"},
}};

// The daily-reward component's amounts, day 1 first (day 8 is the heavy machine gun).
const std::vector<DailyReward::Reward> kComponentRewards = {
    {100, "coins"}, {0, "coins"}, {200, "coins"}, {0, "coins"}, {300, "coins"}, {400, "coins"}, {500, "coins"}, {1, "HMG"}};

// Searches from the front, so the first entry wins if a day is listed twice. Null means a plain
// day; otherwise the pointer leads into the constant table and stays valid.
const CalendarDay* presentOf(int day) {
    for (const CalendarDay& p : kPresents)
        if (p.day == day) return &p;
    return nullptr;
}

// One day button: its name, picture, text and (child 3) the claimed mark.
menus::CustomReward dayButton(World& w, GameObject& grid, int day) {
    const CalendarDay* present = presentOf(day);
    // Ten days to a row, three rows, centred on the panel. Day 15 gives column 4 and row 1, so x
    // is (4 - 4.5) * 104 = -52 and y is 110 - 110 = 0; day 1 lands at -468, 110 and day 30 at 468,
    // -110.
    const int column = (day - 1) % 10, row = (day - 1) / 10;
    Button& b = menu::button(w, grid, "Day" + std::to_string(day), present ? "dayPresent" : "dayPlain", "", menu::kCentre,
                             {(static_cast<float>(column) - 4.5f) * 104.0f, 110.0f - static_cast<float>(row) * 110.0f},
                             {96.0f, 100.0f});
    GameObject& o = b.gameObject();
    menu::caption(w, o, "Name", "Day " + std::to_string(day), {0.5f, 1.0f}, {0.0f, -14.0f}, {96.0f, 24.0f}, 16);
    // A plain day gets an empty caption in place of the picture, because the claimed mark is found
    // by its child number: with nothing here, it would move from child 3 to child 2.
    if (present) menu::picture(w, o, "Picture", present->picture, menu::kCentre, {0.0f, 2.0f}, {40.0f, 40.0f});
    else menu::caption(w, o, "Picture", "", menu::kCentre, {0.0f, 0.0f}, {40.0f, 40.0f});
    menu::caption(w, o, "Text", present ? present->text : "", {0.5f, 0.0f}, {0.0f, 14.0f}, {96.0f, 24.0f}, 14);
    menu::picture(w, o, "Claimed", "claimedMark", menu::kCentre, {0.0f, 0.0f}, {60.0f, 60.0f}, false);
    menus::CustomReward entry;
    entry.hasReward = present != nullptr;
    entry.btnComponent = b;
    // A plain day keeps the entry's default image and string, so hasReward has to be checked
    // before they are used.
    if (present) {
        entry.rewardImage = w.service<Sprites>().add(present->picture);
        entry.rewardString = present->text;
    }
    return entry;
}

menus::CustomDailyReward& buildCalendar(World& w, GameObject& ui) {
    GameObject& panel = menu::screen(w, ui, "DailyRewardsPanel", "calendarPanel", false);
    panel.addComponent<AudioSource>().playOnAwake = false;
    AudioClips& clips = w.service<AudioClips>();
    // The component lives on its own object beside the panel, so hiding the panel does not
    // deactivate the calendar logic with it.
    auto& calendar = w.createObject("CustomDailyReward", &ui.transform()).addComponent<menus::CustomDailyReward>();
    calendar.DailyRewardsPanel = panel;
    calendar.Claim_sound = clips.add("claimReward", 0.6f);
    calendar.rewardClip = clips.add("rewardShown", 1.2f);
    calendar.claimedAwardSprite = w.service<Sprites>().add("dayClaimed");
    menu::caption(w, panel, "Title", "DAILY REWARDS", {0.5f, 1.0f}, {0.0f, -120.0f}, {600.0f, 70.0f}, 44);
    // Pushed in day order, so a day's entry is at index day - 1: day 1 is rewards[0] and day 30 is
    // rewards[29].
    for (int day = 1; day <= kCalendarDays; ++day) calendar.rewards.push_back(dayButton(w, panel, day));
    calendar.currentTimer = menu::caption(w, panel, "NextRewardTimer", "", {0.5f, 0.0f}, {0.0f, 150.0f}, {600.0f, 40.0f}, 26);
    Button& close = menu::button(w, panel, "BtnCloseCalendar", "btnBack", "CLOSE", {0.5f, 0.0f}, {0.0f, 80.0f});
    close.onClick.addListener(panel, [p = Ref<GameObject>(&panel)] {
        if (GameObject* o = p.get()) o->setActive(false);
    });
    Button& advance = menu::button(w, panel, "BtnAdvanceDay", "btnSmall", "+1 DAY", {1.0f, 0.0f}, {-120.0f, 80.0f});
    calendar.advanceDayBtn = advance;
    menu::onClick(advance, calendar, [](menus::CustomDailyReward& c) { c.Advanced_One_Day(); });

    // The present message over the calendar.
    GameObject& message = menu::picture(w, panel, "RewardPanel", "rewardMessage", menu::kCentre, {0.0f, 0.0f}, {520.0f, 360.0f}, false)
                              .gameObject();
    calendar.RewardPanel = message;
    calendar.headingTxt = menu::caption(w, message, "Heading", "Daily reward", {0.5f, 1.0f}, {0.0f, -40.0f}, {480.0f, 50.0f}, 34);
    calendar.rewardImg = menu::picture(w, message, "RewardImage", "coins", menu::kCentre, {0.0f, 20.0f}, {120.0f, 120.0f});
    calendar.rewardTxt = menu::caption(w, message, "RewardText", "", menu::kCentre, {0.0f, -70.0f}, {480.0f, 40.0f}, 28);
    calendar.claimButton = menu::button(w, message, "BtnClaimPresent", "btnOk", "CLAIM", {0.5f, 0.0f}, {0.0f, 50.0f});
    // Takes the same spot as the claim button. Its click goes to OnClaimBtnClick, although the
    // calendar knows it as closeBtn; the claim button gets no listener here.
    Button& ok = menu::button(w, message, "BtnPresentOK", "btnOk", "OK", {0.5f, 0.0f}, {0.0f, 50.0f});
    calendar.closeBtn = ok;
    menu::onClick(ok, calendar, [](menus::CustomDailyReward& c) { c.OnClaimBtnClick(); });
    return calendar;
}

// The component's claim panel: the next day's amount, a claim button and the 24-hour countdown.
GameObject& buildClaimPanel(World& w, GameObject& ui) {
    GameObject& panel = menu::screen(w, ui, "DailyRewardClaimPanel", "claimPanel", false);
    auto& component = panel.addComponent<DailyReward>();
    component.rewards = kComponentRewards;
    menu::caption(w, panel, "Title", "DAILY BONUS", {0.5f, 1.0f}, {0.0f, -150.0f}, {600.0f, 70.0f}, 44);
    Text& note = menu::caption(w, panel, "Note", "Come back every day for a bonus", menu::kCentre, {0.0f, 60.0f}, {700.0f, 50.0f}, 28);
    Text& countdown = menu::caption(w, panel, "Countdown", "", menu::kCentre, {0.0f, 0.0f}, {600.0f, 40.0f}, 26);
    // The timer sits on the countdown label's own object and writes to that label, so the two are
    // shown, hidden and destroyed together.
    auto& timer = countdown.gameObject().addComponent<levelplay::SimpleTimer>();
    timer.timerText = countdown;
    timer.stop = false;
    Button& claim = menu::button(w, panel, "BtnClaimDaily", "btnOk", "CLAIM", menu::kCentre, {-130.0f, -100.0f});
    claim.onClick.addListener(panel, [c = Ref<DailyReward>(&component), t = Ref<levelplay::SimpleTimer>(&timer),
                                      n = Ref<Text>(&note)] {
        DailyReward* calendar = c.get();
        if (!calendar) return;
        // Read before claimNext, so that the reward and the note below belong to the day being
        // claimed, even if the claim moves the next day on.
        const int day = calendar->nextDay();
        // A refused claim ends here, leaving the note and the countdown as they were.
        if (!calendar->claimNext()) return;
        const DailyReward::Reward reward = calendar->rewardFor(day);
        // Day 1 with a reward of 100 coins reads "Day 1: 100 coins".
        if (Text* text = n.get()) text->text = "Day " + std::to_string(day) + ": " + std::to_string(reward.amount) + " " + reward.unit;
        if (levelplay::SimpleTimer* countdownTimer = t.get()) countdownTimer->Claim();
    });
    Button& close = menu::button(w, panel, "BtnCloseDaily", "btnBack", "CLOSE", menu::kCentre, {130.0f, -100.0f});
    close.onClick.addListener(panel, [p = Ref<GameObject>(&panel)] {
        if (GameObject* o = p.get()) o->setActive(false);
    });
    w.createObject("DailyRewardsIntegration", &ui.transform()).addComponent<menus::IntegrationDailyRewards>();
    return panel;
}

}  // namespace

void buildDailyRewards(World& w, GameObject& ui, menus::MMHandler& mm) {
    menus::CustomDailyReward& calendar = buildCalendar(w, ui);
    GameObject& claimPanel = buildClaimPanel(w, ui);
    // Without screens, or with a home screen that no longer exists, the button is left out; both
    // reward panels are still built.
    if (!mm.screens.empty())
        if (GameObject* home = mm.screens[menus::MMHandler::kHome].get())
            menu::onClick(menu::button(w, *home, "BtnDailyRewards", "btnCalendar", "DAILY", {0.0f, 0.5f}, {100.0f, 0.0f}, {150.0f, 64.0f}),
                          calendar, [](menus::CustomDailyReward& c) { c.ShowRewardsPanel(); });
    // A new player's first run opens the claim panel; the first run waits for this menu to give it.
    if (auto* firstRun = w.findObjectOfType<progress::GameplayStatistic>(true)) {
        // Must come before the activation: that is what triggers onEnable on the first-run object,
        // and the panel has to be in place by then. The search passes true so that an object still
        // inactive is found.
        firstRun->dailyRewardPanel = claimPanel;
        firstRun->gameObject().setActive(true);
    }
}

}  // namespace scenes
