// The bomb and the bomb places.
#include "scenes/BombTemplate.h"

#include "levelplay/BombDiffusalController.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/effects/MinimapMarker.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace scenes {

using namespace platform;

namespace {

// Supplies the bomb and turns an existing object into a place where it can be defused.
// registerBombTemplate only stores buildBomb under the template name, so a bomb is built when that
// template is instantiated. makeBombPlace works at once on the object it is given: it adds the
// trigger, hangs the progress bar below the place, and last adds the controller, which needs both
// the display and its fill image to exist already.
GameObject& buildBomb(World& w) {
    GameObject& root = w.createObject(kBombTemplate);
    auto& body = root.addComponent<ShapeRenderer>();
    body.shape = Shape::Box;
    body.size = Vec3(0.6f, 0.35f, 0.4f);
    // Lifts the box by about half its height of 0.35, so the root's position is the point on the
    // ground and not the middle of the bomb.
    body.offset = Vec3(0.0f, 0.18f, 0.0f);
    body.color = Vec4(0.2f, 0.2f, 0.22f, 1.0f);

    GameObject& light = w.createObject("Light", &root.transform());
    auto& blink = light.addComponent<ShapeRenderer>();
    blink.shape = Shape::Sphere;
    blink.size = Vec3(0.1f);
    blink.offset = Vec3(0.0f, 0.4f, 0.0f);
    blink.color = Vec4(1.0f, 0.1f, 0.05f, 1.0f);

    GameObject& markerObject = w.createObject("MinimapMarker", &root.transform());
    auto& marker = markerObject.addComponent<MinimapMarker>();
    marker.kind = MarkerKind::Objective;
    marker.color = Vec4(1.0f, 0.6f, 0.0f, 1.0f);
    marker.size = 1.5f;
    return root;
}

}  // namespace

void registerBombTemplate(World& w) { w.registerTemplate(kBombTemplate, buildBomb); }

void makeBombPlace(World& w, GameObject& place) {
    auto& trigger = place.addComponent<SphereCollider>();
    trigger.setRadius(kBombPlaceRadius);
    trigger.setTrigger(true);
    trigger.setEnabled(false);

    // The progress display: a bar low in the middle of the screen.
    GameObject& display = w.createObject("BombProgress", &place.transform());
    display.addComponent<Canvas>().sortOrder = 1;
    RectTransform::of(display).stretch();
    GameObject& frame = w.createObject("Frame", &display.transform());
    RectTransform::of(frame).place({0.5f, 0.0f}, {0.0f, 220.0f}, {320.0f, 24.0f});
    frame.addComponent<Image>().color = Vec4(0.05f, 0.07f, 0.1f, 0.8f);
    GameObject& bar = w.createObject("Filler", &frame.transform());
    // Stretched over its parent, the bar takes the frame's size, so only the frame's numbers need
    // changing to resize the display.
    RectTransform::of(bar).stretch();
    auto& filler = bar.addComponent<Image>();
    filler.type = Image::Type::Filled;
    filler.fillMethod = Image::FillMethod::Horizontal;
    filler.color = Vec4(0.95f, 0.55f, 0.1f, 1.0f);
    // Starts empty; a horizontal fill then shows progress as a share of the full width.
    filler.setFillAmount(0.0f);
    display.setActive(false);

    auto& controller = place.addComponent<levelplay::BombDiffusalController>();
    controller.bombUiObj = &display;
    controller.filler = &filler;
}

}  // namespace scenes
