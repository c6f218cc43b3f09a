# Installs the build into a scratch prefix and checks that the programs, the launcher, the icon,
# the manual pages, the AppStream data, the completion and the licence land where a desktop, man,
# a software centre and bash look for them. Run with -DBUILD_DIR=... -DPREFIX=... -DDESKTOP_ID=...
# -DWITH_RENDER=1|0 (whether the build has the command-line renderer) -DICON_SIZES=16;22;...
# -DICON_CHECK=... (the program that reads the icons back).
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(desktop_file "${PREFIX}/share/applications/${DESKTOP_ID}.desktop")
set(icons "")
set(icon_arguments "")
foreach(size IN LISTS ICON_SIZES)
  set(icon "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${DESKTOP_ID}.png")
  list(APPEND icons "${icon}")
  list(APPEND icon_arguments ${size} "${icon}")
endforeach()
set(expected "${PREFIX}/bin/calsheet" "${desktop_file}" ${icons}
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

# The icon theme serves a 48x48 folder only with 48 x 48 pictures: read each PNG header.
foreach(size IN LISTS ICON_SIZES)
  set(icon "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${DESKTOP_ID}.png")
  file(READ "${icon}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 24 24 chunk_and_size)
  math(EXPR side "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${side}" 2 -1 side)
  string(LENGTH "${side}" digits)
  while(digits LESS 8)
    string(PREPEND side "0")
    string(LENGTH "${side}" digits)
  endwhile()
  string(TOLOWER "${side}" side)
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT chunk_and_size STREQUAL "49484452${side}${side}")
    message(FATAL_ERROR "icon is no ${size} x ${size} PNG: ${header}")
  endif()
endforeach()

# Crisp in every size: whole pixels in the sheet's colours, the sheet at a whole scale.
execute_process(COMMAND "${ICON_CHECK}" ${icon_arguments} RESULT_VARIABLE result
                ERROR_VARIABLE faults)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed icons are not crisp:\n${faults}")
endif()
