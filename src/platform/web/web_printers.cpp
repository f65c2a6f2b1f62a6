/*
 * Collects what the program prints to two in-memory files and passes on whatever each has gained.
 * Drawings are kept apart as SVG until the next hand-over, so keepDrawings has to run before the
 * handOverNewReports call that delivers their report.
 */
#include "platform/web/web_printers.hpp"

#include <sys/stat.h>

#include <cstdio>

#include "platform/printer/printer_channel.hpp"
#include "platform/printer/svg_drawing.hpp"
#include "platform/web/browser_page.hpp"

namespace hydro::web {
namespace {

constexpr const char* kPrinterDirectory = "/printer";

// A file that cannot be opened gives an empty string, the same as one with nothing after `offset`,
// so a port not yet printed to is simply skipped.
std::string readFrom(const std::string& path, std::size_t offset) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return {};
  std::string bytes;
  if (std::fseek(in, static_cast<long>(offset), SEEK_SET) == 0) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
      bytes.append(buffer, n);
  }
  std::fclose(in);
  return bytes;
}

}  // namespace

WebPrinters::WebPrinters()
    : ports_{Port{"LPT1", std::string(kPrinterDirectory) + "/lpt1.prn"},
             Port{"LPT2", std::string(kPrinterDirectory) + "/lpt2.prn"}} {
  mkdir(kPrinterDirectory, 0777);
}

PortTable WebPrinters::portTable() const {
  return {{PrinterSink::Kind::File, ports_[0].path}, {PrinterSink::Kind::File, ports_[1].path}};
}

void WebPrinters::keepDrawings(const PrintJob& job) {
  if (!job.drawings) return;
  std::vector<VectorDrawing> drawings = job.drawings();
  for (const VectorDrawing& drawing : drawings)
    drawings_.push_back(svgOfDrawing(drawing, drawings.size()));
}

void WebPrinters::handOverNewReports() {
  for (Port& port : ports_) {
    std::string added = readFrom(port.path, port.handedOverBytes);
    if (added.empty()) continue;
    // Moves the mark past what was read: after a first report of 500 bytes the next read starts at
    // offset 500.
    port.handedOverBytes += added.size();
    showReport(port.name, added, printerText(linesOfPrinterBytes(added)), drawings_);
    // Emptied once delivered, or the next report would carry the same drawings again.
    drawings_.clear();
  }
}

}  // namespace hydro::web
