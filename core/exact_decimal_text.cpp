// SPDX-License-Identifier: MIT
// ExactDecimalText: the value significand x 2^exponent scaled by a power of
// ten in exact integer arithmetic, then one rounding to 21 digits. Values of
// every size meet the same code; the numbers grow to some 16600 bits for the
// smallest subnormals and the largest finite values.
#include "exact_decimal.h"

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

#include "int_text.h"

namespace dotacalc {
namespace {

// Limbs of 32 bits for 2^16384 x 10^4972 and for 2^64 x 2^16320, the largest
// numbers the scaling makes, with room to spare.
constexpr size_t kMaxLimbs = 540;

// 10^n for 0 <= n <= 9: PowerOfTen(3) is 1000.
constexpr uint32_t PowerOfTen(int n) {
  uint32_t p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// The 21 digits are held as three groups, of 3, 9 and 9 digits, most
// significant first, so that no integer wider than 64 bits is needed:
// 10^20 is {100, 0, 0}.
using DigitGroups = std::array<uint32_t, 3>;
constexpr uint32_t kNineDigits = 1000000000;
constexpr uint32_t kLowestLead = 100;   // the leading group of 10^20
constexpr uint32_t kBeyondLead = 1000;  // the leading group of 10^21

// A natural number in limbs of 32 bits, least significant first.
class Natural {
 public:
  // The number `value`: Natural(1) is 1.
  explicit Natural(uint64_t value) {
    limbs_[0] = static_cast<uint32_t>(value);
    limbs_[1] = static_cast<uint32_t>(value >> 32);
    size_ = limbs_[1] != 0 ? 2 : 1;
  }

  // Multiplies by 2^bits. Natural(3).ShiftLeft(33) is 3 x 2^33.
  void ShiftLeft(int bits) {
    const size_t whole = static_cast<size_t>(bits / 32);
    const int part = bits % 32;
    Grow(size_ + whole + 1);
    for (size_t i = size_ + whole + 1; i-- > whole;) {
      const uint64_t high = static_cast<uint64_t>(limbs_[i - whole]) << part;
      const uint64_t low = i > whole ? static_cast<uint64_t>(limbs_[i - whole - 1]) << part : 0;
      limbs_[i] = static_cast<uint32_t>(high) | static_cast<uint32_t>(low >> 32);
    }
    for (size_t i = 0; i < whole; ++i) limbs_[i] = 0;
    size_ += whole + 1;
    Trim();
  }

  // Divides by 2^bits, dropping the remainder; returns whether the dropped
  // part was at least half of 2^bits (`half`) and whether any of it below
  // that half bit was set (`sticky`). Natural(7).ShiftRight(2, h, s) leaves
  // 1, h true, s true.
  void ShiftRight(int bits, bool& half, bool& sticky) {
    half = Bit(bits - 1);
    sticky = LowBitsSet(bits - 1);
    const size_t whole = static_cast<size_t>(bits / 32);
    const int part = bits % 32;
    if (whole >= size_) {
      size_ = 1;
      limbs_[0] = 0;
      return;
    }
    for (size_t i = 0; i + whole < size_; ++i) {
      uint64_t pair = limbs_[i + whole];
      if (i + whole + 1 < size_) pair |= static_cast<uint64_t>(limbs_[i + whole + 1]) << 32;
      limbs_[i] = static_cast<uint32_t>(pair >> part);
    }
    size_ -= whole;
    Trim();
  }

  // Multiplies by 10^n. Natural(5).MultiplyByPowerOfTen(3) is 5000.
  void MultiplyByPowerOfTen(int n) {
    for (; n >= 9; n -= 9) MultiplySmall(kNineDigits);
    if (n > 0) MultiplySmall(PowerOfTen(n));
  }

  // Divides by 10^n, dropping the remainder; sets `sticky` when the
  // remainder was not zero. Natural(1234).DivideByPowerOfTen(2, s) leaves 12.
  void DivideByPowerOfTen(int n, bool& sticky) {
    sticky = false;
    for (; n >= 9; n -= 9) sticky |= DivideSmall(kNineDigits) != 0;
    if (n > 0) sticky |= DivideSmall(PowerOfTen(n)) != 0;
  }

  // The number's digits as three groups of nine, most significant first,
  // when it is below 10^27; false when it is not. The number is used up.
  // Natural(1234567890123).TakeDigitGroups(g) gives {0, 1234, 567890123}.
  bool TakeDigitGroups(DigitGroups& groups) {
    groups[2] = DivideSmall(kNineDigits);
    groups[1] = DivideSmall(kNineDigits);
    if (size_ > 1 || limbs_[0] >= kNineDigits) return false;
    groups[0] = limbs_[0];
    return true;
  }

 private:
  // Zeros in the limbs from the current size up to `size`, which stays
  // within kMaxLimbs (asserted): Grow(3) on 5 leaves limbs {5, 0, 0}.
  void Grow(size_t size) {
    assert(size <= kMaxLimbs && "numbers of at most kMaxLimbs limbs");
    for (size_t i = size_; i < size; ++i) limbs_[i] = 0;
  }

  // Drops leading zero limbs, keeping one: {5, 0, 0} becomes {5}.
  void Trim() {
    while (size_ > 1 && limbs_[size_ - 1] == 0) --size_;
  }

  // Bit `bit` of the number, 0 for the lowest: Natural(2).Bit(1) is true.
  bool Bit(int bit) const {
    const size_t limb = static_cast<size_t>(bit / 32);
    return limb < size_ && ((limbs_[limb] >> (bit % 32)) & 1) != 0;
  }

  // Whether any of the `bits` lowest bits is set: Natural(4).LowBitsSet(2)
  // is false, LowBitsSet(3) true.
  bool LowBitsSet(int bits) const {
    const size_t whole = static_cast<size_t>(bits / 32);
    for (size_t i = 0; i < whole && i < size_; ++i) {
      if (limbs_[i] != 0) return true;
    }
    const int part = bits % 32;
    return whole < size_ && part != 0 && (limbs_[whole] & ((uint32_t{1} << part) - 1)) != 0;
  }

  // Multiplies by `factor`: Natural(6).MultiplySmall(7) is 42.
  void MultiplySmall(uint32_t factor) {
    uint64_t carry = 0;
    for (size_t i = 0; i < size_; ++i) {
      const uint64_t product = static_cast<uint64_t>(limbs_[i]) * factor + carry;
      limbs_[i] = static_cast<uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) {
      Grow(size_ + 1);
      limbs_[size_++] = static_cast<uint32_t>(carry);
    }
  }

  // Divides by `divisor` (not 0) and returns the remainder:
  // Natural(43).DivideSmall(7) leaves 6 and returns 1.
  uint32_t DivideSmall(uint32_t divisor) {
    uint64_t remainder = 0;
    for (size_t i = size_; i-- > 0;) {
      const uint64_t part = (remainder << 32) | limbs_[i];
      limbs_[i] = static_cast<uint32_t>(part / divisor);
      remainder = part % divisor;
    }
    Trim();
    return static_cast<uint32_t>(remainder);
  }

  std::array<uint32_t, kMaxLimbs> limbs_;
  size_t size_ = 1;
};

// The 21 digits of a rounded value and its decimal exponent E:
// |x| rounds to digits x 10^(E - 20), 10^20 <= digits < 10^21.
struct ExactDigits {
  DigitGroups digits;
  int exponent;
};

// floor(log10(2^binaryExponent)), or one more or less: log10(2) as
// 78913 / 2^18; the caller corrects it. EstimateDecimalExponent(10) is 3.
int EstimateDecimalExponent(int binaryExponent) { return (binaryExponent * 78913) >> 18; }

// floor(significand x 2^binaryScale x 10^(20 - exponent)) with the rounding
// information of what was dropped; false when that floor lies outside
// 10^20..10^21 - 1, and `tooLarge` says on which side. For 3 x 2^-1 and
// exponent 0: floor 15 x 10^19, nothing dropped, true.
bool ScaledDigits(uint64_t significand, int binaryScale, int exponent, DigitGroups& floor,
                  bool& half, bool& sticky, bool& tooLarge) {
  const int decimalScale = kExactDecimalDigits - 1 - exponent;
  Natural n(significand);
  half = false;
  sticky = false;
  if (binaryScale > 0) n.ShiftLeft(binaryScale);
  if (decimalScale > 0) n.MultiplyByPowerOfTen(decimalScale);
  // Both scales negative would need a value of 10^21 or more below 2^64:
  // there is none.
  assert((binaryScale >= 0 || decimalScale >= 0) && "one divisor at a time");
  if (binaryScale < 0) {
    n.ShiftRight(-binaryScale, half, sticky);
  } else if (decimalScale < 0) {
    // floor(2n / 10^k): its last bit is the half, the remainder the rest.
    n.ShiftLeft(1);
    n.DivideByPowerOfTen(-decimalScale, sticky);
    bool lowBit = false;
    bool unused = false;
    n.ShiftRight(1, lowBit, unused);
    half = lowBit;
  }
  if (!n.TakeDigitGroups(floor) || floor[0] >= kBeyondLead) {
    tooLarge = true;
    return false;
  }
  tooLarge = false;
  return floor[0] >= kLowestLead;
}

// Adds one to the digits: {99, 999999999, 999999999} becomes {100, 0, 0}.
void Increment(DigitGroups& groups) {
  for (size_t i = groups.size(); i-- > 1;) {
    if (++groups[i] < kNineDigits) return;
    groups[i] = 0;
  }
  ++groups[0];
}

// The digits of significand x 2^binaryScale, significand not zero, rounded
// to nearest with ties to even: for 3 and -1, {{150, 0, 0}, 0} (1.5).
ExactDigits DigitsOf(uint64_t significand, int binaryScale) {
  const int binaryExponent = binaryScale + 63 - std::countl_zero(significand);
  int exponent = EstimateDecimalExponent(binaryExponent);
  DigitGroups floor{};
  bool half = false;
  bool sticky = false;
  bool tooLarge = false;
  while (!ScaledDigits(significand, binaryScale, exponent, floor, half, sticky, tooLarge)) {
    exponent += tooLarge ? 1 : -1;
  }
  if (half && (sticky || (floor[2] & 1) != 0)) Increment(floor);
  if (floor[0] == kBeyondLead) {
    floor = {kLowestLead, 0, 0};
    ++exponent;
  }
  return {floor, exponent};
}

// The 21 digits as text, most significant first: 10^20 gives "1" and
// twenty "0".
std::array<char, kExactDecimalDigits> DigitChars(const DigitGroups& digits) {
  std::array<char, kExactDecimalDigits> chars;
  size_t end = chars.size();
  for (size_t group = digits.size(); group-- > 0;) {
    uint32_t value = digits[group];
    const size_t width = group == 0 ? 3 : 9;
    for (size_t i = 0; i < width; ++i) {
      chars[--end] = static_cast<char>('0' + value % 10);
      value /= 10;
    }
  }
  return chars;
}

// Appends the digits in the plain or the exponent form for `exponent`, as
// ExactDecimalText describes: "15000...0" and 0 append "1.5000...0".
void AppendDigits(std::string& out, const std::array<char, kExactDecimalDigits>& d, int exponent) {
  const std::string_view digits(d.data(), d.size());
  if (exponent >= 0 && exponent < kExactDecimalDigits) {
    const size_t whole = static_cast<size_t>(exponent) + 1;
    out.append(digits.substr(0, whole));
    if (whole < digits.size()) {
      out += '.';
      out.append(digits.substr(whole));
    }
  } else if (exponent < 0 && exponent >= -4) {
    out += "0.";
    out.append(static_cast<size_t>(-exponent - 1), '0');
    out.append(digits);
  } else {
    out += digits[0];
    out += '.';
    out.append(digits.substr(1));
    out += 'E';
    AppendIntText(out, exponent);
  }
}

}  // namespace

void AppendExactDecimalText(std::string& out, Extended x) {
  const soft::Float80 bits = x.Bits();
  const int biased = bits.signExponent & soft::kInfinityExponent;
  if (biased == soft::kInfinityExponent) {
    if ((bits.significand << 1) != 0) {
      out += "NAN";
    } else {
      out += soft::SignBit(bits) ? "-INF" : "INF";
    }
    return;
  }
  if (soft::SignBit(bits)) out += '-';
  if (bits.significand == 0) {
    out += "0.";
    out.append(kExactDecimalDigits - 1, '0');
    return;
  }
  // A subnormal has the scale of the smallest normal exponent.
  const int binaryScale = (biased == 0 ? 1 : biased) - soft::kExponentBias - 63;
  const ExactDigits digits = DigitsOf(bits.significand, binaryScale);
  AppendDigits(out, DigitChars(digits.digits), digits.exponent);
}

std::string ExactDecimalText(Extended x) {
  std::string text;
  AppendExactDecimalText(text, x);
  return text;
}

}  // namespace dotacalc
