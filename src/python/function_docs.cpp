/*
 * Builds the docstrings that the Python module gives itself and its functions, from the calc
 * command's table of calculations. functionDoc walks the inputs twice: first for the signature
 * line, where a group is one dict argument, then for the list of inputs, where inputLine describes
 * each member on its own. inputLine draws on kindOf for the type and rangeOf for the limits, and
 * leaves out whatever a field does not have.
 */
#include "python/function_docs.hpp"

#include <algorithm>
#include <vector>

#include "calc/shortest_number.hpp"
#include "python/python_cases.hpp"
#include "texts/figure_words.hpp"

namespace hydro::python {
namespace {

// Bounds come before a list of accepted values. An empty result tells inputLine to leave the range
// out.
std::string rangeOf(const calc::InputField& field) {
  if (field.bounds) {
    std::string high = calc::shortestText(store(k(field.bounds->high)));
    // This low bound marks an open interval: zero itself is refused, which "0 to" would not say.
    if (field.bounds->low == kAboveZero) return "above 0, at most " + high;
    return calc::shortestText(store(k(field.bounds->low))) + " to " + high;
  }
  if (!field.acceptedValues.empty() && field.kind != calc::FieldKind::Text)
    return std::string(field.acceptedValues);
  return {};
}

std::string kindOf(const calc::InputField& field) {
  switch (field.kind) {
    case calc::FieldKind::WholeNumber:
      return "whole number";
    case calc::FieldKind::YesNo:
      return "bool";
    case calc::FieldKind::Code:
      return "str";
    case calc::FieldKind::Text:
      return field.key == "flowRecord" ? "path, Series or DataFrame" : "str";
    case calc::FieldKind::Number:
      break;
  }
  return "number";
}

// Without labels the unit stands in for them: a required number grossHeadM in m gives "
// gross_head_m (number): m".
std::string inputLine(const calc::InputField& field, const FigureWords* labels) {
  std::string line = "    " + snakeCase(field.key) + " (" + kindOf(field);
  line += field.required ? ")" : ", optional)";
  if (labels)
    line += ": " + labels->label(field.key, FigurePlace::Inputs);
  else if (!field.unit.empty())
    line += ": " + std::string(field.unit);
  if (!field.defaultText.empty()) line += "; default " + std::string(field.defaultText);
  if (std::string range = rangeOf(field); !range.empty()) line += "; " + range;
  // The address tells the first code from the rest, for the separator. It works because the loop
  // binds references; with copies the comparison would not hold.
  for (const auto& [code, meaning] : field.codes)
    line += std::string(&code == &field.codes.front().first ? "; " : ", ") + "\"" +
            std::string(code) + "\" " + std::string(meaning);
  if (field.key == "flowRecord")
    line +=
        "\n        a record file's path (relative to the current folder), a Series of daily "
        "flows\n        in l/s on a DatetimeIndex, or a DataFrame with exceedancePercent and "
        "flowLps";
  return line + "\n";
}

}  // namespace

std::string moduleDoc() {
  return "The calculations of hydrodesign, one function each, as `hydrodesign calc` runs them.\n"
         "\n"
         "Each function takes the calc keys in snake case as keyword arguments (nested inputs as\n"
         "dicts). Scalars give the case's record as a dict shaped as calc's JSON record; lists,\n"
         "numpy arrays or pandas Series of one length (scalars broadcast) give a DataFrame with\n"
         "a row per case and calc's CSV columns. An input that cannot be used raises ValueError.\n";
}

std::string functionDoc(const calc::Calculation& calculation, calc::CalcTexts& texts) {
  std::optional<FigureWords> labels;
  // A missing text file must not stop the import: the labels stay empty and the lines show units
  // instead.
  try {
    labels.emplace(texts.slots(Language::English), Language::English);
  } catch (const calc::TextsUnavailable&) {
  }
  // The signature, which inspect reads: the groups as one dict each.
  std::string signature = snakeCase(calculation.name) + "(*";
  // Remembers the groups already in the signature, so that each appears once however its members
  // are spread. The bare star before them makes the arguments keyword-only, which also lets a
  // required input follow one with a default.
  std::vector<std::string_view> groups;
  for (const calc::InputField& field : calculation.inputs) {
    if (!field.group.empty()) {
      if (std::find(groups.begin(), groups.end(), field.group) != groups.end()) continue;
      groups.push_back(field.group);
      signature += ", " + snakeCase(field.group) + "=None";
      continue;
    }
    signature += ", " + snakeCase(field.key) + (field.required ? "" : "=None");
  }
  // The line of two dashes ends the signature: Python takes what stands before it as the text
  // signature and the rest as the docstring.
  signature += ", id=None, language='en')\n--\n\n";

  std::string doc = signature + std::string(calculation.summary) + ".\n\nInputs:\n";
  // Only the preceding field's group is remembered here, so the members of a group should stand
  // together in the table; a group taken up again later gets its heading a second time.
  std::string_view group;
  for (const calc::InputField& field : calculation.inputs) {
    if (!field.group.empty() && field.group != group)
      doc += "    " + snakeCase(field.group) + " (dict, optional): with\n";
    group = field.group;
    std::string line = inputLine(field, labels ? &*labels : nullptr);
    if (!field.group.empty()) line = "    " + line;
    doc += line;
  }
  doc +=
      "    id (str or number, optional): the case's own identifier, first in its record\n"
      "    language (str): \"en\", \"fr\" or \"es\", the language of the refusals\n"
      "\n"
      "Returns:\n"
      "    For scalars, the record as a dict: {\"id\", \"case\", \"inputs\", \"results\"}, or\n"
      "    \"refusal\" ({\"code\", \"message\"}) in place of the results. For array-likes, a\n"
      "    DataFrame, a row per case, with the columns of `hydrodesign calc " +
      std::string(calculation.name) +
      " --format=csv`;\n"
      "    a refused case has refusal.code and refusal.message and NaN figures. The index\n"
      "    is the input Series' where there is one.\n"
      "\n"
      "Raises:\n"
      "    ValueError: an input that cannot be used, naming its field (its `field`).\n";
  return doc;
}

}  // namespace hydro::python
