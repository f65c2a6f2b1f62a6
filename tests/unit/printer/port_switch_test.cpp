// The two ways of exchanging the printer ports: by swapport, a process of its own, and inside
// the program (where no process can be started). Both must leave the first channel on the same
// port.
#include "platform/printer/port_switch.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace hydro {
namespace {

const PortTable kTwoFiles{{PrinterSink::Kind::File, "lpt1.prn"},
                          {PrinterSink::Kind::File, "lpt2.prn"}};

// Both ways of exchanging share one signature, so the same test bodies run on either through a
// function pointer.
struct SwitchCase {
  const char* name;
  bool (*switchPorts)(PrinterPorts&, const std::string&);
};

// GoogleTest finds this overload by the argument's type and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const SwitchCase& c, std::ostream* os) {
  *os << c.name;
}

class PortSwitches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(PortSwitches, ExchangeThePortsUntilTheyRunAgain) {
  PrinterPorts ports(kTwoFiles);
  EXPECT_TRUE(GetParam().switchPorts(ports, HYDRO_BIN_DIR));
  EXPECT_EQ(ports.firstChannel(), kTwoFiles.lpt2);
  // The second exchange has to start from the result of the first; a switch that merely selected
  // the second port would fail here.
  EXPECT_TRUE(GetParam().switchPorts(ports, HYDRO_BIN_DIR));
  EXPECT_EQ(ports.firstChannel(), kTwoFiles.lpt1);
}

TEST_P(PortSwitches, FailAndLeaveThePortsWhenTheTableCannotBeMade) {
  const char* previous = std::getenv("TMPDIR");
  std::string saved = previous ? previous : "";
  // Set before ports is built, so that the table cannot be made, whether that happens in the
  // constructor or at the exchange.
  setenv("TMPDIR", "/nonexistent/folder", 1);
  PrinterPorts ports(kTwoFiles);
  EXPECT_FALSE(GetParam().switchPorts(ports, HYDRO_BIN_DIR));
  EXPECT_EQ(ports.firstChannel(), kTwoFiles.lpt1);
  if (previous)
    setenv("TMPDIR", saved.c_str(), 1);
  else
    unsetenv("TMPDIR");
}

INSTANTIATE_TEST_SUITE_P(Both, PortSwitches,
                         ::testing::Values(SwitchCase{"BySwapport", switchPortsBySwapport},
                                           SwitchCase{"InProgram", switchPortsInProgram}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PortSwitches, BySwapportFailsWhenNoSwapportIsFound) {
  PrinterPorts ports(kTwoFiles);
  const char* previous = std::getenv("PATH");
  std::string saved = previous ? previous : "";
  // The search path and the folder handed over both lead nowhere, so no installed swapport can be
  // picked up by chance.
  setenv("PATH", "/nonexistent", 1);
  EXPECT_FALSE(switchPortsBySwapport(ports, "/nonexistent"));
  setenv("PATH", saved.c_str(), 1);
  EXPECT_EQ(ports.firstChannel(), kTwoFiles.lpt1);
}

}  // namespace
}  // namespace hydro
