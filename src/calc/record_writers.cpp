#include "calc/record_writers.hpp"

#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "calc/figure_labels.hpp"
#include "calc/json_record.hpp"
#include "calc/shortest_number.hpp"

namespace hydro::calc {
namespace {

using Cells = std::vector<std::pair<std::string, std::string>>;

// The index of a list item: its "row" when it has one, else its place from 1.
std::string itemIndex(const RecordValue& item, std::size_t position) {
  if (const RecordValue* row = item.find("row")) return scalarText(*row);
  return std::to_string(position + 1);
}

// How nested objects are named in columns: the inputs' groups ("penstock") keep their
// members' own names, the results' objects ("operatingPoint") prefix them.
enum class Nesting { Flat, Prefixed };

const CsvRowList* rowListNamed(const std::vector<CsvRowList>& rowLists, std::string_view key) {
  for (const CsvRowList& list : rowLists)
    if (list.key == key) return &list;
  return nullptr;
}

// An object's scalars under their column names; a list's items become "key.index.member",
// except the lists written as rows of their own.
void flatten(const RecordValue& object, Nesting nesting, const std::string& prefix, Cells& cells,
             const std::vector<CsvRowList>& rowLists = {}) {
  for (const RecordValue::Member& m : object.members()) {
    switch (m.value.kind()) {
      case RecordValue::Kind::Object:
        flatten(m.value, nesting,
                nesting == Nesting::Flat ? prefix : prefix + std::string(m.key) + ".", cells,
                rowLists);
        break;
      case RecordValue::Kind::List: {
        if (rowListNamed(rowLists, m.key)) break;
        const auto& items = m.value.items();
        for (std::size_t i = 0; i < items.size(); ++i) {
          std::string itemPrefix = prefix + std::string(m.key) + "." + itemIndex(items[i], i) + ".";
          for (const RecordValue::Member& part : items[i].members())
            if (part.key != "row")
              cells.emplace_back(itemPrefix + std::string(part.key), scalarText(part.value));
        }
        break;
      }
      default:
        cells.emplace_back(prefix + std::string(m.key), scalarText(m.value));
    }
  }
}

bool isInputKey(const Calculation& calculation, std::string_view key) {
  for (const InputField& f : calculation.inputs)
    if (f.key == key) return true;
  return false;
}

// A result whose name is also an input's ("runnerWidthCm" after the adjustment) is told apart
// by its section.
constexpr std::string_view kResultsPrefix = "results.";

class JsonWriter : public RecordWriter {
 public:
  std::string format(const CaseRecord& record) const override { return jsonRecord(record) + "\n"; }
};

const char* const kRefusalCode = "refusal.code";
const char* const kRefusalMessage = "refusal.message";
const char* const kErrorField = "error.field";
const char* const kErrorMessage = "error.message";

class CsvWriter : public RecordWriter {
 public:
  explicit CsvWriter(const Calculation& calculation) : rowLists_(calculation.csvRows) {
    columns_.push_back("case");
    if (!rowLists_.empty()) columns_.push_back(kRowColumn);
    for (const InputField& f : calculation.inputs)
      if (f.echoed) columns_.emplace_back(f.key);
    for (const std::string& c : calculation.resultColumns) {
      if (isInputKey(calculation, c)) {
        columns_.push_back(std::string(kResultsPrefix) + c);
        renamed_[c] = columns_.back();
      } else {
        columns_.push_back(c);
      }
    }
    for (const char* c : {kRefusalCode, kRefusalMessage, kErrorField, kErrorMessage})
      columns_.emplace_back(c);
    for (std::size_t i = 0; i < columns_.size(); ++i) place_[columns_[i]] = i;
  }

  std::string header() const override {
    std::string line;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      if (i > 0) line += ',';
      appendCsvCell(line, columns_[i]);
    }
    return line + "\n";
  }

  std::string format(const CaseRecord& record) const override {
    const std::string caseNumber = std::to_string(record.caseNumber);
    Cells cells{{"case", caseNumber}};
    if (!rowLists_.empty()) cells.emplace_back(kRowColumn, kCaseRow);
    if (record.inputs) flatten(*record.inputs, Nesting::Flat, "", cells);
    if (record.results) {
      std::size_t first = cells.size();
      flatten(*record.results, Nesting::Prefixed, "", cells, rowLists_);
      rename(cells, first);
    }
    if (record.refusal) {
      cells.emplace_back(kRefusalCode, record.refusal->code);
      cells.emplace_back(kRefusalMessage, record.refusal->message);
    }
    if (record.error) {
      cells.emplace_back(kErrorField, record.error->field.value_or(""));
      cells.emplace_back(kErrorMessage, record.error->message);
    }
    std::string lines = line(cells);
    if (record.results) appendRows(*record.results, caseNumber, {}, lines);
    return lines;
  }

 private:
  static constexpr const char* kRowColumn = "row";
  static constexpr const char* kCaseRow = "case";

  // A result named like an input goes to its own column.
  void rename(Cells& cells, std::size_t first) const {
    for (std::size_t i = first; i < cells.size(); ++i)
      if (auto r = renamed_.find(cells[i].first); r != renamed_.end()) cells[i].first = r->second;
  }

  std::string line(Cells& cells) const {
    std::vector<std::string> row(columns_.size());
    for (auto& [column, text] : cells)
      if (auto at = place_.find(column); at != place_.end()) row[at->second] = std::move(text);
    std::string text;
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) text += ',';
      appendCsvCell(text, row[i]);
    }
    return text + "\n";
  }

  // The rows of the row lists in `object`, each with the case, its word and the cells carried
  // from the item it belongs to.
  void appendRows(const RecordValue& object, const std::string& caseNumber, const Cells& carried,
                  std::string& out) const {
    for (const RecordValue::Member& m : object.members()) {
      const CsvRowList* list = rowListNamed(rowLists_, m.key);
      if (!list || m.value.kind() != RecordValue::Kind::List) continue;
      const auto& items = m.value.items();
      for (std::size_t i = 0; i < items.size(); ++i) {
        Cells cells{{"case", caseNumber}, {kRowColumn, std::string(list->row)}};
        cells.insert(cells.end(), carried.begin(), carried.end());
        if (items[i].kind() != RecordValue::Kind::Object) {
          cells.emplace_back(list->placeColumn, std::to_string(i + 1));
          cells.emplace_back(list->valueColumn, scalarText(items[i]));
          out += line(cells);
          continue;
        }
        std::size_t first = cells.size();
        flatten(items[i], Nesting::Prefixed, "", cells, rowLists_);
        rename(cells, first);
        out += line(cells);
        if (list->carriedColumn.empty()) continue;
        Cells inner = carried;
        if (const RecordValue* value = items[i].find(list->carriedColumn))
          inner.emplace_back(std::string(list->carriedColumn), scalarText(*value));
        appendRows(items[i], caseNumber, inner, out);
      }
    }
  }

  std::vector<CsvRowList> rowLists_;
  std::vector<std::string> columns_;
  std::unordered_map<std::string, std::size_t> place_;
  std::unordered_map<std::string, std::string> renamed_;
};

bool allScalars(const RecordValue& object) {
  for (const RecordValue::Member& m : object.members())
    if (m.value.kind() == RecordValue::Kind::Object || m.value.kind() == RecordValue::Kind::List)
      return false;
  return true;
}

// The members that number the items of a list in text: a part-load row's number, a year, a
// width.
constexpr std::string_view kItemNumbers[] = {"row", "year", "widthCm"};

std::string_view itemNumberKey(const RecordValue& item) {
  for (std::string_view key : kItemNumbers)
    if (item.find(key)) return key;
  return {};
}

// A text of the input (a record's name, a message quoting a value) on a text line: control
// characters (C0, DEL and C1) and the backslash are escaped, so that no text can end a line,
// start a forged one or drive the terminal.
std::string escapedForText(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned code = static_cast<unsigned char>(text[i]);
    // A C1 control in UTF-8: C2 80 to C2 9F.
    const bool c1 = code == 0xC2 && i + 1 < text.size() &&
                    (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80;
    if (c1) {
      code = static_cast<unsigned char>(text[++i]);
    } else if (code >= 0x20 && code != 0x7F && code != '\\') {
      out += text[i];
      continue;
    }
    switch (code) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default: {
        constexpr std::string_view kHexDigits = "0123456789ABCDEF";
        out += "\\u00";
        out += kHexDigits[code >> 4];
        out += kHexDigits[code & 0xF];
      }
    }
  }
  return out;
}

class TextWriter : public RecordWriter {
 public:
  TextWriter(const TextSlots& texts, Language language) : labels_(texts, language) {}

  std::string format(const CaseRecord& record) const override {
    std::string out = "# " + std::to_string(record.caseNumber) + "\n";
    if (record.inputs) {
      out += labels_.heading(FigurePlace::Inputs) + ":\n";
      appendFigures(out, *record.inputs, FigurePlace::Inputs, "  ");
    }
    if (record.results) {
      out += labels_.heading(FigurePlace::Results) + ":\n";
      appendFigures(out, *record.results, FigurePlace::Results, "  ");
    }
    if (record.refusal)
      out += escapedForText(record.refusal->message) + " (" + record.refusal->code + ")\n";
    if (record.error) out += "error: " + escapedForText(record.error->message) + "\n";
    return out + "\n";
  }

 private:
  // A value for a person: yes or no, and a word for no value, in the run's language.
  std::string valueText(const RecordValue& value) const {
    if (value.kind() == RecordValue::Kind::Null) return labels_.noValue();
    if (value.kind() == RecordValue::Kind::Boolean) return labels_.yesNo(value.asBoolean());
    return escapedForText(scalarText(value));
  }

  // The object's figures a line each, under their labels; an object's below its label, a
  // list's items after it. `skipped` is the member that numbers the object as a list item.
  void appendFigures(std::string& out, const RecordValue& object, FigurePlace place,
                     const std::string& indent, std::string_view skipped = {}) const {
    for (const RecordValue::Member& m : object.members()) {
      if (!skipped.empty() && m.key == skipped) continue;
      const std::string label = labels_.label(m.key, place);
      if (m.value.kind() == RecordValue::Kind::Object) {
        out += indent + label + ":\n";
        appendFigures(out, m.value, place, indent + "  ");
      } else if (m.value.kind() == RecordValue::Kind::List) {
        appendList(out, m.key, label, m.value, place, indent);
      } else {
        out += indent + label + ": " + valueText(m.value) + "\n";
      }
    }
  }

  // A list of values below its label, each under its item's name (a month) or its place; a
  // list of objects an item a line, numbered by its row, year or width (or its place): one of
  // figures on that line, one that holds more below it.
  void appendList(std::string& out, std::string_view key, const std::string& label,
                  const RecordValue& list, FigurePlace place, const std::string& indent) const {
    const auto& items = list.items();
    if (!items.empty() && items[0].kind() != RecordValue::Kind::Object) {
      out += indent + label + ":\n";
      const std::vector<std::string> names = labels_.itemNames(key);
      for (std::size_t i = 0; i < items.size(); ++i)
        out += indent + "  " + (i < names.size() ? names[i] : std::to_string(i + 1)) + ": " +
               valueText(items[i]) + "\n";
      return;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
      const RecordValue& item = items[i];
      const std::string_view numberKey = itemNumberKey(item);
      const std::string number =
          numberKey.empty() ? std::to_string(i + 1) : scalarText(*item.find(numberKey));
      out += indent + label + " " + number + ":";
      if (!allScalars(item)) {
        out += "\n";
        appendFigures(out, item, place, indent + "  ", numberKey);
        continue;
      }
      const char* separator = " ";
      for (const RecordValue::Member& part : item.members()) {
        if (part.key == numberKey) continue;
        out += separator + labels_.label(part.key, place) + " " + valueText(part.value);
        separator = ", ";
      }
      out += "\n";
    }
  }

  FigureLabels labels_;
};

}  // namespace

void appendCsvCell(std::string& out, std::string_view cell) {
  if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += cell;
    return;
  }
  out += '"';
  for (char c : cell) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

std::string scalarText(const RecordValue& value) {
  switch (value.kind()) {
    case RecordValue::Kind::Number:
      return shortestText(value.asNumber());
    case RecordValue::Kind::Decimal:
      return shortestDecimalText(value.asDecimal());
    case RecordValue::Kind::Whole:
      return std::to_string(value.asWhole());
    case RecordValue::Kind::Boolean:
      return value.asBoolean() ? "true" : "false";
    case RecordValue::Kind::Text:
      return value.asText();
    default:
      return {};
  }
}

std::unique_ptr<RecordWriter> recordWriter(OutputFormat format, const Calculation& calculation,
                                           const TextSlots& texts, Language language) {
  switch (format) {
    case OutputFormat::Csv:
      return std::make_unique<CsvWriter>(calculation);
    case OutputFormat::Text:
      return std::make_unique<TextWriter>(texts, language);
    case OutputFormat::Json:
      break;
  }
  return std::make_unique<JsonWriter>();
}

}  // namespace hydro::calc
