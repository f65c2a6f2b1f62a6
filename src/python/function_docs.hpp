// The module's docstrings, from the calc command's table of calculations: each function's
// signature, its inputs with their labels, units and ranges, and what it gives back.
#pragma once

#include <string>

#include "calc/calc_texts.hpp"
#include "calc/calculation.hpp"

namespace hydro::python {

std::string moduleDoc();
// `texts` give the inputs' labels (English); without the text file, the keys alone.
std::string functionDoc(const calc::Calculation& calculation, calc::CalcTexts& texts);

}  // namespace hydro::python
