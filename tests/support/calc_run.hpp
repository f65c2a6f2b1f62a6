// Running `hydrodesign calc` from a test: the arguments, the files of its folder and its
// standard input in; its exit status, standard output and standard error out.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace hydro::test {

struct CalcRun {
  int exitStatus = -1;
  std::string out;
  std::string err;
};

struct CalcSetup {
  std::map<std::string, std::string>
      files{};  // written into the run's folder (and its subfolders) first
  std::string standardInput{};
  std::string outputTo{};  // a path standard output goes to instead ("/dev/full")
};

// Runs the built program as `hydrodesign calc ARGS...` in a scratch folder.
CalcRun runCalc(const std::vector<std::string>& args, const CalcSetup& setup = {});

// The lines of a text, without their line ends.
std::vector<std::string> linesOf(const std::string& text);

// The cells of a CSV line whose cells hold no comma.
std::vector<std::string> cellsOf(const std::string& line);

}  // namespace hydro::test
