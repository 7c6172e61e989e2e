# The target `art` bakes each folder of assets/art into an atlas in ${MORVANE_ASSETS}/art.

file(GLOB artSheets CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/art/*/*.svg")

set(atlases)
foreach(sheet IN LISTS artSheets)
  cmake_path(GET sheet PARENT_PATH folder)
  cmake_path(GET folder FILENAME atlas)
  list(APPEND atlases ${atlas})
  list(APPEND sheetsOf_${atlas} "${sheet}")
endforeach()
list(REMOVE_DUPLICATES atlases)

set(atlasIndexes)
foreach(atlas IN LISTS atlases)
  set(index "${MORVANE_ASSETS}/art/${atlas}.toml")
  set(depfile "${PROJECT_BINARY_DIR}/art-depfiles/${atlas}.d")
  add_custom_command(
    OUTPUT "${index}"
    COMMAND morvane-bake-art "${index}" "${depfile}" ${sheetsOf_${atlas}}
    DEPENDS morvane-bake-art ${sheetsOf_${atlas}}
    DEPFILE "${depfile}"
    COMMENT "Baking the ${atlas} atlas"
    VERBATIM)
  list(APPEND atlasIndexes "${index}")
endforeach()

add_custom_target(art ALL DEPENDS ${atlasIndexes})
