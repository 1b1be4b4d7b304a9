# Helpers that keep the per-folder CMakeLists short.
#
# zu_layer(NAME DIR DEPS...)  a static library of every .cpp under DIR; the shared library
#                             ZuPackage10 is made of all layers (see platform/CMakeLists.txt).
# zu_test(NAME DIR LIBS...)   a GoogleTest program of every .cpp under DIR, registered with ctest.
# zu_fuzz(NAME SOURCE LIBS...) a libFuzzer target.

set(ZU_LAYERS "" CACHE INTERNAL "")

function(zu_layer name dir)
  set(deps ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
    target_link_libraries(${name} INTERFACE ${deps})
    return()
  endif()
  # The objects are compiled once: the static library serves tests and programs, the shared
  # library takes the same objects.
  add_library(${name}_objects OBJECT ${sources})
  target_include_directories(${name}_objects PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
    $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/generated>)
  target_link_libraries(${name}_objects PUBLIC ${deps})
  add_library(${name} STATIC)
  target_link_libraries(${name} PUBLIC ${name}_objects)
  set(ZU_LAYERS ${ZU_LAYERS} ${name}_objects CACHE INTERNAL "")
endfunction()

function(zu_test name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

function(zu_fuzz name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
endfunction()
