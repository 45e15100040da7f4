# SPDX-License-Identifier: Apache-2.0
# velmora_translation(TS SOURCE_LANGUAGE TARGET_LANGUAGE [HAND_KEPT] [SAME_AS OTHER.ts...]
#                     SOURCES SOURCE...): with tests, translations.<TS's name> fails while TS
# lacks a phrase that SOURCES mark, holds one they no longer mark, or has an entry without its
# translation. The target update_window_translations runs lupdate over SOURCES into TS, and TS
# must be exactly what lupdate writes; a HAND_KEPT file (comments, its own layout) is edited by
# hand and held to the same phrases only. SAME_AS: the entries it shares with OTHER.ts say the
# same there.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(VELMORA_CHECK_TRANSLATION ${CMAKE_CURRENT_LIST_DIR}/CheckTranslation.py)

function(velmora_translation ts source_language target_language)
  cmake_parse_arguments(PARSE_ARGV 3 arg "HAND_KEPT" "" "SAME_AS;SOURCES")
  get_filename_component(ts ${ts} ABSOLUTE)
  get_filename_component(name ${ts} NAME_WE)
  set(list ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.lst)
  list(JOIN arg_SOURCES "\n" lines)
  # Includes resolved as the compiler does, so that tr() finds its class.
  string(PREPEND lines "-I${PROJECT_SOURCE_DIR}\n")
  file(CONFIGURE OUTPUT ${list} CONTENT "${lines}\n" @ONLY)
  # No line numbers: the files change only when a text does. The captions are marked with
  # VELMORA_CAPTION (form/Controls.h), the text layer's phrases with VELMORA_PHRASE,
  # VELMORA_PHRASE3 and VELMORA_TEXT (text/Phrase.h), which have no Qt to lean on.
  set(options -silent -locations none -no-obsolete -source-language ${source_language}
              -target-language ${target_language}
              -tr-function-alias
              QT_TRANSLATE_NOOP+=VELMORA_CAPTION,QT_TRANSLATE_NOOP+=VELMORA_PHRASE,QT_TRANSLATE_NOOP+=VELMORA_TEXT,QT_TRANSLATE_NOOP3+=VELMORA_PHRASE3)
  set(check "")
  if(NOT arg_HAND_KEPT)
    add_custom_target(update_${name} COMMAND Qt6::lupdate @${list} -ts ${ts} ${options} VERBATIM)
    if(NOT TARGET update_window_translations)
      add_custom_target(update_window_translations)
    endif()
    add_dependencies(update_window_translations update_${name})
    list(APPEND check --exact)
  endif()
  foreach(other IN LISTS arg_SAME_AS)
    list(APPEND check --same-as ${other})
  endforeach()
  if(BUILD_TESTING)
    add_test(NAME translations.${name}
             COMMAND Python3::Interpreter ${VELMORA_CHECK_TRANSLATION} $<TARGET_FILE:Qt6::lupdate>
                     ${list} ${ts} ${CMAKE_CURRENT_BINARY_DIR}/${name}_check.ts ${check} --
                     ${options})
  endif()
endfunction()
