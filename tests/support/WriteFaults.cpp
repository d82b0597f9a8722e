/*
 * Defines the file-changing system calls anew in the test program, so that calls which bind to
 * these names can be made to fail or to end the process at a chosen point. Each wrapper hands the
 * real call to WriteFault::pass, which counts it against the fault in current and decides whether
 * it goes through. Without a fault the wrappers only forward.
 */
#include "support/WriteFaults.h"

#include <dlfcn.h>
#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <utility>

// The headers that declare the functions below are left out, for they differ in what they promise about exceptions.
extern "C" int raise(int signal);

namespace {

constexpr int kKillSignal = 9;
constexpr int kLastStandardStream = 2;

// Each thread has its own, so calls from threads other than the one that made the fault are
// neither counted nor struck.
thread_local WriteFault* current = nullptr;

template <class Function>
Function* systemCall(const char* name) {
    // RTLD_NEXT finds the definition that comes after this one. Calling the function by its name
    // would lead back into the wrapper without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

template <class... Arguments>
int change(const char* name, Arguments... arguments) {
    // The flag is ignored, for these calls have no half: KillMidway carries them out whole before
    // the kill.
    return WriteFault::pass([=](bool) { return systemCall<int(Arguments...)>(name)(arguments...); });
}

template <class... Offset>
ssize_t writeBytes(const char* name, int file, const void* bytes, std::size_t count, Offset... offset) {
    const auto call = [=](bool isTorn) {
        const auto real = systemCall<ssize_t(int, const void*, std::size_t, Offset...)>(name);
        // A torn write puts down the first half: 2048 of 4096 bytes.
        return real(file, bytes, isTorn ? count / 2 : count, offset...);
    };
    // Output to the standard streams is not counted, so a printed line does not shift the
    // numbering.
    return file <= kLastStandardStream ? call(false) : WriteFault::pass(call);
}

}  // namespace

WriteFault::WriteFault(Kind kind, int number, std::function<void()> beforeKill)
    : kind_(kind), number_(number), beforeKill_(std::move(beforeKill)) {
    // One fault at a time for a thread: a second takes the first one's place, and the end of
    // either clears current.
    current = this;
}

WriteFault::~WriteFault() {
    current = nullptr;
}

template <class Call>
auto WriteFault::pass(Call call) -> decltype(call(false)) {
    // With number 3, calls 1 and 2 go through and the third is struck. FailOnce lets the fourth
    // and later ones pass again; a kind that neither kills nor is FailOnce goes on failing.
    if (!current || ++current->calls_ < current->number_) return call(false);
    const Kind kind = current->kind_;
    if (kind == Kind::FailOnce && current->calls_ > current->number_) return call(false);
    if (kind == Kind::KillMidway) call(true);
    if (kind == Kind::KillMidway || kind == Kind::KillBefore) {
        // Its last steps are neither counted nor struck.
        if (const auto beforeKill = std::exchange(current, nullptr)->beforeKill_) beforeKill();
        // Signal 9 cannot be caught, so no destructor runs and no buffer is flushed, as in a
        // sudden death of the app.
        raise(kKillSignal);
    }
    // Reports failure as the real calls do, with -1 and errno, and nothing has been carried out.
    errno = EIO;
    return -1;
}

// clang-format off
extern "C" {
ssize_t write(int file, const void* bytes, size_t count) { return writeBytes("write", file, bytes, count); }
ssize_t pwrite(int file, const void* bytes, size_t count, off_t at) { return writeBytes("pwrite", file, bytes, count, at); }
// The names with 64 are separate symbols, and a library may be bound to either form, so both are
// covered.
ssize_t pwrite64(int file, const void* bytes, size_t count, off64_t at) { return writeBytes("pwrite64", file, bytes, count, at); }
int fsync(int file) { return change("fsync", file); }
int fdatasync(int file) { return change("fdatasync", file); }
int ftruncate(int file, off_t size) { return change("ftruncate", file, size); }
int ftruncate64(int file, off64_t size) { return change("ftruncate64", file, size); }
int mkdir(const char* path, mode_t mode) { return change("mkdir", path, mode); }
int rename(const char* from, const char* to) { return change("rename", from, to); }
int remove(const char* path) { return change("remove", path); }
int unlink(const char* path) { return change("unlink", path); }
int unlinkat(int folder, const char* path, int flags) { return change("unlinkat", folder, path, flags); }
}
// clang-format on
