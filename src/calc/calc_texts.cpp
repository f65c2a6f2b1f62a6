#include "calc/calc_texts.hpp"

#include "platform/base/fault.hpp"
#include "shell/settings.hpp"
#include "shell/text_file.hpp"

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
    Settings settings;
    if (!shipped_) shipped_ = checkTextFile(files_, settings);
    if (!*shipped_) throw TextsUnavailable(std::string(kTextFileName) + ": integrity test failed");
    settings.blockCounter = kBlockCounterStart;
    settings.blockLimit = blockLimitOf(language);
    TextSlots read;
    loadTexts(files_, settings, read);
    texts = std::move(read);
  } catch (const RuntimeFault& fault) {
    std::string why = fault.describe();
    if (!fault.systemReason().empty()) why += ": " + fault.systemReason();
    throw TextsUnavailable(why);
  }
  return *texts;
}

}  // namespace hydro::calc
