// The game's own login calendar: counted from the day of the first start, it gives a fixed present
// on days 1 to 7, 15 and 30, once each, and counts down to the next one.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/services/DateText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace menus {

// One calendar day, as the scene sets it.
struct CustomReward {
    bool hasReward = false;                      // the day has a present
    bool rewardClaimed = false;
    platform::Ref<platform::Button> btnComponent;  // the day's button; its child 3 is the claimed mark
    platform::Sprite rewardImage;
    std::string rewardString;
};

class CustomDailyReward : public platform::Behaviour {
public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using TimeSpan = std::chrono::system_clock::duration;

    platform::Sprite claimedAwardSprite;
    std::vector<CustomReward> rewards;  // day 1 first
    static platform::WallTime startDate;
    static platform::WallTime today;
    static TimeSpan debugTime;  // the simulated time of the test mode
    ObjectRef DailyRewardsPanel;  // with an audio source
    platform::Ref<platform::Button> closeBtn;
    platform::Ref<platform::Button> claimButton;
    platform::AudioClip Claim_sound;
    ObjectRef RewardPanel;
    platform::Ref<platform::Text> headingTxt;
    platform::Ref<platform::Image> rewardImg;
    platform::Ref<platform::Text> rewardTxt;
    platform::AudioClip rewardClip;
    platform::Ref<platform::Text> currentTimer;
    bool debugMode = false;
    platform::Ref<platform::Button> advanceDayBtn;

    void OnClaimBtnClick();
    void OnCloseBtnClick() {}
    void ShowRewardsPanel();
    void Advanced_One_Day();

    // The countdown's text for the time left until the next present.
    static std::string countdownText(TimeSpan left);

private:
    void onStart() override;
    void onUpdate() override;
    // The day index of now, counted from the first start; false when the stored first start cannot
    // be read or the clock reads before it.
    bool countDays(int& day);
    void checkDay(int day);
    void giveReward(int day);
    // Steps 2 and 3 of a present; false for a day whose present has no effect.
    bool applyPresent(int day);

    TimeSpan elapsed{};
    int currentReward = -1;  // index of the day being handled
    bool calendarRead = false;  // the first start was read or written at this start
};

}  // namespace menus
