// The words of the plant and its page in the three languages (UTF-8), fixed lines that follow
// the run's language as the performance page's do; the other faces name the plant's figures by
// them too.
#pragma once

#include <string_view>

#include "texts/language.hpp"

namespace hydro::words {

// Initialisers go by position, French, English, Spanish; a swapped pair still compiles and shows
// the wrong language. The bytes are UTF-8, unlike the code page 437 bytes of the text slots, so
// slot text needs messageText before it can stand beside these words.
inline constexpr InEachLanguage kPlantTitle{"La centrale", "The plant", "La central"};
inline constexpr InEachLanguage kChainTitle{"De la prise d'eau aux consommateurs",
                                            "From the intake to the consumers",
                                            "De la toma a los consumidores"};
inline constexpr InEachLanguage kIntakeStage{"Prise d'eau", "Intake", "Toma"};
inline constexpr InEachLanguage kChannelStage{"Canal", "Channel", "Canal"};
inline constexpr InEachLanguage kForebayStage{"Chambre de mise en charge", "Forebay",
                                              "Cámara de carga"};
// Spanish says only "Tubería" here and "Tubería forzada" in kPenstockItem, so the stage and the
// cost item keep separate constants although their French and English agree.
inline constexpr InEachLanguage kPenstockStage{"Conduite forcée", "Penstock", "Tubería"};
inline constexpr InEachLanguage kTurbineStage{"Turbine", "Turbine", "Turbina"};
inline constexpr InEachLanguage kLineStage{"Ligne", "Line", "Línea"};
inline constexpr InEachLanguage kConsumersStage{"Consommateurs", "Consumers", "Consumidores"};
inline constexpr InEachLanguage kGrossHeadNote{"chute brute", "gross head", "salto bruto"};
// A fragment in lower case that reads on after a quantity, as in "3 m of head lost"; it holds no
// brace mark, so withFigures has nothing to fill in it.
inline constexpr InEachLanguage kHeadLostNote{"de chute perdue", "of head lost",
                                              "de salto perdido"};
inline constexpr InEachLanguage kHeadLeftNote{"de chute", "of head", "de salto"};
inline constexpr InEachLanguage kNonePart{"aucun(e)", "none", "ninguno"};
inline constexpr InEachLanguage kInstalledNote{"installés", "installed", "instalados"};
// The text leaves out the kW that its masculine plural agrees with in French and Spanish, so the
// unit has to come with the figure.
inline constexpr InEachLanguage kKwLostNote{"perdus à pleine puissance", "lost at full power",
                                            "perdidos a plena potencia"};
// Here the unit is part of the words: the figure before them must be in kWh and carry no unit of
// its own.
inline constexpr InEachLanguage kDeliveredNote{"kWh livrés par an", "kWh delivered a year",
                                               "kWh entregados al año"};

inline constexpr InEachLanguage kCostTitle{"Coût d'investissement", "Capital cost",
                                           "Coste de inversión"};
inline constexpr InEachLanguage kTurbineItem{"Turbine (prix du tarif)", "Turbine (list price)",
                                             "Turbina (precio de tarifa)"};
inline constexpr InEachLanguage kCivilWorksItem{"Génie civil", "Civil works", "Obra civil"};
inline constexpr InEachLanguage kElectricalItem{"Génératrice, régulation et appareillage",
                                                "Generator, controller and switchgear",
                                                "Generador, regulación y aparamenta"};
inline constexpr InEachLanguage kInstallationItem{"Montage", "Installation", "Montaje"};
inline constexpr InEachLanguage kOtherItem{"Autres coûts", "Other costs", "Otros costes"};
inline constexpr InEachLanguage kChannelItem{"Canal", "Channel", "Canal"};
inline constexpr InEachLanguage kPenstockItem{"Conduite forcée", "Penstock", "Tubería forzada"};
inline constexpr InEachLanguage kLineItem{"Ligne", "Line", "Línea"};
// The words of a capital cost item by its code, the code's last resort "other".
inline const InEachLanguage& costItemWords(std::string_view item) {
  struct Item {
    std::string_view code;
    const InEachLanguage* words;
  };
  // The constants pointed to have static storage, so the reference handed back stays valid for the
  // whole run. A new item code needs its own row here.
  static constexpr Item kItems[] = {
      {"turbine", &kTurbineItem},       {"civilWorks", &kCivilWorksItem},
      {"electrical", &kElectricalItem}, {"installation", &kInstallationItem},
      {"other", &kOtherItem},           {"channel", &kChannelItem},
      {"penstock", &kPenstockItem},     {"line", &kLineItem}};
  // Codes match exactly, case included: "civilWorks" gives "Civil works", while "civilworks" runs
  // through the table and comes out as "Other costs".
  for (const Item& i : kItems)
    if (i.code == item) return *i.words;
  return kOtherItem;
}

inline constexpr InEachLanguage kCapitalRow{"Total", "Total", "Total"};
inline constexpr InEachLanguage kOmRow{"Exploitation et entretien par an",
                                       "Operation and maintenance a year",
                                       "Explotación y mantenimiento al año"};

inline constexpr InEachLanguage kDeliveredTitle{"Énergie livrée", "Energy delivered",
                                                "Energía entregada"};
inline constexpr InEachLanguage kGeneratedRow{"Produite à la génératrice, par an",
                                              "Generated at the generator, a year",
                                              "Generada en el generador, al año"};
inline constexpr InEachLanguage kLineLossesRow{"Pertes de la ligne, par an", "Line losses, a year",
                                               "Pérdidas de la línea, al año"};
inline constexpr InEachLanguage kDeliveredRow{"Livrée aux consommateurs, par an",
                                              "Delivered to the consumers, a year",
                                              "Entregada a los consumidores, al año"};
// P90 is the low, cautious estimate: with a P90 of 100,000 kWh, 9 years in 10 are expected to
// deliver more and 1 in 10 less.
inline constexpr InEachLanguage kP90Row{"Livrée, P90 (dépassée 9 années sur 10)",
                                        "Delivered, P90 (exceeded 9 years in 10)",
                                        "Entregada, P90 (superada 9 años de cada 10)"};

inline constexpr InEachLanguage kFinanceTitle{"Rentabilité", "Finance", "Rentabilidad"};
// The price applies to a kWh delivered, after the line's losses, so it does not go with the
// generated energy: of 100 kWh generated with 5 lost, 95 are priced.
inline constexpr InEachLanguage kPriceRow{"Prix du kWh livré", "Price of a delivered kWh",
                                          "Precio del kWh entregado"};
inline constexpr InEachLanguage kRateRow{"Taux d'actualisation", "Discount rate",
                                         "Tasa de descuento"};
inline constexpr InEachLanguage kLifetimeRow{"Durée de vie", "Lifetime", "Vida útil"};
inline constexpr InEachLanguage kLcoeRow{"Coût actualisé du kWh livré",
                                         "Levelised cost of a delivered kWh",
                                         "Coste nivelado del kWh entregado"};
inline constexpr InEachLanguage kNpvRow{"Valeur actuelle nette", "Net present value",
                                        "Valor actual neto"};
inline constexpr InEachLanguage kIrrRow{"Taux de rentabilité interne", "Internal rate of return",
                                        "Tasa interna de retorno"};
inline constexpr InEachLanguage kSimplePaybackRow{"Temps de retour simple", "Simple payback",
                                                  "Retorno simple"};
// At a positive rate later earnings count for less, so this payback comes later than the simple
// one: 1000 repaid by 250 a year takes 4 years, but at 10 % the discounted sum is about 948 after
// 5 years and 1089 after 6.
inline constexpr InEachLanguage kDiscountedPaybackRow{"Temps de retour actualisé",
                                                      "Discounted payback", "Retorno descontado"};
inline constexpr InEachLanguage kNever{"jamais", "never", "nunca"};
// Speaks of a missing input, where kNoFigure speaks of a result without a value and kNever of
// something that does not happen; the three do not stand in for one another.
inline constexpr InEachLanguage kNotGiven{"non donné", "not given", "no dado"};
inline constexpr InEachLanguage kNoFigure{"sans valeur", "no value", "sin valor"};
inline constexpr InEachLanguage kWarningsTitle{"Avertissements", "Warnings", "Advertencias"};

inline constexpr InEachLanguage kCashTitle{"Trésorerie actualisée cumulée",
                                           "Cumulative discounted cash",
                                           "Flujo de caja descontado acumulado"};
inline constexpr InEachLanguage kYearAxis{"Année", "Year", "Año"};
// The currency is fixed in the words of all three languages, so the plotted amounts must be in
// euros.
inline constexpr InEachLanguage kCashAxis{"Trésorerie (EUR)", "Cash (EUR)", "Caja (EUR)"};
inline constexpr InEachLanguage kCashSeries{"Investissement et recettes nettes actualisées",
                                            "Capital and discounted net earnings",
                                            "Inversión e ingresos netos descontados"};
// On a cumulative curve this is where the total climbs back to zero: the earnings so far equal the
// capital.
inline constexpr InEachLanguage kBreakEven{"Retour de l'investissement", "Capital repaid",
                                           "Inversión recuperada"};

}  // namespace hydro::words
