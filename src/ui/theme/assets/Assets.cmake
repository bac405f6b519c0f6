# Generates the icons, the fonts and Icon.h, and embeds them together with the artwork.

# Debian's own interpreter comes first: it is the one that sees python3-fonttools.
find_program(TAMBREL_PYTHON python3 HINTS /usr/bin REQUIRED)
find_path(TAMBREL_TEXT_FONTS Inter-Medium.otf PATHS /usr/share/fonts/opentype/inter REQUIRED)

set(generator "${PROJECT_SOURCE_DIR}/tools/assets")
set(generated "${CMAKE_CURRENT_BINARY_DIR}/generated")
set(generated_code "${generated}/ui/theme/icons/Icon.h" "${generated}/ui/theme/icons/IconTable.inc")
file(GLOB_RECURSE inputs CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.svg" "${CMAKE_CURRENT_LIST_DIR}/*.txt"
    "${generator}/*.py" "${generator}/*.in")

add_custom_command(
    OUTPUT "${generated}/Assets.cpp" ${generated_code}
    COMMAND "${TAMBREL_PYTHON}" -B "${generator}/generate.py" --assets "${CMAKE_CURRENT_LIST_DIR}"
        --node-modules "${PROJECT_SOURCE_DIR}/node_modules" --text-fonts "${TAMBREL_TEXT_FONTS}" --output "${generated}"
    # Uncompressed, so that the fonts are used where they lie. Format 1 has no file dates to defeat the compiler cache.
    COMMAND Qt6::rcc --name ThemeAssets --no-compress --format-version 1
        --output "${generated}/Assets.cpp" "${generated}/Assets.qrc"
    DEPENDS ${inputs} "${PROJECT_SOURCE_DIR}/package-lock.json"
    COMMENT "Generating icons and fonts"
    VERBATIM)
set_source_files_properties("${generated}/Assets.cpp" PROPERTIES SKIP_AUTOGEN ON SKIP_PRECOMPILE_HEADERS ON)

tambrel_sources("${generated}/Assets.cpp" ${generated_code})
target_include_directories(tambrel_theme PUBLIC "${generated}")
