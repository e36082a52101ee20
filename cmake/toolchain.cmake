# Compiler settings, and the functions that every target is declared with.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let precompiled headers be cached, and several clones share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Fused operations would make one seed give different runs on different processors.
add_compile_options(-g1 -ffp-contract=off -fno-math-errno -pipe -Wall -Wextra -Werror -Wno-missing-field-initializers)
# GCC 12 reports these inside the standard library's own strings and vectors.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
add_link_options(-Wl,--as-needed)
include_directories(src tools ${CMAKE_BINARY_DIR}/generated)

if(TRELLOWIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()
if(TRELLOWIN_SANITIZE_THREAD)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
  # The baker is built without it (cmake/threads.cmake): the sanitizer cannot see the order that the baker's own code
  # keeps among its workers, and would take the game's code that they call for races.
  set(BAKE_LAUNCHER ${CMAKE_COMMAND} -E env TSAN_OPTIONS=report_bugs=0)
endif()

# How hard each kind of code is optimised: inner loops fully, game logic lightly, tests not at all.
set(OPTIMISE_hot -O2)
set(OPTIMISE_logic -O1)
set(OPTIMISE_test -O0)

file(CONFIGURE OUTPUT generated/empty.cpp CONTENT "")
foreach(kind hot logic test)
  add_library(precompiled_${kind} OBJECT ${CMAKE_BINARY_DIR}/generated/empty.cpp)
  target_compile_options(precompiled_${kind} PRIVATE ${OPTIMISE_${kind}})
  target_precompile_headers(precompiled_${kind} PRIVATE
    <algorithm> <array> <cmath> <coroutine> <cstdint> <functional> <map> <memory> <optional> <set> <span> <string>
    <string_view> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
endforeach()
target_precompile_headers(precompiled_test PRIVATE <gtest/gtest.h> <gmock/gmock.h>)

# Makes the sources below `folder`, but for main.cpp, an object library. Objects rather than an archive, since
# components and recipes register themselves and nothing else refers to them.
function(add_folder name kind folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} OBJECT ${sources} ${CMAKE_BINARY_DIR}/generated/empty.cpp)
  target_compile_options(${name} PRIVATE ${OPTIMISE_${kind}})
  target_precompile_headers(${name} REUSE_FROM precompiled_${kind})
endfunction()

# Links `folder`/main.cpp with the libraries that follow.
function(add_program name folder)
  file(GLOB main CONFIGURE_DEPENDS ${folder}/main.cpp)
  if(main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(programs ${name})
  endif()
endfunction()
