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
