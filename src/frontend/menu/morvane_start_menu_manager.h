#pragma once

#include <array>

#include "frontend/cards/card_collection.h"
#include "frontend/menu/card_album.h"
#include "frontend/menu/map_choices.h"

namespace morvane {

/// The start menu: shows its screens, loads the chosen scene, and keeps the cards in step with the services.
class MorvaneStartMenuManager : public Component {
 public:
  enum class Mode { Morvane, Race, Domination };

  struct Tutorial {
    Object& view;
    Animator& animator;
  };

  struct Widgets {
    Object &modes, &infoButtons;
    std::array<Tutorial, 3> tutorials;  // by mode

    Object& maps;
    std::array<Image*, mapChoices.size()> mapImages;
    Image& startMapImage;
    Text& startMapText;

    Animator& arrowButtonAnimator;
    /// Covers the whole menu.
    Object& loadingImage;
    AudioSource& click;
  };

  MorvaneStartMenuManager(Object& object, const Widgets& widgets, const CardAlbum::Widgets& albumWidgets);

  void OnStart() override;

  void ActiveModes();
  void ActiveTuto(Mode mode);
  void DissableTuto(Mode mode);
  void ActiveMorvaneMode();
  /// Selects an entry of `mapChoices`.
  void ActiveMap(std::size_t map);
  void ActiveMenuCards();
  void DissableArrowButton();
  void PlayClick() { ui.click.Play(); }

  void LoadSelectedMap();
  void LoadRaceMode();
  /// As LoadRaceMode, without the click.
  void LoadRaceGraveyard();
  void LoadDomination();

  CardAlbum& Album() { return album; }

 private:
  void DissableModes();
  void ActiveMaps();
  void DissableMaps() { Hide(ui.maps); }
  void ActiveInfoButtons() { Show(ui.infoButtons); }
  void DissableInfoButtons() { Hide(ui.infoButtons); }
  void LoadArrowOneTime();
  void ActiveLoadImage();
  void LoadPlayScene(int sceneID);

  void CheckAchievements();
  void ProcessAuthentication(bool success);
  void SyncUnlockedAchievements(const std::vector<Achievement>& achievements);
  void LogReportResult(bool success);

  Widgets ui;
  CardCollection cards;
  CardAlbum album;
  std::size_t selectedMap = 0;
};

}  // namespace morvane
