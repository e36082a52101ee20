# The thread sanitizer does not mix with the address sanitizer of the "sanitize" preset, so the code that runs on a
# worker of its own is tested under it in a small program of its own: preset "threads", build dir build/threads.

option(TRELLOWIN_SANITIZE_THREAD "Build the voice matcher's tests under the thread sanitizer" OFF)
if(TRELLOWIN_SANITIZE_THREAD)
  add_executable(matching_tests
    ${CMAKE_SOURCE_DIR}/tests/game/care/voice/voice_matching_test.cpp
    ${CMAKE_SOURCE_DIR}/src/game/care/voice/analysis/voice_block.cpp
    ${CMAKE_SOURCE_DIR}/src/game/care/voice/analysis/voice_features.cpp
    ${CMAKE_SOURCE_DIR}/src/game/care/voice/analysis/voice_matching.cpp
    ${CMAKE_SOURCE_DIR}/src/engine/platform/thread_priority.cpp
    ${CMAKE_SOURCE_DIR}/src/engine/core/log.cpp
    ${CMAKE_SOURCE_DIR}/src/engine/core/format.cpp
    ${CMAKE_SOURCE_DIR}/src/engine/core/strings.cpp)
  target_include_directories(matching_tests PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(matching_tests PRIVATE -fsanitize=thread -fno-omit-frame-pointer -O1 -g)
  target_link_options(matching_tests PRIVATE -fsanitize=thread)
  target_link_libraries(matching_tests PRIVATE gtest_main gtest ${RUNTIME_LIBRARIES})
  add_test(NAME threads.matching COMMAND matching_tests)
  set_tests_properties(threads.matching PROPERTIES ENVIRONMENT "TSAN_OPTIONS=halt_on_error=1")
endif()
