/*
 * Turns the arguments after "calc" into a CalcOptions, or into a message about the first fault
 * found. A first pass reads the fixed options and the calculation's name and sets aside other
 * arguments that start with "--". A second pass matches those against the calculation's input
 * fields, so a field option may stand before the name it depends on. Checks that weigh several
 * options against each other follow the pass they need. The help text is built from the same table
 * of calculations, and the input format is settled separately, once parsing has filled the
 * options.
 */
#include "calc/calc_options.hpp"

#include <string_view>
#include <utility>

#include "platform/printer/printer_sink.hpp"

namespace hydro::calc {
namespace {

// The value of "--name=value", when the argument is that option.
std::optional<std::string> valueOf(const std::string& argument, std::string_view name) {
  // The size test keeps the look at argument[name.size()] in range, and asking for '=' right there
  // stops "--input" from claiming "--input-format=csv". "--input=" gives an empty string rather
  // than nullopt, so a caller can tell an empty value from a different option.
  if (argument.size() > name.size() && argument.compare(0, name.size(), name) == 0 &&
      argument[name.size()] == '=')
    return argument.substr(name.size() + 1);
  return std::nullopt;
}

std::string calculationNames() {
  std::string names;
  const auto& all = calculations();
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Three names a, b, c give "a, b or c": at i = 1 the separator is ", " because 2 is not the
    // size, and at i = 2 it is " or ".
    if (i > 0) names += i + 1 == all.size() ? " or " : ", ";
    names += all[i].name;
  }
  return names;
}

// A field given as an option: --gross-head-m=20, or --divided-runner alone for true.
bool takeFieldOption(const std::string& argument, CalcOptions& options) {
  // options.calculation must be set already, since it is dereferenced without a test. Texts are
  // stored as typed; runCase has them checked against the fields later.
  for (const InputField& field : options.calculation->inputs) {
    std::string name = "--" + optionName(field.key);
    if (auto value = valueOf(argument, name)) {
      options.fieldTexts.emplace_back(std::string(field.key), *value);
      return true;
    }
    // Only a yes/no field may stand without a value. A bare --gross-head-m falls through to false,
    // and the caller then asks for its value.
    if (argument == name && field.kind == FieldKind::YesNo) {
      options.fieldTexts.emplace_back(std::string(field.key), "true");
      return true;
    }
  }
  return false;
}

// What an option of the field takes, as --help shows it: N, CODE, true|false, or a text's own
// word (FILE).
std::string usageWord(const InputField& field) {
  switch (field.kind) {
    case FieldKind::YesNo:
      return "true|false";
    case FieldKind::Code:
      return "CODE";
    case FieldKind::Text:
      return field.acceptedValues.empty() ? "TEXT" : std::string(field.acceptedValues);
    // Kinds without a case of their own are shown as a number.
    default:
      return "N";
  }
}

// Why a name cannot be kept: a key of the calculation, or a name the record writes itself.
std::optional<std::string> keptNameFault(const std::string& name, const Calculation& calculation) {
  // An empty name comes from "--keep=" or from a stray comma, as in "a,,b".
  if (name.empty()) return "--keep needs column names: --keep=COL[,COL...]";
  for (const InputField& field : calculation.inputs)
    if (field.key == name || field.group == name)
      return "--keep=" + name + ": " + name + " is a key of the " + std::string(calculation.name) +
             " calculation";
  // rfind with position 0 is a starts-with test. The dot is part of the prefix, so "results.x" is
  // refused while "resultsx" may be kept.
  bool written = name == kIdKey;
  for (const char* own : {"case", "row", "inputs", "results", "refusal", "error"})
    written = written || name == own || name.rfind(std::string(own) + ".", 0) == 0;
  // These names are compared whole, so only an exact clash with a result column counts.
  for (const std::string& column : calculation.resultColumns) written = written || name == column;
  if (written) return "--keep=" + name + ": the record writes " + name + " itself";
  return std::nullopt;
}

}  // namespace

// The match is exact and in lower case: "EN" or "fr-CA" gives nullopt, and the caller words the
// error.
std::optional<Language> languageNamed(std::string_view code) {
  if (code == "en") return Language::English;
  if (code == "fr") return Language::French;
  if (code == "es") return Language::Spanish;
  return std::nullopt;
}

// nullopt means success. After an error the options may be partly filled and should not be used. A
// repeated option such as --format takes its last value, whereas each --keep adds to the list.
std::optional<std::string> parseCalcOptions(const std::vector<std::string>& args,
                                            CalcOptions& options) {
  // These point into args, which outlives the call, so no text is copied.
  std::vector<const std::string*> fieldArguments;
  const std::string* previous = nullptr;
  for (const std::string& a : args) {
    // Gives the argument that came before this one and stores this one for the next round. It runs
    // ahead of the branches so that the error for a value typed after a space can name the option
    // in front of it.
    const std::string* before = std::exchange(previous, &a);
    if (a == "--help") {
      // The loop goes on after --help, so a fault in another argument of this pass is still
      // reported: "--help --format=xml" gives the format error.
      options.help = true;
    } else if (auto v = valueOf(a, "--input")) {
      if (v->empty()) return "--input needs a file name (- for standard input)";
      options.inputPath = *v;
    } else if (auto v = valueOf(a, "--input-format")) {
      if (*v == "jsonl")
        options.inputFormat = InputFormat::JsonLines;
      else if (*v == "csv")
        options.inputFormat = InputFormat::Csv;
      else
        return "unknown input format \"" + *v + "\" (jsonl or csv)";
    } else if (auto v = valueOf(a, "--format")) {
      if (*v == "json")
        options.format = OutputFormat::Json;
      else if (*v == "csv")
        options.format = OutputFormat::Csv;
      else if (*v == "text")
        options.format = OutputFormat::Text;
      else
        return "unknown output format \"" + *v + "\" (json, csv or text)";
    } else if (auto v = valueOf(a, "--language")) {
      auto language = languageNamed(*v);
      if (!language) return "unknown language \"" + *v + "\" (en, fr or es)";
      options.language = *language;
    } else if (auto v = valueOf(a, "--pdf")) {
      if (!isPdfPath(*v)) return "--pdf=" + *v + ": a design sheet's name ends in .pdf";
      options.pdfPath = *v;
    } else if (auto v = valueOf(a, "--keep")) {
      std::size_t start = 0;
      // For "a,b" the first round takes "a" and sets start to 2; the second finds no comma, and
      // substr clamps the huge length to the end, giving "b". Empty pieces are stored too, for
      // keptNameFault to refuse.
      for (;;) {
        std::size_t comma = v->find(',', start);
        options.kept.push_back(v->substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
    } else if (auto v = valueOf(a, "--id"); v || a == "--id") {
      // A bare --id enters this branch with no value, so !v has to be tested before v is
      // dereferenced.
      if (!v || v->empty()) return "--id needs a text: --id=TEXT";
      options.id = *v;
    } else if (a == "--progress") {
      // The option has three states: left unset, it tells the reader of the options that the user
      // did not choose.
      options.progress = true;
    } else if (a == "--no-progress") {
      options.progress = false;
    } else if (auto v = valueOf(a, "--data-dir")) {
      options.dataDir = *v;
    } else if (a.rfind("--", 0) == 0) {
      // Whether this is a field cannot be told until the calculation is known, and its name may
      // come later. Misspelt options land here as well and are reported by the second pass.
      fieldArguments.push_back(&a);
    } else if (!options.calculation) {
      options.calculation = calculationNamed(a);
      if (!options.calculation)
        return "unknown calculation \"" + a + "\" (" + calculationNames() + ")";
    } else {
      // "--weir-head-m 0.2": the value given apart from its option.
      if (before && before->rfind("--", 0) == 0 && before->find('=') == std::string::npos &&
          *before != "--help")
        return *before + " takes its value after \"=\", with no space: " + *before + "=" + a;
      return "one calculation at a time: \"" + a + "\" is a second one";
    }
  }
  // Help needs no calculation, and the arguments set aside are left unchecked when it is asked
  // for.
  if (options.help) return std::nullopt;
  if (!options.calculation) return "name a calculation: " + calculationNames();
  // Done after the loop because the forbidden names depend on the calculation, which may follow
  // --keep. Each name is compared with those before it, so the second of two equal names is the
  // one that fails.
  for (std::size_t i = 0; i < options.kept.size(); ++i) {
    if (auto fault = keptNameFault(options.kept[i], *options.calculation)) return fault;
    for (std::size_t j = 0; j < i; ++j)
      if (options.kept[j] == options.kept[i])
        return "--keep=" + options.kept[i] + ": " + options.kept[i] + " is kept twice";
  }
  if (!options.kept.empty() && !options.inputPath)
    return "--keep carries the columns of a batch: give --input=FILE";
  for (const std::string* a : fieldArguments) {
    if (takeFieldOption(*a, options)) continue;
    // takeFieldOption refused the argument, so an exact match with a field's option means that its
    // value is absent.
    for (const InputField& field : options.calculation->inputs)
      if (*a == "--" + optionName(field.key)) return *a + " needs a value: " + *a + "=N";
    // The value is cut off: "--foo=3" is reported as "--foo". Without a '=' find gives npos and
    // the whole argument is shown.
    return "unknown option " + a->substr(0, a->find('=')) + " for the " +
           std::string(options.calculation->name) + " calculation";
  }
  // fieldTexts is complete only after the second pass, so this test cannot move above it.
  if (options.inputPath && !options.fieldTexts.empty())
    return "a case is given either by its options or by --input, not both";
  if (options.inputPath && options.id)
    return "--id names the one case given by its options; the cases of --input carry their "
           "own id";
  return std::nullopt;
}

std::optional<InputFormat> inputFormatOf(const CalcOptions& options) {
  // A named format wins over the file's extension and over the default for standard input.
  if (options.inputFormat) return options.inputFormat;
  if (!options.inputPath || *options.inputPath == "-") return InputFormat::JsonLines;
  const std::string& path = *options.inputPath;
  // Only the path's letters are lowered, so a suffix must be passed in lower case; "CASES.CSV"
  // then matches ".csv". The size test comes first because the unsigned subtraction below would
  // wrap for a path shorter than the suffix.
  auto endsWith = [&](std::string_view suffix) {
    if (path.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
      char c = path[path.size() - suffix.size() + i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != suffix[i]) return false;
    }
    return true;
  };
  if (endsWith(".csv")) return InputFormat::Csv;
  // A .json file is also read one case a line, so an object spread over several lines is not taken
  // as one case.
  if (endsWith(".jsonl") || endsWith(".ndjson") || endsWith(".json")) return InputFormat::JsonLines;
  return std::nullopt;
}

// The fixed text is joined with a list drawn from calculations(), so a new calculation or field
// appears here without an edit.
std::string calcUsage() {
  std::string text =
      "usage: hydrodesign calc CALCULATION [--KEY=VALUE ...] [--input=FILE|-]\n"
      "                        [--input-format=jsonl|csv] [--format=json|csv|text]\n"
      "                        [--language=en|fr|es] [--data-dir=DIR] [--pdf=FILE.pdf]\n"
      "                        [--id=TEXT] [--keep=COL[,COL...]] [--progress|--no-progress]\n"
      "\n"
      "Runs one calculation without the dialogue: one case from its options, or one case a\n"
      "line (JSON Lines) or a row (CSV with a header of the keys) from --input. Each case's\n"
      "record is written as soon as it is computed. A case's \"id\" (a text or a number) is\n"
      "written first in its record; the flowRecord files a batch names are found from the\n"
      "batch file's folder.\n"
      "\n"
      "  --KEY=VALUE          an input of the one case, KEY in kebab-case: --gross-head-m=20\n"
      "  --id=TEXT            the identifier of the one case given by its options, written\n"
      "                       first in its record as a batch case's id is\n"
      "  --input=FILE|-       the cases of a file (- reads standard input)\n"
      "  --input-format=jsonl|csv  the format of the input, when its name does not end in\n"
      "                       .jsonl, .ndjson, .json or .csv (standard input: jsonl)\n"
      "  --format=json|csv|text  JSON Lines (default), CSV, or labelled text lines\n"
      "  --language=en|fr|es  the language of the refusals and of the text format's labels\n"
      "                       (default en); error records (input that cannot be used) are\n"
      "                       in English in every language\n"
      "  --pdf=FILE.pdf       turbine, energy, plant and penstock-study: the design sheet of\n"
      "                       each designed turbine, a PDF of its own (FILE.pdf, else\n"
      "                       FILE-2.pdf, ...): the report, the drawings, the performance page,\n"
      "                       and the plant's, the penstock's and the study's pages\n"
      "  --keep=COL[,COL...]  carries these extra columns (CSV) or members (JSON Lines) of the\n"
      "                       batch through to each record unchanged; any other column of a\n"
      "                       CSV batch that is not a key is an error\n"
      "  --progress           a progress line on standard error (cases done, share of the\n"
      "                       input read, rate, time left); on by default for a batch from a\n"
      "                       file when standard error is a terminal (--no-progress: off)\n"
      "  --data-dir=DIR       where the text file is looked for after the current directory\n"
      "\n"
      "calculations and their inputs (optional ones in brackets):\n";
  for (const Calculation& c : calculations()) {
    text += "  " + std::string(c.name) + ": " + std::string(c.summary) + "\n   ";
    // Counts the characters on the current line, starting from the three spaces just written.
    std::size_t column = 3;
    for (const InputField& f : c.inputs) {
      std::string word = " ";
      word += f.required ? "" : "[";
      word += "--" + optionName(f.key) + "=";
      word += usageWord(f);
      word += f.required ? "" : "]";
      // Lines are kept to 79 characters: at column 70 a word of 10, its leading space included,
      // would make 80 and so starts a new line. A word too long for any line still gets written,
      // on a line of its own.
      if (column + word.size() > 79) {
        text += "\n   ";
        column = 3;
      }
      text += word;
      column += word.size();
    }
    text += "\n";
  }
  text +=
      "\n"
      "exit status:\n"
      "  0  every case gave results\n"
      "  1  the output or a design sheet cannot be written, or the text file cannot be read\n"
      "  2  a bad option, an input file that cannot be opened, or a CSV column that is\n"
      "     neither a key nor kept\n"
      "  4  a case was refused or could not be read (the other cases are still computed)\n"
      "  129, 130, 143  a hang-up, an interrupt or a termination signal ended the batch\n";
  return text;
}

}  // namespace hydro::calc
