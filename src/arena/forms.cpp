/*
 * Builds the complete form of a zombie from tables with one row for each level. PlayerForm and
 * RivalForm hand their own builds and colliders to Assemble, which joins them with the shared
 * `common` and `rings` rows, and then patch the few values that break the pattern. YetiForm starts
 * from a finished level form and replaces only part of it. Each call returns a new value, so
 * callers can change a form without touching the tables.
 */
#include "arena/forms.h"

namespace morvane {
namespace {

// Row 0 holds level 1. A row too many does not compile, but a missing one may go unnoticed, so a
// higher `topLevel` needs a new row in all six tables and a new name in FormName.
template <class Row>
using ByLevel = std::array<Row, topLevel>;

// Takes the offset first, the other way round from Shape::Box, so the table rows read as place,
// then size.
constexpr Shape Box(Vec2 offset, Vec2 size) { return Shape::Box(size, offset); }
constexpr Shape Circle(Vec2 offset, float radius) { return Shape::Circle(radius, offset); }

/// What the player and the rivals have alike.
struct Common {
  Vec2 footStepsPos, groundPos;
  Sided<Vec2> haloPos;
  float shadowScale;
};

// What differs between player and rival besides the colliders. This is not the Build with
// `isPlayer` that a zombie's constructor takes.
struct Build {
  float speed, turboMass;
  Vec2 namePos, spritePos, spriteScale, haloScale;
};

struct Colliders {
  // A single shape in a row serves both sides; two are given where the sides differ. In every row
  // the box lies lower than the circle.
  float footballY;
  Sided<Shape> box, circle;
};

// Player and rival use the same rings, so a change here moves both.
struct Ring {
  Sided<Vec2> position;
  Vec2 scale;
};

// clang-format off
constexpr ByLevel<Common> common{{
    {{0.7f, -3},      {0, -2.85f},      {{0.11f, 0.85f},  {0, 0.69f}},     1},
    {{0.7f, -3.56f},  {0.27f, -2.8f},   {{0.61f, 1.49f},  {0, 1.49f}},     1.2f},
    {{0.44f, -4.57f}, {1.83f, -3.7f},   {{1.5f, 1.7f},    {1.9f, 1.7f}},   1.7f},
    {{0.61f, -5.78f}, {1.87f, -5.62f},  {{0.66f, 1.67f},  {1.2f, 1.67f}},  2.4f},
    {{0.66f, -6.79f}, {-0.83f, -6.44f}, {{-0.22f, 1.97f}, {2.36f, 1.97f}}, 3},
    {{0.37f, -8.1f},  {0, -7.34f},      {{0.4f, 1.85f},   {-0.8f, 1.85f}}, 3.3f},
    {{0.62f, -9.13f}, {0, -5.53f},      {{-0.2f, 2.05f},  {-0.2f, 2.05f}}, 3.6f},
    {{0.71f, -10.4f}, {-1.1f, -4.8f},   {{-0.82f, 3.9f},  {-2.82f, 3.9f}}, 3.9f},
    {{0.71f, -10.4f}, {-1.1f, -4.8f},   {{-0.82f, 3.9f},  {-2.82f, 3.9f}}, 4.4f},
    {{0.71f, -10.4f}, {-1.1f, -4.8f},   {{-0.82f, 3.9f},  {-2.82f, 3.9f}}, 4.8f},
    {{0.71f, -10.4f}, {-1.1f, -4.8f},   {{-0.82f, 3.9f},  {-2.82f, 3.9f}}, 5.1f},
    {{0.71f, -10.4f}, {2, -9.6f},       {{-0.82f, 3.9f},  {-2.82f, 3.9f}}, 5.4f},
    {{0.71f, -10.4f}, {2, -9.6f},       {{-0.82f, 3.9f},  {-2.82f, 3.9f}}, 5.8f},
}};

// Speed rises with each level, while `turboMass` drops from 0.5 to 0.485 at level 2 and then
// climbs to 0.545 at level 8, where it stays. `spriteScale` alone does not tell a zombie's size:
// it falls from 4.5 to 3.3 between levels 11 and 12, though the shadow goes on growing.
constexpr ByLevel<Build> playerBuilds{{
    {37,    0.5f,   {0, 3.61f},     {0.26f, -1.11f}, {2.1f, 2.1f},   {0.9f, 0.9f}},
    {39,    0.485f, {0, 4.8f},      {0.26f, -1.11f}, {2.18f, 2.18f}, {1.1f, 1.1f}},
    {41,    0.495f, {1.1f, 6.65f},  {1.27f, -0.68f}, {2.3f, 2.3f},   {1.3f, 1.3f}},
    {43,    0.505f, {0.55f, 7.9f},  {0.9f, -1.11f},  {2.3f, 2.3f},   {1.9f, 1.9f}},
    {44,    0.515f, {0.82f, 9.63f}, {0.95f, -0.48f}, {2.3f, 2.3f},   {2.2f, 2.1f}},
    {45,    0.525f, {-0.6f, 9.5f},  {0.26f, -1.66f}, {3.2f, 3.2f},   {2.3f, 2.3f}},
    {46,    0.535f, {0.7f, 11},     {0.26f, -1.11f}, {3.4f, 3.4f},   {2.8f, 2.4f}},
    {46.5f, 0.545f, {0, 11.5f},     {-0.82f, -0.1f}, {3.5f, 3.5f},   {3.8f, 3.1f}},
    {47,    0.545f, {-1, 15},       {-0.8f, -0.1f},  {4, 4},         {4, 3.3f}},
    {47.5f, 0.545f, {-1, 17.2f},    {-0.8f, -0.1f},  {4.3f, 4.3f},   {4, 3.3f}},
    {47.8f, 0.545f, {-1, 18},       {-0.8f, 1.8f},   {4.5f, 4.5f},   {4, 3.3f}},
    {50,    0.545f, {-1, 22},       {-1.6f, 3.9f},   {3.3f, 3.3f},   {4.2f, 4}},
    {50.5f, 0.545f, {-1, 20},       {-1.6f, 3.9f},   {3.6f, 3.6f},   {4.2f, 4}},
}};

// Rivals start at the player's speed of 37 and are slower at every later level, by 1 at level 2
// and by 2.5 at levels 12 and 13. Their `turboMass` is higher throughout.
constexpr ByLevel<Build> rivalBuilds{{
    {37,    0.52f,  {0, 3.61f},     {0.26f, -1.11f}, {2.1f, 2.1f}, {1, 1}},
    {38,    0.488f, {0, 4.8f},      {0.26f, -1.11f}, {2.1f, 2.1f}, {1.2f, 1.1f}},
    {40,    0.498f, {1.1f, 6.65f},  {1.27f, -0.68f}, {2.3f, 2.3f}, {1.6f, 1.5f}},
    {42,    0.508f, {0.55f, 7.9f},  {0.9f, -1.11f},  {2.3f, 2.3f}, {2.3f, 2.1f}},
    {43,    0.518f, {0.82f, 9.63f}, {0.95f, -0.48f}, {2.3f, 2.3f}, {2.5f, 2.3f}},
    {44,    0.528f, {-0.6f, 9.5f},  {0.26f, -1.66f}, {3.2f, 3.2f}, {2.53f, 2.4f}},
    {45,    0.538f, {0.7f, 11},     {0.26f, -1.11f}, {3.4f, 3.4f}, {3, 2.6f}},
    {45.5f, 0.548f, {0, 12.5f},     {-0.82f, -0.1f}, {3.5f, 3.5f}, {3.8f, 3.1f}},
    {46,    0.548f, {-1, 14},       {-0.82f, -0.1f}, {3.8f, 4},    {3.8f, 3.1f}},
    {46.5f, 0.548f, {-1, 16},       {-0.82f, -0.1f}, {4.3f, 4.3f}, {3.8f, 3.1f}},
    {47,    0.548f, {-1, 18.5f},    {-0.82f, -0.1f}, {4.5f, 4.5f}, {3.8f, 3.1f}},
    {47.5f, 0.548f, {-1, 22},       {-1.6f, 4.2f},   {3.3f, 3.3f}, {3.8f, 3.1f}},
    {48,    0.548f, {-1, 20},       {-1.6f, 3.9f},   {3.6f, 3.6f}, {3.8f, 3.1f}},
}};

// Levels 3 to 5 and 9 to 13 have a box for each side; a rival has one for both. The football
// collider sinks by one unit a level down to -7 at level 8, and level 11 alone is back at -5.
constexpr ByLevel<Colliders> playerColliders{{
    {0,  Box({0.18f, -2.3f}, {1.7f, 1.7f}), Circle({-0.14f, 1}, 1.35f)},
    {-1, Box({0.3f, -3.1f}, {2.2f, 1.2f}),  Circle({-0.14f, 1}, 1.35f)},
    {-2, {Box({1, -4}, {3.4f, 1.1f}), Box({2, -3.74f}, {3.7f, 1.1f})}, Circle({1.24f, 0.5f}, 1.35f)},
    {-3, {Box({-0.32f, -6.03f}, {5.92f, 1.8f}), Box({1.63f, -5.81f}, {5.92f, 1.8f})}, Circle({-0.05f, -1.5f}, 2.25f)},
    {-4, {Box({-1.53f, -6.8f}, {6, 2.8f}), Box({3.3f, -6.3f}, {6.8f, 2.9f})},
         {Circle({-1.21f, -4.46f}, 1.9f), Circle({1.1f, -4.46f}, 1.9f)}},
    {-5, Box({0, -7.4f}, {5.7f, 2.8f}),     Circle({0, -4.2f}, 2.9f)},
    {-6, Box({0, -7.7f}, {6.9f, 2.8f}),     Circle({0, -3.1f}, 3.3f)},
    {-7, Box({-1.1f, -7.4f}, {7.1f, 3.8f}), Circle({0, -3.2f}, 3.8f)},
    {-7, {Box({-1.15f, -8.11f}, {8.1f, 3}), Box({-0.25f, -8.1f}, {8.9f, 3})}, Circle({0, -3.3f}, 3.8f)},
    {-7, {Box({-1.95f, -9.25f}, {9.45f, 3.8f}), Box({0.82f, -9.25f}, {9.45f, 3.8f})}, Circle({0, -3}, 3.8f)},
    {-5, {Box({-1.82f, -7.6f}, {9.21f, 5}), Box({0.65f, -7.6f}, {9.21f, 5})},
         {Circle({-1.8f, -2.5f}, 3.8f), Circle({1.3f, -2.5f}, 3.8f)}},
    {-7, {Box({-1.82f, -9.25f}, {9.21f, 4.5f}), Box({0.65f, -9.25f}, {9.21f, 4.5f})},
         {Circle({-1.8f, -2.4f}, 3.8f), Circle({1.3f, -2.4f}, 3.8f)}},
    {-7, {Box({-1.82f, -9.25f}, {9.21f, 4.5f}), Box({0.65f, -9.25f}, {9.21f, 4.5f})},
         {Circle({-1.8f, -2.4f}, 3.8f), Circle({1.3f, -2.4f}, 3.8f)}},
}};

constexpr ByLevel<Colliders> rivalColliders{{
    {0,  Box({0.18f, -2.3f}, {1.7f, 1.7f}),  Circle({-0.14f, 1}, 1.35f)},
    {-1, Box({0.3f, -3.1f}, {2.2f, 1.2f}),   Circle({-0.14f, 1}, 1.35f)},
    {-2, Box({1, -4}, {3.4f, 1.1f}),         Circle({-0.14f, 1}, 1.35f)},
    {-3, Box({0.5f, -5.75f}, {4.7f, 2}),     Circle({-0.05f, -1.5f}, 2.25f)},
    {-4, Box({1.3f, -7.4f}, {6.8f, 2.8f}),   Circle({0, -2.5f}, 2.45f)},
    {-5, Box({0, -7.4f}, {6.7f, 2.8f}),      Circle({0, -2.8f}, 2.65f)},
    {-6, Box({0, -7.7f}, {6, 2.8f}),         Circle({0, -3.1f}, 2.85f)},
    {-7, Box({-1.1f, -7.4f}, {7.3f, 3.6f}),  Circle({0, -3.2f}, 3.3f)},
    {-7, Box({-0.05f, -8.5f}, {8.4f, 3}),    Circle({0, -3.3f}, 3.3f)},
    {-7, Box({-0.05f, -8.5f}, {8.4f, 3}),    Circle({0, -3.3f}, 3.3f)},
    {-7, Box({0, -10.2f}, {11.4f, 3.8f}),    Circle({0, -3.4f}, 3.3f)},
    {-7, Box({0, -10.2f}, {11.4f, 4.2f}),    Circle({0, -3.3f}, 3)},
    {-7, Box({0, -10.2f}, {11.4f, 4.2f}),    Circle({0, -3.3f}, 3)},
}};

constexpr ByLevel<Ring> rings{{
    {{{0, -2.85f},      {0, -2.85f}},      {1, 1}},
    {{{0.27f, -3.31f},  {0.27f, -3.31f}},  {1.25f, 1}},
    {{{1.06f, -3.98f},  {1.67f, -4}},      {2, 1.5f}},
    {{{-0.62f, -6.08f}, {1.55f, -6.08f}},  {2.7f, 2.3f}},
    {{{-1.54f, -7.06f}, {2.91f, -7.06f}},  {3.5f, 3}},
    {{{0, -7.97f},      {0, -7.97f}},      {3.8f, 3.3f}},
    {{{0.5f, -8.19f},   {-0.51f, -8.19f}}, {4, 3.4f}},
    {{{-1.1f, -8.32f},  {-1.1f, -8.32f}},  {4.5f, 4}},
    {{{-2.95f, -9.1f},  {0.65f, -9.41f}},  {4.7f, 4.2f}},
    {{{-2.49f, -10.4f}, {0.9f, -10.2f}},   {5, 4.5f}},
    {{{-1.9f, -10.4f},  {2.47f, -10.4f}},  {5.2f, 4.5f}},
    {{{-1.9f, -10.4f},  {2.47f, -10.4f}},  {5.8f, 4.7f}},
    {{{-3.1f, -7.71f},  {-1, -7.71f}},     {6.1f, 5}},
}};
// clang-format on

Form Assemble(int level, bool girl, const ByLevel<Build>& builds, const ByLevel<Colliders>& colliders) {
  // Nothing checks the range here, so callers must pass 1 to 13. A level of 0 would wrap round to
  // a huge row number.
  const std::size_t row = level - 1;
  // Only levels 12 and 13 are drawn facing left. A girl shares the boy's numbers save for a few
  // sprite values: at level 3 she is scaled to 2.38 where both build tables say 2.3.
  return {.controller = FormName(level, girl),
          .drawnFacingLeft = level >= 12,
          .speed = builds[row].speed,
          .turboMass = builds[row].turboMass,
          .spritePos = builds[row].spritePos,
          .spriteScale = girl && level == 3 ? Vec2{2.38f, 2.38f} : builds[row].spriteScale,
          .shadowScale = common[row].shadowScale,
          .namePos = builds[row].namePos,
          .box = colliders[row].box,
          .circle = colliders[row].circle,
          .footballPos = {0, colliders[row].footballY},
          .haloPos = common[row].haloPos,
          .haloScale = builds[row].haloScale,
          .footStepsPos = common[row].footStepsPos,
          .groundPos = common[row].groundPos,
          .ringPos = rings[row].position,
          .ringScale = rings[row].scale};
}

}  // namespace

Form PlayerForm(int level, bool girl) {
  Form form = Assemble(level, girl, playerBuilds, playerColliders);
  if (girl && level == 2) form.spritePos = {0.26f, -1.55f};
  // The shared ground place of the top level is (2, -9.6); the player's lies one unit higher.
  if (level == topLevel) form.groundPos = {2, -8.6f};
  return form;
}

Form RivalForm(int level, bool girl) {
  Form form = Assemble(level, girl, rivalBuilds, rivalColliders);
  // Brings the rival girl up to the scale that the player's table gives at level 2; a rival boy
  // stays at 2.1.
  if (girl && level == 2) form.spriteScale = {2.18f, 2.18f};
  return form;
}

// Speed, turbo mass, halo, ring, footsteps, ground place and football place stay those of the
// level, so a yeti keeps the speed it had earned. The form is taken by value, so the caller's own
// is left alone.
Form YetiForm(Form ofLevel, bool isPlayer) {
  const Form fifth = (isPlayer ? PlayerForm : RivalForm)(5, false);
  ofLevel.controller = "yeti";
  ofLevel.drawnFacingLeft = false;
  ofLevel.spritePos = fifth.spritePos;
  ofLevel.spriteScale = {3.2f, 3.2f};
  ofLevel.shadowScale = fifth.shadowScale;
  ofLevel.namePos = isPlayer ? fifth.namePos : RivalForm(4, false).namePos;
  // Only the size comes from level 5; a rival's box is thus 6.8 by 2.8.
  ofLevel.box = Box({0, -6.8f}, fifth.box.right.size);
  // Wider than the circle of any level, of which the largest has a radius of 3.8.
  ofLevel.circle = Circle({0, 0.05f}, 4);
  return ofLevel;
}

}  // namespace morvane
