#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Tarvo {

class DataFolder;
struct PlatformOptions;

/// The road to the backend. `Probe` and `Exchange` block, and run on a worker thread, one call at a time.
class BackendTransport {
public:
    /// Null for the offline backend. Throws `std::invalid_argument` for a malformed address.
    static std::unique_ptr<BackendTransport> Make(const PlatformOptions& options, const DataFolder& folder);

    virtual ~BackendTransport() = default;

    /// Tells whether the backend is there. A silent probe sends it nothing.
    virtual bool Probe(bool silent) = 0;

    /// Nothing when no answer came. `now` is the device's time; a remote backend goes by its own.
    virtual std::optional<std::string> Exchange(std::string request, std::int64_t now) = 0;

    /// From the main thread, at quit: cuts short the call under way if that could take long.
    virtual void Abandon() {}

    /// Between calls: whether a database was found damaged and set aside since the last time this was asked.
    /// The one begun in its place knows nothing of the player.
    virtual bool TakeSetAside() { return false; }
};

} // namespace Tarvo
