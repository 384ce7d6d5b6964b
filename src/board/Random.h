// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace karu {

// Uniform draws in [0, 1) that can be re-seeded from the clock.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Never 1.0: 53 random bits scaled into [0, 1).
  virtual double Rnd() = 0;
  virtual void Randomize() = 0;
};

// 53 high bits of a 64-bit draw, so every value is exact and below 1.
inline double UnitFromBits(std::uint64_t bits) {
  return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

// The game's own source. A re-seed mixes the clock into the engine's state rather than replacing
// it, so two re-seeds within one clock tick still give different draws.
class ClockRandom : public RandomSource {
 public:
  // Reads of a clock that counts ticks; the default is the steady clock in nanoseconds.
  using Ticks = std::function<std::uint64_t()>;

  explicit ClockRandom(Ticks ticks = SteadyTicks);
  double Rnd() override { return UnitFromBits(engine_()); }
  void Randomize() override;

  static std::uint64_t SteadyTicks();

 private:
  Ticks ticks_;
  std::mt19937_64 engine_;
};

// Repeatable draws for tests and tools: re-seeding changes nothing.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  double Rnd() override { return UnitFromBits(engine_()); }
  void Randomize() override {}

 private:
  std::mt19937_64 engine_;
};

// Hands out given values in order; re-seeding takes none. When the values run out it tells the
// owner, which may end the run, and otherwise answers 0.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<double> values = {}, std::function<void()> onDry = nullptr)
      : values_(std::move(values)), onDry_(std::move(onDry)) {}
  double Rnd() override;
  void Randomize() override { ++reseeds_; }

  void Append(double value) { values_.push_back(value); }
  std::size_t Remaining() const { return values_.size() - next_; }
  std::size_t Drawn() const { return next_; }
  int Reseeds() const { return reseeds_; }

 private:
  std::vector<double> values_;
  std::size_t next_ = 0;
  int reseeds_ = 0;
  std::function<void()> onDry_;
};

}  // namespace karu
