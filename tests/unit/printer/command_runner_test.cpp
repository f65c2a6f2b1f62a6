// The two ways of running swapport: as a process of its own and inside the program (where no
// process can be started). Both must leave the first channel on the same port.
#include "platform/command/command_runner.hpp"

#include <gtest/gtest.h>

#include <string>

namespace hydro {
namespace {

const PortTable kTwoFiles{{PrinterSink::Kind::File, "lpt1.prn"},
                          {PrinterSink::Kind::File, "lpt2.prn"}};

struct RunnerCase {
  const char* name;
  int (*run)(const std::string&, const std::string&, PrinterPorts&);
};

class CommandRunners : public ::testing::TestWithParam<RunnerCase> {};

TEST_P(CommandRunners, SwapportExchangesThePortsUntilItRunsAgain) {
  PrinterPorts ports(kTwoFiles);
  EXPECT_EQ(GetParam().run("swapport", HYDRO_BIN_DIR, ports), 0);
  EXPECT_EQ(ports.firstChannel(), kTwoFiles.lpt2);
  EXPECT_EQ(GetParam().run("swapport", HYDRO_BIN_DIR, ports), 0);
  EXPECT_EQ(ports.firstChannel(), kTwoFiles.lpt1);
}

TEST_P(CommandRunners, AnUnknownCommandIsNotFound) {
  PrinterPorts ports(kTwoFiles);
  EXPECT_EQ(GetParam().run("no-such-command", HYDRO_BIN_DIR, ports), -1);
  EXPECT_EQ(ports.firstChannel(), kTwoFiles.lpt1);
}

INSTANTIATE_TEST_SUITE_P(Both, CommandRunners,
                         ::testing::Values(RunnerCase{"AsProcess", runCommandAsProcess},
                                           RunnerCase{"InProcess", runCommandInProcess}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandRunners, InProcessSwapportFailsWhenTheTableCannotBeMade) {
  const char* previous = std::getenv("TMPDIR");
  std::string saved = previous ? previous : "";
  setenv("TMPDIR", "/nonexistent/folder", 1);
  PrinterPorts ports(kTwoFiles);
  EXPECT_EQ(runCommandInProcess("swapport", "", ports), 1);
  EXPECT_EQ(ports.firstChannel(), kTwoFiles.lpt1);
  if (previous)
    setenv("TMPDIR", saved.c_str(), 1);
  else
    unsetenv("TMPDIR");
}

}  // namespace
}  // namespace hydro
