// The cases of a batch, read one at a time: JSON Lines (one object a line), CSV (a header of
// the field names, then one row a case) or the one case of the command's options. Each case is
// read as it is asked for, so that a batch of any length is read in the same small memory.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/byte_source.hpp"
#include "calc/csv_reader.hpp"
#include "texts/language.hpp"

namespace hydro {
struct FlowRecord;
}

namespace hydro::calc {

// One case as read, before its fields are checked.
struct RawCase {
  long line = 0;  // where it starts in its input (0 for the options)
  // A JSON object, or the case's texts under their field names (CSV cells, option values).
  std::optional<nlohmann::json> object;
  std::vector<std::pair<std::string, std::string>> texts;
  // A key the JSON object gives twice ("penstock.penstockLengthM" inside a group), which the
  // JSON reader would keep the last of.
  std::optional<std::string> repeatedKey;
  // Why the case could not be read at all ("" when it could).
  std::string fault;
  // A flow record read before the case and kept (the studio reads one once, when it is
  // chosen), for an energy case that gives no record of its own.
  std::shared_ptr<const FlowRecord> keptFlowRecord;
  // A CSV header that no row follows: its keys (in `texts`, without values) are checked, and
  // then it says that the input holds no case.
  bool headerOnly = false;
};

// What an input that holds no case says; `headerOnly`: a CSV header that no row follows,
// once its keys are found good.
std::string noCaseText(Language language, bool headerOnly = false);

class CaseSource {
 public:
  virtual ~CaseSource() = default;
  // The next case; false after the last one.
  virtual bool next(RawCase& rawCase) = 0;
  // The column names of a CSV batch, its header read if it was not yet; none for another
  // source, or for a header that cannot be read (whose error the first case is).
  virtual std::optional<std::vector<std::string>> columns() { return std::nullopt; }
};

enum class InputFormat { JsonLines, Csv };

// A JSON text as the JSON reader reads it, and the first key one of its objects gives twice,
// named by the keys of the objects around it ("inputs.weirHeadM"); or why it cannot be read:
// "not JSON: " and the reader's reason, or that it nests deeper than kCalcInputNestingLimit
// (a message quotes at most an excerpt of it).
struct JsonReading {
  nlohmann::json value;
  std::optional<std::string> repeatedKey;
  std::string fault;  // "" when it was read; in English
  // Where the reader stopped (a column, or a line and column in a text of several lines) and
  // the token it stopped at, as an excerpt ("" at the end of the text).
  long notJsonLine = 0;  // 0: the text is JSON
  long notJsonColumn = 0;
  std::string notJsonToken;
  bool tooDeep = false;
};
JsonReading readJson(std::string_view text);
std::string jsonFaultIn(const JsonReading& reading, Language language);

// The cases of an input; a case that cannot be read says why in `language`.
std::unique_ptr<CaseSource> openCaseSource(InputFormat format, ByteSource& bytes,
                                           Language language = Language::English);

// The one case given by the command's options, as key and text pairs.
std::unique_ptr<CaseSource> optionCase(std::vector<std::pair<std::string, std::string>> texts);

}  // namespace hydro::calc
