// The weapon carrier.
#include "player/weaponselector.h"

#include <algorithm>
#include <string>

#include "audio/SoundHandlerScript.h"
#include "platform/ui/Image.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/World.h"
#include "player/Firearm.h"
#include "player/playercontroller.h"
#include "progress/SavedKeys.h"

namespace player {

using platform::GameObject;
using platform::InputGroup;

namespace {

constexpr double kHideTime = 0.15;  // the put-away clip before the weapon goes
constexpr double kDrawTime = 0.5;   // a switch shows no weapon until then
// How long the syringe stays out before StartSyringeAnimation updates the health and switches
// back.
constexpr double kSyringeTime = 4.0;

// The wheel's rows, by index into the wheel pictures.
const std::vector<std::vector<int>> kWheelRows = {
    {0, 1, 2, 3},
    {4, 5, 6, 7, 8},
    {9, 10, 11, 12},
    {13, 14, 15, 16, 17, 18, 32},
    {19, 20, 21, 22},
    {23, 24, 25, 26, 27, 28, 29},
    {30, 31},
};

}  // namespace

// ---- Creation and start --------------------------------------------------------------------------

void weaponselector::onAwake() {
    playercontrol = getComponent<playercontroller>();
    currentweapon = platform::prefs().getInt(progress::keys::EquipWeapon);
    // Everything starts hidden, so the draw begun in onStart brings out the saved weapon alone.
    for (auto& w : Weapons)
        if (GameObject* o = w.get()) o->setActive(false);
    grenade = 10;
    canswitch = true;
    HaveWeapons.assign(Weapons.size(), true);
    // Only an empty list is filled, so reserves already stored through InitCurrentWeaponAmmo are
    // kept.
    if (WeaponsAmmo.empty()) WeaponsAmmo.assign(Weapons.size(), 0);
}

void weaponselector::onStart() {
    usingSyringe = false;
    // The first weapon comes out through the same sequence as a switch, so the level begins with
    // kDrawTime seconds without one.
    StartDraw(currentweapon);

    // The wheel.
    hUI1number = 1;
    hUI2number = 2;
    // These neighbour numbers are provisional; WheelLayout works them out again from the selection
    // once the wheel is open.
    vUI1number = currentweapon + 1;
    vUI2number = currentweapon + 2;
    currentrow = 0;
    inventoryOn = oldinventoryOn = false;
    categorieslist.clear();
    for (const auto& row : kWheelRows) {
        std::vector<platform::Sprite> pictures;
        // An index beyond the supplied pictures is left out, which shortens the row instead of
        // reading past the end. With 20 pictures, the row 19 to 22 keeps only 19.
        for (int index : row)
            if (index < static_cast<int>(weaponsprites.size())) pictures.push_back(weaponsprites[static_cast<size_t>(index)]);
        categorieslist.push_back(std::move(pictures));
    }
    auto picture = [this](int row, int column) {
        const auto& r = categorieslist[static_cast<size_t>(row)];
        return column < static_cast<int>(r.size()) ? r[static_cast<size_t>(column)] : platform::Sprite{};
    };
    // The vertical icons preview further columns of the first row, and the horizontal ones the
    // first picture of the next two rows. All five are created once here and only get new pictures
    // later.
    vUI1 = MakeIcon(selectedrowColor, vertical1);
    SetPicture(vUI1.get(), picture(0, 1));
    vUI2 = MakeIcon(selectedrowColor, vertical2);
    SetPicture(vUI2.get(), picture(0, 2));
    hUI1 = MakeIcon(deselectColor, horizontal1);
    SetPicture(hUI1.get(), picture(1, 0));
    hUI2 = MakeIcon(deselectColor, horizontal2);
    SetPicture(hUI2.get(), picture(2, 0));
    sUI = MakeIcon(selectColor, selectedposition);
    ShowIcons(false);
    equipWeapon = currentweapon;
}

// ---- Each frame ----------------------------------------------------------------------------------

void weaponselector::onUpdate() {
    ReadOuts();

    const platform::Input& in = world().input();
    const bool onLadder = playercontrol && playercontrol->climbladder;
    // The button is ignored while canswitch is cleared or the player is on a ladder, for closing
    // the wheel as well as for opening it.
    if (in.getButtonDown(InputGroup::Device, "Inventory") && canswitch && !onLadder) {
        inventoryOn = !inventoryOn;
        if (auto* source = myaudio.get()) source->playOneShot(switchsound);
    }

    // This runs once per change: the old value catches up later in the same frame, in Wheel when
    // open and in the branch below when closed.
    if (inventoryOn != oldinventoryOn) {
        if (inventoryOn) {
            // The wheel opens: the equipped weapon goes away, and a draw still pending is dropped.
            if (pendingDraw) stopRoutine(pendingDraw);
            startRoutine(Hide(equipWeapon));
        } else {
            // The wheel closes on its selection, which becomes the equipped weapon.
            currentweapon = equipWeapon = weaponIndex;
            isOnce = true;
            StartDraw(weaponIndex);
        }
    }

    if (inventoryOn) {
        Wheel();
    } else {
        ShowIcons(false);
        // Undoes the input block that Wheel sets on each frame it is open.
        if (auto* pc = playercontrol.get()) pc->respondstoInput = true;
        oldinventoryOn = inventoryOn;
    }

    // Climbing puts the equipped weapon away and draws it again afterwards; each change is acted on
    // once, and replaces the hide or show of the change before.
    if (hideweapons != oldhideweapons) {
        oldhideweapons = hideweapons;
        if (pendingClimb) stopRoutine(pendingClimb);
        if (hideweapons) {
            if (pendingDraw) stopRoutine(pendingDraw);
            pendingClimb = startRoutine(Hide(equipWeapon));
        } else {
            pendingClimb = startRoutine(Show(equipWeapon));
        }
    }
}

void weaponselector::ReadOuts() {
    if (currentweapon >= 0 && currentweapon < static_cast<int>(Weapons.size())) {
        if (Firearm* f = FirearmOf(currentweapon))
            if (auto* label = ammotext.get())
                label->text = std::to_string(f->currentammo) + " / " + std::to_string(f->ammo);
    } else {
        // An index outside Weapons falls back to the weapon last switched to, and the ammunition
        // label keeps its old text for this frame.
        currentweapon = equipWeapon;
    }
    if (auto* label = grenadetext.get()) label->text = std::to_string(grenade);
}

// ---- The wheel -------------------------------------------------------------------------------------

void weaponselector::Wheel() {
    if (auto* pc = playercontrol.get()) pc->respondstoInput = false;
    ShowIcons(true);

    const platform::Input& in = world().input();
    const float now = time().time();
    // Checked anew for each axis: a row move pushes nextselect ahead by selectInterval, so a
    // diagonal input moves the row and leaves the column for later.
    auto canMove = [&] { return now > nextselect && canswitch && !hideweapons; };
    auto moved = [&](const platform::AudioClip& sound) {
        nextselect = now + selectInterval;
        if (auto* source = myaudio.get()) source->playOneShot(sound);
    };
    const float h = in.getAxis(InputGroup::Device, "Horizontal");
    const float v = in.getAxis(InputGroup::Device, "Vertical");
    if (canMove() && h != 0.0f) {
        // Left goes to the next row and right to the one before, starting again at the first
        // column. The row may step out of range here; WheelLayout wraps it before it is used.
        currentrow += h < 0.0f ? 1 : -1;
        currentweapon = 0;
        moved(uiswitchsound);
    }
    if (canMove() && v != 0.0f) {
        currentweapon += v > 0.0f ? -1 : 1;
        moved(uiswitchsound2);
    }
    WheelLayout();
    oldinventoryOn = inventoryOn;

    if (in.getButtonDown(InputGroup::Touch, "Fire1")) {
        playSwithSound();
        // Clearing the flag after oldinventoryOn was set leaves the two different, so the next
        // onUpdate sees the change and equips the selection.
        inventoryOn = false;
    }
}

int weaponselector::ColumnCount(int row) const {
    if (row < 0 || row >= RowCount()) return 0;
    return static_cast<int>(categorieslist[static_cast<size_t>(row)].size());
}

// Wraps the selection round both ends and derives its neighbours. With 7 rows, a currentrow of -1
// becomes 6, and the neighbours are rows 0 and 1. With no rows, or an empty row, it returns early
// and weaponIndex keeps its last value.
void weaponselector::WheelLayout() {
    const int rows = RowCount();
    if (rows == 0) return;
    if (currentrow < 0) currentrow = rows - 1;
    if (currentrow >= rows) currentrow = 0;
    hUI1number = (currentrow + 1) % rows;
    hUI2number = (currentrow + 2) % rows;
    const int columns = ColumnCount(currentrow);
    if (columns == 0) return;
    if (currentweapon < 0) currentweapon = columns - 1;
    if (currentweapon > columns - 1) currentweapon = 0;
    vUI1number = (currentweapon + 1) % columns;
    vUI2number = (currentweapon + 2) % columns;
    currentrow = std::clamp(currentrow, 0, rows - 1);
    currentweapon = std::clamp(currentweapon, 0, columns - 1);
    hUI1number = std::clamp(hUI1number, 0, rows - 1);
    hUI2number = std::clamp(hUI2number, 0, rows - 1);
    vUI1number = std::clamp(vUI1number, 0, columns - 1);
    vUI2number = std::clamp(vUI2number, 0, columns - 1);
    // In a row of two, the second neighbour is the selection itself, as (0 + 2) % 2 is 0, so its
    // icon is hidden. This has to come after ShowIcons(true), which turns it on every frame.
    if (columns <= 2)
        if (GameObject* icon = vUI2.get()) icon->setActive(false);

    const auto& row = categorieslist[static_cast<size_t>(currentrow)];
    auto first = [this](int r) {
        const auto& pictures = categorieslist[static_cast<size_t>(r)];
        return pictures.empty() ? platform::Sprite{} : pictures.front();
    };
    const platform::Sprite& selected = row[static_cast<size_t>(currentweapon)];
    SetPicture(sUI.get(), selected);
    SetPicture(hUI1.get(), first(hUI1number));
    SetPicture(hUI2.get(), first(hUI2number));
    SetPicture(vUI1.get(), row[static_cast<size_t>(vUI1number)]);
    SetPicture(vUI2.get(), row[static_cast<size_t>(vUI2number)]);
    // Turns the picture back into a weapon number by its place in weaponsprites. The first match
    // wins, so the pictures must differ from one another: two equal ones would both select the
    // lower number.
    auto at = std::find(weaponsprites.begin(), weaponsprites.end(), selected);
    if (at != weaponsprites.end()) weaponIndex = static_cast<int>(at - weaponsprites.begin());
}

// Returns null without a template or when the copy fails; SetPicture and ShowIcons skip null
// icons, so the wheel then runs without pictures. The position is relative to the anchor.
GameObject* weaponselector::MakeIcon(Vec4 tint, Vec2 position) {
    if (weaponspriteprefab.empty()) return nullptr;
    GameObject* canvas = mycanvas.get();
    GameObject* icon = world().instantiate(weaponspriteprefab, canvas ? &canvas->transform() : nullptr);
    if (!icon) return nullptr;
    if (auto* image = icon->getComponent<platform::Image>()) image->color = tint;
    platform::RectTransform::of(*icon).anchoredPosition = position;
    return icon;
}

void weaponselector::SetPicture(GameObject* icon, const platform::Sprite& picture) {
    if (!icon) return;
    if (auto* image = icon->getComponent<platform::Image>()) image->sprite = picture;
}

void weaponselector::ShowIcons(bool show) {
    for (Object* icon : {&vUI1, &vUI2, &hUI1, &hUI2, &sUI})
        if (GameObject* o = icon->get()) o->setActive(show);
}

// ---- Switching ---------------------------------------------------------------------------------------

void weaponselector::SwitchWeaponWithIndex(int weaponID) {
    if (weaponID == equipWeapon) return;
    // A syringe sequence that runs still heals and switches back when its time is up.
    if (currentweapon == kSyringe) usingSyringe = false;
    StartDraw(weaponID);
    // The first switch puts away currentweapon, later ones equipWeapon. Both still hold the
    // outgoing number here, so they must not be overwritten before the hide has started.
    if (isOnce) {
        startRoutine(Hide(equipWeapon));
    } else {
        startRoutine(Hide(currentweapon));
        isOnce = true;
    }
    // Set at once, although the new weapon appears only after kDrawTime; the outgoing one is gone
    // after kHideTime.
    equipWeapon = currentweapon = weaponID;
}

void weaponselector::StartDraw(int n) {
    // A new switch replaces the draw still pending, so no two weapons come out.
    if (pendingDraw) stopRoutine(pendingDraw);
    pendingDraw = startRoutine(Draw(n));
}

// The bounds check for the whole class: an unknown number gives null, which the switching
// routines, SendTo and FirearmOf treat as nothing to do.
GameObject* weaponselector::WeaponObject(int n) const {
    if (n < 0 || n >= static_cast<int>(Weapons.size())) return nullptr;
    return Weapons[static_cast<size_t>(n)].get();
}

void weaponselector::SendTo(int n, const char* message) {
    if (GameObject* w = WeaponObject(n)) world().broadcastMessage(*w, message);
}

platform::Routine weaponselector::Hide(int n) {
    SendTo(n, "doRetract");
    co_await platform::waitSeconds(kHideTime);
    // The object is looked up again after the wait, since it may have been destroyed meanwhile.
    if (GameObject* w = WeaponObject(n)) w->setActive(false);
}

platform::Routine weaponselector::Show(int n) {
    // Waits as long as Hide does, so a weapon returning after a climb does not appear immediately.
    co_await platform::waitSeconds(kHideTime);
    if (GameObject* w = WeaponObject(n)) w->setActive(true);
    SendTo(n, "doNormal");
}

platform::Routine weaponselector::Draw(int n) {
    SendTo(previousWeapon, "doRetract");
    co_await platform::waitSeconds(kDrawTime);
    // The old weapon is switched off before the new one is switched on. When n equals
    // previousWeapon, this order leaves the weapon visible; the reverse would hide it.
    if (GameObject* w = WeaponObject(previousWeapon)) w->setActive(false);
    if (GameObject* w = WeaponObject(n)) w->setActive(true);
    SendTo(n, "doNormal");
}

std::vector<int> weaponselector::WeaponsOut() const {
    std::vector<int> out;
    for (size_t i = 0; i < Weapons.size(); ++i)
        if (const GameObject* w = Weapons[i].get(); w && w->activeSelf()) out.push_back(static_cast<int>(i));
    return out;
}

// ---- The syringe -------------------------------------------------------------------------------------

platform::Routine weaponselector::StartSyringeAnimation() {
    // The sequence runs as a routine of the player controller, so this object can be destroyed
    // during the wait. The reference is tested before any member is touched again.
    platform::Ref<weaponselector> self(this);
    // Saved before the switch, which overwrites currentweapon with kSyringe.
    lastWeaponBeforeSyringe = currentweapon;
    usingSyringe = true;
    SwitchWeaponWithIndex(kSyringe);
    if (auto* director = world().findObjectOfType<audio::SoundHandlerScript>()) director->StartSyringeSoundWithDelay(1.5f);
    co_await platform::waitSeconds(kSyringeTime);
    if (!self) co_return;
    if (auto* pc = world().findObjectOfType<playercontroller>()) pc->updateHealth();
    SwitchWeaponWithIndex(lastWeaponBeforeSyringe);
    // The switch clears the flag only if the syringe is still current, so it is cleared here for
    // the other cases.
    usingSyringe = false;
}

// Ends the sequence's weapon change directly, without the wait or the health update.
void weaponselector::SyringeAnimationDone() {
    SwitchWeaponWithIndex(lastWeaponBeforeSyringe);
    usingSyringe = false;
}

// ---- Ammunition --------------------------------------------------------------------------------------

Firearm* weaponselector::FirearmOf(int weaponNumber) const {
    GameObject* w = WeaponObject(weaponNumber);
    return w ? w->getComponent<Firearm>() : nullptr;
}

// Adds to the stored reserve and, for the current weapon, sends the new total rather than the
// amount: 30 in reserve plus 12 sends 42. Other weapons only have the number stored.
void weaponselector::PickAmmo(int weaponNumber, int amountAmmo) {
    if (weaponNumber < 0 || weaponNumber >= static_cast<int>(WeaponsAmmo.size())) return;
    int& reserve = WeaponsAmmo[static_cast<size_t>(weaponNumber)];
    reserve += amountAmmo;
    if (weaponNumber == currentweapon)
        if (GameObject* w = WeaponObject(weaponNumber)) world().broadcastMessage(*w, "pickAmmo", reserve);
}

void weaponselector::PickAmmoCustom(int weaponNumber) {
    platform::Log& log = world().log();
    log.info("Ammo pick-up for weapon " + std::to_string(weaponNumber) + ", current weapon " +
             std::to_string(currentweapon));
    if (equipWeapon != currentweapon) {
        log.warning("currentWeapon != equipWeapon");
        currentweapon = equipWeapon;
    }
    Firearm* f = FirearmOf(weaponNumber);
    // A weapon without a Firearm, or one that declines refills, gets nothing.
    if (!f || !f->takesAmmoRefill()) return;
    if (f->ammo <= 0) {
        log.error("Ammo picked while it is 0");
        f->ReloadByVessik();
    } else {
        log.info("Ammo picked while it is Greater then 0");
        // A reserve that is not empty grows by one magazine: 12 with a clipSize of 30 becomes 42.
        // An empty one goes through ReloadByVessik instead.
        f->ammo += f->clipSize;
    }
}

// Replaces the stored reserve with the given amount, unlike PickAmmo, which adds. A number outside
// the list is ignored.
void weaponselector::UpdateCurrentWeaponAmmo(int amountAmmo) {
    if (currentweapon < 0 || currentweapon >= static_cast<int>(WeaponsAmmo.size())) return;
    WeaponsAmmo[static_cast<size_t>(currentweapon)] = amountAmmo;
}

void weaponselector::InitCurrentWeaponAmmo(int amountAmmo) {
    // Sizes the list if nothing has done so yet, so the call also works before onAwake.
    if (WeaponsAmmo.empty()) WeaponsAmmo.assign(Weapons.size(), 0);
    UpdateCurrentWeaponAmmo(amountAmmo);
}

// ---- Read-outs and sounds ----------------------------------------------------------------------------

void weaponselector::hideAmmoText() {
    if (auto* label = ammotext.get())
        if (platform::Transform* panel = label->transform().parent()) panel->gameObject().setActive(false);
}

void weaponselector::showAIM(bool show) {
    if (GameObject* crosshair = AIM.get()) crosshair->setActive(show);
}

void weaponselector::playSwithSound() {
    if (auto* source = myaudioSource.get()) source->playOneShot(switchsound, 1.0f);
}

}  // namespace player
