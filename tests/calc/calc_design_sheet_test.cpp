// `hydrodesign calc turbine|energy|plant --pdf=FILE`: the design sheet of each designed turbine,
// a PDF document of its own that never replaces a file, holding the report's pages as the
// printer receives them, the drawings, the performance page and a plant's page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/cp437.hpp"
#include "platform/printer/pdf/pdf_document.hpp"
#include "support/calc_run.hpp"
#include "support/pdf_tools.hpp"
#include "support/river_record.hpp"
#include "support/scratch_files.hpp"

namespace hydro::test {
namespace {

// Gives one test a scratch directory for its sheets and removes it with everything inside when the
// object leaves scope, also after a failed ASSERT, which returns early from the test.
class SheetFolder {
 public:
  SheetFolder() : path_(scratchDirectory("hydro-calc-sheet")) {}
  ~SheetFolder() {
    // With an error code passed in, remove_all reports a failure through it instead of throwing;
    // an exception leaving a destructor would end the whole test program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // Only joins the text: nothing is created, so a path can name a sheet that is expected not to
  // exist.
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

TEST(CalcDesignSheet, EachDesignedTurbineGetsASheetOfItsOwnAndNoFileIsReplaced) {
  // GTEST_SKIP returns from the test body, so a build without PDF output reports a skip and not a
  // failure.
  if (!pdfOutputBuiltIn()) GTEST_SKIP() << "PDF output is not built in";
  SheetFolder folder;
  // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
  // command runs and finds the name taken.
  std::ofstream(folder / "sheet.pdf", std::ios::binary) << "the engineer's own";
  // Cases one and three are the same design, so both sheets can be held against one expected
  // report; case two differs only in its head, 200 m instead of 20 m.
  CalcRun run = runCalc({"turbine", "--input=cases.jsonl", "--pdf=" + (folder / "sheet.pdf")},
                        {{{"cases.jsonl",
                           "{\"grossHeadM\": 20, \"designFlowLps\": 100}\n"
                           "{\"grossHeadM\": 200, \"designFlowLps\": 100}\n"
                           "{\"grossHeadM\": 20, \"designFlowLps\": 100}\n"}}});
  EXPECT_EQ(run.exitStatus, 4) << run.err;  // the second case is refused
  EXPECT_EQ(fileBytes(folder / "sheet.pdf"), "the engineer's own");
  // The expected report is in the printer's code page 437, so it is converted to UTF-8 before it
  // is compared with the PDF's text.
  std::string expected = fileBytes(std::string(HYDRO_TEST_DIR) +
                                   "/dialogue/expected/report_no_penstock_divisor_2.prn");
  // The taken name counts as the first: case one goes to sheet-2 and case three to sheet-3.
  for (const char* name : {"sheet-2.pdf", "sheet-3.pdf"}) {
    SCOPED_TRACE(name);
    std::string path = folder / name;
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(pdfIsSound(path));
    EXPECT_EQ(pdfInfoField(path, "Pages"), "3");
    // The size is asserted before report[0] is read, as an empty result would make that access
    // undefined.
    std::vector<std::vector<std::string>> report = pdfTextPages(path, 2);
    ASSERT_EQ(report.size(), 1u);
    EXPECT_EQ(report[0], printedLines(cp437ToUtf8(expected)));
    EXPECT_NE(pdfPageText(path, 3).find("Part-load operation"), std::string::npos);
  }
  // A fourth name would mean that the refused case got a sheet or used up a number.
  EXPECT_FALSE(std::filesystem::exists(folder / "sheet-4.pdf"));
}

TEST(CalcDesignSheet, TheEnergyOfADividedRunnerInTheChosenLanguage) {
  if (!pdfOutputBuiltIn()) GTEST_SKIP() << "PDF output is not built in";
  SheetFolder folder;
  CalcRun run =
      runCalc({"energy", "--gross-head-m=5", "--design-flow-lps=300", "--runner-width-cm=56",
               "--penstock-diameter-mm=450", "--penstock-length-m=60", "--penstock-strickler-k=90",
               "--flow-record=river.csv", "--residual-flow-lps=30", "--language=es",
               "--pdf=" + (folder / "sheet.pdf")},
              {{{"river.csv", riverRecord()}}});
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  std::string path = folder / "sheet.pdf";
  // The report, the drawings, the performance page and the penstock's page.
  ASSERT_EQ(pdfInfoField(path, "Pages"), "4");
  EXPECT_EQ(pdfLanguage(path), "es");
  EXPECT_NE(pdfPageText(path, 1).find("Salto bruto H (m) 5"), std::string::npos);
  std::string drawings = pdfPageText(path, 2);
  EXPECT_NE(drawings.find("Turbina de flujo cruzado K.V.O.29 33/ 23-7BH"), std::string::npos);
  std::string performance = pdfPageText(path, 3);
  for (const char* text : {"Prestaciones de la turbina", "Curva de caudales clasificados",
                           "Energ\u00eda media por mes", "river.csv", "p\u00e1gina 3 / 4"})
    EXPECT_NE(performance.find(text), std::string::npos) << text << "\n" << performance;
  std::string penstock = pdfPageText(path, 4);
  for (const char* text : {"Tuber\u00eda forzada", "Golpe de ariete",
                           "Tensi\u00f3n circunferencial", "p\u00e1gina 4 / 4"})
    EXPECT_NE(penstock.find(text), std::string::npos) << text << "\n" << penstock;
}

TEST(CalcDesignSheet, APlantHasItsPageAfterThePerformancePageInEachLanguage) {
  if (!pdfOutputBuiltIn()) GTEST_SKIP() << "PDF output is not built in";
  struct Case {
    const char* language;
    // A vector, since the lists differ in length: ten texts for English, seven each for French and
    // Spanish.
    std::vector<const char*> texts;
  };
  const Case cases[] = {
      {"en",
       {"The plant", "Intake", "Forebay", "Consumers", "Capital cost", "Delivered to the consumers",
        "Net present value", "Warnings", "Cumulative discounted cash", "page 4 / 4"}},
      {"fr",
       {"La centrale", "Prise d'eau", "Consommateurs", "Co\u00fbt d'investissement",
        "Valeur actuelle nette", "Tr\u00e9sorerie actualis\u00e9e cumul\u00e9e", "page 4 / 4"}},
      {"es",
       {"La central", "Toma", "Consumidores", "Coste de inversi\u00f3n", "Valor actual neto",
        "Flujo de caja descontado acumulado", "p\u00e1gina 4 / 4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // Made anew for each language, so that plant.pdf is free each time; in a shared folder the
    // second sheet would get a numbered name and the checks would read the first language's file.
    SheetFolder folder;
    // A long thin line drops more than it is allowed: the page warns of it.
    CalcRun run = runCalc(
        {"plant", "--input=-", std::string("--language=") + c.language,
         "--pdf=" + (folder / "plant.pdf")},
        {.files = {{"river.csv", riverRecord()}},
         .standardInput =
             R"({"grossHeadM": 20, "designFlowLps": 150, "flowRecord": "river.csv", )"
             R"("line": {"phaseCount": 3, "powerFactor": 0.9, "lineVoltageV": 400, )"
             R"("lineLengthM": 900, "conductorSpacingM": 0.5, "conductorCode": "0", )"
             R"("allowedDropPercent": 5, "conductorSectionMm2": 16}, "costs": {"civilWorksEur": )"
             R"(30000}, "finance": {"electricityPriceEurPerKwh": 0.12, "discountRatePercent": 5, )"
             R"("lifetimeYears": 25}})"
             "\n"});
    // The excessive voltage drop is a warning on the page, not a refusal, so the status stays 0.
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    std::string path = folder / "plant.pdf";
    ASSERT_EQ(pdfInfoField(path, "Pages"), "4");
    EXPECT_TRUE(pdfIsSound(path));
    std::string page = pdfPageText(path, 4);
    for (const char* text : c.texts)
      EXPECT_NE(page.find(text), std::string::npos) << text << "\n" << page;
  }
}

// Has no skip for builds without PDF output: both command lines must be refused there too.
TEST(CalcDesignSheet, OnlyATurbineHasASheetAndASheetIsAPdf) {
  struct Case {
    std::vector<std::string> args;
    // A fragment the error output must contain: the option that does not belong, or the extension
    // that is wanted.
    const char* says;
  };
  // The turbine's head and flow are those accepted in the first test, which leaves the .txt name
  // as the reason for the refusal.
  const Case cases[] = {
      {{"weir", "--weir-crest-length-m=1", "--weir-head-m=0.1", "--pdf=weir.pdf"}, "--pdf"},
      {{"turbine", "--gross-head-m=20", "--design-flow-lps=100", "--pdf=sheet.txt"}, ".pdf"},
  };
  for (const Case& c : cases) {
    CalcRun run = runCalc(c.args);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    // Empty output shows that the refusal comes before any result is printed.
    EXPECT_EQ(run.out, "");
  }
}

TEST(CalcDesignSheet, ASheetThatCannotBeWrittenSaysTheSystemsReasonWithStatusOne) {
  if (!pdfOutputBuiltIn()) GTEST_SKIP() << "PDF output is not built in";
  // The design itself is acceptable, so only the absent directory can stop the run; the command is
  // expected not to create it.
  CalcRun run =
      runCalc({"turbine", "--gross-head-m=20", "--design-flow-lps=100", "--pdf=nowhere/sheet.pdf"});
  EXPECT_EQ(run.exitStatus, 1);
  // Compares the whole error output, so a further line or a changed prefix fails too; the reason
  // is the system's wording for a missing path.
  EXPECT_EQ(run.err, "hydrodesign calc: --pdf=nowhere/sheet.pdf: No such file or directory\n");
}

}  // namespace
}  // namespace hydro::test
