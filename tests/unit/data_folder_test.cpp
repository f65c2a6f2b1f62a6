// The data folder an installed program, a moved installed tree and a program in its build
// folder each read from.
#include "platform/files/data_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace hydro {
namespace {

namespace fs = std::filesystem;

class DataFolder : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/hydro-data-folder-XXXXXX";
    root_ = mkdtemp(pattern);
    fs::create_directories(root_ / "prefix/bin");
    fs::create_directories(root_ / "source/data");
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string path(const char* relative) const { return (root_ / relative).string(); }
  void install() const { fs::create_directories(root_ / "prefix/share/hydrodesign"); }

  fs::path root_;
};

TEST_F(DataFolder, IsTheInstalledOneBesideTheProgramWhenThereIsOne) {
  install();
  EXPECT_EQ(chooseDataFolder(std::nullopt, path("prefix/bin"), path("source/data")),
            path("prefix/share/hydrodesign"));
  // The same tree moved elsewhere reads from its new place.
  fs::rename(root_ / "prefix", root_ / "moved");
  EXPECT_EQ(chooseDataFolder(std::nullopt, path("moved/bin"), path("source/data")),
            path("moved/share/hydrodesign"));
}

TEST_F(DataFolder, IsTheSourceTreesForAProgramThatWasNotInstalled) {
  EXPECT_EQ(chooseDataFolder(std::nullopt, path("prefix/bin"), path("source/data")),
            path("source/data"));
  // With no source tree either, the installed place is named (and its files reported missing).
  EXPECT_EQ(chooseDataFolder(std::nullopt, path("prefix/bin"), path("source/gone")),
            path("prefix/share/hydrodesign"));
  EXPECT_EQ(chooseDataFolder(std::nullopt, path("prefix/bin"), ""),
            path("prefix/share/hydrodesign"));
}

TEST_F(DataFolder, IsTheGivenOneWhateverIsInstalled) {
  install();
  EXPECT_EQ(chooseDataFolder(path("elsewhere"), path("prefix/bin"), path("source/data")),
            path("elsewhere"));
}

}  // namespace
}  // namespace hydro
