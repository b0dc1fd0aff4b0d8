// Text input fields.
#include "platform/ui/InputField.h"

#include <algorithm>

#include "platform/core/Utf8.h"

namespace platform {

// Holds the text and focus state of a field. Typing, backspace and limit changes all go through
// setText(), which cuts to the limit and notifies only on a real change.
std::string InputField::limited(std::string_view s) const {
    if (limit_ > 0 && utf8::count(s) > static_cast<size_t>(limit_))
        return utf8::prefix(s, static_cast<size_t>(limit_));
    return std::string(s);
}

void InputField::setText(std::string_view s) {
    // The copy is made before text_ changes, because backspace() passes a view into text_ itself.
    std::string next = limited(s);
    if (next == text_) return;
    text_ = next;
    onValueChanged.invoke(next);
}

void InputField::setTextWithoutNotify(std::string_view s) { text_ = limited(s); }

void InputField::setCharacterLimit(int n) {
    limit_ = n < 0 ? 0 : n;
    setText(text_);
}

void InputField::focus() {
    if (isInteractable()) focused_ = true;
}

void InputField::submit() {
    if (!focused_) return;
    // Cleared before the listeners run, so a nested submit() returns at once and the edit ends
    // only once.
    focused_ = false;
    onEndEdit.invoke(text_);
}

void InputField::typeText(std::string_view utf8) {
    if (!focused_ || !isInteractable() || !utf8::isValid(utf8)) return;
    std::string kept;
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) kept += c;
    if (kept.empty()) return;
    if (limit_ > 0) {
        // With a limit of 10 and 8 characters present, room is 2; the min keeps the unsigned
        // subtraction from wrapping.
        size_t room = static_cast<size_t>(limit_) - std::min(utf8::count(text_), static_cast<size_t>(limit_));
        kept = utf8::prefix(kept, room);
        if (kept.empty()) return;
    }
    setText(text_ + kept);
}

void InputField::backspace() {
    if (!focused_ || !isInteractable() || text_.empty()) return;
    // Steps back over UTF-8 continuation bytes to the lead byte, so a two-byte character is
    // removed whole.
    size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    setText(std::string_view(text_).substr(0, i));
}

void InputField::onDisable() {
    Selectable::onDisable();
    submit();
}

}  // namespace platform
