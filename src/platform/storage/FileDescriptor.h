/*
 * Closes a held descriptor once: it can be moved between objects but not copied, and a moved-from
 * object holds -1, which the destructor skips.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace Tarvo {

/// Owns an open file; false when the open failed.
class FileDescriptor {
public:
    explicit FileDescriptor(int number = -1) : number(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    // Swapping with the by-value argument leaves the old descriptor in `other`, which closes it on
    // return.
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
    ~FileDescriptor() {
        if (number >= 0)
            ::close(number);
    }

    explicit operator bool() const { return number >= 0; }
    int Number() const { return number; }

private:
    int number;
};

} // namespace Tarvo
