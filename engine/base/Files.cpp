/*
 * Reads a whole file into memory, but only after stat has shown the path to be a regular file or
 * absent. The open descriptor is checked once more with fstat, so the verdict concerns the file
 * that is read and not just its name. Data goes through a stack buffer into the result, with the
 * byte limit applied to the reported size and again to each chunk. Failures come back as a status
 * with a phrase that reads on after a path.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Str.h"

namespace engine {
namespace {
std::string Problem(mode_t mode) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return "is a directory";
    if (S_ISFIFO(mode)) return "is a FIFO";
    if (S_ISSOCK(mode)) return "is a socket";
    if (S_ISCHR(mode)) return "is a character device";
    if (S_ISBLK(mode)) return "is a block device";
    return "is not a regular file";
}
}  // namespace

std::string NotARegularFile(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) return Problem(info.st_mode);
    // Nothing exists under the path in either case: ENOTDIR means that a parent in it is no
    // directory.
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return Str("cannot be looked at (", std::strerror(errno), ")");
}

FileText ReadFileText(const std::filesystem::path& path, size_t maxBytes) {
    FileText out;
    auto fail = [&](FileText::Status status, std::string why) {
        out.status = status;
        out.error = std::move(why);
        // Drops what was read so far, so a failed read never hands out part of a file.
        out.text.clear();
        return out;
    };
    if (std::string problem = NotARegularFile(path); !problem.empty()) return fail(FileText::Status::Refused, problem);
    // Non-blocking and checked again once open: the path may have changed since it was looked at.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // The default status, Absent, stands.
        if (errno == ENOENT) return out;
        return fail(FileText::Status::Failed, Str("cannot be opened (", std::strerror(errno), ")"));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(FileText::Status::Refused, Problem(info.st_mode));
    }
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        ::close(fd);
        return fail(FileText::Status::TooLarge, Str("is ", info.st_size, " bytes, over the limit of ", maxBytes));
    }
    out.text.reserve(static_cast<size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Kept before close, which may overwrite errno.
            int error = errno;
            ::close(fd);
            return fail(FileText::Status::Failed, Str("cannot be read (", std::strerror(error), ")"));
        }
        if (n == 0) break;
        // The text never outgrows maxBytes, so the subtraction cannot wrap: with a limit of 10 and
        // 8 bytes held, a chunk of 3 is over the 2 left.
        if (static_cast<size_t>(n) > maxBytes - out.text.size()) {  // it grew while being read
            ::close(fd);
            return fail(FileText::Status::TooLarge, Str("is over the limit of ", maxBytes, " bytes"));
        }
        out.text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    out.status = FileText::Status::Read;
    return out;
}

}  // namespace engine
