/*
 * Swaps the help panel and its button through ShowPage, so that one gives way to the other, until
 * DissableTutoElements hides both for the match.
 */
#include "arena/menu/tutorial_pages.h"

namespace morvane {
namespace {

constexpr int pageCount = 5;

}  // namespace

TutorialPages::TutorialPages(Scene& scene)
    : tutorial(scene.Get("tutorial")),
      tutoButton(scene.Get("tutoButton")),
      tutoImage(scene.Get<Image>("tutoImage")),
      pageNumber(scene.Get<Text>("tutoPageNumber")) {}

void TutorialPages::ActiveTuto() { ShowPage(1); }

// Page 0 means closed: after page 5, (5 + 1) % 6 gives 0, while page 2 leads to 3.
void TutorialPages::NextTutoImage() { ShowPage((imageCounter + 1) % (pageCount + 1)); }

void TutorialPages::DissableTutoElements() {
  Hide(tutorial);
  Hide(tutoButton);
}

void TutorialPages::ShowPage(int page) {
  imageCounter = page;
  Show(tutorial, page > 0);
  Show(tutoButton, page == 0);
  if (page == 0) return;
  tutoImage.SetSprite("hud/tutorial" + std::to_string(page));
  pageNumber.text = std::to_string(page) + " / " + std::to_string(pageCount);
}

}  // namespace morvane
