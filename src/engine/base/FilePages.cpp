#include "engine/base/FilePages.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifdef __linux__
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace Tarvo {

#ifdef __linux__

namespace {

/// Of a page in /proc/self/pagemap: in memory, swapped out, and a page of a file rather than one of this process's own.
constexpr std::uint64_t PRESENT = 1ULL << 63;
constexpr std::uint64_t SWAPPED = 1ULL << 62;
constexpr std::uint64_t FILE_PAGE = 1ULL << 61;

/// The bytes of the range that are in memory, or -1 if a page of it was written and so exists nowhere else: a
/// relocated pointer of a library, or a debugger's breakpoint.
long residentFileBytes(int pageTable, std::uintptr_t from, std::uintptr_t to, long pageSize) {
    std::vector<std::uint64_t> pages((to - from) / pageSize);
    const auto bytes = static_cast<ssize_t>(pages.size() * sizeof(std::uint64_t));
    if (pread(pageTable, pages.data(), bytes, static_cast<off_t>(from / pageSize * sizeof(std::uint64_t))) != bytes)
        return -1;
    long resident = 0;
    for (const std::uint64_t page : pages) {
        if ((page & SWAPPED) || ((page & PRESENT) && !(page & FILE_PAGE)))
            return -1;
        resident += page & PRESENT ? pageSize : 0;
    }
    return resident;
}

} // namespace

long ReleaseFilePages() {
    const int pageTable = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (pageTable < 0)
        return 0;
    const long pageSize = sysconf(_SC_PAGESIZE);
    long released = 0;
    std::ifstream mappings("/proc/self/maps");
    // Each line is a mapping's range, permissions, offset, device, inode and path.
    for (std::string line; std::getline(mappings, line);) {
        std::istringstream words(line);
        std::uintptr_t from = 0;
        std::uintptr_t to = 0;
        char dash = 0;
        std::string permissions;
        std::string offset;
        std::string device;
        std::string inode;
        words >> std::hex >> from >> dash >> to >> permissions >> offset >> device >> inode;
        if (!permissions.starts_with("r-") || !permissions.ends_with('p') || inode == "0")
            continue;
        const long resident = residentFileBytes(pageTable, from, to, pageSize);
        if (resident > 0 && madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED) == 0)
            released += resident;
    }
    close(pageTable);
    return released;
}

long ResidentFileBytes() {
    // The size, the resident pages and those of them that are shared: of files, or shared memory.
    std::ifstream counts("/proc/self/statm");
    long size = 0;
    long resident = 0;
    long shared = 0;
    if (!(counts >> size >> resident >> shared))
        return 0;
    return shared * sysconf(_SC_PAGESIZE);
}

#else

long ReleaseFilePages() {
    return 0;
}

long ResidentFileBytes() {
    return 0;
}

#endif

} // namespace Tarvo
