/*
 * Lists the seven classic maps in one table, from which the menu takes a map's panel picture,
 * title, text colour and scene by index. The menu keeps that index as its selection, and its array
 * of map images has one entry for each row, so both have to follow the same order.
 */
#pragma once

#include <array>
#include <string_view>

#include "frontend/scene_index.h"
#include "platform/core/color.h"

namespace morvane {

/// A classic map, as the map screen offers it.
struct MapChoice {
  std::string_view button, label, thumbnail;
  // ActiveMap copies these two and the colour to the start panel when the map is selected.
  std::string_view panelText, panelSprite;
  Color textColor;
  // Goes to LoadScene when the selected map is started.
  int sceneID;
};

// clang-format off
inline constexpr std::array<MapChoice, 7> mapChoices{{
    {"graveyardButton", "GRAVES",    "menu/thumbGraves",  "GRAVES TOWN",    "menu/mapGraves",  Color::Hex(0xe6d9ff), sceneIndex::graves},
    {"cityButton",      "NUCLEAR",   "menu/thumbCity",    "NUCLEAR TOWN",   "menu/mapCity",    Color::Hex(0xc8ff4a), sceneIndex::city},
    {"snowButton",      "CHRISTMAS", "menu/thumbSnow",    "CHRISTMAS TOWN", "menu/mapSnow",    Color::Hex(0xbfeaff), sceneIndex::snow},
    {"candyButton",     "CANDY",     "menu/thumbCandy",   "CANDY TOWN",     "menu/mapCandy",   Color::Hex(0xffb8dc), sceneIndex::candy},
    {"rocksButton",     "ROCKS",     "menu/thumbRocks",   "ROCKS TOWN",     "menu/mapRocks",   Color::Hex(0xffb060), sceneIndex::rocks},
    {"piratesButton",   "PIRATES",   "menu/thumbPirates", "PIRATES TOWN",   "menu/mapPirates", Color::Hex(0xffe05a), sceneIndex::pirates},
    {"templesButton",   "TEMPLES",   "menu/thumbTemples", "TEMPLES TOWN",   "menu/mapTemples", Color::Hex(0x8ff0b8), sceneIndex::temples},
}};
// clang-format on

}  // namespace morvane
