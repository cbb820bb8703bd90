target_link_libraries(${target} PRIVATE tarvo_runner)
