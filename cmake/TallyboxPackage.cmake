# SPDX-FileCopyrightText: The Tallybox authors
# SPDX-License-Identifier: MIT
# The CMake package for host programs, in two components that install apart:
#   Engine  the expression engine (no Qt): TallyboxEngineTargets.cmake, the engine's headers
#   Panel   the calculator panel (Qt 6 Widgets), when the GUI is built: TallyboxPanelTargets.cmake
# The public headers are each target's HEADERS file set; they go to <include>/tallybox/, the
# one include folder the exported targets name.
include(CMakePackageConfigHelpers)
set(tallybox_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Tallybox)
set(tallybox_include_dir ${CMAKE_INSTALL_INCLUDEDIR}/tallybox)

set_target_properties(tallybox_engine PROPERTIES EXPORT_NAME Engine)
install(TARGETS tallybox_engine EXPORT TallyboxEngineTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  FILE_SET HEADERS DESTINATION ${tallybox_include_dir})
install(EXPORT TallyboxEngineTargets NAMESPACE Tallybox:: DESTINATION ${tallybox_cmake_dir})

if(TARGET tallybox_panel)
  # The keypad tables are linked into hosts with the panel, so they travel in its export set.
  set_target_properties(tallybox_panel PROPERTIES EXPORT_NAME Panel)
  set_target_properties(tallybox_keypad PROPERTIES EXPORT_NAME PanelKeypad)
  install(TARGETS tallybox_panel tallybox_keypad EXPORT TallyboxPanelTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    FILE_SET HEADERS DESTINATION ${tallybox_include_dir})
  install(EXPORT TallyboxPanelTargets NAMESPACE Tallybox:: DESTINATION ${tallybox_cmake_dir})
endif()

configure_package_config_file(cmake/TallyboxConfig.cmake.in
  ${PROJECT_BINARY_DIR}/TallyboxConfig.cmake INSTALL_DESTINATION ${tallybox_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TallyboxConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TallyboxConfig.cmake ${PROJECT_BINARY_DIR}/TallyboxConfigVersion.cmake
  DESTINATION ${tallybox_cmake_dir})
