// The named words of the figures in the three languages (UTF-8): the performance page's titles,
// axes and rows, the units that differ between the languages, the month names. Paper and the
// other faces say them the same way; the text file has no line for them.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "texts/language.hpp"

namespace hydro::words {

// The blank-separated words of a list such as the months, one by one (without a string stream,
// which the browser edition keeps out of what it links).
inline std::vector<std::string> wordsOf(std::string_view words) {
  // Holds its own strings, so the caller may keep them after the list is gone. Nothing but blanks
  // in the list gives an empty vector.
  std::vector<std::string> found;
  // Each turn starts on the first letter of a word. For " a bc" the starts are 1 and 3, and the
  // search from 5, the end of the text, gives npos and stops the loop.
  for (std::size_t from = words.find_first_not_of(' '); from != std::string_view::npos;) {
    // Without the minimum, a last word with no blank after it would leave npos as its end, and the
    // next search would have no true position to start from.
    const std::size_t end = std::min(words.find(' ', from), words.size());
    // The second argument of substr is a length, not an end position. Full stops stay with the
    // word, so the French months begin with "janv.".
    found.emplace_back(words.substr(from, end - from));
    from = words.find_first_not_of(' ', end);
  }
  return found;
}

// Texts are given as French, English, Spanish, and a new entry must keep that order. Accented
// letters take two bytes in UTF-8, so a byte count is not a width: "Débit réservé" has 13
// characters in 16 bytes.
inline constexpr InEachLanguage kPageTitle{"Performances de la turbine", "Turbine performance",
                                           "Prestaciones de la turbina"};

inline constexpr InEachLanguage kPartLoadTitle{
    "Fonctionnement à charge partielle", "Part-load operation", "Funcionamiento a carga parcial"};
// The flow through the turbine, as against the river's flow, which has its own axis below; both
// are in l/s.
inline constexpr InEachLanguage kTurbineFlowAxis{"Débit turbiné (l/s)", "Turbine flow (l/s)",
                                                 "Caudal turbinado (l/s)"};
inline constexpr InEachLanguage kElectricPowerAxis{
    "Puissance électrique (kW)", "Electric power (kW)", "Potencia eléctrica (kW)"};
// From the power of the water to the electric power, so the losses of the generator count as well
// as those of the turbine. Values are in percent, not fractions.
inline constexpr InEachLanguage kEfficiencyAxis{
    "Rendement eau-fil (%)", "Water-to-wire efficiency (%)", "Rendimiento agua-red (%)"};
inline constexpr InEachLanguage kElectricPowerSeries{"Puissance électrique (lignes du tableau)",
                                                     "Electric power (table rows)",
                                                     "Potencia eléctrica (filas de la tabla)"};
// The axis text without its unit; a change of wording has to be made in both.
inline constexpr InEachLanguage kEfficiencySeries{"Rendement eau-fil", "Water-to-wire efficiency",
                                                  "Rendimiento agua-red"};

inline constexpr InEachLanguage kDurationTitle{"Courbe des débits classés", "Flow-duration curve",
                                               "Curva de caudales clasificados"};
// Runs from 0 to 100 percent of the time, with the highest flows at the left, since they are
// exceeded least.
inline constexpr InEachLanguage kExceedanceAxis{
    "Temps de dépassement (%)", "Time the flow is exceeded (%)", "Tiempo en que se supera (%)"};
inline constexpr InEachLanguage kRiverFlowAxis{"Débit de la rivière (l/s)", "River flow (l/s)",
                                               "Caudal del río (l/s)"};
inline constexpr InEachLanguage kRiverFlowSeries{"Débit de la rivière", "River flow",
                                                 "Caudal del río"};
inline constexpr InEachLanguage kWorkingRange{"Plage de fonctionnement de la turbine",
                                              "Turbine working range",
                                              "Rango de funcionamiento de la turbina"};
inline constexpr InEachLanguage kResidualFlow{"Débit réservé", "Residual flow", "Caudal ecológico"};
inline constexpr InEachLanguage kFullLoad{"Pleine charge", "Full load", "Plena carga"};

inline constexpr InEachLanguage kMonthlyTitle{"Énergie moyenne par mois", "Mean energy by month",
                                              "Energía media por mes"};
// Names no period, unlike the study's axis for delivered energy, which says "per year"; the
// chart's title has to say what span a value covers.
inline constexpr InEachLanguage kEnergyAxis{"Énergie (kWh)", "Energy (kWh)", "Energía (kWh)"};
// Twelve names, separated by blanks.
inline constexpr InEachLanguage kMonths{
    "janv. févr. mars avr. mai juin juil. août sept. oct. nov. déc.",
    "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec",
    "ene. feb. mar. abr. may. jun. jul. ago. sep. oct. nov. dic."};

inline constexpr InEachLanguage kTableTitle{"Énergie annuelle", "Annual energy", "Energía anual"};
inline constexpr InEachLanguage kRecordRow{"Relevé de débits", "Flow record",
                                           "Registro de caudales"};
inline constexpr InEachLanguage kPeriodRow{
    "Période (jours avec un débit)", "Period (days with a flow)", "Periodo (días con caudal)"};
// Counts the points of the flow-duration table, which need not equal the number of days in the
// record.
inline constexpr InEachLanguage kPointsRow{"Points de la courbe des débits classés",
                                           "Points of the flow-duration table",
                                           "Puntos de la curva de caudales"};
// A share of time in percent, as the option --downtime-percent takes it.
inline constexpr InEachLanguage kDowntimeRow{"Indisponibilité", "Downtime", "Indisponibilidad"};
inline constexpr InEachLanguage kAnnualEnergyRow{"Énergie annuelle moyenne", "Mean annual energy",
                                                 "Energía anual media"};
// The Spanish is not the one used in hydro::sheet, which says "Factor de planta".
inline constexpr InEachLanguage kCapacityFactorRow{"Facteur de charge", "Capacity factor",
                                                   "Factor de capacidad"};
// The hours at full power that would give the same energy: 400000 kWh from a 100 kW turbine are
// 4000 hours, whatever the real running time was.
inline constexpr InEachLanguage kFullLoadHoursRow{"Heures à pleine charge", "Full-load hours",
                                                  "Horas a plena carga"};
// Time in motion at any load, so it is not less than the full-load hours when both cover the same
// period.
inline constexpr InEachLanguage kRunningRow{"Temps de marche", "Running time", "Tiempo en marcha"};
inline constexpr InEachLanguage kVolumeRow{"Part du volume de la rivière turbinée",
                                           "Share of the river's volume turbined",
                                           "Parte del volumen del río turbinada"};
// The percentage is the time the flow is exceeded, not a share of the flow, so for one record this
// figure is at least the 50 % one, and that one at least the 95 % one. The 30 is written into the
// text: another percentage needs new words in all three languages.
inline constexpr InEachLanguage kQ30Row{"Débit dépassé 30 % du temps",
                                        "Flow exceeded 30 % of the time",
                                        "Caudal superado el 30 % del tiempo"};
inline constexpr InEachLanguage kQ50Row{"Débit dépassé 50 % du temps",
                                        "Flow exceeded 50 % of the time",
                                        "Caudal superado el 50 % del tiempo"};
// A low-water figure: the river falls to this flow or below it in about 5 % of the time, some 18
// days a year.
inline constexpr InEachLanguage kQ95Row{"Débit dépassé 95 % du temps",
                                        "Flow exceeded 95 % of the time",
                                        "Caudal superado el 95 % del tiempo"};
inline constexpr InEachLanguage kRevenueRow{"Recette annuelle", "Yearly revenue", "Ingreso anual"};
inline constexpr InEachLanguage kPaybackRow{"Retour du prix de la turbine",
                                            "Payback of the turbine price",
                                            "Retorno del precio de la turbina"};
// Divides by one year's energy, so it is not the cost of energy on the study's chart and the two
// should not be compared.
inline constexpr InEachLanguage kPricePerKwhRow{"Prix de la turbine par kWh annuel",
                                                "Turbine price per annual kWh",
                                                "Precio de la turbina por kWh anual"};
inline constexpr InEachLanguage kYears{"ans", "years", "años"};

// The decimals a person reads a figure with where the sheet or a screen rounds it so.
inline constexpr int kEnergyDecimals = 0;       // kWh, hours and euros a year
// One decimal is for values already in percent: 45.26 reads 45.3, while the fraction 0.4526 would
// shrink to 0.5.
inline constexpr int kShareDecimals = 1;        // percentages, flows of the record, years
// Prices per kWh are small fractions of a euro; with one decimal, 0.0812 and 0.0847 would both
// read 0.1.
inline constexpr int kPricePerKwhDecimals = 4;  // EUR/kWh
// Two decimals keep slow flows apart: 0.62 and 0.58 m/s would both read 0.6 with one.
inline constexpr int kVelocityDecimals = 2;     // the channel's velocities, m/s
// Only the French differs, but the entry still needs all three texts.
inline constexpr InEachLanguage kRevolutionsPerMinute{"tr/min", "rpm", "rpm"};

// The penstock page: the pipe, its pressure surge and its warnings.
inline constexpr InEachLanguage kPenstockPageTitle{"Conduite forcée", "Penstock",
                                                   "Tubería forzada"};
inline constexpr InEachLanguage kSurgeTitle{"Coup de bélier", "Pressure surge", "Golpe de ariete"};
// One label for two figures, the inner diameter first and then the length, so the values must be
// printed in that order.
inline constexpr InEachLanguage kPipeRow{"Conduite (diamètre intérieur, longueur)",
                                         "Pipe (inner diameter, length)",
                                         "Tubería (diámetro interior, longitud)"};
// The label promises a thickness with no allowance in it; a value with an allowance added would
// need other words.
inline constexpr InEachLanguage kWallRow{"Épaisseur de paroi acier, sans surépaisseur",
                                         "Steel wall thickness, without allowance",
                                         "Espesor de pared de acero, sin sobreespesor"};
inline constexpr InEachLanguage kSteelRow{"Acier de la conduite", "Steel of the pipe",
                                          "Acero de la tubería"};
inline constexpr InEachLanguage kFrictionLossRow{
    "Perte de charge de la conduite", "Penstock friction loss", "Pérdida de carga de la tubería"};
inline constexpr InEachLanguage kVelocityRow{"Vitesse dans la conduite", "Velocity in the pipe",
                                             "Velocidad en la tubería"};
// The speed at which a pressure change travels along the pipe, not the speed of the water, which
// has the row above. It is the "a" of the critical time 2L/a.
inline constexpr InEachLanguage kWaveSpeedRow{"Célérité de l'onde", "Pressure wave speed",
                                              "Celeridad de la onda"};
// The time a pressure wave takes to run up the pipe and back: L is the pipe's length and a the
// wave speed. With 400 m and 1000 m/s it is 0.8 s. A gate that closes within this time meets the
// full surge; a slower one meets less.
inline constexpr InEachLanguage kCriticalTimeRow{"Temps critique 2L/a", "Critical time 2L/a",
                                                 "Tiempo crítico 2L/a"};
inline constexpr InEachLanguage kClosingTimeRow{
    "Temps de fermeture de la vanne", "Gate closing time", "Tiempo de cierre de la compuerta"};
// Stands where a closing time would, for a run that gave none, and tells the reader that a fast
// closing is assumed.
inline constexpr InEachLanguage kFastClosing{"rapide (non donné)", "fast (not given)",
                                             "rápido (no dado)"};
// The rise alone, without the head the pipe already carries. The French and Spanish words speak of
// overpressure, so the unit beside the figure has to show that it is a head.
inline constexpr InEachLanguage kSurgeHeadRow{"Surpression", "Surge head", "Sobrepresión"};
// The surge comes on top of the head already in the pipe: 100 m with a surge of 30 m gives 130 m.
inline constexpr InEachLanguage kHighestHeadRow{"Charge la plus haute", "Highest head",
                                                "Carga máxima"};
// The pull around the pipe's wall, pressure times diameter over twice the thickness: 1 MPa in a
// 500 mm pipe with a 5 mm wall gives 50 MPa.
inline constexpr InEachLanguage kHoopStressRow{"Contrainte circonférentielle", "Hoop stress",
                                               "Tensión circunferencial"};
// The limit for the hoop stress above, so both rows need the same unit to be compared by eye.
inline constexpr InEachLanguage kAllowableStressRow{
    "Contrainte admissible de l'acier", "Allowable steel stress", "Tensión admisible del acero"};
// Worded as a statement, so its value is a yes or a no rather than a figure.
inline constexpr InEachLanguage kStressHoldsRow{"Contrainte admise", "Stress within the allowable",
                                                "Tensión dentro de la admisible"};
// A longer closing lowers the surge, so this is a lower limit: times above it hold too.
inline constexpr InEachLanguage kShortestClosingRow{"Temps de fermeture le plus court admis",
                                                    "Shortest closing time that holds",
                                                    "Tiempo de cierre más corto admisible"};
// Takes the place of the shortest closing time when no time keeps the stress within the allowable,
// as when the head without any surge is already too much for the wall.
inline constexpr InEachLanguage kNoClosingHolds{"aucun", "none", "ninguno"};
// A full sentence rather than a label with a value. Wave speed and hoop stress both depend on the
// wall's thickness, so without a wall there is no surge to show.
inline constexpr InEachLanguage kNoWallRow{
    "Pas de paroi par la règle d'épaisseur : pas de coup de bélier calculé",
    "No wall by the thickness rule: no surge computed",
    "Sin pared por la regla de espesor: sin golpe de ariete calculado"};
// The Spanish "sí" needs its accent, since "si" means "if".
inline constexpr InEachLanguage kYes{"oui", "yes", "sí"};
inline constexpr InEachLanguage kNo{"non", "no", "no"};

// The penstock study's page.
inline constexpr InEachLanguage kStudyPageTitle{
    "Diamètre de la conduite forcée", "Penstock diameter", "Diámetro de la tubería forzada"};
// Names two quantities with different units, EUR/kWh and kWh a year, so the chart needs an axis
// for each.
inline constexpr InEachLanguage kStudyChartTitle{
    "Coût de l'énergie et énergie livrée selon le diamètre",
    "Cost of energy and energy delivered by diameter",
    "Coste de la energía y energía entregada según el diámetro"};
// In millimetres: a pipe of 0.4 m stands at 400.
inline constexpr InEachLanguage kDiameterAxis{"Diamètre intérieur (mm)", "Inner diameter (mm)",
                                              "Diámetro interior (mm)"};
// Short enough to stand beside the plot's height.
inline constexpr InEachLanguage kLcoeAxis{"Coût de l'énergie (EUR/kWh)", "Cost of energy (EUR/kWh)",
                                          "Coste de la energía (EUR/kWh)"};
// The unit holds the period, so the values must be yearly totals.
inline constexpr InEachLanguage kDeliveredAxis{
    "Énergie livrée (kWh/an)", "Energy delivered (kWh/year)", "Energía entregada (kWh/año)"};
// Ends at the colon with no blank after it, so whatever is appended must bring its own. The blank
// before the colon in the French is that language's usual spacing.
inline constexpr InEachLanguage kLowestLcoeMark{
    "Coût le plus bas :", "Lowest cost:", "Coste más bajo:"};
inline constexpr InEachLanguage kStudyTableTitle{"Diamètres essayés", "Diameters tried",
                                                 "Diámetros probados"};
// In lower case, to stand inside a line rather than at the head of a row.
inline constexpr InEachLanguage kWallWord{"paroi", "wall", "pared"};
// Says that a tried diameter was turned down, so the reader does not take a row without results
// for an omission.
inline constexpr InEachLanguage kRefusedRow{"refusé", "refused", "rechazado"};

}  // namespace hydro::words
