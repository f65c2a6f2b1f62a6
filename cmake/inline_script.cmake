# Makes the one-file page: the page with the program's script put inside it.
# cmake -DPAGE=index.html -DSCRIPT=hydrodesign.js -DOUTPUT=hydrodesign.html -P inline_script.cmake
file(READ ${PAGE} page)
file(READ ${SCRIPT} script)
# The two pages link to each other by their one-file names.
string(REPLACE "href=\"index.html\"" "href=\"hydrodesign.html\"" page "${page}")
string(REPLACE "href=\"studio.html\"" "href=\"hydrodesign-studio.html\"" page "${page}")
# A closing tag inside the script would end it early.
string(REPLACE "</script" "<\\/script" script "${script}")
string(REPLACE "<script src=\"hydrodesign.js\"></script>" "<script>\n${script}\n</script>" page
               "${page}")
file(WRITE ${OUTPUT} "${page}")
