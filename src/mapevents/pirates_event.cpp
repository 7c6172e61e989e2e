/*
 * Sails ships in pairs to their piers and away again, and turns a burning wick into a broadside.
 * OnStep polls the event flag, moves the ships and blinks a lit cannon, while OnFrame carries the
 * state over to what is drawn. A ship sails in under shipActive, lies at anchor, and leaves under
 * shipResetActive after a shot or when its time is up. Hull and minimap icon advance separately,
 * each on its own course, so either may arrive first.
 */
#include "mapevents/pirates_event.h"

#include <algorithm>
#include <utility>

#include "mapevents/cannon_ball.h"
#include "platform/game.h"

namespace morvane {
namespace {

constexpr int showingsToFire = 6;
/// A broadside takes about as long to cross the island.
constexpr Seconds stayAfterShot = 3s;
/// An icon that is still far out waits at the minimap's edge.
constexpr Vec2 iconReach{108, 38};

void PutAt(Object& object, float x) { object.SetPosition({x, object.Position().y}); }

}  // namespace

PiratesEventControl::PiratesEventControl(Object& object, const SPManager& spManager,
                                         std::vector<PirateShip> ships)
    : ShipCannons(object),
      spManager(spManager),
      piratesEventSound(object.Add<AudioSource>("PiratesEvent")),
      cannonsSound(object.Add<AudioSource>("CannonShot")),
      wickCannonsSound(object.Add<AudioSource>("CannonWick")),
      ships(std::move(ships)) {}

void PiratesEventControl::OnStep() {
  // The exchange stands last so that the guard goes up only when the poll is due and the flag is
  // raised.
  if (comunication.Due(Now()) && spManager.piratesEvent && !std::exchange(piratesEventOnlyOneTime, true))
    ActivePirateEvent();
  for (std::size_t i = 0; i < ships.size(); ++i) {
    if (ships[i].shipActive) DisplaceShip(i);
    if (ships[i].shipResetActive) DisplaceShipReset(i);
  }
  // The first ship with a burning wick is the one that blinks, as the poll and the counter are
  // shared.
  const auto lit = std::ranges::find(ships, true, &PirateShip::shotActive);
  if (lit != ships.end() && shotComunication.Due(Now())) Blink(lit - ships.begin());
}

void PiratesEventControl::OnFrame() {
  for (const PirateShip& ship : ships) {
    Object& post = ship.cannonsCollider.object;
    // The post's visibility is set before the fade, which reads it in the same frame.
    Show(post, ship.cannonsCollider.IsEnabled());
    const bool hidesPier = ship.object.Position().y < post.Position().y;
    ship.object.Get<Animator>().SetBool("Faded", hidesPier && post.visible);
    ship.cannonsImage.object.Get<Animator>().SetBool("Lit", ship.shotActive);
    if (ship.shotActive) ship.warning.SetPosition(ship.object.Position());
    Show(ship.warning, ship.shotActive || Now() < ship.warnUntil);
    // The clamp applies to the drawn icon alone. `shipMapPos` keeps its true value, so an icon at
    // x = 130 is drawn at 108 until it has sailed that far in.
    ship.shipMap.UpdateMinimapPosition({std::clamp(ship.shipMapPos.x, -iconReach.x, iconReach.x),
                                        std::clamp(ship.shipMapPos.y, -iconReach.y, iconReach.y)});
  }
}

void PiratesEventControl::StartShipShot(int ship) {
  // Ships are numbered from 1, so ship 1 is index 0, and a number outside the range throws.
  ships.at(ship - 1).shotActive = true;
  if (std::exchange(wickCannonsOnlyOneTime, true)) return;
  wickCannonsSound.Play();
  CallAfter(6s, &PiratesEventControl::WickCannonsAgain);
}

void PiratesEventControl::StopShipShot(int ship) {
  cannonsCounter = 0;
  ships.at(ship - 1).shotActive = false;
}

void PiratesEventControl::ActivePirateEvent() {
  const bool outerPair = game.random.Range(0, 2) == 0;
  piratesEventSound.Play();
  // Either pair takes one ship from each lane, indices 0 and 3 or 1 and 2, so two ships never set
  // out together in the same lane.
  ships[0].shipActive = ships[3].shipActive = outerPair;
  ships[1].shipActive = ships[2].shipActive = !outerPair;
  CallAfter(12s, &PiratesEventControl::ReadyPiratesEventAgain);
}

void PiratesEventControl::DisplaceShip(std::size_t index) {
  PirateShip& ship = ships[index];
  Show(ship.shipMap.object);
  // Beyond works for both directions: a ship sailing left to 40 gives 0.2 at x = 39.8 and has
  // arrived. The test is made again after the move, so that the ship anchors in the step that
  // brings it there.
  const auto anchored = [&] { return ship.Beyond(ship.object.Position().x, ship.course.end) >= 0; };
  if (!anchored()) {
    ship.object.MoveBy({ship.Heading() * PirateShip::stepIn, 0});
    ship.shipMapPos.x += ship.Heading() * PirateShip::iconStep;
    if (ship.Beyond(ship.shipMapPos.x, ship.mapCourse.end) > 0) {
      ship.shipMapPos.x = ship.mapCourse.end;
      // The post opens as soon as the icon arrives, even if the hull is still on its way.
      ship.cannonsCollider.SetEnabled(true);
    }
  }
  if (!anchored()) return;
  ship.shipActive = false;
  ship.shipCollider.SetEnabled(true);
  ship.cannonsCollider.SetEnabled(true);
  ship.cannonsImage.enabled = true;
  CallAfter(25s, &PiratesEventControl::DisplaceShipReset, index);
  ActiveAIShipCollider(ship);
}

void PiratesEventControl::ActiveAIShipCollider(PirateShip& ship) {
  ship.shipAICollider.SetEnabled(game.random.Range(0, 2) == 0);
}

// It sails on to where the other ship of its lane waits, and from there jumps back to its own place.
void PiratesEventControl::DisplaceShipReset(std::size_t index) {
  PirateShip& ship = ships[index];
  // Flipping the lowest bit pairs 0 with 1 and 2 with 3, so the order of the ships must keep lane
  // partners side by side.
  const PirateShip& partner = ships[index ^ 1];
  // A delayed call makes the first move, and the flag then has OnStep repeat this method until the
  // ship is gone.
  ship.shipResetActive = true;
  for (Collider* collider : {&ship.shipCollider, &ship.cannonsCollider, &ship.shipAICollider})
    collider->SetEnabled(false);
  ship.cannonsImage.enabled = false;

  const auto gone = [&] { return ship.Beyond(ship.object.Position().x, partner.course.start) >= 0; };
  if (!gone()) {
    ship.object.MoveBy({ship.Heading() * PirateShip::stepOut, 0});
    ship.shipMapPos.x += ship.Heading() * PirateShip::iconStep;
  }
  // Testing the hull too puts the icon back at its start on the last step, wherever it has got to.
  if (gone() || ship.Beyond(ship.shipMapPos.x, partner.mapCourse.start) > 0) {
    ship.shipMapPos.x = ship.mapCourse.start;
    Hide(ship.shipMap.object);
  }
  if (!gone()) return;
  ship.shipResetActive = false;
  PutAt(ship.object, ship.course.start);
}

void PiratesEventControl::Blink(std::size_t index) {
  PirateShip& ship = ships[index];
  ship.cannonsImage.enabled = !ship.cannonsImage.enabled;
  // Only showings count, not hidings. From a shown cannon, the first tick hides it and the sixth
  // showing comes on the twelfth tick, 5.5 seconds later.
  if (!ship.cannonsImage.enabled || ++cannonsCounter < showingsToFire) return;
  ship.cannonsCollider.SetEnabled(false);
  ship.cannonsImage.enabled = ship.shotActive = false;
  cannonsCounter = 0;
  ShotShip(ship);
  CallAfter(stayAfterShot, &PiratesEventControl::DisplaceShipReset, index);
}

void PiratesEventControl::ShotShip(PirateShip& ship) {
  ship.shipCollider.SetEnabled(false);
  // This keeps the warning up from here on, as Blink has just cleared `shotActive`.
  ship.warnUntil = Now() + stayAfterShot;
  cannonsSound.Play();
  for (const PirateShip::Gun& gun : ship.guns) {
    gun.smokeAnimator.SetTrigger("Shot");
    // Both balls get the gunner who was reported last, whether player or bot.
    scene.Create("CannonBall", gun.cannonBallPos.Position()).Add<CannonBallControl>(gun.side, shooter);
  }
}

}  // namespace morvane
