// PDF sinks: which paths make PDF documents, the names the documents get, a write that fails
// half way, and the pages of a document.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/base/cp437.hpp"
#include "platform/printer/numbered_file.hpp"
#include "platform/printer/pdf/pdf_document.hpp"
#include "platform/printer/printer_channel.hpp"
#include "platform/printer/printer_error.hpp"
#include "platform/printer/printer_sink.hpp"
#include "support/pdf_tools.hpp"
#include "support/scratch_files.hpp"

namespace hydro {
namespace {

namespace fs = std::filesystem;

// Gives the message of the PrinterError that the action throws, or an empty string when it runs
// through. Other exceptions are not caught and fail the test.
std::string deviceErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const PrinterError& e) {
    return e.what();
  }
  return "";
}

TEST(PdfSink, IsAFilePathEndingInPdfInAnyCase) {
  struct Case {
    const char* path;
    bool pdf;
  };
  // Only the last four characters count, dot included: "pdf" alone is no PDF path, while ".pdf"
  // with nothing before it is one.
  for (Case c : {Case{"design.pdf", true}, Case{"out/DESIGN.PDF", true}, Case{"a.Pdf", true},
                 Case{"design.pdf.prn", false}, Case{"designpdf", false}, Case{"lpt1.prn", false},
                 Case{"pdf", false}, Case{".pdf", true}, Case{"out/.PDF", true}}) {
    EXPECT_EQ(isPdfPath(c.path), c.pdf) << c.path;
  }
}

TEST(PdfSink, NumbersItsNamesBeforeTheExtension) {
  struct Case {
    const char* path;
    int number;
    const char* name;
  };
  // Number 1 leaves the path as it is; from 2 on, the number goes before the extension of the last
  // path component. The dot in the folder v1.2 is therefore no extension, and a bare .pdf counts
  // as a name without one, giving .pdf-2.
  for (Case c : {Case{"design.pdf", 1, "design.pdf"}, Case{"design.pdf", 2, "design-2.pdf"},
                 Case{"out/Design.PDF", 12, "out/Design-12.PDF"},
                 Case{"v1.2/report", 3, "v1.2/report-3"}, Case{"out/.pdf", 2, "out/.pdf-2"}}) {
    EXPECT_EQ(numberedPath(c.path, c.number), c.name) << c.path << " " << c.number;
  }
}

TEST(PdfSink, TakesTheFirstFreeNameAndLeavesTheOthersAlone) {
  std::string dir = test::scratchDirectory("hydro-pdf");
  std::ofstream(dir + "/design.pdf") << "mine";
  std::ofstream(dir + "/design-3.pdf") << "also mine";
  // Names are tried upwards from the plain one: design.pdf is taken, so A goes to number 2. For B,
  // numbers 2 and 3 are taken as well, which leaves 4.
  EXPECT_EQ(writeNumberedFile(dir + "/design.pdf", "A"), dir + "/design-2.pdf");
  EXPECT_EQ(writeNumberedFile(dir + "/design.pdf", "B"), dir + "/design-4.pdf");
  EXPECT_EQ(test::fileBytes(dir + "/design.pdf"), "mine");
  EXPECT_EQ(test::fileBytes(dir + "/design-2.pdf"), "A");
  EXPECT_EQ(test::fileBytes(dir + "/design-3.pdf"), "also mine");
  EXPECT_EQ(test::fileBytes(dir + "/design-4.pdf"), "B");
  EXPECT_EQ(test::namesIn(dir).size(), 4u) << "a temporary file is left";
  fs::remove_all(dir);
}

TEST(PdfSink, AFolderThatIsNotThereIsUnavailable) {
  std::string dir = test::scratchDirectory("hydro-pdf");
  EXPECT_EQ(deviceErrorOf([&] { writeNumberedFile(dir + "/missing/design.pdf", "A"); }),
            kDeviceUnavailable);
  // The empty listing also shows that the missing folder was not created on the way.
  EXPECT_EQ(test::namesIn(dir), std::vector<std::string>{});
  fs::remove_all(dir);
}

// The largest file this process may write is cut to a few bytes: the write fails half way.
TEST(PdfSink, AWriteThatFailsHalfWayIsOutOfPaperAndLeavesNoFile) {
  std::string dir = test::scratchDirectory("hydro-pdf");
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // Writing past the size limit raises SIGXFSZ, which by default ends the process. With the signal
  // ignored the write returns an error instead, and the code under test can report it.
  auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, so the process may raise it again afterwards. The 5000 bytes
  // written below cross it part of the way through.
  small.rlim_cur = 1000;
  setrlimit(RLIMIT_FSIZE, &small);
  std::string error =
      deviceErrorOf([&] { writeNumberedFile(dir + "/design.pdf", std::string(5000, 'x')); });
  // The limit holds for the whole process, so it is lifted before anything else writes a file.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, savedSignal);
  EXPECT_EQ(error, kOutOfPaper);
  EXPECT_EQ(test::namesIn(dir), std::vector<std::string>{});
  fs::remove_all(dir);
}

// 70 lines: the first 66 on page 1, the rest on page 2; every character of the code page
// from the blank on comes back.
TEST(PdfDocument, BreaksThePageWhereAPrintedPageEndsAndKeepsEveryCharacter) {
  if (!pdfOutputBuiltIn()) GTEST_SKIP() << "PDF output is not built in";
  std::vector<std::string> lines;
  for (int i = 1; i <= 70; ++i) lines.push_back("line " + std::to_string(i));
  std::string all;
  for (int byte = 0x20; byte <= 0xFE; ++byte) all += char(byte);
  lines[67] = all.substr(0, 80);
  lines[68] = all.substr(80, 80);
  lines[69] = all.substr(160);
  std::string dir = test::scratchDirectory("hydro-pdf");
  sendJob({PrinterSink::Kind::File, dir + "/long.pdf"}, PrintJob{"T\x82te", lines, {}}, {});
  std::string path = dir + "/long.pdf";
  EXPECT_TRUE(test::pdfIsSound(path));
  EXPECT_EQ(test::pdfInfoField(path, "Pages"), "2");
  // The title is handed over in code page 437, where 0x82 is an e with an acute accent, and is
  // read back as Unicode.
  EXPECT_EQ(test::pdfInfoField(path, "Title"), "T\u00e9te");
  std::vector<std::vector<std::string>> pages = test::pdfTextPages(path, 0);
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_EQ(pages[0].size(), 66u);
  EXPECT_EQ(pages[0].front(), "line 1");
  EXPECT_EQ(pages[0].back(), "line 66");
  // The extracted text is UTF-8, so the code page lines are converted before they are compared.
  std::vector<std::string> second{"line 67", cp437ToUtf8(lines[67]), cp437ToUtf8(lines[68]),
                                  cp437ToUtf8(lines[69])};
  EXPECT_EQ(pages[1], second);
  // Pages are numbered from 1 in this call, but from 0 in the vector above.
  EXPECT_NE(test::pdfPageText(path, 1).find("page 1 / 2"), std::string::npos);
  EXPECT_NE(test::pdfPageText(path, 2).find("page 2 / 2"), std::string::npos);
  fs::remove_all(dir);
}

TEST(PdfDocument, DrawingsComeOnAPageOfTheirOwnOnlyWhenAPdfIsMade) {
  if (!pdfOutputBuiltIn()) GTEST_SKIP() << "PDF output is not built in";
  int made = 0;
  // The drawings are handed over as a function that counts its calls: the plain file must leave
  // the count at 0, and the PDF must raise it to exactly 1.
  PrintJob job{"T", {"report"}, [&made] {
                 ++made;
                 VectorDrawing d;
                 d.lines.push_back({10, 10, 600, 400, 15});
                 d.arcs.push_back({320, 240, 100, 0, 3.14, 3});
                 d.labels.push_back({2, 30, " 610 ", Colour::Cyan});
                 return std::vector<VectorDrawing>{d};
               }};
  std::string dir = test::scratchDirectory("hydro-pdf");
  sendJob({PrinterSink::Kind::File, dir + "/lpt1.prn"}, job, {});
  EXPECT_EQ(made, 0);
  // In a plain file the report line ends with a carriage return and a line feed.
  EXPECT_EQ(test::fileBytes(dir + "/lpt1.prn"), "report\r\n");
  sendJob({PrinterSink::Kind::File, dir + "/design.pdf"}, job, {});
  EXPECT_EQ(made, 1);
  EXPECT_EQ(test::pdfInfoField(dir + "/design.pdf", "Pages"), "2");
  std::string drawings = test::pdfPageText(dir + "/design.pdf", 2);
  EXPECT_NE(drawings.find("610"), std::string::npos) << drawings;
  EXPECT_NE(drawings.find("page 2 / 2"), std::string::npos) << drawings;
  fs::remove_all(dir);
}

// Its subject, keywords and language in the document information and the catalog, and the
// footer in that language; a tag that is no language tag leaves the catalog without one, and
// the document sound either way.
TEST(PdfDocument, SaysWhatItIsInItsOwnLanguage) {
  if (!pdfOutputBuiltIn()) GTEST_SKIP() << "PDF output is not built in";
  std::string dir = test::scratchDirectory("hydro-pdf");
  struct Case {
    const char* tag;
    const char* language;  // as the catalog gives it
  };
  // A closing parenthesis ends a literal string in PDF, so the third tag, written as it stands,
  // would spoil the catalog. No language at all is expected for it.
  for (Case c : {Case{"es", "es"}, Case{"pt-BR", "pt-BR"}, Case{"es) /Evil (x", ""}}) {
    SCOPED_TRACE(c.tag);
    // The last field is the footer's word for a page, in code page 437, where 0xA0 is an a with an
    // acute accent.
    PrintJob job{"T", {"report"}, {}, {"Salto 20", "Turbina, 9-5AH", c.tag, "p\xA0gina"}};
    std::string path = dir + "/design.pdf";
    sendJob({PrinterSink::Kind::File, path}, job, {});
    EXPECT_TRUE(test::pdfIsSound(path));
    EXPECT_EQ(test::pdfInfoField(path, "Subject"), "Salto 20");
    EXPECT_EQ(test::pdfInfoField(path, "Keywords"), "Turbina, 9-5AH");
    EXPECT_EQ(test::pdfLanguage(path), c.language);
    EXPECT_NE(test::pdfPageText(path, 1).find("p\u00e1gina 1 / 1"), std::string::npos);
    // Frees the name for the next case; with it taken, the next document would get a numbered name
    // and path would still show this one.
    fs::remove(path);
  }
  fs::remove_all(dir);
}

// Chart pages after the report (and its drawings): axes marked at round numbers with their titles,
// the legend, the bars' categories and the table's values as text; what does not fit on a page goes
// on the next, with the page's title again.
TEST(PdfDocument, ChartPagesFollowTheReportAndBreakWhereTheyDoNotFit) {
  if (!pdfOutputBuiltIn()) GTEST_SKIP() << "PDF output is not built in";
  LineChart curve{
      "Curve",
      {"Flow (l/s)"},
      {"Power (kW)"},
      ChartAxis{"Share (%)", false, 0.0, 100.0},
      {{"Power", {{28, 2.4}, {95, 11.44}}, LineStyle::Solid, MarkStyle::FilledCircle},
       {"Share", {{28, 43}, {95, 61}}, LineStyle::Dashed, MarkStyle::OpenSquare, ChartSide::Right}},
      {{4, 6, "Band"}},
      {{8, "Level"}}};
  // The river falls to 0 at the end, a value with no place on a logarithmic axis; the document
  // must still come out sound.
  LineChart logCurve{"Log curve", {"Time (%)"}, {"River (l/s)", true}};
  logCurve.series.push_back({"River", {{0, 2000}, {50, 300}, {100, 0}}});
  // February has no value, yet its name is still expected under the bars.
  BarChart bars{"Bars", {"Energy (kWh)"}, {"Jan", "Feb"}, {8000, std::nullopt}};
  ValueTable table{"Table", {{"Mean annual energy", "96118 kWh"}}};
  PrintJob job{"T", {"report"}, {}, {}, [&] {
                 return std::vector<ChartPage>{
                     {"Performance", {curve, logCurve, bars, table, curve, curve}}};
               }};
  std::string dir = test::scratchDirectory("hydro-pdf");
  std::string path = dir + "/design.pdf";
  sendJob({PrinterSink::Kind::File, path}, job, {});
  EXPECT_TRUE(test::pdfIsSound(path));
  // One report page and two chart pages, as the six items do not fit on one. The job has no
  // drawings, so the charts start on page 2.
  ASSERT_EQ(test::pdfInfoField(path, "Pages"), "3");
  std::string first = test::pdfPageText(path, 2);
  // 12.5 and 10000 stand in none of the data: they are axis ticks, 12.5 being the first step of
  // 2.5 above the highest power, 11.44.
  for (const char* text : {"Performance", "Curve", "Flow (l/s)", "12.5", "Power", "Share", "Band",
                           "Level", "Log curve", "10000", "Bars", "Jan", "Feb", "8000",
                           "Mean annual energy", "96118 kWh", "page 2 / 3"})
    EXPECT_NE(first.find(text), std::string::npos) << text << "\n" << first;
  std::string second = test::pdfPageText(path, 3);
  EXPECT_NE(second.find("Performance"), std::string::npos) << second;
  EXPECT_NE(second.find("page 3 / 3"), std::string::npos) << second;
  fs::remove_all(dir);
}

// Fontconfig reads its configuration afresh for every document: one that knows no font leaves
// the report font missing.
TEST(PdfDocument, WithoutItsFontTheSinkIsUnavailableAndWritesNothing) {
  if (!pdfOutputBuiltIn()) GTEST_SKIP() << "PDF output is not built in";
  std::string dir = test::scratchDirectory("hydro-pdf");
  std::ofstream(dir + "/fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
  const char* saved = std::getenv("FONTCONFIG_FILE");
  // Copied, because the pointer from getenv may no longer be valid once setenv has changed the
  // variable.
  std::string savedValue = saved ? saved : "";
  setenv("FONTCONFIG_FILE", (dir + "/fonts.conf").c_str(), 1);
  std::string error = deviceErrorOf([&] {
    sendJob({PrinterSink::Kind::File, dir + "/design.pdf"}, PrintJob{"T", {"report"}, {}}, {});
  });
  // A variable that was not set before is removed again rather than left empty, which is a
  // different state.
  if (saved)
    setenv("FONTCONFIG_FILE", savedValue.c_str(), 1);
  else
    unsetenv("FONTCONFIG_FILE");
  EXPECT_EQ(error, kDeviceUnavailable);
  EXPECT_EQ(test::namesIn(dir), std::vector<std::string>{"fonts.conf"});
  fs::remove_all(dir);
}

}  // namespace
}  // namespace hydro
