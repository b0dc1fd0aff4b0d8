// The weapon store "WeaponSelection": the six categories of the weapon table with their models, stat
// bars, prices, Buy and Equip, the collection of weapon badges, and the ways back and on.
#include <array>
#include <string>

#include "menus/CheckWeaponLocked.h"
#include "menus/WeaponSelectionHandler.h"
#include "menus/WeaponSelectionHandlerNew.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Sprite.h"
#include "scenes/MenuScenes.h"
#include "scenes/MenuWidgets.h"
#include "scenes/TitleMenuWalkSet.h"
#include "scenes/WeaponLooks.h"
#include "scenes/WeaponTable.h"
#include "words/SceneNames.h"

namespace scenes {

using namespace platform;
using menus::WeaponSelectionHandler;

namespace {

// Indexed by the category number, which is also cast to WeaponCategory and used in listsOf and
// addPrice. All of these must keep the same order, or a tab would show another category's weapons.
constexpr std::array<const char*, kStoreCategoryCount> kCategoryCaptions = {"PISTOLS", "RIFLES", "SMGS",
                                                                           "SHOTGUNS", "SNIPERS", "RPGS"};

// The price, name and model animations: "isStart" replays the label's entrance, "isOn" the model's.
void animate(GameObject& o) {
    // Idle is the only state and no transitions are defined, so setting either parameter does not
    // move the controller to another state.
    AnimatorController c;
    c.parameters = {{"isOn", AnimatorParameterType::Bool, 1.0f}, {"isStart", AnimatorParameterType::Trigger}};
    c.states = {{"Idle", 1.0f, true}};
    o.addComponent<Animator>().setController(std::move(c));
}

// The lists of one category, filled from the weapon table.
struct CategoryLists {
    // References to the handler's own lists, not copies, so pushing here fills the store directly.
    // The lists run in parallel: one index means the same weapon in each of them.
    WeaponSelectionHandler::ObjectRefs& models;
    WeaponSelectionHandler::ImageRefs& buttons;
    WeaponSelectionHandler::Stats &damage, &force, &range;
    WeaponSelectionHandler::Keys& tags;
    WeaponSelectionHandler::Numbers& ids;
    WeaponSelectionHandler::Names& names;
};

// The values must follow the order of the struct's fields. Damage, force and range share a type,
// so swapping two of them would still compile and show the wrong bars. Any number outside 0 to 4
// gives the RPG lists.
CategoryLists listsOf(WeaponSelectionHandler& h, int c) {
    switch (c) {
        case 0: return {h.pistolsModels, h.pistolButtonImage, h.pistolDamage, h.pistolForce, h.pistolRange, h.pistolsTag, h.pistolInGameWeaponID, h.pistolsName};
        case 1: return {h.rifleModels, h.rifleButtonImage, h.rifleDamage, h.rifleForce, h.rifleRange, h.riflesTag, h.rifleInGameWeaponID, h.riflesName};
        case 2: return {h.SMGModels, h.smgButtonImage, h.smgDamage, h.smgForce, h.smgRange, h.smgsTag, h.smgInGameWeaponID, h.smgsName};
        case 3: return {h.shotgunModel, h.shotgunButtonImage, h.shotgunDamage, h.shotgunForce, h.shotgunRange, h.shotgunsTag, h.shotgunInGameWeaponID, h.shotgunsName};
        case 4: return {h.sniperModel, h.sniperButtonImage, h.sniperDamage, h.sniperForce, h.sniperRange, h.snipersTag, h.sniperInGameWeaponID, h.snipersName};
        default: return {h.RPGModels, h.rpgButtonImage, h.RPGDamage, h.RPGForce, h.RPGRange, h.rpgsTag, h.rpgInGameWeaponID, h.rpgsName};
    }
}

// Kept apart from CategoryLists because the price lists do not share one element type: the SMG
// prices are stored as floats. The cases must match those of listsOf, so that a price lands in the
// same category as its weapon.
void addPrice(WeaponSelectionHandler& h, int c, int price) {
    switch (c) {
        case 0: h.pistolsAmount.push_back(price); break;
        case 1: h.riflesAmount.push_back(price); break;
        case 2: h.smgAmounts.push_back(static_cast<float>(price)); break;
        case 3: h.shotgunsAmount.push_back(price); break;
        case 4: h.snipersAmount.push_back(price); break;
        default: h.RPGAmount.push_back(price); break;
    }
}

// The category tabs, the item lists and the models.
void buildCatalogue(World& w, GameObject& panel, WeaponSelectionHandler& store) {
    Sprites& pictures = w.service<Sprites>();
    // In both pairs index 0 is the plain picture and index 1 the highlighted one.
    store.catagoryTypesOffOnSprites = {pictures.add("itemNormal"), pictures.add("itemSelected")};
    store.catagoryTypesOffOnSprites_ = {pictures.add("categoryOff"), pictures.add("categoryOn")};
    GameObject& models = menu::picture(w, panel, "ModelStage", "modelStage", menu::kCentre, {140.0f, 55.0f}, {560.0f, 180.0f})
                             .gameObject();
    for (int c = 0; c < kStoreCategoryCount; ++c) {
        // Centres six tabs around the middle, 170 apart: category 0 lands at -425 and category 5
        // at 425. With tabs 160 wide, 10 stays free between them. The 2.5 is half of the last
        // index, so another number of categories needs another value.
        const float x = (static_cast<float>(c) - 2.5f) * 170.0f;
        Button& tab = menu::button(w, panel, "BtnCategory" + std::to_string(c), "categoryOff", kCategoryCaptions[static_cast<size_t>(c)],
                                   {0.5f, 1.0f}, {x, -130.0f}, {160.0f, 50.0f});
        store.catagoryTypes.push_back(*tab.gameObject().getComponent<Image>());
        // The number is captured by value because the loop variable is gone by the time of a
        // click. It equals the tab's index in catagoryTypes, since the tabs are pushed in the same
        // order.
        menu::onClick(tab, store, [c](WeaponSelectionHandler& s) { s.OnWeaponTypeClick(c); });
        // The six item lists lie in the same place and all start hidden, so only the list of the
        // chosen category should be active at a time.
        GameObject& items = menu::picture(w, panel, "Items" + std::to_string(c), "itemList", {0.0f, 0.5f}, {190.0f, -15.0f},
                                          {340.0f, 420.0f}, false)
                                .gameObject();
        store.weaponsScroller.push_back(items);
        CategoryLists lists = listsOf(store, c);
        const auto weapons = storeCategory(static_cast<WeaponCategory>(c));
        for (size_t i = 0; i < weapons.size(); ++i) {
            const WeaponEntry& weapon = *weapons[i];
            // Rows are 66 apart and 58 high, which leaves 8 between them: row 0 is at -40, row 1
            // at -106, row 2 at -172. The list does not scroll here, so a long category runs on
            // downwards.
            Button& item = menu::button(w, items, "BtnItem" + std::to_string(i), "itemNormal", weapon.name, {0.5f, 1.0f},
                                        {0.0f, -40.0f - 66.0f * static_cast<float>(i)}, {320.0f, 58.0f});
            const int index = static_cast<int>(i);
            // The index is the row within its category and starts at 0 again for each tab, so it
            // identifies a weapon only together with the category last chosen.
            menu::onClick(item, store, [index](WeaponSelectionHandler& s) { s.OnWeaponItemClick(index); });
            // The models of all categories are stacked at the centre of the stage and start
            // hidden; the store shows one by switching its object on.
            Image& model = menu::picture(w, models, "Model_" + weapon.key, ("model_" + weapon.key).c_str(), menu::kCentre,
                                         {0.0f, 0.0f}, {420.0f, 120.0f}, false);
            model.color = weapon.model.color;
            // The look is attached under the same sprite name that the picture above was made
            // with. The two strings must stay equal, or the look would go to a different sprite.
            w.service<Sprites>().setLook("model_" + weapon.key, weaponPictureLook(weapon));
            model.raycastTarget = false;
            animate(model.gameObject());
            // Each weapon adds exactly one entry to each list of its category, the price included.
            // Skipping a single push would shift every later weapon in that list against the
            // others.
            lists.models.push_back(model.gameObject());
            lists.buttons.push_back(*item.gameObject().getComponent<Image>());
            // These two lists run through all categories in turn. If the first category held 4
            // weapons, the first weapon of the second would be at index 4 here but at index 0 in
            // its own lists.
            store.AllWeaponsModels.push_back(model.gameObject());
            store.AllWeaponItemsImage.push_back(*item.gameObject().getComponent<Image>());
            lists.damage.push_back(weapon.tuning.damage);
            lists.force.push_back(weapon.tuning.force);
            lists.range.push_back(weapon.tuning.range);
            addPrice(store, c, weapon.price);
            lists.tags.push_back(weapon.key);
            lists.ids.push_back(weapon.number);
            lists.names.push_back(weapon.name);
        }
    }
}

// The shown weapon's name, stat bars, price, Buy and Equip.
void buildDetails(World& w, GameObject& panel, WeaponSelectionHandler& store) {
    Text& name = menu::caption(w, panel, "WeaponName", "", menu::kCentre, {140.0f, 175.0f}, {500.0f, 40.0f}, 30);
    animate(name.gameObject());
    store.weaponName = name;
    const char* statNames[] = {"Damage", "Force", "Range"};
    // Pointers to the handler's fields in the order of statNames, so the loop can store each bar
    // in its own field. Reordering one array without the other would swap the bars.
    Ref<Image>* bars[] = {&store.damageBar, &store.forceBar, &store.rangeBar};
    for (int i = 0; i < 3; ++i) {
        // The three rows are 40 apart, at -90, -130 and -170.
        const float y = -90.0f - 40.0f * static_cast<float>(i);
        menu::caption(w, panel, std::string(statNames[i]) + "Caption", statNames[i], menu::kCentre, {-40.0f, y}, {140.0f, 30.0f}, 20);
        menu::picture(w, panel, std::string(statNames[i]) + "Frame", "statBarFrame", menu::kCentre, {190.0f, y}, {300.0f, 18.0f});
        Image& bar = menu::picture(w, panel, std::string(statNames[i]) + "Bar", "statBar", menu::kCentre, {190.0f, y}, {296.0f, 14.0f});
        // The fill amount only has an effect on a Filled image. The bar starts empty and is 4
        // smaller than its frame each way, so 2 of the frame shows all round.
        bar.type = Image::Type::Filled;
        bar.setFillAmount(0.0f);
        bar.raycastTarget = false;
        *bars[i] = bar;
    }
    // The locked and the owned panel share one place, and exactly one starts visible, this one.
    // Whoever switches one on must switch the other off, or Buy and Equip would overlap.
    GameObject& locked = menu::picture(w, panel, "Locked", "lockedData", menu::kCentre, {140.0f, -240.0f}, {500.0f, 70.0f}).gameObject();
    menu::picture(w, locked, "CoinIcon", "coinIcon", {0.0f, 0.5f}, {30.0f, 0.0f}, {36.0f, 36.0f});
    RichText& price = menu::caption<RichText>(w, locked, "Price", "0", {0.0f, 0.5f}, {130.0f, 0.0f}, {150.0f, 50.0f}, 30);
    animate(price.gameObject());
    store.weaponAmountTM = price;
    menu::onClick(menu::button(w, locked, "BtnBuy", "btnBuy", "BUY", {1.0f, 0.5f}, {-110.0f, 0.0f}, {200.0f, 60.0f}), store,
                  [](WeaponSelectionHandler& s) { s.BtnOnBuyClick(); });
    store.lockedData = {locked};
    GameObject& owned = menu::picture(w, panel, "Owned", "unlockData", menu::kCentre, {140.0f, -240.0f}, {500.0f, 70.0f}, false)
                            .gameObject();
    // Equip and its equipped sign also share one place. The sign starts hidden, so an owned weapon
    // first offers the button.
    Button& equip = menu::button(w, owned, "BtnEquip", "btnEquip", "EQUIP", menu::kCentre, {0.0f, 0.0f}, {240.0f, 60.0f});
    menu::onClick(equip, store, [](WeaponSelectionHandler& s) {
        s.TriggerBtnEquipedSFX();
        s.BtnOnEquipClick();
    });
    store.btnEquip = equip.gameObject();
    store.btnEquiped = menu::picture(w, owned, "BtnEquiped", "btnEquiped", menu::kCentre, {0.0f, 0.0f}, {240.0f, 60.0f}, false)
                           .gameObject();
    // Placed inside the sign rather than beside it, so the words appear and vanish with it. The
    // reference was assigned just above, so it can be dereferenced here.
    menu::caption(w, *store.btnEquiped.get(), "Caption", "EQUIPPED", menu::kCentre, {0.0f, 0.0f}, {240.0f, 60.0f}, 22);
    store.unlockData = {owned};
    GameObject& hint = menu::caption(w, panel, "WeaponUnlockText", "", menu::kCentre, {140.0f, -55.0f}, {500.0f, 36.0f}, 22).gameObject();
    store.WeaponUnlockText = hint;
}

// The badges of every weapon sold, locked until owned.
void buildCollection(World& w, GameObject& panel) {
    // Lays the badges out in one grid across all categories, since n is not reset between them; a
    // new category continues the row of the one before.
    Sprites& pictures = w.service<Sprites>();
    int n = 0;
    for (int c = 0; c < kStoreCategoryCount; ++c)
        for (const WeaponEntry* weapon : storeCategory(static_cast<WeaponCategory>(c))) {
            // Eight badges to a row, 150 apart and centred, with rows 110 apart. Badge 0 is at
            // (-525, 170), badge 7 at (525, 170), and badge 9 at (-375, 60), the second place of
            // the second row.
            const float x = (static_cast<float>(n % 8) - 3.5f) * 150.0f;
            const float y = 170.0f - static_cast<float>(n / 8) * 110.0f;
            GameObject& badge = menu::picture(w, panel, "Badge_" + weapon->key, "weaponBadge", menu::kCentre, {x, y}, {140.0f, 100.0f})
                                    .gameObject();
            // The badge only receives its parts and the weapon's key and name here. Its caption
            // starts empty and its lock is visible; setting them by ownership is left to this
            // component.
            auto& check = badge.addComponent<menus::CheckWeaponLocked>();
            check.imageObject = menu::picture(w, badge, "Image", "weaponImage", menu::kCentre, {0.0f, 10.0f}, {110.0f, 50.0f}).gameObject();
            check.textObject = menu::caption(w, badge, "Name", "", {0.5f, 0.0f}, {0.0f, 16.0f}, {140.0f, 28.0f}, 16).gameObject();
            check.lockObject = menu::picture(w, badge, "Lock", "weaponLock", {1.0f, 1.0f}, {-14.0f, -14.0f}, {24.0f, 24.0f}).gameObject();
            check.prefabName = weapon->key;
            check.weaponName = weapon->name;
            // The prefix differs from the catalogue's model_ sprites, so each weapon has two
            // sprites, both given the same look word.
            check.weaponImage = pictures.add("weapon_" + weapon->key);
            pictures.setLook("weapon_" + weapon->key, weaponPictureLook(*weapon));
            ++n;
        }
}

void buildWeaponStore(World& w) {
    makeMenuRunObjects(w);
    GameObject& ui = menu::canvas(w, "StoreCanvas");
    menu::picture(w, ui, "Background", "storeBackground", menu::kCentre, {0.0f, 0.0f}, {1280.0f, 720.0f}).raycastTarget = false;
    GameObject& storeObject = w.createObject("WeaponSelectionHandler", &ui.transform());
    // Opened before the two handlers are added and held until the function returns, so it spans
    // the filling of all their fields.
    World::BuildScope scope(w);
    auto& store = storeObject.addComponent<WeaponSelectionHandler>();
    auto& tabs = storeObject.addComponent<menus::WeaponSelectionHandlerNew>();
    GameObject& collection = menu::screen(w, ui, "CollectionPanel", "collectionPanel", false);
    GameObject& catalogue = menu::screen(w, ui, "StorePanel", "storePanel", true);
    // The panel's own background is not a click target; the tabs, items and buttons on it carry
    // their own images.
    catalogue.getComponent<Image>()->raycastTarget = false;
    buildCatalogue(w, catalogue, store);
    buildDetails(w, catalogue, store);
    buildCollection(w, collection);
    // The index is the contract between panels and tabs: 0 is the collection and 1 the store, in
    // the same order as tabCaptions below. ActivatePanel receives that number.
    tabs.Panels = {collection, catalogue};
    Sprites& pictures = w.service<Sprites>();
    tabs.selectedImage = pictures.add("tabSelected");
    tabs.normalImage = pictures.add("tabNormal");

    GameObject& bar = menu::picture(w, ui, "TopBar", "topBar", {0.5f, 1.0f}, {0.0f, -40.0f}, {1280.0f, 80.0f}).gameObject();
    menu::onClick(menu::button(w, bar, "BtnBack", "btnBack", "BACK", {0.0f, 0.5f}, {90.0f, 0.0f}, {150.0f, 56.0f}), store,
                  [](WeaponSelectionHandler& s) {
                      // The sound is requested before the scene change, so that leaving the scene
                      // does not come first.
                      s.TriggerBtnBackSFX();
                      s.MMSceneTrigger();
                  });
    const char* tabCaptions[] = {"COLLECTION", "STORE"};
    for (int i = 0; i < 2; ++i) {
        // Places the two tabs at -100 and 100, on either side of the bar's middle.
        Button& b = menu::button(w, bar, std::string("BtnTab") + tabCaptions[i], "tabNormal", tabCaptions[i], menu::kCentre,
                                 {(static_cast<float>(i) - 0.5f) * 200.0f, 0.0f}, {180.0f, 56.0f});
        tabs.Buttons.push_back(b);
        // The loop number is copied into the listener, as it no longer exists when the tab is
        // clicked.
        menu::onClick(b, tabs, [i](menus::WeaponSelectionHandlerNew& t) { t.ActivatePanel(i); });
    }
    menu::picture(w, bar, "CoinIcon", "coinIcon", {1.0f, 0.5f}, {-390.0f, 0.0f}, {44.0f, 44.0f});
    store.coinsCounter = menu::caption<RichText>(w, bar, "CoinsCounter", "0", {1.0f, 0.5f}, {-290.0f, 0.0f}, {150.0f, 50.0f}, 30);
    menu::onClick(menu::button(w, bar, "BtnNext", "btnNext", "PLAY", {1.0f, 0.5f}, {-110.0f, 0.0f}, {180.0f, 56.0f}), store,
                  [](WeaponSelectionHandler& s) { s.MMSceneTrigger2(); });

    GameObject& dialogue = menu::screen(w, ui, "NotEnoughCash", "dialoguePanel", false);
    menu::caption(w, dialogue, "Message", "Not enough coins", menu::kCentre, {0.0f, 50.0f}, {600.0f, 70.0f}, 40);
    Button& back = menu::button(w, dialogue, "btnNotEnoughCashBAck", "btnOk", "OK", menu::kCentre, {0.0f, -60.0f});
    // The listener holds a Ref rather than a plain reference, so a click after the dialogue is
    // gone has no effect. Closing only deactivates the dialogue, so the same object can be shown
    // again.
    Ref<GameObject> dialogueRef(&dialogue);
    back.onClick.addListener(dialogue, [dialogueRef] {
        if (GameObject* d = dialogueRef.get()) d->setActive(false);
    });
    store.dialogueNotEnoughCash = dialogue;
    store.loadingScreen = menu::loadingScreen(w, ui);
    // Comes last, when the canvas, the panels and the buttons are all in the world.
    addStoreTutorialStep(w);
}

}  // namespace

// Only ties the scene's name to its builder; none of the store's objects are created here.
void registerWeaponStore(World& world) { world.registerScene(words::kWeaponStoreScene, buildWeaponStore); }

}  // namespace scenes
