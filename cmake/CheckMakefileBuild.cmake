# Configures the project with the Makefile generator in a folder of its own and
# builds one target there, so a generated file without a rule shows up whatever
# generator the main build uses. Run as a test with
#   cmake -DSOURCE_DIR=<project> -DBINARY_DIR=<scratch folder> -DTARGET=<target>
#         -DEXPECTED=<files the target leaves, relative to BINARY_DIR, |-separated>
#         -DCXX_COMPILER=<compiler> -P CheckMakefileBuild.cmake
cmake_minimum_required(VERSION 3.22)

file(REMOVE_RECURSE ${BINARY_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BINARY_DIR} -G "Unix Makefiles"
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DLAUNCHER_BUILD_TESTS=OFF -DLAUNCHER_BUILD_BENCH=OFF
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "Configuring with Makefiles failed:\n${out}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} --build ${BINARY_DIR} --target ${TARGET} -j 2
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "Building ${TARGET} with Makefiles failed:\n${out}")
endif()
string(REPLACE "|" ";" EXPECTED "${EXPECTED}")
foreach(file IN LISTS EXPECTED)
  if(NOT EXISTS ${BINARY_DIR}/${file})
    message(FATAL_ERROR "Building ${TARGET} with Makefiles left no ${file}")
  endif()
endforeach()
file(REMOVE_RECURSE ${BINARY_DIR})
message(STATUS "${TARGET} builds with Makefiles")
