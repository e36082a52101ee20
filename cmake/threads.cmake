# The thread sanitizer does not mix with the address sanitizer of the "sanitize" preset, so the code that runs on a
# worker of its own is tested under it in small programs of their own: preset "threads", build dir build/threads.

option(TRELLOWIN_SANITIZE_THREAD "Build the tests of the code that runs on threads of its own under the thread sanitizer"
       OFF)

# One program, and its test "threads.NAME", of the given test files and the sources that they need.
function(add_thread_tests name)
  add_executable(${name}_tests ${ARGN} ${CMAKE_SOURCE_DIR}/src/engine/core/log.cpp
                 ${CMAKE_SOURCE_DIR}/src/engine/core/format.cpp ${CMAKE_SOURCE_DIR}/src/engine/core/strings.cpp)
  target_include_directories(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(${name}_tests PRIVATE -fsanitize=thread -fno-omit-frame-pointer -O1 -g)
  target_link_options(${name}_tests PRIVATE -fsanitize=thread)
  target_link_libraries(${name}_tests PRIVATE gtest_main gtest ${RUNTIME_LIBRARIES})
  add_dependencies(thread_tests ${name}_tests)
  add_test(NAME threads.${name} COMMAND ${name}_tests)
  set_tests_properties(threads.${name} PROPERTIES ENVIRONMENT "TSAN_OPTIONS=halt_on_error=1")
endfunction()

if(TRELLOWIN_SANITIZE_THREAD)
  add_custom_target(thread_tests)
  # The voice matcher.
  add_thread_tests(matching
    ${CMAKE_SOURCE_DIR}/tests/game/care/voice/voice_matching_test.cpp
    ${CMAKE_SOURCE_DIR}/src/game/care/voice/analysis/voice_block.cpp
    ${CMAKE_SOURCE_DIR}/src/game/care/voice/analysis/voice_features.cpp
    ${CMAKE_SOURCE_DIR}/src/game/care/voice/analysis/voice_matching.cpp
    ${CMAKE_SOURCE_DIR}/src/engine/platform/thread_priority.cpp)
  # The worker that the saves, the content's readers and the video's encoder run on, and the pool that shares out
  # the work of drawing.
  add_thread_tests(workers
    ${CMAKE_SOURCE_DIR}/tests/engine/platform/background_task_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/engine/platform/parallel_for_test.cpp
    ${CMAKE_SOURCE_DIR}/src/engine/platform/background_task.cpp
    ${CMAKE_SOURCE_DIR}/src/engine/platform/parallel_for.cpp
    ${CMAKE_SOURCE_DIR}/src/engine/core/random.cpp)
  # The video's encoder, which takes pictures and sound from the caller while its worker writes the file.
  add_thread_tests(encoder
    ${CMAKE_SOURCE_DIR}/tests/engine/render/video_encoder_test.cpp
    ${CMAKE_SOURCE_DIR}/src/engine/render/video_encoder.cpp
    ${CMAKE_SOURCE_DIR}/src/engine/render/mp4_writer.cpp
    ${CMAKE_SOURCE_DIR}/src/engine/assets/image.cpp
    ${CMAKE_SOURCE_DIR}/src/engine/platform/files.cpp
    ${CMAKE_SOURCE_DIR}/src/engine/platform/background_task.cpp
    ${CMAKE_SOURCE_DIR}/src/engine/core/random.cpp)
endif()
