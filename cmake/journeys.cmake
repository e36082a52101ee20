# Every script in tests/journeys is a test, in each language and there with a seed of its own.

function(add_journey name language script)
  set(test journey.${name}.${language})
  set(seed 1)
  if(language STREQUAL jp)
    set(seed 2)
  endif()
  add_test(NAME ${test} COMMAND playtest --lang ${language} --seed ${seed} --height 640
                                --shots ${CMAKE_BINARY_DIR}/shots/${name}.${language} ${ARGN} ${script})
  set_tests_properties(${test} PROPERTIES LABELS journey
                       ENVIRONMENT "LP_NUM_THREADS=2;XDG_STATE_HOME=${CMAKE_BINARY_DIR}/journeys/state")
endfunction()

# A home that the game's own save code writes for the journey `name`, in a folder of its own; `${name}_options` then
# name the folder and the clock.
macro(add_written_home name language kind clock)
  set(filter JourneyHomes.ACatsHomeHoldsTheCatAndAWornWand)
  if(${kind} STREQUAL competitor)
    set(filter JourneyHomes.ADogsHomeHasTheCompetitionOpen)
  elseif(${kind} STREQUAL moved)
    set(filter JourneyHomes.ASecondRoomIsInAThemeFromAnotherDevice)
  endif()
  set(folder ${CMAKE_BINARY_DIR}/journeys/${name}_home_${language})
  add_test(NAME journey.${name}_home.${language}
           COMMAND ${CMAKE_COMMAND} -E env JOURNEY_HOME=${folder} $<TARGET_FILE:tests> --gtest_filter=${filter})
  set_tests_properties(journey.${name}_home.${language} PROPERTIES FIXTURES_SETUP ${name}_home.${language})
  set(${name}_options --data-dir ${folder} --clock ${clock})
endmacro()

file(GLOB journeys CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/journeys/*.play)
foreach(language en jp)
  # resume.play needs a save to come back to, so it follows first_day.play in the same data folder.
  set(home ${CMAKE_BINARY_DIR}/journeys/${language})
  add_test(NAME journey.empty_home.${language} COMMAND ${CMAKE_COMMAND} -E rm -rf ${home})
  set(first_day_options --data-dir ${home})
  set(resume_options --data-dir ${home} --clock 2027-01-13T20:00)
  # The kennel offers no cats, the disc competition opens after weeks of play, and only a save from another device
  # brings a room whose theme was never fetched: these start from a home that the game's own save code writes, each in
  # a folder of its own, on the day after its last save. A cat's next morning brings a letter with the tickets for a
  # theme.
  set(written_homes feather_play,cat,2027-01-14T18:00 cat_meal,cat,2027-01-14T18:00 renovation,cat,2027-01-15T09:00
                    cat_pattern,cat,2027-01-14T18:00 monkey_feather_play,cat,2027-01-14T18:00
                    notices_once,cat,2027-01-14T18:00
                    monkey_competition,competitor,2027-01-23T09:00 next_room,moved,2027-01-15T18:00)
  foreach(entry ${written_homes})
    string(REPLACE "," ";" entry ${entry})
    list(GET entry 0 journey)
    list(GET entry 1 kind)
    list(GET entry 2 clock)
    add_written_home(${journey} ${language} ${kind} ${clock})
  endforeach()
  set(devtools_scene_option_options --scene ToyHoldCheck)

  foreach(script ${journeys})
    get_filename_component(name ${script} NAME_WE)
    add_journey(${name} ${language} ${script} ${${name}_options})
  endforeach()
  # A month of play takes minutes: the quick suite leaves it, and the competition that follows its first days, to
  # ./test.
  set_tests_properties(journey.first_month.${language} journey.disc_competition.${language} PROPERTIES
                       LABELS "journey;month")

  set_tests_properties(journey.empty_home.${language} PROPERTIES FIXTURES_SETUP empty_home.${language})
  set_tests_properties(journey.first_day.${language} PROPERTIES FIXTURES_REQUIRED empty_home.${language}
                                                                FIXTURES_SETUP home.${language})
  set_tests_properties(journey.resume.${language} PROPERTIES FIXTURES_REQUIRED home.${language})
  foreach(entry ${written_homes})
    string(REGEX REPLACE ",.*" "" journey ${entry})
    set_tests_properties(journey.${journey}.${language} PROPERTIES FIXTURES_REQUIRED ${journey}_home.${language})
  endforeach()
  # Thirty days of ten minutes' care: five hours of play, which take several minutes however fast the frames pass
  # (about 14 on eight cores, and three times as long where many other programs share them). They start first, so that
  # the rest of the suite runs beside them instead of after them.
  set_tests_properties(journey.first_month.${language} journey.disc_competition.${language} PROPERTIES TIMEOUT 3600
                       COST 1000)
endforeach()

# A laptop without a graphics card draws 20 to 40 frames a second, and must play the same game: one journey of each
# scene plays at 25 too, in English, each in a data folder of its own.
foreach(entry first_day meal_and_shops dress_up touch toy_play disc_play walk voice_training ar
              feather_play,cat,2027-01-14T18:00 monkey_competition,competitor,2027-01-23T09:00)
  string(REPLACE "," ";" entry ${entry})
  list(GET entry 0 journey)
  set(name ${journey}_at_25)
  set(${name}_options)
  list(LENGTH entry written)
  if(written GREATER 1)
    list(GET entry 1 kind)
    list(GET entry 2 clock)
    add_written_home(${name} en ${kind} ${clock})
  endif()
  add_journey(${name} en ${CMAKE_SOURCE_DIR}/tests/journeys/${journey}.play --fps 25 ${${name}_options})
  if(written GREATER 1)
    set_tests_properties(journey.${name}.en PROPERTIES FIXTURES_REQUIRED ${name}_home.en)
  endif()
endforeach()
