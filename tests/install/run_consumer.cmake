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
run(${CMAKE_COMMAND} -S ${ZU_CONSUMER_DIR} -B ${ZU_WORK_DIR}/build -G Ninja
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_RPATH=${prefix}/lib)
run(${CMAKE_COMMAND} --build ${ZU_WORK_DIR}/build)
run(${ZU_WORK_DIR}/build/consumer)
if(NOT last_output MATCHES "consumer: 42 TZuConsumerThing")
  message(FATAL_ERROR "unexpected consumer output: ${last_output}")
endif()

# The same program through pkg-config.
find_program(PKG_CONFIG pkg-config REQUIRED)
set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/pkgconfig)
run(${PKG_CONFIG} --cflags --libs zupackage10)
string(STRIP "${last_output}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
run(c++ ${ZU_CONSUMER_DIR}/main.cpp ${flags} -Wl,-rpath,${prefix}/lib -o ${ZU_WORK_DIR}/consumer-pc)
run(${ZU_WORK_DIR}/consumer-pc)
