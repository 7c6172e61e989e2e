/*
 * Plays the arena sounds of the player's zombie and chooses the laugh that fits its level and sex.
 * AddSources registers sounds by name, and the class later plays them through the same names.
 * Laughs are looked up by level, while bubble sounds follow the zombie into and out of their
 * triggers.
 */
#include "arena/player/zombie_sound_manager.h"

#include "arena/menu/morvane_manager.h"
#include "shared/tags.h"
#include "shared/widgets.h"

namespace morvane {
namespace {

// Entry 0 belongs to level 1, so the order must follow the levels, and raising topLevel without
// adding names would leave null entries.
constexpr std::array<const char*, topLevel> laughs{
    "SpookidLaugh1", "ProfessorLaugh1", "UndertakerLaugh1", "RedNeckLaugh1", "ZombensteinLaugh1",
    "BigGrutLaugh1", "BerserkerLaugh1", "MonsterkerLaugh1", "StonkerLaugh",  "BoulderLaugh",
    "SpikerLaugh",   "ScarkerLaugh",    "BulkerLaugh"};
constexpr std::array girlLaughs{"BooGirlLaugh",     "ProfessorGirlLaugh",   "UndertakerGirlLaugh",
                                "RedneckGirlLaugh", "ZombensteinGirlLaugh", "BiggrutGirlLaugh"};

}  // namespace

ZombieSoundManager::ZombieSoundManager(Object& object, int lastLaughingLevel)
    : ZombieSounds(object), lastLaughingLevel(lastLaughingLevel) {}

// The names must match those given to Source in the header.
void ZombieSoundManager::AddSources(Scene& scene) {
  ZombieSounds::AddSources(scene);
  for (const char* name :
       {"SqueezeSound1", "YetiLaugh", "LightningSound", "NuclearStormSound", "DartSound", "PoisonBubbles",
        "TouchMenu", "KickBall", "Bubbles", "BubblesBarrels", "MusicRespawning"}) {
    AddSound(scene, name);
  }
  for (const char* name : laughs) AddSound(scene, name);
  for (const char* name : girlLaughs) AddSound(scene, name);
}

void ZombieSoundManager::NuclearSmoke() {
  if (scene.Get<MorvaneManager>("GameManager").cityMap) nuclearSmoke.Play();
}

void ZombieSoundManager::PlayDart() {
  // The dart is left to play out; StopPoisonBubbles ends only the bubbles.
  dartSound.Play();
  poisonBubbles.Play();
}

void ZombieSoundManager::PlayLaugh(int level, bool girl) {
  // Girls have laughs of their own up to level 6, and share the others above: level 6 gives
  // "BiggrutGirlLaugh", level 7 gives "BerserkerLaugh1". The level is not checked here and must
  // lie between 1 and topLevel.
  Source(girl && level <= std::ssize(girlLaughs) ? girlLaughs[level - 1] : laughs[level - 1]).Play();
}

void ZombieSoundManager::PlayEvolvedLaugh(int level, bool girl) {
  // Level 1 is silent here because its laughs have their own methods, which call PlayLaugh
  // directly.
  if (level >= 2 && level <= lastLaughingLevel) PlayLaugh(level, girl);
}

void ZombieSoundManager::OnTriggerBegin(Object& other) {
  if (other.tag == Tag::Bubble) bubbles.Play();
  if (other.tag == Tag::BubbleBarrel) bubblesBarrels.Play();
}

void ZombieSoundManager::OnTriggerEnd(Object& other) {
  if (other.tag == Tag::Bubble) bubbles.Stop();
  if (other.tag == Tag::BubbleBarrel) bubblesBarrels.Stop();
}

}  // namespace morvane
