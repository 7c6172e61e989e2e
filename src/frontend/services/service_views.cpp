/*
 * Builds the achievements view and the best scores view from data read once, so a later change in
 * the records does not show in an open view. Both start from AddListView, which makes a dialog
 * with a scroll list, then fill the list's rows and return the veil. Destroying the veil takes the
 * view away.
 */
#include "frontend/services/service_views.h"

#include <algorithm>
#include <array>

#include "frontend/dialog.h"
#include "frontend/services/scroll_list.h"
#include "shared/widgets.h"

namespace morvane {
namespace {

constexpr Color gold = Color::Hex(0xffd55a), lime = Color::Hex(0xa6f05a), lilac = Color::Hex(0xb9b0d9);

struct ListView {
  Dialog dialog;
  ScrollList& list;
};

ListView AddListView(Object& canvas, const std::string& name, std::string title, float width,
                     float rowHeight) {
  const Dialog dialog = AddDialog(canvas, name, std::move(title), {width, 630}, "closeServicesButton");
  // This destroys the same veil that the caller gets back, so a caller that keeps it needs a
  // handle and not a bare reference.
  dialog.close.OnClick(dialog.veil, &Object::Destroy);
  // Of the panel's height of 630 the list takes 510, which leaves 68 above it and 52 below.
  Object& list = AddGroup(dialog.panel, name + "List", Placement::Centred({0, -8}, {width - 84, 510}));
  return {dialog, list.Add<ScrollList>(rowHeight)};
}

void AddAchievement(Object& row, const AchievementRow& achievement, int number) {
  // Even numbers take the left half of the row and odd ones the right. The size of -8 below then
  // leaves a gap around the tile.
  const float left = number % 2 == 0 ? 0 : 0.5f;
  const std::string name = "achievement" + std::to_string(number);
  Object& tile = AddImage(row, name, "ui/panelDark", {{left, 0}, {left + 0.5f, 1}, {}, {-8, -8}}).object;
  const bool unlocked = achievement.unlocked;

  Image& picture =
      AddImage(tile, "picture", achievement.picture, Placement::At(anchor::left, {48, 0}, {74, 102}));
  if (!unlocked) {
    picture.color = Color::Hex(0x554c70);
    AddImage(picture.object, "lock", "ui/iconLock", Placement::Centred({}, {44, 44})).color = lilac;
  }
  // A line of text starts 98 from the tile's left edge, clear of the picture that ends at 85, and
  // stops 14 short of the right edge.
  const auto line = [](float y, float height) {
    return Placement{anchor::left, anchor::right, {42, y}, {-112, height}};
  };
  AddText(tile, name + "Title", achievement.title, line(36, 32),
          {.size = 27, .color = unlocked ? gold : colors::white, .align = Align::Left});
  AddText(tile, name + "Goal", achievement.goal, line(-2, 46),
          {.size = 19, .align = Align::Left, .wrap = true});
  AddText(tile, name + "State", unlocked ? "UNLOCKED" : "LOCKED", line(-40, 24),
          {.size = 19, .color = unlocked ? lime : lilac, .align = Align::Left});
}

void AddScore(Object& row, const Leaderboard::Entry& entry, std::size_t place) {
  constexpr std::array medals{gold, Color::Hex(0xdde3f0), Color::Hex(0xf0a060)};
  // Places count from 1, so place 1 takes medals[0]. The first three get a medal colour and a
  // star; from place 4 on the text is white and there is no star.
  const Color color = place <= medals.size() ? medals[place - 1] : colors::white;
  const std::string name = "place" + std::to_string(place);
  Object& tile = AddImage(row, name, "ui/panelDark", Placement::Fill(4)).object;

  const Placement badge = Placement::At(anchor::left, {44, 0}, {62, 62});
  if (place <= medals.size()) AddImage(tile, "medal", "ui/iconStar", badge).color = color;
  AddText(tile, name + "Number", std::to_string(place), badge, {.size = 26});
  // The name is filled in for the view only; the stored nick stays empty.
  AddText(tile, name + "Nick", entry.nick.empty() ? "Nameless zombie" : entry.nick,
          Placement::At(anchor::left, {220, 0}, {260, 50}),
          {.size = 32, .color = color, .align = Align::Left});
  AddText(tile, name + "Score", std::to_string(entry.score),
          Placement::At(anchor::right, {-230, 0}, {150, 50}),
          {.size = 34, .color = color, .align = Align::Right});
  AddText(tile, name + "Date", entry.date, Placement::At(anchor::right, {-75, 0}, {120, 40}),
          {.size = 21, .color = lilac});
}

}  // namespace

Object& AddAchievementsView(Object& canvas, std::span<const AchievementRow> achievements) {
  // The tally goes into the title, as in "12/40" for 12 unlocked of 40.
  const auto unlocked = std::ranges::count(achievements, true, &AchievementRow::unlocked);
  const std::string tally = std::to_string(unlocked) + '/' + std::to_string(achievements.size());
  const ListView view = AddListView(canvas, "achievementsView", "ACHIEVEMENTS  " + tally, 910, 126);
  Object* row = nullptr;
  for (int number = 0; number < std::ssize(achievements); ++number) {
    // Number 0 adds the first row, so row is set before it is used. Five achievements make three
    // rows, the last one half empty.
    if (number % 2 == 0) row = &view.list.AddRow();
    AddAchievement(*row, achievements[number], number);
  }
  return view.dialog.veil;
}

Object& AddLeaderboardView(Object& canvas, const Leaderboard& leaderboard) {
  const ListView view = AddListView(canvas, "leaderboardView", "BEST SCORES", 800, 78);
  std::size_t place = 0;
  // Raised before it is passed, place is 1 for the best score. It stays 0 when there are no
  // entries, which is what brings up the picture and text below.
  for (const Leaderboard::Entry& entry : leaderboard.Entries()) AddScore(view.list.AddRow(), entry, ++place);
  if (place == 0) {
    Object& panel = view.dialog.panel;
    AddImage(panel, "noScoresPicture", "menu/chase", Placement::Centred({0, 70}, {600, 230}));
    AddText(panel, "noScores", "No scores yet.\nPlay a match and post yours!",
            Placement::Centred({0, -130}, {640, 110}), {.size = 38});
  }
  return view.dialog.veil;
}

}  // namespace morvane
