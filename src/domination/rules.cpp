/*
 * Decides who eats whom in the laboratory, and builds each form from the classic one for the same
 * level, overwriting only what differs.
 */
#include "domination/rules.h"

namespace morvane {
namespace {

constexpr std::array<float, topLevel> speeds{37, 38, 39, 40, 40.5f, 41, 42, 42.5f, 43, 43.5f, 44, 44.5f, 45};

}  // namespace

bool Outsizes(const ArenaZombie& eater, const ArenaZombie& prey) {
  // Pairs compare the level first and the turbo second, with false below true: a 4 in turbo loses
  // to a plain 5, and two equals in the same state cannot eat each other.
  return std::pair(eater.zombieLevel, eater.InTurbo()) > std::pair(prey.zombieLevel, prey.InTurbo());
}

Form DominationPlayerForm(int level, bool girl) {
  Form form = PlayerForm(level, girl);
  // Levels count from 1: level 1 reads 37 and level 5 reads 40.5, while 0 would read outside the
  // array.
  form.speed = speeds[level - 1];
  if (level == 5) form.circle = {Shape::Circle(3, {-1.21f, -3}), Shape::Circle(3, {1.1f, -3})};
  if (level == topLevel) {
    const Form below = PlayerForm(level - 1, girl);
    form.groundPos = below.groundPos;
    form.ringPos = below.ringPos;
    form.ringScale = below.ringScale;
  }
  return form;
}

Form DominationRivalForm(int level, bool girl) {
  Form form = RivalForm(level, girl);
  form.speed = speeds[level - 1];
  if (level == 5) {
    form.box = Shape::Box(form.box.right.size, {1.3f, -4.4f});
    form.circle = Shape::Circle(3, form.circle.right.offset);
  }
  if (level == topLevel) {
    const Form below = RivalForm(level - 1, girl);
    form.namePos = below.namePos;
    form.spritePos = below.spritePos;
    form.spriteScale = below.spriteScale;
  }
  return form;
}

}  // namespace morvane
