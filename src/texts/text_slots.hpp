// The 124 texts of the chosen language; slot n is line n of the language block.
#pragma once

#include <array>
#include <string>

#include "texts/language.hpp"
#include "texts/text_ids.hpp"

namespace hydro {

class TextSlots {
 public:
  const std::string& operator[](Text slot) const { return (*this)[static_cast<int>(slot)]; }
  const std::string& operator[](int slot) const {
    return slots_.at(static_cast<std::size_t>(slot));
  }
  void set(int slot, std::string text) {
    slots_.at(static_cast<std::size_t>(slot)) = std::move(text);
  }

  // The language of the block the slots were read from, for the few fixed lines that follow
  // it beside them.
  Language language() const { return language_; }
  void setLanguage(Language language) { language_ = language; }

 private:
  std::array<std::string, kTextSlotCount + 1> slots_{};  // index 0 unused
  Language language_ = Language::French;
};

}  // namespace hydro
