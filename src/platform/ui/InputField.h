// A one-line text input field (the player's name). A click focuses it; while focused, typed text
// goes in up to its character limit; the edit ends with submit(), a press elsewhere, or when the
// field is switched off.
//
// Text is UTF-8; the limit counts characters, not bytes, and a character is never split.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Selectable.h"

namespace platform {

class InputField : public Selectable {
public:
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    std::string placeholder;  // shown while the field is empty

    const std::string& text() const { return text_; }
    // Sets the text (cut to the limit); the change listeners run when it changed.
    void setText(std::string_view s);
    void setTextWithoutNotify(std::string_view s);
    int characterLimit() const { return limit_; }
    // 0 means no limit; a lower limit cuts the current text.
    void setCharacterLimit(int n);

    bool isFocused() const { return focused_; }
    void focus();
    // Ends the edit: the end-edit listeners run with the text.
    void submit();

    // Typing while focused and interactable. Control characters are dropped; input that is not
    // valid UTF-8 is dropped whole.
    void typeText(std::string_view utf8);
    void backspace();

private:
    void clicked() override { focus(); }
    void onDisable() override;
    std::string limited(std::string_view s) const;

    std::string text_;
    int limit_ = 0;
    bool focused_ = false;
};

}  // namespace platform
