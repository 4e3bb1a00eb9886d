# How test data becomes CTest tests. Every test runs a program as a judge
# does: the golden cases through run_cases.sh, everything generated through the
# stress tool (tools/stress.cpp, kit/stress.hpp).

set(TESTS_DIR ${CMAKE_CURRENT_LIST_DIR})

# The time limit of every test, by kind, in one table; add_timed_test takes
# the kind, and the test time_limits fails any test that has no limit. Each run
# within a test has its own, short limit (10 s for a case in run_cases.sh, 5 s
# for a run of the stress tool), so a hang is reported with its case or seed.
# The limits of whole tests are wide: alone, a table of cases takes up to 3 s
# and a stress run up to 20 s, but with fifteen tests side by side on a shared
# virtual machine starting a process was seen to cost eight times as much.
set(TIME_LIMIT_cases 120)   # a table of golden cases, a check of the kit, a script
set(TIME_LIMIT_stress 300)  # a run of the stress tool
set(TIME_LIMIT_io 60)       # the failed-input and failed-output checks

# add_timed_test(NAME KIND COMMAND...): a test with the time limit of KIND.
function(add_timed_test name kind)
  if(NOT DEFINED TIME_LIMIT_${kind})
    message(FATAL_ERROR "add_timed_test(${name}): no time limit for the kind ${kind}")
  endif()
  add_test(NAME ${name} COMMAND ${ARGN})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${TIME_LIMIT_${kind}})
endfunction()

# cases(VAR COUNT): COUNT cases, or an eighth of them in the sanitizer build,
# whose programs are slow to start: its business is undefined behaviour, not breadth.
function(cases var count)
  if(SANITIZE)
    math(EXPR count "(${count} + 7) / 8")
  endif()
  set(${var} ${count} PARENT_SCOPE)
endfunction()

# add_case_test(NAME PROGRAM TASK SOURCE...): golden cases from folders and tables,
# given relative to the calling folder.
function(add_case_test name program task)
  set(sources)
  foreach(src IN LISTS ARGN)
    list(APPEND sources ${CMAKE_CURRENT_SOURCE_DIR}/${src})
  endforeach()
  add_timed_test(${name} cases sh ${TESTS_DIR}/run_cases.sh $<TARGET_FILE:${program}> ${task} ${sources})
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
    add_timed_test(${name} io sh ${TESTS_DIR}/failed_io.sh $<TARGET_FILE:${program}> ${task}
                   ${CMAKE_CURRENT_SOURCE_DIR}/${input} ${mode})
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
  endforeach()
endfunction()

# add_validate_test(TASK): the validator TASK_validate on its table
# validate.txt in the calling folder, and on the task's worked example, which
# must be valid (status 0; 1 is invalid, 2 a usage error, 3 an unreadable file).
function(add_validate_test task)
  add_timed_test(${task}_validate cases sh ${TESTS_DIR}/run_validate.sh $<TARGET_FILE:${task}_validate> ${task}
                 ${CMAKE_CURRENT_SOURCE_DIR}/validate.txt)
  add_timed_test(${task}_validate_example cases $<TARGET_FILE:${task}_validate> ${PROJECT_SOURCE_DIR}/examples/${task}.in)
endfunction()

# add_stress_test(NAME TASK ARG...): a run of the stress tool, ARGs as on its
# command line (programs as $<TARGET_FILE:...>). Each run may take 5 s rather than
# a judge's 1 or 2, which a sanitized build on a loaded machine can take; a
# --time-limit among the ARGs comes later and wins.
function(add_stress_test name task)
  add_timed_test(${name} stress $<TARGET_FILE:stress> ${task} --time-limit 5 ${ARGN})
endfunction()

# without_sanitizers(TARGET): TARGET built as a judge builds a contestant's
# program, with no sanitizer even in the sanitized build: a sanitizer's report
# would stand in for the crash or the wrong answer a judge sees.
function(without_sanitizers target)
  foreach(property IN ITEMS COMPILE_OPTIONS LINK_OPTIONS)
    get_target_property(options ${target} ${property})
    if(options)
      list(FILTER options EXCLUDE REGEX "sanitize")
      set_target_properties(${target} PROPERTIES ${property} "${options}")
    endif()
  endforeach()
endfunction()

# add_solution(TASK NAME STYLE [KIND] [OPTION...]): TASK/solutions/NAME.cpp (or NAME.py), a
# contestant's program built as a judge builds it, with no sanitizer even in
# that build (a report would stand in for the crash or the wrong answer a judge
# sees), and its test. STYLE is stdio (standard input and output) or files
# (TASK.in and TASK.out). A wrong_ solution must be caught by the stress tool,
# as a failure of KIND, within a minute on two cores (TASK_finds_FAULT); a
# right_ one must agree with ours on some thousands of cases (TASK_RIGHT_NAME).
# OPTIONs go to the stress tool.
function(add_solution task name style)
  set(target ${task}_${name})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/solutions/${name}.py)
    # a Python submission runs as it stands, by its #! line: nothing to build
    set(program ${CMAKE_CURRENT_SOURCE_DIR}/solutions/${name}.py)
  else()
    add_executable(${target} solutions/${name}.cpp)
    without_sanitizers(${target})
    set(program $<TARGET_FILE:${target}>)
  endif()
  set(how)
  if(style STREQUAL "stdio")
    set(how --stdio)
  elseif(NOT style STREQUAL "files")
    message(FATAL_ERROR "add_solution(${task} ${name}): style ${style} is neither stdio nor files")
  endif()
  if(name MATCHES "^wrong_")
    string(REGEX REPLACE "^wrong_" "" fault ${name})
    list(POP_FRONT ARGN kind)
    add_stress_test(${task}_finds_${fault} ${task} --expect ${kind} --jobs 2 --time 60 ${how} ${ARGN}
                    -- ${program})
  else()
    cases(count 2000)
    add_stress_test(${task}_${name} ${task} --seeds ${count} --jobs 2 ${how} ${ARGN} -- ${program})
  endif()
endfunction()
