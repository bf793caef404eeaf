# GMP's C library (libgmp, which FLINT's package brings) as the target
# GMP::gmp, its header and its library, for every folder whose code uses it.
# Each such folder includes this file; the first include finds GMP. The
# build tree and the fuzz build, which adds the folders itself, alike.
if(TARGET GMP::gmp)
    return()
endif()
find_library(GMP_LIBRARY gmp)
find_path(GMP_INCLUDE_DIR gmp.h)
if(NOT GMP_LIBRARY OR NOT GMP_INCLUDE_DIR)
    message(FATAL_ERROR "GMP not found: install libgmp-dev")
endif()
add_library(GMP::gmp UNKNOWN IMPORTED GLOBAL)
set_target_properties(GMP::gmp PROPERTIES IMPORTED_LOCATION ${GMP_LIBRARY}
                                          INTERFACE_INCLUDE_DIRECTORIES ${GMP_INCLUDE_DIR})
