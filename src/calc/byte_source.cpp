/*
 * Hands get and peek their next chunk: memory is given whole, once, while a descriptor is read
 * again into the same buffer.
 */
#include "calc/byte_source.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace hydro::calc {

bool MemorySource::refill() {
  if (given_ || bytes_.empty()) return false;
  given_ = true;
  next_ = bytes_.data();
  end_ = bytes_.data() + bytes_.size();
  return true;
}

bool FileSource::refill() {
  // A read that failed once is not tried again, so the first reason is kept.
  if (!error_.empty()) return false;
  for (;;) {
    ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
    if (n > 0) {
      next_ = buffer_.data();
      end_ = buffer_.data() + n;
      read_ += static_cast<std::uint64_t>(n);
      return true;
    }
    if (n == 0) return false;
    if (errno == EINTR) continue;
    error_ = std::strerror(errno);
    return false;
  }
}

}  // namespace hydro::calc
