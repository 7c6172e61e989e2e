/*
 * Sets up a match's interface in a new scene for tests to drive. Open builds it and lets it
 * settle, and Play also taps the play button. The interface gets Spawn as a callback, which counts
 * the match and sets player and hud, so both are null until it has run.
 */
#pragma once

#include "arena/hud/minimap.h"
#include "arena/hud/ui_manager_sp.h"
#include "scenes/match_interface.h"
#include "shared/store_keys.h"
#include "support.h"

namespace morvane {

/// The interface of a match over an empty arena, with a player who only stands there.
struct MatchInterface : Driver {
  MatchInterface() : Driver({}, {{"Empty", [](Scene&) {}}, {"StartMenu", [](Scene&) {}}}) {}

  /// Builds it in a new scene, and waits for the menu's controls.
  void Open(const MapFlags& map = {}, std::string_view place = "Graves", Seconds settle = 2.5s) {
    Load(0);
    AddSound(CurrentScene(), "GameMusic", "MusicGraves");
    AddSound(CurrentScene(), "LightningSound");
    manager = &BuildMatchInterface(CurrentScene(), map, place, [this] { Spawn(); });
    Wait(settle);
  }

  void Play(const MapFlags& map = {}) {
    Open(map);
    Tap("playButton");
  }

  // The ring follows from isPlayer, as withRing is left to its default.
  Zombie& AddZombie() { return CurrentScene().Create("Zombie").Add<Statue>(Zombie::Build{true, 1, 3}); }

  template <class T>
  T& Get(std::string_view name) {
    return CurrentScene().Get<T>(name);
  }
  bool Shows(std::string_view name) {
    // A name that is not in the scene counts as not shown.
    const Object* object = CurrentScene().Find(name);
    return object && object->IsShown();
  }
  bool Pictures(std::string_view name, std::string_view sprite) {
    // Compares addresses, so an equal picture held elsewhere would not match.
    return Get<Image>(name).CurrentSprite() == &game.art.Get(sprite);
  }

  MorvaneManager* manager = nullptr;
  Zombie* player = nullptr;
  UIManagerSP* hud = nullptr;
  int matches = 0, respawns = 0;

 private:
  struct Statue : Zombie {
    using Zombie::Zombie;
    // Skips the linking, since Spawn adds no mover, effects or order. Those pointers stay null, so
    // a test must not call what uses them, such as ChangeColorTo.
    void OnStart() override {}
  };

  void Spawn() {
    ++matches;
    player = &AddZombie();
    hud = &player->object.Add<UIManagerSP>([this] { ++respawns; });
    player->object.Add<MinimapManagerSP>();
  }
};

}  // namespace morvane
