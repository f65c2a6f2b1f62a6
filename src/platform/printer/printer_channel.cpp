/*
 * Delivers a report to the sink a printer port reaches. The kind of sink decides the form: bytes
 * appended to a file, a new PDF document, or input for a child process. Failures along the way
 * travel as PrinterError, and the outermost function writes the details to standard error before
 * passing the exception on. The ports hear that a job was taken after it has been sent without an
 * error.
 */
#include "platform/printer/printer_channel.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/base/cp437.hpp"
#include "platform/command/child_process.hpp"
#include "platform/command/command_shell.hpp"
#include "platform/printer/numbered_file.hpp"
#include "platform/printer/pdf/pdf_document.hpp"
#include "platform/printer/printer_error.hpp"
#include "platform/printer/write_errors.hpp"

namespace hydro {
namespace {

// A fifo with no reader, or a device that is not there, refuses at once instead of blocking.
void appendToFile(const std::string& path, const std::string& bytes) {
  int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) throw PrinterError(kDeviceUnavailable, path, std::strerror(errno));
  // Blocking mode returns once the file is open, so that writes wait for a slow device or reader
  // instead of failing with EAGAIN.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  try {
    writeAllOrThrow(fd, bytes);
  } catch (const PrinterError&) {
    close(fd);
    throw;
  }
  // Closing can report a write that failed late, so it is treated like a failed write.
  if (close(fd) != 0) throwWriteError(errno);
}

// The order of the checks decides the error: an exit status means nothing unless the child
// started, and a failing status is reported ahead of unread input.
void pipeInto(ChildRequest request) {
  ChildOutcome outcome = runChild(request);
  if (!outcome.started)
    throw PrinterError(kDeviceUnavailable, request.path, request.path + " cannot be started");
  // 126 and 127: the shell found nothing it could run.
  if (outcome.exitStatus == 126 || outcome.exitStatus == 127)
    throw PrinterError(
        kDeviceUnavailable, {},
        "the command cannot be run (status " + std::to_string(outcome.exitStatus) + ")");
  if (outcome.exitStatus != 0)
    throw PrinterError(kDeviceFault, {},
                       "the command ended with status " + std::to_string(outcome.exitStatus));
  // Even with status 0, a command that stopped reading did not get the whole report.
  if (outcome.inputRefused)
    throw PrinterError(kDeviceFault, {}, "the command stopped reading the report");
}

}  // namespace

std::vector<std::string> linesOfPrinterBytes(const std::string& bytes) {
  constexpr std::string_view kLineEnd = "\r\n";
  std::vector<std::string> lines;
  // "a\r\n\r\nb\r\n" gives "a", "" and "b": a final line end adds no empty line, and a last line
  // without one is kept.
  for (std::size_t start = 0; start < bytes.size();) {
    std::size_t end = bytes.find(kLineEnd, start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + kLineEnd.size();
  }
  return lines;
}

std::string printerBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

std::string printerText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += cp437ToUtf8(line) + "\n";
  return text;
}

void sendJob(const PrinterSink& sink, const std::vector<std::string>& lines,
             const std::vector<std::string>& environment) {
  // The title and the drawings stay empty, so a PDF sink makes text pages alone from this job.
  sendJob(sink, PrintJob{{}, lines, {}}, environment);
}

void sendJob(const PrinterSink& sink, const PrintJob& job,
             const std::vector<std::string>& environment) {
  const std::vector<std::string>& lines = job.lines;
  switch (sink.kind) {
    case PrinterSink::Kind::None:
      throw PrinterError(kDeviceUnavailable, {}, "nothing is connected to the port");
    case PrinterSink::Kind::File:
      // The PDF branch gets the whole job; the other sinks get its lines alone.
      if (isPdfPath(sink.target))
        writeNumberedFile(sink.target, pdfDocument(job));
      else
        appendToFile(sink.target, printerBytes(lines));
      return;
    case PrinterSink::Kind::Command:
      // The shell interprets the target, so it may hold arguments, pipes or redirections.
      pipeInto({"/bin/sh", {"sh", "-c", sink.target}, environment, printerBytes(lines), true});
      return;
    case PrinterSink::Kind::Spooler: {
      std::optional<std::string> lp = findCommand("lp", "");
      if (!lp) throw PrinterError(kDeviceUnavailable, {}, "no lp command is installed");
      pipeInto({*lp, {"lp"}, environment, printerText(lines), true});
      return;
    }
  }
}

void printOnFirstChannel(PrinterPorts& ports, const PrintJob& job) {
  // Stands outside the try block because finding the channel can itself throw; the message then
  // has no sink to describe.
  std::optional<PrinterSink> sink;
  try {
    sink = ports.firstChannel();
    sendJob(*sink, job, ports.childEnvironment());
    ports.jobTaken(job);
  } catch (const PrinterError& error) {
    // The screen shows only the device error; standard error keeps what a user needs to mend
    // it, in every front-end.
    std::string said = "hydrodesign: printing to " +
                       (sink ? describeSink(*sink) : std::string("the first printer channel")) +
                       ": " + error.what();
    if (!error.systemReason().empty()) said += ": " + error.systemReason();
    std::fprintf(stderr, "%s\n", said.c_str());
    // Rethrows the same exception, so the caller still learns which device error it was.
    throw;
  }
}

}  // namespace hydro
