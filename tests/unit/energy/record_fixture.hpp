// A flow record read from a test's own text; a refusal fails the test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "energy/flow_record_reader.hpp"

namespace hydro::test {

inline FlowRecord record(const std::string& text, const std::string& name = "test.csv") {
  RecordReading reading = readFlowRecord(text, name);
  if (const auto* refusal = std::get_if<RecordRefusal>(&reading)) {
    ADD_FAILURE() << refusal->message();
    return {};
  }
  return std::get<FlowRecord>(reading);
}

}  // namespace hydro::test
