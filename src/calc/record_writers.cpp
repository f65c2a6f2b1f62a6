#include "calc/record_writers.hpp"

#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "calc/csv_columns.hpp"
#include "calc/json_record.hpp"
#include "calc/shortest_number.hpp"
#include "texts/figure_words.hpp"

namespace hydro::calc {
namespace {

class JsonWriter : public RecordWriter {
 public:
  std::string format(const CaseRecord& record) const override { return jsonRecord(record) + "\n"; }
};

// A kept value as a cell: a text as it is, anything else as JSON.
std::string keptText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  std::string text;
  appendKept(text, value);
  return text;
}

class CsvWriter : public RecordWriter {
 public:
  CsvWriter(const Calculation& calculation, const KeptNames& kept) : columns_(calculation, kept) {}

  std::string header() const override {
    std::string line;
    const auto& names = columns_.names();
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (i > 0) line += ',';
      appendCsvCell(line, names[i]);
    }
    return line + "\n";
  }

  std::string format(const CaseRecord& record) const override {
    Row row = caseCells(record);
    if (columns_.rowColumn() != CsvColumns::kNone) row[columns_.rowColumn()] = CsvColumns::kCaseRow;
    if (record.inputs) columns_.visitInputs(*record.inputs, into(row));
    if (record.results) columns_.visitResults(*record.results, into(row));
    if (record.refusal) {
      row[columns_.refusalCodeColumn()] = record.refusal->code;
      row[columns_.refusalMessageColumn()] = record.refusal->message;
      columns_.visitRefusalFigures(record.refusal->figures, into(row));
    }
    if (record.error) {
      row[columns_.errorFieldColumn()] = record.error->field.value_or("");
      row[columns_.errorMessageColumn()] = record.error->message;
    }
    std::string lines = line(row);
    if (record.results) appendRows(*record.results, caseCells(record), lines);
    return lines;
  }

 private:
  using Row = std::vector<std::string>;

  static CsvColumns::Visit into(Row& row) {
    return
        [&row](std::size_t column, const RecordValue& value) { row[column] = scalarText(value); };
  }

  // A row with the cells every row of the case repeats: its id, number and kept values.
  Row caseCells(const CaseRecord& record) const {
    Row row(columns_.names().size());
    if (record.id) row[CsvColumns::kIdColumn] = scalarText(*record.id);
    row[CsvColumns::kCaseColumn] = std::to_string(record.caseNumber);
    for (std::size_t i = 0; i < record.kept.size(); ++i)
      row[columns_.keptColumn(i)] = keptText(record.kept[i].value);
    return row;
  }

  static std::string line(const Row& row) {
    std::string text;
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) text += ',';
      appendCsvCell(text, row[i]);
    }
    return text + "\n";
  }

  // The rows of the row lists in `object`, each with the case's cells, its word and the cells
  // carried from the item it belongs to.
  void appendRows(const RecordValue& object, const Row& carried, std::string& out) const {
    for (const RecordValue::Member& m : object.members()) {
      const CsvRowList* list = nullptr;
      for (const CsvRowList& l : columns_.rowLists())
        if (l.key == m.key) list = &l;
      if (!list || m.value.kind() != RecordValue::Kind::List) continue;
      const auto& items = m.value.items();
      for (std::size_t i = 0; i < items.size(); ++i) {
        Row row = carried;
        row[columns_.rowColumn()] = std::string(list->row);
        if (items[i].kind() != RecordValue::Kind::Object) {
          if (std::size_t at = columns_.placeOf(list->placeColumn); at != CsvColumns::kNone)
            row[at] = std::to_string(i + 1);
          if (std::size_t at = columns_.placeOf(list->valueColumn); at != CsvColumns::kNone)
            row[at] = scalarText(items[i]);
          out += line(row);
          continue;
        }
        columns_.visitResults(items[i], into(row));
        out += line(row);
        if (list->carriedColumn.empty()) continue;
        Row inner = carried;
        if (const RecordValue* value = items[i].find(list->carriedColumn))
          if (std::size_t at = columns_.placeOf(list->carriedColumn); at != CsvColumns::kNone)
            inner[at] = scalarText(*value);
        appendRows(items[i], inner, out);
      }
    }
  }

  CsvColumns columns_;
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

bool isWarning(const RecordValue& item) {
  const RecordValue* text = item.find("text");
  return item.members().size() == 2 && item.find("code") && text &&
         text->kind() == RecordValue::Kind::Text;
}

class TextWriter : public RecordWriter {
 public:
  TextWriter(const TextSlots& texts, Language language) : labels_(texts, language) {}

  std::string format(const CaseRecord& record) const override {
    std::string out = "# " + std::to_string(record.caseNumber) + "\n";
    if (record.id)
      out += labels_.label(kIdKey, FigurePlace::Inputs) + ": " +
             escapedForText(scalarText(*record.id)) + "\n";
    for (const KeptValue& kept : record.kept)
      out += kept.name + ": " + escapedForText(keptText(kept.value)) + "\n";
    if (record.inputs) {
      out += labels_.heading(FigurePlace::Inputs) + ":\n";
      appendFigures(out, *record.inputs, FigurePlace::Inputs, "  ");
    }
    if (record.results) {
      out += labels_.heading(FigurePlace::Results) + ":\n";
      appendFigures(out, *record.results, FigurePlace::Results, "  ");
    }
    // The code of a refusal is for programs: a person reads its message.
    if (record.refusal) {
      out += labels_.label("refusal", FigurePlace::Results) + ": " +
             escapedForText(record.refusal->message) + "\n";
      appendFigures(out, record.refusal->figures, FigurePlace::Results, "  ");
    }
    if (record.error)
      out += labels_.label("error", FigurePlace::Results) + ": " +
             escapedForText(record.error->message) + "\n";
    return out + "\n";
  }

 private:
  // A value for a person, in the run's language: yes or no, a word for no value, a code by
  // its words, a figure rounded as the screens and the sheet round it.
  std::string valueText(std::string_view key, const RecordValue& value) const {
    switch (value.kind()) {
      case RecordValue::Kind::Null:
        return labels_.noValue();
      case RecordValue::Kind::Boolean:
        return labels_.yesNo(value.asBoolean());
      case RecordValue::Kind::Text:
        return escapedForText(labels_.codeWord(key, value.asText()));
      case RecordValue::Kind::Number:
        return labels_.shownNumber(key, value.asNumber());
      case RecordValue::Kind::Decimal:
        return labels_.shownNumber(key, value.asDecimal());
      default:
        return scalarText(value);
    }
  }

  // The object's figures a line each, under their labels; an object's below its label, a
  // list's items after it. `skipped` is a member left out: the one that numbers the object as a
  // list item, or a refusal's code.
  void appendFigures(std::string& out, const RecordValue& object, FigurePlace place,
                     const std::string& indent, std::string_view skipped = {}) const {
    for (const RecordValue::Member& m : object.members()) {
      if (!skipped.empty() && m.key == skipped) continue;
      const std::string label = labels_.label(m.key, place);
      if (m.value.kind() == RecordValue::Kind::Object) {
        out += indent + label + ":\n";
        // As at the top of a record, a refusal is read by its message, its code left out.
        appendFigures(out, m.value, place, indent + "  ", m.key == "refusal" ? "code" : "");
      } else if (m.value.kind() == RecordValue::Kind::List) {
        appendList(out, m.key, label, m.value, place, indent);
      } else {
        out += indent + label + ": " + valueText(m.key, m.value) + "\n";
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
               valueText(key, items[i]) + "\n";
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
      // A warning is read by its text: its code is for programs.
      if (isWarning(item)) {
        out += " " + item.find("text")->asText() + "\n";
        continue;
      }
      const char* separator = " ";
      for (const RecordValue::Member& part : item.members()) {
        if (part.key == numberKey) continue;
        out += separator + labels_.label(part.key, place) + " " + valueText(part.key, part.value);
        separator = ", ";
      }
      out += "\n";
    }
  }

  FigureWords labels_;
};

}  // namespace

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
                                           const TextSlots& texts, Language language,
                                           const KeptNames& kept) {
  switch (format) {
    case OutputFormat::Csv:
      return std::make_unique<CsvWriter>(calculation, kept);
    case OutputFormat::Text:
      return std::make_unique<TextWriter>(texts, language);
    case OutputFormat::Json:
      break;
  }
  return std::make_unique<JsonWriter>();
}

}  // namespace hydro::calc
