# Libraries that are QML modules, and the `qmllint` target that checks them.

set(QT_QML_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml")
list(APPEND CMAKE_AUTOMOC_MACRO_NAMES QML_ENUM)
add_custom_target(qmllint)

# See the script for why Qt's type registration runs through it.
get_target_property(_registrar Qt6::qmltyperegistrar LOCATION)
configure_file(cmake/register-qml-types.mjs.in register-qml-types.mjs @ONLY)
set_target_properties(Qt6::qmltyperegistrar PROPERTIES
    IMPORTED_CONFIGURATIONS "" IMPORTED_LOCATION "${PROJECT_BINARY_DIR}/register-qml-types.mjs")

# tambrel_qml_library(<name> URI <uri> [LINKS ...] [PRIVATE_LINKS ...]): tambrel_<name> as the QML module <uri>.
# The module holds the library's QML_ELEMENT classes and the files of tambrel_qml(). Subfolders make no difference, so
# file names are unique within a module. Linking the library is what makes the module importable.
function(tambrel_qml_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "LINKS;PRIVATE_LINKS")
    tambrel_library(${name} QUICK LINKS ${arg_LINKS} PRIVATE_LINKS ${arg_PRIVATE_LINKS})
    set(TAMBREL_TARGET ${TAMBREL_TARGET} PARENT_SCOPE)
    set_target_properties(${TAMBREL_TARGET} PROPERTIES TAMBREL_QML_URI ${arg_URI})
    # Qt wants all files at once and in the library's own folder, so this waits until the subfolders have listed theirs.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL _tambrel_add_qml_module ${TAMBREL_TARGET})")
endfunction()

# tambrel_qml(<file>...): adds QML files to the module that this folder, or the nearest one above it, declared.
function(tambrel_qml)
    list(TRANSFORM ARGN PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
    set_property(TARGET ${TAMBREL_TARGET} APPEND PROPERTY TAMBREL_QML_FILES ${ARGN})
endfunction()

function(_tambrel_add_qml_module target)
    get_target_property(uri ${target} TAMBREL_QML_URI)
    get_property(files TARGET ${target} PROPERTY TAMBREL_QML_FILES)
    foreach(file IN LISTS files)
        cmake_path(GET file FILENAME name)
        file(STRINGS "${file}" singleton REGEX "^pragma Singleton")
        set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS ${name} QT_QML_SINGLETON_TYPE "${singleton}")
    endforeach()

    _tambrel_linked_qml_modules(${target} linked_uris)
    # Compiling QML ahead of time would add a C++ file per view. The engine's disk cache gives later starts the same gain.
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_PLUGIN NO_CACHEGEN NO_LINT
        DEPENDENCIES QtQuick ${linked_uris} QML_FILES ${files})
    _tambrel_let_registration_find_headers(${target})

    add_custom_target(${target}_qmllint
        COMMAND node "${PROJECT_SOURCE_DIR}/cmake/qmllint.mjs"
            $<TARGET_FILE:Qt6::qmllint> "${QT_QML_OUTPUT_DIRECTORY}" ${uri} ${files}
        VERBATIM)
    add_dependencies(${target}_qmllint ${target})
    add_dependencies(qmllint ${target}_qmllint)
endfunction()

function(_tambrel_linked_qml_modules target uris_variable)
    get_target_property(links ${target} LINK_LIBRARIES)
    list(FILTER links INCLUDE REGEX "^tambrel_")
    foreach(link IN LISTS links)
        get_property(uri TARGET ${link} PROPERTY TAMBREL_QML_URI)
        list(APPEND uris ${uri})
    endforeach()
    set(${uris_variable} ${uris} PARENT_SCOPE)
endfunction()

# The generated type registration includes headers by their bare names. Only that file gets the folders: on the whole
# library, every new subfolder would compile everything again.
function(_tambrel_let_registration_find_headers target)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "^[^$].*\\.(h|cpp)$")
    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source)
        cmake_path(GET source PARENT_PATH folder)
        list(APPEND folders "${folder}")
    endforeach()
    list(REMOVE_DUPLICATES folders)
    set_property(SOURCE "${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp"
        APPEND PROPERTY INCLUDE_DIRECTORIES ${folders})
endfunction()

# tambrel_ui_tests(<folder> [LINKS ...]): as tambrel_tests(), for tests that open a TestWindow.
function(tambrel_ui_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
    tambrel_tests(${folder} QUICK OWN_MAIN LINKS ui_support ui_main_support ${arg_LINKS})
    set(TAMBREL_TARGET ${TAMBREL_TARGET} PARENT_SCOPE)
endfunction()
