/*
 * Runs the real server as a child process that tests can freeze, kill and restart, learning its
 * port from the first line it prints.
 */
#include "support/BackendProcess.h"

#include "engine/scene/Engine.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Tarvo {

BackendProcess::BackendProcess(std::filesystem::path database) : database(std::move(database)) {
    Restart();
}

void BackendProcess::Freeze() const {
    if (process > 0 && kill(process, SIGSTOP) == 0)
        waitpid(process, nullptr, WUNTRACED);
}

void BackendProcess::Kill() {
    if (process > 0 && kill(process, SIGKILL) == 0)
        waitpid(process, nullptr, 0);
    // Zero makes a repeated Kill() do nothing.
    process = 0;
}

void BackendProcess::Restart(int clockShiftHours) {
    Kill();
    const std::string program = EngineOptions::ProgramFolder() / "tarvo-backend";
    const std::string address = "127.0.0.1:" + port;
    const std::string shift = "--shift-clock=" + std::to_string(clockShiftHours);
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("Cannot make a pipe");

    process = fork();
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL); // A test that crashes leaves no server behind.
        dup2(output[1], STDOUT_FILENO);
        execl(program.c_str(), program.c_str(), "--db", database.c_str(), "--listen", address.c_str(), shift.c_str(),
              nullptr);
        _exit(EXIT_FAILURE);
    }
    // With the parent's copy of the write end still open, the read below would block for good if
    // the child died before printing its line.
    close(output[1]);
    std::string line;
    for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';)
        line += c;
    close(output[0]);
    if (!line.starts_with("Listening on "))
        throw std::runtime_error(program + " did not start");
    // The first start asks for port 0 and the system picks a free one; keeping it lets a restart
    // use the same address.
    port = line.substr(line.rfind(':') + 1);
}

} // namespace Tarvo
