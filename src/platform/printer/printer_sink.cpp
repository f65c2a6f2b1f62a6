/*
 * Turns text into a PrinterSink and back: an option or a table line becomes a sink, and a sink
 * becomes a table line or words for a message. The two table functions share their keywords and
 * prefixes, so they must change together.
 */
#include "platform/printer/printer_sink.hpp"

#include <cctype>
#include <string_view>

namespace hydro {

PrinterSink sinkFromOption(const std::string& option) {
  if (option.empty()) return {};
  // Only the first character decides, so "a|b" is a file; "|" alone gives a command with an empty
  // target.
  if (option[0] == '|') return {PrinterSink::Kind::Command, option.substr(1)};
  return {PrinterSink::Kind::File, option};
}

bool isPdfPath(const std::string& path) {
  static constexpr std::string_view kExtension = ".pdf";
  // Keeps the subtraction below from wrapping round on a shorter path.
  if (path.size() < kExtension.size()) return false;
  std::string_view tail = std::string_view(path).substr(path.size() - kExtension.size());
  for (std::size_t i = 0; i < kExtension.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(tail[i])) != kExtension[i]) return false;
  return true;
}

std::string describeSink(const PrinterSink& sink) {
  switch (sink.kind) {
    case PrinterSink::Kind::None:
      return "no printer";
    case PrinterSink::Kind::Spooler:
      return "the print spooler (lp)";
    case PrinterSink::Kind::File:
      return "file " + sink.target;
    case PrinterSink::Kind::Command:
      return "command '" + sink.target + "'";
  }
  return "no printer";
}

std::string sinkAsTableEntry(const PrinterSink& sink) {
  switch (sink.kind) {
    case PrinterSink::Kind::None:
      return "none";
    case PrinterSink::Kind::Spooler:
      return "spooler";
    case PrinterSink::Kind::File:
      return "file " + sink.target;
    case PrinterSink::Kind::Command:
      return "command " + sink.target;
  }
  return "none";
}

std::optional<PrinterSink> sinkFromTableEntry(const std::string& entry) {
  if (entry == "none") return PrinterSink{};
  if (entry == "spooler") return PrinterSink{PrinterSink::Kind::Spooler, {}};
  // Searching backwards from position 0 makes rfind a prefix test. "file " without a path is
  // refused, while "command " with nothing after it is accepted.
  if (entry.rfind("file ", 0) == 0 && entry.size() > 5)
    return PrinterSink{PrinterSink::Kind::File, entry.substr(5)};
  if (entry.rfind("command ", 0) == 0)
    return PrinterSink{PrinterSink::Kind::Command, entry.substr(8)};
  return std::nullopt;
}

}  // namespace hydro
