/*
 * Drops a set of jellies in one of two layouts and lets zombies burst them. JellyEvent watches the
 * flag in SPManager, aims the fallers and moves them together, while each JellyControl handles its
 * own landing, burst and return to the sky. The drop is over once every jelly has landed at least
 * once. Whether a jelly's animator is enabled also tells whether it is in the air.
 */
#include "mapevents/jellies.h"

#include "platform/game.h"

namespace morvane {

// The faller has to come first, since its constructor adds the animator that the next member looks
// up.
JellyControl::JellyControl(Object& object)
    : Component(object),
      faller(object.Add<Faller>("jelly", "landing", Vec2{0, -0.8f})),
      jellyAnimator(object.Get<Animator>()),
      jellyCollider(object.Add<Collider>(kinds::touchable, Shape::Circle(2.4f, {0, 1.5f}))),
      jellySound(object.Add<AudioSource>("JellyBurst")) {
  object.tag = Tag::Jelly;
  object.scale = {1.2f, 1.2f};
  faller.markerSprite.color = colors::purple;
  jellyAnimator.enabled = false;
  jellyCollider.SetEnabled(false);
  jellySound.range = 90;
}

void JellyControl::Land() {
  faller.Land();
  jellyAnimator.enabled = true;
  // Landed jellies get this call again on each step while others are falling, so the flag must
  // keep a bursting one from being taken twice.
  jellyCollider.SetEnabled(!destroyOnlyOneTime);
}

void JellyControl::OnTriggerBegin(Object& other) {
  if (other.tag == Tag::Zombie && !destroyOnlyOneTime) ActiveDestroy();
}

void JellyControl::ActiveDestroy() {
  destroyOnlyOneTime = true;
  jellyCollider.SetEnabled(false);
  jellySound.Play();
  jellyAnimator.SetTrigger("Destroy");
  CallAfter(1.1s, &JellyControl::ResetPosition);
}

void JellyControl::ResetPosition() {
  faller.ReturnToSky();
  jellyAnimator.enabled = false;
  jellyAnimator.Rebind();
  destroyOnlyOneTime = false;
}

JellyEvent::JellyEvent(Object& object, SPManager& spManager, const Map& map)
    : Component(object),
      spManager(spManager),
      eventSound(object.Add<AudioSource>("JellyEvent")),
      candyAmbientSound(object.Add<AudioSource>("CandyAmbient")),
      jellyEnds(map.Spots("jellyLandings", DropLayouts::spotCount)) {
  while (jellies.size() < DropLayouts::fallers)
    jellies.push_back({scene.Create("Jelly").Add<JellyControl>()});
}

void JellyEvent::OnStep() {
  if (spManager.jelly && !jellyOnlyOneTime) {
    jellyOnlyOneTime = true;
    StartJellyEvent();
    eventSound.Play();
    candyAmbientSound.Play();
    CallAfter(15s, &JellyEvent::StopCandyAmbient);
  }
  if (!jellyMove) return;
  MoveJelly();
  TestJellyMove();
}

void JellyEvent::StartJellyEvent() {
  jellyMove = true;
  const int randomMove = game.random.Range(0, 2);
  for (std::size_t i = 0; i < jellies.size(); ++i)
    jellies[i].control.faller.Aim(jellyEnds.SpotOf(i, randomMove));
}

void JellyEvent::MoveJelly() {
  for (Jelly& jelly : jellies) {
    Show(jelly.control.object);
    jelly.control.faller.Displace();
  }
}

void JellyEvent::TestJellyMove() {
  for (Jelly& jelly : jellies) {
    // Jellies that are down were moved as well, so they sink below their spot and Land puts them
    // back. One that burst and returned to the sky falls again, but its `end` stays set and does
    // not hold up the drop.
    if (jelly.control.faller.Height() > 0) continue;
    jelly.control.Land();
    jelly.end = true;
  }
  if (!std::ranges::all_of(jellies, &Jelly::end)) return;

  for (Jelly& jelly : jellies) {
    jelly.end = false;
    // One that was taken early and is on its way down again must not hang in sight until the next drop.
    if (jelly.control.IsInTheAir()) Hide(jelly.control.object);
  }
  jellyMove = spManager.jelly = false;
  // Jellies that nobody took land at once, while the manager goes on raising its flag for a second.
  CallAfter(1.5s, &JellyEvent::ReadyJellyAgain);
}

// The manager's flag is lowered along with the guard, or one raised during the wait would start a
// second drop at once.
void JellyEvent::ReadyJellyAgain() { jellyOnlyOneTime = spManager.jelly = false; }

}  // namespace morvane
