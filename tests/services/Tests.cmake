# The tests use the game's own wiring and settings.
target_link_libraries(${target} PRIVATE tarvo_app)
add_dependencies(${target} tarvo-backend)
