// The port table file and the swapport command that exchanges its two ports.
#include "platform/printer/port_table.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "platform/command/command_shell.hpp"
#include "platform/printer/printer_ports.hpp"

namespace hydro {
namespace {

// The blank in the path and the bar and arrow in the command show that whatever follows the kind
// is taken unquoted up to the end of the line.
const PortTable kFileAndCommand{{PrinterSink::Kind::File, "reports/lpt 1.prn"},
                                {PrinterSink::Kind::Command, "cat > x | tee y"}};

std::string scratchDirectory() {
  // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
  // pointer to a literal.
  char pattern[] = "/tmp/hydro-ports-XXXXXX";
  const char* made = mkdtemp(pattern);
  EXPECT_NE(made, nullptr);
  // A failed mkdtemp is already recorded above; the fallback avoids building a string from a null
  // pointer.
  return made ? made : "/tmp";
}

TEST(PortTable, EverySinkKindSurvivesTheTableText) {
  for (const PortTable& t : {kFileAndCommand, PortTable{{PrinterSink::Kind::Spooler, {}}, {}},
                             PortTable{{}, {PrinterSink::Kind::File, "/a b/c"}}}) {
    std::optional<PortTable> back = parsePortTable(formatPortTable(t));
    // Stops before an empty optional is dereferenced below.
    ASSERT_TRUE(back) << formatPortTable(t);
    EXPECT_EQ(*back, t);
  }
  EXPECT_EQ(formatPortTable(kFileAndCommand),
            "LPT1 file reports/lpt 1.prn\nLPT2 command cat > x | tee y\n");
}

TEST(PortTable, RefusesTextThatIsNoTable) {
  // In order: no text, a missing second port, ports in the wrong order, an unknown kind, a file
  // without a path, and a line too many.
  for (const char* text : {"", "LPT1 none\n", "LPT2 none\nLPT1 none\n", "LPT1 printer\nLPT2 none\n",
                           "LPT1 file \nLPT2 none\n", "LPT1 none\nLPT2 none\nLPT3 none\n"})
    EXPECT_FALSE(parsePortTable(text)) << text;
}

TEST(PortTable, OptionsNameAFileACommandOrNothing) {
  // A leading bar marks a command and is dropped from it; other text is a file path.
  EXPECT_EQ(sinkFromOption("lpt1.prn"), (PrinterSink{PrinterSink::Kind::File, "lpt1.prn"}));
  EXPECT_EQ(sinkFromOption("|lp -d big"), (PrinterSink{PrinterSink::Kind::Command, "lp -d big"}));
  EXPECT_EQ(sinkFromOption(""), PrinterSink{});
}

TEST(PortTable, SwappingTwiceBringsThePortsBack) {
  std::string path = scratchDirectory() + "/ports";
  ASSERT_TRUE(writePortTable(path, kFileAndCommand));
  // The result is true on failure, as the missing file below shows, so a successful swap is
  // asserted as false.
  ASSERT_FALSE(swapPorts(path));
  EXPECT_EQ(readPortTable(path), (PortTable{kFileAndCommand.lpt2, kFileAndCommand.lpt1}));
  ASSERT_FALSE(swapPorts(path));
  EXPECT_EQ(readPortTable(path), kFileAndCommand);
  EXPECT_TRUE(swapPorts(path + ".missing"));
}

TEST(PrinterPorts, TheTableFileLivesAsLongAsThePorts) {
  // Declared outside the block so that the path outlives ports, whose destruction must remove the
  // file.
  std::string path;
  {
    PrinterPorts ports(kFileAndCommand);
    std::vector<std::string> environment = ports.childEnvironment();
    ASSERT_EQ(environment.size(), 1u);
    path = ports.tablePath();
    EXPECT_EQ(environment[0], std::string(kPortTableVariable) + "=" + path);
    EXPECT_EQ(readPortTable(path), kFileAndCommand);
    EXPECT_EQ(ports.firstChannel(), kFileAndCommand.lpt1);
    // Another process exchanging the ports is seen at the next report.
    ASSERT_FALSE(swapPorts(path));
    EXPECT_EQ(ports.firstChannel(), kFileAndCommand.lpt2);
  }
  EXPECT_NE(access(path.c_str(), F_OK), 0);
}

TEST(Swapport, ExchangesThePortsOfTheTableItIsHanded) {
  PrinterPorts ports(kFileAndCommand);
  // One environment serves both runs: it carries only the path of the table, and swapport changes
  // what the file holds.
  std::vector<std::string> environment = ports.childEnvironment();
  EXPECT_EQ(runCommand("swapport", HYDRO_BIN_DIR, environment), 0);
  EXPECT_EQ(ports.firstChannel(), kFileAndCommand.lpt2);
  EXPECT_EQ(runCommand("swapport", HYDRO_BIN_DIR, environment), 0);
  EXPECT_EQ(ports.firstChannel(), kFileAndCommand.lpt1);
}

TEST(Swapport, FailsWithoutATable) {
  // An empty variable and a path to no file must both end in a nonzero exit status.
  EXPECT_NE(runCommand("swapport", HYDRO_BIN_DIR, {std::string(kPortTableVariable) + "="}), 0);
  EXPECT_NE(
      runCommand("swapport", HYDRO_BIN_DIR, {std::string(kPortTableVariable) + "=/nonexistent/p"}),
      0);
}

}  // namespace
}  // namespace hydro
