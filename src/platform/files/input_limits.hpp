// The most the program reads of each kind of input. Each is far above what a real input holds
// (the shipped text file is some 15 KB, each picture under 8 KB), so that only a file that is
// not what it claims to be (a device, a padded or runaway file) meets it; such an input is
// refused, never read on without end.
#pragma once

#include <cstddef>

namespace hydro {

inline constexpr std::size_t kTextFileLimitBytes = std::size_t{1} << 20;     // txt.txt
inline constexpr std::size_t kPictureFileLimitBytes = std::size_t{1} << 20;  // each *.vkt
inline constexpr std::size_t kKeyScriptLimitBytes = std::size_t{16} << 20;   // --keys
// The calculation interface: one input line, and one record (all the lines of one request).
inline constexpr std::size_t kCalcInputLineLimitBytes = std::size_t{64} << 10;
inline constexpr std::size_t kCalcInputRecordLimitBytes = std::size_t{1} << 20;

}  // namespace hydro
