#pragma once

#include <array>
#include <vector>

#include "frontend/cards/card_collection.h"
#include "frontend/cards/card_looks.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace morvane {

/// The five pages of cards, and the view of one card over them. It only reads the records.
class CardAlbum {
 public:
  struct Widgets {
    /// The whole album, and the row of buttons that it opens from.
    Object &cardsBackground, &menuFoot;
    Object& cardsMenuBackButton;
    /// Each holds its cards and the buttons that leave it.
    std::array<Object*, albumPageCount> pages;
    std::array<Image*, cardCount> cardButtonImages;
    Text& collectedText;

    Object& activeCard;
    Image& activeCardButtonImage;
    Text& activeCardText;
    Animator& cardAnimator;
    /// Shines behind a gotten card.
    Object& cardRays;

    AudioSource &click, &pageFlip, &cardSound;
  };

  CardAlbum(const Widgets& widgets, const CardCollection& cards, std::vector<CardLook> looks);

  /// Pages count from 1.
  void ActivePage(int page);
  /// Puts the face of every gotten card on its button.
  void TestCards();
  void ActiveCard(int card);
  void DissableActiveCard();
  /// Closes the album.
  void ActiveMapsElements();

 private:
  /// The maps' labels go with the map screen, which leaves only the way back to show.
  void DissableMapsElements() { Show(ui.cardsMenuBackButton); }
  void HideActiveCard();

  Widgets ui;
  const CardCollection& cards;
  std::vector<CardLook> looks;
};

}  // namespace morvane
