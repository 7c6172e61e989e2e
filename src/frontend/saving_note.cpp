#include "frontend/saving_note.h"

#include "platform/game.h"
#include "shared/widgets.h"

namespace morvane {
namespace {

/// Long enough to be read, even in a match's faster game time.
constexpr Seconds shownFor = 8s;

}  // namespace

void SavingNote::Watch(Game& game) {
  Scene& lasting = game.LastingScene();
  if (!lasting.Find<SavingNote>()) lasting.Create("SavingNote").Add<SavingNote>();
}

void SavingNote::OnFrame() {
  if (!game.store.CannotSave()) return;
  enabled = false;
  // It hangs in the lasting scene, so a scene load does not take it away before it is read.
  Object& note =
      AddImage(scene.Canvas(), "savingNote", "ui/notice", Placement::At(anchor::top, {0, -66}, {600, 110}))
          .object;
  AddText(note, "savingNoteText", "PROGRESS CAN'T BE SAVED", Placement::At(anchor::top, {0, -36}, {540, 40}),
          {.size = 31, .color = colors::gold, .face = Typeface::Title});
  AddText(note, "savingNoteHint", "Play on, but what you win now will not be kept.",
          Placement::At(anchor::bottom, {0, 32}, {540, 30}), {.size = 24});
  note.DestroyAfter(shownFor);
}

}  // namespace morvane
