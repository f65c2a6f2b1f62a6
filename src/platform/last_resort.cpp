/*
 * Turns an exception that leaves the run into a message and a failure status; only a standard
 * exception has a text to print.
 */
#include "platform/last_resort.hpp"

#include <cstdio>
#include <exception>

#include "platform/base/exit_status.hpp"

namespace hydro {

int withLastResort(const std::function<int()>& run) {
  try {
    return run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "hydrodesign: %s\n", e.what());
  } catch (...) {
    std::fputs("hydrodesign: the run ended on an unknown fault\n", stderr);
  }
  return kExitFault;
}

}  // namespace hydro
