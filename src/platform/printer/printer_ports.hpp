// The run's two printer ports. Their table is kept in a small file made on first use and
// removed at the end of the run; child processes find it through HYDRODESIGN_PORTS, and the
// first channel is looked up in it afresh for every report, so that swapport can exchange the
// ports between two reports.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/printer/port_table.hpp"
#include "platform/signals/ending_signals.hpp"

namespace hydro {

struct PrintJob;

class PrinterPorts {
 public:
  // LPT1 to the print spooler, LPT2 unconnected.
  PrinterPorts() : PrinterPorts(PortTable{{PrinterSink::Kind::Spooler, {}}, {}}) {}
  explicit PrinterPorts(PortTable configured) : configured_(std::move(configured)) {}
  ~PrinterPorts();
  PrinterPorts(PrinterPorts&& other) noexcept;
  PrinterPorts& operator=(PrinterPorts&&) = delete;
  PrinterPorts(const PrinterPorts&) = delete;
  PrinterPorts& operator=(const PrinterPorts&) = delete;

  // The entries a child process's environment needs to reach the table (none when the table
  // file could not be made).
  std::vector<std::string> childEnvironment();

  // The sink the first channel reaches now. A table file that has become unreadable makes
  // the printer unavailable (PrinterError).
  PrinterSink firstChannel();

  // The table file ("" until it is made, or when it cannot be made).
  const std::string& tablePath() const { return path_; }

  // Something told of every job the first channel has taken (the browser edition keeps the
  // drawings of a report for its print view).
  using JobWatcher = std::function<void(const PrintJob&)>;
  void watchJobs(JobWatcher watcher) { watcher_ = std::move(watcher); }
  void jobTaken(const PrintJob& job) const {
    if (watcher_) watcher_(job);
  }

 private:
  void makeTable();

  PortTable configured_;
  std::string path_;
  RemovedOnSignal removedOnSignal_;  // the table file, should a signal end the run
  bool tried_ = false;
  JobWatcher watcher_;
};

}  // namespace hydro
