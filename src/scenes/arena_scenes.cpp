/*
 * Fills a scene with a classic or a domination match. BuildMatch does the shared work, taking the
 * types that differ from a struct for each mode: it loads the map, lays out the interface, creates
 * the manager and hands it functions that make the player, the rivals and the terrain. Those run
 * when the manager calls them, so they may look it up in the scene. The classic build then adds
 * map events, the domination build a portal and two lasers.
 */
#include "scenes/arena_scenes.h"

#include "arena/player/zombie_main_sp.h"
#include "arena/rival/zombie_main_aisp.h"
#include "domination/companions.h"
#include "domination/laboratory.h"
#include "domination/zombie_main_aisp_domination.h"
#include "domination/zombie_main_sp_domination.h"
#include "frontend/gc_manual_control.h"
#include "scenes/beasts.h"
#include "scenes/critters.h"
#include "scenes/map_events.h"
#include "scenes/match_interface.h"
#include "shared/barrel.h"
#include "shared/depth.h"
#include "shared/effects.h"

namespace morvane {
namespace {

/// What a mode is made of, where the two differ.
struct Classic {
  using Manager = SPManager;
  using Player = ZombieMainSP;
  using PlayerEffects = EffectsManagerSP;
  using PlayerSounds = ZombieSoundManager;
  using Rival = ZombieMainAISP;
  using RivalEffects = EffectsManagerAISP;
  using Brain = ZombieAIManager;
  static constexpr auto managerName = "SPManager", rankingName = "RankingMatchSP";
};

// The templates take either struct, so an alias added to one needs its counterpart in the other.
struct Domination {
  using Manager = SPManagerDomination;
  using Player = ZombieMainSPDomination;
  using PlayerEffects = EffectsManagerSPDomination;
  using PlayerSounds = ZombieSoundManagerDomination;
  using Rival = ZombieMainAISPDomination;
  using RivalEffects = EffectsManagerAISPDomination;
  using Brain = ZombieAIManagerDomination;
  static constexpr auto managerName = "SPManagerDomination", rankingName = "RankingMatchSPDomination";
};

// Needs the manager in the scene already, which is why players and rivals are made through it and
// not while the match is being built.
bool IsMuddy(const Scene& scene) { return scene.Get<SPManager>().graveyardMap; }

template <class Mode>
Object& CreatePlayer(Scene& scene, Vec2 position) {
  Object& object = scene.Create("ZombiePlayer", position);
  auto& player = object.Add<typename Mode::Player>();
  object.Add<UIManagerSP>([&player] { player.UpdateZombieRespawn(); });
  object.Add<ControllerSP>();
  object.Add<typename Mode::PlayerEffects>().mudFootStepsActive = IsMuddy(scene);
  object.Add<typename Mode::PlayerSounds>();
  object.Add<OrderControlSP>();
  object.Add<MinimapManagerSP>();
  return object;
}

template <class Mode>
Object& CreateRival(Scene& scene, Vec2 position) {
  Object& object = scene.Create("ZombieAI", position);
  auto& rival = object.Add<typename Mode::Rival>();
  object.Add<ControllerAISP>();
  // The brain sits on a child object and comes before the effects, whose constructor takes a
  // reference to it.
  rival.zombieAI = &object.AddChild("Brain").Add<typename Mode::Brain>();
  object.Add<typename Mode::RivalEffects>(*rival.zombieAI).mudFootStepsActive = IsMuddy(scene);
  object.Add<OrderControlAISP>();
  object.Add<MinimapManagerAISP>();
  return object;
}

Object& CreateTerrain(Scene& scene, const Map& map, bool withBarrels) {
  Object& terrain = map.CreateTerrain();
  for (const Vec2 spot : map.Spots("resteer")) {
    AddArea(scene, "Resteer", Tag::AIWallUpdate, kinds::zone, spot, Shape::Box({10, 10}));
  }
  // Should anyone ever be squeezed through the bottom wall, these lift them back in.
  for (const Tag tag : {Tag::EndMap, Tag::AIEndMap}) {
    // Centred 18 below the bottom wall's middle and 4 high, so it spans 16 to 20 below, as wide as
    // the walls.
    AddArea(scene, "EndMap", tag, kinds::wall, map.walls.At({0.5f, 0}) - Vec2{0, 18},
            Shape::Box({map.walls.Size().x, 4}));
  }
  if (!withBarrels) return terrain;
  for (const Team team : allTeams) {
    for (const Vec2 spot : map.Spots("barrels" + std::string(Traits(team).name)))
      CreateBarrel(scene, team, spot);
  }
  return terrain;
}

template <class Mode>
SPManager& BuildMatch(Scene& scene, const Arena& arena) {
  std::string file(arena.place);
  // Just the first letter changes: "Laboratory" loads "laboratory", while the music keeps its
  // capital in "MusicLaboratory".
  file[0] = static_cast<char>(std::tolower(file[0]));
  const Map& map = LoadMap(scene, file);
  scene.Create("FollowCamera", map.walls.Centre()).Add<FollowCamera>(16.0f);
  AddSound(scene, "GameMusic", "Music" + std::string(arena.place));
  ZombieSoundManager::AddSources(scene);

  // The manager does not exist yet, so the callback looks it up when it runs.
  BuildMatchInterface(scene, arena.flags, arena.place,
                      [&scene] { scene.Get<SPManager>().SpawnZombiePlayer(); });
  scene.Get("GameManager").Add<GCManualControl>();
  scene.Create(Mode::rankingName).template Add<RankingMatchSP>();

  SPManager& manager = scene.Create(Mode::managerName).template Add<typename Mode::Manager>(arena.flags);
  manager.zombiePlayer = CreatePlayer<Mode>;
  manager.zombieAI = CreateRival<Mode>;
  // The map is held by reference and must outlive the manager's use of it. The position is
  // ignored, since the map places its own terrain.
  manager.terrain = [&map, withBarrels = !arena.flags.dominationMode](Scene& in, Vec2) -> Object& {
    return CreateTerrain(in, map, withBarrels);
  };
  // Both calls read the manager's map flags, so they follow its creation.
  AddBeasts(scene, map, manager);
  AddCritters(scene, manager);
  return manager;
}

// The colour is the stem of the names: "red" gives the spot and sprite "redLaser" and the child's
// sprite "redArea". LaserControl gets both animators, the area's sprite and the collider.
LaserControl::Laser CreateLaser(Scene& scene, const std::string& colour, Tag tag) {
  const Vec2 spot = scene.Get<Map>().Spot(colour + "Laser");
  Collider& collider = AddArea(scene, colour + "Laser", tag, kinds::touchable, spot, Shape::Box({24, 13}));
  AddAnimatedSprite(collider.object, colour + "Laser", DepthOrder(spot.y) + 1);
  SpriteRenderer& area = AddAnimatedSprite(collider.object.AddChild("Area"), colour + "Area", orders::stains);
  return {{&collider.object.Get<Animator>(), &area.object.Get<Animator>()}, area, collider};
}

}  // namespace

void BuildClassicMatch(Scene& scene, const Arena& arena) {
  SPManager& manager = BuildMatch<Classic>(scene, arena);
  AddMapEvents(scene, scene.Get<Map>(), manager);
}

void BuildDominationMatch(Scene& scene) {
  // Loads the map that the spots below are read from, so it must come first.
  BuildMatch<Domination>(scene, {"Laboratory", {.dominationMode = true}});
  constexpr float earshot = 260;

  const Vec2 portalSpot = scene.Get<Map>().Spot("portal");
  Object& portal = scene.Create("Portal", portalSpot);
  AddAnimatedSprite(portal, "portal", DepthOrder(portalSpot.y) + 1);
  portal.Add<AudioSource>("Portal").range = earshot;
  portal.Add<PortalLab>();

  const auto red = CreateLaser(scene, "red", Tag::Explossion),
             blue = CreateLaser(scene, "blue", Tag::LaserBlue);
  // One hum serves both lasers, and it sounds from the portal's spot.
  Object& lasers = scene.Create("Laser", portalSpot);
  auto& hum = lasers.Add<AudioSource>("Laser");
  hum.range = earshot;
  lasers.Add<LaserControl>(red, blue, hum);
}

}  // namespace morvane
