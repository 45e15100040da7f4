# SPDX-License-Identifier: Apache-2.0
# Run by cpack on the staged files before it packs them: strips the programs and the window's
# print module as dh_strip does (a module keeps the symbols it is loaded by).
file(GLOB programs ${CPACK_TEMPORARY_DIRECTORY}/usr/bin/*)
if(NOT programs)
  message(FATAL_ERROR "no programs staged in ${CPACK_TEMPORARY_DIRECTORY}/usr/bin")
endif()
foreach(program IN LISTS programs)
  execute_process(COMMAND ${CPACK_VELMORA_STRIP} --remove-section=.comment --remove-section=.note
                          ${program} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(GLOB_RECURSE modules ${CPACK_TEMPORARY_DIRECTORY}/usr/lib/*velmora-print.so)
foreach(module IN LISTS modules)
  execute_process(COMMAND ${CPACK_VELMORA_STRIP} --strip-unneeded --remove-section=.comment
                          --remove-section=.note ${module} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
