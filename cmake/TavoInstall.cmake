# Installation of the shared library, its public headers, the CMake package
# (find_package(TavoCalcAPI CONFIG) -> TavoCalcAPI::TavoCalcAPI) and the
# pkg-config file TavoCalcAPI.pc. Both package files locate the installation
# relative to themselves, so `cmake --install --prefix <dir>` works for any
# directory.

include(CMakePackageConfigHelpers)

set(TAVO_CMAKE_PACKAGE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/TavoCalcAPI")
set(TAVO_PKGCONFIG_DIR "${CMAKE_INSTALL_LIBDIR}/pkgconfig")

install(TARGETS TavoCalcAPI
  EXPORT TavoCalcAPITargets
  LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT Runtime NAMELINK_COMPONENT Development
  ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT Development
  RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT Runtime)

install(DIRECTORY "${PROJECT_SOURCE_DIR}/include/TavoCalcAPI"
  DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}"
  COMPONENT Development
  FILES_MATCHING PATTERN "*.h")
install(FILES "${TAVO_GENERATED_INCLUDE_DIR}/TavoCalcAPI/Version.h"
  DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/TavoCalcAPI"
  COMPONENT Development)

install(EXPORT TavoCalcAPITargets
  NAMESPACE TavoCalcAPI::
  DESTINATION "${TAVO_CMAKE_PACKAGE_DIR}"
  COMPONENT Development)

configure_package_config_file(
  "${CMAKE_CURRENT_LIST_DIR}/TavoCalcAPIConfig.cmake.in"
  "${PROJECT_BINARY_DIR}/TavoCalcAPIConfig.cmake"
  INSTALL_DESTINATION "${TAVO_CMAKE_PACKAGE_DIR}")
write_basic_package_version_file(
  "${PROJECT_BINARY_DIR}/TavoCalcAPIConfigVersion.cmake"
  VERSION "${PROJECT_VERSION}"
  COMPATIBILITY SameMajorVersion)
install(FILES
  "${PROJECT_BINARY_DIR}/TavoCalcAPIConfig.cmake"
  "${PROJECT_BINARY_DIR}/TavoCalcAPIConfigVersion.cmake"
  DESTINATION "${TAVO_CMAKE_PACKAGE_DIR}"
  COMPONENT Development)

# pkg-config: the prefix is found from the .pc file's own folder.
if(IS_ABSOLUTE "${TAVO_PKGCONFIG_DIR}")
  message(FATAL_ERROR "CMAKE_INSTALL_LIBDIR must be relative to the installation prefix")
endif()
set(TAVO_PC_PREFIX "\${pcfiledir}")
string(REPLACE "/" ";" _tavo_pc_parts "${TAVO_PKGCONFIG_DIR}")
foreach(_part IN LISTS _tavo_pc_parts)
  if(NOT _part STREQUAL "" AND NOT _part STREQUAL ".")
    string(APPEND TAVO_PC_PREFIX "/..")
  endif()
endforeach()
configure_file("${CMAKE_CURRENT_LIST_DIR}/TavoCalcAPI.pc.in" "${PROJECT_BINARY_DIR}/TavoCalcAPI.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/TavoCalcAPI.pc"
  DESTINATION "${TAVO_PKGCONFIG_DIR}"
  COMPONENT Development)
