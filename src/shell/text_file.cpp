/*
 * Checks the text file by XOR and loads one language's texts from it. Both passes read from the
 * first line, and the settings carry the checksum, the block count and the limit that picks the
 * language.
 */
#include "shell/text_file.hpp"

#include "platform/files/input_limits.hpp"
#include "shell/text_checksum.hpp"

namespace hydro {
bool checkTextFile(const DataFiles& files, Settings& settings) {
  LineReader reader(files.read(kTextFileName, kTextFileLimitBytes), kTextFileName);
  // XOR starts from 0, so an empty file also gives 0.
  int checksum = 0;
  // The cast to unsigned char keeps bytes above 0x7F from being sign-extended into the upper bits
  // of the int.
  while (!reader.atEnd())
    for (char c : reader.nextLine()) checksum ^= static_cast<unsigned char>(c);
  settings.textChecksum = static_cast<Integer>(checksum);
  return settings.textChecksum == kExpectedTextChecksum;
}

void loadTexts(const DataFiles& files, Settings& settings, TextSlots& texts) {
  LineReader reader(files.read(kTextFileName, kTextFileLimitBytes), kTextFileName);
  // The count goes up before the block is read, so at least one block is loaded. From 0 with a
  // limit of 2, two blocks are read and the second overwrites the first.
  do {
    settings.blockCounter = store(double(settings.blockCounter) + 1);
    for (int slot = 1; slot <= kTextSlotCount; ++slot) {
      std::string line = reader.nextLine();
      // Line 62 is read and thrown away; its slot stays empty.
      if (slot != static_cast<int>(Text::DiscardedLine)) texts.set(slot, std::move(line));
    }
  } while (settings.blockCounter < settings.blockLimit);
  // The language comes from the limit, not from the count reached.
  texts.setLanguage(languageOf(settings));
}

}  // namespace hydro
