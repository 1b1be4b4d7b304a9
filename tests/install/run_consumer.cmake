# Script mode: install, configure the consumer, build it, run it, then build it again through pkg-config.
file(REMOVE_RECURSE ${ZU_WORK_DIR})
set(prefix ${ZU_WORK_DIR}/prefix)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}\n${err}")
  endif()
  set(last_output "${out}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install ${ZU_BINARY_DIR} --prefix ${prefix})
# No run path and no LD_LIBRARY_PATH is given: both routes must find the library by themselves.
run(${CMAKE_COMMAND} -S ${ZU_CONSUMER_DIR} -B ${ZU_WORK_DIR}/build -G Ninja
    -DCMAKE_PREFIX_PATH=${prefix})
run(${CMAKE_COMMAND} --build ${ZU_WORK_DIR}/build)
run(${ZU_WORK_DIR}/build/consumer)
if(NOT last_output MATCHES "consumer: 42 TZuConsumerThing TZuSimpleGrid")
  message(FATAL_ERROR "unexpected consumer output: ${last_output}")
endif()

# The same program through pkg-config.
find_program(PKG_CONFIG pkg-config REQUIRED)
set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/pkgconfig)
run(${PKG_CONFIG} --cflags --libs zupackage10)
string(STRIP "${last_output}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
run(c++ ${ZU_CONSUMER_DIR}/main.cpp ${flags} -o ${ZU_WORK_DIR}/consumer-pc)
run(${ZU_WORK_DIR}/consumer-pc)
if(NOT last_output MATCHES "consumer: 42 TZuConsumerThing TZuSimpleGrid")
  message(FATAL_ERROR "unexpected consumer output through pkg-config: ${last_output}")
endif()

# The programs are installed too.
foreach(program zu-render zu-gallery)
  if(NOT EXISTS ${prefix}/bin/${program})
    message(FATAL_ERROR "${program} was not installed")
  endif()
endforeach()
run(${prefix}/bin/zu-render --describe TZuGrid)

# The README's program against the installed headers and library.
run(${CMAKE_COMMAND} -DZU_README=${ZU_README} -DZU_OUTPUT=${ZU_WORK_DIR}/readme.cpp -P ${ZU_EXTRACT})
run(c++ ${ZU_WORK_DIR}/readme.cpp ${flags} -o ${ZU_WORK_DIR}/readme-program)
execute_process(COMMAND ${CMAKE_COMMAND} -E env ZU_BACKEND=headless ${ZU_WORK_DIR}/readme-program
  WORKING_DIRECTORY ${ZU_WORK_DIR} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${ZU_WORK_DIR}/hello.png)
  message(FATAL_ERROR "the README's program failed (${rc}): ${out}${err}")
endif()
