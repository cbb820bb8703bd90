# Programs look for assets next to their bin/ folder: ours in assets/, those from Debian packages in packaged/.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

function(tarvo_package_files pattern package destination)
    file(GLOB files ${pattern})
    if(NOT files)
        message(FATAL_ERROR "The package ${package} is missing. Run ./play or ./check, which install it.")
    endif()
    file(COPY ${files} DESTINATION ${PROJECT_BINARY_DIR}/packaged/${destination} FOLLOW_SYMLINK_CHAIN)
endfunction()

tarvo_package_files(/usr/share/fonts/opentype/lemonada/*.otf fonts-lemonada fonts)
# The game reads OpenType files by one name; TrueType outlines are OpenType too.
tarvo_package_files(/usr/share/fonts/truetype/noto/NotoKufiArabic-Bold.ttf fonts-noto-core fonts)
file(RENAME ${PROJECT_BINARY_DIR}/packaged/fonts/NotoKufiArabic-Bold.ttf ${PROJECT_BINARY_DIR}/packaged/fonts/NotoKufiArabic-Bold.otf)
# The Kufi face has no punctuation: this one draws it upright, in Arabic text, where the Latin face's leans.
tarvo_package_files(/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf fonts-noto-core fonts)
file(RENAME ${PROJECT_BINARY_DIR}/packaged/fonts/NotoSansArabic-Bold.ttf ${PROJECT_BINARY_DIR}/packaged/fonts/NotoSansArabic-Bold.otf)
tarvo_package_files(/usr/share/flags/countries/16x11/??.png famfamfam-flag-png pictures/countries)
