// Choosing the second printer when swapport cannot exchange the ports: the report must not go
// to the first printer instead. A line says so, a key is awaited and the main menu comes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/dialogue.hpp"
#include "support/scratch_files.hpp"

namespace hydro::test {
namespace {

namespace fs = std::filesystem;

// A copy of the program in a folder of its own, with or without a swapport beside it.
class ProgramCopy {
 public:
  explicit ProgramCopy(const std::string& swapport) {
    folder_ = scratchDirectory("hydro-program");
    fs::copy_file(HYDRO_BINARY, program());
    if (!swapport.empty()) {
      std::ofstream(folder_ + "/swapport") << swapport;
      fs::permissions(folder_ + "/swapport", fs::perms::owner_all);
    }
  }
  ~ProgramCopy() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  std::string program() const { return folder_ + "/hydrodesign"; }

 private:
  std::string folder_;
};

TEST(SecondPrinter, WhenItCannotBeSelectedNothingIsPrintedAndTheMenuComesBack) {
  struct Case {
    const char* what;
    std::string swapport;  // the script beside the program; none when empty
  };
  const std::vector<Case> cases = {{"swapport missing", ""},
                                   {"swapport failing", "#!/bin/sh\nexit 1\n"}};
  struct Language {
    const char* keys;
    const char* line;
  };
  const std::vector<Language> languages = {
      {kToMenuEnglish, "The second printer (LPT2) could not be selected: nothing is printed"},
      {kToMenuFrench,
       "La seconde imprimante (LPT2) n'a pas pu \xC3\xAAtre choisie : rien n'est imprim\xC3\xA9"},
      {kToMenuSpanish, "No se pudo seleccionar la segunda impresora (LPT2): no se imprime nada"}};
  for (const Case& c : cases) {
    ProgramCopy copy(c.swapport);
    for (const Language& language : languages) {
      SCOPED_TRACE(std::string(c.what) + ", " + language.keys[0]);
      DialogueOptions o;
      o.program = copy.program();
      o.arguments = {"--lpt1=lpt1.prn", "--lpt2=lpt2.prn", "--data-dir=" HYDRO_DATA_DIR};
      // A turbine design up to the print question; yes in each language, the second printer,
      // then the key after the message.
      const char* yes = language.keys[0] == 'E' ? "Y" : "O";
      DialogueResult r =
          runDialogue(std::string(language.keys) + "4\n50\n200\n20\nN\nxx" + yes + "\nLPT2\nx", o);
      EXPECT_EQ(r.exitStatus, 3) << r.standardError;
      ASSERT_GE(r.waits.size(), 2u);
      const Wait& message = r.waits[r.waits.size() - 2];
      EXPECT_EQ(message.kind, "key");
      EXPECT_TRUE(message.contains(language.line)) << message.text();
      EXPECT_FALSE(r.anyShows("imprime sur  LPT2"));
      EXPECT_TRUE(r.last().contains(kMainMenuQuitLine)) << r.last().text();
      EXPECT_EQ(r.file("lpt1.prn"), "");
      EXPECT_EQ(r.file("lpt2.prn"), "");
    }
  }
}

}  // namespace
}  // namespace hydro::test
