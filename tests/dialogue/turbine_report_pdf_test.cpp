// The turbine report printed to PDF sinks (--lpt1=design.pdf): each report a document of its
// own, its text pages giving back the printer's lines, then the drawings page.
//
// The printed lines are compared with the expected printer files of the report tests
// (tests/dialogue/expected/*.prn, code page 437), read here at test time.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "dialogue/turbine_dialogue.hpp"
#include "platform/base/cp437.hpp"
#include "platform/printer/pdf/pdf_document.hpp"
#include "support/dialogue.hpp"
#include "support/pdf_tools.hpp"
#include "support/scratch_files.hpp"

namespace hydro::test {
namespace {

// The expected printer file's lines, decoded from code page 437.
std::vector<std::string> expectedLines(const std::string& name) {
  return printedLines(cp437ToUtf8(expectedPrinterFile(name)));
}

// Each line gets its own newline, so a missing or extra line changes the text even when it is
// blank. Comparing two single strings also lets a failure show the differing lines in context.
std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The document holds the report on one text page, then `drawingPages` pages of drawings.
void expectPdfReport(const DialogueResult& r, const std::string& name,
                     const std::string& expectedName, const std::string& designation,
                     int drawingPages) {
  SCOPED_TRACE(name + " against " + expectedName);
  std::string path = r.directory + "/" + name;
  // A fatal assertion in this helper returns from the helper only; the calling test goes on with
  // its next check.
  ASSERT_TRUE(std::filesystem::exists(path)) << r.standardError;
  EXPECT_TRUE(pdfIsSound(path));
  // One text page plus the drawings: with one drawing page the document must count "2", and the
  // footer checked below must read "page 1 / 2".
  std::string pageCount = std::to_string(1 + drawingPages);
  EXPECT_EQ(pdfInfoField(path, "Pages"), pageCount);
  EXPECT_EQ(pdfInfoField(path, "Title"), designation);
  // Only the program name is fixed here, so a change in whatever follows it does not break the
  // test. The creation date differs from run to run and is only required to be present.
  EXPECT_TRUE(pdfInfoField(path, "Creator").starts_with("hydrodesign "));
  EXPECT_NE(pdfInfoField(path, "CreationDate"), "");
  EXPECT_TRUE(pdfInfoField(path, "Page size").ends_with("(A4)"));
  // The drawing pages are left out of the result, so exactly one page must remain even when the
  // document has two.
  std::vector<std::vector<std::string>> pages = pdfTextPages(path, drawingPages);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(joined(pages[0]), joined(expectedLines(expectedName)));
  EXPECT_NE(pdfPageText(path, 1).find("page 1 / " + pageCount), std::string::npos);
  if (drawingPages > 0) {
    std::string drawings = pdfPageText(path, 2);
    EXPECT_NE(drawings.find(designation), std::string::npos) << drawings;
  }
}

// One run of the program: the keys typed, its command line and what the PDF must hold. The name
// also becomes the suffix of the test's name, so it has to be unique and made of letters and
// digits.
struct PdfReportCase {
  const char* name;
  std::string keys;
  std::vector<std::string> arguments;
  const char* expectedFile;
  const char* designation;
  int drawingPages;
};

// GoogleTest finds this overload through the argument's namespace; without it a failing case would
// be shown as a dump of the struct's bytes.
void PrintTo(const PdfReportCase& c, std::ostream* os) {
  *os << c.name;
}

class TurbineReportPdf : public ::testing::TestWithParam<PdfReportCase> {};

TEST_P(TurbineReportPdf, GivesThePrintedLinesOnA4AndThenTheDrawings) {
  if (!pdfOutputBuiltIn()) GTEST_SKIP() << "PDF output is not built in";
  const PdfReportCase& c = GetParam();
  DialogueResult r = runDialogue(c.keys, {c.arguments, {}, false});
  // The keys stop at the main menu without an answer to it, and status 3 is the expected end of
  // such a run. The last screen, checked below, confirms that the report led back there.
  EXPECT_EQ(r.exitStatus, 3) << r.standardError;
  expectPdfReport(r, "design.pdf", c.expectedFile, c.designation, c.drawingPages);
  EXPECT_TRUE(r.last().contains(kMainMenuQuitLine)) << r.last().text();
}

// Expert mode skips the introduction that loads the drawings: its report reads them itself.
INSTANTIATE_TEST_SUITE_P(
    Reports, TurbineReportPdf,
    ::testing::Values(PdfReportCase{"NoPenstockUndivided",
                                    std::string(kToMenuEnglish) + kSmallDesign + "o\n\n",
                                    {"--lpt1=design.pdf"},
                                    "report_no_penstock_divisor_2.prn",
                                    "K.V.O.29 9-5AH",
                                    1},
                      PdfReportCase{
                          "PenstockDivided",
                          std::string(kToMenuEnglish) + kPenstockThenDividedDesign + "O\n1\n",
                          {"--lpt1=design.pdf"},
                          "report_penstock_divisor_4.prn",
                          "K.V.O.29 33/ 23-7BH",
                          1},
                      PdfReportCase{"ExpertMode",
                                    "X\n20\n100\n9\nxo\nLPT1\n",
                                    {"--lpt1=design.pdf"},
                                    "report_expert.prn",
                                    "K.V.O.29 9-5AH",
                                    1},
                      PdfReportCase{"SecondPrinterThroughSwapport",
                                    std::string(kToMenuEnglish) + kSmallDesign + "o\nLPT2\n",
                                    {"--lpt1=lpt1.prn", "--lpt2=design.pdf"},
                                    "report_no_penstock_divisor_2.prn",
                                    "K.V.O.29 9-5AH",
                                    1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TurbineReportPdfDrawings, CarryTheDesignationAndTheThreeDimensions) {
  if (!pdfOutputBuiltIn()) GTEST_SKIP() << "PDF output is not built in";
  DialogueResult r =
      runDialogue(std::string(kToMenuEnglish) + kPenstockThenDividedDesign + "O\n1\n",
                  {{"--lpt1=design.pdf"}, {}, false});
  std::string drawings = pdfPageText(r.directory + "/design.pdf", 2);
  // The runner drawing's screen shows the same figures.
  const Wait& runnerScreen = r.firstShowing(slot(117));
  for (const char* figure : {"1118", "690", "640"}) {
    EXPECT_TRUE(runnerScreen.contains(figure)) << figure;
    EXPECT_NE(drawings.find(figure), std::string::npos) << figure << "\n" << drawings;
  }
  // The screen follows the designation with the "H" of its caption; paper names it once.
  EXPECT_TRUE(runnerScreen.row(1).ends_with(slot(115) + " K.V.O.29 33/ 23-7BHH"))
      << runnerScreen.row(1);
  // This title is also the beginning of the screen's "23-7BHH" form, so finding it does not prove
  // that the caption's extra "H" is gone. The separate search for "23-7BHH" below settles that.
  const std::string title = slot(115) + " K.V.O.29 33/ 23-7BH";
  std::size_t first = drawings.find(title);
  ASSERT_NE(first, std::string::npos) << drawings;
  // Searching from one character past the first match finds a second copy of the title; a single
  // title shared by both drawings would fail here.
  EXPECT_NE(drawings.find(title, first + 1), std::string::npos) << "one title over each drawing";
  EXPECT_EQ(drawings.find("23-7BHH"), std::string::npos) << drawings;
  EXPECT_NE(drawings.find("page 2 / 2"), std::string::npos);
}

// In the run's language: the site and the turbine in the document information, the language
// in its catalog, the footer of every page, and each drawing's caption without the key hint.
TEST(TurbineReportPdfInEachLanguage, SaysWhatItIsAndCaptionsItsDrawings) {
  if (!pdfOutputBuiltIn()) GTEST_SKIP() << "PDF output is not built in";
  struct Case {
    const char* toMenu;
    Language language;
    const char* tag;
    const char* pageWord;
  };
  for (const Case& c : {Case{kToMenuFrench, Language::French, "fr", "page"},
                        Case{kToMenuEnglish, Language::English, "en", "page"},
                        Case{kToMenuSpanish, Language::Spanish, "es", "p\u00e1gina"}}) {
    SCOPED_TRACE(c.tag);
    DialogueResult r = runDialogue(std::string(c.toMenu) + kSmallDesign + "o\n\n",
                                   {{"--lpt1=design.pdf"}, {}, false});
    // A missing document ends the whole test, so the languages after it are not tried.
    std::string path = r.directory + "/design.pdf";
    ASSERT_TRUE(std::filesystem::exists(path)) << r.standardError;
    EXPECT_TRUE(pdfIsSound(path));
    // The expected wording comes from the text slots of the run's language; only the figures 20
    // and 95 are fixed here.
    EXPECT_EQ(pdfInfoField(path, "Subject"),
              slot(35, c.language) + " 20, " + slot(36, c.language) + " 95");
    EXPECT_EQ(pdfInfoField(path, "Keywords"), slot(115, c.language) + ", K.V.O.29 9-5AH");
    EXPECT_EQ(pdfLanguage(path), c.tag);
    EXPECT_NE(pdfPageText(path, 1).find(std::string(c.pageWord) + " 1 / 2"), std::string::npos);
    std::string drawings = pdfPageText(path, 2);
    EXPECT_NE(drawings.find(std::string(c.pageWord) + " 2 / 2"), std::string::npos) << drawings;
    // The newline ends the match right after the designation, so a title with a further letter,
    // such as "9-5AHH", would not count.
    EXPECT_NE(drawings.find(slot(115, c.language) + " K.V.O.29 9-5AH\n"), std::string::npos)
        << drawings;
    // The screen text is split at its first " - ". For a text "A - B", "A" must be in the PDF and
    // "B" must not; the 3 skips the separator itself.
    for (int caption : {116, 117}) {
      std::string screen = slot(caption, c.language);
      std::size_t hint = screen.find(" - ");
      ASSERT_NE(hint, std::string::npos) << screen;
      EXPECT_NE(drawings.find(screen.substr(0, hint)), std::string::npos) << drawings;
      EXPECT_EQ(drawings.find(screen.substr(hint + 3)), std::string::npos) << drawings;
    }
  }
}

TEST(TurbineReportPdfNames, NeverReplaceAFileAndNumberTheNextReports) {
  if (!pdfOutputBuiltIn()) GTEST_SKIP() << "PDF output is not built in";
  const std::string before = "a document of the engineer's own";
  // The folder already holds a design.pdf when the run starts, and the keys print the same design
  // twice. The two reports must therefore land in design-2.pdf and design-3.pdf, with no fourth
  // name used.
  DialogueResult r =
      runDialogue(std::string(kToMenuEnglish) + kSmallDesign + "o\n\n" + kSmallDesign + "o\n\n",
                  {{"--lpt1=design.pdf"}, {{"design.pdf", before}}, false});
  EXPECT_EQ(r.exitStatus, 3) << r.standardError;
  EXPECT_EQ(r.file("design.pdf"), before);
  expectPdfReport(r, "design-2.pdf", "report_no_penstock_divisor_2.prn", "K.V.O.29 9-5AH", 1);
  expectPdfReport(r, "design-3.pdf", "report_no_penstock_divisor_2.prn", "K.V.O.29 9-5AH", 1);
  EXPECT_FALSE(std::filesystem::exists(r.directory + "/design-4.pdf"));
  int entries = 0;
  // The file name alone is compared, without its folder, so only hidden entries beginning with
  // ".design" are counted.
  for (const auto& entry : std::filesystem::directory_iterator(r.directory))
    entries += entry.path().filename().string().starts_with(".design") ? 1 : 0;
  EXPECT_EQ(entries, 0) << "a temporary file is left";
}

// A folder no file can be made in, even by root (which write permissions do not stop): its
// permissions are taken away and, where the file system allows, it is made immutable.
class LockedFolder {
 public:
  // The permissions are tried first, and the folder is made immutable only if a file can still be
  // created in it. The flag records whether that command succeeded, so the destructor undoes only
  // what was done.
  LockedFolder() {
    path_ = scratchDirectory("hydro-locked");
    chmod(path_.c_str(), 0555);
    if (!refusesFiles())
      immutable_ = std::system(("chattr +i " + path_ + " 2>/dev/null").c_str()) == 0;
  }
  // The immutable mark has to go first, since a folder carrying it cannot be deleted. The error
  // code overload keeps a failed removal from throwing out of the destructor.
  ~LockedFolder() {
    if (immutable_) (void)std::system(("chattr -i " + path_).c_str());
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }
  // Finds out by really creating a file, which holds for root as well as for ordinary users. The
  // probe is deleted again, because the test later requires the folder to be empty.
  bool refusesFiles() const {
    std::string probe = path_ + "/probe";
    FILE* f = std::fopen(probe.c_str(), "w");
    if (!f) return true;
    std::fclose(f);
    std::remove(probe.c_str());
    return false;
  }

 private:
  std::string path_;
  bool immutable_ = false;
};

TEST(TurbineReportPdfFailure, AnUnwritableFolderShowsTheDeviceErrorAndLeavesNoFile) {
  LockedFolder folder;
  if (!folder.refusesFiles()) GTEST_SKIP() << "no folder here refuses files to this user";
  // The final "k" answers the wait for a key that follows the device error; the run then has to
  // reach the main menu.
  DialogueResult r = runDialogue(std::string(kToMenuEnglish) + kSmallDesign + "o\n\nk",
                                 {{"--lpt1=" + folder.path() + "/design.pdf"}, {}, false});
  EXPECT_EQ(r.exitStatus, 3) << r.standardError;
  const Wait& error = r.firstShowing("Device unavailable");
  EXPECT_EQ(error.kind, "key");
  EXPECT_TRUE(r.last().contains(kMainMenuQuitLine)) << r.last().text();
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(TurbineReportPdfFailure, WithoutPdfOutputBuiltInAPdfSinkIsUnavailable) {
  // The skip is the reverse of the one in the tests that read a PDF: a build runs either those or
  // this one.
  if (pdfOutputBuiltIn()) GTEST_SKIP() << "PDF output is built in";
  DialogueResult r = runDialogue(std::string(kToMenuEnglish) + kSmallDesign + "o\n\nk",
                                 {{"--lpt1=design.pdf"}, {}, false});
  EXPECT_EQ(r.firstShowing("Device unavailable").kind, "key");
  EXPECT_TRUE(r.last().contains(kMainMenuQuitLine)) << r.last().text();
  EXPECT_FALSE(std::filesystem::exists(r.directory + "/design.pdf"));
  // Standard error says what the build lacks.
  EXPECT_NE(r.standardError.find("install libcairo2-dev and rebuild"), std::string::npos)
      << r.standardError;
}

}  // namespace
}  // namespace hydro::test
