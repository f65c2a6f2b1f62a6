/*
 * Builds the message for a field that cannot be used, in the language of the run. A FieldProblem
 * carries a fault and up to three texts; fieldProblemText picks the fault's sentence, puts the
 * texts into its {v}, {l} and {h} slots and sets the field's label in front. Faults about an
 * unknown or misplaced key go without the label, as their sentence quotes the key itself. A caller
 * that knows the line of the case can then wrap the message with onLine.
 */
#include "calc/field_faults.hpp"

#include "texts/refusal_words.hpp"

namespace hydro::calc {
namespace {

using W = InEachLanguage;

// Each fault's sentence; {v} is the value, {l} and {h} the range or what is accepted.
const W& sentenceOf(FieldFault fault) {
  // The sentences are function statics, built on the first call and kept until the program ends,
  // so the references returned below stay valid. The languages stand in the order French, English,
  // Spanish. A slot used here must be one that fieldProblemText fills: with the value "abc", the
  // English sentence reads: "abc" is not a number.
  static const W kNotANumber{"« {v} » n'est pas un nombre", "\"{v}\" is not a number",
                             "«{v}» no es un número"};
  static const W kTextNotNumber{"« {v} » est un texte, pas un nombre",
                                "\"{v}\" is a text, not a number",
                                "«{v}» es un texto, no un número"};
  static const W kNotFinite{"« {v} » n'est pas un nombre fini", "\"{v}\" is not a finite number",
                            "«{v}» no es un número finito"};
  static const W kBeyondSingle{"{v} dépasse les nombres que le calcul tient",
                               "{v} is beyond the numbers the calculation holds",
                               "{v} supera los números que admite el cálculo"};
  static const W kBeyondWhole{"{v} n'est pas un nombre entier de -32768 à 32767",
                              "{v} is not a whole number from -32768 to 32767",
                              "{v} no es un número entero de -32768 a 32767"};
  // Both limits are quoted as part of the range. The next sentence exists for a range whose lower
  // end is excluded, where "within 0 to ..." would wrongly admit 0.
  static const W kOutOfRange{"{v} n'est pas compris entre {l} et {h}",
                             "{v} is not within {l} to {h}", "{v} no está entre {l} y {h}"};
  static const W kNotAboveZero{"{v} n'est pas supérieur à 0 et au plus {h}",
                               "{v} is not above 0 and at most {h}",
                               "{v} no es mayor que 0 y como máximo {h}"};
  // Here {l} is no lower limit but the accepted values in words, such as "1 or 3". The sentences
  // for codes and for groups reuse the slot in the same way, for the list of codes and for the
  // group's name.
  static const W kNotAccepted{"{v} n'est pas accepté : {l}", "{v} is not accepted: {l}",
                              "{v} no se acepta: {l}"};
  static const W kNotYesNo{"{v} n'est ni true (oui) ni false (non)",
                           "{v} is neither true nor false", "{v} no es ni true (sí) ni false (no)"};
  static const W kNotCode{"{v} n'est aucun des codes {l}", "{v} is none of the codes {l}",
                          "{v} no es ninguno de los códigos {l}"};
  static const W kNotText{"{v} n'est pas un texte", "{v} is not a text", "{v} no es un texto"};
  static const W kNotTextOrNumber{"{v} n'est ni un texte ni un nombre",
                                  "{v} is neither a text nor a number",
                                  "{v} no es ni un texto ni un número"};
  static const W kNotObject{"un objet est attendu, {\"clé\": valeur, ...}",
                            "an object is wanted, {\"key\": value, ...}",
                            "se espera un objeto, {\"clave\": valor, ...}"};
  static const W kGivenTwice{"valeur donnée deux fois", "given twice", "valor dado dos veces"};
  static const W kNotAKey{"« {v} » n'est pas une donnée de ce calcul",
                          "\"{v}\" is not a key of this calculation",
                          "«{v}» no es un dato de este cálculo"};
  static const W kBelongsInside{"« {v} » n'est pas une donnée du cas : elle va dans « {l} »",
                                "\"{v}\" is not a key of a case: it belongs inside \"{l}\"",
                                "«{v}» no es un dato del caso: va dentro de «{l}»"};
  static const W kMissing{"valeur manquante", "missing", "falta el valor"};
  static const W kPenstockIncomplete{
      "valeur manquante : une conduite forcée demande son diamètre, sa longueur et son "
      "coefficient de Strickler",
      "missing: a penstock needs its diameter, length and Strickler coefficient",
      "falta el valor: una tubería forzada necesita su diámetro, su longitud y su coeficiente "
      "de Strickler"};
  static const W kPartIncomplete{"valeur manquante : « {l} » demande toutes ses données",
                                 "missing: \"{l}\" needs all its fields",
                                 "falta el valor: «{l}» necesita todos sus datos"};
  static const W kRecordMissing{"valeur manquante : donnez le fichier du relevé ou son contenu",
                                "missing: give the record's file or its content",
                                "falta el valor: indique el archivo del registro o su contenido"};
  static const W kRecordTwice{
      "le relevé est donné deux fois, par son fichier et par son contenu : donnez-le une fois",
      "the record is given twice, as a file and as its content: give it once",
      "el registro se da dos veces, como archivo y como contenido: indíquelo una sola vez"};
  // There is no default label, so a compiler that warns about unhandled enumerators can point out
  // a fault added without a sentence.
  switch (fault) {
    case FieldFault::NotANumber:
      return kNotANumber;
    case FieldFault::TextNotNumber:
      return kTextNotNumber;
    case FieldFault::NotFinite:
      return kNotFinite;
    case FieldFault::BeyondSingle:
      return kBeyondSingle;
    case FieldFault::BeyondWhole:
      return kBeyondWhole;
    case FieldFault::OutOfRange:
      return kOutOfRange;
    case FieldFault::NotAboveZero:
      return kNotAboveZero;
    case FieldFault::NotAccepted:
      return kNotAccepted;
    case FieldFault::NotYesNo:
      return kNotYesNo;
    case FieldFault::NotCode:
      return kNotCode;
    case FieldFault::NotText:
      return kNotText;
    case FieldFault::NotTextOrNumber:
      return kNotTextOrNumber;
    case FieldFault::NotObject:
      return kNotObject;
    case FieldFault::GivenTwice:
      return kGivenTwice;
    case FieldFault::NotAKey:
      return kNotAKey;
    case FieldFault::BelongsInside:
      return kBelongsInside;
    case FieldFault::Missing:
      return kMissing;
    case FieldFault::PartIncomplete:
      return kPartIncomplete;
    case FieldFault::RecordMissing:
      return kRecordMissing;
    case FieldFault::RecordTwice:
      return kRecordTwice;
    // This fault leaves the switch to reach the return below it, which gives the function a result
    // on every path.
    case FieldFault::PenstockIncomplete:
      break;
  }
  return kPenstockIncomplete;
}

// What leads from a label to what is said of it: French sets a blank before the colon.
std::string_view colonIn(Language language) {
  // Both forms end in a blank, so callers append the message directly.
  return language == Language::French ? " : " : ": ";
}

// For these two faults the value is the key as given. A label in front would either not exist or
// name the key a second time.
bool namesNoField(FieldFault fault) {
  return fault == FieldFault::NotAKey || fault == FieldFault::BelongsInside;
}

}  // namespace

std::string acceptedInWords(std::string_view accepted, Language language) {
  // The English text is the lookup key and must match a field's acceptedValues letter for letter.
  // For example, "above 0" becomes "más de 0" in Spanish.
  static const std::pair<std::string_view, W> kAccepted[] = {
      {"1 or 3", W{"1 ou 3", "1 or 3", "1 o 3"}},
      {"above 0", W{"plus de 0", "above 0", "más de 0"}},
      {"0 or more", W{"0 ou plus", "0 or more", "0 o más"}},
      {"from 1 to 100", W{"de 1 à 100", "from 1 to 100", "de 1 a 100"}},
      {"above -100", W{"plus de -100", "above -100", "más de -100"}},
  };
  for (const auto& [english, words] : kAccepted)
    if (accepted == english) return words.in(language);
  // A text outside the table is returned as it stands, in whatever language it was written.
  return std::string(accepted);
}

std::string fieldProblemText(std::string_view key, const FieldProblem& problem,
                             const FigureWords& words) {
  const Language language = words.language();
  // Slots the fault does not use are passed as empty texts, the defaults of FieldProblem, so
  // callers give only what their sentence quotes.
  const std::string said =
      withFigures(sentenceOf(problem.fault).in(language),
                  {{"v", problem.value}, {"l", problem.low}, {"h", problem.high}});
  // This must come before the label is looked up, since the key may be one the calculation does
  // not have.
  if (namesNoField(problem.fault)) return said;
  // A member of a group ("penstock.penstockLengthM") is named by its own label.
  const std::string_view member = key.substr(key.rfind('.') + 1);
  // For "penstock.penstockLengthM" the member is "penstockLengthM". For a key without a dot, rfind
  // gives npos and adding 1 wraps to 0, so the whole key is used.
  return words.label(member, FigurePlace::Inputs) + std::string(colonIn(language)) + said;
}

std::string onLine(long line, const std::string& message, Language language) {
  static const W kLine{"ligne", "line", "línea"};
  return std::string(kLine.in(language)) + " " + std::to_string(line) +
         std::string(colonIn(language)) + message;
}

}  // namespace hydro::calc
