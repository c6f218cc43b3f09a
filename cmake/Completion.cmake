# Bash completion goes where bash-completion looks for it, relative to the install prefix when it
# lies under bash-completion's own prefix.
set(CALSHEET_COMPLETIONS_DIR ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_get_variable(reported_dir bash-completion completionsdir)
  pkg_get_variable(reported_prefix bash-completion prefix)
  if(reported_dir AND reported_prefix AND reported_dir MATCHES "^${reported_prefix}/(.+)$")
    set(CALSHEET_COMPLETIONS_DIR ${CMAKE_MATCH_1})
  elseif(reported_dir)
    set(CALSHEET_COMPLETIONS_DIR ${reported_dir})
  endif()
endif()

# calsheet_completion(PROGRAM FILE) installs FILE as PROGRAM's completion and records its path in
# CALSHEET_COMPLETION_<PROGRAM> for the tests.
function(calsheet_completion program file)
  set(CALSHEET_COMPLETION_${program} ${file} CACHE INTERNAL "The bash completion of ${program}")
  install(FILES ${file} DESTINATION ${CALSHEET_COMPLETIONS_DIR} RENAME ${program})
endfunction()
