// The one vocabulary of the figures: for each input and result key of the calculations, its
// label and unit in the language of the run. A label is the text file's own line where a screen
// labels that figure, else the program's own words in each language (figure_names.hpp). The text
// format, the design sheet and the studio all say a figure by these words.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "texts/language.hpp"
#include "texts/text_slots.hpp"

namespace hydro {

// Where a figure stands in a record: a result named like an input (the adjusted runner width,
// the line's doubled length) has a label of its own.
enum class FigurePlace { Inputs, Results };

// The words of one key, resolved in a language.
struct FigureWord {
  std::string key;
  // The place the words are for; none when they hold wherever the key stands.
  std::optional<FigurePlace> place;
  std::string label;  // without the unit
  std::string unit;   // empty for a figure without one
  // The names of the items of a list of plain values (the months), in order; or none.
  std::vector<std::string> items;
  // How a person reads the value: with these decimals (else as the screens print a number),
  // and a share of 1 as a percentage.
  std::optional<int> decimals;
  bool share = false;
};

class FigureWords {
 public:
  // `texts` must outlive the words; they are the texts of `language`.
  FigureWords(const TextSlots& texts, Language language) : texts_(texts), language_(language) {}

  // The key's label with its unit in brackets; the key itself for a key that has none.
  std::string label(std::string_view key, FigurePlace place) const;
  // The key's label without its unit, or none for an unknown key.
  std::optional<std::string> name(std::string_view key, FigurePlace place) const;
  std::string unit(std::string_view key, FigurePlace place) const;
  // The names of the items of a list of plain values (the months), or none.
  std::vector<std::string> itemNames(std::string_view key) const;
  // A figure of the key as a person reads it: rounded as the screens or the sheet round it,
  // a share as a percentage.
  std::string shownNumber(std::string_view key, double value) const;

  // The words of a code field's value ("0" of the conductor: "aluminium", "civilWorks" of a
  // cost item: "Civil works"), an input key missing by its label; the code itself for a value
  // without words.
  std::string codeWord(std::string_view key, std::string_view code) const;
  struct CodeWord {
    std::string key;
    std::string code;
    std::string words;
  };
  std::vector<CodeWord> codeWords() const;

  // Every key's words at once, in the table's order (a key with a label of its own in each
  // place comes twice).
  std::vector<FigureWord> all() const;

  std::string heading(FigurePlace place) const;
  std::string yesNo(bool value) const;
  // What stands for a figure that has no value (a month without a day).
  std::string noValue() const;

  Language language() const { return language_; }

 private:
  const TextSlots& texts_;
  Language language_;
};

}  // namespace hydro
