# SPDX-License-Identifier: Apache-2.0
# The help page's texts, written out for lupdate, which reads no HTML: each as
# QT_TRANSLATE_NOOP("HelpPage", ...), by the same rule as app/reading/HelpPage.cpp. Made when
# the project is configured, and again whenever the page changes.
function(velmora_help_texts page output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${page})
  file(READ ${page} content)
  # Semicolons would split the lines' list.
  string(REPLACE ";" "@SEMICOLON@" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(texts "")
  foreach(line IN LISTS lines)
    set(text "")
    if(line MATCHES "^<(h2|h3|p|li|td)>(.*)</(h2|h3|p|li|td)>((</[a-z0-9]+>)*)$")
      set(text "${CMAKE_MATCH_2}")
    elseif(line MATCHES "^{picture ([a-z0-9-]+): (.*)}$")
      set(text "${CMAKE_MATCH_2}")
    endif()
    if(NOT text STREQUAL "")
      string(REPLACE "@SEMICOLON@" ";" text "${text}")
      string(REPLACE "\\" "\\\\" text "${text}")
      string(REPLACE "\"" "\\\"" text "${text}")
      string(APPEND texts "    QT_TRANSLATE_NOOP(\"HelpPage\", \"${text}\"),\n")
    endif()
  endforeach()
  file(CONFIGURE OUTPUT ${output} CONTENT
       "// Made from help.html for lupdate; not compiled.\nconst char* const kHelpTexts[] = {\n${texts}};\n"
       @ONLY)
endfunction()
