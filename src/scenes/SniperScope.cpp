// The sniper rifle's scope.
#include "scenes/SniperScope.h"

#include "platform/core/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/sniper.h"

namespace scenes {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;
using platform::World;

namespace {

constexpr float kSight = 640.0f;  // the side of the square sight, canvas units
const Vec4 kFrame{0.02f, 0.02f, 0.02f, 0.96f};
const Vec4 kLine{0.0f, 0.0f, 0.0f, 0.9f};

// Makes one coloured rectangle of the overlay. `layout` is a plain function pointer, so the
// lambdas passed in cannot capture anything; they can use kSight because it is a namespace
// constant. Raycasts are turned off so that the frame does not take clicks meant for the widgets.
void piece(World& w, GameObject& parent, const char* name, Vec4 color,
           void (*layout)(platform::RectTransform&)) {
    GameObject& o = w.createObject(name, &parent.transform());
    layout(platform::RectTransform::of(o));
    auto& image = o.addComponent<platform::Image>();
    image.color = color;
    image.raycastTarget = false;
}

// Under every other screen widget, above the level.
GameObject& overlay(World& w, GameObject& weapon) {
    GameObject& scope = w.createObject("Scope", &weapon.transform());
    scope.addComponent<platform::Canvas>().sortOrder = -1;
    platform::RectTransform::of(scope).stretch();
    piece(w, scope, "Left", kFrame, [](platform::RectTransform& r) {
        r.anchorMin = Vec2(0.0f, 0.0f);
        r.anchorMax = Vec2(0.5f, 1.0f);
        r.pivot = Vec2(0.0f, 0.5f);
        // With stretched anchors, sizeDelta is added to the anchored span. On a canvas 1280 wide
        // the left half is 640, and 640 - 320 leaves a bar 320 wide that ends where the sight
        // begins. The pivot on the outer side keeps the bar against the screen's edge.
        r.sizeDelta = Vec2(-kSight * 0.5f, 0.0f);
    });
    piece(w, scope, "Right", kFrame, [](platform::RectTransform& r) {
        r.anchorMin = Vec2(0.5f, 0.0f);
        r.anchorMax = Vec2(1.0f, 1.0f);
        r.pivot = Vec2(1.0f, 0.5f);
        r.sizeDelta = Vec2(-kSight * 0.5f, 0.0f);
    });
    // Pivoted at its bottom edge, 320 above the centre, it reaches up to 960. It is only as wide
    // as the sight, since the side bars cover the rest.
    piece(w, scope, "Top", kFrame,
          [](platform::RectTransform& r) { r.place(Vec2(0.5f), Vec2(0.0f, kSight * 0.5f), Vec2(kSight, kSight), Vec2(0.5f, 0.0f)); });
    piece(w, scope, "Bottom", kFrame,
          [](platform::RectTransform& r) { r.place(Vec2(0.5f), Vec2(0.0f, -kSight * 0.5f), Vec2(kSight, kSight), Vec2(0.5f, 1.0f)); });
    piece(w, scope, "Horizontal", kLine, [](platform::RectTransform& r) { r.place(Vec2(0.5f), Vec2(0.0f), Vec2(kSight, 2.0f)); });
    piece(w, scope, "Vertical", kLine, [](platform::RectTransform& r) { r.place(Vec2(0.5f), Vec2(0.0f), Vec2(2.0f, kSight)); });
    scope.setActive(false);
    return scope;
}

}  // namespace

// Both objects made here are children of the weapon, and the rifle keeps plain pointers to them.
// They start inactive, so neither the frame nor a second camera is on until the rifle is aimed.
void buildSniperScope(World& w, player::sniper& rifle, GameObject& weapon) {
    rifle.scope = &overlay(w, weapon);
    GameObject& lens = w.createObject("ScopeCamera", &weapon.transform());
    lens.addComponent<platform::Camera>().fieldOfView = kScopeFOV;
    lens.setActive(false);
    rifle.scopeCamera = &lens;
    // The same angle as the lens above, so the main view and the scope camera zoom alike.
    rifle.aimFOV = kScopeFOV;
    // Held low under the sight, out of the zoomed view.
    rifle.aimposition = Vec3(0.0f, -0.35f, 0.3f);
}

}  // namespace scenes
