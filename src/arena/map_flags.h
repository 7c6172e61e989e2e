#pragma once

namespace morvane {

/// Which map an arena scene is. At most one is set.
struct MapFlags {
  bool graveyardMap = false, cityMap = false, snowMap = false, candyMap = false;
  bool rocksMap = false, piratesMap = false, templesMap = false;
  bool dominationMode = false;
};

}  // namespace morvane
