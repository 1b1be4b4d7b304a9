# Script mode: generate the reference afresh and compare it with the committed page.
execute_process(COMMAND ${ZU_GENERATOR} ${ZU_FRESH} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zu-components-doc failed (${rc}): ${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ZU_COMMITTED} ${ZU_FRESH}
  RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "docs/components.md is stale: the property tables changed. Regenerate it with "
    "'cmake --build build --target components-doc' and commit the result.")
endif()
