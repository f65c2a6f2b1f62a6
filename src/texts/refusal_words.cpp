/*
 * Builds the refusal sentences: refusalWords picks a template by case and language, and
 * withFigures puts the figures into its marks. The figures arrive as finished strings, so rounding
 * is settled beforehand; figureText writes a number the way a sentence wants it, and rangeEndText
 * builds on it to keep a range's end inside the range. No state is kept between calls.
 */
#include "texts/refusal_words.hpp"

#include <cmath>
#include <cstdlib>

#include "platform/console/number_format.hpp"

namespace hydro {
namespace {

using W = InEachLanguage;

// Each case's three sentences carry the same marks, because one set of figures has to serve
// whichever language is chosen. A mark without a figure would stay in the sentence, braces and
// all.
W wordsOf(RefusalWords words) {
  switch (words) {
    case RefusalWords::DiameterOutOfRange:
      return {
          "D = {value} mm n'est pas compris entre {low} et {high} mm, les diamètres "
          "intérieurs que ce débit accepte (conseillés : {advisedLow} à {advisedHigh} mm)",
          "D = {value} mm is not within {low} to {high} mm, the inner diameters this flow "
          "accepts (advised: {advisedLow} to {advisedHigh} mm)",
          "D = {value} mm no está entre {low} y {high} mm, los diámetros interiores que "
          "admite este caudal (aconsejados: {advisedLow} a {advisedHigh} mm)"};
    case RefusalWords::SectionNotPositive:
      return {
          "A = {value} mm² n'est pas une section de conducteur : donnez une section "
          "supérieure à 0",
          "A = {value} mm² is no conductor section: give a section above 0",
          "A = {value} mm² no es una sección de conductor: indique una sección mayor que 0"};
    case RefusalWords::SpacingWithinRadius:
      return {
          "des conducteurs écartés de {value} m se touchent, leur rayon est de {radius} m : "
          "écartez-les davantage",
          "conductors {value} m apart stand within their own radius, {radius} m: space them "
          "wider",
          "conductores separados {value} m quedan dentro de su propio radio, {radius} m: "
          "sepárelos más"};
    case RefusalWords::DropBeyondVoltage:
      return {
          "A = {value} mm² fait chuter la tension de {drop} V, la tension de ligne de "
          "{voltage} V ou plus : choisissez une section plus grande (conseillée : "
          "{recommended} mm²)",
          "A = {value} mm² drops {drop} V, the line voltage of {voltage} V or more: choose a "
          "larger section (recommended: {recommended} mm²)",
          "A = {value} mm² hace caer {drop} V, la tensión de línea de {voltage} V o más: "
          "elija una sección mayor (recomendada: {recommended} mm²)"};
    case RefusalWords::FlowAboveLimit:
      return {"Débit {value} l/s, au-delà des {limit} l/s admis",
              "Flow {value} l/s, beyond the {limit} l/s allowed",
              "Caudal {value} l/s, más de los {limit} l/s admitidos"};
    case RefusalWords::PowerAboveLimit:
      return {"Puissance {value} kW, au-delà des {limit} kW admis",
              "Power {value} kW, beyond the {limit} kW allowed",
              "Potencia {value} kW, más de los {limit} kW admitidos"};
    case RefusalWords::WidthAboveLimit:
      return {"Largeur de roue {value} cm, au-delà des {limit} cm admis",
              "Runner width {value} cm, beyond the {limit} cm allowed",
              "Ancho de rodete {value} cm, más de los {limit} cm admitidos"};
    // A shaft equal to the limit is worded as refused too, hence "not below" where the flow,
    // power, width and index cases say "beyond".
    case RefusalWords::ShaftAtLimit:
      return {"Arbre de {value} mm, non inférieur aux {limit} mm admis",
              "Shaft {value} mm, not below the {limit} mm allowed",
              "Eje de {value} mm, no inferior a los {limit} mm admitidos"};
    case RefusalWords::IndexAboveLimit:
      return {"Largeur² x chute {value}, au-delà des {limit} admis",
              "Width² x head {value}, beyond the {limit} allowed",
              "Ancho² x salto {value}, más de los {limit} admitidos"};
    case RefusalWords::LargestFlow:
      return {"Cette chute accepte au plus {flow} l/s.", "This head accepts at most {flow} l/s.",
              "Este salto admite como máximo {flow} l/s."};
    case RefusalWords::NoFlowPasses:
      return {"Aucun débit ne passe à cette chute.", "No flow passes at this head.",
              "Ningún caudal pasa con este salto."};
    case RefusalWords::WidthRange:
      return {"Largeur de roue hors de la plage : tapez une largeur de {low} à {high} cm.",
              "Runner width outside the range: type a width from {low} to {high} cm.",
              "Ancho de rodete fuera del rango: escriba un ancho de {low} a {high} cm."};
    case RefusalWords::PenstockLosesHead:
      return {"La conduite perd {loss} m sur {head} m de chute : il ne reste rien à turbiner.",
              "The penstock loses {loss} m of the {head} m head: none is left for a turbine.",
              "La tubería pierde {loss} m de {head} m de salto: no queda salto para turbinar."};
    // Leaves the switch for the return after it, so the function has a result on every path,
    // including a value that matches no case.
    case RefusalWords::WidthsAccepted:
      break;
  }
  return {"Largeurs acceptées à cette chute et ce débit : de {low} à {high} cm.",
          "Widths this head and flow accept: from {low} to {high} cm.",
          "Anchos que admiten este salto y este caudal: de {low} a {high} cm."};
}

}  // namespace

std::string refusalWords(RefusalWords words, Language language, const Figures& figures) {
  return withFigures(wordsOf(words).in(language), figures);
}

std::string figureText(Single value) {
  std::string text = numberAsText(value);
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  // The zero goes after a minus sign: "-.5" becomes "-0.5", ".5" becomes "0.5". On an empty text,
  // text[0] reads the terminating null, so nothing is inserted.
  const std::size_t digits = text[0] == '-' ? 1 : 0;
  if (text.size() > digits && text[digits] == '.') text.insert(digits, "0");
  return text;
}

std::string rangeEndText(Single end, RangeEnd which) {
  // The screens show seven significant digits: a step of the last one moves a figure inward.
  constexpr int kShownDigits = 7;
  // Bounds the search, as a step may be lost again when the result is rounded to a Single and
  // written out.
  constexpr int kMostSteps = 4;
  std::string text = figureText(end);
  for (int step = 0; step < kMostSteps; ++step) {
    const double shown = std::strtod(text.c_str(), nullptr);
    // The text is read back and stored as a Single, as a typed answer would be, because the
    // range's end is a Single: a difference seen only in double must not decide.
    const Single typed = store(shown);
    if (which == RangeEnd::Lowest ? typed >= end : typed <= end) return text;
    // Zero has no logarithm: log10 would give minus infinity, which cannot be cast to an int.
    const int exponent =
        shown == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(shown))));
    // One step of the seventh digit: a highest end of 1234.5678 shows as 1234.568, just outside;
    // its exponent is 3, the unit 0.001, and the next try is 1234.567.
    const double unit = std::pow(10.0, exponent - (kShownDigits - 1));
    text = figureText(store(which == RangeEnd::Lowest ? shown + unit : shown - unit));
  }
  return text;
}

std::string withFigures(std::string text, const Figures& figures) {
  for (const auto& [mark, figure] : figures) {
    const std::string braced = "{" + std::string(mark) + "}";
    // The search goes on behind the inserted figure, so a figure that contains its own mark cannot
    // be replaced again without end.
    for (std::size_t at = text.find(braced); at != std::string::npos;
         at = text.find(braced, at + figure.size()))
      text.replace(at, braced.size(), figure);
  }
  return text;
}

}  // namespace hydro
