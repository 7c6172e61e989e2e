/*
 * Runs the temples' spike beds, the switches that spring some of them, and the dart statues.
 * TemplesEvent polls the SPManager, and for each round SetSpikes raises the coliseum's beds, wakes
 * the switches and shows the eyes together. A woken switch lets a zombie spring the bed it was
 * given. The colliders decide when spikes can touch anything, while the triggers and bools sent to
 * the animators change the picture. Statues work apart from this, each on its own timer.
 */
#include "mapevents/temples.h"

#include "mapevents/ground_area.h"
#include "platform/physics/rigid_body.h"
#include "shared/depth.h"
#include "shared/effects.h"

namespace morvane {
namespace {

constexpr float earshot = 130;
constexpr Seconds timeDart = 20s;

Vec2 Grid(int column, int row) { return {static_cast<float>(column), static_cast<float>(row)}; }

bool FacesRight(const Object& object) { return object.Position().x < 0; }

}  // namespace

SpikeBed::SpikeBed(Object& object, int columns, int rows, Vec2 tile)
    : Component(object),
      collider(object.Add<Collider>(kinds::touchable, GroundArea(Grid(columns, rows) * tile - Vec2{2, 1}))) {
  object.tag = Tag::Explossion;
  collider.SetEnabled(false);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Centres the grid on the object: with 5 columns of width 4.3, the tiles' x offsets run from
      // -8.6 to 8.6.
      Object& spikes = object.AddChild("Tile", (Grid(column, row) - Grid(columns - 1, rows - 1) / 2) * tile);
      AddAnimatedSprite(spikes, "spikes", DepthOrder(spikes.Position().y));
      tiles.push_back(&spikes.Get<Animator>());
    }
  }
}

void SpikeBed::SetTrigger(std::string_view name) {
  for (Animator* tile : tiles) tile->SetTrigger(name);
}

void SpikeBed::Rattle(bool on) {
  for (Animator* tile : tiles) tile->SetBool("Rattle", on);
}

SwitchControl::SwitchControl(Object& object, Tag tag, SpikeBed& trap)
    : Component(object),
      switchCollider(object.Add<Collider>(kinds::touchable, GroundArea({6, 4}))),
      switchAnimator(AddAnimatedSprite(object, "switch", orders::stains).object.Get<Animator>()),
      switchSound(object.Add<AudioSource>("SwitchSound")),
      trapSound(object.Add<AudioSource>("TrapSound")),
      trap(trap) {
  object.tag = tag;
  switchSound.range = trapSound.range = earshot;
  SetAwake(false);
}

// Putting a switch to sleep does not cut short a trap already sprung, because the trap's collider
// goes off only in ReadyTrapAgain.
void SwitchControl::SetAwake(bool awake) {
  switchCollider.SetEnabled(awake);
  switchAnimator.SetBool("Awake", awake);
  trap.Rattle(awake);
}

void SwitchControl::OnTriggerBegin(Object& other) {
  // Until ReadyTrapAgain clears the flag, further zombies change nothing, so the five seconds are
  // neither restarted nor stacked.
  if (other.tag != Tag::Zombie || activeSwitchOnlyOneTime) return;
  activeSwitchOnlyOneTime = true;
  ActivateSwitch();
}

void SwitchControl::ActivateSwitch() {
  switchSound.Play();
  switchAnimator.SetTrigger("ActiveSwitch");
  ActivateTrap();
}

void SwitchControl::ActivateTrap() {
  trap.SetTrigger("ActiveTrap");
  CallAfter(5s, &SwitchControl::ReadyTrapAgain);
  trap.collider.SetEnabled(true);
  trapSound.Play();
}

void SwitchControl::ReadyTrapAgain() {
  activeSwitchOnlyOneTime = false;
  trap.collider.SetEnabled(false);
}

TemplesEvent::TemplesEvent(Object& object, const SPManager& spManager, const Map& map)
    : Component(object),
      spManager(spManager),
      templeEventSound(object.Add<AudioSource>("EventSound")),
      spikesSound(object.Add<AudioSource>("SpikesSound")),
      eyes(scene.Create("Eyes")) {
  for (const Vec2 spot : map.Spots("spikes", 4))
    coliseo.push_back(&scene.Create("Spikes", spot).Add<SpikeBed>(5, 2, Vec2{4.3f, 4.6f}));

  constexpr std::array tags{Tag::Trap1, Tag::Trap2};
  const auto traps = map.Spots("traps", tags.size()), plates = map.Spots("switches", tags.size());
  // The order of the map's spots makes the pairs: the first switch spot springs the bed at the
  // first trap spot and carries Trap1. The bed must exist first, since the switch keeps a
  // reference to it.
  for (std::size_t i = 0; i < tags.size(); ++i) {
    auto& trap = scene.Create("Trap", traps[i]).Add<SpikeBed>(8, 5, Vec2{4, 4});
    switches.push_back(&scene.Create("Switch", plates[i]).Add<SwitchControl>(tags[i], trap));
  }

  constexpr float aboveGuardiansBase = 8;
  const auto sockets = map.Spots("eyes", 2);
  for (const Vec2 socket : sockets) {
    // The eyes sort by a point 8 below their sockets, and one step further, so that they are drawn
    // over the guardian's face.
    const int order = DepthOrder(socket.y - aboveGuardiansBase) + 1;
    AddAnimatedSprite(eyes.AddChild("Eye", socket), "guardianEye", order).flipX = socket == sockets.back();
  }
  Hide(eyes);
}

void TemplesEvent::OnStep() {
  if (!comunication.Due(Now())) return;
  // This comes before the early return so that the warning is also switched off again once the
  // storm time is above 5 s.
  for (SpikeBed* bed : coliseo) bed->Rattle(spManager.currentStormTime <= 5s);
  // The flag holds for the 55 seconds of a round. If templesEvent is still true after that, the
  // next poll starts another round.
  if (!spManager.templesEvent || templesEventOnlyOneTime) return;
  templesEventOnlyOneTime = true;
  StartSpikes();
}

void TemplesEvent::StartSpikes() {
  templeEventSound.Play();
  SetSpikes(true);
  CallAfter(55s, &TemplesEvent::EndSpikes);
}

void TemplesEvent::EndSpikes() {
  SetSpikes(false);
  templesEventOnlyOneTime = false;
}

void TemplesEvent::SetSpikes(bool up) {
  spikesSound.Play();
  for (SpikeBed* bed : coliseo) {
    bed->SetTrigger(up ? "Start" : "End");
    bed->collider.SetEnabled(up);
  }
  for (SwitchControl* floorSwitch : switches) floorSwitch->SetAwake(up);
  Show(eyes, up);
}

DartControl::DartControl(Object& object) : Component(object) {
  constexpr float dartVel = 50;
  object.tag = Tag::Dart;
  object.Add<RigidBody>(1.0f).SetVelocity({FacesRight(object) ? dartVel : -dartVel, 0});
  object.Add<Collider>(kinds::touchable, GroundArea({4, 5}));
  AddAnimatedSprite(object, "dart", DepthOrder(object.Position().y) - 1).flipX = FacesRight(object);
  object.DestroyAfter(10s);
}

// A statue at x = -30 releases its dart at x = -26. The dart judges its side afresh from its own
// x, so a statue on the left must stand more than 4 from the centre for the two to agree.
StatueDart::StatueDart(Object& object)
    : Component(object), dartPosition(object.Position() + Vec2{FacesRight(object) ? 4.0f : -4.0f, 0}) {
  object.tag = Tag::Obstacle;
  object.Add<Collider>(kinds::wall, Shape::Circle(3, {0, solidLift}));
  AddAnimatedSprite(object, "dartStatue", DepthOrder(object.Position().y)).flipX = !FacesRight(object);
}

void StatueDart::OnStep() {
  // nextTimeDart starts at zero, so the first dart leaves on the first step rather than after a
  // full wait.
  if (Now() < nextTimeDart) return;
  SpawnDart();
  nextTimeDart = Now() + timeDart;
}

void StatueDart::SpawnDart() {
  object.Get<Animator>().SetTrigger("Shoot");
  scene.Create("Dart", dartPosition).Add<DartControl>();
}

}  // namespace morvane
