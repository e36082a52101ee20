# A few hard stops in the middle of play, each followed by a launch that must find the save whole.
add_test(NAME kills.during_play COMMAND ${CMAKE_SOURCE_DIR}/tests/kills/kill_during_play.sh $<TARGET_FILE:playtest> 4 1)
set_tests_properties(kills.during_play PROPERTIES LABELS journey
                     ENVIRONMENT "LP_NUM_THREADS=2;XDG_STATE_HOME=${CMAKE_BINARY_DIR}/kills/state")
