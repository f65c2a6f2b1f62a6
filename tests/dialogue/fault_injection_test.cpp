// Damaged data files and failing printers: each gives its own report and ends the run with
// status 1, or goes through the quit screen where the integrity tests say so.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

#include "pictures/picture_limits.hpp"
#include "support/dialogue.hpp"
#include "support/scratch_files.hpp"
#include "texts/text_checksum.hpp"

namespace hydro::test {
namespace {

std::vector<std::string> shippedTextLines() {
  std::vector<std::string> lines;
  std::istringstream in(shippedFile("txt.txt"));
  for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
  return lines;
}

// The first `count` lines of the shipped text file, with one character added to the last line
// so that the file still passes the integrity test: only its length is wrong.
std::string textFileOfLines(std::size_t count) {
  std::vector<std::string> lines = shippedTextLines();
  std::string text;
  int x = 0;
  for (std::size_t i = 0; i < count; ++i) {
    text += lines.at(i);
    for (char c : lines[i])
      if (c != '\r' && c != '\n') x ^= static_cast<unsigned char>(c);
  }
  unsigned char missing = static_cast<unsigned char>(x ^ kExpectedTextChecksum);
  if (missing != 0) {
    std::size_t end = text.find_last_not_of("\r\n") + 1;
    // A character that a text file cannot hold as such is made of two that can.
    std::string fix = missing == '\r' || missing == '\n' || missing == 0x1A
                          ? std::string{'A', static_cast<char>(missing ^ 'A')}
                          : std::string(1, static_cast<char>(missing));
    text.insert(end, fix);
  }
  return text;
}

TEST(FaultInjection, ATextFileShorterThanTheChosenBlockStopsWithInputPastEndOfFile) {
  struct Case {
    std::size_t lines;
    const char* language;
    bool reachesMenu;
  };
  for (const Case& c : std::vector<Case>{{124, "F", true},
                                         {123, "F", false},
                                         {247, "E", false},
                                         {248, "E", true},
                                         {300, "S", false},
                                         {371, "S", false},
                                         {372, "S", true}}) {
    DialogueResult r = runDialogue(std::string(c.language) + "\nxxx",
                                   {{}, {{"txt.txt", textFileOfLines(c.lines)}}, false});
    std::string which = std::to_string(c.lines) + " lines, " + c.language;
    ASSERT_FALSE(r.waits.empty()) << which;
    if (c.reachesMenu) {
      EXPECT_EQ(r.exitStatus, 3) << which;
      EXPECT_TRUE(r.last().contains(kMainMenuQuitLine)) << which;
    } else {
      EXPECT_EQ(r.exitStatus, 1) << which;
      EXPECT_NE(r.standardError.find("Input past end of file (txt.txt)"), std::string::npos)
          << which << ": " << r.standardError;
      EXPECT_TRUE(r.last().contains("Input past end of file")) << which;
      EXPECT_FALSE(r.anyShows(kMainMenuQuitLine)) << which;
    }
  }
}

TEST(FaultInjection, LinesAfterTheThirdBlockTakePartInTheIntegrityTest) {
  const std::string shipped = shippedFile("txt.txt");
  // "AA" adds nothing to the XOR; "AB" does.
  DialogueResult same = runDialogue("E\nxxx", {{}, {{"txt.txt", shipped + "AA\r\n"}}, false});
  EXPECT_EQ(same.exitStatus, 3);
  EXPECT_TRUE(same.last().contains(kMainMenuQuitLine));

  DialogueResult altered = runDialogue("E\nxxx", {{}, {{"txt.txt", shipped + "AB\r\n"}}, false});
  ASSERT_FALSE(altered.waits.empty());
  EXPECT_EQ(altered.waits[0].row(1), "TXT.TXT  ?????????????????????????????????");
  EXPECT_EQ(altered.exitStatus, 1);
  EXPECT_EQ(altered.standardError, "hydrodesign: ./txt.txt: integrity test failed\n");
  EXPECT_FALSE(altered.anyShows(kMainMenuQuitLine));
}

// The pictures in the order the program loads them, with the capacities of their stores.
struct PictureCase {
  const char* file;
  StoreCapacity capacity;
};
const std::vector<PictureCase> kPictures = {
    {"LOGO.vkt", kStoreACapacity},  {"HYDR.vkt", kStoreACapacity},   {"DOMM.vkt", kStoreDCapacity},
    {"canal.vkt", kStoreCCapacity}, {"DEVERS.vkt", kStoreBCapacity}, {"DEBit.vkt", kStoreACapacity},
    {"tup.vkt", kStoreECapacity},   {"TU6.vkt", kStoreFCapacity}};

std::string repeated(const std::string& record, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += record;
  return text;
}

// Runs to the main menu with one picture file replaced, and expects the run to stop on it.
void expectPictureFault(const PictureCase& p, const std::string& content,
                        const std::string& report) {
  DialogueResult r = runDialogue(kToMenuEnglish, {{}, {{p.file, content}}, false});
  std::string expected = report + " (" + p.file + ")";
  EXPECT_EQ(r.exitStatus, 1) << p.file << " " << report;
  EXPECT_NE(r.standardError.find(expected), std::string::npos) << p.file << ": " << r.standardError;
  ASSERT_FALSE(r.waits.empty()) << p.file;
  EXPECT_TRUE(r.last().contains(expected)) << p.file;
  EXPECT_FALSE(r.anyShows(kMainMenuQuitLine)) << p.file;
}

TEST(FaultInjection, APictureFileEndingInsideARecordStops) {
  for (const PictureCase& p : kPictures) {
    expectPictureFault(p, "900 10 10 20 20 15\n900 1 2 3", "Input past end of file");
    expectPictureFault(p, "901 100 100 20", "Input past end of file");
  }
}

TEST(FaultInjection, OneRecordMoreThanTheStoreHoldsStops) {
  for (const PictureCase& p : kPictures) {
    // One record past the capacity; the store filled exactly loads (below).
    expectPictureFault(p, repeated("900 1 1 2 2 15\n", p.capacity.lines + 1),
                       "Subscript out of range");
    expectPictureFault(p, repeated("901 320 240 5 14 ", p.capacity.circles + 1) + "903",
                       "Subscript out of range");
  }
}

TEST(FaultInjection, ANumberBeyondSixteenBitsInAPictureStops) {
  for (const PictureCase& p : kPictures) {
    expectPictureFault(p, "900 1 1 32768 2 15\n903\n", "Overflow");
    expectPictureFault(p, "-32769 900 1 1 2 2 15\n", "Overflow");
  }
}

TEST(FaultInjection, APictureThatFillsItsStoreExactlyLoads) {
  // The check record carries the logo's check value, so the logo passes its test too.
  const std::string check = "900 1 1 " + std::to_string(kExpectedLogoValue) + " 2 15\n";
  for (const PictureCase& p : kPictures) {
    std::string full = repeated("900 1 1 2 2 15\n", kLogoCheckLine - 1) + check +
                       repeated("900 1 1 2 2 15\n", p.capacity.lines - kLogoCheckLine) +
                       repeated("901 320 240 5 14\n", p.capacity.circles) + "903\n";
    DialogueResult r = runDialogue(kToMenuEnglish, {{}, {{p.file, full}}, false});
    EXPECT_EQ(r.exitStatus, 3) << p.file << ": " << r.standardError;
    ASSERT_FALSE(r.waits.empty());
    EXPECT_TRUE(r.last().contains(kMainMenuQuitLine)) << p.file;
  }
}

TEST(FaultInjection, AMissingPictureOfTheIntroductionStopsWhenItIsLoaded) {
  for (const char* missing : {"canal.vkt", "DEVERS.vkt", "DEBit.vkt", "tup.vkt", "TU6.vkt"}) {
    DialogueOptions o{{"--data-dir=."}, {}, false};
    o.files["txt.txt"] = shippedFile("txt.txt");
    for (const PictureCase& p : kPictures)
      if (std::string(p.file) != missing) o.files[p.file] = shippedFile(p.file);
    DialogueResult r = runDialogue(kToMenuEnglish, o);
    EXPECT_EQ(r.exitStatus, 1) << missing;
    EXPECT_NE(r.standardError.find(std::string("File not found (") + missing + ")"),
              std::string::npos)
        << missing << ": " << r.standardError;
    // The introduction has begun: the language was asked, the menu never comes.
    EXPECT_GE(r.waits.size(), 2u) << missing;
    EXPECT_FALSE(r.anyShows(kMainMenuQuitLine)) << missing;
  }
}

TEST(FaultInjection, ADataFileThatIsThereButCannotBeReadGivesTheSystemsReason) {
  for (const char* name : {"txt.txt", "HYDR.vkt", "tup.vkt"}) {
    DialogueOptions o;
    o.folders = {name};  // a folder where the file should be
    DialogueResult r = runDialogue(kToMenuEnglish, o);
    const std::string report = std::string("File not found (") + name + ")";
    EXPECT_EQ(r.exitStatus, 1) << name;
    ASSERT_FALSE(r.waits.empty()) << name;
    EXPECT_TRUE(r.last().contains(report)) << name;
    EXPECT_NE(r.standardError.find("hydrodesign: " + report + "\n"), std::string::npos)
        << r.standardError;
    EXPECT_NE(r.standardError.find(std::string("hydrodesign: ./") + name + ": Is a directory\n"),
              std::string::npos)
        << r.standardError;
  }
}

// Each data file is read no further than its limit, far above any real one: a device or a
// padded file stops the run with a fault that names the file, and standard error the limit.
TEST(FaultInjection, ADataFileLargerThanItsLimitStopsTheRunNamingTheFileAndTheLimit) {
  struct Case {
    const char* name;
    const char* file;
    std::string content;
  };
  const std::string padding(std::size_t{1} << 20, ' ');
  for (const Case& c : {Case{"padded text file", "txt.txt", shippedFile("txt.txt") + padding},
                        Case{"padded picture", "HYDR.vkt", shippedFile("HYDR.vkt") + padding}}) {
    SCOPED_TRACE(c.name);
    DialogueOptions o;
    o.files[c.file] = c.content;
    DialogueResult r = runDialogue(kToMenuEnglish, o);
    const std::string report = std::string("File too large (") + c.file + ")";
    EXPECT_EQ(r.exitStatus, 1);
    ASSERT_FALSE(r.waits.empty());
    EXPECT_TRUE(r.last().contains(report)) << r.last().text();
    EXPECT_NE(r.standardError.find("hydrodesign: " + report + "\n"), std::string::npos)
        << r.standardError;
    EXPECT_NE(r.standardError.find(std::string("hydrodesign: ./") + c.file +
                                   ": larger than 1048576 bytes\n"),
              std::string::npos)
        << r.standardError;
  }
}

// A data file that is a device or a FIFO without a writer is refused at once: neither read to
// its limit nor waited on.
TEST(FaultInjection, ADataFileThatIsNotAPlainFileStopsTheRunAtOnce) {
  std::string fifo = scratchDirectory("hydro-data-fifo") + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    const char* name;
    const char* file;
    std::string target;
  };
  for (const Case& c : {Case{"text file on a device", "txt.txt", "/dev/zero"},
                        Case{"text file on a FIFO", "txt.txt", fifo},
                        Case{"picture on a device", "LOGO.vkt", "/dev/zero"},
                        Case{"picture on a FIFO", "HYDR.vkt", fifo}}) {
    SCOPED_TRACE(c.name);
    DialogueOptions o;
    o.links[c.file] = c.target;
    DialogueResult r = runDialogue(kToMenuEnglish, o);
    EXPECT_EQ(r.exitStatus, 1);
    ASSERT_FALSE(r.waits.empty());
    EXPECT_TRUE(r.last().contains(std::string("(") + c.file + ")")) << r.last().text();
    EXPECT_NE(
        r.standardError.find(std::string("hydrodesign: ./") + c.file + ": not a plain file\n"),
        std::string::npos)
        << r.standardError;
  }
}

// Bytes that no text holds are not a picture: the run stops naming the file, where the
// drawing would otherwise stay blank without a word.
TEST(FaultInjection, APictureOfRandomBytesStopsTheRunNamingTheFile) {
  std::string noise;
  for (int i = 0; i < 4000; ++i) noise += static_cast<char>((i * 7919 + 13) % 251);
  DialogueResult r = runDialogue(kToMenuEnglish, {{}, {{"HYDR.vkt", noise}}, false});
  EXPECT_EQ(r.exitStatus, 1);
  EXPECT_NE(r.standardError.find("hydrodesign: Bad file format (HYDR.vkt)\n"), std::string::npos)
      << r.standardError;
}

// A turbine design up to the print question, then "Y" and the printer's name.
std::string designAndPrintOn(const char* printer) {
  return std::string(kToMenuEnglish) + "4\n50\n200\n20\nN\nxxY\n" + printer + "\n";
}

// The screen shows the device error; standard error adds the sink and the system's reason.
TEST(FaultInjection, APrinterThatCannotTakeTheReportGivesItsMessageAndTheRunGoesOn) {
  struct Case {
    std::string lpt1, lpt2;
    const char* printer;
    const char* message;
    std::string explanation;  // on standard error
  };
  const std::string good1 = "--lpt1=lpt1.prn", good2 = "--lpt2=lpt2.prn";
  // A fifo that nobody reads: refused at once, never waited on.
  std::string fifoFolder = scratchDirectory("hydro-fifo");
  std::string fifo = fifoFolder + "/lpt1";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const Case& c : std::vector<Case>{
           {"--lpt1=/dev/full", good2, "LPT1", "Out of paper",
            "printing to file /dev/full: Out of paper: No space left on device"},
           {good1, "--lpt2=/dev/full", "LPT2", "Out of paper",
            "printing to file /dev/full: Out of paper: No space left on device"},
           {"--lpt1=no-such-folder/report.prn", good2, "LPT1", "Device unavailable",
            "printing to file no-such-folder/report.prn: Device unavailable: No such file or "
            "directory"},
           {good1, "--lpt2=no-such-folder/report.prn", "LPT2", "Device unavailable",
            "printing to file no-such-folder/report.prn: Device unavailable: No such file or "
            "directory"},
           {"--lpt1=.", good2, "LPT1", "Device unavailable",
            "printing to file .: Device unavailable: Is a directory"},
           {"--lpt1=" + fifo, good2, "LPT1", "Device unavailable",
            "printing to file " + fifo + ": Device unavailable: No such device or address"},
           {"--lpt1=|exit 1", good2, "LPT1", "Device fault",
            "printing to command 'exit 1': Device fault: the command ended with status 1"},
           {"--lpt1=|no-such-command-here", good2, "LPT1", "Device unavailable",
            "printing to command 'no-such-command-here': Device unavailable: the command cannot "
            "be run (status 127)"},
       }) {
    const std::string which = c.lpt1 + " " + c.lpt2;
    // After the message a key goes on to the main menu, which still takes answers: "1" opens
    // the weir flow screen.
    DialogueResult r =
        runDialogue(designAndPrintOn(c.printer) + "x1\n", {{c.lpt1, c.lpt2}, {}, false});
    EXPECT_EQ(r.exitStatus, 3) << which << ": " << r.standardError;
    EXPECT_EQ(r.firstShowing(c.message).kind, "key") << which;
    ASSERT_GE(r.waits.size(), 3u);
    EXPECT_TRUE(r.waits[r.waits.size() - 2].contains(kMainMenuQuitLine)) << which;
    EXPECT_FALSE(r.last().contains(kMainMenuQuitLine)) << which;
    EXPECT_TRUE(r.file("lpt1.prn").empty() && r.file("lpt2.prn").empty()) << which;
    // The shell may say why first; the program's line ends what is written.
    const std::string line = "hydrodesign: " + c.explanation + "\n";
    EXPECT_EQ(r.standardError.substr(r.standardError.size() -
                                     std::min(r.standardError.size(), line.size())),
              line)
        << which;
  }
  std::filesystem::remove_all(fifoFolder);
}

}  // namespace
}  // namespace hydro::test
