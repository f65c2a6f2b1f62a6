/*
 * Plays a key script through the headless program in a scratch directory and turns its transcript
 * into waits that tests can search. runDialogue lays out the directory, runs the command through
 * the shell and parses the transcript. The searches work on the parsed waits, while file() reads
 * the directory on demand and so needs it to still exist.
 */
#include "support/dialogue.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/scratch_files.hpp"
#include "support/shell_command.hpp"

namespace hydro::test {
namespace {

// A header such as "=== 7 pause 2" gives the kind "pause" and 2 seconds; the 7 is read and
// dropped. The next 30 lines are taken as rows whatever they hold, and a transcript cut short is
// padded with blank rows.
std::vector<Wait> parseTranscript(const std::string& text) {
  std::vector<Wait> waits;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("=== ", 0) != 0) continue;
    Wait w;
    std::istringstream head(line.substr(4));
    int n = 0;
    head >> n >> w.kind;
    if (w.kind == "pause") head >> w.pauseSeconds;
    for (int r = 0; r < 30 && std::getline(in, line); ++r) w.rows.push_back(line);
    while (w.rows.size() < 30) w.rows.emplace_back();
    waits.push_back(std::move(w));
  }
  return waits;
}

}  // namespace

bool Wait::contains(const std::string& t) const {
  return text().find(t) != std::string::npos;
}

std::string Wait::text() const {
  std::string all;
  for (const auto& r : rows) all += r + "\n";
  return all;
}

// The reference points into waits, so it must not outlive the result. Without a match the test is
// marked failed but goes on, with a blank wait whose 30 rows can still be indexed.
const Wait& DialogueResult::firstShowing(const std::string& t) const {
  for (const Wait& w : waits)
    if (w.contains(t)) return w;
  ADD_FAILURE() << "no screen shows \"" << t << "\"";
  static const Wait none{"", 0, std::vector<std::string>(30)};
  return none;
}

bool DialogueResult::anyShows(const std::string& t) const {
  for (const Wait& w : waits)
    if (w.contains(t)) return true;
  return false;
}

std::string DialogueResult::file(const std::string& name) const {
  return fileBytes(directory + "/" + name);
}

DialogueResult runDialogue(const std::string& keys, const DialogueOptions& options) {
  DialogueResult result;
  char pattern[] = "/tmp/hydro-dialogue-XXXXXX";
  const char* dir = mkdtemp(pattern);
  if (!dir) {
    ADD_FAILURE() << "cannot make a scratch directory";
    return result;
  }
  result.directory = dir;
  // The pointer is null, yet its deleter runs when the last copy of the result goes, so copies
  // share the directory. Setting HYDRO_KEEP_DIALOGUES, even to nothing, leaves it in place.
  if (!std::getenv("HYDRO_KEEP_DIALOGUES"))
    result.cleanup = std::shared_ptr<void>(nullptr, [path = result.directory](void*) {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    });
  // Folders come first so that files and links can be placed inside them.
  for (const std::string& folder : options.folders)
    std::filesystem::create_directories(result.directory + "/" + folder);
  for (const auto& [name, content] : options.files)
    writeFile(result.directory + "/" + name, content);
  for (const auto& [name, target] : options.links)
    std::filesystem::create_symlink(target, result.directory + "/" + name);
  writeFile(result.directory + "/keys.txt", keys);
  const std::string program = options.program.empty() ? HYDRO_BINARY : options.program;
  std::string command = "cd " + shellQuoted(result.directory) + " && " + shellQuoted(program) +
                        " --display=headless --keys=keys.txt --transcript=transcript.txt";
  if (options.withScreenshots) {
    command = "mkdir -p " + shellQuoted(result.directory + "/shots") + " && " + command +
              " --screenshot-dir=shots";
  }
  for (const std::string& a : options.arguments) command += " " + shellQuoted(a);
  // The redirections apply to the program, the last command of the chain, so stderr.txt is created
  // after the cd.
  command += " 2>stderr.txt </dev/null";
  int status = std::system(command.c_str());
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.waits = parseTranscript(fileBytes(result.directory + "/transcript.txt"));
  result.standardError = fileBytes(result.directory + "/stderr.txt");
  return result;
}

std::string shippedFile(const std::string& name) {
  return fileBytes(std::string(HYDRO_DATA_DIR) + "/" + name);
}

}  // namespace hydro::test
