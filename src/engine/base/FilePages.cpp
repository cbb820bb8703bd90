#include "engine/base/FilePages.h"

#include <fstream>
#include <sstream>
#include <string>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace Tarvo {

long ReleaseFilePages() {
#ifdef __linux__
    std::ifstream mappings("/proc/self/smaps");
    unsigned long from = 0;
    unsigned long to = 0;
    bool isReadOnlyFile = false;
    long resident = 0;
    long released = 0;
    for (std::string line; std::getline(mappings, line);) {
        std::istringstream words(line);
        std::string field;
        words >> field;
        if (field.empty())
            continue;
        if (field.back() != ':') {
            // A mapping: its range, permissions, offset, device, inode and path; lines of its counts follow.
            std::string permissions;
            std::string offset;
            std::string device;
            std::string inode;
            words >> permissions >> offset >> device >> inode;
            const size_t dash = field.find('-');
            from = std::stoul(field.substr(0, dash), nullptr, 16);
            to = std::stoul(field.substr(dash + 1), nullptr, 16);
            isReadOnlyFile = permissions.starts_with("r-") && permissions.ends_with('p') && inode != "0";
            continue;
        }
        long kibibytes = 0;
        words >> kibibytes;
        if (field == "Rss:")
            resident = kibibytes * 1024;
        // A private page that was written (a relocated pointer, a debugger's breakpoint) exists nowhere else, so a
        // mapping that holds one is left whole. The others read the same from the file again.
        else if (field == "Anonymous:" && isReadOnlyFile && kibibytes == 0 && resident > 0 &&
                 madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED) == 0)
            released += resident;
    }
    return released;
#else
    return 0;
#endif
}

} // namespace Tarvo
