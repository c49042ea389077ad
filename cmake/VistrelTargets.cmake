# Helpers shared by every subsystem's CMakeLists.

include(CMakePackageConfigHelpers)

# vistrel_numeric_library(name EXPORTS ... SOURCES ... HEADERS ...)
# A shared numeric library with a C interface: headers in include/, linked to the runtime,
# installed with its headers, its pkg-config file and the package's CMake export set.
# The sources are compiled once, as the object library name_objects, which the tests link to
# reach the internals; the shared library exports only the C entries listed in EXPORTS, and a
# test (name.exports) checks that its dynamic symbol table holds exactly those.
function(vistrel_numeric_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;HEADERS;EXPORTS" ${ARGN})
  set(public_include $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>)

  add_library(${name}_objects OBJECT ${ARG_SOURCES})
  # The entries are marked VISTREL_EXPORT; everything else stays inside the library.
  set_target_properties(${name}_objects PROPERTIES POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name}_objects PUBLIC ${public_include})
  target_link_libraries(${name}_objects PUBLIC vistrelrt)

  add_library(${name} SHARED $<TARGET_OBJECTS:${name}_objects>)
  target_include_directories(${name} PUBLIC ${public_include}
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/vistrel>)
  target_link_libraries(${name} PUBLIC vistrelrt)
  set(version_script ${PROJECT_SOURCE_DIR}/cmake/c-entries-only.map)
  target_link_options(${name} PRIVATE -Wl,--version-script=${version_script})
  set_target_properties(${name} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
    LINK_DEPENDS ${version_script})
  install(TARGETS ${name} EXPORT VistrelTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(FILES ${ARG_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vistrel)
  vistrel_pkgconfig(${name} "-l${name} -lvistrelrt")

  if(VISTREL_TESTS)
    add_test(NAME ${name}.exports
      COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DLIBRARY=$<TARGET_FILE:${name}>
        "-DEXPORTS=${ARG_EXPORTS}" -P ${PROJECT_SOURCE_DIR}/cmake/CheckExports.cmake)
  endif()
endfunction()

# vistrel_pkgconfig(name libs): writes and installs name.pc.
# The file locates the installation relative to itself, so any install prefix works.
function(vistrel_pkgconfig PC_NAME PC_LIBS)
  file(RELATIVE_PATH PC_TO_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/library.pc.in ${CMAKE_BINARY_DIR}/pkgconfig/${PC_NAME}.pc @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/pkgconfig/${PC_NAME}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endfunction()

# vistrel_app_library(name SOURCES ... DEPENDS ...)
# One subsystem of the program: a static library of its folder's sources. Its users include its
# headers by their path under app/ ("sheet/Sheet.h"), so every include names the subsystem.
function(vistrel_app_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/app)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# vistrel_test(name SOURCES ... LIBRARIES ...)
# A GoogleTest executable whose cases CTest lists one by one. Its sources live in the tests/
# folder beside the code they test, and include that code's headers by their plain names.
function(vistrel_test name)
  if(NOT VISTREL_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# vistrel_benchmark(name SOURCES ... LIBRARIES ...)
function(vistrel_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} benchmark::benchmark)
endfunction()

# vistrel_fuzz_target(name SOURCES ... LIBRARIES ...)
# The libFuzzer executable fuzz_<name>; scripts/fuzz runs it with its seeds in fuzz/corpus/<name>.
function(vistrel_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(fuzz_${name} ${ARG_SOURCES})
  target_link_libraries(fuzz_${name} PRIVATE ${ARG_LIBRARIES})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  set_property(GLOBAL APPEND PROPERTY VISTREL_FUZZ_TARGETS ${name})
endfunction()

# The CMake package that lets another program find_package(Vistrel) and link the libraries.
function(vistrel_install_package)
  set(cmakedir ${CMAKE_INSTALL_LIBDIR}/cmake/Vistrel)
  install(EXPORT VistrelTargets NAMESPACE Vistrel:: DESTINATION ${cmakedir})
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/VistrelConfig.cmake.in
    ${CMAKE_BINARY_DIR}/VistrelConfig.cmake INSTALL_DESTINATION ${cmakedir})
  write_basic_package_version_file(${CMAKE_BINARY_DIR}/VistrelConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
  install(FILES ${CMAKE_BINARY_DIR}/VistrelConfig.cmake ${CMAKE_BINARY_DIR}/VistrelConfigVersion.cmake
    DESTINATION ${cmakedir})
endfunction()
