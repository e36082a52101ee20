# The system's libraries, as three groups to link.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(RUNTIME REQUIRED sdl2 egl glesv2 bullet freetype2 harfbuzz libunibreak libpcre2-8 fmt openssl libcurl
                  cpp-httplib libzip tinygltf stb libpng sndfile ogg vorbis libavcodec libavformat libavdevice libavutil libswscale
                  libswresample spdlog libwebp alsa)
pkg_check_modules(BAKER REQUIRED librsvg-2.0 libxml-2.0 fluidsynth harfbuzz-subset)
include_directories(SYSTEM ${RUNTIME_INCLUDE_DIRS} ${BAKER_INCLUDE_DIRS})

# These headers must be read with the settings that their libraries were built with.
add_compile_definitions(CPPHTTPLIB_OPENSSL_SUPPORT CPPHTTPLIB_ZLIB_SUPPORT CPPHTTPLIB_BROTLI_SUPPORT
                        SPDLOG_SHARED_LIB SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL)

set(RUNTIME_LIBRARIES ${RUNTIME_LIBRARIES} Threads::Threads)
set(BAKER_LIBRARIES ${BAKER_LIBRARIES} meshoptimizer)
pkg_check_modules(DESKTOP REQUIRED x11)
set(TEST_LIBRARIES gmock gtest ${DESKTOP_LIBRARIES})
