// The design sheet of a turbine designed outside the dialogue: the report's pages are the lines
// the printer receives, then the drawings and the performance page, for an undivided and a
// divided runner.
#include "sheet/design_sheet.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>

#include "energy/annual_energy.hpp"
#include "energy/energy_turbine.hpp"
#include "energy/flow_record_reader.hpp"
#include "platform/base/cp437.hpp"
#include "platform/printer/pdf/pdf_document.hpp"
#include "platform/printer/printer_channel.hpp"
#include "support/pdf_tools.hpp"
#include "support/river_record.hpp"
#include "support/scratch_files.hpp"
#include "turbine/turbine_calculation.hpp"

namespace hydro {
namespace {

// The English block of the shipped text file.
TextSlots englishTexts() {
  TextSlots texts;
  std::istringstream in(test::fileBytes(std::string(HYDRO_DATA_DIR) + "/txt.txt"));
  std::string line;
  for (int n = 1; n <= 2 * kTextSlotCount && std::getline(in, line); ++n) {
    // getline strips only the newline, so a file with CRLF ends would leave a carriage return at
    // the end of each text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (n > kTextSlotCount) texts.set(n - kTextSlotCount, line);
  }
  return texts;
}

struct SheetCase {
  const char* name;
  TurbineInputs inputs;
  const char* expectedReport;  // tests/dialogue/expected/
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const SheetCase& c, std::ostream* os) {
  *os << c.name;
}

class DesignSheetDocument : public testing::TestWithParam<SheetCase> {};

TEST_P(DesignSheetDocument, HoldsThePrintedReportTheDrawingsAndThePerformancePage) {
  if (!pdfOutputBuiltIn()) GTEST_SKIP() << "PDF output is not built in";
  const SheetCase& c = GetParam();
  TurbineOutcome made = designTurbine(c.inputs);
  // A refused design has no value to dereference, so the test stops here and shows the refusal's
  // code.
  ASSERT_TRUE(made.design) << refusalCode(made.refusal);
  const TurbineDesign& design = *made.design;
  // std::get throws when the variant holds its other alternative, so a record that cannot be read
  // fails the test here.
  FlowRecord record = std::get<FlowRecord>(readFlowRecord(test::riverRecord(), "river.csv"));
  EnergyOptions options{20, 2, 0.1};
  auto energy = std::get<EnergyResult>(computeEnergy(EnergyTurbine(design), record, options));
  TextSlots texts = englishTexts();
  DataFiles files({HYDRO_DATA_DIR});
  PrintJob job =
      designSheetJob({design, DesignEnergy{energy, options}}, texts, Language::English, files);
  std::string dir = test::scratchDirectory("hydro-sheet");
  std::string path = dir + "/sheet.pdf";
  sendJob({PrinterSink::Kind::File, path}, job, {});
  EXPECT_TRUE(test::pdfIsSound(path));
  // An ASSERT, because the checks below take the pages by number: the report, the drawings, the
  // performance page.
  ASSERT_EQ(test::pdfInfoField(path, "Pages"), "3");
  EXPECT_EQ(test::pdfInfoField(path, "Title"), design.turbine.modelName);
  EXPECT_EQ(test::pdfLanguage(path), "en");

  std::vector<std::vector<std::string>> report = test::pdfTextPages(path, 2);
  ASSERT_EQ(report.size(), 1u);
  // The expected report is kept in code page 437 and is turned into UTF-8 before it is cut into
  // lines, to match the text taken from the PDF.
  std::string expected =
      test::fileBytes(std::string(HYDRO_TEST_DIR) + "/dialogue/expected/" + c.expectedReport);
  EXPECT_EQ(report[0], test::printedLines(cp437ToUtf8(expected)));

  std::string drawings = test::pdfPageText(path, 2);
  EXPECT_NE(drawings.find("Cross-flow turbine " + design.turbine.modelName), std::string::npos);
  EXPECT_NE(drawings.find("Runner and casing, dimensions in mm"), std::string::npos);
  std::string performance = test::pdfPageText(path, 3);
  char annual[32];
  // Rounded to whole kWh from the energy computed above, so the check follows the calculation
  // instead of a fixed number.
  std::snprintf(annual, sizeof annual, "%.0f kWh", energy.figures.meanAnnualEnergyKwh);
  for (const std::string& text :
       {std::string("Part-load operation"), std::string("Flow-duration curve"), std::string(annual),
        std::string("page 3 / 3")})
    EXPECT_NE(performance.find(text), std::string::npos) << text << "\n" << performance;
  std::filesystem::remove_all(dir);
}

// The last argument makes the case's name the end of the test's name, where GoogleTest takes only
// letters, digits and underscores: no spaces in it.
INSTANTIATE_TEST_SUITE_P(
    Runners, DesignSheetDocument,
    testing::Values(SheetCase{"Undivided",
                              {20, 100, Integer(9), false, std::nullopt},
                              "report_no_penstock_divisor_2.prn"},
                    SheetCase{"DividedWithAPenstock",
                              {5, 300, Integer(56), false, Penstock{450, 60, 90}},
                              "report_penstock_divisor_4.prn"}),
    [](const testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hydro
