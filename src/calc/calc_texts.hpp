// The texts the command's messages and labels come from: the program's text file, proved
// unaltered and read in the language asked, as the dialogue reads it. Behind an interface, so
// that the browser edition hands over its preloaded data folder.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/files/data_files.hpp"
#include "texts/language.hpp"
#include "texts/message_text.hpp"
#include "texts/text_slots.hpp"

namespace hydro::calc {

// The text file cannot be read, or it is not the shipped one.
class TextsUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CalcTexts {
 public:
  virtual ~CalcTexts() = default;
  // The 124 texts of the language; throws TextsUnavailable.
  virtual const TextSlots& slots(Language language) = 0;
};

// The text file found through the data folders; each language is read once, when first asked.
class TextFileTexts : public CalcTexts {
 public:
  explicit TextFileTexts(DataFiles files) : files_(std::move(files)) {}
  const TextSlots& slots(Language language) override;

 private:
  DataFiles files_;
  std::optional<bool> shipped_;
  std::array<std::optional<TextSlots>, 3> loaded_;
};

}  // namespace hydro::calc
