# SPDX-License-Identifier: GPL-3.0-or-later
# The layers of the core and what each may include, read by the build (one
# library per layer, see the top-level file) and by the include check that
# runs among the tests (check_layer_includes.cmake).
#
# Lowest first: a layer's code includes its own headers and those of the
# layers before it, never one of a layer after it. The command line sits on
# the whole core; the GUI on everything, and nothing includes the GUI.
set(FW_CORE_LAYERS base model codegen files design commands)
# The folder of each layer under src/core; "." is the files at its top
# (text, encoding, paths, the toolkit seam, the version).
set(FW_LAYER_FOLDER_base .)
set(FW_LAYER_FOLDER_model model)
set(FW_LAYER_FOLDER_codegen codegen)
set(FW_LAYER_FOLDER_files files)
set(FW_LAYER_FOLDER_design design)
set(FW_LAYER_FOLDER_commands commands)
set(FW_ALL_LAYERS ${FW_CORE_LAYERS} app gui)

# The layer a path under src/ belongs to ("core/model/design_line.h",
# "app/command_line.cpp"); "" when it is in none, such as a folder of the
# core no layer holds.
function(fw_layer_of path out)
  set(layer "")
  if(path MATCHES "^core/([^/]+)$")
    set(layer base)
  elseif(path MATCHES "^core/([^/]+)/")
    set(folder ${CMAKE_MATCH_1})
    foreach(candidate IN LISTS FW_CORE_LAYERS)
      if(FW_LAYER_FOLDER_${candidate} STREQUAL folder)
        set(layer ${candidate})
      endif()
    endforeach()
  elseif(path MATCHES "^(app|gui)/")
    set(layer ${CMAKE_MATCH_1})
  endif()
  set(${out} "${layer}" PARENT_SCOPE)
endfunction()

# Every include of the files (absolute paths under src/) that goes against
# the layers, one message each, in `out`: a header of a layer above the
# file's own, a header of the core in no layer, and any Qt header in the
# core or the command line; a file of the core in no layer is one too.
function(fw_check_layer_includes source_dir files out)
  set(wrong "")
  foreach(file IN LISTS files)
    file(RELATIVE_PATH from ${source_dir}/src ${file})
    fw_layer_of(${from} from_layer)
    if(from_layer STREQUAL "" AND from MATCHES "^core/")
      list(APPEND wrong "${from}: in no layer")
      continue()
    elseif(from_layer STREQUAL "" OR from_layer STREQUAL "gui")
      continue()
    endif()
    list(FIND FW_ALL_LAYERS ${from_layer} from_rank)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<(Q[A-Za-z]|qt)")
        list(APPEND wrong "${from}: ${line}: a Qt header, in the ${from_layer} layer, which never sees Qt")
      elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"((core|app|gui)/[^\"]*)\"")
        set(included ${CMAKE_MATCH_1})
        fw_layer_of(${included} to_layer)
        if(to_layer STREQUAL "")
          list(APPEND wrong "${from}: includes ${included}, which no layer holds")
          continue()
        endif()
        list(FIND FW_ALL_LAYERS ${to_layer} to_rank)
        if(to_rank GREATER from_rank)
          list(APPEND wrong "${from}: includes ${included} of the ${to_layer} layer, above its own (${from_layer})")
        endif()
      endif()
    endforeach()
  endforeach()
  set(${out} "${wrong}" PARENT_SCOPE)
endfunction()

# The sources of a layer of the core.
function(fw_layer_sources source_dir layer out)
  set(folder ${FW_LAYER_FOLDER_${layer}})
  if(folder STREQUAL ".")
    file(GLOB sources CONFIGURE_DEPENDS ${source_dir}/src/core/*.cpp ${source_dir}/src/core/*.h)
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_dir}/src/core/${folder}/*.cpp
         ${source_dir}/src/core/${folder}/*.h)
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# The folder a layer's library includes from: it shows the layer's own
# headers under the paths the code names them by ("core/model/...",
# "app/..."), as symbolic links to the sources, and nothing else. A library
# includes from its own folder and from those of the layers it links, so a
# header of a layer above is not found and its include fails to compile.
# Links that no longer belong (a folder renamed) are taken away.
function(fw_layer_include_folder source_dir binary_dir layer out)
  set(root ${binary_dir}/layers/${layer})
  set(wanted "")
  if(layer STREQUAL "app")
    set(wanted "app|${source_dir}/src/app")
  elseif(FW_LAYER_FOLDER_${layer} STREQUAL ".")
    file(GLOB headers CONFIGURE_DEPENDS ${source_dir}/src/core/*.h)
    foreach(header IN LISTS headers)
      get_filename_component(name ${header} NAME)
      list(APPEND wanted "core/${name}|${header}")
    endforeach()
  else()
    set(folder ${FW_LAYER_FOLDER_${layer}})
    list(APPEND wanted "core/${folder}|${source_dir}/src/core/${folder}")
  endif()
  file(MAKE_DIRECTORY ${root})
  if(NOT layer STREQUAL "app")
    file(MAKE_DIRECTORY ${root}/core)
  endif()
  set(kept "")
  foreach(entry IN LISTS wanted)
    string(REPLACE "|" ";" pair "${entry}")
    list(GET pair 0 name)
    list(GET pair 1 target)
    list(APPEND kept ${root}/${name})
    if(IS_SYMLINK ${root}/${name})
      file(READ_SYMLINK ${root}/${name} current)
      if(current STREQUAL target)
        continue()
      endif()
      file(REMOVE ${root}/${name})
    endif()
    file(CREATE_LINK ${target} ${root}/${name} SYMBOLIC)
  endforeach()
  file(GLOB present LIST_DIRECTORIES true ${root}/* ${root}/core/*)
  foreach(entry IN LISTS present)
    # Only links are ever made here; removing one never touches what it names.
    if(IS_SYMLINK ${entry} AND NOT entry IN_LIST kept)
      file(REMOVE ${entry})
    endif()
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()
