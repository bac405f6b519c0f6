# Compiler, linker and cache settings that hold for every target.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR
        "Tambrel needs clang 19 or later, not ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}: g++ 12 destroys "
        "an aggregate temporary twice inside co_await. Use ./dev, or cmake --preset default.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
# The build tree lays the program and its libraries out as the installation does, so that both find the libraries
# through the same relative search path and no build needs one rewritten at its installation.
include(GNUInstallDirs)
set(TAMBREL_LIBRARY_FOLDER "${CMAKE_INSTALL_LIBDIR}/tambrel")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_BINDIR}")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/${TAMBREL_LIBRARY_FOLDER}")

# A changed library does not relink its users, and they compile without waiting for it.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

set(CMAKE_CXX_FLAGS_CHECKED "-O2 -gline-tables-only")
set(CMAKE_CXX_FLAGS_SANITIZE "-O0 -gline-tables-only -fsanitize=address,undefined -fno-sanitize-recover=all")
# Qt's headers hand memcmp a null pointer with length 0.
string(APPEND CMAKE_CXX_FLAGS_SANITIZE " -fno-sanitize=nonnull-attribute")
# Qt drops Q_ASSERT in every configuration that it does not know as a debug one.
add_compile_definitions($<$<CONFIG:Checked,Sanitize>:QT_FORCE_ASSERTS>)

add_compile_definitions(QT_NO_KEYWORDS QT_NO_CAST_TO_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
add_compile_options(
    -fPIC -pthread
    -Wall -Wextra -Werror -Wnon-virtual-dtor -Wimplicit-fallthrough -Wno-missing-field-initializers
    # Object files name no checkout folder, so that the cache serves every checkout.
    "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
    "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=lld -pthread)
if(NOT CMAKE_BUILD_TYPE STREQUAL "Sanitize")
    # This is what keeps a folder from using one that it does not link. The sanitizer runtime needs it off.
    add_link_options(LINKER:--no-undefined)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${PROJECT_SOURCE_DIR}/cmake/compile-cached" "${PROJECT_SOURCE_DIR}")
endif()

# moc is given these folders too. It cannot parse the standard library's <concepts>, and is three times faster without.
list(FILTER CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES EXCLUDE REGEX "/c\\+\\+/")
