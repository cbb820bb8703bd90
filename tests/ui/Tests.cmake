# The monitor reads the real segment database and follows the real mode switch.
target_link_libraries(${target} PRIVATE tarvo_content tarvo_services)
