# Helpers that turn test data into CTest tests; every test runs a program as a
# judge does (see run_cases.sh and judge.hpp).

set(TESTS_DIR ${CMAKE_CURRENT_LIST_DIR})

# Time limits, so that a program that hangs fails its test instead of blocking
# the run. Each run within a test has its own, short limit: 10 s for a case
# (run_cases.sh), 5 s for an oracle's seed (judge.hpp), so a hang is reported
# with its case or seed. The limits of whole tests are wide: alone, a table of
# cases takes up to 3 s and an oracle's seeds up to 7 s, but with fifteen tests
# side by side on a shared virtual machine starting a process was seen to cost
# eight times as much, and oracles that start thousands took a minute.
set(CASE_TEST_TIMEOUT 120)
set(ORACLE_TEST_TIMEOUT 300)
set(FAILED_IO_TEST_TIMEOUT 60)

# add_case_test(NAME PROGRAM TASK SOURCE...): golden cases from folders and tables,
# given relative to the calling folder.
function(add_case_test name program task)
  set(sources)
  foreach(src IN LISTS ARGN)
    list(APPEND sources ${CMAKE_CURRENT_SOURCE_DIR}/${src})
  endforeach()
  add_test(NAME ${name} COMMAND sh ${TESTS_DIR}/run_cases.sh $<TARGET_FILE:${program}> ${task} ${sources})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${CASE_TEST_TIMEOUT})
endfunction()

# add_oracle_test(NAME ORACLE PROGRAM FIRST_SEED COUNT): the brute-force check
# built from ORACLE (a target made with add_oracle) run against PROGRAM.
# A sanitized program takes some 15 ms to start, so that build runs an eighth
# of the cases: its business is undefined behaviour, not breadth.
function(add_oracle_test name oracle program first count)
  if(SANITIZE)
    math(EXPR count "(${count} + 7) / 8")
  endif()
  add_test(NAME ${name} COMMAND ${oracle} $<TARGET_FILE:${program}> ${first} ${count})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ORACLE_TEST_TIMEOUT})
endfunction()

# add_validate_oracle_test(NAME TASK FIRST_SEED COUNT): TASK_validate on the
# inputs of TASK_oracle's seeds, whose verdicts must match the oracle's own
# reading of the input contract. An eighth of the seeds in the sanitizer build,
# as for add_oracle_test.
function(add_validate_oracle_test name task first count)
  if(SANITIZE)
    math(EXPR count "(${count} + 7) / 8")
  endif()
  add_test(NAME ${name} COMMAND ${task}_oracle --validate $<TARGET_FILE:${task}_validate> ${first} ${count})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ORACLE_TEST_TIMEOUT})
endfunction()

# add_oracle(TARGET SOURCE): a naive solver with its generator, linked to judge.hpp.
function(add_oracle target source)
  add_executable(${target} ${source})
  target_include_directories(${target} PRIVATE ${TESTS_DIR})
endfunction()

# add_failed_io_tests(PROGRAM TASK INPUT): PROGRAM_unwritable_output, where the
# output file cannot be created or written, and PROGRAM_read_error, where a read
# of the input fails in the middle of the file (skipped where strace cannot
# trace): each run must fail with status 1 and say why.
function(add_failed_io_tests program task input)
  foreach(mode IN ITEMS output input)
    set(name ${program}_unwritable_output)
    if("${mode}" STREQUAL "input")
      set(name ${program}_read_error)
    endif()
    add_test(NAME ${name} COMMAND sh ${TESTS_DIR}/failed_io.sh $<TARGET_FILE:${program}> ${task}
                                  ${CMAKE_CURRENT_SOURCE_DIR}/${input} ${mode})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${FAILED_IO_TEST_TIMEOUT} SKIP_RETURN_CODE 77)
  endforeach()
endfunction()

# add_validate_test(TASK): the validator TASK_validate on its table
# validate.txt in the calling folder, and on the task's worked example, which
# must be valid (status 0; 1 is invalid, 2 a usage error, 3 an unreadable file).
function(add_validate_test task)
  add_test(NAME ${task}_validate COMMAND sh ${TESTS_DIR}/run_validate.sh $<TARGET_FILE:${task}_validate> ${task}
                                         ${CMAKE_CURRENT_SOURCE_DIR}/validate.txt)
  add_test(NAME ${task}_validate_example COMMAND $<TARGET_FILE:${task}_validate> ${PROJECT_SOURCE_DIR}/examples/${task}.in)
  set_tests_properties(${task}_validate ${task}_validate_example PROPERTIES TIMEOUT ${CASE_TEST_TIMEOUT})
endfunction()

# add_compare_test(NAME CHECK FAST EXACT FIRST_SEED COUNT): two builds of one
# program against each other on large inputs (see compare.hpp); the sanitized
# build runs a sixth of the seeds.
function(add_compare_test name check fast exact first count)
  if(SANITIZE)
    math(EXPR count "(${count} + 5) / 6")
  endif()
  add_test(NAME ${name} COMMAND ${check} $<TARGET_FILE:${fast}> $<TARGET_FILE:${exact}> ${first} ${count})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ORACLE_TEST_TIMEOUT})
endfunction()

# add_stress_test(NAME TASK ARG...): a run of the stress tool, ARGs as on its
# command line (programs as $<TARGET_FILE:...>).
set(STRESS_TEST_TIMEOUT 300)
function(add_stress_test name task)
  add_test(NAME ${name} COMMAND $<TARGET_FILE:stress> ${task} ${ARGN})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${STRESS_TEST_TIMEOUT})
endfunction()
