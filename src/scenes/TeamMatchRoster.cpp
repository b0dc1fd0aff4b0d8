// The team match's roster pool.
#include "scenes/TeamMatchRoster.h"

#include "platform/core/World.h"
#include "platform/services/PreferenceStore.h"
#include "progress/MMStatsHolder.h"
#include "progress/SavedKeys.h"

namespace scenes {

// Holds a pool of eight flag names and ten bots and draws a match's two teams from it. Both pools
// are built on their first call and shared by reference afterwards; building the bots calls
// teamMatchFlags(), so the flags are ready whichever is asked for first. A draw empties the
// holder's four lists and refills them in step, so one index in a team's names and flags means the
// same member.
const std::vector<std::string>& teamMatchFlags() {
    static const std::vector<std::string> flags = {"flagBlue", "flagRed", "flagGreen", "flagGold",
                                                   "flagBlack", "flagWhite", "flagStripes", "flagStar"};
    return flags;
}

const std::vector<teammatch::PlayerInfo>& teamMatchBots() {
    static const std::vector<teammatch::PlayerInfo> bots = [] {
        struct Bot {
            const char* name;
            // An index into teamMatchFlags(), used unchecked, so it must stay from 0 to 7: Viper's
            // 1 is "flagRed".
            int flag, kills, deaths;
        };
        const Bot list[] = {{"Viper", 1, 312, 140},   {"Nomad", 2, 198, 201}, {"Havoc", 3, 455, 230},
                            {"Ghost", 4, 120, 96},    {"Rook", 5, 87, 110},   {"Falcon", 6, 264, 180},
                            {"Sable", 7, 341, 299},   {"Ironside", 0, 150, 77}, {"Kestrel", 2, 402, 318},
                            {"Drift", 5, 59, 61}};
        std::vector<teammatch::PlayerInfo> out;
        for (const Bot& b : list) {
            teammatch::PlayerInfo p;
            // The size before the push serves as the number, so Viper gets 0 and Drift 9.
            p.FillInfo(static_cast<int>(out.size()), b.name, teamMatchFlags()[static_cast<size_t>(b.flag)], b.kills,
                       b.deaths);
            out.push_back(p);
        }
        return out;
    }();
    return bots;
}

void drawDirectStartRoster(progress::MMStatsHolder& holder) {
    platform::Random& random = holder.world().random();
    const auto& bots = teamMatchBots();
    // Draws do not remove a bot from the pool, so the same one can turn up twice, even on both
    // teams.
    auto draw = [&] { return bots[static_cast<size_t>(random.range(0, static_cast<int>(bots.size())))]; };
    holder.TeamANames.clear();
    holder.TeamAFlagSprites.clear();
    holder.TeamBNames.clear();
    holder.TeamBFlagSprites.clear();
    const int flag = platform::prefs().getInt(progress::keys::SelectedFlagID);
    const auto& flags = teamMatchFlags();
    for (int i = 0; i < 4; ++i) {
        if (i == 1) {
            holder.TeamANames.push_back(platform::prefs().getString(progress::keys::PlayerName));
            // A stored flag outside the list falls back to the first: -1 or 8 gives "flagBlue".
            holder.TeamAFlagSprites.push_back(flags[flag >= 0 && flag < static_cast<int>(flags.size()) ? static_cast<size_t>(flag) : 0]);
            continue;
        }
        // One copy supplies both name and flag, so they belong to the same bot.
        const teammatch::PlayerInfo bot = draw();
        holder.TeamANames.push_back(bot.playerName);
        holder.TeamAFlagSprites.push_back(bot.playerFlagSprite);
    }
    for (int j = 0; j < 4; ++j) {
        const teammatch::PlayerInfo bot = draw();
        holder.TeamBNames.push_back(bot.playerName);
        holder.TeamBFlagSprites.push_back(bot.playerFlagSprite);
    }
}

}  // namespace scenes
