#include "mapevents/critters.h"

#include <sstream>

#include "mapevents/compi.h"
#include "play/arena_play.h"
#include "shared/depth.h"

namespace morvane {
namespace {

/// A match in which nobody but the player comes near a creature.
struct CritterPlay : ArenaPlay {
  explicit CritterPlay(int index) : ArenaPlay(index) { ClearTheField(); }

  static bool InReach(const WanderingCreature& creature) {
    return creature.object.Get<Collider>().IsEnabled();
  }

  /// The player catches one, away from the others, as soon as it can be caught.
  template <class Critter>
  Critter& Catch() {
    auto& critter = CurrentScene().Get<Critter>();
    EXPECT_TRUE(WaitUntil([&] { return InReach(critter); }, 20s));
    critter.object.SetPosition({0, 300});
    Touch(Player().object, critter.object);
    EXPECT_FALSE(InReach(critter));
    return critter;
  }

  void ExpectBackAfter(Seconds delay, const WanderingCreature& critter) {
    EXPECT_FALSE(WaitUntil([&] { return InReach(critter); }, delay - 0.2s));
    ASSERT_TRUE(WaitUntil([&] { return InReach(critter); }, 0.4s));
    const Vec2 spot = critter.object.Position();
    EXPECT_TRUE((Rect{{-144, -140}, {280, -110}}.Contains(spot)));
    EXPECT_TRUE(critter.sprite.enabled);
    EXPECT_TRUE(WaitUntil([&] { return (critter.object.Position() - spot).Length() > 5; }, 10s));
  }
};

TEST(Critters, RoamWithinTheWallsOfTheirMaps) {
  using namespace sceneIndex;
  for (const int index : {graves, snow, candy, pirates, domination}) {
    SCOPED_TRACE(index);
    CritterPlay play(index);
    const Rect ground = play.CurrentScene().Get<Map>().walls.Grown(solidLift);
    std::map<const WanderingCreature*, float> travelled;
    bool compiRan = false;
    for (int second = 0; second < 90; ++second) {
      play.Wait(1s);
      for (const auto* creature : play.CurrentScene().All<WanderingCreature>()) {
        const Object& object = creature->object;
        if (object.tag != Tag::Seagull && object.name != "Compi") continue;
        ASSERT_TRUE(ground.Contains(object.Position())) << object.name;
        travelled[creature] += creature->body.Velocity().Length();
        compiRan |= object.name == "Compi" && creature->animator.StateName() == "run";
      }
    }
    EXPECT_FALSE(travelled.empty());
    EXPECT_EQ(compiRan, play.CurrentScene().Find("Compi") != nullptr) << "it slides along standing";
    for (const auto& [creature, distance] : travelled) EXPECT_GT(distance, 100) << creature->object.name;
  }
}

TEST(Critters, ASeagullIsAMealThatMovesItsCards) {
  CritterPlay play(sceneIndex::pirates);
  const int kills = play.Player().kills, score = play.Player().zombieScore;
  const auto& seagull = play.Catch<Seagull>();
  EXPECT_EQ(std::pair(play.Player().kills, play.Player().zombieScore), std::pair(kills + 1, score + 200));
  EXPECT_EQ(play.CardProgressOf(59), 1);
  EXPECT_EQ(play.CardProgressOf(65), 1);
  EXPECT_FALSE(seagull.sprite.enabled);
  play.ExpectBackAfter(45s, seagull);
  EXPECT_EQ(play.CurrentScene().Find<FeathersControl>(), nullptr);
}

TEST(Critters, ASeagullFliesOutOfReachAndLandsAgain) {
  CritterPlay play(sceneIndex::pirates);
  const auto& seagull = play.CurrentScene().Get<Seagull>();
  ASSERT_TRUE(play.WaitUntil([&] { return seagull.flying; }, 22s));
  play.Wait(0.3s);
  EXPECT_FALSE(play.InReach(seagull));
  EXPECT_NEAR(seagull.sprite.object.LocalPosition().y, 20, 0.5);
  EXPECT_EQ(seagull.sprite.sortingOrder, 200);

  play.Wait(9.2s);
  EXPECT_TRUE(play.InReach(seagull));
  EXPECT_EQ(seagull.sprite.object.LocalPosition().y, 0);
  EXPECT_LT(seagull.sprite.sortingOrder, 200);
  EXPECT_FALSE(play.WaitUntil([&] { return seagull.flying; }, 12s));
  EXPECT_TRUE(play.WaitUntil([&] { return seagull.flying; }, 1s));
}

TEST(Critters, ASnowmanMakesTheYetiAndMovesItsCards) {
  CritterPlay play(sceneIndex::snow);
  EXPECT_FALSE(play.InReach(play.CurrentScene().Get<SnowMan>()));
  const auto& snowMan = play.Catch<SnowMan>();
  EXPECT_EQ(play.Player().figure.Worn().controller, "yeti");
  EXPECT_EQ(play.CardProgressOf(61), 1);
  EXPECT_EQ(play.CardProgressOf(67), 1);
  EXPECT_EQ(snowMan.animator.StateName(), "heap");
  play.ExpectBackAfter(25s, snowMan);
  EXPECT_EQ(snowMan.animator.StateName(), "run");
}

TEST(Critters, ARatIsAMealButNoSeagull) {
  CritterPlay play(sceneIndex::domination);
  const int kills = play.Player().kills;
  const auto& rat = play.Catch<Rat>();
  EXPECT_EQ(play.Player().kills, kills + 1);
  EXPECT_EQ(play.CardProgressOf(59), 0);
  EXPECT_EQ(rat.animator.StateName(), "die");
  play.Wait(2s);
  EXPECT_FALSE(rat.sprite.enabled);
  play.ExpectBackAfter(23s, rat);

  // Only a second after a meal is the next one eaten.
  const int before = play.Player().kills;
  for (const auto& [wait, meals] : {std::pair{0.0s, 1}, {0.0s, 1}, {1.0s, 2}}) {
    play.Wait(wait);
    play.TouchWith(Tag::Seagull, play.Player());
    EXPECT_EQ(play.Player().kills, before + meals) << "after " << wait.count() << " s";
  }
}

/// A map from the moment it loads: its critters start with it, and no zombie comes near them before Play.
struct LoadedMap : Driver {
  explicit LoadedMap(int index) : Driver({.seed = 1}) {
    game.store.Set(keys::savedFirstTime, 1);
    Load(index);
  }

  /// What the critter does: whether it can be reached, how hard and whether it pushes, whether it shows, and
  /// for a seagull whether it rises, flies or sinks.
  static std::string Doing(const WanderingCreature& critter) {
    std::ostringstream doing;
    doing << CritterPlay::InReach(critter) << critter.mover.moveSpeed << critter.mover.enabled
          << critter.sprite.enabled;
    if (const auto* seagull = dynamic_cast<const Seagull*>(&critter))
      doing << seagull->hover << seagull->flying << seagull->flyEnd;
    return doing.str();
  }
};

// From the load of its map, and from the moment that a zombie catches it, each critter goes through its
// steps on time.
TEST(Critters, KeepTheirTimetables) {
  struct Timetable {
    std::string_view name;
    int index;
    std::function<WanderingCreature&(Scene&)> find;
    /// When a zombie catches it, if one does, and for how long it is watched.
    Seconds caught, watched;
    /// When what it does changes.
    std::vector<double> changes;
  };
  using namespace sceneIndex;
  for (const auto& [name, index, find, caught, watched, changes] : std::initializer_list<Timetable>{
           // Stands, walks 4 s, rises 2 s, flies 7 s, sinks 2 s, hovers 2 s over the ground and stands 5 s.
           {"a seagull",
            pirates,
            [](Scene& scene) -> WanderingCreature& { return scene.Get<Seagull>(); },
            0s,
            40s,
            {10, 14, 16, 23, 25, 27, 32, 36, 38}},
           // Comes out after 3 s and runs 1.3 s later; caught, it vanishes 1.8 s later and comes back after
           // 25 s, to stand 1.3 s before it runs.
           {"a rat",
            domination,
            [](Scene& scene) -> WanderingCreature& { return scene.Get<Rat>(); },
            6s,
            34s,
            {3, 4.3, 6, 7.8, 31, 32.3}},
           // Grows up after 15 s; caught, it comes back after 25 s.
           {"a snowman",
            snow,
            [](Scene& scene) -> WanderingCreature& { return scene.Get<SnowMan>(); },
            18s,
            46s,
            {15, 16.3, 18, 43, 44.3}},
       }) {
    SCOPED_TRACE(name);
    LoadedMap play(index);
    WanderingCreature& critter = find(play.CurrentScene());
    const Seconds loaded = play.game.Now();
    std::string doing = LoadedMap::Doing(critter);
    std::vector<double> seen;
    bool eaten = false;
    play.WaitUntil(
        [&] {
          const Seconds since = play.game.Now() - loaded;
          if (caught > 0s && since >= caught && !std::exchange(eaten, true)) {
            Object& zombie = play.CurrentScene().Create("Zombie");
            zombie.tag = Tag::Zombie;
            critter.OnTriggerBegin(zombie);
            zombie.Destroy();
          }
          if (const std::string now = LoadedMap::Doing(critter); now != doing) {
            seen.push_back(since.count());
            doing = now;
          }
          return false;
        },
        watched);
    // Each step comes in the frame after it falls due, and the next counts from there.
    EXPECT_THAT(seen, testing::Pointwise(testing::DoubleNear(0.1), changes));
  }
}

TEST(Compi, StaysWithItsFirstOwnerAndWearsItsColour) {
  for (const bool playerFirst : {true, false}) {
    CritterPlay play(playerFirst ? sceneIndex::graves : sceneIndex::candy);
    Zombie *owner = &play.Player(), *latecomer = play.Rivals().front();
    if (!playerFirst) std::swap(owner, latecomer);
    const auto& compi = play.CurrentScene().Get<CompiMainAISP>();
    play.Touch(owner->object, compi.object);
    EXPECT_EQ(compi.object.Get<CompiAIManager>().playerTaken, playerFirst);
    latecomer->ChangeColorTo(Team::Cyan);
    owner->ChangeColorTo(Team::Cyan);
    play.Touch(latecomer->object, compi.object);

    owner->object.SetPosition({50, 300});
    owner->ChangeColorTo(Team::Green);
    play.Wait(0.3s);
    EXPECT_LT((compi.object.Position() - owner->object.Position() - Vec2{5, 0}).Length(), 0.1f);
    EXPECT_EQ(compi.sprite.color, colors::green);
    EXPECT_EQ(compi.sprite.flipX, owner->facingRight);
    const float feet = owner->object.Position().y + owner->figure.Worn().groundPos.y;
    EXPECT_GT(compi.sprite.sortingOrder, DepthOrder(feet)) << "in front of whoever stands beside it";
    EXPECT_LT(compi.sprite.sortingOrder, DepthOrder(feet - 4)) << "but behind whoever stands nearer";
  }
}

TEST(Compi, SortsByItsOwnRule) {
  for (const auto& [height, order] : {std::pair{-10.0f, -34}, {-96, 50}, {-97, 53}, {-246, 200}})
    EXPECT_EQ(CompiOrderSP::PositionToInt(height), order);
}

}  // namespace
}  // namespace morvane
