/*
 * Runs a wandering dino that bites, roars, dies and comes back through delayed calls, with a
 * second component that steers it and a bed of spikes that some dinos lay. A touch either kills
 * the dino or starts a bite, and a bite may lead to a roar, which lays the spikes when the object
 * has ShamanSpikes. The once-only flags go up when an action starts and come down in a later call,
 * which spaces the actions out. `dead` shuts out touches from the death until the respawn, 1.4 +
 * 90 seconds later.
 */
#include "mapevents/dino.h"

#include <utility>

#include "arena/player/arena_player.h"
#include "mapevents/ground_area.h"
#include "shared/depth.h"
#include "shared/effects.h"

namespace morvane {
namespace {

constexpr float moveSpeed = 65, earshot = 130;
constexpr Vec2 outOfSight{-500, -500};

/// How many spikes stand in each row of a bed, and how far apart.
constexpr std::array spikeRows{5, 6, 7, 6, 5};
constexpr Vec2 spikeSpacing{4.2f, 3.2f};

/// The larger of the velocity's two components.
float Pace(const RigidBody& body) {
  // The sign is dropped, so {-65, 10} gives 65 and a dino heading left or down counts as moving
  // too.
  return std::max(std::abs(body.Velocity().x), std::abs(body.Velocity().y));
}

}  // namespace

BoneSpikes::BoneSpikes(Object& object)
    : Component(object), collider(object.Add<Collider>(kinds::touchable, GroundArea({19, 14}))) {
  object.tag = Tag::Explossion;
  collider.SetEnabled(false);
  // The bed is centred on the object: five rows run from y = -2 to 2, and a row of 6 from x = -2.5
  // to 2.5. These halves are exact in floating point, so the comparison with the zero cell below
  // can be an equality.
  float y = -(spikeRows.size() - 1.0f) / 2;
  for (const int count : spikeRows) {
    for (int i = 0; i < count; ++i) {
      const Vec2 cell{static_cast<float>(2 * i + 1 - count) / 2, y};
      if (cell == Vec2{}) continue;  // where the shaman stands
      Object& spike = object.AddChild("Spike", cell * spikeSpacing);
      AddAnimatedSprite(spike, "boneSpike", DepthOrder(spike.Position().y)).flipX = cell.x < 0;
      spikes.push_back(&spike.Get<Animator>());
    }
    ++y;
  }
  CallAfter(0.8s, &BoneSpikes::Rise);
}

void BoneSpikes::Rise() {
  collider.SetEnabled(true);
  for (Animator* spike : spikes) spike->SetTrigger("Rise");
}

void ShamanSpikes::CreateShamanSpikes() {
  // The spikes are an object of their own and stay where they were called up when the dino moves
  // on. Their collider is on for the last 1.2 of the 2 seconds, since Rise comes 0.8 seconds in.
  scene.Create("ShamanSpikes", object.Position()).Add<BoneSpikes>().object.DestroyAfter(2s);
}

DinoMain::DinoMain(Object& object, const Build& build, std::string_view voice, Vec2 returnSpot)
    : WanderingCreature(object, build), dinoSound(object.Add<AudioSource>(voice)), returnSpot(returnSpot) {
  dinoSound.range = earshot;
  mover.moveSpeed = moveSpeed;
  facingPoll = comunication;
}

void DinoMain::OnFrame() {
  WanderingCreature::OnFrame();
  if (comunication.Due(Now())) UpdateAnimator();
}

// At the outer walls its DinoAI picks the heading, which a random turn would undo.
void DinoMain::OnCollisionStay(Object& other) {
  if (other.tag == Tag::Obstacle) OnObstacle();
}

void DinoMain::UpdateAnimator() { animator.SetFloat("Speed", Pace(body)); }

void DinoMain::OnZombieTouch(Object& zombie) {
  if (dead) return;
  const bool isPlayer = zombie.Find<ArenaPlayer>() != nullptr;
  // This is tested before the bite flag, so the dino can be eaten while its next bite is still
  // held back.
  if (zombie.Get<ArenaZombie>().EatsBeasts()) {
    if (isPlayer) dinoSound.Play();
    ActivateDead();
  } else if (!std::exchange(biteOnlyOneTime, true)) {
    animator.SetTrigger("Bite");
    // A player's touch brings a roar with each bite, while another zombie's does so only when no
    // recent roar holds the flag up.
    if (isPlayer || !roarOnlyOneTime) CallAfter(1.2s, &DinoMain::ActiveRoar);
    CallAfter(3s, &DinoMain::ReadyBite);
  }
}

void DinoMain::ActiveRoar() {
  // A shaman waits 4 seconds longer, so its roar and spikes come 5.2 seconds after the bite
  // instead of 1.2.
  if (object.Find<ShamanSpikes>())
    CallAfter(4s, &DinoMain::ActiveShamanSpikes);
  else
    Roar();
}

void DinoMain::ActiveShamanSpikes() {
  Roar();
  object.Get<ShamanSpikes>().CreateShamanSpikes();
}

void DinoMain::Roar() {
  roarOnlyOneTime = true;
  Halt();
  animator.SetTrigger("Roar");
  dinoSound.Play();
  CallAfter(2.8s, &DinoMain::DissableRoar);
}

void DinoMain::DissableRoar() {
  // The dino may have been eaten during the 2.8 seconds of the roar, and a dead one must not start
  // walking again.
  mover.enabled = !dead;
  CallAfter(45s, &DinoMain::ReadyRoar);
}

void DinoMain::ActivateDead() {
  dead = true;
  Halt();
  reach.SetEnabled(false);
  animator.SetTrigger("Dead");
  CallAfter(1.4s, &DinoMain::ActiveDinoEffectDead);
}

void DinoMain::ActiveDinoEffectDead() {
  const auto spawn = [&](std::string_view blood, int order) {
    SpriteRenderer& effect = SpawnEffect(scene, blood, object.Position(), order);
    effect.color = {0.8f, 0.2f, 0.22f, 1};
    effect.object.scale = {2, 2};
  };
  // Both splats take the dino's position, so they must be spawned before it is moved out of sight.
  spawn("splat1", orders::stains);
  spawn("splat2", sortingOrderAsigned);
  object.SetPosition(outOfSight);
  SetShown(false);
  CallAfter(90s, &DinoMain::ActiveRespawn);
}

void DinoMain::ActiveRespawn() {
  dead = false;
  reach.SetEnabled(true);
  SetShown(true);
  mover.enabled = true;
  animator.Rebind();
  object.SetPosition(returnSpot);
}

void DinoAI::OnFrame() {
  // A dino counts as at rest when it is slower than 0.1 on both axes.
  if (check.Due(Now()) && Pace(dinoMain.body) < 0.1f) dinoMain.GenerateRandomMoveDirection();
}

void DinoAI::OnCollisionBegin(Object& other) {
  Vec2& heading = dinoMain.mover.MoveVector;
  switch (other.tag) {
    case Tag::AIWallLeft: heading = wander::horizontalRight; break;
    case Tag::AIWallTop: heading = wander::verticalDownPos; break;
    case Tag::AIWallRight: heading = wander::horizontalLeft; break;
    case Tag::AIWallDown: heading = wander::verticalTopPos; break;
    default: break;
  }
}

// The dino must already be on the object. The lambda keeps a reference and so reads `dead` as it
// is at each call.
DinoMiniMap::DinoMiniMap(Object& object, std::string icon)
    : MinimapMarker(object, std::move(icon), 30,
                    [&dinoMain = object.Get<DinoMain>()] { return dinoMain.dead; }) {}

}  // namespace morvane
