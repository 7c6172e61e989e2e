/*
 * Builds the card album of the start menu and wires its buttons. AddAlbum lays out the book, the
 * pages, the tally and the large view of one card, and returns references to the parts that
 * CardAlbum works with. The menu is constructed from those, and after that BindAlbum can connect
 * the buttons to it. The page buttons are found again by name, so both steps take their names from
 * PageButtonName.
 */
#include "scenes/front_end/album_widgets.h"

#include "platform/core/scene.h"
#include "shared/widgets.h"

namespace morvane {
namespace {

constexpr Vec2 bookCentre{0, 42}, footButtonSize{84, 84};
constexpr float footY = -308;

/// Set k of the page buttons sits between pages k and k + 1.
std::string PageButtonName(const std::string& way, int set) {
  // Set 1 carries no number: "nextPageButton", then "nextPageButton2". Page 3 goes back by
  // "previousPageButton2".
  return way + "PageButton" + (set > 1 ? std::to_string(set) : "");
}

/// Nine places on the left leaf, then nine on the right.
Placement PlaceOnPage(int place) {
  // Place 13 is on leaf 1, in row 1 and column 1, the middle of the right leaf. Row 0 is the top
  // one, hence 1 - row. A page holds 18 cards at most: place 18 would land on the right leaf's
  // first place again.
  const int leaf = place / 9, row = place % 9 / 3, column = place % 3;
  const Vec2 steps{static_cast<float>(column - 1), static_cast<float>(1 - row)};
  return Placement::Centred(bookCentre + Vec2{leaf == 0 ? -217.0f : 217.0f, 8} + steps * Vec2{131, 176},
                            {120, 168});
}

Object& AddPage(Object& album, int page, std::array<Image*, cardCount>& cardImages) {
  Object& group = AddGroup(album, "page" + std::to_string(page));
  int place = 0;
  for (const int card : AllCards()) {
    // The place advances for this page's cards alone, so skipped cards leave no holes.
    if (CardOf(card).page != page) continue;
    Button& button =
        AddButton(group, "card" + std::to_string(card) + "Button", "cards/back", PlaceOnPage(place++));
    // Cards count from 1, the array from 0. BindAlbum dereferences each slot, so each card must
    // name a page between 1 and albumPageCount, or its slot stays null.
    cardImages[card - 1] = &button.object.Get<Image>();
  }

  AddText(group, "pageText", "PAGE " + std::to_string(page) + " OF " + std::to_string(albumPageCount),
          Placement::Centred({0, footY - 6}, {220, 50}), {.size = 32});
  // The first page has no way back and the last no way on, which leaves albumPageCount - 1 sets.
  if (page > 1) {
    AddIconButton(group, PageButtonName("previous", page - 1), "ui/roundOrange", "ui/iconBack",
                  Placement::Centred({-165, footY}, footButtonSize));
  }
  if (page < albumPageCount) {
    AddIconButton(group, PageButtonName("next", page), "ui/roundOrange", "ui/iconNext",
                  Placement::Centred({165, footY}, footButtonSize));
  }
  return group;
}

/// How many cards are gotten.
Text& AddTally(Object& album) {
  Object& tally =
      AddImage(album, "collected", "ui/panelDark", Placement::Centred({375, footY - 6}, {180, 64})).object;
  AddImage(tally, "collectedIcon", "ui/iconCards", Placement::At(anchor::left, {36, 0}, {50, 50}));
  // Starts blank; the album receives this text as collectedText.
  return AddText(tally, "collectedText", "", Placement::At(anchor::right, {-62, 0}, {104, 50}), {.size = 32});
}

/// One card, large, over the album.
struct Detail {
  Object& view;
  Object& rays;
  Object& card;
  Text& progress;
};

Detail AddDetail(Object& album) {
  Object& view = AddVeil(album, "activeCard");
  view.Get<Image>().color = colors::ink.Faded(0.85f);
  // Added before the card, so that the rays turn behind it.
  Object& rays =
      AddAnimation(view, "cardRays", "menu/rays", "raysTurn", Placement::Centred({0, 25}, {1000, 1000}))
          .object;
  Object& card =
      AddButton(view, "activeCardButton", "cards/back", Placement::Centred({0, 40}, {400, 560})).object;
  Object& plate =
      AddImage(view, "activeCardText", "ui/field", Placement::Centred({0, -300}, {250, 88})).object;
  Text& progress = plate.Add<Text>("", TextStyle{.size = 52, .color = Color::Hex(0xffd55a)});
  AddIconButton(view, "cardBackButton", "ui/roundRed", "ui/iconClose",
                Placement::Centred({262, 280}, footButtonSize));
  return {view, rays, card, progress};
}

}  // namespace

CardAlbum::Widgets AddAlbum(Object& canvas, Object& menuFoot, AudioSource& click) {
  Object& album = AddVeil(canvas, "cardsBackground");
  AddImage(album, "book", "menu/album", Placement::Centred(bookCentre, {960, 660}));
  std::array<Object*, albumPageCount> pages{};
  std::array<Image*, cardCount> cardImages{};
  for (int page = 1; page <= albumPageCount; ++page) pages[page - 1] = &AddPage(album, page, cardImages);
  // Shares its centre with the right leaf's places and is added after them, so it lies over that
  // half of the last page.
  AddImage(*pages.back(), "lastLeaf", "menu/lastLeaf",
           Placement::Centred(bookCentre + Vec2{217, 8}, {380, 500}));

  Button& back = AddIconButton(album, "cardsMenuBackButton", "ui/roundRed", "ui/iconHome",
                               Placement::Centred({-420, footY}, footButtonSize));
  Text& collected = AddTally(album);
  const Detail detail = AddDetail(album);

  return {.cardsBackground = album,
          .menuFoot = menuFoot,
          .cardsMenuBackButton = back.object,
          .pages = pages,
          .cardButtonImages = cardImages,
          .collectedText = collected,
          .activeCard = detail.view,
          .activeCardButtonImage = detail.card.Get<Image>(),
          .activeCardText = detail.progress,
          .cardAnimator = detail.card.Add<Animator>("cardDetail"),
          .cardRays = detail.rays,
          .click = click,
          .pageFlip = AddSound(canvas.scene, "PageFlip"),
          .cardSound = AddSound(canvas.scene, "cardSound", "CardGottenSound")};
}

// Call it after AddAlbum and with the finished menu: the buttons must be there to be found, and
// the handlers keep references to the menu and its album.
void BindAlbum(MorvaneStartMenuManager& menu, const CardAlbum::Widgets& widgets) {
  CardAlbum& album = menu.Album();
  const auto button = [&](const std::string& name) -> Button& { return menu.scene.Get<Button>(name); };

  for (const int card : AllCards()) {
    widgets.cardButtonImages[card - 1]->object.Get<Button>().OnClick(
        [&album, card] { album.ActiveCard(card); });
  }
  // Set 2 joins pages 2 and 3: its next button opens page 3, its previous button page 2.
  for (int set = 1; set < albumPageCount; ++set) {
    button(PageButtonName("next", set)).OnClick([&album, set] { album.ActivePage(set + 1); });
    button(PageButtonName("previous", set)).OnClick([&menu, &album, set] {
      if (set == 1) {
        menu.ActiveMenuCards();  // which opens the album anew, on page 1
      } else {
        album.ActivePage(set);
      }
    });
  }
  // A click on the large card closes it, just as its close button does.
  button("activeCardButton").OnClick(album, &CardAlbum::DissableActiveCard);
  button("cardBackButton").OnClick(album, &CardAlbum::DissableActiveCard);
  // Leaving takes two handlers, one to tell the album and one to bring the menu's modes back.
  button("cardsMenuBackButton")
      .OnClick(album, &CardAlbum::ActiveMapsElements)
      .OnClick(menu, &MorvaneStartMenuManager::ActiveModes);
}

}  // namespace morvane
