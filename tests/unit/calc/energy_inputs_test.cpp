// What the energy calculations read of a case: the options as the decimals typed, within the
// one set of limits, and the record through the one reader.
#include "calc/energy_inputs.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "calc/adapters.hpp"
#include "energy/annual_energy.hpp"
#include "unit/energy/rows_fixture.hpp"

namespace hydro::calc {
namespace {

// The turbine's fields and the energy fields in one list, because a case gives both kinds of key
// in one object and checkInputs refuses a key that its list lacks.
std::vector<InputField> energyFields() {
  std::vector<InputField> fields = turbineInputFields();
  for (InputField& f : energyInputFields()) fields.push_back(std::move(f));
  return fields;
}

// Takes a case from JSON text through checkInputs to energyCaseOf, and returns the first step's
// error before the second runs. The text must be well-formed: parse throws on a syntax error,
// which therefore never shows up as a CaseError.
std::variant<EnergyCase, CaseError> caseOf(const std::vector<InputField>& fields,
                                           const std::string& json) {
  RawCase raw;
  raw.object = nlohmann::json::parse(json);
  // Built on the first call and shared by later ones; the language is fixed because the tests
  // compare whole English messages.
  static const TextSlots english = [] {
    TextSlots texts;
    texts.setLanguage(Language::English);
    return texts;
  }();
  auto checked = checkInputs(fields, raw, english);
  if (auto* error = std::get_if<CaseError>(&checked)) return *error;
  return energyCaseOf(std::get<CaseInputs>(checked));
}

// A residual flow of 34.2 l/s and a river day of 85.2 l/s leave 51 l/s in double; the single
// nearest 34.2 (34.2000008) would leave 50.9999992 l/s, below a smallest row of 51 l/s, and
// count the turbine standing still.
TEST(EnergyInputs, TheResidualFlowIsTheDecimalTypedNotASingle) {
  const TurbineDesign design = test::designOfRows({{100, 10}, {51, 4}});
  const EnergyTurbine turbine(design);
  const std::vector<InputField> fields = energyFields();
  // The same decimal, plain and with an exponent, must give the same double.
  for (const char* option : {R"("residualFlowLps": 34.2)", R"("residualFlowLps": 3.42e1)"}) {
    SCOPED_TRACE(option);
    auto read =
        caseOf(fields, std::string(R"({"grossHeadM": 20, "designFlowLps": 100, )") + option +
                           R"(, "flowRecordText": "date,flowLps\n2021-01-01,85.2\n"})");
    ASSERT_TRUE(std::holds_alternative<EnergyCase>(read)) << std::get<CaseError>(read).message;
    const EnergyCase& energy = std::get<EnergyCase>(read);
    // Compared exactly: a tolerance could let the nearest single, 34.2000008, pass.
    EXPECT_EQ(energy.options.residualFlowLps, 34.2);
    const double riverLps = std::get<DailySeries>(energy.record->flows).days.at(0).flowLps;
    // 85.2 - 34.2 = 51 reaches the smallest row, which gives 4; anything below 51 would miss that
    // row.
    EXPECT_EQ(electricKwAtRiverFlow(turbine, energy.options.residualFlowLps, riverLps), 4);
  }
}

TEST(EnergyInputs, TheOptionsAreBoundedByTheirRules) {
  struct Case {
    const char* option;
    const char* message;  // empty: taken
  };
  // Both ends of a range belong to it: 1e9 and 100 are taken. The value 1.0000001e9 is reported as
  // 1000000100, the decimal typed; a single would hold 1000000128. The value 3.4e38 still fits a
  // single, so it is the range that refuses it.
  const Case cases[] = {
      {R"("residualFlowLps": 1e9)", ""},
      {R"("residualFlowLps": 1.0000001e9)",
       "Residual flow (l/s): 1000000100 is not within 0 to 1000000000"},
      {R"("residualFlowLps": 3.4e38)",
       "Residual flow (l/s): 3.4e+38 is not within 0 to 1000000000"},
      {R"("residualFlowLps": -0.5)", "Residual flow (l/s): -0.5 is not within 0 to 1000000000"},
      {R"("downtimePercent": 100)", ""},
      {R"("downtimePercent": 100.5)", "Downtime (%): 100.5 is not within 0 to 100"},
      {R"("electricityPriceEurPerKwh": 100)", ""},
      {R"("electricityPriceEurPerKwh": 1e30)",
       "Electricity price (EUR/kWh): 1e+30 is not within 0 to 100"},
  };
  const std::vector<InputField> fields = energyFields();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    auto read =
        caseOf(fields, std::string(R"({"grossHeadM": 20, "designFlowLps": 100, )") + c.option +
                           R"(, "flowRecordText": "date,flowLps\n2021-01-01,1\n"})");
    if (*c.message == '\0') {
      EXPECT_TRUE(std::holds_alternative<EnergyCase>(read));
      continue;
    }
    // Must stop the test on failure, since std::get on the next line throws when the case was
    // taken.
    ASSERT_TRUE(std::holds_alternative<CaseError>(read));
    EXPECT_EQ(std::get<CaseError>(read).message, c.message);
  }
}

}  // namespace
}  // namespace hydro::calc
