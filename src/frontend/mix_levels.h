#pragma once

#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace morvane {

/// The volume panel. Its sliders act on the mixer at once, but only saving makes them last.
class MixLevels : public Component {
 public:
  MixLevels(Object& object, Slider& musicVolumeSlider, Slider& sfxVolumeSlider);

  void LoadAudioState();
  void SaveAudioState();
  void SetMusicVolume();
  void SetSfxVolume();

 private:
  Slider& musicVolumeSlider;
  Slider& sfxVolumeSlider;
};

/// A group with both sliders and their icons, one above the other. It wants about 440 by 160.
MixLevels& AddVolumeSliders(Object& parent, const Placement& placement);

/// For scenes without a volume panel.
void ApplyStoredVolumes(Game& game);

}  // namespace morvane
