// The request shown in place of the screen while the terminal is smaller than 80 x 30, laid out
// for the terminal as it is: wrapped between words, a word wider than the terminal cut into
// pieces, and no more lines than the terminal has.
#pragma once

#include <string>
#include <vector>

namespace hydro {

inline std::vector<std::string> wrappedWords(const std::string& text, int widthCells,
                                             int heightCells) {
  std::vector<std::string> wrapped;
  if (widthCells < 1 || heightCells < 1) return wrapped;
  const std::size_t width = static_cast<std::size_t>(widthCells);
  std::string line;
  auto finish = [&] {
    if (!line.empty()) wrapped.push_back(line);
    line.clear();
  };
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(start, end - start);
    start = end + 1;
    if (word.empty()) continue;
    if (!line.empty() && line.size() + 1 + word.size() > width) finish();
    if (!line.empty()) line += ' ';
    while (line.size() + word.size() > width) {  // only a word wider than the terminal
      std::size_t room = width - line.size();
      line += word.substr(0, room);
      word.erase(0, room);
      finish();
    }
    line += word;
  }
  finish();
  if (wrapped.size() > static_cast<std::size_t>(heightCells))
    wrapped.resize(static_cast<std::size_t>(heightCells));
  return wrapped;
}

inline std::vector<std::string> enlargeRequest(int widthCells, int heightCells) {
  return wrappedWords("Please enlarge the terminal to 80 x 30 (it is " +
                          std::to_string(widthCells) + " x " + std::to_string(heightCells) + ").",
                      widthCells, heightCells);
}

}  // namespace hydro
