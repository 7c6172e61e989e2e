/*
 * Touches a lone player with a jelly or a twister and checks how long the resulting states last
 * and how large the ice cube is. Every case plays in a new Alone, so no state or level carries
 * over.
 */
#include "play/arena_play.h"
#include "shared/effects.h"

namespace morvane {
namespace {

/// The player of a classic match, alone on the snow map, where every state can be given.
struct Alone : ArenaPlay {
  Alone() : ArenaPlay(sceneIndex::snow) {
    Manager().currentStormTime = 1000s;
    ClearTheField();
  }
  ArenaPlayer& player = Player();
};

TEST(ZombieStates, EachStateLastsItsTimeFromTheTouchThatGaveIt) {
  struct Case {
    const char* what;
    Tag cause;
    Seconds lasts;
    std::function<bool(Alone&)> holds;
  };
  // One touch can give several states with different ends, so each row watches a single one: the
  // frost is over at 6.3 s while its cube stands until 7 s.
  const Case cases[]{
      {"a jelly's turbo", Tag::Jelly, 8s,
       [](Alone& play) { return play.player.body.Mass() < play.player.defaultMass; }},
      {"a jelly's purple", Tag::Jelly, 8.25s,
       [](Alone& play) { return play.player.object.layer == Layer::Super; }},
      {"a twister's frost", Tag::Twister, 6.3s, [](Alone& play) { return !play.player.mover->enabled; }},
      {"its ice cube", Tag::Twister, 7s,
       [](Alone& play) { return play.CurrentScene().Find<IceCubeControl>() != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Alone play;
    // The touch comes in the first step after this.
    const Seconds touched = play.game.Now();
    play.TouchWith(c.cause, play.player);
    // The time TouchWith took is subtracted, so the checks fall 0.1 s either side of the end: at
    // 6.2 s and 6.4 s for the frost.
    play.Wait(c.lasts - (play.game.Now() - touched) - 0.1s);
    EXPECT_TRUE(c.holds(play)) << "just before the end";
    play.Wait(0.2s);
    EXPECT_FALSE(c.holds(play)) << "just after it";
  }
}

TEST(ZombieStates, AnIceCubeGrowsWithTheLevelFromTheThirdToTheNinth) {
  struct Case {
    int level;
    float size;
  };
  // From level 3 to 9 each level adds 0.4 to a size of 1: level 8 gives 1 + 6 * 0.4 = 3.4. Below
  // and above that range the size stays put.
  for (const Case c : {Case{1, 1}, {2, 1}, {3, 1.4f}, {8, 3.4f}, {9, 3.8f}, {13, 3.8f}}) {
    Alone play;
    while (play.player.zombieLevel < c.level) play.player.AddKill();
    play.TouchWith(Tag::Twister, play.player);
    EXPECT_NEAR(play.CurrentScene().Get<IceCubeControl>("IceCube").object.scale.x, c.size, 1e-4f)
        << "at level " << c.level;
  }
}

}  // namespace
}  // namespace morvane
