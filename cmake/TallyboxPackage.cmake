# SPDX-FileCopyrightText: The Tallybox authors
# SPDX-License-Identifier: MIT
# The CMake package for host programs: the engine always, the panel when the GUI is built.
# Only the public headers are installed, each named here.
include(CMakePackageConfigHelpers)
set(tallybox_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Tallybox)

set_target_properties(tallybox_engine PROPERTIES EXPORT_NAME Engine)
install(TARGETS tallybox_engine EXPORT TallyboxEngineTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tallybox)
install(FILES
  engine/EngineError.h engine/EvalObject.h engine/Limits.h engine/NumberFormat.h engine/Parser1.h
  engine/Variant.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tallybox/engine)
install(EXPORT TallyboxEngineTargets NAMESPACE Tallybox:: DESTINATION ${tallybox_cmake_dir})

if(TARGET tallybox_panel)
  # The keypad tables are linked into hosts with the panel, so they travel in its export set.
  set_target_properties(tallybox_panel PROPERTIES EXPORT_NAME Panel)
  set_target_properties(tallybox_keypad PROPERTIES EXPORT_NAME PanelKeypad)
  install(TARGETS tallybox_panel tallybox_keypad EXPORT TallyboxPanelTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tallybox)
  install(FILES calculator/panel/FormCalcs.h calculator/panel/EvalVCLs.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tallybox/calculator)
  install(EXPORT TallyboxPanelTargets NAMESPACE Tallybox:: DESTINATION ${tallybox_cmake_dir})
endif()

configure_package_config_file(cmake/TallyboxConfig.cmake.in
  ${PROJECT_BINARY_DIR}/TallyboxConfig.cmake INSTALL_DESTINATION ${tallybox_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TallyboxConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TallyboxConfig.cmake ${PROJECT_BINARY_DIR}/TallyboxConfigVersion.cmake
  DESTINATION ${tallybox_cmake_dir})
