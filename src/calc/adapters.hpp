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

// The turbine's fields, results and columns, which the energy calculations build on.
std::vector<InputField> turbineInputFields();
// The design's inputs of a checked case (its defaults filled in by the check); an
// error for a penstock given in part.
std::variant<TurbineInputs, CaseError> turbineInputsOf(CaseInputs& inputs);
// The design of a case's inputs, which fills the proposed width in where none was given;
// without it the outcome holds the refusal.
std::optional<TurbineDesign> designOfCase(const TurbineInputs& design, CaseInputs& inputs,
                                          const TextSlots& texts, CaseOutcome& outcome);
RecordValue turbineResults(const TurbineDesign& design);
std::vector<std::string> turbineColumns();

// The parts' fields, results, columns and refusals, which the plant builds on.
std::vector<InputField> channelInputFields();
ChannelShape channelShapeOf(CaseInputs& inputs);  // the default shape filled in
RecordValue channelResults(const ChannelResult& result);
std::vector<std::string> channelColumns();
Refusal channelRefusal(const ChannelInputs& in, const ChannelResult& result,
                       const TextSlots& texts);
RecordValue penstockResults(const PenstockResult& result);
std::vector<std::string> penstockColumns();
Refusal penstockRefusal(Single diameterMm, Single grossHeadM, const PenstockResult& result,
                        const TextSlots& texts);
std::vector<InputField> lineInputFields();
RecordValue lineResults(const LineInputs& in, const LineResult& result);
std::vector<std::string> lineColumns();
Refusal lineRefusal(const LineInputs& in, const LineResult& result);

}  // namespace hydro::calc
