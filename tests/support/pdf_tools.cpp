/*
 * Each query runs a command-line tool with the path quoted as one shell word and picks its answer
 * out of what the tool wrote. The page count from pdfInfoField sets the last page pdfTextPages
 * asks for, and printedLines tidies each page it cuts out. pdfIsSound goes by the exit status
 * instead.
 */
#include "support/pdf_tools.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/printer/pdf/pdf_layout.hpp"
#include "support/shell_command.hpp"

namespace hydro::test {

std::string pdfInfoField(const std::string& path, const std::string& field) {
  std::istringstream info(commandOutput("pdfinfo " + shellQuoted(path) + " 2>/dev/null"));
  for (std::string line; std::getline(info, line);) {
    // The colon is part of the match: a search for "Page" must not stop at the "Pages:" line.
    if (line.rfind(field + ":", 0) != 0) continue;
    std::size_t value = line.find_first_not_of(' ', field.size() + 1);
    return value == std::string::npos ? "" : line.substr(value);
  }
  return "";
}

std::vector<std::string> printedLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // On a line of blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole line
    // is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::size_t first = 0;
  while (first < lines.size() && lines[first].empty()) ++first;
  lines.erase(lines.begin(), lines.begin() + static_cast<long>(first));
  return lines;
}

std::vector<std::vector<std::string>> pdfTextPages(const std::string& path, int drawingPages) {
  int pages = std::atoi(pdfInfoField(path, "Pages").c_str());
  // The text area alone, read one column per character pitch.
  std::ostringstream command;
  // pdftotext counts the crop area in pixels, by default 72 to the inch, so points serve unchanged
  // once they are whole.
  command << "pdftotext -layout -fixed " << pdf::kColumnPitchPt << " -x "
          << int(std::floor(pdf::kTextLeftPt)) << " -y 0 -W "
          << int(std::ceil(pdf::kColumns * pdf::kColumnPitchPt)) << " -H "
          << int(std::ceil(pdf::kTextBottomPt)) << " -l " << pages - drawingPages << " "
          << shellQuoted(path) << " - 2>/dev/null";
  std::string text = commandOutput(command.str());
  std::vector<std::vector<std::string>> result;
  std::size_t start = 0;
  // pdftotext ends each page with a form feed: "A\fB\f" gives two pages, and the empty rest makes
  // no third.
  for (std::size_t feed; (feed = text.find('\f', start)) != std::string::npos; start = feed + 1)
    result.push_back(printedLines(text.substr(start, feed - start)));
  return result;
}

std::string pdfPageText(const std::string& path, int page) {
  std::string p = std::to_string(page);
  return commandOutput("pdftotext -layout -f " + p + " -l " + p + " " + shellQuoted(path) +
                       " - 2>/dev/null");
}

std::string pdfLanguage(const std::string& path) {
  std::string trailer = commandOutput("qpdf --show-object=trailer " + shellQuoted(path) + " 2>&1");
  std::size_t root = trailer.find("/Root ");
  if (root == std::string::npos) return "";
  // "/Root " is 6 characters long; from "/Root 12 0 R" atoi reads 12 and stops at the blank.
  int object = std::atoi(trailer.c_str() + root + 6);
  std::string catalog = commandOutput("qpdf --show-object=" + std::to_string(object) + " " +
                                      shellQuoted(path) + " 2>&1");
  std::size_t lang = catalog.find("/Lang (");
  if (lang == std::string::npos) return "";
  std::size_t start = lang + 7;
  return catalog.substr(start, catalog.find(')', start) - start);
}

bool pdfIsSound(const std::string& path) {
  // qpdf exits with 3 when it has only warnings, so these make the result false too.
  return std::system(("qpdf --check " + shellQuoted(path) + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace hydro::test
