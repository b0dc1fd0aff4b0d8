// The director's voice lines.
#include "audio/VoiceLines.h"

#include <utility>

namespace audio {

namespace {
// Clip name, line. The numbered clips are the director's alternatives for one moment.
const std::pair<const char*, const char*> kLines[] = {
    {"atStart0", "All units, suspects inside. Move in."},
    {"atStart1", "This is dispatch. Clear the building."},
    {"letsGo", "Let's go!"},
    {"letsGoTeam0", "Squad, on me. Let's go!"},
    {"letsGoTeam1", "Team, move out!"},
    {"after3210", "Go, go, go!"},
    {"after3211", "Breach now!"},
    {"inGame0", "Watch your corners."},
    {"inGame1", "Keep it tight, officer."},
    {"inGame2", "Stay sharp."},
    {"surprise0", "Contact!"},
    {"surprise1", "They are right on us!"},
    {"enemyKill0", "Suspect down."},
    {"enemyKill1", "Target neutralised."},
    {"enemyKill2", "Got one."},
    {"friendKill0", "Officer down!"},
    {"friendKill1", "We lost one of ours!"},
    {"friendHit0", "I'm hit!"},
    {"friendHit1", "Taking fire!"},
    {"lowHealth", "You're hurt. Find cover."},
    {"takingLead", "We have the lead."},
    {"lostLead", "We lost the lead."},
    {"enemyBoss0", "Heavy suspect inbound."},
    {"enemyBoss1", "Big one coming. Focus fire."},
    {"enemySpawn0", "More hostiles on the way."},
    {"enemySpawn1", "Reinforcements spotted."},
    {"enemiesRemaining0", "Hostiles still out there."},
    {"enemiesRemaining1", "Keep counting them down."},
    {"reloadVO0", "Reloading!"},
    {"reloadVO1", "Cover me, reloading!"},
    {"grenadeVO0", "Grenade out!"},
    {"grenadeVO1", "Fire in the hole!"},
    {"missionComplete", "Mission complete. Good work, officer."},
    {"missionFailed", "Mission failed. Regroup and try again."},
    {"playerDead", "Officer down. Officer down."},
    {"weaponType0", "Pistol."},
    {"weaponType1", "Assault rifle."},
    {"weaponType2", "Submachine gun."},
    {"weaponType3", "Shotgun."},
    {"weaponType4", "Sniper rifle."},
    {"weaponType5", "Rocket launcher."},
};
}  // namespace

// Copies a fixed table of clip names and radio lines into the speech service, one setLine call per
// row. The function keeps no state and reads nothing else, so the table is the single place to
// edit a line. Alternatives for one moment are separate rows numbered from 0, so the three enemy
// kill lines are enemyKill0, enemyKill1 and enemyKill2, while a moment with one line, such as
// lowHealth, has no number.
void giveVoiceLines(platform::Speech& speech) {
    // The name is all that ties a line to its clip, so renaming a clip means changing its row too,
    // and a new voice clip gets no line from here until a row is added.
    for (const auto& [clip, line] : kLines) speech.setLine(clip, line);
}

}  // namespace audio
