# SPDX-FileCopyrightText: The Tallybox authors
# SPDX-License-Identifier: MIT
include(GoogleTest)

# tallybox_gtest(<target> [NAME <name>] [FILTER <gtest filter>] [ENVIRONMENT <VAR=value>...]
#                [PROPERTIES <property> <value>...])
# Makes every case of the GoogleTest program <target> a test of its own, <name>.<Suite>.<Case>
# (<name> is <target> unless given), so a failing case shows by name in ctest. The environment
# is set by `cmake -E env` in front of the program both when the build lists the cases and
# when ctest runs them: a widget test lists its cases headless as well. Call it once per run
# of the program (another filter or environment, another name).
function(tallybox_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;FILTER" "ENVIRONMENT;PROPERTIES")
  if(NOT arg_NAME)
    set(arg_NAME ${target})
  endif()
  set(filter)
  if(arg_FILTER)
    set(filter TEST_FILTER ${arg_FILTER})
  endif()
  # gtest_discover_tests reads the program's launcher from this property when it is called.
  if(arg_ENVIRONMENT)
    set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR
                 ${CMAKE_COMMAND} -E env ${arg_ENVIRONMENT})
  endif()
  gtest_discover_tests(${target} TEST_PREFIX ${arg_NAME}. ${filter} DISCOVERY_TIMEOUT 120
                       NO_PRETTY_VALUES NO_PRETTY_TYPES
                       PROPERTIES ${arg_PROPERTIES})
  set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR)
endfunction()
