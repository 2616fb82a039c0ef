// SPDX-License-Identifier: MIT
// Scaling by powers of ten: the factor tables and the three-step product.
#include "power_of_ten.h"

namespace dotacalc {
namespace {

constexpr Extended E(soft::Float80 bits) { return Extended::FromBits(bits); }

}  // namespace

// Each factor by its fields, so that both backends hold the same bits; a
// test checks every entry against the power of ten in exact arithmetic.
constexpr std::array<Extended, 32> kSmallPowersOfTen = {
    E({0x8000000000000000, 0x3FFF}),  // 1e0
    E({0xA000000000000000, 0x4002}),  // 1e1
    E({0xC800000000000000, 0x4005}),  // 1e2
    E({0xFA00000000000000, 0x4008}),  // 1e3
    E({0x9C40000000000000, 0x400C}),  // 1e4
    E({0xC350000000000000, 0x400F}),  // 1e5
    E({0xF424000000000000, 0x4012}),  // 1e6
    E({0x9896800000000000, 0x4016}),  // 1e7
    E({0xBEBC200000000000, 0x4019}),  // 1e8
    E({0xEE6B280000000000, 0x401C}),  // 1e9
    E({0x9502F90000000000, 0x4020}),  // 1e10
    E({0xBA43B74000000000, 0x4023}),  // 1e11
    E({0xE8D4A51000000000, 0x4026}),  // 1e12
    E({0x9184E72A00000000, 0x402A}),  // 1e13
    E({0xB5E620F480000000, 0x402D}),  // 1e14
    E({0xE35FA931A0000000, 0x4030}),  // 1e15
    E({0x8E1BC9BF04000000, 0x4034}),  // 1e16
    E({0xB1A2BC2EC5000000, 0x4037}),  // 1e17
    E({0xDE0B6B3A76400000, 0x403A}),  // 1e18
    E({0x8AC7230489E80000, 0x403E}),  // 1e19
    E({0xAD78EBC5AC620000, 0x4041}),  // 1e20
    E({0xD8D726B7177A8000, 0x4044}),  // 1e21
    E({0x878678326EAC9000, 0x4048}),  // 1e22
    E({0xA968163F0A57B400, 0x404B}),  // 1e23
    E({0xD3C21BCECCEDA100, 0x404E}),  // 1e24
    E({0x84595161401484A0, 0x4052}),  // 1e25
    E({0xA56FA5B99019A5C8, 0x4055}),  // 1e26
    E({0xCECB8F27F4200F3A, 0x4058}),  // 1e27
    E({0x813F3978F8940984, 0x405C}),  // 1e28
    E({0xA18F07D736B90BE5, 0x405F}),  // 1e29
    E({0xC9F2C9CD04674EDF, 0x4062}),  // 1e30
    E({0xFC6F7C4045812296, 0x4065}),  // 1e31
};

constexpr std::array<Extended, 16> kMediumPowersOfTen = {
    E({0x8000000000000000, 0x3FFF}),  // 1e0
    E({0x9DC5ADA82B70B59E, 0x4069}),  // 1e32
    E({0xC2781F49FFCFA6D5, 0x40D3}),  // 1e64
    E({0xEFB3AB16C59B14A3, 0x413D}),  // 1e96
    E({0x93BA47C980E98CE0, 0x41A8}),  // 1e128
    E({0xB616A12B7FE617AA, 0x4212}),  // 1e160
    E({0xE070F78D3927556B, 0x427C}),  // 1e192
    E({0x8A5296FFE33CC930, 0x42E7}),  // 1e224
    E({0xAA7EEBFB9DF9DE8E, 0x4351}),  // 1e256
    E({0xD226FC195C6A2F8C, 0x43BB}),  // 1e288
    E({0x81842F29F2CCE376, 0x4426}),  // 1e320
    E({0x9FA42700DB900AD2, 0x4490}),  // 1e352
    E({0xC4C5E310AEF8AA17, 0x44FA}),  // 1e384
    E({0xF28A9C07E9B09C59, 0x4564}),  // 1e416
    E({0x957A4AE1EBF7F3D4, 0x45CF}),  // 1e448
    E({0xB83ED8DC0795A262, 0x4639}),  // 1e480
};

constexpr std::array<Extended, 10> kLargePowersOfTen = {
    E({0x8000000000000000, 0x3FFF}),  // 1e0
    E({0xE319A0AEA60E91C7, 0x46A3}),  // 1e512
    E({0xC976758681750C17, 0x4D48}),  // 1e1024
    E({0xB2B8353B3993A7E4, 0x53ED}),  // 1e1536
    E({0x9E8B3B5DC53D5DE5, 0x5A92}),  // 1e2048
    E({0x8CA554C020A1F0A6, 0x6137}),  // 1e2560
    E({0xF9895D25D88B5A8B, 0x67DB}),  // 1e3072
    E({0xDD5DC8A2BF27F3F8, 0x6E80}),  // 1e3584
    E({0xC46052028A20979B, 0x7525}),  // 1e4096
    E({0xAE3511626ED559F0, 0x7BCA}),  // 1e4608
};

// Beyond the tables every nonzero value overflows or vanishes; the sign is
// kept.
Extended ScaleBeyondTables(Extended x, int64_t n) {
  if (n < 0) return SignBit(x) ? -Extended() : Extended();
  if (x == Extended()) return x;
  return SignBit(x) ? -Extended::Infinity() : Extended::Infinity();
}

}  // namespace dotacalc
