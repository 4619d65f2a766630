#include "AllocationCount.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

std::atomic<bool> watching{false};
thread_local bool watchedThread = false;
thread_local bool classifying = false;  // the stack walk's own allocations are not counted
std::uint64_t own = 0, driver = 0;

// Whether a library of the GL stack (libepoxy's dispatch, libGL, Mesa's driver, LLVM) is on the
// calling stack.
bool FromDriver() {
    void* frames[48];
    const int depth = backtrace(frames, 48);
    for (int i = 0; i < depth; ++i) {
        Dl_info info;
        if (!dladdr(frames[i], &info) || !info.dli_fname) continue;
        for (const char* library :
             {"libGL", "libGLX", "libepoxy", "_dri.so", "libgallium", "libLLVM", "libglapi"})
            if (std::strstr(info.dli_fname, library)) return true;
    }
    return false;
}

void Count() {
    if (!watching.load(std::memory_order_relaxed) || !watchedThread || classifying) return;
    classifying = true;
    ++(FromDriver() ? driver : own);
    classifying = false;
}

}  // namespace

void AllocationCount::Watch() {
    watchedThread = true;
    watching = true;
}

void AllocationCount::StopWatching() { watching = false; }

std::uint64_t AllocationCount::own() { return ::own; }

std::uint64_t AllocationCount::driver() { return ::driver; }

// The array forms and the sized deletes fall back on these.
void* operator new(std::size_t size) {
    Count();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
