// The login calendar.
#include "menus/CustomDailyReward.h"

#include <cstdio>

#include "menus/MMHandler.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/services/PreferenceStore.h"
#include "progress/SavedKeys.h"

namespace menus {

using namespace std::chrono;
namespace keys = progress::keys;

// Counts whole days from the saved first start and gives the present of the current day, once per
// day index. At start the claimed looks are restored and the start date is read or written before
// countDays and checkDay run; giveReward then opens the calendar, applies the present and saves
// the time of receipt. That saved time feeds the countdown, which is redrawn each frame. Only the
// current index is checked, so a day on which the game was not started is not made up later.
platform::WallTime CustomDailyReward::startDate{};
platform::WallTime CustomDailyReward::today{};
CustomDailyReward::TimeSpan CustomDailyReward::debugTime{};

namespace {

constexpr hours kBetweenRewards{24};

void show(const platform::Ref<platform::GameObject>& o, bool on) {
    if (platform::GameObject* g = o.get()) g->setActive(on);
}

platform::AudioSource* sourceOf(const platform::Ref<platform::GameObject>& o) {
    platform::GameObject* g = o.get();
    return g ? g->getComponent<platform::AudioSource>() : nullptr;
}

}  // namespace

std::string CustomDailyReward::countdownText(TimeSpan left) {
    // Once the day has passed the countdown rests at zero.
    const seconds s = left > TimeSpan::zero() ? floor<seconds>(left) : seconds::zero();
    // Fractions are floored, so 1.9 seconds left reads as 1. Hours do not wrap at 24: 90061
    // seconds print as 25:01:01.
    const long long total = s.count();
    char text[64];
    std::snprintf(text, sizeof text, "Next reward in: %02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

void CustomDailyReward::onStart() {
    platform::PreferenceStore& store = platform::prefs();
    // 1. The test-mode button.
    if (platform::Button* advance = advanceDayBtn.get()) advance->gameObject().setActive(debugMode);
    // 2. The buttons of the message.
    platform::Ref<CustomDailyReward> self(this);
    if (platform::Button* claim = claimButton.get()) {
        claim->gameObject().setActive(false);
        // The listener holds a Ref and checks it at the click, so a click after this component is
        // gone does nothing.
        claim->onClick.addListener(*this, [self] {
            if (CustomDailyReward* c = self.get()) c->OnClaimBtnClick();
        });
    }
    if (platform::Button* close = closeBtn.get())
        close->onClick.addListener(*this, [self] {
            if (CustomDailyReward* c = self.get()) c->OnCloseBtnClick();
        });
    // 3. The days given before.
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (store.getInt(keys::RewardGiven(static_cast<int>(i))) != 1) continue;
        CustomReward& day = rewards[i];
        // Both the claimed picture and rewardClaimed depend on the button; a given day without one
        // keeps rewardClaimed false here.
        if (platform::Button* button = day.btnComponent.get()) {
            if (auto* picture = button->gameObject().getComponent<platform::Image>()) picture->sprite = claimedAwardSprite;
            day.rewardClaimed = true;
        }
    }
    // 4. The first start. A stored date that cannot be read leaves the calendar out for this start
    // and the key as it is.
    if (store.hasKey(keys::DateInitialized)) {
        const std::optional<platform::WallTime> stored = platform::parseDate(store.getString(keys::DateInitialized));
        if (!stored) {
            world().log().warning("login calendar: \"" + store.getString(keys::DateInitialized) +
                                  "\" under DateInitialized is not a date; the calendar is skipped this start");
            // Leaving here keeps calendarRead false, so countDays also refuses a later call from
            // Advanced_One_Day.
            return;
        }
        startDate = *stored;
    } else {
        startDate = world().clock().now();
        // Written only while the key is missing, so later starts keep counting from the same
        // moment.
        store.setString(keys::DateInitialized, platform::formatDate(startDate));
    }
    calendarRead = true;
    // 5 and 6. Today's present.
    int day = 0;
    if (countDays(day)) checkDay(day);
}

bool CustomDailyReward::countDays(int& day) {
    if (!calendarRead) return false;
    today = world().clock().now();
    elapsed = today - startDate;
    // A clock set back before the first start counts no day at all.
    if (elapsed < TimeSpan::zero()) return false;
    // The index is zero-based and floored: 47 hours after the first start gives 1, which is
    // calendar day 2. Test mode counts debugTime instead, but the check above still looks at the
    // real elapsed time.
    day = static_cast<int>(floor<days>(debugMode ? debugTime : elapsed).count());
    return true;
}

void CustomDailyReward::checkDay(int day) {
    // Once the calendar has run past its last entry nothing is given; it does not start over.
    if (day < 0 || day >= static_cast<int>(rewards.size())) return;
    const CustomReward& entry = rewards[static_cast<size_t>(day)];
    platform::PreferenceStore& store = platform::prefs();
    if (!entry.hasReward || store.getInt(keys::RewardGiven(day)) == 1) return;
    // The flag is written before the present is handed out, so another start on the same day stops
    // at the check above.
    store.setInt(keys::RewardGiven(day), 1);
    giveReward(day);
}

// Turns the zero-based index into a calendar day and writes what that day gives; index 14, for
// example, reaches case 15 and sets every listed weapon key to 1. For a day without a case it
// returns false, and giveReward then skips the time of receipt and the message.
bool CustomDailyReward::applyPresent(int day) {
    platform::PreferenceStore& store = platform::prefs();
    // Coins are saved at once; the main menu, when it is there, shows them too.
    auto coins = [&store](int amount) {
        if (MMHandler* menu = MMHandler::instance.get())
            menu->AddCoins(amount);
        else
            store.setInt(keys::haveCoins, store.getInt(keys::haveCoins) + amount);
    };
    auto heading = [this](int dayNumber) {
        if (platform::Text* h = headingTxt.get()) h->text = "Day " + std::to_string(dayNumber) + " reward";
    };
    switch (day + 1) {
        case 1: coins(500); break;  // the scene's heading stays
        case 2: store.setInt(keys::CQ16, 1); heading(2); break;
        case 3: coins(1000); heading(3); break;
        case 4: coins(1500); heading(4); break;
        case 5: coins(2000); heading(5); break;
        case 6: coins(2500); heading(6); break;
        case 7: store.setInt(keys::smg, 1); heading(7); break;
        case 15:
        case 30:
            for (const char* weapon : keys::weapons) store.setInt(weapon, 1);
            heading(day + 1);
            break;
        default: return false;
    }
    return true;
}

void CustomDailyReward::giveReward(int day) {
    // 1. The calendar opens with its sound.
    currentReward = day;
    // Indexed without a check of its own: checkDay, which calls this, has already ruled out days
    // outside the list.
    CustomReward& entry = rewards[static_cast<size_t>(day)];
    show(DailyRewardsPanel, true);
    if (platform::AudioSource* source = sourceOf(DailyRewardsPanel)) source->playOneShot(Claim_sound);
    // 2. The present.
    if (applyPresent(day)) {
        // 3. The countdown to the next one starts now.
        platform::prefs().setString(keys::ReceivedDate, platform::formatDate(world().clock().now()));
        // 4. The message.
        if (platform::Image* picture = rewardImg.get()) picture->sprite = entry.rewardImage;
        if (platform::Text* text = rewardTxt.get()) text->text = entry.rewardString;
        show(RewardPanel, true);
        if (platform::AudioSource* source = sourceOf(DailyRewardsPanel)) source->playOneShot(rewardClip);
    }
    // 5.
    entry.rewardClaimed = true;
}

// The present was already saved by giveReward, so the click only shows the claimed mark on the
// day's button and hides the message. currentReward is -1 until a present has been handled, and
// then no mark is touched.
void CustomDailyReward::OnClaimBtnClick() {
    if (currentReward >= 0 && currentReward < static_cast<int>(rewards.size()))
        if (platform::Button* button = rewards[static_cast<size_t>(currentReward)].btnComponent.get())
            if (platform::Transform* mark = button->transform().child(3)) mark->gameObject().setActive(true);
    show(RewardPanel, false);
}

void CustomDailyReward::ShowRewardsPanel() { show(DailyRewardsPanel, true); }

void CustomDailyReward::Advanced_One_Day() {
    // The test time is static, so it outlives this component but is back at zero when the game is
    // started anew.
    debugTime += days(1);
    world().log().info("login calendar: test time is now " +
                       std::to_string(floor<days>(debugTime).count()) + " days on");
    int day = 0;
    if (countDays(day)) checkDay(day);
}

void CustomDailyReward::onUpdate() {
    platform::Text* timer = currentTimer.get();
    if (!timer) return;
    // No present yet (or none that can be read): nothing to count down to.
    const std::optional<platform::WallTime> received = platform::parseDate(platform::prefs().getString(keys::ReceivedDate));
    if (!received) {
        timer->text.clear();
        return;
    }
    // With a present received at 10:00 and the clock at 16:30, 24 hours minus 6.5 leaves 17:30:00.
    // Test time is taken off too, so one simulated day brings the countdown to zero.
    timer->text = countdownText(*received + kBetweenRewards - world().clock().now() - debugTime);
}

}  // namespace menus
