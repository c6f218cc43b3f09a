# calsheet_shared_precompiled_headers(TARGET DONOR HEADER...) compiles TARGET with HEADERs
# precompiled once for all the targets that name DONOR: the first call makes DONOR, an object
# library of an empty source, with TARGET's link libraries and warnings, so that its compile
# flags are theirs. Worth it where many one-source targets parse the same large headers (a Qt
# Test case includes most of Qt Widgets).
function(calsheet_shared_precompiled_headers target donor)
  if(NOT TARGET ${donor})
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${donor}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled headers of ${donor}.\n")
    add_library(${donor} OBJECT ${source})
    get_target_property(libraries ${target} LINK_LIBRARIES)
    target_link_libraries(${donor} PRIVATE ${libraries})
    calsheet_warnings(${donor})
    target_precompile_headers(${donor} PRIVATE ${ARGN})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${donor})
endfunction()
