// A case record as one line of JSON (no line end): {"id": ..., "case": N, kept members...,
// "inputs": ..., "results": ...}, with "refusal" or "error" in place of the results.
#pragma once

#include <string>
#include <string_view>

#include "calc/record_value.hpp"

namespace hydro::calc {

// The text as a JSON string, quoted; bytes that are not UTF-8 become U+FFFD.
void appendJsonString(std::string& out, std::string_view text);
void appendJson(std::string& out, const RecordValue& value);
// A kept value as JSON: a text as appendJsonString writes it, anything else as it was read.
void appendKept(std::string& out, const nlohmann::json& value);
std::string jsonRecord(const CaseRecord& record);

}  // namespace hydro::calc
