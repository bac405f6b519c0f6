#include "packages/FlushedFiles.h"

#include <QFile>

#include <dlfcn.h>
#include <sys/stat.h>

#include <mutex>
#include <set>

namespace Korvid {

struct FlushedFiles::State {
    std::mutex Mutex;
    /// Device and inode, which a rename keeps.
    std::set<std::pair<dev_t, ino_t>> Flushed;
};

namespace {

std::mutex watcherMutex;
FlushedFiles::State* watcher = nullptr;

void Note(int descriptor) {
    struct stat status{};
    if (::fstat(descriptor, &status) != 0)
        return;
    const std::lock_guard lock(watcherMutex);
    if (watcher) {
        const std::lock_guard files(watcher->Mutex);
        watcher->Flushed.emplace(status.st_dev, status.st_ino);
    }
}

template <class Function>
Function Real(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

FlushedFiles::FlushedFiles() : state_(std::make_unique<State>()) {
    const std::lock_guard lock(watcherMutex);
    watcher = state_.get();
}

FlushedFiles::~FlushedFiles() {
    const std::lock_guard lock(watcherMutex);
    watcher = nullptr;
}

bool FlushedFiles::WasFlushed(const QString& path) const {
    struct stat status{};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    const std::lock_guard lock(state_->Mutex);
    return state_->Flushed.contains({status.st_dev, status.st_ino});
}

} // namespace Korvid

// They stand in for the C library's in this test program, for the code under test and the libraries alike.
extern "C" int fsync(int descriptor) {
    static const auto real = Korvid::Real<int (*)(int)>("fsync");
    Korvid::Note(descriptor);
    return real(descriptor);
}

extern "C" int fdatasync(int descriptor) {
    static const auto real = Korvid::Real<int (*)(int)>("fdatasync");
    Korvid::Note(descriptor);
    return real(descriptor);
}
