// The menu scenes' pieces.
#include "scenes/MenuWidgets.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace scenes::menu {

using namespace platform;

namespace {

// Builds the menus' interface objects in code. A helper creates an object under its parent, places
// it by anchor, position and size or stretches it to fill the parent, then adds the component that
// draws it. Larger pieces reuse the smaller ones: a button is a picture with a Button on the same
// object and a caption as its child, and the loading screen and note are put together from
// pictures and captions. The returned references let the caller set further fields.
const Vec4 kCaption{1.0f, 1.0f, 1.0f, 1.0f};

// The object is switched on or off before the caller adds its components, so a piece asked for as
// hidden is already inactive when they arrive.
GameObject& placed(World& w, GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, bool active) {
    GameObject& o = w.createObject(std::move(name), &parent.transform());
    o.setActive(active);
    RectTransform::of(o).place(anchor, position, size);
    return o;
}

}  // namespace

GameObject& canvas(World& w, std::string name, int sortOrder) {
    GameObject& o = w.createObject(std::move(name));
    o.addComponent<Canvas>().sortOrder = sortOrder;
    RectTransform::of(o).stretch();
    return o;
}

Image& picture(World& w, GameObject& parent, std::string name, const char* pictureName, Vec2 anchor, Vec2 position,
               Vec2 size, bool active) {
    GameObject& o = placed(w, parent, std::move(name), anchor, position, size, active);
    auto& image = o.addComponent<Image>();
    image.sprite = w.service<Sprites>().add(pictureName);
    return image;
}

GameObject& screen(World& w, GameObject& parent, std::string name, const char* pictureName, bool active) {
    GameObject& o = w.createObject(std::move(name), &parent.transform());
    o.setActive(active);
    RectTransform::of(o).stretch();
    o.addComponent<Image>().sprite = w.service<Sprites>().add(pictureName);
    return o;
}

template <class Label>
Label& caption(World& w, GameObject& parent, std::string name, std::string text, Vec2 anchor, Vec2 position, Vec2 size,
               int fontSize) {
    GameObject& o = placed(w, parent, std::move(name), anchor, position, size, true);
    auto& l = o.addComponent<Label>();
    l.text = std::move(text);
    l.fontSize = fontSize;
    l.color = kCaption;
    l.alignment = TextAlignment::MiddleCenter;
    // A caption often lies on top of a button, so it must let the tap through to the picture
    // below.
    l.raycastTarget = false;
    return l;
}
// The template's body is in this file, so other files can link only the label kinds instantiated
// here; a new kind needs its own line.
template Text& caption<Text>(World&, GameObject&, std::string, std::string, Vec2, Vec2, Vec2, int);
template RichText& caption<RichText>(World&, GameObject&, std::string, std::string, Vec2, Vec2, Vec2, int);

Button& button(World& w, GameObject& parent, std::string name, const char* pictureName, std::string text, Vec2 anchor,
               Vec2 position, Vec2 size) {
    Image& image = picture(w, parent, std::move(name), pictureName, anchor, position, size);
    GameObject& o = image.gameObject();
    auto& b = o.addComponent<Button>();
    // An empty text adds no child at all, which matters to callers that count the button's
    // children.
    if (!text.empty()) caption(w, o, "Caption", std::move(text), kCentre, {0.0f, 0.0f}, size, 22);
    return b;
}

GameObject& loadingScreen(World& w, GameObject& parent) {
    GameObject& o = screen(w, parent, "LoadingScreen", "loadingScreen", false);
    caption(w, o, "Title", "Loading...", kCentre, {0.0f, 40.0f}, {400.0f, 60.0f}, 36);
    picture(w, o, "ProgressFrame", "loadingBarFrame", kCentre, {0.0f, -40.0f}, {620.0f, 28.0f});
    Image& bar = picture(w, o, "ProgressBar", "loadingBar", kCentre, {0.0f, -40.0f}, {600.0f, 16.0f});
    bar.type = Image::Type::Filled;
    // The filled type shows a fraction of the picture, so the bar starts empty inside its slightly
    // larger frame.
    bar.setFillAmount(0.0f);
    return o;
}

menus::SceneNote& sceneNote(World& w, GameObject& parent) {
    Image& back = picture(w, parent, "SceneNote", "noteBackground", {0.5f, 0.0f}, {0.0f, 60.0f}, {560.0f, 56.0f}, false);
    // The note lies over the screen, so taps on it go to what is behind.
    back.raycastTarget = false;
    auto& note = back.gameObject().addComponent<menus::SceneNote>();
    note.label = caption(w, back.gameObject(), "Text", "", kCentre, {0.0f, 0.0f}, {540.0f, 50.0f}, 24);
    return note;
}

}  // namespace scenes::menu
