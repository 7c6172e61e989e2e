/*
 * Drives the level bar of a match from the player's zombie, which it only reads. A fill adds a
 * little in each Step until the target is reached; then ActiveSliderWatchDog sets range, value and
 * skull from the kill count, which has the last word. The same reset runs when the bar is found
 * standing at its end. It also replaces the target, so a fill that was stuck can finish on the
 * next step.
 */
#include "arena/hud/level_bar.h"

#include <array>

#include "arena/form_names.h"
#include "arena/menu/morvane_manager.h"

namespace morvane {
namespace {

/// The kills that a level's bar spans, and where the skull stands at each of them but the last.
struct Span {
  // The difference of the two is the number of kills the level needs. There is one mark fewer than
  // that, as the last kill uses `lastSkullX`.
  int from, to;
  std::array<float, 7> skullX;
};

// Every level from the seventh on uses the last span.
constexpr std::array<Span, 7> spans{{
    {0, 2, {0}},
    {2, 5, {-66.6f, 66.6f}},
    {5, 9, {-100, 0, 100}},
    {9, 14, {-120, -40, 40, 120}},
    {14, 20, {-133.4f, -66.8f, 0, 66.6f, 133.2f}},
    {20, 27, {-142.3f, -85.15f, -28, 28, 85.15f, 142.3f}},
    {27, 35, {-150, -100, -50, 0, 50, 100, 150}},
}};
// At 0.01 a step, one kill takes about 100 steps to fill.
constexpr float lastSkullX = 175.8f, nextFormX = 226.4f, fillPerStep = 0.01f;

// Levels count from 1: level 9 is capped to 7 and takes the seventh span.
const Span& SpanOf(int level) { return spans[std::min<std::size_t>(level, spans.size()) - 1]; }

}  // namespace

LevelBar::LevelBar(Scene& scene, const Zombie& zombie)
    : zombie(zombie),
      gameManager(scene.Get<MorvaneManager>("GameManager")),
      levelSlider(scene.Get<Slider>("LevelUI")),
      levelImage1(scene.Get<Image>("LevelImage1")),
      levelImage2(scene.Get<Image>("LevelImage2")),
      fillImage(scene.Get<Image>("LevelFill")),
      skull(scene.Get<RectTransform>("SliderSkull")) {}

void LevelBar::Step(Seconds now) {
  if (!sliderReady) LevelUIIncrement();
  // A target beyond the range would leave the bar stuck at its end.
  if (watchDog.Due(now) && levelSlider.Value() == levelSlider.Max()) ActiveSliderWatchDog();
}

void LevelBar::LevelUIIncrement() {
  levelSlider.SetValue(levelSlider.Value() + fillPerStep);
  if (levelSlider.Value() < currentSliderValue) return;
  sliderReady = true;
  UpdateLevelUI(zombie.zombieLevel, zombie.zombieColor);
  ActiveSliderWatchDog();
}

void LevelBar::UpdateLevelUI(int level, Color color) {
  SetFillColor(color);
  if (level >= 1 && level < topLevel) ShowLevel(level);
  if (level != topLevel) return;
  ShowForm(levelImage2, topLevel, gameManager.booGirlSelected);
  ShowBar(false);
}

// Takes each level's length off the kills until the rest fits. With 36 kills, levels 1 to 7 use up
// 35, so level 8 is one kill in: the value is 27 + 1 = 28 and the skull stands at -100. From 75
// kills on, no level fits and nothing changes.
void LevelBar::ActiveSliderWatchDog() {
  int intoLevel = zombie.kills;
  for (int level = 1; level < topLevel; ++level) {
    const Span& span = SpanOf(level);
    const int length = span.to - span.from;
    if (intoLevel < length) {
      ShowLevel(level);
      currentSliderValue = static_cast<float>(span.from + intoLevel);
      levelSlider.SetValue(currentSliderValue);
      skull.position.x = intoLevel == length - 1 ? lastSkullX : span.skullX[intoLevel];
      return;
    }
    intoLevel -= length;
  }
}

// The windows overlap by 0.1 and the later one wins: a value of 3.05 matches kills 2 and 3 and
// gives 66.6. In a level's last stretch, such as at 4.5, none matches and the skull stays put.
void LevelBar::SetSkullSliderPositon() {
  const float value = levelSlider.Value();
  for (const Span& span : spans) {
    for (int kill = span.from; kill < span.to - 1; ++kill) {
      const auto from = static_cast<float>(kill);
      const float to = kill == 0 ? 2 : from + 1.1f;
      if (value >= from && value <= to) skull.position.x = span.skullX[kill - span.from];
    }
  }
}

void LevelBar::SetSliderToLevel1() {
  ShowBar(true);
  ShowForm(levelImage1, 1, gameManager.booGirlSelected);
  ShowForm(levelImage2, 2, gameManager.booGirlSelected);
}

void LevelBar::ResetLevelBar() {
  levelSlider.SetRange(0, static_cast<float>(spans.front().to));
  levelSlider.SetValue(0);
  currentSliderValue = 0;
}

void LevelBar::ShowForm(Image& image, int level, bool girl) {
  image.SetSprite("heads/" + std::string(FormName(level, girl)));
}

// The level must be below `topLevel`, as the form after it is looked up too.
void LevelBar::ShowLevel(int level) {
  if (level > 1) ShowForm(levelImage1, level, gameManager.booGirlSelected);
  ShowForm(levelImage2, level + 1, gameManager.booGirlSelected);
  levelSlider.SetRange(static_cast<float>(SpanOf(level).from), static_cast<float>(SpanOf(level).to));
}

void LevelBar::ShowBar(bool shown) {
  for (Object* part :
       {&skull.object, &levelImage1.object, &levelSlider.object, &levelSlider.scene.Get("LevelFrame")})
    Show(*part, shown);
  // With nothing left to earn, the last form takes the bar's place.
  levelImage2.object.Get<RectTransform>().position.x = shown ? nextFormX : 0;
  levelImage2.object.scale = shown ? Vec2{1, 1} : Vec2{1.5f, 1.5f};
}

}  // namespace morvane
