# SPDX-License-Identifier: Apache-2.0
# velmora_translation(TS SOURCE_LANGUAGE TARGET_LANGUAGE SOURCES...): the target
# update_window_translations runs lupdate over SOURCES into TS; with tests, translations.<TS's name>
# fails while TS is not what lupdate makes of SOURCES, or has an entry without its translation.
set(VELMORA_CHECK_TRANSLATION ${CMAKE_CURRENT_LIST_DIR}/CheckTranslation.cmake)

function(velmora_translation ts source_language target_language)
  get_filename_component(ts ${ts} ABSOLUTE)
  get_filename_component(name ${ts} NAME_WE)
  set(list ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.lst)
  list(JOIN ARGN "\n" lines)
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
  add_custom_target(update_${name} COMMAND Qt6::lupdate @${list} -ts ${ts} ${options} VERBATIM)
  if(NOT TARGET update_window_translations)
    add_custom_target(update_window_translations)
  endif()
  add_dependencies(update_window_translations update_${name})
  if(BUILD_TESTING)
    add_test(NAME translations.${name}
             COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate> -DLIST=${list}
                     -DTS=${ts} "-DOPTIONS=${options}"
                     -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${name}_check.ts -P
                     ${VELMORA_CHECK_TRANSLATION})
  endif()
endfunction()
