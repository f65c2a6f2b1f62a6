/*
 * Plays a key script against a clock that moves only inside waitKey, and records the screen before
 * each wait. Keys carry their arrival times, so a wait is settled by comparing times, without
 * sleeping. One counter numbers both outputs, so transcript entry 7 shows the same screen as
 * 0007.png.
 */
#include "platform/headless/headless_frontend.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/base/fault.hpp"
#include "platform/screen/png_writer.hpp"

namespace hydro {

HeadlessFrontend::HeadlessFrontend(std::vector<ScriptedKey> script, Outputs outputs)
    : script_(std::move(script)), outputs_(std::move(outputs)) {
  if (!outputs_.transcriptPath.empty()) {
    transcript_ = std::fopen(outputs_.transcriptPath.c_str(), "w");
    if (!transcript_) transcriptLost(errno);
  }
}

void HeadlessFrontend::transcriptLost(int error) const {
  throw OutputLost("--transcript=" + outputs_.transcriptPath + ": " + std::strerror(error));
}

HeadlessFrontend::~HeadlessFrontend() {
  if (transcript_) std::fclose(transcript_);
}

std::optional<Key> HeadlessFrontend::waitKey(std::optional<Seconds> deadline, bool awaitingInput) {
  if (next_ < script_.size()) {
    const ScriptedKey& k = script_[next_];
    // With a deadline of 5, a key at 4 or at exactly 5 is delivered; a key at 6 stays in the
    // script and the wait ends at 5.
    if (!deadline || k.arrivalSeconds <= *deadline) {
      // A key whose time has already passed must not turn the clock back.
      if (k.arrivalSeconds > clock_) clock_ = k.arrivalSeconds;
      ++next_;
      return k.key;
    }
    clock_ = *deadline;
    return std::nullopt;
  }
  // With no keys left, a wait that needs one could not end, so it ends the run; a plain pause
  // still runs to its deadline.
  if (awaitingInput || !deadline) throw InputExhausted{};
  if (*deadline > clock_) clock_ = *deadline;
  return std::nullopt;
}

void HeadlessFrontend::beforeWait(const Screen& screen, WaitKind kind, int pauseSeconds) {
  ++waits_;
  if (transcript_) {
    if (kind == WaitKind::Line)
      std::fprintf(transcript_, "=== %d line ===\n", waits_);
    else if (kind == WaitKind::Key)
      std::fprintf(transcript_, "=== %d key ===\n", waits_);
    else
      std::fprintf(transcript_, "=== %d pause %d ===\n", waits_, pauseSeconds);
    for (const std::string& row : screenRows(screen))
      std::fprintf(transcript_, "%s\n", row.c_str());
    // Written text is buffered, so a full disk may show only at the flush.
    if (std::fflush(transcript_) != 0 || std::ferror(transcript_))
      transcriptLost(errno != 0 ? errno : EIO);
  }
  if (!outputs_.screenshotDir.empty()) {
    char name[32];
    std::snprintf(name, sizeof name, "/%04d.png", waits_);
    std::string path = outputs_.screenshotDir + name;
    // Cleared so that a failure which sets no errno is reported as EIO and not with an older
    // reason.
    errno = 0;
    if (!writeScreenPng(screen, path))
      throw OutputLost("--screenshot-dir=" + outputs_.screenshotDir + ": " + path + ": " +
                       std::strerror(errno != 0 ? errno : EIO));
  }
}

}  // namespace hydro
