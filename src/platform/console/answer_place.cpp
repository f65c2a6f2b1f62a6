/*
 * Keeps a list of the screen cells it has printed into, so that clear can blank exactly those
 * before ask or show writes again.
 */
#include "platform/console/answer_place.hpp"

#include <algorithm>

namespace hydro {

void AnswerPlace::clear(Console& console) {
  for (auto [row, column] : shown_) {
    console.locate(row, column);
    console.print(" ");
  }
  shown_.clear();
}

void AnswerPlace::printHere(Console& console, int column, std::string_view text) {
  console.locate(row_, column);
  for (char c : text) {
    if (console.column() <= kTextColumns) shown_.emplace_back(console.row(), console.column());
    console.print(std::string_view(&c, 1));
  }
}

std::string AnswerPlace::ask(Console& console, std::string_view label) {
  clear(console);
  printHere(console, column_, label);
  std::string answer = console.readLine();
  const auto& cells = console.lastAnswerCells();
  // The console echoes the "? " and the answer itself, so their cells are added here for the next
  // clear.
  shown_.insert(shown_.end(), cells.begin(), cells.end());
  return answer;
}

void AnswerPlace::show(Console& console, std::string_view text) {
  clear(console);
  // Five characters give 76, filling columns 76 to 80.
  int lastStart = kTextColumns + 1 - static_cast<int>(text.size());
  printHere(console, std::max(1, std::min(column_, lastStart)), text);
}

}  // namespace hydro
