#pragma once

#include <filesystem>
#include <memory>

#include "platform/game.h"
#include "platform/host/screen.h"

union SDL_Event;

namespace morvane {

/// Where progress is kept unless the player says otherwise.
std::filesystem::path UserDataFolder();

/// Runs a game in a real window, against the real clock.
class Window {
 public:
  explicit Window(bool fullscreen);
  ~Window();

  /// Returns when the player closes the window.
  void Run(Game& game);
  /// Turns one event of the window into the game's pointers, typing and axes.
  void HandleEvent(const SDL_Event& event, Game& game);
  Vec2 PixelSize() const { return screen.PixelSize(); }

 private:
  class GamePad;

  void HandleKey(int key, Game& game);
  void HandleWindowChange(int change, Game& game);
  void SetHidden(bool now, Game& game);
  void SetIcon(Game& game);
  void ToggleFullscreen();
  Vec2 MousePixel(int x, int y) const;
  Vec2 Axes() const;

  Screen screen{Screen::Kind::Window, firstWindowSize};
  std::unique_ptr<GamePad> gamePad;
  bool closed = false, hidden = false;
};

}  // namespace morvane
