// Random key scripts for the soak runs: a language, the introduction, then visits of the main
// menu, each followed by answers drawn around the bounds of that calculation's questions,
// mixed with letters, junk, long lines, Backspace and pauses. One seed gives one script.
#pragma once

#include <cstdint>
#include <string>

namespace hydro::soak {

std::string randomScript(std::uint64_t seed);

// The number of keys a script types (each character, line end or named key is one).
int keysInScript(const std::string& script);

// The longest "{wait S}" of a script, in whole seconds (0 when it has none).
int longestWaitInScript(const std::string& script);

}  // namespace hydro::soak
