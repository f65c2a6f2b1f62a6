# Makes the one-file page: the page with the program's script put inside it.
# cmake -DPAGE=index.html -DSCRIPT=hydrodesign.js -DOUTPUT=hydrodesign.html -P inline_script.cmake
file(READ ${PAGE} page)
file(READ ${SCRIPT} script)
# A closing tag inside the script would end it early.
string(REPLACE "</script" "<\\/script" script "${script}")
string(REPLACE "<script src=\"hydrodesign.js\"></script>" "<script>\n${script}\n</script>" page
               "${page}")
file(WRITE ${OUTPUT} "${page}")
