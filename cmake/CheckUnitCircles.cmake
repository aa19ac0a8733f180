# Finds the largest circle of units in one folder of src/ (a unit is a header
# with its .cpp; a unit that includes another's header uses it) and fails when
# it holds more than LIMIT units. Run as a test with
#   cmake -DSOURCE_DIR=<folder holding src/> -DFOLDER=app -DLIMIT=<n> -P CheckUnitCircles.cmake
# The members of the largest circle are listed either way.
cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/IncludeGraph.cmake)

file(GLOB files RELATIVE ${SOURCE_DIR}/src/${FOLDER} ${SOURCE_DIR}/src/${FOLDER}/*.h ${SOURCE_DIR}/src/${FOLDER}/*.cpp)
set(units)
foreach(file IN LISTS files)
  get_filename_component(unit ${file} NAME_WE)
  list(APPEND units ${unit})
endforeach()
list(REMOVE_DUPLICATES units)
list(SORT units)

# The units each unit uses.
foreach(file IN LISTS files)
  get_filename_component(unit ${file} NAME_WE)
  included_headers(headers ${SOURCE_DIR}/src/${FOLDER}/${file})
  foreach(header IN LISTS headers)
    if(NOT header MATCHES "^${FOLDER}/([^.]*)\\.h$")
      continue()
    endif()
    set(used ${CMAKE_MATCH_1})
    if(NOT used STREQUAL unit AND used IN_LIST units)
      list(APPEND USES_${unit} ${used})
    endif()
  endforeach()
endforeach()

# Every unit each unit reaches, itself included.
foreach(unit IN LISTS units)
  reached_from(reached USES_ ${unit})
  set(REACH_${unit} ${unit} ${reached})
  list(REMOVE_DUPLICATES REACH_${unit})
endforeach()

# A circle: the units a unit reaches that reach it back.
set(largest)
set(largest_size 0)
set(done)
foreach(unit IN LISTS units)
  if(unit IN_LIST done)
    continue()
  endif()
  set(circle)
  foreach(other IN LISTS REACH_${unit})
    if(unit IN_LIST REACH_${other})
      list(APPEND circle ${other})
    endif()
  endforeach()
  list(APPEND done ${circle})
  list(LENGTH circle size)
  if(size GREATER largest_size)
    set(largest_size ${size})
    list(SORT circle)
    set(largest ${circle})
  endif()
endforeach()

list(JOIN largest ", " members)
if(largest_size GREATER LIMIT)
  message(FATAL_ERROR "The largest circle of units in src/${FOLDER} holds ${largest_size} units, more than ${LIMIT}: ${members}")
endif()
message(STATUS "The largest circle of units in src/${FOLDER} holds ${largest_size} units: ${members}")
