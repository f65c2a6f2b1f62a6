// Numbers as the calc command writes them: the fewest digits that read back to the same single.
#include "calc/shortest_number.hpp"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>

namespace hydro::calc {
namespace {

TEST(ShortestNumber, WritesTheFewestDigitsOfTheStoredSingle) {
  EXPECT_EQ(shortestText(0.1f), "0.1");
  EXPECT_EQ(shortestText(56.0315f), "56.0315");
  EXPECT_EQ(shortestText(store(0.1 * 3)), "0.3");  // the single nearest to 0.30000000000000004
  EXPECT_EQ(shortestText(16777216.0f), "16777216");
  EXPECT_EQ(shortestText(-2.5f), "-2.5");
  EXPECT_EQ(shortestText(0.0f), "0");
  EXPECT_EQ(shortestText(1e-45f), "1e-45");
}

TEST(ShortestNumber, WholeValuesAreWrittenAsStdToCharsWritesThem) {
  // Around the limit of the integer shortcut the exponent form starts to win: 1e+04, 1e+05.
  for (int whole = -120000; whole <= 120000; ++whole) {
    float value = static_cast<float>(whole);
    std::array<char, 32> digits{};
    auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    ASSERT_EQ(shortestText(value), std::string(digits.data(), end)) << whole;
  }
  EXPECT_EQ(shortestText(-0.0f), "-0");
  EXPECT_EQ(shortestText(10000.0f), "10000");
  EXPECT_EQ(shortestText(100000.0f), "1e+05");
}

TEST(ShortestNumber, EveryFiniteSingleReadsBackToItself) {
  std::mt19937 random(20);
  for (int i = 0; i < 200000; ++i) {
    float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (!std::isfinite(value)) continue;
    std::string text = shortestText(value);
    ASSERT_EQ(std::bit_cast<std::uint32_t>(std::strtof(text.c_str(), nullptr)),
              std::bit_cast<std::uint32_t>(value))
        << text;
  }
}

TEST(ShortestNumber, ThePrintfWayWritesWhatStdToCharsWrites) {
  auto byPrintf = [](float value) {
    std::string text;
    appendShortestByPrintf(text, value);
    return text;
  };
  for (float value : {0.0f, -0.0f, 0.1f, 1e-45f, 3.4028235e38f, 1e-4f, 1e-5f, 123456792.0f,
                      100000.0f, 10000.0f, 1234.5f, 0.001f, 1.5e-7f, -2.5f})
    EXPECT_EQ(byPrintf(value), shortestText(value)) << shortestText(value);
  std::mt19937 random(437);
  for (int i = 0; i < 100000; ++i) {
    float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(byPrintf(value), shortestText(value));
  }
  // Values of the calculations' own sizes, where the plain and the exponent forms meet.
  for (int i = 0; i < 100000; ++i) {
    float value = static_cast<float>(std::ldexp(static_cast<double>(random()) / 4294967296.0,
                                                static_cast<int>(random() % 60) - 30));
    ASSERT_EQ(byPrintf(value), shortestText(value));
  }
}

}  // namespace
}  // namespace hydro::calc
