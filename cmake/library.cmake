# Adds the sources of the current folder, and below, to the library. The arguments are the libraries that only
# this folder may use: a subsystem names none, so it cannot include Qt or libpq.
function(stkbas_folder)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(stkbas_${name} OBJECT ${sources})
    target_link_libraries(stkbas_${name} PRIVATE stkbas_headers ${ARGN})
    add_dependencies(stkbas_${name} stkbas_records)
    target_link_libraries(stkbas PRIVATE stkbas_${name})
endfunction()

# Builds files into the library, where they are read as ":/<prefix>/<path below base>".
function(stkbas_embed prefix base)
    list(TRANSFORM ARGN PREPEND ${base}/)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
    qt_add_resources(stkbas ${prefix} PREFIX /${prefix} BASE ${base} FILES ${files})
endfunction()
