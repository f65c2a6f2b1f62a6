#include "platform/printer/printer_sink.hpp"

namespace hydro {

PrinterSink sinkFromOption(const std::string& option) {
  if (option.empty()) return {};
  if (option[0] == '|') return {PrinterSink::Kind::Command, option.substr(1)};
  return {PrinterSink::Kind::File, option};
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
  if (entry.rfind("file ", 0) == 0 && entry.size() > 5)
    return PrinterSink{PrinterSink::Kind::File, entry.substr(5)};
  if (entry.rfind("command ", 0) == 0)
    return PrinterSink{PrinterSink::Kind::Command, entry.substr(8)};
  return std::nullopt;
}

}  // namespace hydro
