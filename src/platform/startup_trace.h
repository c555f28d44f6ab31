// Start-up timestamps for measuring: with PURLO_STARTUP_TRACE set in the
// environment, each mark prints "startup <unix ns> <what>" on standard error,
// so that a measuring script can tell where the time from starting the
// process to the first frame goes (bench/window_figures.sh). Without it a
// mark costs one test of a flag.
#pragma once

namespace purlo {

void startupMark(const char* what);

}  // namespace purlo
