# Installs the libraries and headers with an exported package config, so that a host can
# find_package(OxAudioComponentsUI) and link OxAudioComponentsUI::OxAudioComponentsUI.
include(CMakePackageConfigHelpers)

# The installed libraries find each other where they lie: each carries a runpath to its own
# folder, so that a program linked against the package runs without a library path.
set_target_properties(velmor kvohost OxAudioComponentsUI PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS velmor kvohost oxcui_objects OxAudioComponentsUI EXPORT OxAudioComponentsUITargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/OxAudioComponentsUI)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/ ${PROJECT_SOURCE_DIR}/host/
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/OxAudioComponentsUI
        FILES_MATCHING PATTERN "*.hpp")
install(EXPORT OxAudioComponentsUITargets NAMESPACE OxAudioComponentsUI::
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/OxAudioComponentsUI)
file(WRITE ${PROJECT_BINARY_DIR}/OxAudioComponentsUIConfig.cmake.in [=[
@PACKAGE_INIT@
include(CMakeFindDependencyMacro)
find_dependency(Boost COMPONENTS system thread)
find_dependency(pugixml)
find_dependency(PkgConfig)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
include("${CMAKE_CURRENT_LIST_DIR}/OxAudioComponentsUITargets.cmake")
]=])
configure_package_config_file(${PROJECT_BINARY_DIR}/OxAudioComponentsUIConfig.cmake.in
        ${PROJECT_BINARY_DIR}/OxAudioComponentsUIConfig.cmake
        INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/OxAudioComponentsUI)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/OxAudioComponentsUIConfigVersion.cmake
        COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/OxAudioComponentsUIConfig.cmake
              ${PROJECT_BINARY_DIR}/OxAudioComponentsUIConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/OxAudioComponentsUI)
