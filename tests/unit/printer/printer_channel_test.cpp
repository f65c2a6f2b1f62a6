// Reports on their way to a file, a command or nowhere, and the device errors on the way.
#include "platform/printer/printer_channel.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/printer/printer_error.hpp"
#include "support/scratch_files.hpp"

namespace hydro {
namespace {

// The empty first line becomes the bare CR LF that opens kBytes; each line, the last included,
// ends with CR LF. The byte FD is the code page's superscript two.
const std::vector<std::string> kReport{"", " TURBINE  T6 \xFD", "Hn= 12.5 M"};
const std::string kBytes = "\r\n TURBINE  T6 \xFD\r\nHn= 12.5 M\r\n";

// Returns the text of the PrinterError that sending kReport raises, or an empty string when the
// sink took it. Any other exception passes through and fails the test.
std::string deviceErrorOf(const PrinterSink& sink) {
  try {
    sendJob(sink, kReport, {});
  } catch (const PrinterError& e) {
    return e.what();
  }
  return "";
}

TEST(PrinterChannel, AFileGetsEachReportAppendedAsPrinterBytes) {
  std::string path = test::scratchDirectory("hydro-printer") + "/lpt1.prn";
  sendJob({PrinterSink::Kind::File, path}, kReport, {});
  sendJob({PrinterSink::Kind::File, path}, kReport, {});
  EXPECT_EQ(test::fileBytes(path), kBytes + kBytes);
}

TEST(PrinterChannel, ACommandGetsTheReportOnItsInputAsOneJob) {
  std::string directory = test::scratchDirectory("hydro-printer");
  // The shell replaces $$ with its own process number, so each run of the command leaves a
  // separate job file. The count then tells how often the command ran: 1 after the first report of
  // three lines, 2 after the second.
  std::string command = "cat > \"$DIR/job.$$\"; ls \"$DIR\" | grep -c job > \"$DIR/count\"";
  sendJob({PrinterSink::Kind::Command, command}, kReport, {"DIR=" + directory});
  EXPECT_EQ(test::fileBytes(directory + "/count"), "1\n");
  sendJob({PrinterSink::Kind::Command, command}, kReport, {"DIR=" + directory});
  EXPECT_EQ(test::fileBytes(directory + "/count"), "2\n");
}

TEST(PrinterChannel, SinksThatCannotTakeTheReportRaiseTheirDeviceError) {
  EXPECT_EQ(deviceErrorOf({}), "Device unavailable");
  EXPECT_EQ(deviceErrorOf({PrinterSink::Kind::File, "/nonexistent/folder/lpt1.prn"}),
            "Device unavailable");
  // /dev/full can be opened, but a write to it fails for want of space, unlike the path above,
  // which cannot be opened at all.
  EXPECT_EQ(deviceErrorOf({PrinterSink::Kind::File, "/dev/full"}), "Out of paper");
  EXPECT_EQ(deviceErrorOf({PrinterSink::Kind::Command, "cat >/dev/null; exit 1"}), "Device fault");
  // A shell that cannot find a command exits with 127; that has to be told apart from the exit
  // status 1 of a command that ran.
  EXPECT_EQ(deviceErrorOf({PrinterSink::Kind::Command, "no-such-printer-command"}),
            "Device unavailable");
  EXPECT_EQ(deviceErrorOf({PrinterSink::Kind::Command, "cat >/dev/null"}), "");
}

TEST(PrinterChannel, ACommandThatStopsReadingIsAFaultNotTheEndOfTheRun) {
  // 20000 lines of 70 characters are 1.4 million bytes, far more than a pipe holds by default, so
  // the sender is still writing when the reading end closes.
  std::vector<std::string> big(20000, std::string(70, 'x'));
  try {
    // The command closes its input but lives on for a moment. Writing to such a pipe raises
    // SIGPIPE, which by default would end the whole test program.
    sendJob({PrinterSink::Kind::Command, "exec 0<&-; sleep 0.1"}, big, {});
    ADD_FAILURE() << "no device error";
  } catch (const PrinterError& e) {
    EXPECT_STREQ(e.what(), "Device fault");
  }
}

// PATH pointed at a folder for the length of a test.
class PathFor {
 public:
  // The old value is copied before setenv replaces it, and a null from getenv becomes an empty
  // string because std::string cannot be built from null.
  explicit PathFor(const std::string& directory) : saved_(getenv("PATH") ? getenv("PATH") : "") {
    setenv("PATH", directory.c_str(), 1);
  }
  ~PathFor() { setenv("PATH", saved_.c_str(), 1); }

 private:
  std::string saved_;
};

TEST(PrinterChannel, TheSpoolerGetsUtf8TextAndIsUnavailableWhenMissing) {
  std::string directory = test::scratchDirectory("hydro-printer");
  {
    // The inner block ends this PathFor before the next one is made, so that one saves the real
    // PATH. The folder holds no lp yet.
    PathFor path(directory);
    EXPECT_EQ(deviceErrorOf({PrinterSink::Kind::Spooler, {}}), "Device unavailable");
  }
  std::string lp = directory + "/lp";
  std::ofstream(lp) << "#!/bin/sh\n[ $# -eq 0 ] && exec /bin/cat > \"${0%/*}/job\"\n";
  chmod(lp.c_str(), 0755);
  PathFor path(directory);
  sendJob({PrinterSink::Kind::Spooler, {}}, kReport, {});
  // The spooler's text has bare line feeds and the superscript two as the UTF-8 bytes C2 B2, where
  // a file sink gets CR LF and the byte FD.
  EXPECT_EQ(test::fileBytes(directory + "/job"), "\n TURBINE  T6 \xC2\xB2\nHn= 12.5 M\n");
}

}  // namespace
}  // namespace hydro
