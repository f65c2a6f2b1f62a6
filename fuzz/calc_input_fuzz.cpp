// The calc command's readers and case runner over arbitrary bytes: the first byte chooses the
// input format (even: JSON Lines, odd: CSV), the second the calculation, the rest is the file.
// Every case gives exactly one record, an error or the inputs with results or a refusal; the
// JSON record is one line that parses back, and the CSV row has one cell per header column.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "calc/byte_source.hpp"
#include "calc/calculation.hpp"
#include "calc/case_runner.hpp"
#include "calc/case_source.hpp"
#include "calc/csv_reader.hpp"
#include "calc/json_record.hpp"
#include "calc/record_writers.hpp"

namespace {

using namespace hydro::calc;

[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "calc input: %s\n", why.c_str());
  std::abort();
}

std::size_t cellCount(const std::string& line) {
  MemorySource bytes(line);
  CsvReader reader(bytes);
  CsvRecord record;
  if (!reader.next(record) || record.fault != CsvFault::None)
    fail("a written CSV line does not read back");
  return record.cells.size();
}

void checkRecord(const CaseRecord& record, const RecordWriter& csv, std::size_t columns) {
  bool outcome = record.results.has_value() != record.refusal.has_value();
  if (record.error ? (record.inputs || record.results || record.refusal)
                   : !(record.inputs && outcome))
    fail("a record is not one error, results or refusal");
  std::string json = jsonRecord(record);
  if (json.find('\n') != std::string::npos) fail("a JSON record spans lines");
  if (!nlohmann::json::accept(json)) fail("a JSON record does not parse: " + json);
  if (cellCount(csv.format(record)) != columns) fail("a CSV row does not fit its header");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const auto& all = calculations();
  InputFormat format = data[0] % 2 == 0 ? InputFormat::JsonLines : InputFormat::Csv;
  const Calculation& calculation = all[data[1] % all.size()];
  std::string_view file(reinterpret_cast<const char*>(data + 2), size - 2);

  hydro::TextSlots texts;
  auto csv = recordWriter(OutputFormat::Csv, calculation, texts, hydro::Language::English);
  const std::size_t columns = cellCount(csv->header());
  MemorySource bytes(file);
  auto cases = openCaseSource(format, bytes);
  RawCase rawCase;
  long caseNumber = 0;
  while (cases->next(rawCase)) {
    CaseRecord record = runCase(calculation, rawCase, ++caseNumber, texts);
    if (record.caseNumber != caseNumber) fail("cases out of order");
    checkRecord(record, *csv, columns);
  }
  return 0;
}
