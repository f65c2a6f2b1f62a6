// The browser studio's one entry into the calculations: a request as calculateJson takes it,
// with two keys of the studio's own that never reach the calculation:
//   "format": "csv"    the answer is the CSV record (header and row) instead of JSON;
//   "drawings": true   a turbine design's JSON record also carries its two drawings as SVG,
//                      "drawings": {"casing": "<svg...>", "runner": "<svg...>"}, after the
//                      record's own members (the record itself is unchanged);
//   "sheet": true      a designed turbine's record (turbine and energy) also carries the lines
//                      of its design sheet's report, "report": ["...", ...], as the PDF sheet
//                      prints them before its drawings and charts.
// And one request of its own, {"fields": "turbine"}: the calculation's input fields with their
// kinds and the ranges the dialogue accepts (for the turbine's head, flow and width, the range
// the design is built for), {"fields": [{"key", "kind", "required", "low", "high",
// "accepted", "group"}...]}, for the studio to show beside its inputs. With the turbine's
// inputs beside it, {"fields": "turbine", "inputs": {...}}, the width's range is the widths
// that head and flow accept (the built range where the inputs cannot be read or none passes).
#pragma once

#include <string>
#include <string_view>

#include "calc/calc_texts.hpp"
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
  std::string drawingsMember(const TurbineDesign& design, Language language);

  DataFiles files_;
  TextFileTexts texts_;
  PictureSet pictures_;
  bool picturesLoaded_ = false;
  std::string lastDrawingsKey_, lastDrawingsMember_;
};

}  // namespace hydro::calc
