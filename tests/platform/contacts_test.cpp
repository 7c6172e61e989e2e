#include "platform/physics/contacts.h"

#include <optional>

#include "platform/drawing/follow_camera.h"
#include "platform/physics/rigid_body.h"
#include "shared/collider_kinds.h"
#include "support.h"

namespace morvane {
namespace {

struct Tally : Component {
  using Component::Component;
  void OnTriggerBegin(Object& /*other*/) override { ++begins; }
  void OnTriggerStay(Object& /*other*/) override { ++stays; }
  void OnTriggerEnd(Object& /*other*/) override { ++ends; }
  void OnCollisionBegin(Object& /*other*/) override { ++bumps; }
  void OnCollisionStay(Object& /*other*/) override { ++bumpStays; }
  void OnCollisionEnd(Object& /*other*/) override { ++bumpEnds; }
  int begins = 0, stays = 0, ends = 0, bumps = 0, bumpStays = 0, bumpEnds = 0;
};

struct Touching : testing::Test, EmptyGame {
  Tally& Thing(Vec2 at, ColliderKind kind, const Shape& shape = Shape::Box({2, 2})) {
    Object& object = scene.Create("thing", at);
    object.Add<Collider>(kind, shape);
    return object.Add<Tally>();
  }
  /// A body that walls stop, with its circle.
  RigidBody& Walker(Vec2 at, float drag = 3, const Shape& circle = Shape::Circle(1)) {
    Object& walker = scene.Create("walker", at);
    auto& body = walker.Add<RigidBody>(0.7f, drag);
    walker.Add<Collider>(kinds::walker, circle);
    return body;
  }
  void Steps(int count) {
    while (count-- > 0) scene.Step();
  }
};

TEST_F(Touching, ComeOncePerPairOfObjectsToBothAndOutlastMovingAndResizing) {
  Tally &a = Thing({0, 0}, kinds::body), &b = Thing({1, 0}, kinds::body);
  auto& second = a.object.Add<Collider>(kinds::body, Shape::Circle(1));
  const Tally& child = a.object.AddChild("child").Add<Tally>();
  Steps(2);
  second.SetShape(Shape::Circle(3, {1, 1}));
  a.object.Get<Collider>().SetEnabled(false);
  b.object.MoveBy({1, 1});
  Steps(3);
  second.SetEnabled(false);
  Steps(2);
  for (const Tally* side : {&a, &b})
    EXPECT_EQ(std::tuple(side->begins, side->stays, side->ends), std::tuple(1, 5, 1));
  EXPECT_EQ(child.begins, 0);

  second.SetEnabled(true);
  Steps(1);
  a.object.Destroy();
  Steps(1);
  EXPECT_EQ(std::tuple(b.begins, b.ends), std::tuple(2, 2));
}

TEST_F(Touching, NeedTheRightKindsAndTheRealShapes) {
  const Tally& pickup = Thing({0, 0}, kinds::touchable);
  Thing({0, 0}, kinds::touchable);
  Thing({0, 0}, kinds::sense);
  Thing({1.8f, 1.8f}, kinds::body, Shape::Circle(1));  // only its bounds reach the corner
  Steps(1);
  EXPECT_EQ(pickup.begins, 0);
  Thing({-1.6f, 1.6f}, kinds::body, Shape::Circle(1));
  Steps(1);
  EXPECT_EQ(pickup.begins, 1);
}

TEST_F(Touching, SolidsStopAWalkerAndTellEveryObjectOnItsBody) {
  Thing({6, 0}, kinds::wall, Shape::Box({2, 20}));
  Thing({2, 0}, kinds::walker);
  Object& walker = scene.Create("walker");
  auto& body = walker.Add<RigidBody>(0.7f, 3.0f);
  auto& circle = walker.Add<Collider>(kinds::walker, Shape::Circle(1));
  const Tally& rider = walker.AddChild("rider").Add<Tally>();
  for (int step = 0; step < 100; ++step) {
    body.AddForce({37, 0});
    circle.SetShape(Shape::Circle(1, {0, step % 2 == 0 ? 0.5f : 0}));
    Steps(1);
  }
  EXPECT_NEAR(walker.Position().x, 4, 0.05);
  EXPECT_EQ(rider.bumps, 1);
  EXPECT_FLOAT_EQ(body.Mass(), 0.7f);
}

// Neither of them moves, so only the resize can make them meet: a standing wall that grows, or a walker that
// grows while it sleeps.
TEST_F(Touching, ASolidThatGrowsWithoutMovingMeetsWhatItNowCovers) {
  for (const bool wallGrows : {true, false}) {
    Collider& wall = Thing({0, 0}, kinds::wall).object.Get<Collider>();
    auto& body = Walker({3, 0});
    const Tally& walker = body.object.Add<Tally>();
    Steps(2);
    if (wallGrows) {
      wall.SetShape(Shape::Box({5, 2}));
    } else {
      body.Sleep();
      body.object.Get<Collider>().SetShape(Shape::Circle(2.5f));
    }
    Steps(30);
    EXPECT_EQ(walker.bumps, 1) << wallGrows;
    EXPECT_NEAR(body.object.Position().x, 3.5f, 0.05f) << wallGrows;
    wall.object.Destroy();
    body.object.Destroy();
    Steps(1);
  }
}

// What a row does to a pair before a step.
enum class Move { touch, part, leave, off, on, offAndOn, rekind, destroy };

// A solid pair that parts but is still near goes on for a step, with no stays while it is apart, and ends if
// it stays apart. Leaving, switching off, a change of kind and destruction end it in the next step. Triggers
// end as soon as they part. A steady pair beside it hears one begin and a stay in every step, and a walker
// near it hears nothing.
TEST_F(Touching, APairEndsInTheStepAfterItReallyParts) {
  struct Case {
    const char* name;
    bool solid;
    std::vector<Move> moves;
    std::tuple<int, int, int> beginsStaysEnds;
  };
  using enum Move;
  const Case cases[] = {
      {"touching", true, {touch, touch, touch}, {1, 3, 0}},
      {"near for a step", true, {touch, part, touch}, {1, 2, 0}},
      {"near for two steps", true, {touch, part, part, touch}, {2, 2, 1}},
      {"gone for a step", true, {touch, leave, touch}, {2, 2, 1}},
      {"gone after a step near", true, {touch, part, touch, leave}, {1, 2, 1}},
      {"switched off", true, {touch, off}, {1, 1, 1}},
      {"off for a step", true, {touch, off, on}, {2, 2, 1}},
      {"off and on between steps", true, {touch, offAndOn, touch}, {1, 3, 0}},
      {"changed in kind", true, {touch, rekind}, {1, 1, 1}},
      {"destroyed", true, {touch, destroy}, {1, 1, 1}},
      {"a trigger near for a step", false, {touch, part, touch}, {2, 2, 1}},
  };
  float y = 0;
  for (const auto& [name, solid, moves, beginsStaysEnds] : cases) {
    y += 20;
    // A box that ends at x = 1. A walker of radius 1 touches it at x = 1.995 and is only near it at 2.05.
    const Tally& thing = Thing({0, y}, solid ? kinds::wall : kinds::touchable);
    auto& collider = thing.object.Get<Collider>();
    Object& walker = Walker({10, y}).object;
    if (!solid) walker.Add<Collider>(kinds::body, Shape::Circle(1));
    const Tally& heard = walker.Add<Tally>();
    Thing({0, y + 5}, kinds::wall);
    Object& steady = Walker({1.995f, y + 5}).object;
    const Tally& steadyHeard = steady.Add<Tally>();
    const Tally& nearHeard = Walker({-2.05f, y + 5}).object.Add<Tally>();
    for (const Move move : moves) {
      if (move == touch || move == part || move == leave) {
        walker.SetPosition({move == touch ? 1.995f : move == part ? 2.05f : 10, y});
      } else if (move == off || move == on || move == offAndOn) {
        collider.SetEnabled(move == on);
        if (move == offAndOn) collider.SetEnabled(true);
      } else if (move == rekind) {
        collider.SetKind(kinds::shore);
      } else {
        thing.object.Destroy();
      }
      Steps(1);
    }
    const auto& [begins, stays, ends] = solid ? std::tie(heard.bumps, heard.bumpStays, heard.bumpEnds)
                                              : std::tie(heard.begins, heard.stays, heard.ends);
    EXPECT_EQ(std::tuple(begins, stays, ends), beginsStaysEnds) << name;
    EXPECT_EQ(std::tuple(steadyHeard.bumps, steadyHeard.bumpStays, steadyHeard.bumpEnds),
              std::tuple(1, static_cast<int>(moves.size()), 0))
        << name;
    EXPECT_EQ(nearHeard.bumps + nearHeard.bumpStays, 0) << name;
  }
}

// Sliding round a round solid parts a walker from it by a hair now and then, for a step. It still bumps once.
TEST_F(Touching, AWalkerThatSlidesRoundARoundSolidBumpsItOnce) {
  const Vec2 solidMiddle{0, 8}, walkerMiddle{-0.14f, 1};
  Thing({0, 4}, kinds::wall, Shape::Circle(4.8f, solidMiddle - Vec2{0, 4}));
  auto& body = Walker({-6, 5}, 2, Shape::Circle(1.1f, walkerMiddle));
  Object& walker = body.object;
  const Tally& rider = walker.Add<Tally>();
  // Pushed at the solid a little aside, one way and then the other.
  for (int step = 0; step < 400; ++step) {
    const Vec2 in = (solidMiddle - walker.Position() - walkerMiddle).Normalized();
    const float aside = step / 25 % 2 == 0 ? 0.5f : -0.5f;
    body.AddForce(Vec2{in.x + aside * in.y, in.y - aside * in.x} * 30);
    Steps(1);
  }
  EXPECT_NEAR((walker.Position() + walkerMiddle - solidMiddle).Length(), 4.8f + 1.1f, 0.05f);
  EXPECT_EQ(rider.bumps, 1);
}

TEST_F(Touching, ASlantingBarLeadsAWalkerThatPushesStraightIntoIt) {
  const Shape bar = Shape::Bar({6, -10}, {10, 10}, 1);
  const Tally& wall = Thing({0, 0}, kinds::wall, bar);
  EXPECT_NEAR(wall.object.Get<Collider>().Bounds().Size().x, 4 + 20 / std::hypot(4.0f, 20.0f), 1e-4);
  EXPECT_NEAR(wall.object.Get<Collider>().Bounds().Size().y, 20 + 4 / std::hypot(4.0f, 20.0f), 1e-4);
  auto& body = Walker({2, 0});
  Object& walker = body.object;
  for (int step = 0; step < 150; ++step) {
    body.AddForce({37, 0});
    Steps(1);
  }
  // Along the bar's near side, a radius and half its thickness from its middle line.
  EXPECT_GT(walker.Position().y, 3);
  const Vec2 across = Vec2{20, -4}.Normalized();
  EXPECT_NEAR(across.Dot(walker.Position() - Vec2{8, 0}), -1.5f, 0.05f);
  EXPECT_THAT([&] { Thing({0, 0}, kinds::touchable, bar); }, FailsWith("turned"));
  Collider& upright = Thing({0, 0}, kinds::touchable).object.Get<Collider>();
  EXPECT_THAT([&] { upright.SetShape(bar); }, FailsWith("turned"));
}

TEST_F(Touching, AFenceStopsOnlyWhatComesAtItFromItsRight) {
  // Drawn downwards at x = 6, so that its right is to the west.
  const Shape fence = Shape::Fence({6, 10}, {6, -10});
  Thing({0, 0}, kinds::wall, fence);
  struct Case {
    float from, push;
    /// Where it stops, if it does.
    std::optional<float> stopsAt;
  };
  // From the west it stops a radius short; from the east, or with its middle past the line, it goes through.
  for (const auto& [from, push, stopsAt] : {Case{2, 37, 5}, Case{10, -37, {}}, Case{6.5f, 37, {}}}) {
    auto& body = Walker({from, 0});
    Object& walker = body.object;
    for (int step = 0; step < 100; ++step) {
      body.AddForce({push, 0});
      Steps(1);
    }
    const float x = walker.Position().x;
    if (stopsAt) {
      EXPECT_NEAR(x, *stopsAt, 0.05) << from;
    } else {
      EXPECT_GT((x - 6) * push, 20) << from;
    }
    walker.Destroy();
    Steps(1);
  }
  EXPECT_THAT([&] { Thing({0, 0}, kinds::touchable, fence); }, FailsWith("one-sided"));
}

TEST_F(Touching, MotionIsDrawnEvenlyAlthoughStepsAndFramesDiffer) {
  struct Watcher : Renderer {
    using Renderer::Renderer;
    void Draw(DrawList& /*list*/, const View& view) const override {
      x = object.DrawnPosition(view.between).x;
    }
    mutable float x = 0;
  };
  Object& runner = scene.Create("runner");
  runner.Add<RigidBody>(1.0f).SetVelocity({20, 0});
  runner.Add<FollowCamera>(16.0f);
  const auto& drawn = runner.Add<Watcher>(0);
  game.timeScale = 1.45f;
  for (int frame = 0; frame < 60; ++frame) {
    const float before = drawn.x;
    Frame();
    game.Draw();
    if (frame > 1) {
      EXPECT_NEAR(drawn.x - before, 20 * 1.45 / 60, 0.001);
    }
  }
}

}  // namespace
}  // namespace morvane
