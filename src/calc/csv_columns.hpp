// The columns of a calculation's CSV records, and where each figure of a record stands in them:
// the CSV writer's rows and the Python module's data frames have the same columns.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "calc/calculation.hpp"
#include "calc/case_runner.hpp"
#include "calc/record_value.hpp"

namespace hydro::calc {

// id, case, row (where the calculation writes lists as rows of their own), the kept columns,
// the echoed inputs, the results (a result named like an input as "results.KEY"; a list's
// items as "key.index.member"), then refusal.code, refusal.message, the figures a refusal
// carries ("refusal.largestDesignFlowLps"), error.field, error.message.
class CsvColumns {
 public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  static constexpr std::size_t kIdColumn = 0;
  static constexpr std::size_t kCaseColumn = 1;
  static constexpr const char* kRowColumnName = "row";
  static constexpr const char* kCaseRow = "case";

  CsvColumns(const Calculation& calculation, const KeptNames& kept);

  const std::vector<std::string>& names() const { return names_; }
  const std::vector<CsvRowList>& rowLists() const { return rowLists_; }
  // The row column, and the first of the kept ones; kNone when there is none.
  std::size_t rowColumn() const { return rowColumn_; }
  std::size_t keptColumn(std::size_t kept) const { return firstKept_ + kept; }
  std::size_t refusalCodeColumn() const { return refusalCode_; }
  std::size_t refusalMessageColumn() const { return refusalCode_ + 1; }
  std::size_t errorFieldColumn() const { return names_.size() - 2; }
  std::size_t errorMessageColumn() const { return names_.size() - 1; }
  // The column of a name, or kNone.
  std::size_t placeOf(std::string_view name) const;

  using Visit = std::function<void(std::size_t column, const RecordValue& value)>;
  // Each scalar of the echoed inputs, or of the results (a list's item of a row list: its own
  // figures), with its column; the lists written as rows are left out, and so is a figure that
  // has no column.
  void visitInputs(const RecordValue& inputs, const Visit& visit) const;
  void visitResults(const RecordValue& results, const Visit& visit) const;
  // Each figure a refusal carries with its column.
  void visitRefusalFigures(const RecordValue& figures, const Visit& visit) const;

 private:
  enum class Section { Inputs, Results };
  void flatten(const RecordValue& object, Section section, std::string& name, std::size_t& hint,
               const Visit& visit) const;
  void emit(const std::string& name, Section section, std::size_t& hint, const RecordValue& value,
            const Visit& visit) const;

  std::vector<CsvRowList> rowLists_;
  std::vector<std::string> names_;
  std::size_t rowColumn_ = kNone;
  std::size_t firstKept_ = 0;
  std::size_t refusalCode_ = 0;
  std::unordered_map<std::string, std::size_t> place_;
  // The results named like an input, by that name.
  std::unordered_map<std::string, std::size_t> renamedResults_;
};

}  // namespace hydro::calc
