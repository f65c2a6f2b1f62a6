// The bytes of an input file, read in order and in chunks, so that a batch of any length is
// read in the same small memory: from a file descriptor, or from memory.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace hydro::calc {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  ByteSource() = default;
  ByteSource(const ByteSource&) = delete;
  ByteSource& operator=(const ByteSource&) = delete;

  static constexpr int kEnd = -1;

  // The next byte (0 to 255), or kEnd.
  int get() {
    if (next_ == end_ && !refill()) return kEnd;
    return static_cast<unsigned char>(*next_++);
  }
  int peek() {
    if (next_ == end_ && !refill()) return kEnd;
    return static_cast<unsigned char>(*next_);
  }

  // Why reading stopped early ("" at a plain end of the input).
  virtual std::string readError() const { return {}; }

 protected:
  // Makes [next_, end_) the following chunk; false at the end.
  virtual bool refill() = 0;

  const char* next_ = nullptr;
  const char* end_ = nullptr;
};

class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}

 protected:
  bool refill() override;

 private:
  std::string_view bytes_;
  bool given_ = false;
};

// Reads a file descriptor it does not own.
class FileSource : public ByteSource {
 public:
  explicit FileSource(int fd) : fd_(fd) {}
  std::string readError() const override { return error_; }
  // The bytes handed out so far.
  std::uint64_t bytesRead() const { return read_ - static_cast<std::uint64_t>(end_ - next_); }

 protected:
  bool refill() override;

 private:
  int fd_;
  std::uint64_t read_ = 0;
  std::string error_;
  std::array<char, 1 << 16> buffer_{};
};

}  // namespace hydro::calc
