#pragma once

#include "shared/widgets.h"
#include "shared/zombie/zombie.h"

namespace morvane {

class MorvaneManager;

/// The bar that fills with kills from the player's form towards the next, and the skull that marks the next
/// kill on it.
class LevelBar {
 public:
  LevelBar(Scene& scene, const Zombie& zombie);

  /// Every physics step.
  void Step(Seconds now);

  void UpdateLevelUI(int level, Color color);
  /// Sets everything from the kill count.
  void ActiveSliderWatchDog();
  /// Places the skull by the bar's value.
  void SetSkullSliderPositon();
  /// Leaves the value and the range as they are.
  void SetSliderToLevel1();
  void GenerateSliderSpookidImage() { ShowForm(levelImage1, 1, false); }
  void GenerateSliderBoogirlImage() { ShowForm(levelImage1, 1, true); }
  void ResetLevelBar();
  void FillTowards(float target) { currentSliderValue = target; }
  void StartFilling() { sliderReady = false; }
  void SetFillColor(Color color) { fillImage.color = color; }

 private:
  static void ShowForm(Image& image, int level, bool girl);
  void LevelUIIncrement();
  void ShowLevel(int level);
  void ShowBar(bool shown);

  const Zombie& zombie;
  const MorvaneManager& gameManager;
  Slider& levelSlider;
  Image& levelImage1;
  Image& levelImage2;
  Image& fillImage;
  RectTransform& skull;
  bool sliderReady = true;
  float currentSliderValue = 0;
  Poll watchDog{0.3s};
};

}  // namespace morvane
