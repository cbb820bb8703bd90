/*
 * Checks that releasing file pages drops those that were read from a file and keeps those the
 * process has written. The same file is mapped twice, one mapping is read and the other written,
 * and the kernel's page table tells which pages are in memory before and after.
 */
#include "engine/base/FilePages.h"

#include "engine/base/TemporaryFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <vector>

namespace Tarvo {
namespace {

constexpr size_t PAGES = 16;

/// How many of the mapping's pages are in this process's memory, as its page table tells.
size_t residentPages(const std::uint8_t* start, size_t pageSize) {
    const int table = open("/proc/self/pagemap", O_RDONLY);
    std::vector<std::uint64_t> entries(PAGES);
    // The table has one 64-bit entry for each virtual page, so with 4096-byte pages address 0x5000
    // is entry 5, at offset 40.
    const off_t at = static_cast<off_t>(reinterpret_cast<std::uintptr_t>(start) / pageSize * sizeof(std::uint64_t));
    EXPECT_EQ(pread(table, entries.data(), entries.size() * sizeof(std::uint64_t), at),
              static_cast<ssize_t>(entries.size() * sizeof(std::uint64_t)));
    close(table);
    return static_cast<size_t>(std::ranges::count_if(entries, [](std::uint64_t entry) { return entry >> 63; }));
}

TEST(ReleaseFilePages, DropsPagesReadFromAFileAndKeepsThoseWrittenSinceWhicheverWayTheyAreMapped) {
    // ResidentFileBytes counts the pages read from the file, and no longer those released.
    const TemporaryFolder folder;
    const size_t pageSize = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const std::vector<char> contents(PAGES * pageSize, 'f');
    std::ofstream(folder.Path() / "pages", std::ios::binary).write(contents.data(), std::ssize(contents));
    const int file = open((folder.Path() / "pages").c_str(), O_RDONLY);
    ASSERT_GE(file, 0);
    const auto map = [&] {
        // A private mapping may be writable though the file is open for reading, as a write goes
        // to a copy of the page.
        void* start = mmap(nullptr, contents.size(), PROT_READ | PROT_WRITE, MAP_PRIVATE, file, 0);
        EXPECT_NE(start, MAP_FAILED);
        return static_cast<std::uint8_t*>(start);
    };
    // As the loader leaves a library's code, and its relocated pointers.
    std::uint8_t* read = map();
    std::uint8_t* written = map();
    const long filesBefore = ResidentFileBytes();
    int sum = 0;
    for (size_t page = 0; page < PAGES; ++page) {
        // One access brings a page in: a read maps the file's page, a write makes a private copy.
        // The sum is checked below, so the reads are really made.
        sum += read[page * pageSize];
        written[page * pageSize] = 'w';
    }
    EXPECT_EQ(sum, 'f' * static_cast<int>(PAGES));
    mprotect(read, contents.size(), PROT_READ);
    mprotect(written, contents.size(), PROT_READ);
    ASSERT_EQ(residentPages(read, pageSize), PAGES);
    const long filesRead = ResidentFileBytes();
    EXPECT_GE(filesRead - filesBefore, static_cast<long>(PAGES * pageSize));

    EXPECT_GE(ReleaseFilePages(), static_cast<long>(PAGES * pageSize));
    EXPECT_LE(ResidentFileBytes(), filesRead - static_cast<long>(PAGES * pageSize));
    EXPECT_EQ(residentPages(read, pageSize), 0U);
    EXPECT_EQ(residentPages(written, pageSize), PAGES);
    for (size_t page = 0; page < PAGES; ++page) {
        // Touching a released page reads it from the file again, so this comes after the counts. A
        // written page dropped likewise would give f instead of w.
        EXPECT_EQ(read[page * pageSize + 1], 'f');
        EXPECT_EQ(written[page * pageSize], 'w');
    }
    munmap(read, contents.size());
    munmap(written, contents.size());
    close(file);
}

} // namespace
} // namespace Tarvo
