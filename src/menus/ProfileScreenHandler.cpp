// The profile screen.
#include "menus/ProfileScreenHandler.h"

#include "menus/MMHandler.h"
#include "platform/core/Utf8.h"
#include "platform/services/PreferenceStore.h"
#include "progress/SavedKeys.h"

namespace menus {

namespace keys = progress::keys;

namespace {

// Moves the avatar and the name between the saved preferences and the screen. Opening fills the
// mark, the name tag and the input field; a click saves the avatar and closing saves the name.
// Each of these ends up in refreshMenuAvatars, which has the title menu set its icon again if the
// menu exists.
void refreshMenuAvatars() {
    if (MMHandler* menu = MMHandler::instance.get()) menu->SetPlayerMIcon();
}

}  // namespace

void ProfileScreenHandler::showName(const std::string& name) {
    if (platform::RichText* tag = PlayerNameTag.get()) {
        tag->richText = false;
        tag->text = name;
    }
}

void ProfileScreenHandler::onEnable() {
    platform::PreferenceStore& store = platform::prefs();
    // Goes through the click handler so that the saved avatar is marked the same way as a clicked
    // one; the same id is simply written back.
    OnBtnPlayerIconClick(store.getInt(keys::playerIconID));
    showName(store.getString(keys::PlayerName));
    // The field copies the tag, so showName has to run before this.
    if (platform::InputField* field = playerNameIF.get())
        if (platform::RichText* tag = PlayerNameTag.get()) field->setText(tag->text);
}

void ProfileScreenHandler::OnBtnPlayerIconClick(int iconID) {
    // With no marks to move, the call ends here: the id is not saved and the menu is not
    // refreshed.
    if (isSelectedPlayerIcon.empty()) return;
    for (const auto& mark : isSelectedPlayerIcon)
        if (platform::GameObject* o = mark.get()) o->setActive(false);
    platform::prefs().setInt(keys::playerIconID, iconID);
    // The id is saved before this range check, so one outside the list is kept but leaves no
    // avatar marked.
    if (iconID >= 0 && iconID < static_cast<int>(isSelectedPlayerIcon.size()))
        if (platform::GameObject* o = isSelectedPlayerIcon[static_cast<size_t>(iconID)].get()) o->setActive(true);
    refreshMenuAvatars();
}

void ProfileScreenHandler::OnBtnPlayerIconSureClick() { refreshMenuAvatars(); }

void ProfileScreenHandler::UpdateTextLength() {
    platform::InputField* field = playerNameIF.get();
    // An empty field leaves the counter's text unchanged.
    if (!field || field->text().empty()) return;
    if (platform::Text* counter = IFLengthCounter.get())
        counter->text = std::to_string(platform::utf8::count(field->text())) + "/20";
}

void ProfileScreenHandler::onDisable() {
    // The name is saved as the field holds it, an empty one included.
    if (platform::InputField* field = playerNameIF.get()) {
        // The tag is brought in line with the field as well, so that it matches the saved name.
        showName(field->text());
        platform::prefs().setString(keys::PlayerName, field->text());
    }
    refreshMenuAvatars();
}

}  // namespace menus
