// Why a field of a case cannot be used, said in the language of the run: the field by its label
// (the text format's words for it), then the fault with the value as given.
#pragma once

#include <string>
#include <string_view>

#include "texts/figure_words.hpp"

namespace hydro::calc {

enum class FieldFault {
  NotANumber,          // value: the text given
  TextNotNumber,       // a JSON text where a number belongs; value: the text
  NotFinite,           // NaN or an infinity; value: as given
  BeyondSingle,        // value: the number given
  BeyondWhole,         // outside a 16-bit whole number; value: the number given
  OutOfRange,          // value: the number; low, high: the range
  NotAboveZero,        // value: the number; high: the top of the range
  NotAccepted,         // value: the number; low: what the dialogue accepts ("1 or 3")
  NotYesNo,            // neither true nor false; value: as given
  NotCode,             // value: as given; low: the accepted codes, each with its meaning
  NotText,             // a text is wanted; value: as given
  NotTextOrNumber,     // a case's identifier that is neither; value: as given
  NotObject,           // a group's object is wanted
  GivenTwice,          // the key stands twice in the case
  NotAKey,             // value: the key as given, which the calculation does not know
  BelongsInside,       // value: the key; low: the group it belongs in
  Missing,             // a required field is not given
  PenstockIncomplete,  // a penstock given without this one of its three figures
  PartIncomplete,      // a part given without this one of its fields; low: the part's label
  RecordMissing,       // no flow record, neither its file nor its content
  RecordTwice,         // the flow record given both as a file and as its content
};

struct FieldProblem {
  FieldFault fault;
  std::string value = {};
  std::string low = {};
  std::string high = {};
};

// The message of a field's problem: "Chute brute H (m) : « 20,5 » n'est pas un nombre". The
// field is named by its label, or quoted as given when the calculation has no such key.
std::string fieldProblemText(std::string_view key, const FieldProblem& problem,
                             const FigureWords& words);

// What the dialogue accepts of a field with a rule of its own ("1 or 3", "above 0") in words.
std::string acceptedInWords(std::string_view accepted, Language language);

// A message of a case read from a file, behind its line number: "line 3: ...".
std::string onLine(long line, const std::string& message, Language language);

}  // namespace hydro::calc
