// The random-input soak: the real program, headless, over many random key scripts. Every run
// must end at the quit screen (status 0) or with its script used up (status 3), with no
// sanitizer report, within a bounded number of waits for the keys it was given, leaving no
// temporary file behind.
//
// HYDRO_SOAK_SESSIONS (default 200), HYDRO_SOAK_SEED (first seed, default 1) and
// HYDRO_SOAK_THREADS size the run; HYDRO_SOAK_REPLAY=<seed> runs that one session alone.
// The scripts of the first failing sessions are left in /tmp/hydro-soak-<seed>.keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "soak/headless_run.hpp"
#include "soak/random_script.hpp"

namespace hydro::soak {
namespace {

std::uint64_t setting(const char* name, std::uint64_t fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

struct WaitCounts {
  int waits = 0;
  int longestRunOfPauses = 0;
};

WaitCounts countWaits(const std::string& transcript) {
  WaitCounts c;
  int pauses = 0;
  std::istringstream in(transcript);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("=== ", 0) != 0) continue;
    ++c.waits;
    pauses = line.find(" pause ") != std::string::npos ? pauses + 1 : 0;
    c.longestRunOfPauses = std::max(c.longestRunOfPauses, pauses);
  }
  return c;
}

// Each key ends at most one wait, and a pause it cuts short is followed by the wait that
// takes it; the rest are the few pauses that run out between questions.
int waitLimit(int keys) {
  return 2 * keys + 40;
}

// Screens that refresh until a key pause one second at a time, so a scripted wait of S
// seconds there gives S pauses; the pause after it and the next screen's add a few more.
int pausesInARowLimit(int longestWaitSeconds) {
  return longestWaitSeconds + 3;
}

struct SessionResult {
  std::uint64_t seed = 0;
  int exitStatus = -1;
  WaitCounts counts;
  std::string fault;               // empty when the session passed
  std::vector<std::string> kinds;  // what went wrong, one word or report each
};

// The program's own report of a fatal fault: its first line on standard error.
std::string firstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

SessionResult runSession(std::uint64_t seed) {
  SessionResult r;
  r.seed = seed;
  const std::string script = randomScript(seed);
  const RunOutcome out = runHeadless(HYDRO_BINARY, script);
  r.exitStatus = out.exitStatus;
  r.counts = countWaits(out.transcript);
  const int keys = keysInScript(script);
  auto note = [&r](const std::string& kind) { r.kinds.push_back(kind); };
  if (out.exitStatus == 1)
    note("fatal fault: " + firstLine(out.standardError));
  else if (out.exitStatus >= 128)
    note("signal " + std::to_string(out.exitStatus - 128));
  else if (out.exitStatus != 0 && out.exitStatus != 3)
    note("exit status " + std::to_string(out.exitStatus));
  if (holdsSanitizerReport(out.standardError)) note("sanitizer report");
  if (r.counts.waits > waitLimit(keys))
    note(std::to_string(r.counts.waits) + " waits for " + std::to_string(keys) + " keys");
  if (r.counts.longestRunOfPauses > pausesInARowLimit(longestWaitInScript(script)))
    note(std::to_string(r.counts.longestRunOfPauses) + " pauses in a row");
  if (!out.leftInTemporaryDirectory.empty())
    note("left in TMPDIR: " + out.leftInTemporaryDirectory);
  std::ostringstream fault;
  for (const std::string& k : r.kinds) fault << k << "; ";
  r.fault = fault.str();
  if (!r.fault.empty()) r.fault += "\n" + out.standardError.substr(0, 4000);
  return r;
}

TEST(Soak, RandomSessionsEndCleanlyWithinBoundedWaits) {
  std::uint64_t first = setting("HYDRO_SOAK_SEED", 1);
  std::uint64_t sessions = setting("HYDRO_SOAK_SESSIONS", 200);
  if (const char* replay = std::getenv("HYDRO_SOAK_REPLAY"); replay && *replay) {
    first = std::strtoull(replay, nullptr, 10);
    sessions = 1;
  }
  const unsigned threads = static_cast<unsigned>(setting(
      "HYDRO_SOAK_THREADS", std::min(4u, std::max(1u, std::thread::hardware_concurrency()))));

  std::atomic<std::uint64_t> next{0};
  std::mutex mutex;
  std::vector<SessionResult> failures;
  int ended[2] = {0, 0};  // quit screen, script used up
  int mostWaits = 0, longestPauses = 0;
  std::map<std::string, int> tally;  // failing sessions by what went wrong
  auto worker = [&] {
    for (std::uint64_t i = next++; i < sessions; i = next++) {
      SessionResult r = runSession(first + i);
      std::lock_guard<std::mutex> lock(mutex);
      for (const std::string& k : r.kinds) ++tally[k];
      if (!r.fault.empty()) failures.push_back(r);
      if (r.exitStatus == 0) ++ended[0];
      if (r.exitStatus == 3) ++ended[1];
      mostWaits = std::max(mostWaits, r.counts.waits);
      longestPauses = std::max(longestPauses, r.counts.longestRunOfPauses);
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < std::max(1u, threads); ++t) pool.emplace_back(worker);
  for (std::thread& t : pool) t.join();

  std::printf(
      "soak: sessions=%llu first_seed=%llu quit_screen=%d script_used_up=%d failed=%zu "
      "most_waits=%d pauses_in_a_row=%d\n",
      static_cast<unsigned long long>(sessions), static_cast<unsigned long long>(first), ended[0],
      ended[1], failures.size(), mostWaits, longestPauses);
  for (const auto& [kind, count] : tally) std::printf("soak-fault: %d %s\n", count, kind.c_str());
  std::sort(failures.begin(), failures.end(),
            [](const SessionResult& a, const SessionResult& b) { return a.seed < b.seed; });
  for (std::size_t i = 0; i < failures.size() && i < 10; ++i) {
    const std::string keep = "/tmp/hydro-soak-" + std::to_string(failures[i].seed) + ".keys";
    std::ofstream(keep, std::ios::binary) << randomScript(failures[i].seed);
    ADD_FAILURE() << "seed " << failures[i].seed << " (keys in " << keep
                  << "): " << failures[i].fault;
  }
  EXPECT_TRUE(failures.empty()) << failures.size() << " sessions failed";
}

TEST(Soak, ASeedAlwaysGivesTheSameScript) {
  EXPECT_EQ(randomScript(42), randomScript(42));
  EXPECT_NE(randomScript(42), randomScript(43));
  EXPECT_EQ(keysInScript("ab{wait 3}{Esc}{{\n\xC3\xA9"), 6);
  EXPECT_EQ(longestWaitInScript("a{wait 3}b{wait 12}{wait 1}"), 12);
}

}  // namespace
}  // namespace hydro::soak
