# cmake --install: the shared library, the public headers, a CMake package and a pkg-config file.
include(CMakePackageConfigHelpers)

install(TARGETS ZuPackage10 EXPORT ZuPackage10Targets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ZuPackage10)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform ${PROJECT_SOURCE_DIR}/src
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ZuPackage10
  FILES_MATCHING PATTERN "*.h")
# The umbrella headers: include/ZuPackage10/ZuPackage10.h and one per family.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/ZuPackage10 DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# The programs: the form previewer and the gallery (each links the library statically).
install(TARGETS zu-render zu-gallery RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(EXPORT ZuPackage10Targets NAMESPACE ZuPackage10::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ZuPackage10)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ZuPackage10Config.cmake.in
  ${PROJECT_BINARY_DIR}/ZuPackage10Config.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ZuPackage10)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ZuPackage10ConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZuPackage10Config.cmake
  ${PROJECT_BINARY_DIR}/ZuPackage10ConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ZuPackage10)

configure_file(${PROJECT_SOURCE_DIR}/cmake/zupackage10.pc.in
  ${PROJECT_BINARY_DIR}/zupackage10.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zupackage10.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
