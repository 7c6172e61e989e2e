/*
 * Runs two kickable balls, a football that scores goals and a snowball that grows and breaks, on
 * top of one shared body that handles velocity, drag and collision circles. A zombie that touches
 * a ball passes on its velocity, and the ball's owner then schedules the stop that ends the run.
 * One-time flags keep repeated contacts from starting the same goal, reset or break twice.
 */
#include "mapevents/balls.h"

#include <utility>

#include "mapevents/ball_order.h"
#include "shared/depth.h"
#include "shared/effects.h"
#include "shared/map/map.h"
#include "shared/zombie/zombie.h"

namespace morvane {
namespace {

// The ball leaves faster than its kicker: a zombie running at 20 sends it off at 30.
constexpr float kickFactor = 1.5f;
/// Too light to hold a zombie up.
constexpr float ballMass = 0.02f;
/// Brakes a ball that was only shoved, which no stop would end.
constexpr float restingDrag = 4;
constexpr float smallSnowball = 2.9f;

}  // namespace

// Feet meet it where it is drawn, but walls and props stand `solidLift` higher, so it has a circle for each.
Kickable::Kickable(Object& object, Animator& animator, float radius)
    : animator(animator),
      body(object.Add<RigidBody>(ballMass, restingDrag)),
      againstFeet(object.Add<Collider>(kinds::ball, Shape::Circle(radius))),
      againstWalls(object.Add<Collider>(kinds::walker, Shape::Circle(radius))),
      reach(object.Add<Collider>(kinds::touchable, Shape::Circle(radius))) {
  object.tag = Tag::Ball;
  againstWalls.SetBounce(0.7f);
  SetRadius(radius);
}

void Kickable::SetRadius(float radius) {
  constexpr float kickBeforeShove = 1.1f;
  const Vec2 middle{0, 0.7f * radius};
  againstFeet.SetShape(Shape::Circle(radius, middle));
  againstWalls.SetShape(Shape::Circle(radius, {0, solidLift}));
  reach.SetShape(Shape::Circle(radius + kickBeforeShove, middle));
}

bool Kickable::TakeKick(const Object& kicker) {
  if (kicker.tag != Tag::Zombie) return false;
  ballVel = kicker.Get<RigidBody>().Velocity();
  UpdateVelBall();
  return true;
}

void Kickable::UpdateVelBall() {
  // Drag goes off for the run, or it would brake the kick; Stop puts it back.
  body.SetDrag(0);
  body.SetVelocity(ballVel * kickFactor);
  animator.SetFloat("BallVelocityX", ballVel.x);
  animator.SetBool("Rolling", ballVel.Length() > 1);
}

void Kickable::ResetBallVel() {
  ballVel = {};
  animator.SetFloat("BallVelocityX", 0);
  animator.SetBool("Rolling", false);
}

void Kickable::Stop() {
  body.SetDrag(restingDrag);
  body.SetVelocity({});
  ResetBallVel();
}

BallSP::BallSP(Object& object)
    : Football(object),
      ballImage(AddAnimatedSprite(object, "football", 0)),
      ball(object, object.Get<Animator>(), 1.3f),
      goalSound(scene.Get<AudioSource>("Goal")) {
  object.Add<Collider>(kinds::roamer, Shape::Circle(0.5f));
}

void BallSP::OnFrame() { ballImage.sortingOrder = DepthOrder(object.Position().y); }

void BallSP::OnTriggerBegin(Object& other) {
  if (ball.TakeKick(other)) {
    CallAfter(Kickable::run, &BallSP::StopBall);
    playerKick = other.Get<Zombie>().isPlayer;
  }
  if (other.tag == Tag::Goal1) Score(goal1);
  if (other.tag == Tag::Goal2) Score(goal2);
}

void BallSP::OnTriggerEnd(Object& other) {
  // The exchange marks a reset as pending, so leaving the field again before it happens schedules
  // no second one. ResetBallPosition clears the mark.
  if (other.tag == Tag::FootballField && !std::exchange(resetBallOnlyOneTime, true))
    CallAfter(2s, &BallSP::ResetBallPosition);
}

void BallSP::Score(bool& goal) {
  // Until ReadyGoalsAgain clears the flags 0.75 seconds later, further goal contacts count for
  // nothing. The last kicker decides whether a goal counts at all.
  if (!playerKick || goalOnlyOneTime) return;
  goal = goalOnlyOneTime = true;
  goalSound.Play();
  CallAfter(0.75s, &BallSP::ReadyGoalsAgain);
  // Comes before the reset, so that the effect appears where the ball went in and not at its
  // starting spot.
  SpawnEffect(scene, "orangeExplossion", object.Position(), orders::sky);
  ResetBallPosition();
}

void BallSP::ResetBallPosition() {
  resetBallOnlyOneTime = false;
  object.SetPosition(ballResetPosition);
}

SnowBallSP::SnowBallSP(Object& object)
    : Component(object),
      snowBall(AddAnimatedSprite(object.AddChild("Ball", {0, 1}), "snowball", 0)),
      shadow(object.AddChild("Shadow").Add<SpriteRenderer>("christmas/snowballShadow")),
      animator(snowBall.object.Get<Animator>()),
      ball(object, animator, smallSnowball),
      breakSound(object.Add<AudioSource>("SnowballBreak")),
      startPos(object.Position()) {
  breakSound.range = 90;
  object.Add<SnowBallOrder>(snowBall, shadow, 0.075s);
  // Sets the first scales, offsets and radius too, so a new ball and a rebuilt one start alike.
  ResetSnowBall();
}

void SnowBallSP::OnTriggerBegin(Object& other) {
  if (ball.TakeKick(other)) CallAfter(Kickable::run, &SnowBallSP::StopBall);
}

void SnowBallSP::OnCollisionBegin(Object& other) {
  if (other.tag == Tag::Obstacle || other.tag == Tag::Untagged) DestroySnowBall();
}

void SnowBallSP::StopBall() {
  ball.Stop();
  GrowSnowBall();
}

void SnowBallSP::GrowSnowBall() {
  snowBall.object.scale += {1, 1};
  shadow.object.scale += {0.25f, 0.25f};
  shadow.object.MoveBy({0, 0.8f});
  ball.SetRadius(ball.Radius() + 1.15f);
  // The scale starts at 3 and gains 1 each time, so the ninth growth makes it 12 and breaks the
  // ball. The eighth, at exactly 11, does not.
  if (snowBall.object.scale.x > 11) DestroySnowBall();
}

void SnowBallSP::DestroySnowBall() {
  // Further hits on a broken ball end here, until ResetSnowBall clears the flag.
  if (std::exchange(destroyOnlyOneTime, true)) return;
  animator.SetTrigger("Break");
  breakSound.Play();
  Hide(shadow.object);
  CallAfter(2s, &SnowBallSP::ResetSnowBall);
}

void SnowBallSP::ResetSnowBall() {
  object.SetPosition(startPos);
  snowBall.object.scale = {3, 3};
  shadow.object.scale = {1, 1};
  shadow.object.SetLocalPosition({0.21f, 4.49f});
  ball.SetRadius(smallSnowball);
  animator.Rebind();
  Show(shadow.object);
  destroyOnlyOneTime = false;
}

}  // namespace morvane
