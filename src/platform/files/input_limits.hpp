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
// The printer ports' table that swapport exchanges: two short lines.
inline constexpr std::size_t kPortTableLimitBytes = std::size_t{64} << 10;
// A river's flow record (--flow-record): a century of daily flows is under 1 MB.
inline constexpr std::size_t kFlowRecordLimitBytes = std::size_t{64} << 20;
// The calculation interface: one case, a JSON line or a CSV record (which may hold a flow
// record's text).
inline constexpr std::size_t kCalcInputRecordLimitBytes = std::size_t{1} << 20;
// How deep its JSON nests arrays and objects: a case needs two levels, a studio request three.
inline constexpr std::size_t kCalcInputNestingLimit = 32;

}  // namespace hydro
