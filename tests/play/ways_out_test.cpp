#include <SDL.h>

#include <csignal>

#include "arena/menu/morvane_manager.h"
#include "platform/host/window.h"
#include "play/arena_play.h"
#include "race/race_manager.h"
#include "race/racers/zombie_player.h"

namespace morvane {
namespace {

/// What a mode is expected to keep of the player's doings below.
struct Mode {
  int scene;
  const char* name;
  /// As stored: the race keeps neither option, and the laboratory not the colours.
  int vibration, colours;
  Key<std::string> nick;
  /// A flag or a count that the play below brings to 1.
  Key<int> card;
  int bestScore;
};

const Mode classic{sceneIndex::graves, "classic", 0, 0, keys::savedNick, {"Card1CurrentValue"}, 100};
const Mode lab{sceneIndex::domination, "Domination", 0, 1, keys::savedNick, {"Card1CurrentValue"}, 100};
const Mode race{sceneIndex::race, "race", 1, 1, keys::raceNick, {"Card63Gotten"}, 0};

enum class Then { Nothing, CloseTheWindow, Terminate, LoadTheMenu };

struct Row {
  const Mode* mode;
  const char* way;
  /// Taken from the options panel, still open with the player's changes.
  std::vector<const char*> taps;
  Then then = Then::Nothing;
  /// Where the game is afterwards; none once the window has closed.
  std::optional<int> leadsTo;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.mode->name << ", " << row.way; }

std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (const Mode* mode : {&classic, &lab, &race}) {
    const std::vector<Row> ways{
        {mode, "MENU then YES", {"menuButton", "quitYesButton"}, Then::Nothing, sceneIndex::startMenu},
        {mode, "BACK", {"optionsBackButton"}, Then::Nothing, mode->scene},
        {mode, "the close button", {}, Then::CloseTheWindow, std::nullopt},
        {mode, "SIGTERM", {}, Then::Terminate, std::nullopt},
        {mode, "a scene change", {}, Then::LoadTheMenu, sceneIndex::startMenu}};
    rows.insert(rows.end(), ways.begin(), ways.end());
  }
  rows.push_back(
      {&race, "the podium's MENU", {"optionsBackButton", "endButton"}, Then::Nothing, sceneIndex::startMenu});
  return rows;
}

/// Plays a mode, as a player: types a nick, picks the girl, earns a card and a best score, and then sets
/// every option otherwise.
struct Outing : ArenaPlay {
  explicit Outing(const std::filesystem::path& folder) : ArenaPlay(Game::Options{.dataFolder = folder}) {}

  void Play(const Mode& mode) {
    game.store.Set(keys::savedFirstTime, 1);
    Load(mode.scene);
    const char* field = mode.scene == sceneIndex::race ? "nameInputField" : "nameInput";
    ASSERT_TRUE(WaitUntil([&] { return CanTap(field); }, 10s));
    Tap(field);
    Type("Ada");
    if (mode.scene == sceneIndex::race) return Race();
    Tap("boogirlButton");
    Tap("playButton");
    Eat();
  }

  void Race() {
    Tap("playButton");
    Wait(7s);
    CurrentScene().Get<RaceManager>().player->object.SetPosition({1755, -160});
    Wait(1.3s);  // for the win, a second after the finish
  }

  void Eat() {
    ClearTheField();
    ArenaPlayer& player = Player();
    ArenaRival& prey = *Rivals().front();
    player.AddKill();  // in the laboratory, only a bigger zombie eats
    player.AddKill();
    player.ChangeColorTo(Team::Red);
    prey.ChangeColorTo(Team::Green);
    Touch(prey.object, player.object);
  }

  void ChangeTheOptions() {
    Tap("optionsButton");
    for (const char* control : {"optionsVibrationButton", "optionsColoursButton", "OptionsControl1",
                                "optionsMusicSlider", "optionsSoundSlider"}) {
      if (CanTap(control)) Tap(control);
    }
  }

  void Leave(const Row& row) {
    for (const char* control : row.taps) Tap(control);
    Wait(0.1s);
    if (row.then == Then::LoadTheMenu) Load(sceneIndex::startMenu);
    if (row.then == Then::CloseTheWindow || row.then == Then::Terminate) {
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
      Window window(false);
      if (row.then == Then::Terminate) {
        std::raise(SIGTERM);
      } else {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
      }
      alarm(10);  // a window that stays open would run for ever
      window.Run(game);
      alarm(0);
    }
  }
};

class EveryWayOut : public testing::TestWithParam<Row> {};

TEST_P(EveryWayOut, KeepsWhatThePlayerDid) {
  const Row& row = GetParam();
  const Mode& mode = *row.mode;
  const TempFolder folder;
  {
    Outing play(folder.path);
    play.Play(mode);
    play.ChangeTheOptions();
    play.Leave(row);
    if (row.leadsTo) {
      EXPECT_EQ(play.game.SceneIndex(), *row.leadsTo);
    }
    for (const AudioGroup group : {AudioGroup::Music, AudioGroup::Effects})
      EXPECT_NEAR(play.game.mixer.Volume(group), Mixer::silence / 2, 0.1) << "what one hears";
    if (row.leadsTo == mode.scene && mode.scene != sceneIndex::race) {
      const auto& manager = play.CurrentScene().Get<MorvaneManager>();
      EXPECT_TRUE(manager.booGirlSelected && !manager.spookidSelected) << "the character plays on";
      EXPECT_EQ(play.Player().zombieName, "Ada");
    }
  }
  const Store kept(folder.path);
  EXPECT_EQ(kept.Get(keys::savedVibration), mode.vibration);
  EXPECT_EQ(kept.Get(keys::savedColours), mode.colours);
  EXPECT_EQ(kept.Get(keys::savedControlMode), 1);
  EXPECT_NEAR(kept.Get(keys::musicVolume), Mixer::silence / 2, 0.1);
  EXPECT_NEAR(kept.Get(keys::sfxVolume), Mixer::silence / 2, 0.1);
  EXPECT_EQ(kept.Get(mode.nick), "Ada");
  EXPECT_EQ(kept.Get(mode.card), 1);
  EXPECT_EQ(kept.Get(keys::playerScore), mode.bestScore);
}

// So that a way out at any moment, the window's close button included, finds nothing still to be saved.
TEST(EveryOption, IsKeptTheMomentItChanges) {
  struct Case {
    const char* control;
    std::function<bool(const Store&)> kept;
    bool inTheRace = true;
  };
  const auto halfway = [](const Key<float>& key) {
    return [key](const Store& store) { return std::abs(store.Get(key) - Mixer::silence / 2) < 0.1f; };
  };
  const std::vector<Case> cases{
      {"optionsVibrationButton", [](const Store& store) { return store.Get(keys::savedVibration) == 0; },
       false},
      {"optionsColoursButton", [](const Store& store) { return store.Get(keys::savedColours) == 0; }, false},
      {"OptionsControl1", [](const Store& store) { return store.Get(keys::savedControlMode) == 1; }},
      {"optionsMusicSlider", halfway(keys::musicVolume)},
      {"optionsSoundSlider", halfway(keys::sfxVolume)}};
  for (const Mode* mode : {&classic, &lab, &race}) {
    for (const Case& c : cases) {
      if (mode == &race && !c.inTheRace) continue;
      Driver play;
      play.Load(mode->scene);
      ASSERT_TRUE(play.WaitUntil([&] { return play.CanTap("optionsButton"); }, 10s));
      play.Tap("optionsButton");
      if (mode == &lab && c.control == std::string_view("optionsColoursButton")) continue;
      play.Tap(c.control);
      EXPECT_TRUE(c.kept(play.game.store)) << mode->name << ", " << c.control;
    }
  }
}

std::string RowName(const testing::TestParamInfo<Row>& info) {
  std::string name = std::string(info.param.mode->name) + "_" + info.param.way;
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(, EveryWayOut, testing::ValuesIn(Rows()), RowName);

}  // namespace
}  // namespace morvane
