# tessaly_add_test(<folder> <unit>)
#   Builds tests/<folder>/tst_<unit>.cpp against the test support library and
#   registers it with CTest. Every test runs headless and with a configuration
#   folder and a state folder of its own, so no test reads or writes a user's
#   settings or the backup of a Global Replace.
function(tessaly_add_test folder unit)
  set(name tst_${unit})
  add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/${name}.cpp)
  target_link_libraries(${name} PRIVATE tessaly_testsupport)
  add_test(NAME ${folder}.${unit} COMMAND ${name})
  set(config_home "${CMAKE_CURRENT_BINARY_DIR}/config-home/${name}")
  set(state_home "${CMAKE_CURRENT_BINARY_DIR}/state-home/${name}")
  set_tests_properties(${folder}.${unit} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${config_home};XDG_STATE_HOME=${state_home};LC_ALL=C.UTF-8"
    FIXTURES_REQUIRED fresh_config_${name}
    TIMEOUT 300)
  add_test(NAME ${folder}.${unit}.fresh_config
    COMMAND ${CMAKE_COMMAND} -E rm -rf "${config_home}" "${state_home}")
  set_tests_properties(${folder}.${unit}.fresh_config PROPERTIES
    FIXTURES_SETUP fresh_config_${name})
endfunction()
