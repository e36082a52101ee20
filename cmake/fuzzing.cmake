# The fuzzing build: the parsers report every branch that they take to the fuzzer's counters, which every program
# of this build links. See fuzz/main.cpp.

if(TRELLOWIN_FUZZ)
  if(NOT TRELLOWIN_SANITIZE)
    message(FATAL_ERROR "Fuzz with the sanitizers: use the preset \"fuzz\"")
  endif()
  add_library(fuzz_edges OBJECT ${CMAKE_SOURCE_DIR}/fuzz/edges/edges.cpp)
  target_compile_options(fuzz_edges PRIVATE -O2)
  link_libraries(fuzz_edges)
endif()

# Instruments the sources that read outside data, in the fuzzing build only: the readers of saves, transfers,
# downloads and bundles, of each kind of file within a bundle and of the game's tables, of the camera's pictures, of
# the sound files that the microphone hears and what analyses them, of the development tools' files, and the layout
# of the texts that those files show.
function(trace_branches)
  if(TRELLOWIN_FUZZ)
    file(GLOB_RECURSE parsers CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/src/engine/core/*.cpp ${CMAKE_SOURCE_DIR}/src/engine/assets/*.cpp
      ${CMAKE_SOURCE_DIR}/src/engine/audio/audio_clip.cpp ${CMAKE_SOURCE_DIR}/src/engine/platform/vorbis_headers.cpp
      ${CMAKE_SOURCE_DIR}/src/engine/platform/crypto.cpp ${CMAKE_SOURCE_DIR}/src/engine/platform/camera_feed.cpp
      ${CMAKE_SOURCE_DIR}/src/engine/render/texture.cpp ${CMAKE_SOURCE_DIR}/src/engine/render/model.cpp
      ${CMAKE_SOURCE_DIR}/src/engine/render/material.cpp ${CMAKE_SOURCE_DIR}/src/engine/render/shader*.cpp
      ${CMAKE_SOURCE_DIR}/src/engine/scene/template.cpp ${CMAKE_SOURCE_DIR}/src/engine/scene/scenes.cpp
      ${CMAKE_SOURCE_DIR}/src/engine/scene/node_copying.cpp ${CMAKE_SOURCE_DIR}/src/engine/animation/*reader.cpp
      ${CMAKE_SOURCE_DIR}/src/engine/animation/animation_assets.cpp ${CMAKE_SOURCE_DIR}/src/engine/ui/sprite.cpp
      ${CMAKE_SOURCE_DIR}/src/engine/ui/text/*.cpp ${CMAKE_SOURCE_DIR}/src/game/save/*.cpp
      ${CMAKE_SOURCE_DIR}/src/game/content/download/*.cpp ${CMAKE_SOURCE_DIR}/src/engine/platform/capture_file.cpp
      ${CMAKE_SOURCE_DIR}/src/engine/platform/microphone.cpp ${CMAKE_SOURCE_DIR}/src/game/care/voice/analysis/*.cpp
      ${CMAKE_SOURCE_DIR}/src/game/content/params/*.cpp ${CMAKE_SOURCE_DIR}/src/game/content/master/*.cpp
      ${CMAKE_SOURCE_DIR}/src/game/play/*_settings.cpp ${CMAKE_SOURCE_DIR}/src/game/devtools/start/first_debug_files.cpp
      ${CMAKE_SOURCE_DIR}/src/game/devtools/widgets/image_util.cpp)
    set_source_files_properties(${parsers} PROPERTIES COMPILE_OPTIONS -fsanitize-coverage=trace-pc)
  endif()
endfunction()
