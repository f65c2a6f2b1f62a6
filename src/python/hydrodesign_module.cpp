// `import hydrodesign`: one function per calculation of the calc command, made from its list of
// calculations, so that a calculation registered there is a function here. A function computes
// nothing itself: its keyword arguments are calc's cases, its value calc's record (a dict) or
// records (a DataFrame).
#include <dlfcn.h>
#include <pybind11/pybind11.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "calc/calc_options.hpp"
#include "calc/calc_texts.hpp"
#include "calc/calculation.hpp"
#include "calc/case_runner.hpp"
#include "platform/files/data_folder.hpp"
#include "python/function_docs.hpp"
#include "python/python_cases.hpp"
#include "python/python_records.hpp"

namespace hydro::python {
namespace {

// The module lies in lib/python3/dist-packages beside the program's bin/ (Debian's layout), so
// its data folder is the program's.
constexpr const char* kModuleToProgramFolder = "../../../bin";
constexpr const char* kLanguageArgument = "language";

std::string moduleFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&moduleFolder), &info) == 0 || !info.dli_fname) return ".";
  return std::filesystem::path(info.dli_fname).parent_path().string();
}

// The texts of the refusals and the docstrings' labels, read once for the module.
struct ModuleTexts {
  explicit ModuleTexts(const std::string& dataFolder) : texts(DataFiles({dataFolder})) {}
  calc::TextFileTexts texts;
};

// Raises the error record's message as a ValueError, naming its field.
[[noreturn]] void raiseError(const calc::CaseError& error, const std::string& where) {
  py::object exception = py::module_::import("builtins").attr("ValueError")(where + error.message);
  exception.attr("field") = error.field ? py::object(py::str(*error.field)) : py::none();
  PyErr_SetObject(PyExc_ValueError, exception.ptr());
  throw py::error_already_set();
}

py::object calculate(const calc::Calculation& calculation, ModuleTexts& texts, const py::args& args,
                     py::kwargs kwargs) {
  if (!args.empty())
    throw py::type_error(snakeCase(calculation.name) + "() takes keyword arguments only");
  Language language = Language::English;
  if (kwargs.contains(kLanguageArgument)) {
    py::object named = kwargs[kLanguageArgument];
    std::optional<Language> chosen;
    if (py::isinstance<py::str>(named)) chosen = calc::languageNamed(named.cast<std::string>());
    if (!chosen) throw py::value_error("language must be \"en\", \"fr\" or \"es\"");
    language = *chosen;
    PyDict_DelItemString(kwargs.ptr(), kLanguageArgument);
  }
  const TextSlots* slots = nullptr;
  try {
    slots = &texts.texts.slots(language);
  } catch (const calc::TextsUnavailable& e) {
    throw std::runtime_error(e.what());
  }
  Cases cases = casesOf(calculation, kwargs);
  if (!cases.vectorised) {
    calc::RawCase raw = cases.rawCase(0);
    calc::CaseRecord record;
    {
      py::gil_scoped_release unlocked;
      record = calc::runCase(calculation, raw, 1, *slots);
    }
    if (record.error) raiseError(*record.error, "");
    return recordDict(record);
  }
  FrameColumns columns(calculation, cases.count);
  std::optional<calc::CaseRecord> failed;
  std::size_t failedRow = 0;
  {
    py::gil_scoped_release unlocked;
    for (std::size_t i = 0; i < cases.count; ++i) {
      calc::RawCase raw = cases.rawCase(i);
      calc::CaseRecord record = calc::runCase(calculation, raw, static_cast<long>(i) + 1, *slots);
      if (record.error) {
        failed = std::move(record);
        failedRow = i;
        break;
      }
      columns.add(i, record);
    }
  }
  if (failed) {
    std::string where = "case " + std::to_string(failedRow + 1);
    if (cases.index)
      where += " (index " +
               py::repr(cases.index->attr("__getitem__")(failedRow)).cast<std::string>() + ")";
    raiseError(*failed->error, where + ": ");
  }
  return columns.frame(cases.index);
}

}  // namespace
}  // namespace hydro::python

PYBIND11_MODULE(hydrodesign, m) {
  namespace py = pybind11;
  using namespace hydro;
  py::options options;
  options.disable_function_signatures();
  const std::string dataFolder =
      chooseDataFolder(std::nullopt, python::moduleFolder() + "/" + python::kModuleToProgramFolder,
                       HYDRO_SOURCE_DATA_DIR);
  auto texts = std::make_shared<python::ModuleTexts>(dataFolder);
  m.doc() = python::moduleDoc();
  m.attr("data_folder") = dataFolder;
  for (const calc::Calculation& calculation : calc::calculations()) {
    const calc::Calculation* c = &calculation;
    m.def(
        python::snakeCase(calculation.name).c_str(),
        [c, texts](const py::args& args, const py::kwargs& kwargs) {
          return python::calculate(*c, *texts, args, kwargs);
        },
        python::functionDoc(calculation, texts->texts).c_str());
  }
}
