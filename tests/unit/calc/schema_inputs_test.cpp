// Every calculation's JSON Schema says of each input what the calculation's own table says: its
// unit, its default, and the range the dialogue bounds it to.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "calc/calculation.hpp"

namespace hydro::calc {
namespace {

nlohmann::json schemaOf(std::string_view name) {
  std::ifstream file(std::string(HYDRO_DATA_DIR) + "/schema/" + std::string(name) + ".schema.json");
  std::stringstream text;
  text << file.rdbuf();
  return nlohmann::json::parse(text.str(), nullptr, false);
}

// The default as JSON: a number, a yes/no or a text, by the field's kind.
nlohmann::json defaultOf(const InputField& field) {
  const std::string text(field.defaultText);
  switch (field.kind) {
    case FieldKind::Number:
    case FieldKind::WholeNumber:
      return std::stod(text);
    case FieldKind::YesNo:
      return text == "true";
    default:
      return text;
  }
}

TEST(SchemaInputs, EachInputHasTheUnitDefaultAndRangeOfItsField) {
  for (const Calculation& calculation : calculations()) {
    SCOPED_TRACE(std::string(calculation.name));
    const nlohmann::json schema = schemaOf(calculation.name);
    ASSERT_TRUE(schema.is_object()) << "no schema";
    const nlohmann::json& inputs = schema["$defs"]["inputs"]["properties"];
    for (const InputField& field : calculation.inputs) {
      SCOPED_TRACE(std::string(field.key));
      const nlohmann::json& property =
          field.group.empty()
              ? inputs[std::string(field.key)]
              : inputs[std::string(field.group)]["properties"][std::string(field.key)];
      ASSERT_TRUE(property.is_object());
      if (field.unit.empty())
        EXPECT_FALSE(property.contains("x-unit"));
      else
        EXPECT_EQ(property.value("x-unit", ""), field.unit);
      if (field.defaultText.empty())
        EXPECT_FALSE(property.contains("default"));
      else
        EXPECT_EQ(property.value("default", nlohmann::json()), defaultOf(field));
      if (!field.bounds) continue;
      // The bounds are singles: the schema's decimal reads as the same single.
      if (field.bounds->low == kAboveZero)
        EXPECT_EQ(property.value("exclusiveMinimum", -1.0), 0.0);
      else
        EXPECT_EQ(store(property.value("minimum", -1.0)), store(k(field.bounds->low)));
      EXPECT_EQ(store(property.value("maximum", -1.0)), store(k(field.bounds->high)));
    }
  }
}

}  // namespace
}  // namespace hydro::calc
