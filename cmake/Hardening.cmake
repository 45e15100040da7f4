# SPDX-License-Identifier: Apache-2.0
# Debian's hardening flags, as dpkg-buildflags gives them with every hardening feature on:
# fortified string and memory functions, the stack protector, format checks, read-only
# relocations bound at start. The optimisation and debug flags stay the build type's own; a
# sanitizer build goes without (fortified functions hide accesses from the sanitizers).
option(VELMORA_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)
if(VELMORA_HARDENING AND NOT VELMORA_SANITIZE)
  find_program(VELMORA_DPKG_BUILDFLAGS dpkg-buildflags)
  if(VELMORA_DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${VELMORA_DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
      separate_arguments(flags UNIX_COMMAND "${flags}")
      list(FILTER flags EXCLUDE REGEX "^-(O|g|ffile-prefix-map=|fdebug-prefix-map=)")
      foreach(flag IN LISTS flags)
        if(kind STREQUAL LDFLAGS)
          add_link_options(${flag})
        elseif(flag MATCHES "^-D_FORTIFY_SOURCE")
          # Fortified functions need the optimiser; without it glibc only warns.
          add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
        else()
          add_compile_options(${flag})
        endif()
      endforeach()
    endforeach()
  else()
    message(STATUS "dpkg-buildflags not found (package dpkg-dev): building without Debian's "
                   "hardening flags")
  endif()
endif()
