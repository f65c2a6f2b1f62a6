// The key-script parser over arbitrary scripts: it yields keys whose arrival times never go
// back, or refuses the script with its own error.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/keyboard/key_script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  std::vector<hydro::ScriptedKey> keys;
  try {
    keys = hydro::parseKeyScript(script);
  } catch (const hydro::KeyScriptError& e) {
    if (e.message.empty()) {
      std::fprintf(stderr, "a refused script gave no reason\n");
      std::abort();
    }
    return 0;
  }
  double previous = 0;
  for (const hydro::ScriptedKey& k : keys) {
    if (!std::isfinite(k.arrivalSeconds) || k.arrivalSeconds < previous) {
      std::fprintf(stderr, "arrival times go back: %g after %g\n", k.arrivalSeconds, previous);
      std::abort();
    }
    previous = k.arrivalSeconds;
  }
  // Every byte of a script yields at most one key.
  if (keys.size() > size) {
    std::fprintf(stderr, "%zu keys from %zu bytes\n", keys.size(), size);
    std::abort();
  }
  return 0;
}
