#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace Tarvo {

/// A real `tarvo-backend` on a free loopback port. The test's program must depend on that target.
class BackendProcess {
public:
    /// Starts it, and waits until it listens.
    explicit BackendProcess(std::filesystem::path database);
    ~BackendProcess() { Kill(); }
    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + port; }

    /// Stops it from answering, with its port still open.
    void Freeze() const;
    /// With no chance to clean up.
    void Kill();
    /// On the same port and database.
    void Restart(int clockShiftHours = 0);

private:
    std::filesystem::path database;
    std::string port = "0";
    pid_t process = 0;
};

} // namespace Tarvo
