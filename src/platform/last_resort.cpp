/*
 * Turns an exception that escapes the given function into one line on stderr and a fault status,
 * passing a normal return through unchanged.
 */
#include "platform/last_resort.hpp"

#include <cstdio>
#include <exception>

#include "platform/base/exit_status.hpp"

namespace hydro {

int withLastResort(const std::function<int()>& run, const char* prefix) {
  try {
    return run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s%s\n", prefix, e.what());
  } catch (...) {
    std::fprintf(stderr, "%sthe run ended on an unknown fault\n", prefix);
  }
  return kExitFault;
}

}  // namespace hydro
