# The unit with ExecStart on the built program and its manual page where man finds it (verify
# wants both to exist), checked by systemd-analyze.
get_filename_component(CMAKE_INSTALL_FULL_BINDIR ${PROGRAM} DIRECTORY)
configure_file(${UNIT_IN} ${UNIT} @ONLY)
get_filename_component(unit_dir ${UNIT} DIRECTORY)
file(MAKE_DIRECTORY ${unit_dir}/man/man1)
file(COPY ${MAN_PAGE} DESTINATION ${unit_dir}/man/man1)
execute_process(COMMAND ${CMAKE_COMMAND} -E env MANPATH=${unit_dir}/man ${ANALYZE} verify ${UNIT}
                RESULT_VARIABLE verified OUTPUT_VARIABLE out ERROR_VARIABLE err)
# verify also speaks of other units it loads (their faults are not this unit's): only lines naming ours count.
string(REGEX MATCHALL "[^\n]*tavoli-serve[^\n]*" ours "${out}${err}")
if(NOT verified EQUAL 0 OR ours)
  message(FATAL_ERROR "systemd-analyze verify: ${verified}\n${out}${err}")
endif()
execute_process(COMMAND ${ANALYZE} security --offline=true --threshold=20 ${UNIT}
                RESULT_VARIABLE secure OUTPUT_VARIABLE report ERROR_VARIABLE err)
string(REGEX MATCH "Overall exposure level for [^:]*: ([0-9]+\\.[0-9])" overall "${report}")
message(STATUS "${overall}")
if(NOT overall OR CMAKE_MATCH_1 GREATER 2.0 OR NOT secure EQUAL 0)
  message(FATAL_ERROR "systemd-analyze security: ${CMAKE_MATCH_1} (at most 2.0 wanted)\n${report}${err}")
endif()
