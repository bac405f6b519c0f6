# The functions that every folder's CMakeLists.txt is written in.

include(GoogleTest)

# Precompiled headers hold third-party headers only, so editing our own never rebuilds them.
set(_core_headers
    <algorithm> <atomic> <chrono> <coroutine> <deque> <functional> <map> <memory> <mutex> <optional> <ranges> <set>
    <source_location> <span> <string> <unordered_map> <unordered_set> <variant> <vector> <fmt/format.h>
    <QByteArray> <QCoreApplication> <QDateTime> <QDebug> <QDir> <QFile> <QHash> <QList> <QLocale> <QMap> <QObject>
    <QPointer> <QRegularExpression> <QSet> <QString> <QStringList> <QUrl> <QVariant>)
set(_quick_headers <QAbstractListModel> <QColor> <QGuiApplication> <QQmlEngine> <QQuickItem> <QQuickWindow>)
set(_test_headers <gmock/gmock.h> <gtest/gtest.h>)

function(_tambrel_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINKS;OPTIONS")
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/empty.cpp" CONTENT "")
    add_library(pch_${name} OBJECT EXCLUDE_FROM_ALL "${PROJECT_BINARY_DIR}/empty.cpp")
    target_precompile_headers(pch_${name} PRIVATE ${arg_HEADERS})
    target_link_libraries(pch_${name} PRIVATE Qt6::Core fmt::fmt ${arg_LINKS})
    target_compile_options(pch_${name} PRIVATE ${arg_OPTIONS})
endfunction()

_tambrel_precompiled_header(core HEADERS ${_core_headers})
_tambrel_precompiled_header(quick HEADERS ${_core_headers} ${_quick_headers} LINKS Qt6::Quick)
_tambrel_precompiled_header(test HEADERS ${_core_headers} ${_test_headers} LINKS GTest::gmock OPTIONS -O0)
_tambrel_precompiled_header(quick_test
    HEADERS ${_core_headers} ${_quick_headers} ${_test_headers} LINKS Qt6::Quick GTest::gmock OPTIONS -O0)

# Gives `target` what all our targets share, and makes it the one that tambrel_sources() adds to.
macro(_tambrel_begin_target target header)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    target_link_libraries(${target} PUBLIC Qt6::Core fmt::fmt ${arg_LINKS} PRIVATE ${arg_PRIVATE_LINKS})
    if(arg_QUICK)
        target_link_libraries(${target} PUBLIC Qt6::Quick)
    endif()
    target_precompile_headers(${target} REUSE_FROM pch_${header})
    set(TAMBREL_TARGET ${target} PARENT_SCOPE)
endmacro()

macro(_tambrel_begin_product_target target)
    if(arg_QUICK)
        _tambrel_begin_target(${target} quick)
    else()
        _tambrel_begin_target(${target} core)
    endif()
endmacro()

# Tests are not optimized: that would take longer than running them.
macro(_tambrel_begin_test_target target)
    if(arg_QUICK)
        _tambrel_begin_target(${target} quick_test)
    else()
        _tambrel_begin_target(${target} test)
    endif()
    target_compile_options(${target} PRIVATE -O0)
    target_link_libraries(${target} PUBLIC GTest::gmock)
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/tests")
endmacro()

# tambrel_library(<name> [QUICK] [LINKS ...] [PRIVATE_LINKS ...]): the shared library tambrel_<name>.
# QUICK, here and below, links Qt Quick and precompiles its headers.
function(tambrel_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QUICK" "" "LINKS;PRIVATE_LINKS")
    add_library(tambrel_${name} SHARED)
    target_include_directories(tambrel_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    _tambrel_begin_product_target(tambrel_${name})
endfunction()

# tambrel_executable(<name> [QUICK] [LINKS ...]): the program bin/<name>.
function(tambrel_executable name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QUICK" "" "LINKS")
    add_executable(${name})
    _tambrel_begin_product_target(${name})
endfunction()

# tambrel_test_support(<name> [QUICK] [LINKS ...] [PRIVATE_LINKS ...]): the fixture library <name>_support.
function(tambrel_test_support name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QUICK" "" "LINKS;PRIVATE_LINKS")
    add_library(${name}_support STATIC)
    _tambrel_begin_test_target(${name}_support)
endfunction()

# tambrel_tests(<folder> [QUICK] [OWN_MAIN] [RESOURCE_LOCK name] [LINKS ...]): the program <folder>_tests, its tests
# labelled <folder>. Without OWN_MAIN they run in a QCoreApplication. RESOURCE_LOCK runs them one at a time with every
# other test that takes the same lock, for a service of the machine that they share.
function(tambrel_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QUICK;OWN_MAIN" "RESOURCE_LOCK" "LINKS")
    add_executable(${folder}_tests)
    _tambrel_begin_test_target(${folder}_tests)
    target_link_libraries(${folder}_tests PRIVATE core_support)
    if(NOT arg_OWN_MAIN)
        target_link_libraries(${folder}_tests PRIVATE main_support)
    endif()
    set(lock)
    if(arg_RESOURCE_LOCK)
        set(lock RESOURCE_LOCK ${arg_RESOURCE_LOCK})
    endif()
    # Unoptimized and under the sanitizers, a test that drives a window key by key runs some fifteen times slower.
    set(timeout 180)
    if(CMAKE_BUILD_TYPE STREQUAL "Sanitize")
        set(timeout 420)
    endif()
    # No test reaches the desktop's session bus, whose services keep what a test registers there, such as the user's
    # service manager a client's background timer: a test that needs a bus starts its own.
    gtest_discover_tests(${folder}_tests
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${folder} TIMEOUT ${timeout} ${lock}
                   ENVIRONMENT "DBUS_SESSION_BUS_ADDRESS=unix:path=${CMAKE_BINARY_DIR}/no-session-bus")
endfunction()

# tambrel_benchmarks(<folder> [QUICK] [LINKS ...]): the program <folder>_benchmarks, which ./dev bench runs. QUICK
# benchmarks show views, in a GUI application on the software renderer.
function(tambrel_benchmarks folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QUICK" "" "LINKS")
    add_executable(${folder}_benchmarks)
    _tambrel_begin_product_target(${folder}_benchmarks)
    if(arg_QUICK)
        target_link_libraries(${folder}_benchmarks PRIVATE benchmark_window_main)
    else()
        target_link_libraries(${folder}_benchmarks PRIVATE benchmark_main)
    endif()
    add_dependencies(benchmarks ${folder}_benchmarks)
endfunction()

# tambrel_sources(<file>...): adds files to the target that this folder, or the nearest one above it, declared.
# A header is listed only when it has no .cpp file.
function(tambrel_sources)
    target_sources(${TAMBREL_TARGET} PRIVATE ${ARGN})
    # AUTOMOC watches only the folder that declared the target, and would miss a class that a subfolder adds.
    get_target_property(folder ${TAMBREL_TARGET} BINARY_DIR)
    set(moc_stamp "${folder}/${TAMBREL_TARGET}_autogen/timestamp")
    if("${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${moc_stamp}")
        file(REMOVE "${moc_stamp}")
    endif()
endfunction()
