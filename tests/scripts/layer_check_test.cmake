# SPDX-License-Identifier: GPL-3.0-or-later
# The include check refuses each kind of wrong include and nothing else: run
# over a small tree that holds one of each beside includes that are allowed,
# it fails and names exactly these.
#   cmake -DFW_CHECK=<check_layer_includes.cmake> -DFW_TREE=<tree> -P layer_check_test.cmake
set(expected
  "app/draws_a_window.cpp: includes gui/workbench/main_window.h of the gui layer, above its own (app)"
  "core/codegen/reads_a_setting.h: includes core/files/settings.h of the files layer, above its own (codegen)"
  "core/commands/uses_the_unknown.cpp: includes core/elsewhere/in_no_layer.h, which no layer holds"
  "core/design/runs_a_command.cpp: includes core/commands/file_commands.h of the commands layer, above its own (design)"
  "core/design/runs_a_command.cpp: includes gui/shell/designer.h of the gui layer, above its own (design)"
  "core/elsewhere/in_no_layer.h: in no layer"
  "core/files/opens_through_the_door.cpp: includes core/design/project.h of the design layer, above its own (files)"
  "core/model/shows_itself.cpp: #include <QString>: a Qt header, in the model layer, which never sees Qt"
  "core/toolkit_of_its_own.h: includes core/model/design_line.h of the model layer, above its own (base)")

execute_process(COMMAND ${CMAKE_COMMAND} -DFW_SOURCE_DIR=${FW_TREE} -P ${FW_CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree of wrong includes:\n${out}${err}")
endif()
string(REPLACE "\n" ";" lines "${err}")
set(named "")
foreach(line IN LISTS lines)
  if(line MATCHES "^(core|app)/")
    list(APPEND named "${line}")
  endif()
endforeach()
list(SORT named)
if(NOT named STREQUAL expected)
  list(JOIN expected "\n  " want)
  list(JOIN named "\n  " got)
  message(FATAL_ERROR "the check named\n  ${got}\ninstead of\n  ${want}")
endif()
