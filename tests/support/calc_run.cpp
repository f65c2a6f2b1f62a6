/*
 * Runs the built program's calc command through the shell in a throwaway folder, redirects its
 * streams to files read back before the folder is removed, and splits text into lines and cells.
 */
#include "support/calc_run.hpp"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/scratch_files.hpp"
#include "support/shell_command.hpp"

namespace hydro::test {
CalcRun runCalc(const std::vector<std::string>& args, const CalcSetup& setup) {
  const std::string folder = scratchDirectory("hydro-calc");
  for (const auto& [name, content] : setup.files) {
    std::filesystem::create_directories(std::filesystem::path(folder + "/" + name).parent_path());
    writeFile(folder + "/" + name, content);
  }
  writeFile(folder + "/.stdin", setup.standardInput);
  std::string command = "cd " + shellQuoted(folder) + " && " + shellQuoted(HYDRO_BINARY) + " calc";
  for (const std::string& a : args) command += " " + shellQuoted(a);
  const std::string outPath = setup.outputTo.empty() ? folder + "/.stdout" : setup.outputTo;
  // These relative names resolve in the scratch folder because the cd comes first.
  command += " <.stdin >" + shellQuoted(outPath) + " 2>.stderr";
  CalcRun run;
  int status = std::system(command.c_str());
  run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // With outputTo set, out stays empty.
  if (setup.outputTo.empty()) run.out = fileBytes(folder + "/.stdout");
  run.err = fileBytes(folder + "/.stderr");
  // Passing an error code keeps a failed removal from throwing away the result.
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return run;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A final line end adds no empty line: "a\n\nb\n" gives three.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> cellsOf(const std::string& line) {
  // Starting with one cell keeps empty ones: "a,,b" gives three, "" gives one.
  std::vector<std::string> cells(1);
  for (char c : line) {
    if (c == ',')
      cells.emplace_back();
    else
      cells.back() += c;
  }
  return cells;
}

}  // namespace hydro::test
