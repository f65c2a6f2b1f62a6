/*
 * Loads the program's texts one language at a time: the text file's checksum is compared once, the
 * language's slots are read and kept, and a RuntimeFault on the way is turned into
 * TextsUnavailable.
 */
#include "calc/calc_texts.hpp"

#include "platform/base/fault.hpp"
#include "texts/text_checksum.hpp"
#include "texts/text_file.hpp"

namespace hydro::calc {
namespace {

Single blockLimitOf(Language language) {
  switch (language) {
    case Language::English:
      return kEnglishBlockLimit;
    case Language::Spanish:
      return kSpanishBlockLimit;
    case Language::French:
      break;
  }
  return kFrenchBlockLimit;
}

}  // namespace

const TextSlots& TextFileTexts::slots(Language language) {
  std::optional<TextSlots>& texts = loaded_.at(static_cast<std::size_t>(language));
  if (texts) return *texts;
  try {
    // A mismatch is remembered too, so later calls throw without computing the checksum again.
    if (!shipped_) shipped_ = textFileChecksum(files_) == kExpectedTextChecksum;
    if (!*shipped_) throw TextsUnavailable(std::string(kTextFileName) + ": integrity test failed");
    Single blockCounter = kBlockCounterStart;
    TextSlots read;
    loadTexts(files_, blockCounter, blockLimitOf(language), read);
    // Stored only once loadTexts has finished: after a failed read the next call tries again.
    texts = std::move(read);
  } catch (const RuntimeFault& fault) {
    std::string why = fault.describe();
    if (!fault.systemReason().empty()) why += ": " + fault.systemReason();
    throw TextsUnavailable(why);
  }
  return *texts;
}

}  // namespace hydro::calc
