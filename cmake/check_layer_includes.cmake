# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a file of the core or of the command line includes against the
# layers (see core_layers.cmake). The libraries' include folders already stop
# such an include from compiling; this also finds one in a header that only
# the layers above include, and runs among the tests without a build.
#   cmake -DFW_SOURCE_DIR=<source tree> -P check_layer_includes.cmake
include(${CMAKE_CURRENT_LIST_DIR}/core_layers.cmake)
if(NOT FW_SOURCE_DIR)
  message(FATAL_ERROR "FW_SOURCE_DIR names no source tree")
endif()
file(GLOB_RECURSE files ${FW_SOURCE_DIR}/src/core/*.h ${FW_SOURCE_DIR}/src/core/*.cpp
     ${FW_SOURCE_DIR}/src/app/*.h ${FW_SOURCE_DIR}/src/app/*.cpp)
if(NOT files)
  message(FATAL_ERROR "no sources under ${FW_SOURCE_DIR}/src")
endif()
fw_check_layer_includes(${FW_SOURCE_DIR} "${files}" wrong)
if(wrong)
  # One line each, as they are, for a reader and for the check's own test.
  foreach(line IN LISTS wrong)
    message("${line}")
  endforeach()
  list(LENGTH wrong count)
  message(FATAL_ERROR "${count} includes against the layers")
endif()
list(LENGTH files count)
message(STATUS "${count} files include within their layers")
