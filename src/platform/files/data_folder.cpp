/*
 * Picks one folder by testing which candidates exist, without creating any or reporting a failure;
 * a folder given by the caller is returned untested.
 */
#include "platform/files/data_folder.hpp"

#include <filesystem>
#include <system_error>

namespace hydro {
namespace {

bool isFolder(const std::string& path) {
  std::error_code ignored;
  return !path.empty() && std::filesystem::is_directory(path, ignored);
}

}  // namespace

std::string chooseDataFolder(const std::optional<std::string>& given,
                             const std::string& programDirectory,
                             const std::string& sourceDataFolder) {
  if (given) return *given;
  // From /opt/bin this gives /opt/share/hydrodesign, worked out on the text alone without
  // following links.
  const std::string installed =
      (std::filesystem::path(programDirectory) / kInstalledDataFolder).lexically_normal();
  if (isFolder(installed) || !isFolder(sourceDataFolder)) return installed;
  return sourceDataFolder;
}

}  // namespace hydro
