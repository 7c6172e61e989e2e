#pragma once

#include <array>
#include <string_view>

namespace morvane {

struct BarrelRow {
  /// How far a barrel may lie from its spot, along the diagonal.
  float shiftRange;
  /// One is drawn. It gives each spot's barrel as its colour's initial and its variant.
  std::array<std::string_view, 6> columns;
};

inline constexpr std::array<BarrelRow, 8> barrelRows{{
    {20, {"C1 R1 G2", "C1 G1 R2", "G1 R1 C2", "G1 C1 R2", "R1 G1 C2", "G1 R2 C2"}},
    {15, {"C2 R2 G1", "C2 G2 R2", "G1 R1 C2", "G2 C2 R1", "R2 G2 C1", "G2 R2 C1"}},
    {10, {"C1 R1 G2", "C1 G1 R1", "G1 R2 C2", "G2 C1 R1", "R1 G1 C2", "G1 R1 C2"}},
    {20, {"C2 R2 G1", "C1 G1 R1", "G1 R2 C2", "G2 C1 R1", "R2 G2 C1", "G2 R2 C1"}},
    {5, {"C1 R1 G2", "C2 G2 R2", "G1 R2 C2", "G1 C2 R2", "R1 G2 C1", "G2 R2 C1"}},
    {5, {"C2 R2 G1", "C2 G2 R2", "G2 R1 C1", "G1 C1 R1", "R2 G1 C2", "G1 R2 C1"}},
    {5, {"C1 R2 G1", "C1 G2 R1", "G1 R2 C1", "G2 C1 R2", "R2 G1 C2", "G2 R1 C2"}},
    {5, {"C1 R2 G1", "C1 G2 R1", "G1 R2 C1", "G2 C1 R2", "R2 G1 C2", "G2 R1 C2"}},
}};

}  // namespace morvane
