# The thread sanitizer does not mix with the address sanitizer of the "sanitize" preset, so the code that runs on a
# worker of its own is tested under it in a build of its own: preset "threads", build dir build/threads. The game is
# built under it, all but the baker, which does its work on one thread and bakes the content at full speed; the small
# parts come with programs of their own, and the saves, the content's readers, what hears the microphone and the
# server are tested within the whole game.

# The system's libraries are built without it. It sees the locks that they take through the C library, but not the
# orders that they keep by other means: the flag that says a static of theirs is made, or the C library's own lock over
# the time zone. So it would take the copies, comparisons and allocations that they make for races, and it checks the
# game's own code alone.
set(THREAD_SANITIZER_OPTIONS halt_on_error=1:ignore_noninstrumented_modules=1)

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
  set_tests_properties(threads.${name} PROPERTIES ENVIRONMENT "TSAN_OPTIONS=${THREAD_SANITIZER_OPTIONS}")
endfunction()

if(TRELLOWIN_SANITIZE_THREAD)
  # With precompiled headers of its own, as the shared ones are the sanitizer's.
  get_target_property(headers precompiled_hot PRECOMPILE_HEADERS)
  add_library(precompiled_baker OBJECT ${CMAKE_BINARY_DIR}/generated/empty.cpp)
  target_compile_options(precompiled_baker PRIVATE ${OPTIMISE_hot} -fno-sanitize=thread)
  target_precompile_headers(precompiled_baker PRIVATE ${headers})
  target_compile_options(baker PRIVATE -fno-sanitize=thread)
  set_target_properties(baker PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM precompiled_baker)
  add_custom_target(thread_tests)
  add_dependencies(thread_tests content)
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
  # The save's worker, the content's readers and downloads, the camera's feed, the camera mode's photos and videos,
  # the voice commands and the microphone's device, the sound device's feed, the notifications' waiters and the
  # server's workers, each test in a process of its own, as in the tests of every build.
  file(GLOB game_thread_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/game/save/*.cpp
       ${CMAKE_SOURCE_DIR}/tests/game/content/*.cpp ${CMAKE_SOURCE_DIR}/tests/server/*.cpp
       ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
  add_executable(game_threads_tests ${CMAKE_SOURCE_DIR}/tests/main.cpp ${game_thread_tests}
                 ${CMAKE_SOURCE_DIR}/tests/engine/platform/camera_feed_test.cpp
                 ${CMAKE_SOURCE_DIR}/tests/engine/platform/local_notification_test.cpp
                 ${CMAKE_SOURCE_DIR}/tests/game/ar/ar_mode_test.cpp
                 ${CMAKE_SOURCE_DIR}/tests/game/care/voice/voice_commands_test.cpp
                 ${CMAKE_SOURCE_DIR}/tests/engine/audio/mixer_test.cpp)
  target_include_directories(game_threads_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR})
  target_compile_options(game_threads_tests PRIVATE -O1)
  target_link_libraries(game_threads_tests PRIVATE baker player built ${GAME} ${BAKER_LIBRARIES} ${TEST_LIBRARIES})
  add_dependencies(thread_tests game_threads_tests)
  # The saves in three, as their sweeps take minutes under it and the tests of one run one after the other.
  set(filter_saves "SaveSweep.*:PlayerRules.*:PetStatus.*:DataStream.*")
  string(APPEND filter_saves ":TransferApi.*:TransferPackage.*:TransferScreens.*")
  set(filter_save_files "SaveFiles.*")
  set(filter_save_faults "*DiskFaults.*")
  # Less the download that a forked game is killed in: the sanitizer cannot follow a process that forks with threads.
  set(filter_content "Loaders.*:Download*:Catalog.*:RemoteParameters.*:FreshInstall.*:Tables.*:SceneManagement.*")
  string(APPEND filter_content ":-Download.AProcessKilledMidwayResumesWithoutFetchingFinishedFilesAgain")
  set(filter_camera "CameraFeed.*")
  set(filter_camera_mode "AR*")
  set(filter_voice "VoiceCommands.*")
  set(filter_sound "Mixer.*")
  set(filter_notifications "DesktopNotifications.*")
  set(filter_server "AbuseSweep.*:ClientAddress.*:ContentServer.*:KeyPool.*:TransferHttpTest.*:*TransferService*")
  foreach(part saves save_files save_faults content camera camera_mode voice sound notifications server)
    add_test(NAME threads.${part} COMMAND game_threads_tests --gtest_filter=${filter_${part}})
    set_tests_properties(threads.${part} PROPERTIES ENVIRONMENT "TSAN_OPTIONS=${THREAD_SANITIZER_OPTIONS};LP_NUM_THREADS=2")
  endforeach()
endif()
