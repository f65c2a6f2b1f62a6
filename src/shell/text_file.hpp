// The text resource file "txt.txt": three blocks of 124 lines (French, English, Spanish).
#pragma once

#include "platform/files/data_files.hpp"
#include "shell/settings.hpp"
#include "texts/text_slots.hpp"

namespace hydro {

constexpr const char* kTextFileName = "txt.txt";

// XORs every character of every line (line ends not counted) into `settings.textChecksum` and
// tells whether the file is the shipped one.
bool checkTextFile(const DataFiles& files, Settings& settings);

// Reads the blocks in sequence, from the start of the file, until `blockCounter` reaches
// `blockLimit`; the last block read stays in the slots. Line 62 of each block is read and
// thrown away.
void loadTexts(const DataFiles& files, Settings& settings, TextSlots& texts);

}  // namespace hydro
