# A few hard stops in the middle of play, each followed by a launch that must find the save whole.
add_test(NAME kills.during_play COMMAND ${CMAKE_SOURCE_DIR}/tests/kills/kill_during_play.sh $<TARGET_FILE:playtest> 4 1)
set_tests_properties(kills.during_play PROPERTIES LABELS journey
                     ENVIRONMENT "LP_NUM_THREADS=2;XDG_STATE_HOME=${CMAKE_BINARY_DIR}/kills/state")
# And a few inside a scene beyond the room, from a puppy that has a ball and a disc.
add_test(NAME kills.in_toy_play COMMAND ${CMAKE_SOURCE_DIR}/tests/kills/kill_during_play.sh $<TARGET_FILE:playtest> 3 2
                                        ${CMAKE_SOURCE_DIR}/tests/kills/stocked.play
                                        ${CMAKE_SOURCE_DIR}/tests/kills/in_toy_play.play)
set_tests_properties(kills.in_toy_play PROPERTIES LABELS journey
                     ENVIRONMENT "LP_NUM_THREADS=2;XDG_STATE_HOME=${CMAKE_BINARY_DIR}/kills/state")
# And in feather play and the disc competition, from homes that the game's own save code writes: a cat's (the kennel
# offers none), and a dog's whose competition is open (a month of play would take minutes).
set(kill_homes ${CMAKE_BINARY_DIR}/kills/homes)
foreach(home cat competitor)
  set(filter JourneyHomes.ACatsHomeHoldsTheCatAndAWornWand)
  set(scene feather_play)
  set(from 2027-01-15)
  if(home STREQUAL competitor)
    set(filter JourneyHomes.ADogsHomeHasTheCompetitionOpen)
    set(scene competition)
    set(from 2027-01-23)
  endif()
  add_test(NAME kills.${home}_home COMMAND ${CMAKE_COMMAND} -E env JOURNEY_HOME=${kill_homes}/${home}/data
                                           $<TARGET_FILE:tests> --gtest_filter=${filter})
  set_tests_properties(kills.${home}_home PROPERTIES FIXTURES_SETUP kills_${home}_home)
  add_test(NAME kills.in_${scene} COMMAND ${CMAKE_SOURCE_DIR}/tests/kills/kill_during_play.sh $<TARGET_FILE:playtest> 2 3
                                          ${kill_homes}/${home} ${CMAKE_SOURCE_DIR}/tests/kills/in_${scene}.play ${from})
  set_tests_properties(kills.in_${scene} PROPERTIES LABELS journey FIXTURES_REQUIRED kills_${home}_home
                       ENVIRONMENT "LP_NUM_THREADS=2;XDG_STATE_HOME=${CMAKE_BINARY_DIR}/kills/state")
endforeach()
