/*
 * Checks that a game whose store cannot be written shows its note for one stretch only, and that a
 * default game shows none.
 */
#include "frontend/scene_index.h"
#include "support.h"

namespace morvane {
namespace {

TEST(SavingNote, TellsOnceOverAnySceneThatProgressIsNotKept) {
  const TempFolder folder;
  create_directory(folder.path / "morvane.db");  // nothing can be read or written there
  Driver play({.dataFolder = folder.path});
  const auto told = [](Driver& game) { return game.Texts().contains("savingNoteText"); };
  EXPECT_TRUE(told(play));
  play.Load(sceneIndex::startMenu);
  play.Wait(3s);
  EXPECT_TRUE(told(play));
  // Another write after the note was shown must not bring it back.
  play.game.store.Set(Key<int>{"count"}, 1);
  play.Wait(20s);
  EXPECT_FALSE(told(play));

  Driver keeping;
  EXPECT_FALSE(told(keeping));
}

}  // namespace
}  // namespace morvane
