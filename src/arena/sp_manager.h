#pragma once

#include <string>
#include <vector>

#include "arena/map_flags.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/text.h"

namespace morvane {

/// Prepares the map, starts the match, and runs the cycle at whose end the map's event happens. It only
/// raises flags; the events and the zombies poll them.
class SPManager : public Component, public MapFlags {
 public:
  SPManager(Object& object, const MapFlags& flags);

  bool HasFootball() const { return !candyMap && !rocksMap && !piratesMap && !templesMap && !dominationMode; }

  /// Starts the match, once.
  void SpawnZombiePlayer();
  void SpawnZombiesAI(int count);
  void SpawnBall();
  void GenerateTerrain();
  void PlayGameMusic() { gameMusic.Play(); }
  void PauseGameMusic() { gameMusic.Pause(); }
  void ResetStorm();

  void OnStart() override;
  void OnFrame() override;

  Template terrain, zombiePlayer, zombieAI;
  /// Only those of this map are needed.
  Template ball, dino, shaman1, shaman2;

  Seconds stormTime = 120s, currentStormTime = stormTime;
  /// Up for a second.
  bool stormIsActive = false, piratesEvent = false, templesEvent = false;
  /// Up until their events lower them.
  bool jelly = false, fireBalls = false;

 protected:
  virtual int RivalCount() const;

 private:
  void RaiseFlags();

  AudioSource& gameMusic;
  Text& stormCountDownText;
  std::vector<std::string> botsNames;
  int skillRatePlayer = 0;
  bool startGame = false;
};

}  // namespace morvane
