# tessaly_add_run(<test> <program> <platform> <environment> [<argument>...])
#   Registers a run of a test program with CTest, on the Qt platform given
#   (the headless "offscreen", with its options), with the environment
#   given added (a list, maybe empty) and with a configuration folder, a
#   state folder and a data folder of its own, emptied before the run, so
#   that no test reads or writes a user's settings, the backup of a Global
#   Replace or the personal word list of the spelling.
function(tessaly_add_run test program platform environment)
  string(MAKE_C_IDENTIFIER ${test} folder)
  set(config_home "${CMAKE_CURRENT_BINARY_DIR}/config-home/${folder}")
  set(state_home "${CMAKE_CURRENT_BINARY_DIR}/state-home/${folder}")
  set(data_home "${CMAKE_CURRENT_BINARY_DIR}/data-home/${folder}")
  add_test(NAME ${test} COMMAND ${program} ${ARGN})
  set(run_environment "QT_QPA_PLATFORM=${platform}" "XDG_CONFIG_HOME=${config_home}"
    "XDG_STATE_HOME=${state_home}" "XDG_DATA_HOME=${data_home}" "LC_ALL=C.UTF-8" ${environment})
  set_tests_properties(${test} PROPERTIES
    ENVIRONMENT "${run_environment}"
    FIXTURES_REQUIRED fresh_config_${folder}
    TIMEOUT 300)
  add_test(NAME ${test}.fresh_config
    COMMAND ${CMAKE_COMMAND} -E rm -rf "${config_home}" "${state_home}" "${data_home}")
  set_tests_properties(${test}.fresh_config PROPERTIES
    FIXTURES_SETUP fresh_config_${folder})
endfunction()

# tessaly_add_test(<folder> <unit>)
#   Builds tests/<folder>/tst_<unit>.cpp against the test support library and
#   registers it with CTest. Every test runs headless, on a plain screen of
#   1024 by 768 pixels: the smallest common one, on which every dialog fits.
function(tessaly_add_test folder unit)
  set(name tst_${unit})
  add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/${name}.cpp)
  target_link_libraries(${name} PRIVATE tessaly_testsupport)
  tessaly_add_run(${folder}.${unit} ${name}
    "offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/data/plainscreen.json" "")
endfunction()

# tessaly_add_scaled_run(<folder> <unit> <test function>...)
#   Runs test functions of tst_<unit> once more on a screen of 1920 by 1080
#   pixels at a scale of two, as a desktop set to 200% gives: 960 by 540
#   logical pixels.
function(tessaly_add_scaled_run folder unit)
  tessaly_add_run(${folder}.${unit}.scaled tst_${unit}
    "offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/data/scaledscreen.json"
    "QT_SCALE_FACTOR=2" ${ARGN})
endfunction()
