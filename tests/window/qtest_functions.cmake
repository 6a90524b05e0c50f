# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by ctest before it runs anything: each function a QtTest binary lists with -functions
# becomes the test SUITE.function, so a function is run whatever its name or place in the
# source. Expects suite, binary, emulator, environment and cache (set by the file that includes
# this one). The list is asked again only when the binary is newer than the one kept.

if(NOT EXISTS "${binary}")
  # Not built: the missing binary is a failure of its own, not a suite that silently vanished.
  add_test("${suite}.isBuilt" "${binary}")
  return()
endif()
if(NOT EXISTS "${cache}" OR "${binary}" IS_NEWER_THAN "${cache}")
  foreach(variable IN LISTS environment)
    string(REGEX REPLACE "=.*" "" name "${variable}")
    string(REGEX REPLACE "^[^=]*=" "" value "${variable}")
    set(ENV{${name}} "${value}")
  endforeach()
  # A listing takes about a second, under Wine too; Debian 12's Wine 8 now and then never
  # returns from one (seen once in six runs of the Windows build, not again in 112 listings in a
  # row), which would otherwise run the whole suite as one test. Such a listing is cut off and
  # asked for again.
  foreach(attempt RANGE 1 3)
    execute_process(COMMAND ${emulator} "${binary}" -functions
      OUTPUT_VARIABLE listed ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 30)
    if(status EQUAL 0)
      break()
    endif()
    message(WARNING "${binary} -functions, attempt ${attempt}: ${status}")
  endforeach()
  if(NOT status EQUAL 0)
    message(WARNING "${binary} -functions failed (${status}): ${errors}")
    # Its test runs the binary whole, which fails the same way and says why.
    add_test("${suite}.listsItsFunctions" ${emulator} "${binary}")
    return()
  endif()
  file(WRITE "${cache}" "${listed}")
endif()
file(STRINGS "${cache}" lines)
foreach(line IN LISTS lines)
  # Wine passes the console's carriage returns through.
  string(REGEX REPLACE "[()\r ]" "" function "${line}")
  if(function STREQUAL "")
    continue()
  endif()
  add_test("${suite}.${function}" ${emulator} "${binary}" "${function}")
  set_tests_properties("${suite}.${function}" PROPERTIES ENVIRONMENT "${environment}")
endforeach()
