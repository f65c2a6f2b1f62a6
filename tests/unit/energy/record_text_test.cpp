/*
 * Checks three text helpers: one turns a text into a decimal, one splits a line into fields, one
 * makes a short quotation. Good numbers and lines are compared exactly, and bad ones must be
 * refused. readDecimal refuses with an empty optional, while LineFields::split returns false and
 * fills in a reason.
 */
#include "energy/detail/record_text.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace hydro::test {
namespace {

TEST(RecordText, DecimalsReadAsTheCLibraryReadsThem) {
  // Short numbers take a quicker road than long ones and exponents; both must agree with strtod.
  for (const char* text : {"0", "-0", "+7", "0.1", ".5", "5.", "120.000", "0.045", "3.53",
                           "28.316846592", "123456789012345", "1234567890123456",
                           "0.1234567890123456", "1e3", "2.5E-2", "-999.000", "99999999999999.9"}) {
    std::optional<double> value = readDecimal(text);
    ASSERT_TRUE(value) << text;
    EXPECT_EQ(*value, std::strtod(text, nullptr)) << text;
  }
}

TEST(RecordText, TextsThatAreNotDecimalsAreRefused) {
  // The whole text must be a number, where strtod would stop after the 1 of 1,5. 1e400 is well
  // formed but overflows a double, so it is refused and not read as infinity.
  for (const char* text : {"", "-", ".", "+.", "1e", "1e+", "0x10", "inf", "nan", "1,5", "1 5",
                           "12a", "1.2.3", "--1", "1e400"})
    EXPECT_FALSE(readDecimal(text)) << text;
}

TEST(RecordText, FieldsLoseTheirBlanksAndQuotesAsInRfc4180) {
  struct Case {
    const char* line;
    char separator;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {" a ,\"b\", ,", ',', {"a", "b", "", ""}},
      // A tab that separates is not a blank.
      {"a\t\t b ", '\t', {"a", "", "b"}},
      {"2024-01-01,\"1,5\"", ',', {"2024-01-01", "1,5"}},
      {"\"10\"\"0\",x", ',', {"10\"0", "x"}},
      {"\"\",\"\"\"\"", ',', {"", "\""}},
      {" \"a;b\" ;c", ';', {"a;b", "c"}},
      // A quote inside an unquoted field is a character of it.
      {"a\"b,c", ',', {"a\"b", "c"}},
  };
  LineFields split;
  std::string reason;
  for (const Case& c : cases) {
    ASSERT_TRUE(split.split(c.line, c.separator, reason)) << c.line;
    std::vector<std::string> fields(split.fields().begin(), split.fields().end());
    EXPECT_EQ(fields, c.fields) << c.line;
  }
  for (const char* broken : {"\"1,5", "a,\"b\"c", "\"a\" b"}) {
    EXPECT_FALSE(split.split(broken, ',', reason)) << broken;
    EXPECT_FALSE(reason.empty());
  }
}

TEST(RecordText, AQuoteIsAShortPrintablePiece) {
  // Of the 48 characters the first 40 stay: the a, two unprintable bytes as question marks, and 37
  // x's. The dots stand for the rest.
  EXPECT_EQ(hydro::quoted(std::string("a\x01\xB3") + std::string(45, 'x')),
            "\"a??" + std::string(37, 'x') + "...\"");
}

}  // namespace
}  // namespace hydro::test
