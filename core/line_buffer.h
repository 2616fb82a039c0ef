// SPDX-License-Identifier: MIT
// A report line built in place: a fixed array with a length, appended to
// like a std::string and handed to the sink as a view, so that building a
// line neither allocates nor copies it again.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace dotacalc {

class LineBuffer {
 public:
  // Room for every line of a report: the longest, a label and two reals in
  // exponent form with a four-byte separator, takes under 90 bytes. A text
  // that would not fit throws std::length_error instead of being cut.
  static constexpr size_t kCapacity = 256;

  size_t size() const { return size_; }
  std::string_view view() const { return {chars_.data(), size_}; }
  void clear() { size_ = 0; }

  // The members a std::string has, so that one writer serves both.
  // An empty text may have no data pointer at all, which memcpy must not get.
  LineBuffer& append(const char* text, size_t count) {
    if (count != 0) std::memcpy(Reserve(count), text, count);
    return *this;
  }
  LineBuffer& append(std::string_view text) { return append(text.data(), text.size()); }
  LineBuffer& append(size_t count, char c) {
    std::memset(Reserve(count), c, count);
    return *this;
  }
  LineBuffer& operator+=(std::string_view text) { return append(text); }
  LineBuffer& operator+=(char c) { return append(1, c); }
  void push_back(char c) { append(1, c); }
  // `count` copies of `c` at `at`, the text from there moved right.
  void insert(size_t at, size_t count, char c) {
    char* const end = Reserve(count);
    std::memmove(chars_.data() + at + count, chars_.data() + at,
                 static_cast<size_t>(end - chars_.data()) - at);
    std::memset(chars_.data() + at, c, count);
  }

 private:
  // Lengthens the text by `count` and returns where the new part starts.
  char* Reserve(size_t count) {
    if (count > kCapacity - size_) throw std::length_error("a report line longer than its buffer");
    char* const at = chars_.data() + size_;
    size_ += count;
    return at;
  }

  std::array<char, kCapacity> chars_;
  size_t size_ = 0;
};

}  // namespace dotacalc
