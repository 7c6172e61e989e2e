#pragma once

#include "arena/player/arena_player.h"
#include "arena/rival/arena_rival.h"
#include "arena/sp_manager.h"
#include "frontend/scene_index.h"
#include "shared/map/map.h"
#include "shared/store_keys.h"
#include "support.h"

namespace morvane {

/// The real game in an arena scene, just after Play, and not the player's first game.
struct ArenaPlay : Driver {
  /// `prepare` can fill the store before the scene loads.
  explicit ArenaPlay(int index = sceneIndex::graves, std::uint32_t seed = 1,
                     const std::function<void(Store&)>& prepare = {}, bool asGirl = false)
      : Driver({.seed = seed}) {
    game.store.Set(keys::savedFirstTime, 1);
    if (prepare) prepare(game.store);
    Load(index);
    WaitUntil([&] { return CanTap("playButton"); }, 10s);
    if (asGirl) Tap("boogirlButton");
    Tap("playButton");
  }
  /// The real game, with nothing loaded yet, for a test that goes its own way to Play.
  explicit ArenaPlay(const Game::Options& options) : Driver(options) {}

  ArenaPlayer& Player() { return CurrentScene().Get<ArenaPlayer>(); }
  std::vector<ArenaRival*> Rivals() { return CurrentScene().All<ArenaRival>(); }
  SPManager& Manager() { return CurrentScene().Get<SPManager>(); }
  int Stored(const std::string& key) const { return game.store.Get(Key<int>{key}); }
  int CardProgressOf(int card) const { return Stored("Card" + std::to_string(card) + "CurrentValue"); }

  /// Parks every rival, still and apart, far off the map, and waits until all immunities are over.
  void ClearTheField() {
    float x = 0;
    for (ArenaRival* rival : Rivals()) {
      rival->object.SetPosition({x += 100, 500});
      rival->mover->enabled = false;
    }
    Player().object.SetPosition({-100, 300});
    Wait(5.5s);
  }

  /// Lays the body of `mover` over the first collider of `target`, for a few steps.
  void Touch(Object& mover, const Object& target) {
    mover.MoveBy(target.Get<Collider>().Bounds().Centre() - mover.Get<Collider>().Bounds().Centre());
    Wait(0.06s);
  }

  /// Has something with that tag touch the zombie, and go.
  void TouchWith(Tag tag, Zombie& zombie) {
    const Vec2 body = zombie.object.Get<Collider>().Bounds().Centre();
    Object& thing = AddArea(CurrentScene(), "Thing", tag, kinds::touchable, body, Shape::Box({2, 2})).object;
    Wait(0.06s);
    thing.Destroy();
    Frame();
  }
};

}  // namespace morvane
