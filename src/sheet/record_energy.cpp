#include "sheet/record_energy.hpp"

#include <cmath>
#include <cstdlib>

#include "energy/annual_energy.hpp"
#include "energy/energy_turbine.hpp"
#include "energy/flow_record_reader.hpp"
#include "platform/files/input_limits.hpp"
#include "platform/files/whole_file.hpp"
#include "sheet/performance_page.hpp"

namespace hydro {
namespace {

// The number of a whole option value ("12.5"), or empty.
std::optional<double> numberOf(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> takeSheetOptions(std::vector<std::string>& args, SheetOptions& options) {
  std::vector<std::string> rest;
  for (const std::string& arg : args) {
    auto value = [&arg](const std::string& name) -> std::optional<std::string> {
      if (arg.rfind(name + "=", 0) != 0) return std::nullopt;
      return arg.substr(name.size() + 1);
    };
    auto number = [&](const std::string& name, const std::string& text,
                      double& into) -> std::optional<std::string> {
      auto v = numberOf(text);
      if (!v) return name + ": not a number: " + text;
      into = *v;
      options.energyOptionGiven = true;
      return std::nullopt;
    };
    std::optional<std::string> error;
    if (auto path = value("--flow-record")) {
      options.flowRecordPath = *path;
    } else if (auto flow = value("--residual-flow-lps")) {
      error = number("--residual-flow-lps", *flow, options.energy.residualFlowLps);
    } else if (auto downtime = value("--downtime-percent")) {
      error = number("--downtime-percent", *downtime, options.energy.downtimePercent);
    } else if (auto price = value("--electricity-price-eur-per-kwh")) {
      double eurPerKwh = 0;
      error = number("--electricity-price-eur-per-kwh", *price, eurPerKwh);
      options.energy.electricityPriceEurPerKwh = eurPerKwh;
    } else {
      rest.push_back(arg);
    }
    if (error) return error;
  }
  args = rest;
  return std::nullopt;
}

std::optional<std::string> readSheetRecord(const SheetOptions& options,
                                           std::optional<SheetRecord>& record) {
  if (!options.flowRecordPath) {
    if (options.energyOptionGiven)
      return "--residual-flow-lps, --downtime-percent and "
             "--electricity-price-eur-per-kwh need --flow-record";
    return std::nullopt;
  }
  const std::string& path = *options.flowRecordPath;
  if (auto refused = checkEnergyOptions(options.energy)) return *refused;
  std::string reason;
  std::optional<std::string> text = readWholeFile(path, kFlowRecordLimitBytes, reason);
  if (!text) return "--flow-record=" + path + ": " + reason;
  RecordReading reading = readFlowRecord(*text, path);
  if (const auto* refusal = std::get_if<RecordRefusal>(&reading))
    return "--flow-record: " + refusal->message();
  record = SheetRecord{std::get<FlowRecord>(std::move(reading)), options.energy};
  return std::nullopt;
}

std::vector<ChartPage> performancePages(const TurbineDesign& design, const SheetRecord& record,
                                        Language language) {
  std::optional<DesignEnergy> energy;
  EnergyOutcome outcome = computeEnergy(energyTurbineOf(design), record.record, record.options);
  if (const auto* figures = std::get_if<EnergyResult>(&outcome))
    energy = DesignEnergy{*figures, record.options};
  return {performancePage(design, energy, language)};
}

}  // namespace hydro
