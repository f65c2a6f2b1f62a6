// The outermost guard of a run: whatever escapes it becomes a line on standard error and
// status 1, so that no run ends in an abort.
#pragma once

#include <functional>

namespace hydro {

// Runs `run` and returns its exit status, or kExitFault with the escaped fault reported on a
// line that begins with `prefix`.
int withLastResort(const std::function<int()>& run, const char* prefix = "hydrodesign: ");

}  // namespace hydro
