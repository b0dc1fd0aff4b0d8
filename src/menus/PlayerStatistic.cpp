// A lifetime statistics label.
#include "menus/PlayerStatistic.h"

#include "platform/services/PreferenceStore.h"
#include "progress/SavedKeys.h"

namespace menus {

namespace keys = progress::keys;

// Reads the saved number chosen by statisticType afresh at each enabling and writes it to the
// label; without a label nothing is read. Only the rank is converted: a saved 27 shows 27 / 10 + 1
// = 3.
void PlayerStatistic::onEnable() {
    platform::Text* label = textReference.get();
    if (!label) return;
    const platform::PreferenceStore& store = platform::prefs();
    int value = 0;
    switch (statisticType) {
        case StatisticType::KILLS: value = store.getInt(keys::totalKills); break;
        case StatisticType::HEADSHOT: value = store.getInt(keys::totalHeadshots); break;
        case StatisticType::RANK: value = rankOf(store.getInt(keys::playerRank)); break;
    }
    label->text = std::to_string(value);
}

}  // namespace menus
