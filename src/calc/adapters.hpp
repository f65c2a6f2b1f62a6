// The calculations the command offers, one adapter file each: its fields, its columns and the
// run of its core function.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/calculation.hpp"
#include "electrical/line_calculation.hpp"
#include "hydraulics/channel_calculation.hpp"
#include "hydraulics/penstock_calculation.hpp"
#include "turbine/turbine_calculation.hpp"

namespace hydro::calc {

Calculation weirCalculation();
Calculation channelCalculation();
Calculation penstockCalculation();
Calculation turbineCalculation();
Calculation lineCalculation();
Calculation energyCalculation();
Calculation widthStudyCalculation();
Calculation plantCalculation();
Calculation penstockStudyCalculation();

// A refusal of the core as written: its code and its message in the case's language.
Refusal refusalOf(std::string_view code, Text message, const TextSlots& texts);

// The refusal of a core result (each core's refusal enum has its refusalCode and refusalText),
// none when it passed.
template <class CoreRefusal>
std::optional<Refusal> refusalOf(CoreRefusal refusal, const TextSlots& texts) {
  std::optional<Text> message = refusalText(refusal);
  if (!message) return std::nullopt;
  return refusalOf(refusalCode(refusal), *message, texts);
}

// The surge's optional fields (in the object `group` of a JSON case), and their values.
std::vector<InputField> surgeInputFields(std::string_view group = {});
SurgeOptions surgeOptionsOf(const CaseInputs& inputs);
// A penstock's figures with its surge, and their columns under `prefix` ("penstock.").
RecordValue penstockResults(const PenstockResult& result);
std::vector<std::string> penstockColumns(std::string_view prefix = {});
// A warning as written, {code, text}; the penstock's, each in the case's language; and their
// columns.
RecordValue warningRecord(std::string_view code, std::string_view text);
RecordValue warningsRecord(const std::vector<PenstockWarning>& warnings, Language language);
std::vector<std::string> warningColumns();

// The turbine's fields, results and columns, which the energy calculations build on.
std::vector<InputField> turbineInputFields();
// The design's inputs of a checked case (its defaults filled in by the check); an
// error for a penstock given in part.
std::variant<TurbineInputs, CaseError> turbineInputsOf(CaseInputs& inputs);
// The design of a case's inputs, which fills the proposed width in where none was given;
// without it the outcome holds the refusal.
// The figure a refused turbine case carries beside its code and message: the largest design flow
// its head accepts.
inline constexpr std::string_view kLargestFlow = "largestDesignFlowLps";

std::optional<TurbineDesign> designOfCase(const TurbineInputs& design, CaseInputs& inputs,
                                          const TextSlots& texts, CaseOutcome& outcome);
RecordValue turbineResults(const TurbineDesign& design);
std::vector<std::string> turbineColumns();
// The site's penstock (none without one), and its figures and warnings added to a design's
// results under `penstock` and `warnings` (what the sheet shows of them returned), with their
// columns.
std::optional<PenstockInputs> sitePenstockOf(const TurbineInputs& site);
std::optional<SheetPenstock> addSitePenstock(RecordValue& results, const TurbineInputs& site,
                                             const CaseInputs& inputs, const TextSlots& texts);
std::vector<std::string> sitePenstockColumns();

// The parts' fields, results, columns and refusals, which the plant builds on.
std::vector<InputField> channelInputFields();
ChannelShape channelShapeOf(CaseInputs& inputs);  // the default shape filled in
RecordValue channelResults(const ChannelResult& result);
std::vector<std::string> channelColumns();
Refusal channelRefusal(const ChannelInputs& in, const ChannelResult& result,
                       const TextSlots& texts);
Refusal penstockRefusal(Single diameterMm, Single grossHeadM, const PenstockResult& result,
                        const TextSlots& texts);
std::vector<InputField> lineInputFields();
RecordValue lineResults(const LineInputs& in, const LineResult& result);
std::vector<std::string> lineColumns();
Refusal lineRefusal(const LineInputs& in, const LineResult& result, Language language);

}  // namespace hydro::calc
