/*
 * Shows the album's pages and, over them, one card at a time, from records that it reads through a
 * reference. ActivePage opens the album, TestCards puts faces on the buttons and counts them, and
 * ActiveCard lays a single card on top until DissableActiveCard, a page change or closing the
 * album takes it away.
 */
#include "frontend/menu/card_album.h"

#include <algorithm>

#include "platform/core/object.h"

namespace morvane {
namespace {

// A value past the goal is cut to it, so 25 of 20 reads 20/20.
std::string OutOf(int value, int goal) {
  return std::to_string(std::min(value, goal)) + '/' + std::to_string(goal);
}

}  // namespace

CardAlbum::CardAlbum(const Widgets& widgets, const CardCollection& cards, std::vector<CardLook> looks)
    : ui(widgets), cards(cards), looks(std::move(looks)) {
  Hide(ui.cardsBackground);
  // Not DissableActiveCard, which would play a click while the album is being built.
  HideActiveCard();
}

void CardAlbum::ActivePage(int page) {
  ui.pageFlip.Play();
  Show(ui.cardsBackground);
  Hide(ui.menuFoot);
  DissableMapsElements();
  DissableActiveCard();
  for (int each = 1; each <= albumPageCount; ++each) Show(*ui.pages[each - 1], each == page);
}

void CardAlbum::TestCards() {
  int collected = 0;
  for (const int card : AllCards()) {
    // The ranking counts card 48, and a match may end before the player's zombie has claimed it.
    const bool unclaimed = card == 48 && cards[card].currentValue == CardOf(card).goal;
    if (!cards[card].gotten && !unclaimed) continue;
    ui.cardButtonImages[card - 1]->SetSprite(looks[card - 1].face);
    ++collected;
  }
  ui.collectedText.text = OutOf(collected, cardCount);
}

void CardAlbum::ActiveCard(int card) {
  const CardLook& look = looks.at(card - 1);
  const bool gotten = cards[card].gotten;
  ui.activeCardButtonImage.SetSprite(gotten ? look.face : look.how);
  ui.activeCardText.text = OutOf(cards[card].currentValue, CardOf(card).goal);
  Show(ui.activeCardText.object, !gotten);
  Show(ui.cardRays, gotten);
  // Rewinds first, so the animation starts over each time a gotten card is opened.
  ui.cardAnimator.Rebind();
  ui.cardAnimator.enabled = gotten;
  if (gotten) {
    ui.cardSound.SetClip(look.sound);
    ui.cardSound.Play();
  }
  Show(ui.activeCard);
}

void CardAlbum::DissableActiveCard() {
  ui.click.Play();
  HideActiveCard();
}

void CardAlbum::HideActiveCard() {
  Hide(ui.activeCard);
  ui.cardAnimator.enabled = false;
}

void CardAlbum::ActiveMapsElements() {
  Hide(ui.cardsBackground);
  Show(ui.menuFoot);
  Hide(ui.cardsMenuBackButton);
  DissableActiveCard();
}

}  // namespace morvane
