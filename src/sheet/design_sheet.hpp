// The design sheet of a turbine designed outside the dialogue (the calc command): the report's
// print job, with the performance page after the drawings and, for a plant, the plant page
// after it, the penstock's page for a design with a penstock and the study's page for a design
// chosen by a penstock study, in one PDF document for the PDF sink.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plant/penstock_study.hpp"
#include "platform/files/data_files.hpp"
#include "platform/printer/print_job.hpp"
#include "sheet/penstock_page.hpp"
#include "sheet/performance_page.hpp"
#include "sheet/plant_page.hpp"
#include "texts/language.hpp"
#include "texts/text_slots.hpp"
#include "turbine/turbine_design.hpp"

namespace hydro {

// The report's lines of the sheet, as the printer receives them (code page 437).
std::vector<std::string> designSheetLines(const DesignedTurbine& sheet, const TextSlots& texts);

// The pages a sheet adds after the performance page: the plant's where the design is part of
// one, its penstock's where it has one, and the study's where a penstock study chose it.
struct SheetPages {
  std::optional<SheetPlant> plant{};
  std::optional<SheetPenstock> penstock{};
  std::shared_ptr<const PenstockStudy> penstockStudy{};
};

// The job of the sheet: the texts of the language and the pictures read from the data files,
// which must outlive the job.
PrintJob designSheetJob(const DesignedTurbine& sheet, const TextSlots& texts, Language language,
                        const DataFiles& files, const SheetPages& pages = {});

}  // namespace hydro
