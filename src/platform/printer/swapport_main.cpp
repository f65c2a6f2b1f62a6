// swapport: exchanges the two printer ports of the running hydrodesign until it is run again.
// The program hands its port table to its child processes through HYDRODESIGN_PORTS.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/printer/port_table.hpp"

int main(int argc, char**) {
  if (argc > 1) {
    std::fprintf(stderr, "usage: swapport (takes no arguments)\n");
    return 2;
  }
  const char* path = std::getenv(hydro::kPortTableVariable);
  if (!path || !*path) {
    std::fprintf(stderr, "swapport: %s is not set: run me from hydrodesign\n",
                 hydro::kPortTableVariable);
    return 2;
  }
  if (auto error = hydro::swapPorts(path)) {
    std::fprintf(stderr, "swapport: %s\n", error->c_str());
    return 1;
  }
  return 0;
}
