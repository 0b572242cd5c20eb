#pragma once
// Looking at a path before opening it. Opening a FIFO waits for its other end, and a device or
// a socket is no file to keep data in: every file the game reads or writes is checked to be a
// regular file (a link to one counts) or absent, by looking at it without opening it.
#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>

namespace engine {

// Empty when the path names a regular file or nothing; otherwise why it may not be opened, as
// "is a FIFO", "is a directory" or "cannot be looked at (Permission denied)".
std::string NotARegularFile(const std::filesystem::path& path);

// A whole file read at once, after the check above.
struct FileText {
    enum class Status { Read, Absent, Refused, TooLarge, Failed };
    Status status = Status::Absent;
    std::string text;   // when Read
    std::string error;  // why, for Refused, TooLarge and Failed
};
FileText ReadFileText(const std::filesystem::path& path, size_t maxBytes = std::numeric_limits<size_t>::max());

}  // namespace engine
