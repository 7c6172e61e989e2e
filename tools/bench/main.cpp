// Measures what the game must keep fast, beside Box2D alone as a yardstick.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <unistd.h>

#include <fstream>

#include "drive/driver.h"
#include "frontend/scene_index.h"
#include "shared/store_keys.h"
#include "shared/wander.h"

namespace morvane {
namespace {

/// 66 pushed circles among 60 boxes, inside the arena's walls.
void Box2DAlone(benchmark::State& state) {
  b2World world({0, 0});
  Random random(1);
  const auto add = [&](b2BodyType type, b2Vec2 at, const b2Shape& shape) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = at;
    definition.linearDamping = 3;
    definition.fixedRotation = true;
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.friction = 0;
    fixture.density = 0.125f;
    fixture.filter.groupIndex = -1 * static_cast<int>(type == b2_dynamicBody);  // as zombies, they never bump
    b2Body* body = world.CreateBody(&definition);
    body->CreateFixture(&fixture);
    return body;
  };
  const auto addBox = [&](b2Vec2 at, float halfWidth, float halfHeight) {
    b2PolygonShape box;
    box.SetAsBox(halfWidth, halfHeight);
    add(b2_staticBody, at, box);
  };
  const auto anywhere = [&] { return b2Vec2{random.Range(-144.0f, 326.0f), random.Range(-214.0f, -84.0f)}; };

  for (const float x : {-158.0f, 340.0f}) addBox({x, -149}, 6, 85);
  for (const float y : {-228.0f, -70.0f}) addBox({91, y}, 255, 6);
  for (int i = 0; i < 60; ++i) addBox(anywhere(), 2, 2);
  b2CircleShape circle;
  circle.m_radius = 1.35f;
  std::vector<std::pair<b2Body*, Vec2>> walkers(66);
  for (auto& [body, heading] : walkers) body = add(b2_dynamicBody, anywhere(), circle);

  std::size_t step = 0;
  for ([[maybe_unused]] auto iteration : state) {
    walkers[step++ % walkers.size()].second = random.Pick(wander::table) * 37;
    for (auto& [body, heading] : walkers) body->ApplyForceToCenter({heading.x, heading.y}, true);
    world.Step(0.02f, 8, 3);
  }
}

/// The graves, a minute into a match.
void StartMatch(Driver& driver, std::int64_t rivals) {
  driver.game.store.Set(keys::savedFirstTime, 1);
  driver.game.store.Set(keys::skillRate, rivals == 65 ? 11 : 0);
  driver.Load(sceneIndex::graves);
  driver.Wait(3s);
  driver.Tap("playButton");
  driver.Wait(60s);
}

/// One iteration is one physics step's share of all the game's work.
void MatchStep(benchmark::State& state) {
  Driver driver;
  StartMatch(driver, state.range(0));
  Seconds until = driver.game.Now();
  for ([[maybe_unused]] auto iteration : state) {
    for (until += physicsStep; driver.game.Now() < until;) driver.game.Frame();
  }
}

void PrepareFrame(benchmark::State& state) {
  Driver driver;
  driver.game.Resize({1920, 1080});
  StartMatch(driver, 65);
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    driver.game.Frame();
    state.ResumeTiming();
    benchmark::DoNotOptimize(driver.game.Draw().Vertices().data());
  }
}

/// From nothing cached to the first picture, textures included. Where there is a Play button, to the first
/// picture after it, since the place and its zombies are only loaded then.
void LoadScene(benchmark::State& state) {
  Screen screen(Screen::Kind::Unseen, {1280, 720});
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    Driver driver;
    state.ResumeTiming();
    driver.Load(static_cast<int>(state.range(0)));
    if (driver.CurrentScene().Find("playButton")) {
      screen.Draw(driver.game.Draw(), driver.game.cache);
      driver.Wait(3s);
      driver.Tap("playButton");
      driver.Wait(1.5s);
    }
    screen.Draw(driver.game.Draw(), driver.game.cache);
    state.counters["texture MB"] = static_cast<double>(driver.game.cache.HeldBytes()) / 1e6;
    screen.Present();
  }
}

double ResidentMegabytes() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// A match in a real window, reached through the start menu.
void RealWindow(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) return state.SkipWithError("needs a display, such as xvfb-run's");
  Screen screen(Screen::Kind::Window, {1280, 720});
  Driver driver;
  const auto show = [&] {
    screen.Draw(driver.game.Draw(), driver.game.cache);
    screen.Present();
  };
  driver.Load(sceneIndex::startMenu);
  show();
  StartMatch(driver, 65);
  driver.autopilot = true;
  show();
  for ([[maybe_unused]] auto iteration : state) {
    driver.Frame();
    show();
  }
  state.counters["frames"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
  state.counters["resident MB"] = ResidentMegabytes();
}

// The window comes first, while the process's memory is all its own.
BENCHMARK(RealWindow)->Unit(benchmark::kMillisecond)->Iterations(900)->UseRealTime();
BENCHMARK(Box2DAlone)->Unit(benchmark::kMicrosecond)->Iterations(30000);
BENCHMARK(MatchStep)->ArgName("rivals")->Arg(30)->Arg(65)->Unit(benchmark::kMicrosecond)->Iterations(30000);
BENCHMARK(PrepareFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(LoadScene)->DenseRange(0, 12)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace morvane

BENCHMARK_MAIN();
