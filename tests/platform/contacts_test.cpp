#include "platform/physics/contacts.h"

#include <map>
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
  int begins = 0, stays = 0, ends = 0, bumps = 0;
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

// A pair that parts for no more steps than the grace goes on: no stays while it is apart, and no new begin
// when it touches again. Apart for longer, it ends.
TEST_F(Touching, APairThatPartsForNoLongerThanTheGraceGoesOn) {
  static std::map<std::pair<int, ContactPhase>, int> heard;
  heard.clear();
  Contacts contacts([](Object& to, ContactPhase phase, Object&) { ++heard[{to.id, phase}]; }, 1);
  Object &a = scene.Create("a"), &b = scene.Create("b"), &c = scene.Create("c"), &d = scene.Create("d");
  for (const bool abTouch : {true, false, true, false, false}) {
    if (abTouch) contacts.Touch(b, a);
    contacts.Touch(c, d);
    contacts.Settle();
  }
  using enum ContactPhase;
  EXPECT_EQ(std::tuple(heard[{a.id, Begin}], heard[{a.id, Stay}], heard[{a.id, End}]), std::tuple(1, 2, 1));
  EXPECT_EQ(std::tuple(heard[{c.id, Begin}], heard[{c.id, Stay}], heard[{c.id, End}]), std::tuple(1, 5, 0));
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
