/*
 * Takes a design sheet's flow-record options off a command line, reads the record and turns it
 * into the performance page. The calls build on each other: takeSheetOptions fills the options,
 * readSheetRecord uses them to load the record, and performancePages computes the energy from it.
 * The first two report a failure as a message to show and return nothing on success.
 */
#include "sheet/record_energy.hpp"

#include <cstdio>
#include <string_view>
#include <variant>

#include "energy/annual_energy.hpp"
#include "energy/energy_turbine.hpp"
#include "energy/flow_record_reader.hpp"
#include "platform/base/decimal_text.hpp"
#include "platform/files/input_limits.hpp"
#include "platform/files/whole_file.hpp"
#include "sheet/performance_page.hpp"

namespace hydro {
namespace {

// Rules are told apart by address, not by content, so the caller must pass one of the three named
// rule objects; a copy of one would match none and set nothing.
void setEnergyOption(const EnergyOptionRule& rule, double value, EnergyOptions& options) {
  if (&rule == &kResidualFlowRule) options.residualFlowLps = value;
  if (&rule == &kDowntimeRule) options.downtimePercent = value;
  if (&rule == &kElectricityPriceRule) options.electricityPriceEurPerKwh = value;
}

// A bound as an option's message writes it: 0, 100, 1000000000.
std::string boundText(double bound) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", bound);
  return text;
}

// The value of an energy option as typed, or the message that names it and its value.
std::variant<double, std::string> optionValue(const EnergyOptionRule& rule,
                                              const std::string& text) {
  const std::string given = std::string(rule.option) + "=" + text;
  std::optional<double> value = readDecimalText(text);
  if (!value) return given + ": not a decimal number";
  if (!rule.accepts(*value))
    return given + ": out of range, give " + boundText(rule.lowest) + " to " +
           boundText(rule.highest) + " " + std::string(rule.unit);
  // A negative zero is a zero.
  return *value + 0.0;
}

}  // namespace

// A file that yields no text becomes a RecordRefusal carrying the reason, so callers handle
// reading and parsing failures in the same way.
RecordReading readFlowRecordFile(const std::string& path) {
  std::string reason;
  std::optional<std::string> text = readWholeFile(path, kFlowRecordLimitBytes, reason);
  if (!text) return RecordRefusal{path, 0, reason};
  return readFlowRecord(*text, path);
}

// Recognised options are stored and removed from args, and the others stay in their order. On an
// error args is left as it was, but options may already hold the values taken before it.
std::optional<std::string> takeSheetOptions(std::vector<std::string>& args, SheetOptions& options) {
  struct Option {
    std::string_view name;
    const EnergyOptionRule* rule;  // none for the record's path
    bool given = false;
  };
  Option known[] = {{"--flow-record", nullptr},
                    {kResidualFlowRule.option, &kResidualFlowRule},
                    {kDowntimeRule.option, &kDowntimeRule},
                    {kElectricityPriceRule.option, &kElectricityPriceRule}};
  std::vector<std::string> rest;
  for (const std::string& arg : args) {
    // Only the first '=' separates name and value, so "--flow-record=a=b.csv" gives the path
    // "a=b.csv". An argument without '=' matches no option and is passed on, even if it spells an
    // option's name.
    const std::size_t equals = arg.find('=');
    Option* option = nullptr;
    for (Option& o : known)
      if (equals != std::string::npos && std::string_view(arg).substr(0, equals) == o.name)
        option = &o;
    if (!option) {
      rest.push_back(arg);
      continue;
    }
    // A repeated option is refused even when both values agree, so neither silently replaces the
    // other.
    if (option->given) return std::string(option->name) + " is given twice";
    option->given = true;
    const std::string text = arg.substr(equals + 1);
    if (!option->rule) {
      options.flowRecordPath = text;
      continue;
    }
    std::variant<double, std::string> value = optionValue(*option->rule, text);
    if (auto* error = std::get_if<std::string>(&value)) return *error;
    setEnergyOption(*option->rule, std::get<double>(value), options.energy);
    options.energyOptionGiven = true;
  }
  args = rest;
  return std::nullopt;
}

// No record path is not an error by itself: record is left untouched and nothing is returned. It
// becomes one when an energy option was given, because that option would have no effect.
std::optional<std::string> readSheetRecord(const SheetOptions& options,
                                           std::optional<SheetRecord>& record) {
  if (!options.flowRecordPath) {
    if (options.energyOptionGiven)
      return "--residual-flow-lps, --downtime-percent and "
             "--electricity-price-eur-per-kwh need --flow-record";
    return std::nullopt;
  }
  RecordReading reading = readFlowRecordFile(*options.flowRecordPath);
  if (const auto* refusal = std::get_if<RecordRefusal>(&reading))
    return "--flow-record=" + refusal->message();
  record = SheetRecord{std::get<FlowRecord>(std::move(reading)), options.energy};
  return std::nullopt;
}

std::vector<ChartPage> performancePages(const TurbineDesign& design, const SheetRecord& record,
                                        Language language) {
  // When the computation gives anything other than an EnergyResult, energy stays empty and the
  // page shows only the part-load chart; the reason is not passed on.
  std::optional<DesignEnergy> energy;
  EnergyOutcome outcome = computeEnergy(EnergyTurbine(design), record.record, record.options);
  if (const auto* figures = std::get_if<EnergyResult>(&outcome))
    energy = DesignEnergy{*figures, record.options};
  return {performancePage(design, energy, language)};
}

}  // namespace hydro
