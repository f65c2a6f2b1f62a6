/*
 * Reads the text file line by line, either to XOR its characters or to fill the text slots with
 * one language block.
 */
#include "texts/text_file.hpp"

#include "platform/files/input_limits.hpp"

namespace hydro {

Integer textFileChecksum(const DataFiles& files) {
  LineReader reader(files.read(kTextFileName, kTextFileLimitBytes), kTextFileName);
  int checksum = 0;
  while (!reader.atEnd())
    for (char c : reader.nextLine()) checksum ^= static_cast<unsigned char>(c);
  return static_cast<Integer>(checksum);
}

void loadTexts(const DataFiles& files, Single& blockCounter, Single blockLimit, TextSlots& texts) {
  LineReader reader(files.read(kTextFileName, kTextFileLimitBytes), kTextFileName);
  // The file is always read from its top, so the counter must start at 10: limit 12 then reads
  // French, overwrites it with English and stops.
  do {
    blockCounter = store(double(blockCounter) + 1);
    for (int slot = 1; slot <= kTextSlotCount; ++slot) {
      std::string line = reader.nextLine();
      // Line 62 is read and thrown away; its slot stays empty.
      if (slot != static_cast<int>(Text::DiscardedLine)) texts.set(slot, std::move(line));
    }
  } while (blockCounter < blockLimit);
  texts.setLanguage(languageOfBlockLimit(blockLimit));
}

}  // namespace hydro
