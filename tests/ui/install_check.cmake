# Installs the build into a scratch prefix and checks that the programs, the launcher, the icon,
# the manual pages, the AppStream data, the completion and the licence land where a desktop, man,
# a software centre and bash look for them. Run with -DBUILD_DIR=... -DPREFIX=... -DDESKTOP_ID=...
# -DWITH_RENDER=1|0 (whether the build has the command-line renderer).
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(desktop_file "${PREFIX}/share/applications/${DESKTOP_ID}.desktop")
set(icon "${PREFIX}/share/icons/hicolor/128x128/apps/${DESKTOP_ID}.png")
set(expected "${PREFIX}/bin/calsheet" "${desktop_file}" "${icon}"
    "${PREFIX}/share/man/man1/calsheet.1.gz" "${PREFIX}/share/metainfo/${DESKTOP_ID}.metainfo.xml"
    "${PREFIX}/share/doc/calsheet/copyright" "${PREFIX}/share/doc/calsheet/changelog.gz")
if(WITH_RENDER)
  list(APPEND expected "${PREFIX}/bin/calsheet-render" "${PREFIX}/share/man/man1/calsheet-render.1.gz"
       "${PREFIX}/share/bash-completion/completions/calsheet-render")
endif()
foreach(installed IN LISTS expected)
  if(NOT EXISTS "${installed}")
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()

file(STRINGS "${desktop_file}" exec_line REGEX "^Exec=")
file(STRINGS "${desktop_file}" icon_line REGEX "^Icon=")
# The entry itself, then its actions.
if(NOT exec_line STREQUAL "Exec=calsheet;Exec=calsheet --national law"
   OR NOT icon_line STREQUAL "Icon=${DESKTOP_ID}")
  message(FATAL_ERROR "launcher names another program or icon: ${exec_line} ${icon_line}")
endif()

# The icon theme serves a 128x128 folder only with 128 x 128 pictures: read the PNG header.
file(READ "${icon}" header LIMIT 24 HEX)
string(SUBSTRING "${header}" 0 16 signature)
string(SUBSTRING "${header}" 32 16 size)
if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT size STREQUAL "0000008000000080")
  message(FATAL_ERROR "icon is no 128 x 128 PNG: ${header}")
endif()
