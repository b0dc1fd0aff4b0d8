// The team match's member templates.
#include "scenes/TeamMatchTemplates.h"

#include "opponents/BulletScript.h"
#include "opponents/EnemyWrapperScript.h"
#include "opponents/HealthScript.h"
#include "platform/ai/AIBullet.h"
#include "platform/ai/AIGun.h"
#include "platform/ai/AITarget.h"
#include "platform/ai/AITargetFinder.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/EnemyTemplates.h"
#include "scenes/TeamMatchRoster.h"
#include "teammatch/PlayerCompanionHandlerScript.h"
#include "teammatch/TDMHuntNearest.h"
#include "teammatch/TDM_EnemyController.h"
#include "words/Layers.h"

namespace scenes {

using namespace platform;

namespace {

// Builds the match's soldiers and their bullets and registers each under a name. Mates and bots
// share one base, member, which gives the gun the name of the bullet registered for the same side
// and number, so each shot carries its shooter's number and its side's hit mask. Layers keep the
// sides apart: mates move to the companion layer, and each mask leaves out the shooter's own side.
// The registered lambdas build an object only when they are called.
constexpr int kCompanionBit = Physics::layerBit(words::kCompanionLayer);
// A mate's bullet passes the player and the other mates; a bot's passes the other bots.
constexpr int kMateBulletMask = Physics::kDefaultRaycastLayers & ~kCompanionBit & ~Physics::layerBit(words::kPlayerLayer);
constexpr int kBotBulletMask = Physics::kDefaultRaycastLayers & ~Physics::layerBit(words::kEnemyLayer);

// Side 'B' and shooter 2 give "TDMBulletB2". The guns and the registration both take the name from
// here, so they cannot drift apart.
std::string bulletTemplate(char side, int shooter) { return std::string("TDMBullet") + side + std::to_string(shooter); }

// Relies on buildSoldierBullet having added both a BulletScript and an AIBullet, as neither is
// checked for.
GameObject& memberBullet(World& w, const std::string& name, int shooter, int mask) {
    GameObject& o = buildSoldierBullet(w, name.c_str());
    auto& report = *o.getComponent<opponents::BulletScript>();
    report.isTDM = true;
    report.enemyID = shooter;
    report.friendlyTag.clear();  // the mask keeps a side's bullets off its own members
    o.getComponent<AIBullet>()->hitMask = mask;
    return o;
}

// Walks the whole subtree but changes only objects on the `from` layer; a part on another layer
// keeps it, and its children are still visited.
void moveToLayer(Transform& t, int from, int to) {
    if (t.gameObject().layer() == from) t.gameObject().setLayer(to);
    for (Transform* c : t.children()) moveToLayer(*c, from, to);
}

// A soldier of the match: its gun fires the bullets of its place; other members never block its sight.
GameObject& member(World& w, const std::string& name, int team, const std::string& bullet) {
    GameObject& root = buildRifleSoldier(w, name.c_str(), team);
    root.getComponent<AIGun>()->bulletTemplate = bullet;
    // Clears the companion bit alone, so whatever else blocked sight still does.
    root.getComponent<AITargetFinder>()->sightBlockMask &= ~kCompanionBit;
    root.addComponent<teammatch::TDMHuntNearest>();
    return root;
}

GameObject& mate(World& w, int companionID) {
    GameObject& root = member(w, teamMatchMateTemplate(companionID), AITarget::kTeamA, bulletTemplate('A', companionID));
    // On the mates' layer: the player's shots pass them, a bot's bullets find them.
    moveToLayer(root.transform(), words::kEnemyLayer, words::kCompanionLayer);
    // Replaces whatever tag the soldier was built with, since it is no longer an opponent.
    root.setTag("Untagged");
    auto& tag = root.addComponent<teammatch::PlayerCompanionHandlerScript>();
    tag.companionID = companionID;
    root.getComponent<opponents::HealthScript>()->killPerson = companionID;
    // The name tag over the mate's head.
    GameObject& nameTag = w.createObject("NameTag", &root.transform());
    // Set in the mate's own space, so the tag follows the mate. It is created after the layer
    // change above, which therefore does not touch it.
    nameTag.transform().setLocalPosition({0.0f, 2.1f, 0.0f});
    tag.companionName = &w.createObject("Name", &nameTag.transform()).addComponent<Text>();
    tag.companionFlag = &w.createObject("Flag", &nameTag.transform()).addComponent<Image>();
    return root;
}

// Unlike a mate, a bot keeps the layers it was built with, the enemy layer being the one that the
// bots' bullet mask leaves out.
GameObject& bot(World& w, int companionID) {
    GameObject& root = member(w, teamMatchBotTemplate(companionID), AITarget::kTeamB, bulletTemplate('B', companionID));
    root.addComponent<teammatch::TDM_EnemyController>().companionID = companionID;
    // The player's own shots name no victim: the bot names itself.
    root.getComponent<opponents::HealthScript>()->killPerson = companionID;
    return root;
}

}  // namespace

std::string teamMatchMateTemplate(int companionID) { return "TDMMate" + std::to_string(companionID); }
std::string teamMatchBotTemplate(int companionID) { return "TDMBot" + std::to_string(companionID); }

std::vector<std::string> teamMatchMateTemplates() {
    // Sized for the whole team and filled by number, so the index is the companion's number. A
    // place without a mate keeps an empty name, and each number must be below the team size.
    std::vector<std::string> list(kTeamMatchTeamSize);
    for (int id : kTeamMatchMateIDs) list[static_cast<size_t>(id)] = teamMatchMateTemplate(id);
    return list;
}

// Every number from 0 has a bot, so pushing in order also makes the index the bot's number.
std::vector<std::string> teamMatchBotTemplates() {
    std::vector<std::string> list;
    for (int id = 0; id < kTeamMatchTeamSize; ++id) list.push_back(teamMatchBotTemplate(id));
    return list;
}

void registerTeamMatchTemplates(World& world) {
    auto& physics = world.service<Physics>();
    // Names the layer only if it has no name yet, so a name already given is kept.
    if (physics.layerName(words::kCompanionLayer).empty())
        physics.setLayerName(words::kCompanionLayer, words::kCompanionLayerName);
    for (const std::string& flag : teamMatchFlags()) world.service<Sprites>().add(flag, {40.0f, 28.0f});
    for (int id : kTeamMatchMateIDs) {
        // The number is captured by value because the lambda runs after this loop's variable has
        // gone.
        world.registerTemplate(teamMatchMateTemplate(id), [id](World& w) -> GameObject& { return mate(w, id); });
        world.registerTemplate(bulletTemplate('A', id), [id](World& w) -> GameObject& {
            return memberBullet(w, bulletTemplate('A', id), id, kMateBulletMask);
        });
    }
    // Bots cover every place in the team, while the mates above exist only for the listed numbers.
    for (int id = 0; id < kTeamMatchTeamSize; ++id) {
        world.registerTemplate(teamMatchBotTemplate(id), [id](World& w) -> GameObject& { return bot(w, id); });
        world.registerTemplate(bulletTemplate('B', id), [id](World& w) -> GameObject& {
            return memberBullet(w, bulletTemplate('B', id), id, kBotBulletMask);
        });
    }
}

}  // namespace scenes
