# The road's segments are the runner framework's runnable segments.
target_link_libraries(${target} PRIVATE tarvo_runner)
