// The command line of `hydrodesign calc`.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/calculation.hpp"
#include "calc/case_runner.hpp"
#include "calc/case_source.hpp"
#include "calc/record_writers.hpp"
#include "texts/language.hpp"

namespace hydro::calc {

struct CalcOptions {
  const Calculation* calculation = nullptr;
  // The one case given as options: each field's key and its text.
  std::vector<std::pair<std::string, std::string>> fieldTexts;
  // The identifier of that one case, echoed first in its record as a batch case's id is.
  std::optional<std::string> id;
  std::optional<std::string> inputPath;  // "-" for standard input
  std::optional<InputFormat> inputFormat;
  OutputFormat format = OutputFormat::Json;
  Language language = Language::English;
  std::optional<std::string> dataDir;
  // The design sheet of each designed turbine, a PDF document of its own (never replacing a
  // file: the PDF sink numbers the names).
  std::optional<std::string> pdfPath;
  // The batch's extra columns (CSV) or members (JSON Lines) carried through to the records.
  KeptNames kept;
  // The progress line on standard error; by default, for a batch from a file when standard
  // error is a terminal.
  std::optional<bool> progress;
  bool help = false;
};

// The arguments after "calc"; an error message for a bad option. Whether the input file can be
// read, and in which format, is told once it is opened.
std::optional<std::string> parseCalcOptions(const std::vector<std::string>& args,
                                            CalcOptions& options);

// The format of the input: the one named, else the one its extension names (.csv; .jsonl,
// .ndjson, .json); standard input is JSON Lines. Empty when it cannot be told.
std::optional<InputFormat> inputFormatOf(const CalcOptions& options);

// The language of a --language value or of a request: "en", "fr", "es".
std::optional<Language> languageNamed(std::string_view code);

// `hydrodesign calc --help`: the command and, for each calculation, its fields.
std::string calcUsage();

}  // namespace hydro::calc
