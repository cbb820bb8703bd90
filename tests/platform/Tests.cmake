add_dependencies(${target} tarvo-backend)
target_link_libraries(${target} PRIVATE PkgConfig::platform_packages)
