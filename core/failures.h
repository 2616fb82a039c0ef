// SPDX-License-Identifier: MIT
// The two kinds of failure a calculation can meet: a text that does not
// convert, and a fault of the real arithmetic.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dotacalc {

// Raised by ParseInt and ParseFloat when a text is not a number of the kind
// asked for, or its value does not fit. The message quotes the text and
// names the problem: "'12a' is not an integer". A text longer than
// kQuotedTextLimit bytes is quoted by its first bytes and its length
// ("'7777...' (10000000 bytes) is not an integer"), so that a box of ten
// megabytes costs no copies of ten megabytes each time it fails; problem()
// is the problem alone, for callers that quote the text themselves.
class ConversionError : public std::runtime_error {
 public:
  static constexpr std::size_t kQuotedTextLimit = 256;

  ConversionError(std::string_view text, std::string_view problem)
      : std::runtime_error(Message(text, problem)), problem_(problem) {}

  const std::string& problem() const { return problem_; }

 private:
  static std::string Message(std::string_view text, std::string_view problem) {
    if (text.size() <= kQuotedTextLimit) {
      return "'" + std::string(text) + "' " + std::string(problem);
    }
    // The cut moves back to the start of the UTF-8 sequence it falls in,
    // at most three bytes; bytes that are no UTF-8 are cut where they fall.
    constexpr std::size_t kQuotedStart = 40;
    std::size_t cut = kQuotedStart;
    while (cut > kQuotedStart - 3 && IsContinuationByte(text[cut])) --cut;
    return "'" + std::string(text.substr(0, cut)) + "...' (" + std::to_string(text.size()) +
           " bytes) " + std::string(problem);
  }

  static bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

  std::string problem_;
};

// Raised where the real arithmetic faults: an invalid operation (a real that
// does not fit a wide integer, 0/0), a division by zero, or an overflow.
// Underflow and inexact results are never faults.
class FloatingPointFault : public std::runtime_error {
 public:
  enum class Kind { InvalidOperation, DivisionByZero, Overflow };

  FloatingPointFault(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}

  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

}  // namespace dotacalc
