// Checking a case against its fields: the kinds, the dialogue's ranges, the defaults left
// open, and the error that names the field and why, for JSON objects and for texts.
#include "calc/input_fields.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "calc/json_record.hpp"

namespace hydro::calc {
namespace {

bool isOneOrThree(Single v) {
  return v == 1 || v == 3;
}

const std::vector<InputField> kFields = {
    {.key = "headM", .bounds = Bounds{3, 75}},
    {.key = "widthCm", .kind = FieldKind::WholeNumber, .required = false},
    {.key = "divided", .kind = FieldKind::YesNo, .required = false},
    {.key = "code",
     .kind = FieldKind::Code,
     .required = false,
     .codes = {{"0", "aluminium"}, {"1", "copper"}}},
    {.key = "phases", .required = false, .accepts = isOneOrThree, .acceptedValues = "1 or 3"},
    {.key = "pipeMm", .required = false, .group = "pipe"},
    {.key = "priceEur", .required = false, .bounds = Bounds{0, 100}, .decimal = true},
};

RawCase jsonCase(const char* text, long line = 0) {
  RawCase c;
  c.line = line;
  c.object = nlohmann::json::parse(text);
  return c;
}

RawCase textCase(std::vector<std::pair<std::string, std::string>> texts, long line = 0) {
  RawCase c;
  c.line = line;
  c.texts = std::move(texts);
  return c;
}

std::string echoOf(const RawCase& c) {
  auto checked = checkInputs(kFields, c);
  if (auto* error = std::get_if<CaseError>(&checked)) return "error: " + error->message;
  std::string out;
  appendJson(out, std::get<CaseInputs>(checked).echo());
  return out;
}

TEST(InputFields, AcceptedValuesAreStoredAsTheDialogueStoresThem) {
  EXPECT_EQ(echoOf(jsonCase(R"({"headM": 20.1, "widthCm": 9.5, "divided": true,
                                "code": "1", "phases": 3, "pipe": {"pipeMm": 250}})")),
            R"({"headM":20.1,"widthCm":10,"divided":true,"code":"1","phases":3,)"
            R"("pipe":{"pipeMm":250}})");
  EXPECT_EQ(
      echoOf(textCase(
          {{"headM", " +75 "}, {"widthCm", "10.5"}, {"divided", "false"}, {"pipeMm", "1e2"}})),
      R"({"headM":75,"widthCm":10,"divided":false,"pipe":{"pipeMm":100}})");
  // A decimal field keeps the double typed; a negative zero is a zero in every number field.
  EXPECT_EQ(echoOf(jsonCase(R"({"headM": 3, "priceEur": 0.1})")), R"({"headM":3,"priceEur":0.1})");
  EXPECT_EQ(echoOf(textCase({{"headM", "3"}, {"priceEur", "-0"}})), R"({"headM":3,"priceEur":0})");
  EXPECT_EQ(echoOf(textCase({{"headM", "3"}, {"phases", "1"}, {"widthCm", "-0"}})),
            R"({"headM":3,"widthCm":0,"phases":1})");
  // An empty cell or a null leaves an optional field to its default.
  EXPECT_EQ(echoOf(textCase({{"headM", "3"}, {"widthCm", ""}})), R"({"headM":3})");
  EXPECT_EQ(echoOf(jsonCase(R"({"headM": 3, "widthCm": null})")), R"({"headM":3})");
}

TEST(InputFields, EachKindOfBadValueNamesItsFieldAndWhy) {
  struct Case {
    const char* name;
    RawCase rawCase;
    std::optional<std::string> field;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"missing", jsonCase(R"({"widthCm": 9})"), "headM", "headM is missing"},
      {"unknown key", jsonCase(R"({"headM": 9, "speed": 1})"), "speed",
       "speed is not a key of this calculation"},
      {"a group's key outside its group", jsonCase(R"({"headM": 9, "pipeMm": 1})"), "pipeMm",
       "pipeMm is not a key of a case: it belongs inside \"pipe\""},
      {"a group that is not an object", jsonCase(R"({"headM": 9, "pipe": 250})"), "pipe",
       "pipe must be an object, {\"key\": value, ...}"},
      {"a number in quotes", jsonCase(R"({"headM": "20"})"), "headM",
       "headM is not a number but a text: \"20\""},
      {"not a number", textCase({{"headM", "20m"}}), "headM", "headM is not a number: \"20m\""},
      {"a decimal comma", textCase({{"headM", "2,5"}}), "headM", "headM is not a number: \"2,5\""},
      {"hexadecimal", textCase({{"headM", "0x10"}}), "headM", "headM is not a number: \"0x10\""},
      {"a decimal beyond its range", textCase({{"headM", "3"}, {"priceEur", "1e39"}}), "priceEur",
       "priceEur is out of range: 1e+39 is not within 0 to 100"},
      {"NaN", textCase({{"headM", "nan"}}), "headM", "headM is NaN or infinite"},
      {"infinite", textCase({{"headM", "-inf"}}), "headM", "headM is NaN or infinite"},
      {"beyond a double", textCase({{"headM", "1e999"}}), "headM",
       "headM is out of range: \"1e999\""},
      {"beyond a single", jsonCase(R"({"headM": 1e39})"), "headM",
       "headM is out of range for a single"},
      {"below the range", jsonCase(R"({"headM": 2.99})"), "headM",
       "headM is out of range: 2.99 is not within 3 to 75"},
      {"beyond 16 bits", jsonCase(R"({"headM": 9, "widthCm": 32768})"), "widthCm",
       "widthCm is out of range for a 16-bit whole number"},
      {"not the rule's values", jsonCase(R"({"headM": 9, "phases": 2})"), "phases",
       "phases is out of range: 2 is not 1 or 3"},
      {"a code as a number", jsonCase(R"({"headM": 9, "code": 1})"), "code",
       "code must be the text \"0\" (aluminium) or \"1\" (copper)"},
      {"an unknown code", textCase({{"headM", "9"}, {"code", "2"}}), "code",
       "code must be \"0\" (aluminium) or \"1\" (copper)"},
      {"not a yes or no", textCase({{"headM", "9"}, {"divided", "yes"}}), "divided",
       "divided must be true or false"},
      {"a column twice", textCase({{"headM", "9"}, {"headM", "9"}}), "headM",
       "headM is given twice"},
      {"with its line", jsonCase(R"({})", 7), "headM", "line 7: headM is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto checked = checkInputs(kFields, c.rawCase);
    ASSERT_TRUE(std::holds_alternative<CaseError>(checked));
    const CaseError& error = std::get<CaseError>(checked);
    EXPECT_EQ(error.field, c.field);
    EXPECT_EQ(error.message, c.message);
  }
}

TEST(InputFields, ARangeBoundTypedExactlyIsAccepted) {
  EXPECT_EQ(echoOf(textCase({{"headM", "75"}})), R"({"headM":75})");
  EXPECT_EQ(echoOf(textCase({{"headM", "75.00001"}})),
            "error: headM is out of range: 75.00001 is not within 3 to 75");
}

TEST(InputFields, OptionNamesAreTheKeysInKebabCase) {
  EXPECT_EQ(optionName("grossHeadM"), "gross-head-m");
  EXPECT_EQ(optionName("conductorSectionMm2"), "conductor-section-mm2");
  EXPECT_EQ(optionName("phaseCount"), "phase-count");
}

}  // namespace
}  // namespace hydro::calc
