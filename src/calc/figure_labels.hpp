// The labels of the text format in the language of the run: for each input and result key, the
// text file's own line where a screen labels that figure, else the command's own words in each
// language (the performance page's words for the energy figures), with the unit in brackets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "texts/language.hpp"
#include "texts/text_slots.hpp"

namespace hydro::calc {

// Where a figure stands in a record: a result named like an input (the adjusted runner width,
// the line's doubled length) has a label of its own.
enum class FigurePlace { Inputs, Results };

class FigureLabels {
 public:
  // `texts` must outlive the labels.
  FigureLabels(const TextSlots& texts, Language language) : texts_(texts), language_(language) {}

  // The key's label, with its unit; the key itself for a key that has none.
  std::string label(std::string_view key, FigurePlace place) const;
  // The names of the items of a list of plain values (the months), or none.
  std::vector<std::string> itemNames(std::string_view key) const;

  // Every labelled key's words and unit apart, as they stand at this place: the words a page
  // shows beside its figures.
  struct Words {
    std::string_view key;
    std::string words, unit;
  };
  std::vector<Words> every(FigurePlace place) const;

  std::string heading(FigurePlace place) const;
  std::string yesNo(bool value) const;
  // What stands for a figure that has no value (a month without a day).
  std::string noValue() const;

 private:
  const TextSlots& texts_;
  Language language_;
};

// A text line as a label: without the blanks, the question marks of the Spanish block and
// the colon or equals sign that lead to the value on the screen.
std::string labelOf(const TextSlots& texts, Text slot);

}  // namespace hydro::calc
