# Installs the build in BUILD_DIR into PREFIX (emptied first) and checks the
# files a desktop needs: each is there, and each passes the desktop's own
# validator when that validator is installed.
#
# cmake -D BUILD_DIR=... -D PREFIX=... -D APP_ID=... -D ICON_SIZES=16,32 -P checkinstall.cmake

string(REPLACE "," ";" icon_sizes "${ICON_SIZES}")
file(REMOVE_RECURSE ${PREFIX})

function(run_or_fail what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed:\n${output}")
  endif()
  set(run_output "${output}" PARENT_SCOPE)
endfunction()

run_or_fail("cmake --install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})

set(desktop_file ${PREFIX}/share/applications/${APP_ID}.desktop)
set(metainfo_file ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml)
set(manual_page ${PREFIX}/share/man/man1/tessaly.1)
set(expected ${PREFIX}/bin/tessaly ${PREFIX}/share/tessaly/quorlan.hlp ${desktop_file}
  ${metainfo_file} ${manual_page} ${PREFIX}/share/icons/hicolor/scalable/apps/tessaly.svg)
foreach(size IN LISTS icon_sizes)
  list(APPEND expected ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/tessaly.png)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# A validator that is not installed checks nothing; one that is must say
# nothing at all, hints included.
find_program(desktop_file_validate desktop-file-validate)
if(desktop_file_validate)
  run_or_fail("desktop-file-validate" ${desktop_file_validate} ${desktop_file})
  if(NOT run_output STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate:\n${run_output}")
  endif()
endif()

find_program(appstreamcli appstreamcli)
if(appstreamcli)
  run_or_fail("appstreamcli validate" ${appstreamcli} validate --no-net --no-color
    ${metainfo_file})
  # It passes a file with notes of the lowest grade ("I:"); those count too.
  if(run_output MATCHES "(^|\n)[IWE]: ")
    message(FATAL_ERROR "appstreamcli validate:\n${run_output}")
  endif()
  # Composing the software centre's data from the prefix finds the menu
  # entry and the icon the way a software centre does (appstream-compose).
  execute_process(COMMAND ${appstreamcli} compose --help RESULT_VARIABLE compose_help
    OUTPUT_QUIET ERROR_QUIET)
  if(compose_help EQUAL 0)
    file(REMOVE_RECURSE ${PREFIX}-compose)
    run_or_fail("appstreamcli compose" ${appstreamcli} compose --no-net --no-color
      --print-report=full --prefix=/ --origin=tessaly --result-root=${PREFIX}-compose
      ${PREFIX})
  endif()
endif()

# man reads the page as a reader's man would and warns of every fault.
find_program(man man)
if(man)
  execute_process(COMMAND ${man} --warnings -E UTF-8 -l -Tutf8 ${manual_page}
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE warnings)
  if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "man finds faults in the manual page:\n${warnings}")
  endif()
endif()
