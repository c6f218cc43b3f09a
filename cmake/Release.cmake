# The releases come from CHANGELOG.md, so that the version in project(VERSION) and the dates are
# each written once. Sets CALSHEET_RELEASE_DATE (of this version), CALSHEET_RELEASE_EPOCH (its
# midnight in seconds, the date reproducible builds stamp on generated files) and
# CALSHEET_METAINFO_RELEASES (the <release> elements of the AppStream format, newest first).
set(changelog ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
set(heading "^## \\[([0-9]+\\.[0-9]+\\.[0-9]+)\\] - ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
file(STRINGS ${changelog} release_headings REGEX "^## ")

set(CALSHEET_METAINFO_RELEASES "")
foreach(line IN LISTS release_headings)
  if(NOT line MATCHES "${heading}")
    message(FATAL_ERROR "CHANGELOG.md: \"${line}\" is not \"## [VERSION] - YYYY-MM-DD\"")
  endif()
  if(NOT DEFINED CALSHEET_RELEASE_DATE)
    if(NOT CMAKE_MATCH_1 VERSION_EQUAL PROJECT_VERSION)
      message(FATAL_ERROR "CHANGELOG.md begins with release ${CMAKE_MATCH_1}, but project(VERSION) "
                          "is ${PROJECT_VERSION}: describe the new release there first")
    endif()
    set(CALSHEET_RELEASE_DATE ${CMAKE_MATCH_2})
  endif()
  string(APPEND CALSHEET_METAINFO_RELEASES
         "    <release version=\"${CMAKE_MATCH_1}\" date=\"${CMAKE_MATCH_2}\"/>\n")
endforeach()
if(NOT DEFINED CALSHEET_RELEASE_DATE)
  message(FATAL_ERROR "CHANGELOG.md has no release heading")
endif()
string(STRIP "${CALSHEET_METAINFO_RELEASES}" CALSHEET_METAINFO_RELEASES)

execute_process(COMMAND date -u -d "${CALSHEET_RELEASE_DATE}" +%s
                OUTPUT_VARIABLE CALSHEET_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
