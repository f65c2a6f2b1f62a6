// The print question after a turbine design and the report as the printer receives it. The
// runs print to file sinks in their own directory (--lpt1=lpt1.prn --lpt2=lpt2.prn).
//
// The files in tests/dialogue/expected/ are the exact bytes of each report (code page 437,
// CR LF). A difference means the printed report changed: a text slot of the shipped texts,
// the letterhead, the number rule, the zone rule or a figure of the design. Look at the
// difference first; replace the file only when the change is meant.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "dialogue/turbine_dialogue.hpp"
#include "support/dialogue.hpp"

namespace hydro::test {
namespace {

const DialogueOptions kFileSinks{{"--lpt1=lpt1.prn", "--lpt2=lpt2.prn"}, {}, false};

// Compares byte for byte and names the first line that differs.
void expectReport(const std::string& actual, const std::string& expectedName, int copies = 1) {
  std::string one = expectedPrinterFile(expectedName), expected;
  for (int i = 0; i < copies; ++i) expected += one;
  if (actual == expected) return;
  std::istringstream a(actual), e(expected);
  std::string la, le;
  int line = 1;
  while (std::getline(a, la) && std::getline(e, le) && la == le) ++line;
  ADD_FAILURE() << expectedName << " (x" << copies << "): first difference at line " << line
                << "\n  printed:  " << la << "\n  expected: " << le << "\n  sizes " << actual.size()
                << " / " << expected.size();
}

TEST(TurbineReport, NoPenstockAndAnUndividedRunner) {
  DialogueResult r = runDialogue(std::string(kToMenuEnglish) + kSmallDesign + "o\n\n", kFileSinks);
  EXPECT_EQ(r.exitStatus, 3);
  expectReport(r.file("lpt1.prn"), "report_no_penstock_divisor_2.prn");
  EXPECT_EQ(r.file("lpt2.prn"), "");
  const Wait& message = r.firstShowing("imprime sur  LPT1");
  EXPECT_EQ(message.kind, "pause");
  EXPECT_EQ(message.pauseSeconds, 1);
  EXPECT_TRUE(r.last().contains(kMainMenuQuitLine)) << r.last().text();
}

TEST(TurbineReport, APenstockAndADividedRunner) {
  DialogueResult r =
      runDialogue(std::string(kToMenuEnglish) + kPenstockThenDividedDesign + "O\n1\n", kFileSinks);
  EXPECT_EQ(r.exitStatus, 3);
  expectReport(r.file("lpt1.prn"), "report_penstock_divisor_4.prn");
  EXPECT_TRUE(r.last().contains(kMainMenuQuitLine)) << r.last().text();
}

TEST(TurbineReport, ExpertModeLeavesOutTheClosingNotesAndTheLetterhead) {
  // "X" at the language question: French texts, straight to the design; one key ends the
  // expert-values screen.
  DialogueResult r = runDialogue(
      "X\n20\n100\n9\nx"
      "o\nLPT1\n",
      kFileSinks);
  EXPECT_EQ(r.exitStatus, 3);
  expectReport(r.file("lpt1.prn"), "report_expert.prn");
  EXPECT_TRUE(r.last().contains(kMainMenuQuitLine)) << r.last().text();
}

TEST(TurbineReport, ACommandSinkTakesTheSameBytes) {
  DialogueResult r = runDialogue(std::string(kToMenuEnglish) + kSmallDesign + "y\n\n",
                                 {{"--lpt1=|cat > piped.prn"}, {}, false});
  EXPECT_EQ(r.exitStatus, 3);
  expectReport(r.file("piped.prn"), "report_no_penstock_divisor_2.prn");
}

// The printer answer, then a second design printed on the first printer: a report on the
// second printer reaches lpt2.prn, and the next one lpt1.prn again, so swapport has run
// before and after it.
struct PortCase {
  const char* answer;
  bool secondPrinter;
};

void PrintTo(const PortCase& c, std::ostream* os) {
  *os << '"' << c.answer << '"';
}

class TurbineReportPorts : public ::testing::TestWithParam<PortCase> {};

TEST_P(TurbineReportPorts, OnlyLpt2ChoosesTheSecondPrinterAndThePortsComeBack) {
  const PortCase& c = GetParam();
  DialogueResult r = runDialogue(
      std::string(kToMenuEnglish) + kSmallDesign + "o\n" + c.answer + "\n" + kSmallDesign + "o\n\n",
      kFileSinks);
  EXPECT_EQ(r.exitStatus, 3);
  const std::string report = "report_no_penstock_divisor_2.prn";
  if (c.secondPrinter) {
    expectReport(r.file("lpt2.prn"), report);
    expectReport(r.file("lpt1.prn"), report);
    EXPECT_TRUE(r.anyShows("imprime sur  LPT2"));
  } else {
    expectReport(r.file("lpt1.prn"), report, 2);
    EXPECT_EQ(r.file("lpt2.prn"), "");
    EXPECT_FALSE(r.anyShows("imprime sur  LPT2"));
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, TurbineReportPorts,
                         ::testing::Values(PortCase{"LPT2", true}, PortCase{"lpt2", true},
                                           PortCase{"Lpt2", false}, PortCase{"2", false},
                                           PortCase{"LPT 2", false}, PortCase{"", false}));

class TurbineReportDeclined : public ::testing::TestWithParam<std::string> {};

TEST_P(TurbineReportDeclined, GoesBackToTheMainMenuWithoutPrinting) {
  DialogueResult r =
      runDialogue(std::string(kToMenuEnglish) + kSmallDesign + GetParam() + "\n", kFileSinks);
  EXPECT_EQ(r.exitStatus, 3);
  EXPECT_FALSE(r.anyShows(" LPT1  / LPT2  ?"));
  EXPECT_TRUE(r.last().contains(kMainMenuQuitLine)) << r.last().text();
  EXPECT_EQ(r.file("lpt1.prn"), "");
  EXPECT_EQ(r.file("lpt2.prn"), "");
}

INSTANTIATE_TEST_SUITE_P(Answers, TurbineReportDeclined,
                         ::testing::Values("N", "n", "oui", "yes", "Q", "q", "", "x"));

// A printer that cannot take the report shows its device error, waits for a key and goes back
// to the main menu; the run goes on, and the ports are exchanged back after a failure on the
// second printer (the next report reaches lpt1.prn).
struct SinkFailure {
  const char* name;
  std::string option;
  const char* port;
  const char* error;
};

void PrintTo(const SinkFailure& c, std::ostream* os) {
  *os << c.name;
}

class TurbineReportFailures : public ::testing::TestWithParam<SinkFailure> {};

TEST_P(TurbineReportFailures, ShowTheDeviceErrorAndGoOn) {
  const SinkFailure& c = GetParam();
  DialogueResult r = runDialogue(
      std::string(kToMenuEnglish) + kSmallDesign + "o\n" + c.port + "\nk" + kSmallDesign + "o\n\n",
      {{c.option, "--lpt1=lpt1.prn"}, {}, false});
  EXPECT_EQ(r.exitStatus, 3) << r.standardError;
  const Wait& error = r.firstShowing(c.error);
  EXPECT_EQ(error.kind, "key");
  int row = 30;
  while (row > 1 && error.row(row).empty()) --row;
  EXPECT_EQ(error.row(row), c.error) << error.text();
  expectReport(r.file("lpt1.prn"), "report_no_penstock_divisor_2.prn");
  EXPECT_TRUE(r.last().contains(kMainMenuQuitLine)) << r.last().text();
}

INSTANTIATE_TEST_SUITE_P(
    Sinks, TurbineReportFailures,
    ::testing::Values(SinkFailure{"FileInAMissingFolder", "--lpt2=no/such/folder/lpt2.prn", "LPT2",
                                  "Device unavailable"},
                      SinkFailure{"NoSecondPrinter", "--lpt2=", "lpt2", "Device unavailable"},
                      SinkFailure{"CommandExitingNonZero", "--lpt2=|cat >/dev/null; exit 2", "LPT2",
                                  "Device fault"},
                      SinkFailure{"FullDisk", "--lpt2=/dev/full", "LPT2", "Out of paper"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TurbineReport, AFailingFirstPrinterLeavesTheRunGoing) {
  DialogueResult r = runDialogue(std::string(kToMenuEnglish) + kSmallDesign + "o\n\nk",
                                 {{"--lpt1=missing/lpt1.prn"}, {}, false});
  EXPECT_EQ(r.exitStatus, 3) << r.standardError;
  EXPECT_EQ(r.firstShowing("Device unavailable").kind, "key");
  EXPECT_TRUE(r.last().contains(kMainMenuQuitLine)) << r.last().text();
}

}  // namespace
}  // namespace hydro::test
