// The design sheet's performance page in the dialogue: --flow-record adds it to every PDF
// report of the run, after the drawings; the screens and the printer's bytes stay as they were.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "dialogue/turbine_dialogue.hpp"
#include "energy/annual_energy.hpp"
#include "energy/energy_turbine.hpp"
#include "energy/flow_record_reader.hpp"
#include "platform/printer/pdf/pdf_document.hpp"
#include "support/dialogue.hpp"
#include "support/pdf_tools.hpp"
#include "support/scratch_files.hpp"
#include "turbine/turbine_calculation.hpp"

namespace hydro::test {
namespace {

// Two years of daily flows, high in winter and low in late summer.
std::string dailyRecord() {
  std::string text = "date,flowLps\n";
  for (int year : {2021, 2022})
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= 28; ++day) {
        // The cosine peaks in February (month - 2 = 0), giving 351 to 378 l/s over days 1 to 28,
        // and is lowest in August (cosine of pi), giving 51 to 78 l/s. Stopping at day 28 keeps
        // each date valid without a table of month lengths, and makes 2022-12-28 the record's last
        // day.
        double flow = 200 + 150 * std::cos((month - 2) * M_PI / 6) + day;
        char line[64];
        std::snprintf(line, sizeof line, "%d-%02d-%02d,%.1f\n", year, month, day, flow);
        text += line;
      }
  return text;
}

// The 30 l/s here must equal the 30 passed to computeEnergy in smallDesignEnergyKwh, or the energy
// looked for on the page is that of another case.
const std::vector<std::string> kSheetOptions{"--lpt1=design.pdf", "--flow-record=river.csv",
                                             "--residual-flow-lps=30"};

// The record is handed over as river.csv with each run, so the arguments can name it by that
// relative path.
DialogueResult runWithRecord(const std::string& keys, std::vector<std::string> arguments) {
  return runDialogue(keys, {std::move(arguments), {{"river.csv", dailyRecord()}}, false});
}

// The mean annual energy of head 20 m, flow 100 l/s, width 9 over the record, as the energy
// figures give it.
double smallDesignEnergyKwh() {
  // The design is dereferenced unchecked, so the inputs must be ones designTurbine accepts. They
  // also have to stay in step with the answers in kSmallDesign, whose sheet is compared with this
  // figure.
  TurbineDesign design = *designTurbine({20, 100, Integer(9), false, std::nullopt}).design;
  // std::get throws when the variant holds another alternative, so a refused record fails the test
  // here instead of yielding a wrong energy.
  FlowRecord record = std::get<FlowRecord>(readFlowRecord(dailyRecord(), "river.csv"));
  EnergyOutcome outcome = computeEnergy(EnergyTurbine(design), record, {30, 0, std::nullopt});
  return std::get<EnergyResult>(outcome).figures.meanAnnualEnergyKwh;
}

TEST(DesignSheet, AFlowRecordAddsThePerformancePageAfterTheDrawings) {
  if (!pdfOutputBuiltIn()) GTEST_SKIP() << "PDF output is not built in";
  DialogueResult r =
      runWithRecord(std::string(kToMenuEnglish) + kSmallDesign + "o\n\n", kSheetOptions);
  // Status 3 is also how a run with an empty key script ends in the command line tests; an
  // unusable option gives 2 and a failed output 1.
  EXPECT_EQ(r.exitStatus, 3) << r.standardError;
  std::string path = r.directory + "/design.pdf";
  EXPECT_TRUE(pdfIsSound(path));
  // An assertion, since the text of page 3 is read next.
  ASSERT_EQ(pdfInfoField(path, "Pages"), "3");
  std::string page = pdfPageText(path, 3);
  for (const char* text : {"Turbine performance", "Part-load operation", "Turbine flow (l/s)",
                           "Water-to-wire efficiency (%)", "Flow-duration curve",
                           "Turbine working range", "Residual flow", "Mean energy by month",
                           "Annual energy", "river.csv", "2021-01-01 - 2022-12-28", "page 3 / 3"})
    EXPECT_NE(page.find(text), std::string::npos) << text << "\n" << page;
  // The figure is computed afresh from the same record rather than written as a constant, then
  // rounded to whole kWh as the page prints it.
  char energy[32];
  std::snprintf(energy, sizeof energy, "%.0f kWh", smallDesignEnergyKwh());
  EXPECT_NE(page.find(energy), std::string::npos) << energy << "\n" << page;
  // The total on the first page must already count the page added at the end.
  EXPECT_NE(pdfPageText(path, 1).find("page 1 / 3"), std::string::npos);
}

TEST(DesignSheet, ADividedRunnerSheetInSpanish) {
  if (!pdfOutputBuiltIn()) GTEST_SKIP() << "PDF output is not built in";
  DialogueResult r = runWithRecord(
      std::string(kToMenuSpanish) + kPenstockThenDividedDesign + "S\n\n", kSheetOptions);
  std::string path = r.directory + "/design.pdf";
  ASSERT_EQ(pdfInfoField(path, "Pages"), "3") << r.standardError;
  std::string page = pdfPageText(path, 3);
  for (const char* text : {"Prestaciones de la turbina", "Curva de caudales clasificados",
                           "Energ\u00eda anual media", "p\u00e1gina 3 / 3"})
    EXPECT_NE(page.find(text), std::string::npos) << text << "\n" << page;
}

TEST(DesignSheet, TheScreensAndThePrintersBytesStayAsTheyWere) {
  const std::string keys = std::string(kToMenuEnglish) + kSmallDesign + "o\n\n";
  DialogueResult plain = runDialogue(keys, {{"--lpt1=lpt1.prn"}, {}, false});
  DialogueResult withRecord = runWithRecord(keys, {"--lpt1=lpt1.prn", "--flow-record=river.csv"});
  EXPECT_EQ(withRecord.file("lpt1.prn"), expectedPrinterFile("report_no_penstock_divisor_2.prn"));
  // The loop indexes both runs by the same i, so unequal counts must stop the test first.
  ASSERT_EQ(withRecord.waits.size(), plain.waits.size());
  for (std::size_t i = 0; i < plain.waits.size(); ++i)
    EXPECT_EQ(withRecord.waits[i].text(), plain.waits[i].text()) << "wait " << i + 1;
}

TEST(DesignSheet, UnusableOptionsEndTheRunBeforeAnythingIsShown) {
  // The FIFO lies in a scratch directory of its own and is named by its full path. A plain
  // blocking open for reading would wait for a writer that never comes, so the option has to be
  // refused without such an open.
  std::string fifo = scratchDirectory("hydro-record-fifo") + "/river.csv";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    // Matched as a substring right after "hydrodesign: ", so a case may give just the start of the
    // message.
    std::string says;
  };
  // A usable record, so that in the cases pairing it with another option the refusal comes from
  // that other option.
  const std::string record = "--flow-record=river.csv";
  const Case cases[] = {
      {"a missing record", {"--flow-record=missing.csv"}, "--flow-record=missing.csv: No such"},
      {"a refused record", {"--flow-record=bad.csv"}, "--flow-record=bad.csv, line 1"},
      {"a FIFO without a writer",
       {"--flow-record=" + fifo},
       "--flow-record=" + fifo + ": not a plain file"},
      {"a folder", {"--flow-record=."}, "--flow-record=.: Is a directory"},
      {"a file that is no record",
       {"--flow-record=secret.txt"},
       "--flow-record=secret.txt, line 1: not a flow record"},
      {"the record twice", {record, "--flow-record=other.csv"}, "--flow-record is given twice"},
      {"an option twice",
       {record, "--downtime-percent=5", "--downtime-percent=6"},
       "--downtime-percent is given twice"},
      {"a value that is not a number",
       {record, "--residual-flow-lps=much"},
       "--residual-flow-lps=much: not a decimal number"},
      {"a hexadecimal value",
       {record, "--residual-flow-lps=0x10"},
       "--residual-flow-lps=0x10: not a decimal number"},
      {"a value with a blank", {record, "--downtime-percent= 5"}, "--downtime-percent= 5: not a"},
      {"a residual flow beyond any river",
       {record, "--residual-flow-lps=1e39"},
       "--residual-flow-lps=1e39: out of range, give 0 to 1000000000 l/s"},
      {"a negative residual flow",
       {record, "--residual-flow-lps=-1"},
       "--residual-flow-lps=-1: out of range"},
      {"a downtime above 100 %",
       {record, "--downtime-percent=120"},
       "--downtime-percent=120: out of range, give 0 to 100 %"},
      {"a price above 100 EUR/kWh",
       {record, "--electricity-price-eur-per-kwh=1e30"},
       "--electricity-price-eur-per-kwh=1e30: out of range, give 0 to 100 EUR/kWh"},
      {"an energy option without a record",
       {"--downtime-percent=5"},
       "--residual-flow-lps, --downtime-percent and --electricity-price-eur-per-kwh need "
       "--flow-record"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets the same four files; missing.csv is deliberately not among them.
    DialogueResult r = runDialogue("E\n", {c.arguments,
                                           {{"river.csv", dailyRecord()},
                                            {"other.csv", dailyRecord()},
                                            {"bad.csv", "day,flow\n"},
                                            {"secret.txt", "root:*:19000:0:99999:7:::\n"}},
                                           false});
    EXPECT_EQ(r.exitStatus, 2);
    EXPECT_NE(r.standardError.find("hydrodesign: " + c.says), std::string::npos) << r.standardError;
    // The message for secret.txt may name the file and line but must not quote its content, which
    // begins with "root:".
    EXPECT_EQ(r.standardError.find("root:"), std::string::npos) << r.standardError;
    EXPECT_TRUE(r.waits.empty());
  }
}

TEST(DesignSheet, TheEnergyOptionsAtTheEndsOfTheirRangesAreTaken) {
  // One run takes the three upper ends together, the other the lower ends. 1e9 is the 1000000000
  // l/s of the refusal message, and -0 must pass because negative zero compares equal to 0,
  // whereas -1 is refused.
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"--residual-flow-lps=1e9", "--downtime-percent=100",
                                 "--electricity-price-eur-per-kwh=100"},
        std::vector<std::string>{"--residual-flow-lps=-0", "--downtime-percent=0",
                                 "--electricity-price-eur-per-kwh=0"}}) {
    std::vector<std::string> arguments{"--flow-record=river.csv"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    DialogueResult r = runWithRecord(kToMenuEnglish, arguments);
    // Only status 2 is ruled out, since the keys merely lead to the menu and the run then ends
    // with some other status; the recorded waits show that the dialogue started.
    EXPECT_NE(r.exitStatus, 2) << options.front() << ": " << r.standardError;
    EXPECT_FALSE(r.waits.empty()) << options.front();
  }
}

}  // namespace
}  // namespace hydro::test
