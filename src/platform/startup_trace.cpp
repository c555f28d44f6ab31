// Start-up timestamps behind PURLO_STARTUP_TRACE (see startup_trace.h).
#include "platform/startup_trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace purlo {

void startupMark(const char* what) {
    // The environment is read at the first mark alone, so setting the variable later in the run
    // changes nothing.
    static const bool on = std::getenv("PURLO_STARTUP_TRACE") != nullptr;
    if (!on) return;
    // Wall-clock time, so that stamps compare with ones taken outside the process.
    const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    std::fprintf(stderr, "startup %lld %s\n", ns, what);
}

}  // namespace purlo
