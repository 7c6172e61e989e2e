/*
 * Runs the pirate ships' event and single cannon balls, and checks their timing, whom a ball kills
 * and who is credited. ShipPlay holds the scene, the event and the player, and its helpers follow
 * the course of an attack: Anchor brings a pair in, Man stands a zombie at the gun, AwaitShot
 * waits for balls to appear, and PutInTheWay places a victim on the marked path. Ships are known
 * by their numbers from 1 to 4. Many checks come in two parts, a wait that must fail followed by a
 * short one that must succeed, which pins an event between two times.
 */
#include <map>
#include <set>

#include "arena/player/zombie_main_sp.h"
#include "arena/rival/zombie_main_aisp.h"
#include "mapevents/cannon_ball.h"
#include "mapevents/pirates_event.h"
#include "play/arena_play.h"

namespace morvane {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct ShipPlay : ArenaPlay {
  explicit ShipPlay(std::uint32_t seed = 1) : ArenaPlay(sceneIndex::pirates, seed) { ClearTheField(); }

  // The numbers come out in rising order, so front() is the lower ship of a pair and back() the
  // higher. The tests rely on this to tell the two apart.
  std::vector<int> Ships(const std::function<bool(const PirateShip&)>& which) const {
    std::vector<int> numbers;
    for (int number = 1; number <= 4; ++number) {
      if (which(event.Ship(number))) numbers.push_back(number);
    }
    return numbers;
  }
  /// Starts the event, and gives the two ships once both lie at anchor.
  std::vector<int> Anchor() {
    // Cuts the time left before the event down to a second. The enabled ship collider is then
    // taken as the sign that a ship lies at anchor.
    Manager().currentStormTime = 1s;
    const auto anchored = [](const PirateShip& ship) { return ship.shipCollider.IsEnabled(); };
    EXPECT_TRUE(WaitUntil([&] { return Ships(anchored).size() == 2; }, 16s));
    return Ships(anchored);
  }
  void Man(Zombie& zombie, int ship) {
    // The ring is the first child under the cannon's collider. Taking off the form's ground offset
    // puts the feet on it, not the middle of the zombie.
    const Object& ring = *event.Ship(ship).cannonsCollider.object.Children().front();
    zombie.object.SetPosition(ring.Position() - zombie.figure.Worn().groundPos);
  }
  /// Onto the arrows that warn of that ship's shot.
  void PutInTheWay(Zombie& zombie, int ship, std::size_t arrow = 6) {
    // Asking for an arrow that does not exist throws, so a shorter row of arrows fails loudly.
    const Vec2 spot = event.Ship(ship).warning.Children().at(arrow)->Position();
    zombie.object.SetPosition(spot - zombie.figure.Worn().groundPos);
  }
  std::vector<CannonBallControl*> Balls() const { return scene.All<CannonBallControl>(); }
  bool AwaitShot(Seconds atMost) {
    return WaitUntil([&] { return !Balls().empty(); }, atMost);
  }

  // The event is looked up through the scene, so the scene has to be declared first.
  Scene& scene = CurrentScene();
  PiratesEventControl& event = scene.Get<PiratesEventControl>("PiratesEvent");
  ArenaPlayer& player = Player();
};

TEST(PirateShips, ComeInPairsOnceInEachCycleAndLeaveNothingBehind) {
  ShipPlay play;
  // The schedule is counted from 5.5 s before this moment, so the starts below are compared with
  // that zero and not with the game's own clock.
  const Seconds played = play.game.Now() - 5.5s;
  // A ship counts as under way as soon as it is off its starting place, and as back only when its
  // x is exactly the start again.
  const auto underWay = [](const PirateShip& ship) { return ship.object.Position().x != ship.course.start; };
  const auto showing = [](const PirateShip& ship) {
    return ship.shipMap.object.visible || ship.warning.visible || ship.cannonsImage.enabled ||
           ship.cannonsCollider.object.visible || ship.cannonsCollider.IsEnabled() ||
           ship.shipCollider.IsEnabled() || ship.shipAICollider.IsEnabled();
  };
  // The starts lie 121 s apart, so a wait of 125 s catches the next one but leaves no room to miss
  // a cycle.
  for (const double start : {119, 240, 361}) {
    ASSERT_TRUE(play.WaitUntil([&] { return !play.Ships(underWay).empty(); }, 125s));
    EXPECT_NEAR((play.game.Now() - played).count(), start, 0.4);
    // Gives the second ship time to set out too, since the wait above ends with the first that
    // moves.
    play.Wait(15s);
    const auto pair = play.Ships(underWay);
    ASSERT_THAT(pair, AnyOf(ElementsAre(1, 4), ElementsAre(2, 3)));
    EXPECT_EQ(play.Ships(showing), pair);

    // One fires for nobody, and the other waits in vain.
    play.event.StartShipShot(pair.front());
    EXPECT_THAT(play.Sounds(), Contains("CannonWick"));
    EXPECT_TRUE(play.AwaitShot(6s));
    // The ship that was not fired, so it leaves only when its time at anchor is over.
    const PirateShip& leaving = play.event.Ship(pair.back());
    ASSERT_TRUE(play.WaitUntil([&] { return leaving.shipResetActive; }, 30s));
    const float from = leaving.object.Position().x;
    play.Wait(1s);
    // The distance covered in one second, taken without its sign so that it holds for a ship
    // sailing either way.
    EXPECT_NEAR(std::abs(leaving.object.Position().x - from), 15, 1) << "it sails out at its own pace";
    EXPECT_TRUE(play.WaitUntil([&] { return play.Ships(underWay).empty(); }, 55s));
    EXPECT_THAT(play.Ships(showing), IsEmpty());
    EXPECT_THAT(play.Balls(), IsEmpty());
  }
}

TEST(PirateShips, TheGunnersPostOpensAndTheIconReachesItsMarkAsTheShipAnchors) {
  ShipPlay play;
  play.Manager().currentStormTime = 1s;
  std::map<int, Seconds> postOpens, anchored;
  // The result is not looked at here. A timeout leaves fewer than two entries, which the next
  // check catches.
  play.WaitUntil(
      [&] {
        for (int number = 1; number <= 4; ++number) {
          const PirateShip& ship = play.event.Ship(number);
          // try_emplace keeps the first time noted for a ship, so later frames with the post still
          // open do not overwrite it.
          if (ship.cannonsCollider.IsEnabled()) postOpens.try_emplace(number, play.game.Now());
          if (ship.shipCollider.IsEnabled()) anchored.try_emplace(number, play.game.Now());
        }
        return anchored.size() == 2;
      },
      16s);
  ASSERT_EQ(anchored.size(), 2);
  for (const auto& [number, at] : anchored) {
    ASSERT_TRUE(postOpens.contains(number)) << number;
    // Both moments are read in the same frame loop, so 0.05 s allows for little more than a few
    // frames between them.
    EXPECT_NEAR(postOpens[number].count(), at.count(), 0.05) << number;
    const PirateShip& ship = play.event.Ship(number);
    EXPECT_EQ(ship.shipMapPos.x, ship.mapCourse.end)
        << "the icon of ship " << number << " is still on its way";
  }
}

TEST(PirateShips, ThePlayerFiresEachOfThemUnharmedAndKillsARivalOnTheMarkedPath) {
  std::set<int> fired;
  // The seed decides which pair comes, and one run fires one ship, so seeds are tried until all
  // four have had their turn.
  for (std::uint32_t seed = 1; seed <= 12 && fired.size() < 4; ++seed) {
    ShipPlay play(seed);
    const auto pair = play.Anchor();
    // If the lower ship has fired in an earlier run, the higher one is taken. After 1 and 4 have
    // both fired, another run with that pair picks 4 again, the insert fails and the seed is
    // skipped.
    const int ship = fired.contains(pair.front()) ? pair.back() : pair.front();
    if (!fired.insert(ship).second) continue;
    SCOPED_TRACE(ship);
    const int kills = play.player.kills, score = play.player.zombieScore;
    play.Man(play.player, ship);
    // Together with the wait below this puts the broadside between 5.4 and 5.9 s after the gun is
    // manned.
    EXPECT_FALSE(play.AwaitShot(5.4s));
    EXPECT_TRUE(play.event.Ship(ship).warning.visible);
    ASSERT_TRUE(play.AwaitShot(0.5s));
    EXPECT_THAT(play.Balls(), SizeIs(2));
    // Each arrow, a chevron drawn pointing up, points the way that one of the balls rolls.
    std::vector<std::pair<const Object*, Vec2>> balls;
    // The starting points are kept so that the way each ball rolls can be read from its movement a
    // moment later.
    for (const CannonBallControl* ball : play.Balls())
      balls.emplace_back(&ball->object, ball->object.Position());
    play.Wait(0.1s);
    for (const Object* arrow : play.event.Ship(ship).warning.Children()) {
      // The arrow's rotation is applied to straight up, and the result compared with each ball's
      // direction. The best match has to exceed 0.999, an angle of about two and a half degrees.
      const Vec2 pointing = Affine::Turn(arrow->rotation).Direction({0, 1});
      float along = -1;
      for (const auto& [ball, from] : balls)
        along = std::max(along, pointing.Dot((ball->Position() - from).Normalized()));
      EXPECT_GT(along, 0.999f);
    }

    Zombie& victim = *play.Rivals().front();
    play.PutInTheWay(victim, ship, 2);
    EXPECT_TRUE(play.WaitUntil([&] { return victim.death; }, 2s));
    EXPECT_FALSE(play.player.death);
    EXPECT_EQ(play.player.kills, kills + 1);
    EXPECT_EQ(play.player.zombieScore, score + 100);
    for (const int card : {58, 64, 60, 66}) EXPECT_EQ(play.CardProgressOf(card), 1) << card;
  }
  EXPECT_THAT(fired, SizeIs(4));
}

TEST(PirateShips, ARivalAtTheCannonIsCreditedWithThePlayer) {
  ShipPlay play;
  const int ship = play.Anchor().front();
  // Only about half of the rivals use cannons.
  const auto rivals = play.Rivals();
  // The search has side effects: each rival is stood at the cannon for a moment and put back. It
  // ends at the first one that lights the wick, and that shot is expected to go off though the
  // rival has been moved away.
  const auto gunner = std::ranges::find_if(rivals, [&](ArenaRival* rival) {
    const Vec2 parked = rival->object.Position();
    play.Man(*rival, ship);
    play.Wait(0.1s);
    rival->object.SetPosition(parked);
    return play.event.Ship(ship).shotActive;
  });
  ASSERT_NE(gunner, rivals.end());
  ASSERT_TRUE(play.AwaitShot(6s));
  // Read after the shot but before the player is put in the way, so the rise by one is due to this
  // victim.
  const int kills = (*gunner)->kills;
  play.PutInTheWay(play.player, ship, 2);
  EXPECT_TRUE(play.WaitUntil([&] { return play.player.death; }, 2s));
  EXPECT_EQ((*gunner)->kills, kills + 1);
  EXPECT_EQ(play.CardProgressOf(60), 0);
}

TEST(PirateShips, LeavingThePierPutsTheWickOutAndTwoLitCannonsTakeTurns) {
  ShipPlay play;
  const auto pair = play.Anchor();
  play.Man(play.player, pair.back());
  play.Wait(3s);
  // Three seconds at the gun are too few for a shot. With the four waited next it makes seven,
  // past the time a wick left burning would have fired.
  play.player.object.SetPosition({0, 300});
  EXPECT_FALSE(play.AwaitShot(4s));
  EXPECT_FALSE(play.event.Ship(pair.back()).warning.visible);

  for (const int ship : pair) play.event.StartShipShot(ship);
  EXPECT_FALSE(play.AwaitShot(5.4s));
  ASSERT_TRUE(play.AwaitShot(0.5s));
  // The ship lit first has fired and is no longer active, while the other is still waiting for its
  // turn.
  EXPECT_THAT(play.Ships(&PirateShip::shotActive), ElementsAre(pair.back()));
  // Nothing more is fired for 4.9 s, and the second pair of balls is there by 6.5 s after the
  // first shot. The first two are still in the scene, hence four.
  play.Wait(4.9s);
  EXPECT_THAT(play.Balls(), SizeIs(2));
  play.Wait(1.6s);
  EXPECT_THAT(play.Balls(), SizeIs(4));
}

// A ship waits at anchor for 25 s, unless it fires: then it sails out 3 s after its broadside.
TEST(PirateShips, WaitAtAnchorTwentyFiveSecondsOrSailThreeAfterTheirBroadside) {
  ShipPlay play;
  play.Manager().currentStormTime = 1s;
  // When each ship of the pair dropped anchor, and when it weighed it.
  std::map<int, Seconds> anchored, left;
  // Runs on each check of the wait and keeps only the first time a ship meets the condition.
  const auto note = [&](std::map<int, Seconds>& times, const std::function<bool(const PirateShip&)>& now) {
    for (const int ship : play.Ships(now)) times.try_emplace(ship, play.game.Now());
  };
  ASSERT_TRUE(play.WaitUntil(
      [&] {
        note(anchored, [](const PirateShip& ship) { return ship.shipCollider.IsEnabled(); });
        return anchored.size() == 2;
      },
      16s));
  // The map is sorted by ship number, so its first and last entries are the two ships of the pair.
  const int gun = anchored.begin()->first, idle = anchored.rbegin()->first;
  play.event.StartShipShot(gun);
  Seconds broadside{};
  ASSERT_TRUE(play.WaitUntil(
      [&] {
        // Zero stands for no shot yet, so only the first sight of a ball is noted.
        if (broadside == 0s && !play.Balls().empty()) broadside = play.game.Now();
        note(left, &PirateShip::shipResetActive);
        return left.size() == 2;
      },
      30s));
  EXPECT_NEAR((left[gun] - broadside).count(), 3, 0.05);
  EXPECT_NEAR((left[idle] - anchored[idle]).count(), 25, 0.05);
}

TEST(CannonBall, IsHarmlessAtFirstAndCreditsOneKillAtATime) {
  struct : Gunner {
    void KillBallCannon() override { ++kills; }
    int kills = 0;
  } gunner;
  ShipPlay play;
  const auto rivals = play.Rivals();
  const Vec2 muzzle{0, 400};
  // Distances along the ball's path. The rival at 5 is passed while the ball is still harmless,
  // two share the spot at 40, and the last stands at 70.
  constexpr std::array stepsAway{5.0f, 40.0f, 40.0f, 70.0f};
  for (std::size_t i = 0; i < stepsAway.size(); ++i)
    rivals[i]->object.SetPosition(muzzle + Vec2{0.2f, -1} * stepsAway[i] -
                                  rivals[i]->figure.Worn().groundPos);
  // Opposite colours can kill by touch, so the two who share a spot are given the same one and are
  // left to the ball.
  rivals[2]->ChangeColorTo(Team::Red);
  rivals[1]->ChangeColorTo(Team::Red);
  play.scene.Create("CannonBall", muzzle).Add<CannonBallControl>(1.0f, &gunner);
  play.Wait(1.6s);
  for (std::size_t i = 0; i < stepsAway.size(); ++i) EXPECT_EQ(rivals[i]->death, i > 0) << i;
  // Three die but two are credited: the pair struck together at 40 counts once, the one at 70 once
  // more.
  EXPECT_EQ(gunner.kills, 2);
}

TEST(CannonBall, CreditsNeitherTheGunnerItHitsNorOneThatHasDied) {
  ShipPlay play;
  auto& player = play.scene.Get<ZombieMainSP>();
  const auto rivals = play.Rivals();
  auto& gunner = rivals[0]->object.Get<ZombieMainAISP>();
  const Vec2 muzzle{0, 400};
  // Places the victim 40 along the path, beyond the stretch where the ball does no harm, and waits
  // long enough for it to arrive.
  const auto fireAt = [&](Gunner& shooter, Zombie& victim) {
    victim.object.SetPosition(muzzle + Vec2{0.2f, -1} * 40.0f - victim.figure.Worn().groundPos);
    play.scene.Create("CannonBall", muzzle).Add<CannonBallControl>(1.0f, &shooter);
    play.Wait(1.6s);
    EXPECT_TRUE(victim.death);
  };

  // The gunner is dead before the ball is fired in its name. The victim still dies, but kills and
  // score are read only after the gunner is back, and both have to be 0.
  play.TouchWith(Tag::Explossion, gunner);
  fireAt(gunner, *rivals[1]);
  ASSERT_TRUE(play.WaitUntil([&] { return !gunner.death; }, 3.1s));
  EXPECT_EQ(std::pair(gunner.kills, gunner.zombieScore), std::pair(0, 0));

  // Shooter and victim are the same, so the ball does kill the player but earns nothing, and the
  // two cards that advance for a rival's death stay at 0.
  fireAt(player, player);
  EXPECT_EQ(std::pair(player.kills, player.zombieScore), std::pair(0, 0));
  for (const int card : {60, 66}) EXPECT_EQ(play.CardProgressOf(card), 0) << card;
}

}  // namespace
}  // namespace morvane
