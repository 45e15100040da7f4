# SPDX-License-Identifier: Apache-2.0
# Each library's PUBLIC include folder holds links to its own headers alone, under the name of the
# folder they live in ("sim/QubitCode.h"), so that a library finds the headers of those it links
# and no others: an include that points up a layer does not compile.
#   velmora_headers(TARGET FOLDER [HEADERS header...] [EXCLUDE header...])
# FOLDER is the headers' folder below the source root (sim, app/reading); HEADERS defaults to the
# current folder's *.h, less those in EXCLUDE (which another library of the folder holds).
function(velmora_headers target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "HEADERS;EXCLUDE")
  set(headers ${arg_HEADERS})
  if(NOT headers)
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root}/${folder})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header IN LISTS headers)
    get_filename_component(path ${header} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(name ${path} NAME)
    if(NOT name IN_LIST arg_EXCLUDE)
      file(CREATE_LINK ${path} ${root}/${folder}/${name} SYMBOLIC)
    endif()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL INTERFACE_LIBRARY)
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
