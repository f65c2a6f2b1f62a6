/*
 * Reads the text layer as UTF-8 lines, one entry per screen row.
 */
#include "platform/screen/screen_text.hpp"

#include "platform/base/cp437.hpp"

namespace hydro {

std::vector<std::string> screenRows(const Screen& screen) {
  std::vector<std::string> rows;
  for (int r = 1; r <= kTextRows; ++r) {
    auto bytes = screen.rowText(r);
    std::string text(bytes.begin(), bytes.end());
    for (char& c : text)
      if (c == 0) c = ' ';
    // Trimmed while a byte is still a cell; a blank row gives an empty string, keeping the row
    // count fixed.
    std::size_t end = text.find_last_not_of(' ');
    text.resize(end == std::string::npos ? 0 : end + 1);
    rows.push_back(cp437ToUtf8(text));
  }
  return rows;
}

}  // namespace hydro
