# Strict warnings apply to the project's own targets only, never to Qt's or GoogleTest's headers.
function(calsheet_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()
