# The monitor reads the real segment database and follows the real mode switch; the log panel is also read in the
# whole game, played by the scripted player.
target_link_libraries(${target} PRIVATE tarvo_content tarvo_services tarvo_playtest)
target_compile_definitions(${target} PRIVATE TARVO_PLAYTEST_PARTS="${PROJECT_SOURCE_DIR}/tests/playtests/parts"
    TARVO_RUNNER_ASSETS="${PROJECT_SOURCE_DIR}/assets/runner")
