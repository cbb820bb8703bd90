#pragma once

namespace Tarvo {

/// Gives back to the system the pages of files that are mapped read-only and were never copied for writing: above all
/// the shared libraries' code, constant data and the tables that the loader reads once, such as their relocations and
/// symbols. What is still needed comes back from the system's file cache on first use, as it was. Returns the bytes
/// that were resident in those mappings; does nothing, and returns 0, where the system cannot tell them.
long ReleaseFilePages();
/// The bytes of mapped files and shared memory that are resident in this process, as the system counts them: cheap
/// to read, to tell when a release is worth its cost. 0 where the system cannot tell them.
long ResidentFileBytes();

} // namespace Tarvo
