// The whole program over arbitrary key sequences: each byte is a key (or a number typed in an
// odd form and entered), and a headless run goes from the language prompt through whatever
// menu choices the keys make, with both printers on files in memory. Before every key it
// checks that the screen is 30 rows of 80 cells in the 16 colours, that no figure on the
// screen or on paper reads "nan", "inf" or "-0", that no figure the program gives as a size,
// a flow, a speed, a power or a price is negative, and that every printed report is whole.
// A run ends when the keys are used up, at the quit screen, or on one of the program's own
// fault reports; any other exception is a finding.
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/fault.hpp"
#include "platform/console/console.hpp"
#include "platform/headless/headless_frontend.hpp"
#include "platform/printer/printer_channel.hpp"
#include "platform/services.hpp"
#include "shell/dispatcher.hpp"
#include "shell/session.hpp"

namespace {

using namespace hydro;

// The longest key sequence one input makes: enough for every calculation and a report.
constexpr std::size_t kMaxKeys = 4096;

// Numbers in forms a user might type, each entered with Enter (bytes 0x90 and up), up to
// digit strings longer than a line of the screen.
constexpr std::array<std::string_view, 26> kOddNumbers{
    "1e38",
    "-0",
    "0.0000001",
    "1E-38",
    "3.4e38",
    "-1e38",
    "1e39",
    "1e-45",
    "99999999999999999999999999999999999999999",
    "0,5",
    "32767",
    "32768",
    "-32769",
    "65535",
    "1D38",
    ".",
    "-",
    "1e",
    "+.5e+2",
    "000000000000000000000000001",
    "-.0",
    "0e0",
    "1,5e3",
    "-00.000",
    "999999999999999999999999999999999999999999999999999999999999"
    "999999999999999999999999999999999999999999999999999999999999"
    "999999999999999999999999999999999999999999999999999999999999"
    "999999999999999999999999999999999999999999999999999999999999",
    "0.0000000000000000000000000000000000000000000000000000000000001"};

constexpr std::uint8_t kFirstFunctionKey = 0x80;  // 0x80..0x8B: F1..F12
constexpr int kFunctionKeys = 12;
constexpr std::uint8_t kFirstArrow = 0x8C;  // 0x8C..0x8F: Up, Down, Left, Right
constexpr std::uint8_t kFirstOddNumber = 0x90;
constexpr int kPaletteColours = 16;

[[noreturn]] void finding(const std::string& what) {
  std::fprintf(stderr, "dialogue: %s\n", what.c_str());
  std::abort();
}

std::vector<ScriptedKey> keysOf(const std::uint8_t* data, std::size_t size) {
  std::vector<ScriptedKey> keys;
  auto add = [&keys](Key k) { keys.push_back({k, 0}); };
  for (std::size_t i = 0; i < size && keys.size() < kMaxKeys; ++i) {
    const std::uint8_t b = data[i];
    if (b == '\n' || b == '\r') {
      add(Key::named(Key::Kind::Enter));
    } else if (b == '\b' || b == 0x7f) {
      add(Key::named(Key::Kind::Backspace));
    } else if (b == 0x1b) {
      add(Key::named(Key::Kind::Escape));
    } else if (b >= 0x20 && b < 0x7f) {
      add(Key::character(b));
    } else if (b >= kFirstFunctionKey && b < kFirstFunctionKey + kFunctionKeys) {
      add(Key::named(Key::Kind::Function, static_cast<std::uint8_t>(b - kFirstFunctionKey + 1)));
    } else if (b >= kFirstArrow && b < kFirstOddNumber) {
      constexpr std::array arrows{Key::Kind::Up, Key::Kind::Down, Key::Kind::Left,
                                  Key::Kind::Right};
      add(Key::named(arrows[b - kFirstArrow]));
    } else if (b >= kFirstOddNumber) {
      for (char c : kOddNumbers[(b - kFirstOddNumber) % kOddNumbers.size()])
        add(Key::character(static_cast<std::uint8_t>(c)));
      add(Key::named(Key::Kind::Enter));
    }
  }
  return keys;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
// A letter of the code page: ASCII or any of its accented characters.
bool isLetter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
}

// The figures of a line of text that cannot come from the number rule: "nan" and "inf" as
// words of their own (any case), and a minus zero that has no other digit after it.
void checkFigures(std::string_view line, const std::string& where) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const bool wordStart = i == 0 || !isLetter(line[i - 1]);
    if (wordStart && i + 3 <= line.size()) {
      std::string word(line.substr(i, 3));
      for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      const bool wordEnd = i + 3 == line.size() || !isLetter(line[i + 3]);
      if (wordEnd && (word == "nan" || word == "inf"))
        finding(where + " shows \"" + word + "\": " + std::string(line));
    }
    if (line[i] == '-' && i + 1 < line.size() && line[i + 1] == '0') {
      std::size_t j = i + 1;
      while (j < line.size() && line[j] == '0') ++j;
      const bool zeroOnly =
          j == line.size() ||
          (!isDigit(line[j]) && !(line[j] == '.' && j + 1 < line.size() && isDigit(line[j + 1])));
      const bool standsAlone = i == 0 || !(isDigit(line[i - 1]) || isLetter(line[i - 1]));
      if (zeroOnly && standsAlone) finding(where + " shows a minus zero: " + std::string(line));
    }
  }
}

// The labels after which the program puts a figure that is never below zero.
constexpr std::array kNonNegativeAfter{
    Text::WeirFlowLabel,     Text::MinDiameterLabel,       Text::MaxDiameterLabel,
    Text::FrictionLossLabel, Text::WallThicknessLabel,     Text::ProposedWidthLabel,
    Text::TurbineFlowLabel,  Text::SmallestFlowLabel,      Text::PenstockDiameterLabel,
    Text::NetHeadLabel,      Text::RunnerLengthLabel,      Text::PartLoadFlowLabel,
    Text::RatedSpeedLabel,   Text::RunawaySpeedLabel,      Text::TurbinePriceLabel,
    Text::EuroPriceLabel,    Text::SpareRotorPriceLabel,   Text::SuggestedAreaLabel,
    Text::WetAreaLabel,      Text::MeanVelocityLabel,      Text::ApparentPowerLabel,
    Text::LineCurrentLabel,  Text::RecommendedSectionLabel};

void checkSigns(std::string_view line, const TextSlots& texts, const std::string& where) {
  for (Text label : kNonNegativeAfter) {
    std::string_view words = texts[label];
    while (!words.empty() && words.back() == ' ') words.remove_suffix(1);
    if (words.empty()) continue;
    for (std::size_t at = line.find(words); at != std::string_view::npos;
         at = line.find(words, at + 1)) {
      std::size_t i = at + words.size();
      while (i < line.size() && line[i] == ' ') ++i;
      if (i + 1 < line.size() && line[i] == '-' && (isDigit(line[i + 1]) || line[i + 1] == '.'))
        finding(where + " gives a negative figure after line " +
                std::to_string(static_cast<int>(label)) + ": " + std::string(line));
    }
  }
}

// A printer file in memory, reached by the path of its descriptor.
class MemoryPrinter {
 public:
  MemoryPrinter() : fd_(memfd_create("hydro-printer", MFD_CLOEXEC)) {
    if (fd_ < 0) finding("no memory file for a printer");
  }
  ~MemoryPrinter() { close(fd_); }
  MemoryPrinter(const MemoryPrinter&) = delete;
  MemoryPrinter& operator=(const MemoryPrinter&) = delete;

  std::string path() const { return "/proc/self/fd/" + std::to_string(fd_); }
  void empty() {
    if (ftruncate(fd_, 0) != 0) finding("a printer file cannot be emptied");
  }
  std::string bytes() const {
    std::string all;
    char buffer[4096];
    for (off_t at = 0;;) {
      const ssize_t n = pread(fd_, buffer, sizeof buffer, at);
      if (n <= 0) break;
      all.append(buffer, static_cast<std::size_t>(n));
      at += n;
    }
    return all;
  }

 private:
  int fd_;
};

// Every report on the printer so far: whole lines, and each one that starts also reaches its
// runaway speed, the line every report holds after its figures.
void checkPrinter(const MemoryPrinter& printer, const TextSlots& texts, const std::string& name) {
  const std::string bytes = printer.bytes();
  if (bytes.empty()) return;
  if (bytes.size() < 2 || bytes.compare(bytes.size() - 2, 2, "\r\n") != 0)
    finding(name + " holds a report cut off in a line");
  int started = 0, reachedSpeed = 0;
  for (const std::string& line : linesOfPrinterBytes(bytes)) {
    checkFigures(line, name);
    checkSigns(line, texts, name);
    if (line.find(texts[Text::TurbineTitle]) != std::string_view::npos) ++started;
    if (line.find(texts[Text::RunawaySpeedLabel]) != std::string_view::npos) ++reachedSpeed;
  }
  if (started != reachedSpeed)
    finding(name + " holds " + std::to_string(started) + " reports but " +
            std::to_string(reachedSpeed) + " reach their runaway speed");
}

// The screen's text without the answers typed after each question, which echo the keys.
std::string_view shownBeforeAnswer(std::string_view row) {
  const std::size_t question = row.find("? ");
  return question == std::string_view::npos ? row : row.substr(0, question);
}

class CheckingFrontend : public HeadlessFrontend {
 public:
  CheckingFrontend(std::vector<ScriptedKey> keys, const TextSlots& texts, const MemoryPrinter& lpt1,
                   const MemoryPrinter& lpt2)
      : HeadlessFrontend(std::move(keys), Outputs{}), texts_(texts), lpt1_(lpt1), lpt2_(lpt2) {}

  void beforeWait(const Screen& screen, WaitKind kind, int pauseSeconds) override {
    HeadlessFrontend::beforeWait(screen, kind, pauseSeconds);
    if (screen.generation() != checkedGeneration_) {
      checkPixels(screen);
      checkedGeneration_ = screen.generation();
    }
    for (int row = 1; row <= kTextRows; ++row) {
      for (int column = 1; column <= kTextColumns; ++column)
        if (screen.cell(row, column).colour >= kPaletteColours)
          finding("a cell outside the 16 colours");
      const auto text = screen.rowText(row);
      const std::string_view shown =
          shownBeforeAnswer({reinterpret_cast<const char*>(text.data()), text.size()});
      const std::string where = "screen row " + std::to_string(row);
      checkFigures(shown, where);
      checkSigns(shown, texts_, where);
    }
    if (screen.cursorRow < 1 || screen.cursorRow > kTextRows || screen.cursorColumn < 1 ||
        screen.cursorColumn > kTextColumns)
      finding("the cursor left the screen");
    checkPrinter(lpt1_, texts_, "LPT1");
    checkPrinter(lpt2_, texts_, "LPT2");
  }

 private:
  // Eight pixels at a time: a colour of the palette leaves the upper half of its byte clear.
  static void checkPixels(const Screen& screen) {
    const std::vector<std::uint8_t>& pixels = screen.pixels();
    if (pixels.size() != std::size_t{kScreenWidth} * kScreenHeight)
      finding("the screen lost its size");
    static_assert(kPaletteColours == 16 && kScreenWidth * kScreenHeight % 8 == 0);
    for (std::size_t at = 0; at < pixels.size(); at += 8) {
      std::uint64_t eight;
      std::memcpy(&eight, pixels.data() + at, sizeof eight);
      if (eight & 0xF0F0F0F0F0F0F0F0u) finding("a pixel outside the 16 colours");
    }
  }

  std::uint64_t checkedGeneration_ = ~std::uint64_t{0};
  const TextSlots& texts_;
  const MemoryPrinter& lpt1_;
  const MemoryPrinter& lpt2_;
};

struct Printers {
  MemoryPrinter lpt1, lpt2;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Printers printers;
  printers.lpt1.empty();
  printers.lpt2.empty();
  const PrinterSettings settings{printers.lpt1.path(), printers.lpt2.path(), true, true};
  Services services{DataFiles({HYDRO_DATA_DIR}), "/nonexistent",
                    PrinterPorts(portTableFor(settings)), switchPortsInProgram};
  auto session = std::make_unique<Session>(services);
  CheckingFrontend frontend(keysOf(data, size), session->texts, printers.lpt1, printers.lpt2);
  Screen screen;
  Console console(frontend, screen);
  try {
    runProgram(*session, console);
  } catch (const InputExhausted&) {
  } catch (const UserEndedRun&) {
  } catch (const RuntimeFault& fault) {
    finding("the run stopped with \"" + fault.describe() + "\" after " +
            std::to_string(frontend.waitsSoFar()) + " waits");
  } catch (const std::exception& e) {
    finding(std::string("an exception escaped: ") + e.what());
  }
  if (!session->failedIntegrityTest.empty()) finding(session->integrityTestReport());
  return 0;
}
