/*
 * Reads cases from JSON Lines, from CSV or from the command's own options behind one interface. A
 * caller repeats next until it returns false; each call fills a fresh RawCase with values or with
 * a fault in the source's language, so a bad line or row normally costs one case. An unreadable
 * CSV header, or a JSON line with no end within reach, ends the input instead. An input without
 * cases still yields one case that says so. JSON text goes through readJson, which notes a failure
 * as data that jsonFaultIn can word in each language.
 */
#include "calc/case_source.hpp"

#include <algorithm>
#include <string_view>

#include "calc/field_faults.hpp"
#include "platform/base/text_excerpt.hpp"
#include "texts/refusal_words.hpp"

namespace hydro::calc {
namespace {

using W = InEachLanguage;

// Said after a fault whose line had no end within reach.
std::string inputEndsThere(Language language) {
  static const W kEnds{" ; rien n'est lu après", "; nothing after it is read",
                       "; no se lee nada después"};
  return kEnds.in(language);
}

// The one case of an input that holds none, which says so.
void noCase(RawCase& rawCase, Language language) {
  rawCase = RawCase{};
  rawCase.fault = noCaseText(language);
}

// Where the JSON reader stopped in `text`, and the token it stopped at (none at the end of the
// text), as it was read up to the byte that stopped it.
void noteNotJson(const nlohmann::json::parse_error& error, std::string_view text,
                 JsonReading& reading) {
  // `byte` counts the bytes read, the end of the text as one more.
  const std::size_t at = std::min<std::size_t>(error.byte > 0 ? error.byte - 1 : 0, text.size());
  // Everything ahead of the byte that stopped the reader; its newlines give the line, and its
  // length after the last newline gives the column.
  const std::string_view before = text.substr(0, at);
  const std::size_t lineStart =
      before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
  reading.notJsonLine = 1 + static_cast<long>(std::count(before.begin(), before.end(), '\n'));
  // For {"a":x} the reader stops at byte 6, so at is 5, lineStart is 0 and the column is 6.
  reading.notJsonColumn = static_cast<long>(at - lineStart + 1);
  // Relies on the wording of the library's message. Leaving the token empty is what makes
  // jsonFaultIn say that the text ended too soon.
  if (std::string_view(error.what()).find("unexpected end of input") != std::string_view::npos)
    return;
  // The token read up to the byte it stopped at, from after the last blank or sign before it.
  const std::size_t end = std::min(at + 1, text.size());
  // Starts on the stopping byte and walks back to just after a blank or sign. In {"a":x} the byte
  // before x is ':', so the token is "x" alone.
  std::size_t start = end == 0 ? 0 : end - 1;
  while (start > 0 &&
         std::string_view(" \t\r\n,:[{").find(text[start - 1]) == std::string_view::npos)
    --start;
  reading.notJsonToken = textExcerpt(std::string(text.substr(start, end - start)));
}

// Thrown by the reader's callback at a value that nests too deep, before it is read further.
struct NestedTooDeep {};

}  // namespace

// Bad JSON does not throw out of here: the outcome is in the reading, as a value, a position or
// the tooDeep mark. The callback follows the parse to catch what the parsed value cannot show,
// since a repeated key leaves no trace in it.
JsonReading readJson(std::string_view text) {
  using Event = nlohmann::json::parse_event_t;
  // The keys met so far in each object (or array) being read, and the last one of each.
  struct Level {
    std::vector<std::string> keys;
    std::string lastKey;
  };
  std::vector<Level> levels;
  JsonReading reading;
  auto notice = [&](int, Event event, nlohmann::json& parsed) {
    switch (event) {
      case Event::object_start:
      case Event::array_start:
        // Tested before the new level is added, so exactly kCalcInputNestingLimit levels are
        // accepted and the next opening bracket stops the parse.
        if (levels.size() == kCalcInputNestingLimit) throw NestedTooDeep{};
        levels.emplace_back();
        break;
      case Event::object_end:
      case Event::array_end:
        if (!levels.empty()) levels.pop_back();
        break;
      case Event::key: {
        // A key comes only inside an object, whose start has added a level, so back() is valid.
        Level& level = levels.back();
        const std::string& key = parsed.get_ref<const std::string&>();
        // Only the first repeated key is noted, with its path: {"a":{"b":1,"b":2}} gives "a.b". An
        // array's level has no last key and adds nothing to the path.
        if (!reading.repeatedKey &&
            std::find(level.keys.begin(), level.keys.end(), key) != level.keys.end()) {
          std::string path;
          for (std::size_t i = 0; i + 1 < levels.size(); ++i)
            if (!levels[i].lastKey.empty()) path += levels[i].lastKey + ".";
          reading.repeatedKey = path + key;
        }
        level.keys.push_back(key);
        level.lastKey = key;
        break;
      }
      case Event::value:
        break;
    }
    // Returning false would make the library drop the element from the result.
    return true;
  };
  try {
    reading.value = nlohmann::json::parse(text, notice);
  } catch (const nlohmann::json::parse_error& e) {
    // Starting afresh drops a repeated key noted before the parse failed. This handler must stand
    // ahead of the next one, whose type is the base class of parse_error.
    reading = JsonReading{};
    noteNotJson(e, text, reading);
  } catch (const nlohmann::json::exception&) {
    reading = JsonReading{};
    // Other library errors, such as a number too large for a double, carry no byte position. A
    // line other than 0 is what marks the reading as failed for jsonFaultIn.
    reading.notJsonLine = 1;
  } catch (const NestedTooDeep&) {
    reading = JsonReading{};
    reading.tooDeep = true;
  }
  // The stored text is in English; JsonLinesSource only tests whether it is empty and words the
  // fault again in its own language.
  reading.fault = jsonFaultIn(reading, Language::English);
  return reading;
}

std::string jsonFaultIn(const JsonReading& reading, Language language) {
  static const W kNotJson{"n'est pas du JSON : {where}, {what}", "not JSON: {where}, {what}",
                          "no es JSON: {where}, {what}"};
  static const W kColumn{"à la colonne {c}", "at column {c}", "en la columna {c}"};
  static const W kLineColumn{"à la ligne {l}, colonne {c}", "at line {l}, column {c}",
                             "en la línea {l}, columna {c}"};
  static const W kToken{"« {t} » n'est pas attendu", "'{t}' is not expected", "«{t}» no se espera"};
  static const W kEnded{"le texte s'arrête avant d'être complet",
                        "the text ends before it is whole",
                        "el texto termina antes de estar completo"};
  static const W kTooDeep{
      "trop imbriqué : tableaux et objets les uns dans les autres vont au plus à {v} niveaux",
      "nested too deep: arrays and objects within each other go {v} levels deep at most",
      "demasiado anidado: matrices y objetos unos dentro de otros llegan a {v} niveles como "
      "máximo"};
  // Must come before the test of the line, which is still 0 for text that nests too deep.
  if (reading.tooDeep)
    return withFigures(kTooDeep.in(language), {{"v", std::to_string(kCalcInputNestingLimit)}});
  if (reading.notJsonLine == 0) return {};
  const std::string column = std::to_string(reading.notJsonColumn);
  // The line is named only beyond the first, as a case read from JSON Lines is a single line whose
  // number in the file is added by the caller.
  const std::string where =
      reading.notJsonLine == 1
          ? withFigures(kColumn.in(language), {{"c", column}})
          : withFigures(kLineColumn.in(language),
                        {{"l", std::to_string(reading.notJsonLine)}, {"c", column}});
  const std::string what = reading.notJsonToken.empty()
                               ? std::string(kEnded.in(language))
                               : withFigures(kToken.in(language), {{"t", reading.notJsonToken}});
  return withFigures(kNotJson.in(language), {{"where", where}, {"what", what}});
}

std::string noCaseText(Language language, bool headerOnly) {
  static const W kNone{"l'entrée ne contient aucun cas", "the input holds no case",
                       "la entrada no contiene ningún caso"};
  static const W kHeaderOnly{"l'entrée ne contient aucun cas, seulement son en-tête",
                             "the input holds no case, only its header",
                             "la entrada no contiene ningún caso, solo su cabecera"};
  return (headerOnly ? kHeaderOnly : kNone).in(language);
}

namespace {

// Why a CSV record could not be read, in the language.
std::string csvFaultIn(const CsvRecord& record, Language language) {
  static const W kQuoteNotClosed{
      "une cellule entre guillemets n'est pas fermée avant la fin de l'entrée",
      "a quoted cell is not closed before the end of the input",
      "una celda entre comillas no se cierra antes del final de la entrada"};
  static const W kTextAfterQuote{"du texte suit le guillemet qui ferme une cellule",
                                 "text follows the closing quote of a cell",
                                 "hay texto tras la comilla que cierra una celda"};
  static const W kTooLong{"l'enregistrement dépasse 1 Mio", "the record is longer than 1 MiB",
                          "el registro supera 1 MiB"};
  std::string text;
  switch (record.fault) {
    case CsvFault::None:
      return {};
    case CsvFault::QuoteNotClosed:
      text = kQuoteNotClosed.in(language);
      break;
    case CsvFault::TextAfterQuote:
      text = kTextAfterQuote.in(language);
      break;
    case CsvFault::TooLong:
      text = kTooLong.in(language);
      break;
  }
  // Tells the user that the rows after this one were not looked at.
  if (record.inputEndsHere) text += inputEndsThere(language);
  return text;
}

// A row whose cells do not match its header's, in the language.
std::string cellCountFault(std::size_t rowCells, std::size_t headerCells, Language language) {
  static const W kOne{"{n} cellule", "{n} cell", "{n} celda"};
  static const W kMany{"{n} cellules", "{n} cells", "{n} celdas"};
  static const W kRow{"la ligne a {row}, l'en-tête {header}",
                      "the row has {row}, the header {header}",
                      "la fila tiene {row}, la cabecera {header}"};
  auto cells = [&](std::size_t count) {
    return withFigures((count == 1 ? kOne : kMany).in(language), {{"n", std::to_string(count)}});
  };
  // A row of 1 cell under a header of 3 gives "the row has 1 cell, the header 3 cells".
  return withFigures(kRow.in(language), {{"row", cells(rowCells)}, {"header", cells(headerCells)}});
}

bool blank(const std::string& line) {
  // An empty line counts as blank too, because nothing is found in it.
  return line.find_first_not_of(" \t\r") == std::string::npos;
}

// readLine leaves its findings in tooLong_ and endless_, which next reads right after the call, so
// the two must stay in step.
class JsonLinesSource : public CaseSource {
 public:
  JsonLinesSource(ByteSource& bytes, Language language) : bytes_(bytes), language_(language) {}

  bool next(RawCase& rawCase) override {
    std::string line;
    for (;;) {
      if (!readLine(line)) {
        // At the end of an input that gave nothing, the first call hands over the case that says
        // so, and the following call returns false.
        if (given_) return false;
        given_ = true;
        noCase(rawCase, language_);
        return true;
      }
      // Blank lines are skipped but still counted, so reported numbers match the file. An overlong
      // line is reported even if the part that was stored is blank.
      if (!blank(line) || tooLong_) break;
    }
    given_ = true;
    rawCase = RawCase{};
    rawCase.line = lineNumber_;
    if (tooLong_) {
      static const W kTooLong{"la ligne dépasse 1 Mio", "the line is longer than 1 MiB",
                              "la línea supera 1 MiB"};
      rawCase.fault =
          onLine(lineNumber_,
                 std::string(kTooLong.in(language_)) + (endless_ ? inputEndsThere(language_) : ""),
                 language_);
      return true;
    }
    JsonReading reading = readJson(line);
    static const W kNotObject{"un cas est un objet JSON, {\"clé\": valeur, ...}",
                              "a case is a JSON object, {\"key\": value, ...}",
                              "un caso es un objeto JSON, {\"clave\": valor, ...}"};
    if (!reading.fault.empty()) {
      rawCase.fault = onLine(lineNumber_, jsonFaultIn(reading, language_), language_);
    } else if (!reading.value.is_object()) {
      rawCase.fault = onLine(lineNumber_, kNotObject.in(language_), language_);
    } else {
      rawCase.object = std::move(reading.value);
      // A repeated key is not treated as a fault here; it is handed on with the object.
      rawCase.repeatedKey = std::move(reading.repeatedKey);
    }
    return true;
  }

 private:
  // The next line without its line end (LF or CR LF); false at the end of the input.
  // A line longer than kLongestRecordBytes is read no further than as many bytes again: a
  // line end not found by then ends the input.
  bool readLine(std::string& line) {
    line.clear();
    tooLong_ = false;
    // The next byte would lie in the middle of the overlong line, so going on would take its
    // remainder for a new case.
    if (endless_) return false;
    int c = bytes_.get();
    if (c == ByteSource::kEnd) return false;
    // Counted only once a first byte is there, so the end of the input is not taken for a line.
    ++lineNumber_;
    std::size_t skipped = 0;
    for (; c != ByteSource::kEnd && c != '\n'; c = bytes_.get()) {
      // Bytes beyond the limit are read but not stored: memory stays bounded, and the next call
      // starts at a true line start.
      if (line.size() < kLongestRecordBytes) {
        line += static_cast<char>(c);
      } else {
        tooLong_ = true;
        // Bounds the skipping as well, so a stream with no line end cannot hold the reader
        // forever.
        if (++skipped == kLongestRecordBytes) {
          endless_ = true;
          break;
        }
      }
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A last line without a line end is still given; the end is reported by the following call.
    return true;
  }

  // Held by reference, so the byte source must outlive this object.
  ByteSource& bytes_;
  Language language_;
  long lineNumber_ = 0;
  bool tooLong_ = false;
  bool endless_ = false;
  bool given_ = false;  // a case (or the one that says there is none) was given
};

// UTF-8's byte order mark, which spreadsheets put before the first header cell.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The header is read on first need, by next or by columns, whichever is called first. Every row is
// then paired with it by position.
class CsvSource : public CaseSource {
 public:
  CsvSource(ByteSource& bytes, Language language) : reader_(bytes), language_(language) {}

  bool next(RawCase& rawCase) override {
    // Set for an unreadable header and for an input with no header at all; either way one case has
    // been given and the batch is over.
    if (headerFault_) return false;
    readHeader();
    if (headerRead_.fault != CsvFault::None) {
      // Without its header no row can be read: one case says so, and the batch ends.
      rawCase = RawCase{};
      rawCase.line = headerRead_.firstLine;
      static const W kHeader{"l'en-tête ne peut être lu : ", "the header cannot be read: ",
                             "la cabecera no se puede leer: "};
      rawCase.fault = onLine(headerRead_.firstLine,
                             kHeader.in(language_) + csvFaultIn(headerRead_, language_), language_);
      headerFault_ = true;
      return true;
    }
    if (!header_) {
      headerFault_ = true;
      noCase(rawCase, language_);
      return true;
    }
    if (!reader_.next(row_)) {
      if (rowsRead_) return false;
      // The header is still checked, and then says that no case follows it.
      rowsRead_ = true;
      rawCase = RawCase{};
      rawCase.line = headerRead_.firstLine;
      rawCase.headerOnly = true;
      for (const std::string& key : *header_) rawCase.texts.emplace_back(key, "");
      return true;
    }
    rowsRead_ = true;
    rawCase = RawCase{};
    rawCase.line = row_.firstLine;
    if (row_.fault != CsvFault::None) {
      rawCase.fault = onLine(row_.firstLine, csvFaultIn(row_, language_), language_);
    } else if (row_.cells.size() != header_->size()) {
      // The row has been read in full, so the next call carries on with the following one.
      rawCase.fault = onLine(
          row_.firstLine, cellCountFault(row_.cells.size(), header_->size(), language_), language_);
    } else {
      // The counts are equal here, which keeps the header index in range. Header names are copied
      // because later rows need them; the cells are moved, as row_ is filled again on the next
      // call.
      for (std::size_t i = 0; i < row_.cells.size(); ++i)
        rawCase.texts.emplace_back((*header_)[i], std::move(row_.cells[i]));
    }
    return true;
  }

  // May be called before the first next and takes no row away from it. Empty when there is no
  // header or it cannot be read.
  std::optional<std::vector<std::string>> columns() override {
    readHeader();
    return header_;
  }

 private:
  void readHeader() {
    if (headerTried_) return;
    // Set before the read, so a failed header is not tried again with what would be the first row.
    headerTried_ = true;
    // Both ways out leave header_ empty. next tells them apart by the fault: None with no header_
    // means that the input holds no case.
    if (!reader_.next(headerRead_) || headerRead_.fault != CsvFault::None) return;
    std::vector<std::string>& cells = headerRead_.cells;
    // Left in place, the mark would be part of the first key, and a first column "id" would not be
    // recognised.
    if (!cells.empty() && cells[0].rfind(kByteOrderMark, 0) == 0)
      cells[0].erase(0, kByteOrderMark.size());
    // Only the cells are moved out; next still uses the first line and the fault of headerRead_.
    header_ = std::move(cells);
  }

  CsvReader reader_;
  Language language_;
  bool headerTried_ = false;
  CsvRecord headerRead_;
  std::optional<std::vector<std::string>> header_;
  bool headerFault_ = false;
  bool rowsRead_ = false;  // a row was read, or the header alone was given as the one case
  CsvRecord row_;
};

class OptionSource : public CaseSource {
 public:
  explicit OptionSource(std::vector<std::pair<std::string, std::string>> texts)
      : texts_(std::move(texts)) {}

  // Gives a single case. The texts are moved into it, so given_ also guards against handing out
  // the emptied list.
  bool next(RawCase& rawCase) override {
    if (given_) return false;
    given_ = true;
    rawCase = RawCase{};
    rawCase.texts = std::move(texts_);
    return true;
  }

 private:
  std::vector<std::pair<std::string, std::string>> texts_;
  bool given_ = false;
};

}  // namespace

std::unique_ptr<CaseSource> openCaseSource(InputFormat format, ByteSource& bytes,
                                           Language language) {
  // A format other than CSV is read as JSON Lines.
  if (format == InputFormat::Csv) return std::make_unique<CsvSource>(bytes, language);
  return std::make_unique<JsonLinesSource>(bytes, language);
}

std::unique_ptr<CaseSource> optionCase(std::vector<std::pair<std::string, std::string>> texts) {
  return std::make_unique<OptionSource>(std::move(texts));
}

}  // namespace hydro::calc
