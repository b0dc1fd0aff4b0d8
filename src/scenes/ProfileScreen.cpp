// The profile screen of "MM": three avatars to pick from, the name field with its length counter,
// and the kills, headshots and rank of the player.
#include <array>

#include "menus/MMHandler.h"
#include "menus/PlayerStatistic.h"
#include "menus/ProfileScreenHandler.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "scenes/MenuWidgets.h"
#include "scenes/TitleMenuParts.h"

namespace scenes {

using namespace platform;

namespace {

constexpr int kAvatars = 3;
constexpr int kNameLimit = 20;

void statistic(World& w, GameObject& profile, const char* name, const char* caption, menus::StatisticType type, float y) {
    menu::caption(w, profile, std::string(name) + "Caption", caption, {1.0f, 0.5f}, {-330.0f, y}, {200.0f, 40.0f}, 24);
    auto& value = menu::caption(w, profile, name, "0", {1.0f, 0.5f}, {-170.0f, y}, {120.0f, 40.0f}, 28);
    auto& statistic = value.gameObject().addComponent<menus::PlayerStatistic>();
    statistic.statisticType = type;
    statistic.textReference = value;
}

}  // namespace

void buildProfileScreen(World& w, GameObject& profile, menus::MMHandler&) {
    auto& handler = profile.addComponent<menus::ProfileScreenHandler>();

    // The avatars to pick from, under the name, each with its selection mark.
    for (int i = 0; i < kAvatars; ++i) {
        const std::string pictureName = "playerIcon_" + std::to_string(i);
        Button& avatar = menu::button(w, profile, "BtnAvatar" + std::to_string(i), pictureName.c_str(), "", {0.0f, 0.5f},
                                      {140.0f + static_cast<float>(i) * 120.0f, -80.0f}, {90.0f, 90.0f});
        handler.isSelectedPlayerIcon.emplace_back(
            &menu::picture(w, avatar.gameObject(), "Selected", "avatarSelected", {0.5f, 0.0f}, {0.0f, -8.0f}, {90.0f, 8.0f}, false)
                 .gameObject());
        menu::onClick(avatar, handler, [i](menus::ProfileScreenHandler& h) { h.OnBtnPlayerIconClick(i); });
    }

    // The name: as shown, the field that edits it and its length counter.
    auto& tag = menu::caption<RichText>(w, profile, "PlayerNameTag", "", {0.0f, 0.5f}, {260.0f, 120.0f}, {360.0f, 50.0f}, 32);
    tag.richText = false;  // a typed name is plain text, never markup
    handler.PlayerNameTag = tag;
    GameObject& fieldObject = menu::picture(w, profile, "PlayerNameField", "nameField", {0.0f, 0.5f}, {260.0f, 50.0f}, {360.0f, 56.0f})
                                  .gameObject();
    auto& field = fieldObject.addComponent<InputField>();
    field.setCharacterLimit(kNameLimit);
    field.placeholder = "Your name";
    handler.playerNameIF = field;
    handler.IFLengthCounter = menu::caption(w, profile, "NameLength", "", {0.0f, 0.5f}, {260.0f, -5.0f}, {360.0f, 30.0f}, 20);
    Ref<menus::ProfileScreenHandler> ref(&handler);
    field.onValueChanged.addListener(handler, [ref](const std::string&) {
        if (menus::ProfileScreenHandler* h = ref.get()) h->UpdateTextLength();
    });

    // The lifetime statistics.
    statistic(w, profile, "Kills", "Kills", menus::StatisticType::KILLS, 120.0f);
    statistic(w, profile, "Headshots", "Headshots", menus::StatisticType::HEADSHOT, 70.0f);
    statistic(w, profile, "Rank", "Rank", menus::StatisticType::RANK, 20.0f);
}

}  // namespace scenes
