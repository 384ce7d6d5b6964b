#pragma once

#include <array>
#include <cstdint>

namespace karu {

// Move class 1..8 of every square number 0..99; 0 for the centre and for numbers that name no
// square.
inline constexpr std::array<std::int8_t, 100> kMoveClass = [] {
  std::array<std::int8_t, 100> classes{};
  auto put = [&classes](int moveClass, std::initializer_list<int> squares) {
    for (int n : squares) classes[n] = static_cast<std::int8_t>(moveClass);
  };
  put(1, {11, 18, 81, 88});
  put(2, {13, 16, 31, 38, 61, 68, 83, 86});
  put(3, {14, 15, 41, 48, 51, 58, 84, 85});
  put(4, {33, 36, 63, 66});
  put(5, {34, 35, 43, 46, 53, 56, 64, 65});
  put(6, {12, 17, 21, 28, 71, 78, 82, 87});
  put(7, {23, 24, 25, 26, 32, 37, 42, 47, 52, 57, 62, 67, 73, 74, 75, 76});
  put(8, {22, 27, 72, 77});
  return classes;
}();

inline int MoveClassOf(int n) { return n >= 0 && n < 100 ? kMoveClass[n] : 0; }

}  // namespace karu
