/*
 * Lays out a calculation's CSV columns once and then finds the column of each figure in a record.
 * The constructor fills the names in their final order and indexes them by name. The visit methods
 * walk a record, build each figure's dotted name in a shared buffer, look it up and hand column
 * and value to the caller's visitor. A name built in the walk must equal one the constructor laid
 * out, or the figure is dropped without a word. Nothing in the object changes after construction;
 * the buffer and the position hint belong to the single visit.
 */
#include "calc/csv_columns.hpp"

#include "calc/record_writers.hpp"

namespace hydro::calc {
namespace {

constexpr std::string_view kRefusalPrefix = "refusal.";

// A result whose name is also an input's ("runnerWidthCm" after the adjustment) is told apart
// by its section.
constexpr std::string_view kResultsPrefix = "results.";

bool isInputKey(const Calculation& calculation, std::string_view key) {
  for (const InputField& f : calculation.inputs)
    if (f.key == key) return true;
  return false;
}

// The pointer returned points into the caller's vector and lasts no longer than its elements do;
// nullptr means that the list is not written as rows.
const CsvRowList* rowListNamed(const std::vector<CsvRowList>& rowLists, std::string_view key) {
  for (const CsvRowList& list : rowLists)
    if (list.key == key) return &list;
  return nullptr;
}

// The index of a list item: its "row" when it has one, else its place from 1.
std::string itemIndex(const RecordValue& item, std::size_t position) {
  // A first item whose "row" is 3 is named by 3; without a "row" it is named by 1.
  if (const RecordValue* row = item.find("row")) return scalarText(*row);
  return std::to_string(position + 1);
}

}  // namespace

// The order of the pushes is a contract with the header: id and case stand at 0 and 1,
// refusal.message comes right after refusal.code, and the two error columns are counted from the
// end. A column added after them would shift what errorFieldColumn and errorMessageColumn return.
CsvColumns::CsvColumns(const Calculation& calculation, const KeptNames& kept)
    : rowLists_(calculation.csvRows) {
  names_ = {kIdKey, "case"};
  if (!rowLists_.empty()) {
    // With row lists the row column is 2 and the kept columns start at 3; without them rowColumn_
    // stays kNone and the kept ones start at 2.
    rowColumn_ = names_.size();
    names_.emplace_back(kRowColumnName);
  }
  firstKept_ = names_.size();
  names_.insert(names_.end(), kept.begin(), kept.end());
  for (const InputField& f : calculation.inputs)
    if (f.echoed) names_.emplace_back(f.key);
  for (const std::string& c : calculation.resultColumns) {
    // The test covers inputs that are not echoed too, so a result can bear the prefix even where
    // no input column has its plain name.
    if (isInputKey(calculation, c)) {
      names_.push_back(std::string(kResultsPrefix) + c);
      // Keyed by the plain name, since that is what the walk over the results builds; emit turns
      // it into the prefixed column.
      renamedResults_[c] = names_.size() - 1;
    } else {
      names_.push_back(c);
    }
  }
  refusalCode_ = names_.size();
  for (const char* c : {"refusal.code", "refusal.message"}) names_.emplace_back(c);
  for (std::string_view c : calculation.refusalFigures)
    names_.push_back(std::string(kRefusalPrefix) + std::string(c));
  for (const char* c : {"error.field", "error.message"}) names_.emplace_back(c);
  // emplace keeps the first place of a name that occurs twice.
  for (std::size_t i = 0; i < names_.size(); ++i) place_.emplace(names_[i], i);
}

// Refusal figures are taken as a flat list, without flatten; one that the calculation does not
// name in refusalFigures has no column and is passed over.
void CsvColumns::visitRefusalFigures(const RecordValue& figures, const Visit& visit) const {
  for (const RecordValue::Member& m : figures.members())
    if (std::size_t column = placeOf(std::string(kRefusalPrefix) + std::string(m.key));
        column != kNone)
      visit(column, m.value);
}

std::size_t CsvColumns::placeOf(std::string_view name) const {
  auto at = place_.find(std::string(name));
  return at == place_.end() ? kNone : at->second;
}

void CsvColumns::visitInputs(const RecordValue& inputs, const Visit& visit) const {
  std::string name;
  std::size_t hint = 0;
  flatten(inputs, Section::Inputs, name, hint, visit);
}

void CsvColumns::visitResults(const RecordValue& results, const Visit& visit) const {
  std::string name;
  std::size_t hint = 0;
  flatten(results, Section::Results, name, hint, visit);
}

// The name is built in one buffer; the column is most often the one after the last.
void CsvColumns::emit(const std::string& name, Section section, std::size_t& hint,
                      const RecordValue& value, const Visit& visit) const {
  std::size_t column = kNone;
  // This must come before the lookup by name: the plain "runnerWidthCm" would otherwise find the
  // input's column and put the adjusted result there.
  if (section == Section::Results && !renamedResults_.empty()) {
    if (auto renamed = renamedResults_.find(name); renamed != renamedResults_.end())
      column = renamed->second;
  }
  if (column == kNone) {
    // The hint is a guess checked against the name, so a wrong one costs just a lookup. If one
    // figure is found at column 7, the next is compared with column 8 first.
    if (hint < names_.size() && names_[hint] == name) {
      column = hint;
    } else if (auto at = place_.find(name); at != place_.end()) {
      column = at->second;
    }
  }
  // The hint stays where it was, so a figure without a column does not disturb the run of those
  // that have one.
  if (column == kNone) return;
  hint = column + 1;
  visit(column, value);
}

// The inputs' groups ("penstock") keep their members' own names; the results' objects
// ("operatingPoint") prefix them.
void CsvColumns::flatten(const RecordValue& object, Section section, std::string& name,
                         std::size_t& hint, const Visit& visit) const {
  // The length on entry is the prefix shared by the members; each turn cuts the buffer back to it,
  // and the last line restores it for the caller, which goes on using the same buffer.
  const std::size_t prefix = name.size();
  for (const RecordValue::Member& m : object.members()) {
    name.resize(prefix);
    switch (m.value.kind()) {
      case RecordValue::Kind::Object:
        if (section == Section::Results) {
          name += m.key;
          name += '.';
        }
        flatten(m.value, section, name, hint, visit);
        break;
      case RecordValue::Kind::List: {
        // Leaves the switch, not the loop: the members after a row list are still visited.
        if (rowListNamed(rowLists_, m.key)) break;
        const auto& items = m.value.items();
        for (std::size_t i = 0; i < items.size(); ++i) {
          name.resize(prefix);
          name += m.key;
          name += '.';
          // A plain value is a cell of its own, "key.N".
          if (items[i].kind() != RecordValue::Kind::Object) {
            name += std::to_string(i + 1);
            emit(name, section, hint, items[i], visit);
            continue;
          }
          name += itemIndex(items[i], i);
          name += '.';
          const std::size_t itemPrefix = name.size();
          // An item's members go straight to emit, with no further descent. A member "b" of the
          // second item of "a" is looked up as "a.2.b".
          for (const RecordValue::Member& part : items[i].members()) {
            // The "row" value is already the index in the name.
            if (part.key == "row") continue;
            name.resize(itemPrefix);
            name += part.key;
            emit(name, section, hint, part.value, visit);
          }
        }
        break;
      }
      default:
        name += m.key;
        emit(name, section, hint, m.value, visit);
    }
  }
  name.resize(prefix);
}

}  // namespace hydro::calc
