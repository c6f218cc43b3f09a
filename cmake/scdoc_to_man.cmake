# Run by calsheet_man_page: scdoc SOURCE into PAGE, then PAGE.gz for installing. scdoc dates the
# page by SOURCE_DATE_EPOCH, here the release's, so that a rebuild gives the same bytes.
get_filename_component(folder ${PAGE} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})
execute_process(COMMAND ${SCDOC} INPUT_FILE ${SOURCE} OUTPUT_FILE ${PAGE}
                COMMAND_ERROR_IS_FATAL ANY)
# -n leaves the name and time out of the gzip header, for the same reason.
execute_process(COMMAND ${GZIP} -9 -n -c ${PAGE} OUTPUT_FILE ${PAGE}.gz COMMAND_ERROR_IS_FATAL ANY)
