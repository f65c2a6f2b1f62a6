/*
 * Runs the cases of an input file, or the single case the options spell out, through one
 * calculation and writes each record to standard output as it is computed. The options, the input
 * file, the texts and the column names are checked before the header goes out, so a command
 * refused there has written no record line. A case that cannot be computed still gets its record
 * and only changes the exit status, while a failed write or design sheet ends the run at once. The
 * input's own read error is looked at last, after the loop.
 */
#include "calc/calc_command.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <memory>
#include <string_view>

#include "calc/calc_options.hpp"
#include "calc/calc_texts.hpp"
#include "calc/case_runner.hpp"
#include "calc/progress_line.hpp"
#include "platform/base/exit_status.hpp"
#include "platform/base/text_excerpt.hpp"
#include "platform/files/data_folder.hpp"
#include "platform/printer/printer_channel.hpp"
#include "platform/printer/printer_error.hpp"
#include "sheet/design_sheet.hpp"

namespace hydro::calc {
namespace {

// The run went to its end, but at least one case has no result.
constexpr int kExitCasesNotComputed = 4;
constexpr int kStandardInput = 0;
constexpr int kStandardOutput = 1;
constexpr int kStandardError = 2;

// Standard output, written record by record; a failed write is kept.
class Output {
 public:
  bool write(std::string_view bytes) {
    // The system may take only part of the bytes: if 4096 of 10000 are written, the next turn
    // offers the remaining 5904.
    while (!bytes.empty()) {
      ssize_t n = ::write(kStandardOutput, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      // A return of 0 sets no errno, so EIO gives the reason; going on instead could loop without
      // end.
      if (n <= 0) {
        error_ = std::strerror(n < 0 ? errno : EIO);
        return false;
      }
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }
  const std::string& error() const { return error_; }

 private:
  std::string error_;
};

// The input file, opened for reading (not owned when it is standard input).
class InputFile {
 public:
  ~InputFile() {
    // Descriptor 0 and the initial or failed -1 are both left alone, so standard input stays open
    // for the rest of the process.
    if (fd_ > kStandardInput) ::close(fd_);
  }
  // Opens the path; the system's reason when it cannot be read.
  std::optional<std::string> open(const std::string& path) {
    if (path == "-") {
      fd_ = kStandardInput;
      return std::nullopt;
    }
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return std::strerror(errno);
    struct stat status {};
    // Opening a folder for reading succeeds and only the read would fail, so it is refused here,
    // before any output. The destructor still closes the descriptor.
    if (::fstat(fd_, &status) == 0 && S_ISDIR(status.st_mode)) return std::strerror(EISDIR);
    return std::nullopt;
  }
  int fd() const { return fd_; }
  // The size of a plain file, the folder of a named one ("" for the current one or standard
  // input).
  std::optional<std::uint64_t> size() const {
    struct stat status {};
    // A pipe or a terminal has no size known in advance; the progress line is then given none.
    if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(status.st_size);
  }

 private:
  int fd_ = -1;
};

int fail(int status, const std::string& why) {
  std::cerr << kCalcErrorPrefix << why << "\n";
  return status;
}

// "calc turbine, calc energy, ...": the calculations that make a design sheet.
std::string sheetCalculations() {
  std::string names;
  std::vector<std::string_view> made;
  for (const Calculation& c : calculations())
    if (c.makesSheet) made.push_back(c.name);
  // The last name is joined by "or": one name gives "calc a", two give "calc a or calc b", three
  // give "calc a, calc b or calc c".
  for (std::size_t i = 0; i < made.size(); ++i)
    names += (i == 0                 ? "calc "
              : i + 1 == made.size() ? " or calc "
                                     : ", calc ") +
             std::string(made[i]);
  return names;
}

// The folder of a batch file, which the file names of its cases are relative to.
std::string folderOf(const std::string& path) {
  if (path == "-") return {};
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  // The root keeps its slash, since an empty folder would mean the current one: "/a.csv" gives
  // "/", "in/a.csv" gives "in" and "a.csv" gives "".
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The first column of a CSV batch that is neither a key of the calculation nor kept.
std::optional<std::string> unknownColumn(const std::vector<std::string>& columns,
                                         const Calculation& calculation, const KeptNames& kept) {
  for (const std::string& column : columns) {
    // The id column is accepted for every calculation, though it need be neither an input field
    // nor a kept name.
    bool known = column == kIdKey;
    for (const InputField& field : calculation.inputs) known = known || field.key == column;
    for (const std::string& name : kept) known = known || name == column;
    if (!known) return column;
  }
  return std::nullopt;
}

}  // namespace

int runCalcCommand(const std::vector<std::string>& args, const ProgramPlace& place) {
  CalcOptions options;
  if (auto error = parseCalcOptions(args, options)) {
    std::cerr << kCalcErrorPrefix << *error << "\n"
              << "(hydrodesign calc --help lists the calculations and their options)\n";
    return kExitUnusableOptions;
  }
  if (options.help) {
    Output output;
    if (!output.write(calcUsage())) return fail(kExitFault, "standard output: " + output.error());
    return kExitAfterQuit;
  }
  const Calculation& calculation = *options.calculation;
  if (options.pdfPath && !calculation.makesSheet)
    return fail(kExitUnusableOptions,
                "--pdf makes the design sheet of a turbine: " + sheetCalculations());

  InputFile input;
  if (options.inputPath) {
    if (auto reason = input.open(*options.inputPath))
      return fail(kExitUnusableOptions, "--input=" + *options.inputPath + ": " + *reason);
    // Checked here so that the format can be dereferenced without a test when the case source is
    // opened below.
    if (!inputFormatOf(options))
      return fail(
          kExitUnusableOptions,
          "--input=" + *options.inputPath +
              ": the format cannot be told from the name; give --input-format=jsonl or csv");
  }

  std::string dataFolder =
      chooseDataFolder(options.dataDir, place.programDirectory, place.sourceDataFolder);
  const DataFiles files({".", dataFolder});
  TextFileTexts texts(files);
  // A pointer, because the texts are fetched inside the try block and used long after it; the
  // texts object has to stay alive as long.
  const TextSlots* slots = nullptr;
  try {
    slots = &texts.slots(options.language);
  } catch (const TextsUnavailable& e) {
    return fail(kExitFault, e.what());
  }

  // Declared before the case source that reads from it, so it is destroyed after it. It stays null
  // when the case comes from the options.
  std::unique_ptr<FileSource> bytes;
  std::unique_ptr<CaseSource> cases;
  BatchSettings batch{options.kept, {}};
  if (options.inputPath) {
    bytes = std::make_unique<FileSource>(input.fd());
    cases = openCaseSource(*inputFormatOf(options), *bytes, options.language);
    batch.folder = folderOf(*options.inputPath);
    // A column the batch does not use would make every row an error: it is one, at once.
    if (auto columns = cases->columns()) {
      if (auto unknown = unknownColumn(*columns, calculation, options.kept)) {
        const std::string shown = escapedForText(textExcerpt(*unknown));
        return fail(kExitUnusableOptions,
                    "--input=" + *options.inputPath + ": the column \"" + shown +
                        "\" is not a key of the " + std::string(calculation.name) +
                        " calculation (--keep=" + shown + " carries it through to the records)");
      }
    }
  } else {
    // The id joins the field texts as one more key, ahead of the others. The next line moves the
    // texts out of the options, so nothing below may read them there.
    if (options.id) options.fieldTexts.insert(options.fieldTexts.begin(), {kIdKey, *options.id});
    cases = optionCase(std::move(options.fieldTexts));
  }
  std::optional<ProgressLine> progress;
  // Unless the options say otherwise, progress is shown only for a named file with a terminal on
  // standard error. A case given by options never has it, which matters because the updates read
  // the byte source, null in that case.
  const bool fromFile = options.inputPath && *options.inputPath != "-";
  if (options.inputPath && options.progress.value_or(fromFile && ::isatty(kStandardError)))
    progress.emplace(input.size(), ProgressLine::Clock::now());

  auto writer = recordWriter(options.format, calculation, *slots, options.language, options.kept);
  Output output;
  // The header goes out before the first case is read, so an input without cases still yields it.
  if (!output.write(writer->header()))
    return fail(kExitFault, "standard output: " + output.error());
  int status = kExitAfterQuit;
  RawCase rawCase;
  long casesDone = 0;
  for (long caseNumber = 1; cases->next(rawCase); ++caseNumber) {
    CaseRecord record = runCase(calculation, rawCase, caseNumber, *slots, batch);
    // The status is never set back: one failed case among a thousand gives 4, even if the later
    // ones pass.
    if (!record.computed()) status = kExitCasesNotComputed;
    if (!output.write(writer->format(record)))
      return fail(kExitFault, "standard output: " + output.error());
    casesDone = caseNumber;
    // The position comes from the bytes consumed, not from those read into the buffer, which may
    // run up to 65536 ahead.
    if (progress)
      std::cerr << progress->update(casesDone, bytes->bytesRead(), ProgressLine::Clock::now())
                << std::flush;
    if (options.pdfPath && record.designed) {
      try {
        sendJob(
            {PrinterSink::Kind::File, *options.pdfPath},
            designSheetJob(*record.designed, *slots, options.language, files, record.sheetPages),
            {});
      } catch (const PrinterError& e) {
        // The system's reason, as for --input, where the sink has one.
        const std::string why = e.systemReason().empty() ? e.describe() : e.systemReason();
        return fail(kExitFault, "--pdf=" + *options.pdfPath + ": " + why);
      }
    }
  }
  if (progress)
    std::cerr << progress->finish(casesDone, bytes->bytesRead(), ProgressLine::Clock::now());
  // A failed read gives the same kEnd as a plain end of input, so only this test tells a cut batch
  // from a whole one. Its status replaces that of cases not computed, and the records already
  // written stand.
  if (bytes && !bytes->readError().empty())
    return fail(kExitUnusableOptions, "--input=" + *options.inputPath + ": " + bytes->readError());
  return status;
}

}  // namespace hydro::calc
