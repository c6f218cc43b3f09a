# Run by the build: the Debian changelog of CHANGELOG, compressed into OUTPUT (gzip -n, so that a
# rebuild gives the same bytes).
execute_process(COMMAND awk -v maintainer=${MAINTAINER} -f ${CMAKE_CURRENT_LIST_DIR}/debian_changelog.awk
                        ${CHANGELOG}
                OUTPUT_FILE ${OUTPUT}.text COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${GZIP} -9 -n -c ${OUTPUT}.text OUTPUT_FILE ${OUTPUT}
                COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${OUTPUT}.text)
