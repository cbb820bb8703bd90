/*
 * Starts other programs as processes of their own, handing them their arguments as a list.
 */
#include "engine/host/Desktop.h"

#include "engine/base/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>
#include <vector>

namespace Tarvo::Desktop {
namespace {

bool launch(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    // The array must end in null. Its pointers lead into `command`, which therefore has to live
    // until the spawn returns.
    arguments.push_back(nullptr);

    // A browser outlives the game, and must not inherit the lock on the data folder.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure) {
        Log::Warning("Cannot run {}: {}", command.front(), std::strerror(failure));
        return false;
    }
    // The wait keeps the ended child from staying behind as a zombie. True means only that the
    // program was started.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace

bool OpenUrl(const std::string& url) {
    // A leading dash would be read as an option.
    return !url.starts_with('-') && launch({"xdg-open", url});
}

void ShowNotification(const std::string& title, const std::string& body) {
    // After the two dashes, a title that starts with one is still text.
    launch({"notify-send", "--", title, body});
}

} // namespace Tarvo::Desktop
