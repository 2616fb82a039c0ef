// SPDX-License-Identifier: MIT
// The two kinds of failure a calculation can meet: a text that does not
// convert, and a fault of the real arithmetic.
#pragma once

#include <stdexcept>
#include <string>

namespace dotacalc {

// Raised by ParseInt and ParseFloat when a text is not a number of the kind
// asked for, or its value does not fit.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raised where the real arithmetic faults: an invalid operation (a real that
// does not fit a wide integer, 0/0), a division by zero, or an overflow.
// Underflow and inexact results are never faults.
class FloatingPointFault : public std::runtime_error {
 public:
  enum class Kind { InvalidOperation, DivisionByZero, Overflow };

  FloatingPointFault(Kind kind, const std::string& what)
      : std::runtime_error(what), kind_(kind) {}

  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

}  // namespace dotacalc
