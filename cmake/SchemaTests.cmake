# The calc command's records held against their JSON Schemas (data/schema/) by Debian's
# python3-jsonschema, run with Debian's own Python so that another Python on the path, with
# modules of its own, does not stand in for it.
find_program(HYDRO_DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT HYDRO_DEBIAN_PYTHON)
  message(FATAL_ERROR "no /usr/bin/python3 for the schema tests (install python3-jsonschema)")
endif()
add_test(NAME CalcSchema.EveryRecordOfTheTestCasesKeepsItsSchema
         COMMAND ${HYDRO_DEBIAN_PYTHON} ${CMAKE_SOURCE_DIR}/tests/calc/check_schema.py
                 $<TARGET_FILE:hydrodesign> ${CMAKE_SOURCE_DIR}/data/schema
                 ${CMAKE_SOURCE_DIR}/tests/calc/cases)
set_tests_properties(CalcSchema.EveryRecordOfTheTestCasesKeepsItsSchema PROPERTIES TIMEOUT 120)
