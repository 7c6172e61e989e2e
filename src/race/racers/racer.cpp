/*
 * Applies the race's rules to one racer: its look and start position, barrels, eating, hazards,
 * death and the end line. Trigger handlers act at once or set flags that OnFrame picks up, and the
 * subclasses fill in the hooks for polling, scoring and finishing. Several temporary states end
 * through delayed calls, so code that cuts one short has to cancel its call as well.
 */
#include "race/racers/racer.h"

#include "platform/game.h"
#include "race/corridor_collider.h"
#include "race/race_manager.h"
#include "race/ranking_race.h"

namespace morvane {
namespace {

constexpr float mudMassDefault = 1.1f;
constexpr Vec2 spiralForce{50, 0};
constexpr Form racerForm{.speed = 32, .turboMass = 0.4f, .circle = Shape::Circle(1.1f, {-0.14f, 1})};

/// The animation controllers of those who race.
constexpr std::array<std::string_view, 7> raceCharacters{"spookid",  "booGirl",  "samurai",   "soldier",
                                                         "skeleton", "spaceman", "footballer"};

}  // namespace

Racer::Racer(Object& object, bool isPlayer, float startSpread)
    : Zombie(object, {.isPlayer = isPlayer, .defaultMass = 0.7f, .drag = 2, .withRing = true}),
      turbo(object.Add<Turbo>(*this)),
      states(object.Add<SpecialStates>(*this, turbo, 6.3s)),
      immunity(object.Add<Immunity>(*this)),
      raceManager(scene.Get<RaceManager>("RaceManager")),
      ranking(scene.Get<RankingRace>("RankingRace")),
      turning(object.Add<Turning>(*this)),
      corridorsCollider(
          object.Add<Collider>(kinds::Corridor(Team::Red), Shape::Circle(corridorColliderRadius))),
      startSpread(startSpread) {
  // Off until CorridorsCollidersControl finds the racer inside a window; the team given above
  // lasts until the first ChangeColorTo.
  corridorsCollider.SetEnabled(false);
}

void Racer::OnStart() {
  Zombie::OnStart();
  InitializeZombiePlayer();
  // Comes after the random colour, since GateTeam dereferences the team of lastColor and needs one
  // to be there.
  GenerateStartPosition();
}

void Racer::InitializeZombiePlayer() {
  GenerateRandomCharacter();
  GenerateRandomColor();
  effects->SpawnLightnings();
  UpdateZombieName(zombieName);
  CallAfter(13s, &Racer::StartInmunity);
  CallAfter(2s, &Racer::GetZombieSprite);
}

void Racer::GenerateRandomCharacter() {
  Form form = racerForm;
  form.controller = game.random.Pick(raceCharacters);
  Wear(form);
}

void Racer::GenerateStartPosition() {
  const auto offset = [&] { return game.random.Range(-startSpread, startSpread); };
  object.SetPosition(raceManager.course.StartSpot(GateTeam()) + Vec2{offset(), offset()});
}

// A barrel's colour is remembered at once, so that it outlasts a purple state that is still running.
void Racer::ChangeColorTo(Team team) {
  Zombie::ChangeColorTo(team);
  RememberTeam();
  corridorsCollider.SetKind(kinds::Corridor(team));
}

void Racer::OnFrame() {
  turning.UpdateFacing();
  if (comunication.Due(Now())) {
    UpdateAnimator();
    immunity.TestInmunityRenderer();
    CorridorsCollidersControl();
    FastPoll();
  }
  if (eated && !death) UpdateZombieDeath();
}

void Racer::UpdatePosition() {
  posX = object.Position().x;
  // Rounded to whole units, so 100.4 and 99.6 tie at 100 in the regular standings; posX keeps the
  // fraction for the final order.
  uIVariables.raceDistance = static_cast<int>(std::nearbyint(posX));
  uIVariables.zombieColorUI = zombieColor;
  uIVariables.zombieNameUI = zombieName;
}

void Racer::CorridorsCollidersControl() {
  const float x = object.Position().x;
  // Exactly on an edge of a window the collider keeps the state it had.
  if (std::ranges::any_of(corridorColliderWindows,
                          [x](Band window) { return x == window.from || x == window.to; }))
    return;
  corridorsCollider.SetEnabled(
      std::ranges::any_of(corridorColliderWindows, [x](Band window) { return window.Contains(x); }));
}

void Racer::OnTriggerBegin(Object& other) {
  if (const auto team = turbo.OfferedBy(other)) TakeBarrel(*team);
  if (other.tag == Tag::Zombie) MeetRacer(other);
  if (other.tag == Tag::Jelly && !states.purpleOnlyOneTime) states.ChangeToPurple();
  if (other.tag == Tag::Seagull && !killSeagullOneTime) CatchCrow();
  if (other.tag == Tag::SpiderWeb) body.SetMass(mudMassDefault);
  if (other.tag == Tag::EndLine) {
    // The order is settled before the racer reacts, because the player's reaction ends the race a
    // second later, when others may have moved on.
    ranking.Freeze();
    CrossEndLine();
  }
}

void Racer::OnTriggerStay(Object& other) {
  if (other.tag == Tag::SpiralLeft) body.AddForce(spiralForce);
  if (other.tag == Tag::SpiralRight) body.AddForce(-spiralForce);
}

void Racer::OnTriggerEnd(Object& other) {
  if (other.tag == Tag::SpiderWeb) body.SetMass(defaultMass);
}

// Whatever ends a state or the race is left to run out.
void Racer::TakeBarrel(Team team) {
  // A barrel taken in the first 13 seconds thus also cancels the immunity due at the start.
  CancelCalls(&Racer::StartInmunity);
  CancelCalls(&Racer::KillSeagullAgain);
  turbo.TakeBarrel(team);
  // The cancelled KillSeagullAgain would have cleared this flag, so it is cleared here; otherwise
  // the next crows would be ignored.
  killSeagullOneTime = false;
}

void Racer::MeetRacer(Object& other) {
  // Each racer settles only its own side: the eaten one marks itself for OnFrame, and the eater
  // scores. If neither layer eats the other, nothing happens.
  if (Eats(other.layer, object.layer)) {
    eated = true;
    otherEater = other;
  } else if (Eats(object.layer, other.layer)) {
    Eat();
    CallAfter(1s, &Racer::ReadyZombieEater);
  }
}

void Racer::CatchCrow() {
  killSeagullOneTime = true;
  Eat();
  CallAfter(5s, &Racer::KillSeagullAgain);
}

void Racer::Eat() {
  zombieEater = true;
  // Counted before ScoreKill, which shows the new total for the player.
  ++kills;
  ScoreKill();
}

void Racer::UpdateZombieDeath() {
  Fall();
  if (const auto team = TeamOf(zombieColor)) effects->SpawnSmoke(*team);
  CallAfter(3s, &Racer::ActivateRespawn);
}

void Racer::ActivateRespawn() {
  // Keeps the progress along x and draws only a new height.
  object.SetPosition({object.Position().x, game.random.Range(-180.0f, -120.0f)});
  Rise();
  immunity.ActiveSpawnInmunity();
}

}  // namespace morvane
