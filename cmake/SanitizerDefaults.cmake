# SPDX-License-Identifier: Apache-2.0
# The sanitizer runtimes' default options, compiled into every program of a sanitizer build, so
# that a build folder's suite behaves the same however it is started: ctest alone, an IDE, the
# test discovery at build time, or the programs that the end-to-end tests start. Options in the
# environment (ASAN_OPTIONS and so on) still apply on top of these.
set(VELMORA_LSAN_SUPPRESSIONS_FILE ${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp)

function(velmora_collect_executables dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  set(found)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      list(APPEND found ${target})
    endif()
  endforeach()
  foreach(subdir IN LISTS subdirs)
    velmora_collect_executables(${subdir} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Call once, after every executable is defined.
function(velmora_add_sanitizer_defaults)
  file(READ ${VELMORA_LSAN_SUPPRESSIONS_FILE} VELMORA_LSAN_SUPPRESSIONS)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                                                        ${VELMORA_LSAN_SUPPRESSIONS_FILE})
  set(source ${PROJECT_BINARY_DIR}/sanitizer_defaults.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/sanitizer_defaults.cpp.in ${source} @ONLY)
  velmora_collect_executables(${PROJECT_SOURCE_DIR} programs)
  foreach(program IN LISTS programs)
    target_sources(${program} PRIVATE ${source})
  endforeach()
endfunction()
