#include "race/game_manager_race.h"

#include <gtest/gtest.h>

#include "frontend/scene_index.h"
#include "race/race_manager.h"
#include "race/racers/zombie_player.h"
#include "support.h"

namespace morvane {
namespace {

// Play silences the menu's music and puts the game at the race's speed at once; the race's own sounds come
// in half a second later and last until the race ends.
TEST(RaceMenu, PlayBringsTheRaceSpeedAtOnceAndItsSoundsHalfASecondLater) {
  Driver race({.seed = 1});
  race.Load(sceneIndex::race);
  Scene& scene = race.CurrentScene();
  const auto playing = [&](std::string_view name) { return scene.Get<AudioSource>(name).IsPlaying(); };
  const auto raceSounds = [&] { return std::ranges::count_if(GameManagerRace::raceSounds, playing); };
  EXPECT_TRUE(playing("musicMenu"));
  race.game.timeScale = 1;
  race.Tap("playButton");
  const Seconds play = race.game.Now();
  EXPECT_FLOAT_EQ(race.game.timeScale, 1.45f);
  EXPECT_FALSE(playing("musicMenu"));
  race.Wait(play + 0.44s - race.game.Now());
  EXPECT_EQ(raceSounds(), 0);
  race.Wait(0.12s);
  EXPECT_EQ(raceSounds(), std::ssize(GameManagerRace::raceSounds));

  race.Wait(7s);
  ZombiePlayer& player = *scene.Get<RaceManager>("RaceManager").player;
  player.object.SetPosition({1755, -160});
  ASSERT_TRUE(race.WaitUntil([&] { return scene.Get<RaceManager>("RaceManager").endRace; }, 1.2s));
  EXPECT_EQ(raceSounds(), 0);
}

}  // namespace
}  // namespace morvane
