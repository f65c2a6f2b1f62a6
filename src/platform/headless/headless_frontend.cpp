#include "platform/headless/headless_frontend.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/console/cp437.hpp"
#include "platform/fault.hpp"
#include "platform/screen/png_writer.hpp"

namespace hydro {

std::vector<std::string> screenRows(const Screen& screen) {
  std::vector<std::string> rows;
  for (int r = 1; r <= kTextRows; ++r) {
    auto bytes = screen.rowText(r);
    std::string text(bytes.begin(), bytes.end());
    for (char& c : text)
      if (c == 0) c = ' ';
    std::size_t end = text.find_last_not_of(' ');
    text.resize(end == std::string::npos ? 0 : end + 1);
    rows.push_back(cp437ToUtf8(text));
  }
  return rows;
}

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
    if (!deadline || k.arrivalSeconds <= *deadline) {
      if (k.arrivalSeconds > clock_) clock_ = k.arrivalSeconds;
      ++next_;
      return k.key;
    }
    clock_ = *deadline;
    return std::nullopt;
  }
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
    if (std::fflush(transcript_) != 0 || std::ferror(transcript_))
      transcriptLost(errno != 0 ? errno : EIO);
  }
  if (!outputs_.screenshotDir.empty()) {
    char name[32];
    std::snprintf(name, sizeof name, "/%04d.png", waits_);
    std::string path = outputs_.screenshotDir + name;
    errno = 0;
    if (!writeScreenPng(screen, path))
      throw OutputLost("--screenshot-dir=" + outputs_.screenshotDir + ": " + path + ": " +
                       std::strerror(errno != 0 ? errno : EIO));
  }
}

}  // namespace hydro
