# Makes the studio page: its template with the style sheet and the page's modules put inside
# it as one script, so that the page works from file:// as well (browsers refuse module
# imports there). Each module's import lines are dropped (every import stands on one line), its
# exports become plain declarations and its comment lines are left out; the modules come in the
# order given, each after the ones it imports.
# cmake -DTEMPLATE=studio.html.in -DSTYLE=studio.css -DMODULES="a.js;b.js" -DOUTPUT=studio.html
#       -P studio_page.cmake
cmake_policy(SET CMP0057 NEW)  # if(IN_LIST)
set(script "(() => {\n'use strict';\n")
foreach(module IN LISTS MODULES)
  file(READ ${module} text)
  get_filename_component(name ${module} NAME)
  string(PREPEND text "\n")
  while(text MATCHES "\nimport [^\n]*;\n")
    string(REGEX REPLACE "\nimport [^\n]*;\n" "\n" text "${text}")
  endwhile()
  if(text MATCHES "\nimport ")
    message(FATAL_ERROR "${name}: an import must stand on one line")
  endif()
  string(REGEX REPLACE "\nexport " "\n" text "${text}")
  # Comment lines are for the sources' readers, not for the page's bytes.
  string(REGEX REPLACE "\n[ ]*//[^\n]*" "" text "${text}")
  # The modules share one scope here: a name declared at the top of two would clash.
  string(REGEX MATCHALL "\n(async function|function|const|let|class) [A-Za-z_$][A-Za-z0-9_$]*"
         declarations "${text}")
  foreach(declaration IN LISTS declarations)
    string(REGEX REPLACE ".* " "" declared "${declaration}")
    if(declared IN_LIST HYDRO_DECLARED)
      message(FATAL_ERROR "${name}: ${declared} is declared by another module as well")
    endif()
    list(APPEND HYDRO_DECLARED ${declared})
  endforeach()
  string(APPEND script "// --- ${name}${text}")
endforeach()
string(APPEND script "})();")
if(script MATCHES "</script")
  message(FATAL_ERROR "the studio's script must not hold a closing script tag")
endif()
file(READ ${TEMPLATE} page)
file(READ ${STYLE} style)
string(REPLACE "@STUDIO_CSS@" "${style}" page "${page}")
string(REPLACE "@STUDIO_SCRIPT@" "${script}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
