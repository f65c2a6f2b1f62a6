/*
 * Checks the paths of a scripted run in a fixed order: the key script's file, empty output names,
 * the screenshot folder, then the transcript. The first failure fills the error line and returns
 * null. The script's text is parsed after the folder is made, so a mistake in it can leave a new
 * folder behind.
 */
#include "platform/headless/headless_opening.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/fault.hpp"
#include "platform/files/input_limits.hpp"
#include "platform/files/whole_file.hpp"

namespace hydro {
namespace {

std::optional<std::string> readKeyScript(const std::string& path, std::string& reason) {
  if (path == "-") return readToEnd(STDIN_FILENO, kKeyScriptLimitBytes, reason);
  return readWholeFile(path, kKeyScriptLimitBytes, reason);
}

// Makes the folder and its parents when they are missing; false with the reason when it is
// not a folder the screenshots can be written into.
bool prepareScreenshotFolder(const std::string& path, std::string& reason) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) {
    reason = error.message();
    return false;
  }
  // The path may already exist as something other than a folder.
  if (!std::filesystem::is_directory(path, error)) {
    reason = std::strerror(ENOTDIR);
    return false;
  }
  // Creating files in a folder takes both write and search permission; testing now reports the
  // trouble before the run starts.
  if (::access(path.c_str(), W_OK | X_OK) != 0) {
    reason = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<HeadlessFrontend> openHeadlessFrontend(const Options& options, std::string& error) {
  std::string script, reason;
  // Without --keys the script stays empty, and the run ends at the first wait that needs input.
  if (options.keysFile) {
    std::optional<std::string> text = readKeyScript(*options.keysFile, reason);
    if (!text) {
      error = "--keys=" + *options.keysFile + ": " + reason;
      return nullptr;
    }
    script = std::move(*text);
  }
  // An empty path names no file, as an empty --keys= does.
  for (const auto& [name, path] : {std::pair{"--transcript=", options.transcriptPath},
                                   std::pair{"--screenshot-dir=", options.screenshotDir}}) {
    // HeadlessFrontend takes an empty path to mean no output, so an empty value let through would
    // drop the output without a word.
    if (path && path->empty()) {
      error = std::string(name) + ": " + std::strerror(ENOENT);
      return nullptr;
    }
  }
  std::string screenshotDir = options.screenshotDir.value_or("");
  if (!screenshotDir.empty() && !prepareScreenshotFolder(screenshotDir, reason)) {
    error = "--screenshot-dir=" + screenshotDir + ": " + reason;
    return nullptr;
  }
  try {
    // The script is parsed before the constructor runs, so a bad script is reported before an
    // existing transcript file is opened and emptied.
    return std::make_unique<HeadlessFrontend>(
        parseKeyScript(script),
        HeadlessFrontend::Outputs{options.transcriptPath.value_or(""), screenshotDir});
  } catch (const KeyScriptError& e) {
    error = "--keys=" + options.keysFile.value_or("") + ": " + e.message;
  } catch (const OutputLost& e) {
    error = e.what();
  }
  return nullptr;
}

}  // namespace hydro
