// Numbers as the calc command writes them: the fewest digits that read back to the same single,
// in the form JavaScript prints numbers.
#include "calc/shortest_number.hpp"

#include <gtest/gtest.h>

#include <array>
#include <bit>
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

TEST(ShortestNumber, IsPlainFrom1eMinus7UpTo1e21AsJavaScriptWritesNumbers) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {300000.0f, "300000"},
      {221000.0f, "221000"},
      {-0.0f, "-0"},
      {10000.0f, "10000"},
      {100000.0f, "100000"},
      {123456792.0f, "123456792"},  // all the exact digits of a whole value
      {1e20f, "100000002004087734272"},
      {1e21f, "1e+21"},
      {3.4028235e38f, "3.4028235e+38"},
      {1e-4f, "0.0001"},
      {1.5e-7f, "0.00000015"},
      {1e-7f, "0.0000001"},
      {9.9999994e-8f, "9.9999994e-8"},
      {1.0000001e-7f, "0.00000010000001"},
      {1.5e-8f, "1.5e-8"},
      {1.25e-10f, "1.25e-10"},
  };
  for (const Case& c : cases) EXPECT_EQ(shortestText(c.value), c.text) << c.text;
  // Every whole value in the plain range is its integer's digits.
  for (int whole = -120000; whole <= 120000; ++whole)
    ASSERT_EQ(shortestText(static_cast<float>(whole)), std::to_string(whole));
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
  for (float value :
       {0.0f, -0.0f, 0.1f, 1e-45f, 3.4028235e38f, 1e-4f, 1e-5f, 123456792.0f, 100000.0f, 10000.0f,
        1234.5f, 0.001f, 1.5e-7f, -2.5f, 1e-7f, 1e20f, 1e21f, 9.9999998e20f})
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
