# Strict warnings apply to the project's own targets only, never to Qt's or GoogleTest's headers.
function(calsheet_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wformat=2
    "$<$<COMPILE_LANGUAGE:CXX>:-Wold-style-cast;-Wnon-virtual-dtor;-Woverloaded-virtual>")
  # GCC 12 at -O3 warns of overlapping copies inside <string> for plain concatenations of a
  # literal and a string (GCC bug 105329, fixed in 13); the warning points into the library.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(CALSHEET_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
