// The browser studio's one entry into the calculations. It answers four requests, each a JSON
// object, with one JSON record (or, for an export in CSV, the CSV text):
//
//   {"language": "fr", "cases": {"turbine": {...}, "energy": {...}, ...}, "record": 3,
//    "drawings": true, "sheet": true, "format": "csv"}
//     One answer to one change of the inputs: each case (a calculation's inputs as in a JSON
//     Lines case) gives the record `hydrodesign calc` writes for it as case 1, under the
//     calculation's name, in the cases' order. "record" names the kept flow record, which the
//     energy cases use when they give none of their own. "drawings" adds the designed turbine's
//     two drawings as SVG ("drawings": {"casing", "runner"}) and the water-to-wire efficiency of
//     its part-load rows ("efficiency": [{"row", "efficiencyPercent"}]), as the PDF sheet draws
//     them; "sheet" the lines of its design sheet's report ("report": [...]) and the lines a
//     printed page holds ("reportLinesPerPage"). "format" ("json" or
//     "csv") answers the one case it is given with its record alone, as the command writes it.
//   {"record": {"name": "river.csv", "text": "..."}}
//     Reads a flow record once and keeps it until another replaces it: {"record": {"handle": N}},
//     or the error record of the flowRecordText field, which names the record and its line.
//   {"fields": "turbine"}
//     The calculation's input fields with their kinds and the ranges the dialogue accepts (for
//     the turbine's head, flow and width, the range the design is built for):
//     {"fields": [{"key", "kind", "required", "low", "high", "accepted", "group"}...]}. With
//     the turbine's inputs beside it, {"fields": "turbine", "inputs": {...}}, the width's range
//     is the widths that head and flow accept (the built range where the inputs cannot be read
//     or none passes).
//   {"labels": "fr"}
//     The figure words in the language: {"labels": {"inputs": {key: [words, unit]}, "results":
//     {...}}, "months": [...]}.
//
// A request that cannot be read, or that gives a key twice, is answered with an error record.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "calc/calc_texts.hpp"
#include "energy/flow_record.hpp"
#include "pictures/picture.hpp"
#include "platform/files/data_files.hpp"
#include "turbine/turbine_design.hpp"

namespace hydro::calc {

class StudioCore {
 public:
  // The texts and the pictures come from these data folders (the pictures when first drawn).
  explicit StudioCore(DataFiles files);

  std::string answer(std::string_view requestJson);

 private:
  std::string keepRecord(const nlohmann::json& record);
  std::string drawingsMember(const TurbineDesign& design, Language language);

  DataFiles files_;
  TextFileTexts texts_;
  PictureSet pictures_;
  bool picturesLoaded_ = false;
  std::string lastDrawingsKey_, lastDrawingsMember_;
  // The flow record chosen last, and its handle (0: none yet).
  std::shared_ptr<const FlowRecord> record_;
  long recordHandle_ = 0;
};

}  // namespace hydro::calc
