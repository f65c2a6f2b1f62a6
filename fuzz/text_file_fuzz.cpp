// The text resource reader and its integrity test over an arbitrary "txt.txt": the XOR is
// that of the file's characters, and each language loads its block, or the run stops with
// "Input past end of file" exactly when the file is too short for it.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/fault.hpp"
#include "texts/text_checksum.hpp"
#include "texts/text_file.hpp"

namespace {

[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "txt.txt: %s\n", why.c_str());
  std::abort();
}

// The file as lines, the way a DOS program reads it: it ends at the first Ctrl-Z, a line
// ends at LF, and a CR just before the LF belongs to the line end.
std::vector<std::string> linesOf(std::string text) {
  if (auto eof = text.find('\x1a'); eof != std::string::npos) text.resize(eof);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    std::string line =
        text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

// One directory per fuzzing process, holding the file under test.
const std::filesystem::path& scratchDirectory() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() /
             ("hydro-text-fuzz-" + std::to_string(static_cast<long>(getpid())));
    std::filesystem::create_directories(d);
    std::atexit([] { std::filesystem::remove_all(scratchDirectory()); });
    return d;
  }();
  return dir;
}

void checkLanguage(const hydro::DataFiles& files, const std::vector<std::string>& lines,
                   int blockLimit) {
  hydro::Single blockCounter = hydro::kBlockCounterStart;
  hydro::TextSlots texts;
  const std::size_t needed = static_cast<std::size_t>(blockLimit - 10) * hydro::kTextSlotCount;
  try {
    hydro::loadTexts(files, blockCounter, static_cast<hydro::Single>(blockLimit), texts);
  } catch (const hydro::RuntimeFault& fault) {
    if (std::string(fault.what()) != "Input past end of file")
      fail(std::string("fault ") + fault.what());
    if (lines.size() >= needed) fail("stopped although the file holds the block");
    return;
  }
  if (lines.size() < needed) fail("loaded a block the file does not hold");
  if (blockCounter != static_cast<hydro::Single>(blockLimit)) fail("block counter");
  const std::size_t first = needed - hydro::kTextSlotCount;
  for (int slot = 1; slot <= hydro::kTextSlotCount; ++slot) {
    const std::string& expected = slot == 62 ? std::string() : lines[first + slot - 1];
    if (texts[slot] != expected) fail("slot " + std::to_string(slot) + " is not its line");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(scratchDirectory() / "txt.txt", std::ios::binary | std::ios::trunc);
    out << text;
  }
  const hydro::DataFiles files({scratchDirectory().string()});
  const std::vector<std::string> lines = linesOf(text);

  const hydro::Integer checksum = hydro::textFileChecksum(files);
  int xorOfCharacters = 0;
  for (const std::string& line : lines)
    for (char c : line) xorOfCharacters ^= static_cast<unsigned char>(c);
  if (checksum != xorOfCharacters) fail("the XOR is not that of the characters");

  for (int blockLimit : {11, 12, 13}) checkLanguage(files, lines, blockLimit);
  return 0;
}
