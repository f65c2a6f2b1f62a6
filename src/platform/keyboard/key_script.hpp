// Key scripts: the text a headless run types. Characters are typed in order (UTF-8, turned
// into code page 437; LF or CR LF is Enter); "{wait S}" lets S seconds pass before the next
// key arrives; "{Esc}", "{Backspace}", "{Enter}", "{F1}".."{F12}", "{Up}", "{Down}",
// "{Left}", "{Right}" name keys; "{{" is a brace.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard/key.hpp"

namespace hydro {

struct ScriptedKey {
  Key key;
  double arrivalSeconds = 0;  // on the run's clock
};

struct KeyScriptError {
  std::string message;
};

// Parses a script; throws KeyScriptError on an unknown {name} or an unclosed brace.
std::vector<ScriptedKey> parseKeyScript(std::string_view script);

}  // namespace hydro
