// The pieces the menu scenes are built from: a canvas, pictures by name, captions, buttons bound to
// a behaviour's operation, the loading screen with its progress bar, and the short note.
#pragma once

#include <string>

#include "menus/SceneNote.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace scenes::menu {

using platform::GameObject;
using platform::Vec2;

inline constexpr Vec2 kCentre{0.5f, 0.5f};

// A full-screen canvas at the top of the scene.
GameObject& canvas(platform::World& w, std::string name, int sortOrder = 0);
// A rectangle with the named picture, placed from `anchor` of its parent.
platform::Image& picture(platform::World& w, GameObject& parent, std::string name, const char* pictureName,
                         Vec2 anchor, Vec2 position, Vec2 size, bool active = true);
// A screen filling its parent, with a picture.
GameObject& screen(platform::World& w, GameObject& parent, std::string name, const char* pictureName, bool active);
// A centred caption; the rich-text kind when asked.
template <class Label = platform::Text>
Label& caption(platform::World& w, GameObject& parent, std::string name, std::string text, Vec2 anchor,
               Vec2 position, Vec2 size, int fontSize = 24);
// A button with its picture and caption.
platform::Button& button(platform::World& w, GameObject& parent, std::string name, const char* pictureName,
                         std::string text, Vec2 anchor, Vec2 position, Vec2 size = {220.0f, 64.0f});

// Binds a click to an operation of `target`; a target gone meanwhile is skipped.
template <class T, class F>
void onClick(platform::Button& b, T& target, F operation) {
    platform::Ref<T> ref(&target);
    b.onClick.addListener(target, [ref, operation] {
        if (T* t = ref.get()) operation(*t);
    });
}

// The loading screen (hidden) with its caption and a progress bar that the loading routine fills.
GameObject& loadingScreen(platform::World& w, GameObject& parent);
// A hidden note near the bottom of the screen.
menus::SceneNote& sceneNote(platform::World& w, GameObject& parent);

}  // namespace scenes::menu
