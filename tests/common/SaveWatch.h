#pragma once
// Counts the editor's saves of the player in a folder: each save renames a new file over the copy.
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "data/UserData.h"

namespace test {

class SaveWatch {
public:
    explicit SaveWatch(const std::filesystem::path& dir) : fd_(inotify_init1(IN_NONBLOCK)) {
        if (fd_ >= 0) inotify_add_watch(fd_, dir.c_str(), IN_MOVED_TO);
    }
    ~SaveWatch() {
        if (fd_ >= 0) ::close(fd_);
    }
    SaveWatch(const SaveWatch&) = delete;
    SaveWatch& operator=(const SaveWatch&) = delete;

    bool Ok() const { return fd_ >= 0; }
    int Saves() {
        alignas(inotify_event) char buf[4096];
        for (ssize_t n; (n = ::read(fd_, buf, sizeof buf)) > 0;)
            for (char* p = buf; p < buf + n;) {
                auto* e = reinterpret_cast<inotify_event*>(p);
                saves_ += e->len > 0 && std::string(e->name) == UserData::DevFileName;
                p += sizeof(inotify_event) + e->len;
            }
        return saves_;
    }

private:
    int fd_;
    int saves_ = 0;
};

}  // namespace test
