/*
 * Writes a run's events as JSON, one object a line, with a lock that keeps lines from different
 * threads whole.
 */
#include "playtest/Trace.h"

#include <fmt/format.h>

namespace Tarvo {

Trace::Trace(const std::filesystem::path& path) {
    if (path.empty())
        return;
    file.open(path);
    if (!file)
        throw std::runtime_error("Cannot write " + path.string());
}

void Trace::Write(std::string_view kind, std::string_view name, std::string_view source, std::string_view data) {
    if (!IsOn())
        return;
    const std::scoped_lock guard(lock);
    // Name and source are escaped here, but kind and data go in as given, so they must already fit
    // into JSON.
    file << fmt::format(R"({{"frame":{},"kind":"{}","name":{},"source":{}{}{}}})", frame.load(), kind,
                        Data(name).ToJson(), Data(source).ToJson(), data.empty() ? "" : R"(,"data":)", data)
         << '\n';
}

void Trace::Flush() {
    const std::scoped_lock guard(lock);
    file.flush();
}

} // namespace Tarvo
