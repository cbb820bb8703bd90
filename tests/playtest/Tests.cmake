target_compile_definitions(${target} PRIVATE TARVO_PLAYTEST_PARTS="${CMAKE_CURRENT_SOURCE_DIR}/playtests/parts")
target_link_libraries(${target} PRIVATE PkgConfig::platform_packages)
