// The first printer channel: a report goes out as one job to the sink the channel reaches.
#pragma once

#include <string>
#include <vector>

#include "platform/printer/print_job.hpp"
#include "platform/printer/printer_ports.hpp"
#include "platform/printer/printer_sink.hpp"

namespace hydro {

// The bytes a parallel printer receives for these lines: code page 437, CR LF line ends.
std::string printerBytes(const std::vector<std::string>& lines);

// The lines of printer bytes (code page 437, CR LF line ends), as printerBytes wrote them.
std::vector<std::string> linesOfPrinterBytes(const std::string& bytes);

// The same lines as text (UTF-8, LF line ends): what the print spooler receives.
std::string printerText(const std::vector<std::string>& lines);

// Sends the job to the sink. A file gets the printer bytes appended, except a file whose
// name ends in ".pdf" (any case): each job becomes a new PDF document of its own, its lines
// and then its drawings (see numbered_file.hpp for its name). A command gets the printer bytes
// on its input; the spooler gets UTF-8 text. Throws PrinterError: "Device unavailable" when
// the sink cannot be reached, "Device fault" when it fails with the job, "Out of paper" when
// the file system is full.
void sendJob(const PrinterSink& sink, const PrintJob& job,
             const std::vector<std::string>& environment);
// A job of text lines alone (code page 437).
void sendJob(const PrinterSink& sink, const std::vector<std::string>& lines,
             const std::vector<std::string>& environment);

// Sends the job to whatever the first channel reaches now.
void printOnFirstChannel(PrinterPorts& ports, const PrintJob& job);

}  // namespace hydro
