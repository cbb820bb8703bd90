/*
 * Creates a uniquely named folder in the system's temporary directory and deletes it on
 * destruction, ignoring errors.
 */
#include "engine/base/TemporaryFolder.h"

#include <cstdlib>

namespace Tarvo {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tarvo-XXXXXX";
    // Overwrites the X's in place.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace Tarvo
