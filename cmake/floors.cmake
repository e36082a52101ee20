# GAME_FLOORS: the folders of src/game that src/floors.txt lists and that exist, lowest first. A folder of src/game that
# the list lacks stops the build, rather than being silently left out of it.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/floors.txt)
file(STRINGS ${CMAKE_SOURCE_DIR}/src/floors.txt floor_lines REGEX "^[0-9]+[ \t]+game/")
set(listed)
foreach(line ${floor_lines})
  string(REGEX MATCH "^[0-9]+[ \t]+game/([^ \t]+)" _ "${line}")
  list(APPEND listed ${CMAKE_MATCH_1})
endforeach()

file(GLOB present LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src/game
     ${CMAKE_SOURCE_DIR}/src/game/*)
set(GAME_FLOORS)
foreach(folder ${listed})
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/game/${folder})
    list(APPEND GAME_FLOORS ${folder})
  endif()
endforeach()
foreach(folder ${present})
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/game/${folder} AND NOT folder IN_LIST listed)
    message(FATAL_ERROR "src/game/${folder} lies on no floor: give it a rank in src/floors.txt")
  endif()
endforeach()
