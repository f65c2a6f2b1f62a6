// A fixed place of a screen where a question is asked, perhaps more than once, and where the
// accepted value may then stand. Each new question or value there first blanks what the place
// showed before (label, "? ", the typed answer, an earlier value), so that the screen shows
// exactly the latest one and no remnant of a longer answer.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/console/console.hpp"

namespace hydro {

class AnswerPlace {
 public:
  AnswerPlace(int row, int column) : row_(row), column_(column) {}

  // Prints the label at the place and reads the answer after "? ".
  std::string ask(Console& console, std::string_view label);

  // Prints the text at the place; a text too long to end on the place's row starts further
  // left, so that it ends in the last column.
  void show(Console& console, std::string_view text);

  // Blanks what the place shows, leaving it empty until the next question or value.
  void clear(Console& console);

 private:
  // Prints the text from (row_, column) and remembers its cells.
  void printHere(Console& console, int column, std::string_view text);

  int row_, column_;
  std::vector<std::pair<int, int>> shown_;  // the cells the place has printed into
};

}  // namespace hydro
