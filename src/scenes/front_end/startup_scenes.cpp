/*
 * Fills the two studio splash scenes and the title intro. The splashes share one logo layout and
 * differ in the logo's clip and in the manager that runs them. Each builder first applies the
 * stored volumes and creates its manager object last; in the title intro the manager is given the
 * animators made before it.
 */
#include "frontend/mix_levels.h"
#include "frontend/saving_note.h"
#include "frontend/startup/logo_controls.h"
#include "frontend/startup/start_drivers.h"
#include "platform/game.h"
#include "scenes/front_end/front_end_scenes.h"
#include "scenes/front_end/night.h"
#include "shared/widgets.h"

namespace morvane {
namespace {

void AddStudioLogo(Scene& scene, std::string_view clip) {
  Object& canvas = scene.Canvas();
  AddImage(canvas, "backdrop", "splash/dusk", Placement::Fill(), Image::Fit::Stretch);
  Object& logo =
      AddAnimation(canvas, "logo", "splash/lumora", clip, Placement::Centred({0, 110}, {820, 400})).object;
  Animator& head =
      AddAnimation(canvas, "headImage", "splash/head", "headRoll", Placement::Centred({0, -180}, {140, 140}));
  Object& loading =
      AddImage(canvas, "loadImage", "ui/panelDark", Placement::Centred({0, -290}, {240, 56})).object;
  AddText(loading, "loadText", "LOADING...", Placement::Fill(8), {.size = 32});

  // Both controls sit on the logo's own object. The first is also given the head's animator and
  // the loading panel, so those two have to be built before it.
  logo.Add<LumoraImageControl>(AddSound(scene, "DeadSound"), head, loading);
  logo.Add<SqueezeControl>(AddSound(scene, "SqueezeSound1"), AddSound(scene, "SqueezeSound2"));
}

}  // namespace

void BuildSplash(Scene& scene) {
  ApplyStoredVolumes(scene.game);
  SavingNote::Watch(scene.game);
  AddStudioLogo(scene, "lumoraDrop");
  scene.Create("LumoraStartManager").Add<LumoraStartManager>();
}

void BuildSecondSplash(Scene& scene) {
  ApplyStoredVolumes(scene.game);
  AddStudioLogo(scene, "lumoraKindle");
  scene.Create("LumoraManager").Add<LumoraManager>();
}

void BuildTitleIntro(Scene& scene) {
  ApplyStoredVolumes(scene.game);
  Object& canvas = scene.Canvas();
  Animator& fog = AddNight(canvas, "titleFog");
  AddAnimation(canvas, "chase", "menu/chase", "chaseRun", Placement::Centred({0, -190}, {660, 250}));
  Animator& title =
      AddAnimation(canvas, "title", "ui/logo", "titleImages", Placement::Centred({0, 130}, {880, 320}));
  title.object.Add<StartMenuControl>(AddSound(scene, "Glitch"));
  Animator& hand = AddAnimation(canvas, "tapHand", "ui/pointingHand", "tapHand",
                                Placement::At(anchor::bottomRight, {-90, 100}, {90, 120}));

  // The links are filled by position, so the order here must follow the fields of Links. The first
  // three are all animators: swapping two of them would still compile and would drive the wrong
  // picture.
  scene.Create("StartMenuManager")
      .Add<StartMenuManager>(StartMenuManager::Links{
          title, hand, fog, AddSound(scene, "MusicMenu"), AddSound(scene, "TitleChoir"),
          AddSound(scene, "TitleSlam"), AddSound(scene, "TitleMoan"), AddSound(scene, "LightningSound")});
}

}  // namespace morvane
