# Manual pages are written in scdoc and turned into roff at build time.
find_program(SCDOC scdoc REQUIRED)
find_program(GZIP gzip REQUIRED)

# calsheet_man_page(SOURCE) makes NAME.N from SOURCE, named NAME.N.scd, into man/ of the build
# folder, installs it compressed into section N, and records the roff page's path in
# CALSHEET_MAN_PAGE_<NAME> for the tests.
function(calsheet_man_page source)
  get_filename_component(page_name ${source} NAME_WLE)
  string(REGEX REPLACE "\\.([1-9])$" "" name ${page_name})
  set(section ${CMAKE_MATCH_1})
  set(page ${PROJECT_BINARY_DIR}/man/${page_name})
  add_custom_command(
    OUTPUT ${page} ${page}.gz
    COMMAND ${CMAKE_COMMAND} -DSCDOC=${SCDOC} -DGZIP=${GZIP} -DSOURCE=${source} -DPAGE=${page}
            -DEPOCH=${CALSHEET_RELEASE_EPOCH} -P ${PROJECT_SOURCE_DIR}/cmake/scdoc_to_man.cmake
    DEPENDS ${source} ${PROJECT_SOURCE_DIR}/cmake/scdoc_to_man.cmake
    COMMENT "Writing the manual page ${page_name}")
  add_custom_target(man-${name} ALL DEPENDS ${page} ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  set(CALSHEET_MAN_PAGE_${name} ${page} CACHE INTERNAL "The roff manual page of ${name}")
endfunction()
