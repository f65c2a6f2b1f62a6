// A calculation as the command offers it: its name, its input fields, the columns of its
// results and the adapter that runs the core on one case. Adding a calculation is one adapter
// file, one line of calculations.cpp and the text format's labels of its new keys
// (src/texts/figure_words.cpp).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/input_fields.hpp"
#include "calc/record_value.hpp"
#include "texts/text_ids.hpp"
#include "texts/text_slots.hpp"

namespace hydro::calc {

// What the adapter made of one checked case: the results or the refusal (or, for a value the
// others make unusable, an error).
struct CaseOutcome {
  std::optional<RecordValue> results;
  std::optional<Refusal> refusal;
  std::optional<CaseError> error;
  // A designed turbine, for its sheet (--pdf).
  std::optional<DesignedTurbine> designed{};
  // The pages its sheet adds: the plant's, the penstock's, a penstock study's.
  SheetPages sheetPages{};
};

// A list of the results that CSV writes as rows of their own after the case's row, each row
// named by the list's word in the `row` column.
struct CsvRowList {
  std::string_view key;  // the list in the results: "yearlyEnergyKwh"
  std::string_view row;  // its rows' word: "year"
  // For a list of plain values: the columns of an item's place (from 1) and of its value.
  std::string_view placeColumn = {};
  std::string_view valueColumn = {};
  // For a list whose items hold row lists of their own: the item's column those rows repeat.
  std::string_view carriedColumn = {};
};

struct Calculation {
  std::string_view name;     // the command's word for it: "turbine"
  std::string_view summary;  // one line for --help
  std::vector<InputField> inputs;
  // The results' columns in CSV, in order; a list's items are "key.row.member".
  std::vector<std::string> resultColumns;
  // Runs the core on the case, filling the defaults it works out (the proposed width) into
  // `inputs`; the fields' constant defaults are there already.
  CaseOutcome (*run)(CaseInputs& inputs, const TextSlots& texts);
  // The lists CSV writes as rows; with any, a `row` column follows `case` ("case" in the
  // case's own row).
  std::vector<CsvRowList> csvRows = {};
  // Whether its cases design a turbine, whose sheet --pdf makes.
  bool makesSheet = false;
  // The figures a refusal carries beside its code and message, as CSV columns of their own
  // ("refusal.largestDesignFlowLps").
  std::vector<std::string_view> refusalFigures = {};
};

// Every calculation, in the order of the main menu.
const std::vector<Calculation>& calculations();
const Calculation* calculationNamed(std::string_view name);

}  // namespace hydro::calc
