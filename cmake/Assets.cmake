# The target `assets`: everything that the game reads, in assets/ beside the program.

set(MORVANE_ASSETS ${PROJECT_BINARY_DIR}/assets)

# Scores are played through it, by the baker and by the baker's tests, which run wherever the assets come from.
find_file(MORVANE_SOUND_FONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

set(MORVANE_BAKED_ASSETS "" CACHE PATH "Another build's assets, to use in place of baking them again")
if(MORVANE_BAKED_ASSETS)
  file(CREATE_LINK ${MORVANE_BAKED_ASSETS} ${MORVANE_ASSETS} SYMBOLIC)
  add_custom_target(assets)
  return()
endif()

add_subdirectory(tools/bake_art)
add_subdirectory(tools/bake_audio)
include(cmake/BakeArt.cmake)
include(cmake/BakeAudio.cmake)

set(copies)
function(morvane_copy source name)
  add_custom_command(OUTPUT ${MORVANE_ASSETS}/${name} DEPENDS ${source} COMMENT "Copying ${name}"
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${MORVANE_ASSETS}/${name})
  set(copies ${copies} ${MORVANE_ASSETS}/${name} PARENT_SCOPE)
endfunction()

# Data files are read as they are written. Copies of files that have gone must go too.
set(data_patterns animations/* maps/* text/*)
list(TRANSFORM data_patterns PREPEND ${PROJECT_SOURCE_DIR}/assets/ OUTPUT_VARIABLE source_patterns)
list(TRANSFORM data_patterns PREPEND ${MORVANE_ASSETS}/ OUTPUT_VARIABLE copy_patterns)
file(GLOB data_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${source_patterns})
file(GLOB earlier_copies RELATIVE ${MORVANE_ASSETS} ${copy_patterns})
foreach(name IN LISTS earlier_copies)
  if(NOT name IN_LIST data_files)
    file(REMOVE ${MORVANE_ASSETS}/${name})
  endif()
endforeach()
foreach(name IN LISTS data_files)
  morvane_copy(${PROJECT_SOURCE_DIR}/assets/${name} ${name})
endforeach()

find_file(MORVANE_WORDS_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts/opentype/dosis REQUIRED)
find_file(MORVANE_TITLE_FONT ReggaeOne-Regular.ttf PATHS /usr/share/fonts/truetype/reggae REQUIRED)
morvane_copy(${MORVANE_WORDS_FONT} fonts/Dosis-ExtraBold.otf)
morvane_copy(${MORVANE_TITLE_FONT} fonts/ReggaeOne-Regular.ttf)

add_custom_target(assets DEPENDS ${copies})
add_dependencies(assets art audio)
