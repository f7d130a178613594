# SPDX-License-Identifier: MIT
# Runs a fuzz target for a bounded number of inputs, from its seed corpus. What libFuzzer
# finds goes to a scratch corpus emptied before each run, so the seeds in the repository stay
# as they are and every run starts alike.
#   cmake -DFUZZER=... -DSEEDS=... -DWORK=... -DRUNS=... -P RunFuzzer.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/corpus" "${WORK}/artifacts")
execute_process(
    COMMAND "${FUZZER}" -runs=${RUNS} -timeout=10 -print_final_stats=1
            -artifact_prefix=${WORK}/artifacts/ "${WORK}/corpus" "${SEEDS}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${FUZZER} failed (${result}); the input it saved is in ${WORK}/artifacts")
endif()
