/*
 * Links two sliders to the music and effects groups of the mixer and keeps their levels, in
 * decibels, in the store. A slider's change reaches the mixer through its callback, while the
 * store is written only by SaveAudioState. LoadAudioState goes the other way and so drops changes
 * that were not saved. ApplyStoredVolumes needs no sliders and sets the mixer from the store
 * alone.
 */
#include "frontend/mix_levels.h"

#include <algorithm>
#include <cmath>

#include "platform/game.h"
#include "shared/store_keys.h"
#include "shared/widgets.h"

namespace morvane {
namespace {

float StoredVolume(const Store& store, const Key<float>& key) {
  const float decibels = store.Get(key);
  // Clamping would let NaN through, since no bound compares as below or above it, so the key's
  // fallback stands in. A stored 6 becomes 0.
  return std::isnan(decibels) ? key.fallback : std::clamp(decibels, Mixer::silence, 0.0f);
}

Slider& AddVolumeRow(Object& group, const std::string& name, std::string_view icon, float y) {
  AddImage(group, name + "Icon", icon, Placement::At({0, y}, {32, 0}, {64, 64}));
  return AddSlider(group, name, {{0, y}, {1, y}, {36, 0}, {-132, 66}}, Mixer::silence, 0);
}

}  // namespace

MixLevels::MixLevels(Object& object, Slider& musicVolumeSlider, Slider& sfxVolumeSlider)
    : Component(object), musicVolumeSlider(musicVolumeSlider), sfxVolumeSlider(sfxVolumeSlider) {
  // Bound before LoadAudioState runs, so that a slider it moves already reaches the mixer.
  musicVolumeSlider.onValueChanged = [this](float) { SetMusicVolume(); };
  sfxVolumeSlider.onValueChanged = [this](float) { SetSfxVolume(); };
  LoadAudioState();
}

void MixLevels::LoadAudioState() {
  musicVolumeSlider.SetValue(StoredVolume(game.store, keys::musicVolume));
  sfxVolumeSlider.SetValue(StoredVolume(game.store, keys::sfxVolume));
  ApplyStoredVolumes(game);  // a slider already at the stored value tells the mixer nothing
}

void MixLevels::SaveAudioState() {
  // Takes what the sliders show, not what the mixer holds.
  game.store.Set(keys::musicVolume, musicVolumeSlider.Value());
  game.store.Set(keys::sfxVolume, sfxVolumeSlider.Value());
}

void MixLevels::SetMusicVolume() { game.mixer.SetVolume(AudioGroup::Music, musicVolumeSlider.Value()); }

void MixLevels::SetSfxVolume() { game.mixer.SetVolume(AudioGroup::Effects, sfxVolumeSlider.Value()); }

MixLevels& AddVolumeSliders(Object& parent, const Placement& placement) {
  Object& group = AddGroup(parent, "volumes", placement);
  Slider& music = AddVolumeRow(group, "musicVolumeSlider", "ui/iconMusic", 0.75f);
  Slider& effects = AddVolumeRow(group, "sfxVolumeSlider", "ui/iconSound", 0.25f);
  return group.Add<MixLevels>(music, effects);
}

void ApplyStoredVolumes(Game& game) {
  game.mixer.SetVolume(AudioGroup::Music, StoredVolume(game.store, keys::musicVolume));
  game.mixer.SetVolume(AudioGroup::Effects, StoredVolume(game.store, keys::sfxVolume));
}

}  // namespace morvane
