#pragma once

#include "shared/widgets.h"

namespace morvane {

/// The five pages behind the versus menu's help button.
class TutorialPages {
 public:
  explicit TutorialPages(Scene& scene);

  void ActiveTuto();
  /// After the last page it closes.
  void NextTutoImage();
  void DissableTutoElements();

 private:
  void ShowPage(int page);

  Object& tutorial;
  Object& tutoButton;
  Image& tutoImage;
  Text& pageNumber;
  /// The page that is shown; 0 for none.
  int imageCounter = 1;
};

}  // namespace morvane
