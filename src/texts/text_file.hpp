// The text resource file "txt.txt": three blocks of 124 lines (French, English, Spanish).
#pragma once

#include "platform/base/numbers.hpp"
#include "platform/files/data_files.hpp"
#include "texts/language.hpp"
#include "texts/text_slots.hpp"

namespace hydro {

constexpr const char* kTextFileName = "txt.txt";

// The file is read block by block until the block counter, which starts at 10, reaches the
// limit: the last block read is the language's.
constexpr Single kBlockCounterStart = 10;
constexpr Single kFrenchBlockLimit = 11;
constexpr Single kEnglishBlockLimit = 12;
constexpr Single kSpanishBlockLimit = 13;

// The language whose block a limit reads last.
inline Language languageOfBlockLimit(Single blockLimit) {
  if (blockLimit == kEnglishBlockLimit) return Language::English;
  if (blockLimit == kSpanishBlockLimit) return Language::Spanish;
  return Language::French;
}

// The XOR of every character of every line (line ends not counted); the shipped file's is
// kExpectedTextChecksum (texts/text_checksum.hpp).
Integer textFileChecksum(const DataFiles& files);

// Reads the blocks in sequence, from the start of the file, until `blockCounter` reaches
// `blockLimit`; the last block read stays in the slots. Line 62 of each block is read and
// thrown away.
void loadTexts(const DataFiles& files, Single& blockCounter, Single blockLimit, TextSlots& texts);

}  // namespace hydro
