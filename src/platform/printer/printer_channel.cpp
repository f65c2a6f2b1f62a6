#include "platform/printer/printer_channel.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/command/child_process.hpp"
#include "platform/command/command_shell.hpp"
#include "platform/console/cp437.hpp"
#include "platform/printer/numbered_file.hpp"
#include "platform/printer/pdf/pdf_document.hpp"
#include "platform/printer/printer_error.hpp"
#include "platform/printer/write_errors.hpp"

namespace hydro {
namespace {

void appendToFile(const std::string& path, const std::string& bytes) {
  int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) throw PrinterError(kDeviceUnavailable, path);
  try {
    writeAllOrThrow(fd, bytes);
  } catch (const PrinterError&) {
    close(fd);
    throw;
  }
  if (close(fd) != 0) throwWriteError(errno);
}

void pipeInto(ChildRequest request) {
  ChildOutcome outcome = runChild(request);
  // 126 and 127: the shell found nothing it could run.
  if (!outcome.started || outcome.exitStatus == 126 || outcome.exitStatus == 127)
    throw PrinterError(kDeviceUnavailable);
  if (outcome.exitStatus != 0 || outcome.inputRefused) throw PrinterError(kDeviceFault);
}

}  // namespace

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
  sendJob(sink, PrintJob{{}, lines, {}}, environment);
}

void sendJob(const PrinterSink& sink, const PrintJob& job,
             const std::vector<std::string>& environment) {
  const std::vector<std::string>& lines = job.lines;
  switch (sink.kind) {
    case PrinterSink::Kind::None:
      throw PrinterError(kDeviceUnavailable);
    case PrinterSink::Kind::File:
      if (isPdfPath(sink.target))
        writeNumberedFile(sink.target, pdfDocument(job));
      else
        appendToFile(sink.target, printerBytes(lines));
      return;
    case PrinterSink::Kind::Command:
      pipeInto({"/bin/sh", {"sh", "-c", sink.target}, environment, printerBytes(lines), true});
      return;
    case PrinterSink::Kind::Spooler: {
      std::optional<std::string> lp = findCommand("lp", "");
      if (!lp) throw PrinterError(kDeviceUnavailable);
      pipeInto({*lp, {"lp"}, environment, printerText(lines), true});
      return;
    }
  }
}

void printOnFirstChannel(PrinterPorts& ports, const PrintJob& job) {
  PrinterSink sink = ports.firstChannel();
  sendJob(sink, job, ports.childEnvironment());
  ports.jobTaken(job);
}

}  // namespace hydro
