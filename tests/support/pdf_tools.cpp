#include "support/pdf_tools.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/printer/pdf/pdf_layout.hpp"

namespace hydro::test {
namespace {

std::string quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

std::string commandOutput(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

std::string pdfInfoField(const std::string& path, const std::string& field) {
  std::istringstream info(commandOutput("pdfinfo " + quoted(path) + " 2>/dev/null"));
  for (std::string line; std::getline(info, line);) {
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
  command << "pdftotext -layout -fixed " << pdf::kColumnPitchPt << " -x "
          << int(std::floor(pdf::kTextLeftPt)) << " -y 0 -W "
          << int(std::ceil(pdf::kColumns * pdf::kColumnPitchPt)) << " -H "
          << int(std::ceil(pdf::kTextBottomPt)) << " -l " << pages - drawingPages << " "
          << quoted(path) << " - 2>/dev/null";
  std::string text = commandOutput(command.str());
  std::vector<std::vector<std::string>> result;
  std::size_t start = 0;
  for (std::size_t feed; (feed = text.find('\f', start)) != std::string::npos; start = feed + 1)
    result.push_back(printedLines(text.substr(start, feed - start)));
  return result;
}

std::string pdfPageText(const std::string& path, int page) {
  std::string p = std::to_string(page);
  return commandOutput("pdftotext -layout -f " + p + " -l " + p + " " + quoted(path) +
                       " - 2>/dev/null");
}

bool pdfIsSound(const std::string& path) {
  return std::system(("qpdf --check " + quoted(path) + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace hydro::test
