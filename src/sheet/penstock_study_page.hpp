// The page of a penstock study on the design sheet: the LCOE and the energy delivered against the
// inner diameter, the diameter of the lowest LCOE marked, and the figures of each diameter as a
// table. Plain chart series; the PDF sink draws them.
#pragma once

#include "plant/penstock_study.hpp"
#include "platform/printer/chart.hpp"
#include "texts/language.hpp"

namespace hydro {

ChartPage penstockStudyPage(const PenstockStudy& study, Language language);

}  // namespace hydro
