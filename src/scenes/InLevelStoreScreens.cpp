// The level template's weapon screen.
#include "scenes/InLevelStoreScreens.h"

#include <string>

#include "levelplay/InGAmeWeaponSelectionHandler.h"
#include "levelplay/InGameINventoryHandler.h"
#include "platform/animation/Animator.h"
#include "platform/ui/RectTransform.h"
#include "scenes/LevelWidgets.h"
#include "player/weaponselector.h"
#include "scenes/WeaponTable.h"

namespace scenes {

using namespace platform;
using namespace scenes::hud;
using levelplay::InGAmeWeaponSelectionHandler;

namespace {

// Builds the weapon screen as a tree of widgets and fills the handler script on it with references
// to them. Each page adds its weapons to the handler's lists for that category, and each button
// reports its category and slot back to the handler, which does the equipping. The dialog for too
// few coins and the page and close buttons are wired to the same handler. The screen starts
// hidden, and a separate button among the HUD controls switches it on. Listeners hold references
// that they check before use, so a press does nothing to an object that is gone.
constexpr const char* kPageTitles[] = {"PISTOLS", "RIFLES", "SMGS", "SHOTGUNS", "SNIPERS", "LAUNCHERS"};
constexpr Vec4 kLocked{0.0f, 0.0f, 0.0f, 0.6f};

// One page: a button per store weapon of the category, in rows of three, each with its price, its
// lock mark and its equipped mark.
void page(World& w, GameObject& screen, InGAmeWeaponSelectionHandler& h, int index) {
    // The page index picks the title, the handler's category and the weapon table's category
    // alike, so these three must keep the same order.
    GameObject& o = widget(w, screen, std::string("Page") + std::to_string(index), kCentre, {0.0f, -20.0f},
                           {720.0f, 420.0f}, false);
    o.addComponent<Animator>();
    h.weaponScreens.emplace_back(&o);
    h.listNames.push_back(kPageTitles[index]);
    InGAmeWeaponSelectionHandler::Category c = h.category(index);
    int slot = 0;
    for (const WeaponEntry* e : storeCategory(static_cast<WeaponCategory>(index))) {
        // Slots fill rows from left to right: slot 4 is column 1, row 1, so it lands at x 0, y
        // -10. The page is 420 high and holds three rows, centred at 120, -10 and -140; a tenth
        // weapon would be centred at -270, below the page's edge.
        const Vec2 at{-240.0f + 240.0f * static_cast<float>(slot % 3), 120.0f - 130.0f * static_cast<float>(slot / 3)};
        Button& b = button(w, o, "Weapon" + std::to_string(slot), kCentre, at, e->name);
        RectTransform::of(b.gameObject()).sizeDelta = {220.0f, 110.0f};
        label(w, b.gameObject(), "Price", {0.5f, 0.0f}, {0.0f, 16.0f}, std::to_string(e->price), 18, {200.0f, 24.0f});
        GameObject& lock = fullScreen(w, b.gameObject(), "Lock");
        // The lock covers the whole button, so it is kept out of raycasts and a press still
        // reaches the button underneath.
        panel(lock, kLocked).raycastTarget = false;
        GameObject& equipped = widget(w, b.gameObject(), "Equipped", {1.0f, 1.0f}, {-20.0f, -20.0f}, {32.0f, 32.0f}, false);
        panel(equipped, Vec4(0.2f, 0.8f, 0.3f, 1.0f)).raycastTarget = false;
        // These lists run in parallel: every weapon adds one entry to each, so a slot number finds
        // the same weapon in all of them. Add to all or none.
        c.tags.push_back(e->key);
        c.buttons.emplace_back(&b.gameObject());
        c.locks.emplace_back(&lock);
        c.prices.push_back(e->price);
        c.inGameIDs.push_back(e->number);
        c.sprites.emplace_back(&equipped);
        Ref<InGAmeWeaponSelectionHandler> ref(&h);
        // Copies for the listener to keep, because the slot counter moves on with the loop. The ID
        // passed on a press is the slot on this page, not the weapon's number from the table,
        // which goes into inGameIDs.
        const int category = index, weaponID = slot;
        b.onClick.addListener(h, [ref, category, weaponID] {
            InGAmeWeaponSelectionHandler* handler = ref.get();
            if (!handler) return;
            switch (category) {
                case 0: handler->EquipPistolWeapon(weaponID); break;
                case 1: handler->EquipRifleWeapon(weaponID); break;
                case 2: handler->EquipSMGWeapon(weaponID); break;
                case 3: handler->EquipShotgunWeapon(weaponID); break;
                case 4: handler->EquipSniperWeapon(weaponID); break;
                // Category 5, the launchers, lands here, and so would any page added after it.
                default: handler->EquipRPGWeapon(weaponID); break;
            }
        });
        ++slot;
    }
}

// Builds the dialog and gives the handler the dialog, its Back button and the screen's Close
// button, the same three objects the Back listener switches. Pressing Back hides the dialog and
// itself and shows Close again, so the player can leave the screen.
void notEnoughCoins(World& w, GameObject& screen, InGAmeWeaponSelectionHandler& h, Button& close) {
    GameObject& dialog = widget(w, screen, "NotEnoughCash", kCentre, {0.0f, 0.0f}, {460.0f, 220.0f}, false);
    panel(dialog, kPanel);
    label(w, dialog, "Text", kCentre, {0.0f, 40.0f}, "NOT ENOUGH COINS", 28, {420.0f, 48.0f});
    Button& back = button(w, dialog, "BtnBack", {0.5f, 0.0f}, {0.0f, 50.0f}, "Back", false);
    Ref<GameObject> dialogRef(&dialog), backRef(&back.gameObject()), closeRef(&close.gameObject());
    back.onClick.addListener(h, [dialogRef, backRef, closeRef] {
        for (const Ref<GameObject>& o : {dialogRef, backRef})
            if (GameObject* g = o.get()) g->setActive(false);
        if (GameObject* g = closeRef.get()) g->setActive(true);
    });
    h.NotEnoughCashScreen = &dialog;
    h.btnNotEnoughCashBAck = &back.gameObject();
    h.btnExit = &close.gameObject();
    h.btnAdOn = &child(w, dialog, "BtnAdOn", false);
}

}  // namespace

// The handler is added first because the pages and buttons write into it, and Close is made before
// the dialog, which needs a reference to it. The carrier pointer is handed to the handler as it
// comes, without a check.
void buildInLevelStore(World& w, GameObject& ui, GameObject& controls, player::weaponselector* carrier) {
    GameObject& screen = fullScreen(w, ui, "InGameWeaponSelection", false);
    panel(screen, kPanel);
    auto& h = screen.addComponent<InGAmeWeaponSelectionHandler>();
    h.weaponHandler = carrier;
    h.listNameTM = &label<RichText>(w, screen, "Title", {0.5f, 1.0f}, {0.0f, -50.0f}, "", 34, {400.0f, 56.0f});
    h.coinsTM = &label<RichText>(w, screen, "Coins", {1.0f, 1.0f}, {-120.0f, -50.0f}, "0", 28, {200.0f, 48.0f});
    for (int i = 0; i < InGAmeWeaponSelectionHandler::kPageCount; ++i) page(w, screen, h, i);
    Button& back = button(w, screen, "BtnBackPage", {0.0f, 0.5f}, {110.0f, 0.0f}, "<");
    RectTransform::of(back.gameObject()).sizeDelta = {80.0f, 80.0f};
    onClick(back, h, [](InGAmeWeaponSelectionHandler& s) { s.BtnOnBackClick(); });
    Button& next = button(w, screen, "BtnNextPage", {1.0f, 0.5f}, {-110.0f, 0.0f}, ">");
    RectTransform::of(next.gameObject()).sizeDelta = {80.0f, 80.0f};
    onClick(next, h, [](InGAmeWeaponSelectionHandler& s) { s.BtnOnNextClick(); });
    Button& close = button(w, screen, "BtnClose", {0.5f, 0.0f}, {0.0f, 50.0f}, "Close");
    onClick(close, h, [](InGAmeWeaponSelectionHandler& s) { s.CloseWeaponSelectionScreen(); });
    h.btns = {&back, &next, &close};
    notEnoughCoins(w, screen, h, close);

    // The small button panel the screen's closing leaves as it was.
    GameObject& panelObject = widget(w, ui, "InventoryPanel", {0.5f, 1.0f}, {0.0f, -120.0f}, {200.0f, 60.0f}, false);
    auto& inventory = panelObject.addComponent<levelplay::InGameINventoryHandler>();
    inventory.resetPos = &child(w, ui, "InventoryPanelPark");
    h.pistolHandler = &inventory;

    // The HUD's button that opens the screen, under the pause button.
    GameObject& open = widget(w, controls, "BtnWeapons", {1.0f, 1.0f}, {-44.0f, -310.0f}, {56.0f, 56.0f});
    panel(open, kButton);
    auto& openButton = open.addComponent<Button>();
    label(w, open, "Caption", kCentre, {0.0f, 0.0f}, "Guns", 16, {56.0f, 56.0f});
    Ref<GameObject> screenRef(&screen);
    // Opening only activates the screen; closing goes through the handler's own close method
    // instead.
    openButton.onClick.addListener(h, [screenRef] {
        if (GameObject* s = screenRef.get()) s->setActive(true);
    });
}

}  // namespace scenes
