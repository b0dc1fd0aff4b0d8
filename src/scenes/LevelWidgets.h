// The pieces the level template's HUD and screens are built from: plain panels, captions, buttons
// and on-screen controls placed on their parent's rectangle. The menus have their own pieces with
// pictures (MenuWidgets.h).
#pragma once

#include <string>
#include <string_view>

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace scenes::hud {

using platform::GameObject;
using platform::Vec2;
using platform::Vec4;
using platform::World;

inline constexpr Vec4 kPanel{0.05f, 0.07f, 0.1f, 0.8f};
inline constexpr Vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vec4 kButton{0.25f, 0.56f, 0.97f, 0.92f};  // over the light grey of a button's panel
inline constexpr Vec2 kCentre{0.5f, 0.5f};

// A child object, active or not.
GameObject& child(World& w, GameObject& parent, std::string name, bool active = true);
// A widget object placed from `anchor` of its parent's rectangle.
GameObject& widget(World& w, GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                   bool active = true);
// A widget filling its parent.
GameObject& fullScreen(World& w, GameObject& parent, std::string name, bool active = true);
// The object at `path` under `parent`, or null.
GameObject* findIn(GameObject* parent, std::string_view path);
// A centred caption; the rich-text kind when asked.
template <class Label = platform::Text>
Label& label(World& w, GameObject& parent, std::string name, Vec2 anchor, Vec2 position, std::string text,
             int size = 24, Vec2 box = {200.0f, 40.0f});
// A plain coloured rectangle on the object.
platform::Image& panel(GameObject& o, Vec4 color);
// A clickable button with its caption.
platform::Button& button(World& w, GameObject& parent, std::string name, Vec2 anchor, Vec2 position,
                         std::string caption, bool active = true);
// An on-screen control that holds an input button.
GameObject& inputButton(World& w, GameObject& parent, const char* name, const char* input, Vec2 position,
                        std::string caption);
// A result counter, showing "0" as the screen opens.
platform::RichText& counter(World& w, GameObject& screen, std::string name, Vec2 position, const char* caption);

// Binds a click to an operation of `target`; a target gone meanwhile is skipped.
template <class T, class F>
void onClick(platform::Button& b, T& target, F operation) {
    platform::Ref<T> ref(&target);
    b.onClick.addListener(target, [ref, operation] {
        if (T* t = ref.get()) operation(*t);
    });
}

}  // namespace scenes::hud
