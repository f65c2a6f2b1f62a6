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

// Exact comparison is enough, as a single holds 1 and 3 exactly.
bool isOneOrThree(Single v) {
  return v == 1 || v == 3;
}

// A small table that covers the kinds and rules without depending on a real calculation. Only
// "headM" is required, so the other cases below give it a valid value to reach the check they are
// after. "pipeMm" sits in a group, and "priceEur" is the one decimal field, which keeps a double
// where the other numbers become singles.
const std::vector<InputField> kFields = {
    {.key = "headM", .bounds = Bounds{3, 75}},
    {.key = "spanCm", .kind = FieldKind::WholeNumber, .required = false},
    {.key = "divided", .kind = FieldKind::YesNo, .required = false},
    {.key = "metalCode",
     .kind = FieldKind::Code,
     .required = false,
     .codes = {{"0", "aluminium"}, {"1", "copper"}}},
    {.key = "phases", .required = false, .accepts = isOneOrThree, .acceptedValues = "1 or 3"},
    {.key = "pipeMm", .required = false, .group = "pipe"},
    {.key = "priceEur", .required = false, .bounds = Bounds{0, 100}, .decimal = true},
};

// Keys without a label of their own: a message names them as they are.
const TextSlots& englishTexts() {
  // Made once and kept until the program ends, so the returned reference stays valid.
  static const TextSlots texts = [] {
    TextSlots t;
    t.setLanguage(Language::English);
    return t;
  }();
  return texts;
}

RawCase jsonCase(const char* text, long line = 0) {
  RawCase c;
  c.line = line;
  c.object = nlohmann::json::parse(text);
  return c;
}

// A case as named texts. The pairs are a list and not a map, so that a name can be given twice, as
// the repeated column below needs.
RawCase textCase(std::vector<std::pair<std::string, std::string>> texts, long line = 0) {
  RawCase c;
  c.line = line;
  c.texts = std::move(texts);
  return c;
}

// Gives the accepted inputs as JSON, or the message after "error: ", so one string comparison
// covers either outcome and a failed test shows the reason.
std::string echoOf(const RawCase& c) {
  auto checked = checkInputs(kFields, c, englishTexts());
  if (auto* error = std::get_if<CaseError>(&checked)) return "error: " + error->message;
  std::string out;
  appendJson(out, std::get<CaseInputs>(checked).echo());
  return out;
}

TEST(InputFields, AcceptedValuesAreStoredAsTheDialogueStoresThem) {
  // A whole number rounds a half to the even neighbour: 9.5 becomes 10 here, and 10.5 becomes 10
  // in the texts below.
  EXPECT_EQ(echoOf(jsonCase(R"({"headM": 20.1, "spanCm": 9.5, "divided": true,
                                "metalCode": "1", "phases": 3, "pipe": {"pipeMm": 250}})")),
            R"({"headM":20.1,"spanCm":10,"divided":true,"metalCode":"1","phases":3,)"
            R"("pipe":{"pipeMm":250}})");
  // Texts may have spaces around them, a plus sign or an exponent. They name "pipeMm" directly,
  // without its group, yet the echo puts it inside "pipe" as for JSON.
  EXPECT_EQ(echoOf(textCase(
                {{"headM", " +75 "}, {"spanCm", "10.5"}, {"divided", "false"}, {"pipeMm", "1e2"}})),
            R"({"headM":75,"spanCm":10,"divided":false,"pipe":{"pipeMm":100}})");
  // A decimal field keeps the double typed; a negative zero is a zero in every number field.
  EXPECT_EQ(echoOf(jsonCase(R"({"headM": 3, "priceEur": 0.1})")), R"({"headM":3,"priceEur":0.1})");
  EXPECT_EQ(echoOf(textCase({{"headM", "3"}, {"priceEur", "-0"}})), R"({"headM":3,"priceEur":0})");
  // The echo follows the order of kFields, not of the input: "spanCm" comes before "phases" though
  // it was given after it.
  EXPECT_EQ(echoOf(textCase({{"headM", "3"}, {"phases", "1"}, {"spanCm", "-0"}})),
            R"({"headM":3,"spanCm":0,"phases":1})");
  // An empty cell or a null leaves an optional field to its default.
  EXPECT_EQ(echoOf(textCase({{"headM", "3"}, {"spanCm", ""}})), R"({"headM":3})");
  EXPECT_EQ(echoOf(jsonCase(R"({"headM": 3, "spanCm": null})")), R"({"headM":3})");
}

TEST(InputFields, EachKindOfBadValueNamesItsFieldAndWhy) {
  struct Case {
    const char* name;
    RawCase rawCase;
    std::optional<std::string> field;
    std::string message;
  };
  // Each case has a single fault, so the message can only come from that one. Three sizes of
  // number part ways here: 1e999 is beyond a double, 1e39 fits a double but not a single and so
  // fails for "headM", and the same 1e39 in the decimal field "priceEur" is held and fails on its
  // range instead. 32768 is one more than 16 bits hold.
  const std::vector<Case> cases = {
      {"missing", jsonCase(R"({"spanCm": 9})"), "headM", "headM: missing"},
      {"unknown key", jsonCase(R"({"headM": 9, "speed": 1})"), "speed",
       "\"speed\" is not a key of this calculation"},
      {"a group's key outside its group", jsonCase(R"({"headM": 9, "pipeMm": 1})"), "pipeMm",
       "\"pipeMm\" is not a key of a case: it belongs inside \"pipe\""},
      {"a group that is not an object", jsonCase(R"({"headM": 9, "pipe": 250})"), "pipe",
       "pipe: an object is wanted, {\"key\": value, ...}"},
      {"a number in quotes", jsonCase(R"({"headM": "20"})"), "headM",
       "headM: \"20\" is a text, not a number"},
      {"not a number", textCase({{"headM", "20m"}}), "headM", "headM: \"20m\" is not a number"},
      {"a decimal comma", textCase({{"headM", "2,5"}}), "headM", "headM: \"2,5\" is not a number"},
      {"hexadecimal", textCase({{"headM", "0x10"}}), "headM", "headM: \"0x10\" is not a number"},
      {"a decimal beyond its range", textCase({{"headM", "3"}, {"priceEur", "1e39"}}), "priceEur",
       "priceEur: 1e+39 is not within 0 to 100"},
      {"NaN", textCase({{"headM", "nan"}}), "headM", "headM: \"nan\" is not a finite number"},
      {"infinite", textCase({{"headM", "-inf"}}), "headM",
       "headM: \"-inf\" is not a finite number"},
      {"beyond a double", textCase({{"headM", "1e999"}}), "headM",
       "headM: 1e999 is beyond the numbers the calculation holds"},
      {"beyond a single", jsonCase(R"({"headM": 1e39})"), "headM",
       "headM: 1e+39 is beyond the numbers the calculation holds"},
      {"below the range", jsonCase(R"({"headM": 2.99})"), "headM",
       "headM: 2.99 is not within 3 to 75"},
      {"beyond 16 bits", jsonCase(R"({"headM": 9, "spanCm": 32768})"), "spanCm",
       "spanCm: 32768 is not a whole number from -32768 to 32767"},
      {"not the rule's values", jsonCase(R"({"headM": 9, "phases": 2})"), "phases",
       "phases: 2 is not accepted: 1 or 3"},
      {"a code as a number", jsonCase(R"({"headM": 9, "metalCode": 1})"), "metalCode",
       "metalCode: 1 is none of the codes \"0\" (aluminium) or \"1\" (copper)"},
      {"an unknown code", textCase({{"headM", "9"}, {"metalCode", "2"}}), "metalCode",
       "metalCode: \"2\" is none of the codes \"0\" (aluminium) or \"1\" (copper)"},
      {"not a yes or no", textCase({{"headM", "9"}, {"divided", "yes"}}), "divided",
       "divided: \"yes\" is neither true nor false"},
      {"a column twice", textCase({{"headM", "9"}, {"headM", "9"}}), "headM", "headM: given twice"},
      {"with its line", jsonCase(R"({})", 7), "headM", "line 7: headM: missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto checked = checkInputs(kFields, c.rawCase, englishTexts());
    // Ends the test if the case was accepted, as std::get would then throw.
    ASSERT_TRUE(std::holds_alternative<CaseError>(checked));
    const CaseError& error = std::get<CaseError>(checked);
    EXPECT_EQ(error.field, c.field);
    EXPECT_EQ(error.message, c.message);
  }
}

TEST(InputFields, ARangeBoundTypedExactlyIsAccepted) {
  // The upper bound itself is accepted. Singles near 75 lie about 0.0000076 apart, so 75.00001
  // does not round to 75 and stays over the bound even when stored as a single.
  EXPECT_EQ(echoOf(textCase({{"headM", "75"}})), R"({"headM":75})");
  EXPECT_EQ(echoOf(textCase({{"headM", "75.00001"}})),
            "error: headM: 75.00001 is not within 3 to 75");
}

TEST(InputFields, OptionNamesAreTheKeysInKebabCase) {
  // Each capital starts a new word after a hyphen, so the final "M" becomes "-m"; a digit stays
  // with its word, as in "mm2".
  EXPECT_EQ(optionName("grossHeadM"), "gross-head-m");
  EXPECT_EQ(optionName("conductorSectionMm2"), "conductor-section-mm2");
  EXPECT_EQ(optionName("phaseCount"), "phase-count");
}

}  // namespace
}  // namespace hydro::calc
