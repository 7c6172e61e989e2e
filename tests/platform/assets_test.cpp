/*
 * Feeds faulty TOML files, the game's own animation controllers and malformed text to the code
 * that reads them, and checks what it reports or returns. The error cases write one file over and
 * over, and a new Animations is built for each, so that it reads the text just written.
 */
#include "platform/core/utf8.h"
#include "shared/effects.h"
#include "support.h"

namespace morvane {
namespace {

TEST(Data, AnErrorNamesTheFileTheLineAndWhatWasExpected) {
  const TempFolder folder;
  const std::vector<std::pair<std::string, std::string>> cases{
      {"[clips.a]\nlength = 'long'", "bad.toml:2: expected a number"},
      {"[clips.a]\nlength = 1\nhead.spin = [0, 1]", "bad.toml:3: expected x, y, rotation"},
      {"\n[clips.a]\nloop = true", "bad.toml:2: expected an entry \"length\""},
      {"\n\n[clips.a\n", "bad.toml:3: "},
      {"[clips.a]\nlength = 1979-05-27",
       "bad.toml:2: expected a number, a text, true, false, a list or a table"},
      {"[clips.a]\nlength = inf", "bad.toml:2: expected a number, a text, true, false, a list or a table"},
      {"[controllers.a]\nstart = 'b'", "bad.toml:2: expected the name of one of the controller's states"},
      {"[controllers.a]\nsprite = 'no/where'", "bad.toml:2: there is no sprite \"no/where\""},
  };
  Art art(folder.path);
  for (const auto& [text, error] : cases) {
    folder.Write("bad.toml", text);
    EXPECT_THAT([&] { Animations(folder.path, art).Controller("a"); }, FailsWith(error));
  }
  EXPECT_THAT([&] { Data::Load(folder.path / "gone.toml"); }, FailsWith("gone.toml: the file is missing"));
  const Data place = Data::Load(folder.Write("place.toml", "kind = 'well'\ncount = 2.5"));
  EXPECT_THAT([&] { place["count"].Int(); },
              FailsWith("place.toml:2: expected a whole number for \"count\""));
}

TEST(Animations, EveryControllerOfTheGameCanBeRead) {
  EmptyGame play;
  for (const std::string& name : play.game.animations.ControllerNames()) {
    EXPECT_NO_THROW(play.game.animations.Controller(name)) << name;
  }
}

TEST(Animator, FollowsFloatsAndTriggersAndSendsEvents) {
  EmptyGame play;
  auto& walker = play.scene.Create("walker").Add<Animator>("spookid");
  // Speed is set before the controller changes, so reaching "walk" shows that the value outlasts
  // the change. After Rebind it no longer counts.
  walker.SetFloat("Speed", 17);
  walker.SetController("bulker");
  play.Frame();
  EXPECT_EQ(walker.StateName(), "walk");
  walker.Rebind();
  play.Frame();
  EXPECT_EQ(walker.StateName(), "idle");

  const Handle<Object> cube = SpawnEffect(play.scene, "iceCube", {}, 0).object;
  play.Wait(3s);
  cube->Get<Animator>().SetTrigger("Break");
  EXPECT_TRUE(play.WaitUntil([&] { return !cube; }, 1.2s));
}

TEST(Utf8, DropsWhatIsNotACharacter) {
  const std::string valid = "aé語🧟";
  EXPECT_EQ(DecodeUtf8(valid), U"aé語🧟");
  EXPECT_EQ(EncodeUtf8(U"aé語🧟"), valid);
  // In turn: a stray continuation byte, an overlong form, a character cut short, a surrogate, a
  // value above U+10FFFF and a byte that UTF-8 never uses. The y after the cut one must not be
  // swallowed.
  for (const std::string broken :
       {"\x80", "\xc0\xaf", "\xe8\xaa", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xff"}) {
    EXPECT_EQ(DecodeUtf8("x" + broken + "y"), U"xy");
  }
}

}  // namespace
}  // namespace morvane
