#include "platform/last_resort.hpp"

#include <exception>
#include <iostream>

#include "platform/base/exit_status.hpp"

namespace hydro {

int withLastResort(const std::function<int()>& run) {
  try {
    return run();
  } catch (const std::exception& e) {
    std::cerr << "hydrodesign: " << e.what() << "\n";
  } catch (...) {
    std::cerr << "hydrodesign: the run ended on an unknown fault\n";
  }
  return kExitFault;
}

}  // namespace hydro
