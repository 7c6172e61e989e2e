# The target `audio` bakes each recipe file and score of assets/audio into Ogg clips and an index of them.

foreach(program sox espeak-ng abc2midi fluidsynth)
  find_program(MORVANE_PROGRAM_${program} ${program} REQUIRED)
endforeach()

function(morvane_bake_audio from to)
  file(GLOB sources CONFIGURE_DEPENDS ${from}/*.toml ${from}/music/*.abc)
  list(REMOVE_ITEM sources ${from}/common.toml)

  foreach(source ${sources})
    file(RELATIVE_PATH name ${from} ${source})
    string(REGEX REPLACE "\\.[a-z]+$" ".toml" index ${name})
    string(REPLACE "/" "_" index ${index})
    add_custom_command(
      OUTPUT ${to}/${index}
      COMMAND morvane-bake-audio ${MORVANE_SOUND_FONT} ${from}/common.toml ${source} ${to}/${index}
      DEPENDS morvane-bake-audio ${from}/common.toml ${source}
      COMMENT "Baking audio/${name}"
      VERBATIM)
    list(APPEND indexes ${to}/${index})
  endforeach()
  add_custom_target(audio ALL DEPENDS ${indexes})

  # The game reads every index, so that of a source that is gone has to go too.
  file(GLOB stale ${to}/*.toml)
  list(REMOVE_ITEM stale ${indexes})
  if(stale)
    file(REMOVE ${stale})
  endif()
endfunction()

morvane_bake_audio(${PROJECT_SOURCE_DIR}/assets/audio ${MORVANE_ASSETS}/audio)
