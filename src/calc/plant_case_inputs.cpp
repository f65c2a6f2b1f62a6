/*
 * Turns a case's inputs into the structures the plant's calculation takes, and declares the fields
 * those inputs may have. plantCaseOf reads the energy case first, then the channel, the line, the
 * costs and the finance, and returns the first error it meets. The channel and the line are
 * optional as a whole: partGiven tests them against the required flags of their own calculations,
 * while partFields offers the same fields as not required. Reading also writes to the inputs,
 * where costs left out are filled in as 0.
 */
#include "calc/plant_case_inputs.hpp"

#include <optional>
#include <string>
#include <string_view>

#include "calc/adapters.hpp"
#include "calc/energy_inputs.hpp"
#include "calc/field_faults.hpp"

namespace hydro::calc {
namespace {

constexpr std::string_view kChannel = "channel";
constexpr std::string_view kLine = "line";
constexpr std::string_view kCosts = "costs";
constexpr std::string_view kFinance = "finance";
constexpr std::string_view kElectricityPrice = "electricityPriceEurPerKwh";
// The fields a part's own calculation takes that the plant gives it.
constexpr std::string_view kChannelFlow = "channelFlowLps";
constexpr std::string_view kLinePower = "loadPowerKw";

// The order here is the order of the cost fields. A key's ending also sets its unit through
// costUnit, so a new key must be spelled to suit.
constexpr std::string_view kCostKeys[] = {"civilWorksEur", "electricalEur",   "installationEur",
                                          "otherEur",      "channelEurPerM",  "penstockEurPerM",
                                          "lineEurPerM",   "annualOmPercent", "annualOmEur"};

// A cost's unit: a sum, a price per metre of its part or a share of the capital.
std::string_view costUnit(std::string_view key) {
  // The ending decides: channelEurPerM gives EUR/m, annualOmPercent gives %, and civilWorksEur
  // falls through to EUR.
  if (key.ends_with("EurPerM")) return "EUR/m";
  if (key.ends_with("Percent")) return "%";
  return "EUR";
}

// The part's fields in its object, none required on its own.
std::vector<InputField> partFields(std::vector<InputField> fields, std::string_view group,
                                   std::string_view givenByPlant) {
  std::vector<InputField> part;
  for (InputField& f : fields) {
    // The plant supplies this value itself, so it is not offered as an input.
    if (f.key == givenByPlant) continue;
    f.group = group;
    // A plant without this part must still be accepted. Whether a part once begun is complete is
    // left to partGiven, which reads the unchanged flags from the part's own field list.
    f.required = false;
    // A part given takes its defaults when it is read: one filled in alone would give it.
    f.defaultText = {};
    part.push_back(std::move(f));
  }
  return part;
}

// Whether the part is given: none of its fields, or all it requires (an error naming the first
// missing one otherwise).
std::variant<bool, CaseError> partGiven(const CaseInputs& inputs,
                                        const std::vector<InputField>& fields,
                                        std::string_view givenByPlant, std::string_view part) {
  bool any = false;
  // The field the plant supplies is left out here and in the loop below: on its own it neither
  // begins a part nor counts as missing.
  for (const InputField& f : fields) any = any || (f.key != givenByPlant && inputs.has(f.key));
  if (!any) return false;
  // Fields are tested in their declared order, so when two are missing the error names the earlier
  // one.
  for (const InputField& f : fields)
    if (f.required && f.key != givenByPlant && !inputs.has(f.key))
      return CaseError{
          std::string(f.key),
          fieldProblemText(
              f.key,
              {FieldFault::PartIncomplete, {}, inputs.words().label(part, FigurePlace::Inputs)},
              inputs.words())};
  return true;
}

// Has three outcomes: an error for a channel begun but incomplete, an empty optional for none at
// all, or the channel as read. The numbers are read only after partGiven has found the required
// fields.
std::variant<std::optional<PlantChannelInputs>, CaseError> channelOf(CaseInputs& inputs) {
  auto given = partGiven(inputs, channelInputFields(), kChannelFlow, kChannel);
  if (auto* error = std::get_if<CaseError>(&given)) return std::move(*error);
  if (!std::get<bool>(given)) return std::nullopt;
  PlantChannelInputs channel;
  channel.channelStricklerK = inputs.number("channelStricklerK");
  channel.channelLengthM = inputs.number("channelLengthM");
  channel.waterDepthM = inputs.number("waterDepthM");
  channel.bottomWidthM = inputs.number("bottomWidthM");
  channel.topWidthM = inputs.number("topWidthM");
  channel.shape = channelShapeOf(inputs);
  return channel;
}

// Works as channelOf does, with the load power as the field the plant supplies.
std::variant<std::optional<PlantLineInputs>, CaseError> lineOf(CaseInputs& inputs) {
  auto given = partGiven(inputs, lineInputFields(), kLinePower, kLine);
  if (auto* error = std::get_if<CaseError>(&given)) return std::move(*error);
  if (!std::get<bool>(given)) return std::nullopt;
  PlantLineInputs line;
  line.phaseCount = inputs.number("phaseCount");
  line.powerFactor = inputs.number("powerFactor");
  line.lineVoltageV = inputs.number("lineVoltageV");
  line.lineLengthM = inputs.number("lineLengthM");
  line.conductorSpacingM = inputs.number("conductorSpacingM");
  line.conductorCode = inputs.code("conductorCode");
  line.allowedDropPercent = inputs.number("allowedDropPercent");
  // The section may be left out; runPlant then writes back the one the line was computed with.
  if (inputs.has("conductorSectionMm2"))
    line.conductorSectionMm2 = inputs.number("conductorSectionMm2");
  return line;
}

// The given figure, 0 (filled in) when not.
double costOf(CaseInputs& inputs, std::string_view key) {
  // The 0 is stored and not just returned, so that the case's inputs show the figure that was
  // used.
  if (!inputs.has(key)) inputs.setDecimal(key, 0);
  return inputs.decimal(key);
}

PlantCosts costsOf(CaseInputs& inputs) {
  PlantCosts c;
  c.civilWorksEur = costOf(inputs, "civilWorksEur");
  c.electricalEur = costOf(inputs, "electricalEur");
  c.installationEur = costOf(inputs, "installationEur");
  c.otherEur = costOf(inputs, "otherEur");
  c.channelEurPerM = costOf(inputs, "channelEurPerM");
  c.penstockEurPerM = costOf(inputs, "penstockEurPerM");
  c.lineEurPerM = costOf(inputs, "lineEurPerM");
  c.annualOmPercent = costOf(inputs, "annualOmPercent");
  c.annualOmEur = costOf(inputs, "annualOmEur");
  return c;
}

// Unlike the costs, nothing is filled in: a rate or lifetime left out leaves its member as
// PlantFinance starts it, and the inputs stay without a value.
PlantFinance financeOf(const CaseInputs& inputs) {
  PlantFinance finance;
  if (inputs.has("discountRatePercent"))
    finance.discountRatePercent = inputs.decimal("discountRatePercent");
  if (inputs.has("lifetimeYears")) finance.lifetimeYears = inputs.whole("lifetimeYears");
  return finance;
}

}  // namespace

// The default text "0" agrees with the 0 that costOf fills in; the two must change together.
std::vector<InputField> plantCostFields() {
  std::vector<InputField> fields;
  for (std::string_view key : kCostKeys)
    fields.push_back({.key = key,
                      .required = false,
                      .bounds = Bounds{0, kLargestCostEur},
                      .group = kCosts,
                      .decimal = true,
                      .unit = costUnit(key),
                      .defaultText = "0"});
  return fields;
}

// Neither field has a default text, in keeping with financeOf, which leaves an absent one unset.
std::vector<InputField> plantFinanceFields() {
  return {{.key = "discountRatePercent",
           .required = false,
           .bounds = Bounds{kLowestDiscountRatePercent, kHighestDiscountRatePercent},
           .group = kFinance,
           .decimal = true,
           .unit = "%"},
          {.key = "lifetimeYears",
           .kind = FieldKind::WholeNumber,
           .required = false,
           .bounds = Bounds{kShortestLifetimeYears, kLongestLifetimeYears},
           .group = kFinance,
           .unit = "years"}};
}

std::vector<InputField> plantPartFields() {
  std::vector<InputField> fields;
  // Each part is taken by value because the elements of a braced list are const; only the copy's
  // fields can be moved from.
  for (auto part : {partFields(channelInputFields(), kChannel, kChannelFlow),
                    partFields(lineInputFields(), kLine, kLinePower), plantCostFields()})
    for (InputField& f : part) fields.push_back(std::move(f));
  return fields;
}

std::vector<InputField> plantInputFields() {
  std::vector<InputField> fields = turbineInputFields();
  std::optional<InputField> price;
  for (InputField& f : energyInputFields()) {
    // The price is an energy field but belongs to the finance object here. It is held back until
    // the parts are added, so that it stands right before the finance's own fields.
    if (f.key == kElectricityPrice) {
      f.group = kFinance;
      price = std::move(f);
    } else {
      fields.push_back(std::move(f));
    }
  }
  for (InputField& f : plantPartFields()) fields.push_back(std::move(f));
  // Needs energyInputFields to have listed the electricity price, since an empty optional must not
  // be dereferenced.
  fields.push_back(std::move(*price));
  for (InputField& f : plantFinanceFields()) fields.push_back(std::move(f));
  return fields;
}

std::variant<PlantCase, CaseError> plantCaseOf(CaseInputs& inputs) {
  auto energy = energyCaseOf(inputs);
  if (auto* error = std::get_if<CaseError>(&energy)) return std::move(*error);
  auto channel = channelOf(inputs);
  if (auto* error = std::get_if<CaseError>(&channel)) return std::move(*error);
  auto line = lineOf(inputs);
  if (auto* error = std::get_if<CaseError>(&line)) return std::move(*error);
  // Not const, so that the record can be moved out below; the site and the options are copied.
  EnergyCase& e = std::get<EnergyCase>(energy);
  PlantCase plantCase;
  plantCase.plant.site = e.site;
  plantCase.plant.channel = std::get<std::optional<PlantChannelInputs>>(channel);
  plantCase.plant.line = std::get<std::optional<PlantLineInputs>>(line);
  // No error can be returned from here on, so the zeros for absent costs are written only once the
  // energy, channel and line have been accepted.
  plantCase.plant.costs = costsOf(inputs);
  plantCase.plant.finance = financeOf(inputs);
  plantCase.plant.penstockSurge = surgeOptionsOf(inputs);
  plantCase.options = e.options;
  plantCase.record = std::move(e.record);
  return plantCase;
}

}  // namespace hydro::calc
