// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// replay [--seed S] [--hold MIB]: a game script run against the window as it opens, with instant
// pauses.
//
// A draws line anywhere in a script makes every draw of the run come from the draws lines, so
// the source of the draws must be known before the first draw. A script that can be read twice
// is first read through for a draws line and then run; memory stays bounded either way. One that
// can be read only once runs at once: up to its first draw nothing depends on the source. From
// there it runs on the seeded source, as a script without draws lines does, and holds its output
// back (HeldOutput: in a temporary file when it is long) until the script's end shows that it
// stands; a draws line after that first draw means the run ended there, out of draws, and the
// held output is dropped. Both ways the output is the same as if the script had been read whole
// first. What is held is bounded (--hold): an endless script from a pipe would fill the disk.
#include <cstring>
#include <functional>
#include <ostream>
#include <string>

#include "Arguments.h"
#include "Command.h"
#include "Input.h"
#include "Output.h"
#include "ReplayScript.h"
#include "WindowText.h"
#include "ui/HeadlessWindow.h"

namespace karu::lab {

namespace {

using Kind = ScriptLine::Kind;

// Raised by the scripted source when the game asks for a draw that the script has not given; it
// unwinds the move in progress, and the run ends there.
struct OutOfDraws {};
// Raised when what must wait cannot be kept: the temporary file failed with `error`.
struct KeepFailed {
  int error;
};

// The run's random source: the seeded one for a script without draws lines, the draws lines'
// values otherwise. Until the first draw it may stay unknown which one it is.
class ReplayRandom : public RandomSource {
 public:
  enum class Source { kUnknown, kSeeded, kScripted };

  // `onGuess` is told when the first draw comes while the source is unknown: the seeded source
  // answers it, on the guess that no draws line follows.
  ReplayRandom(std::uint64_t seed, Source source, std::function<void()> onGuess)
      : seeded_(seed), source_(source), onGuess_(std::move(onGuess)) {}

  double Rnd() override {
    if (source_ == Source::kScripted) {
      double value = 0;
      if (queue_.Pop(value)) return value;
      if (queue_.Error() != 0) throw KeepFailed{queue_.Error()};
      throw OutOfDraws{};
    }
    if (source_ == Source::kUnknown) {
      source_ = Source::kSeeded;
      guessed_ = true;
      onGuess_();
    }
    return seeded_.Rnd();
  }
  void Randomize() override {}

  // A draws line reached by the run. False when it shows the guess wrong: the run had ended at
  // the first draw, out of draws.
  bool Draws(const std::vector<double>& values) {
    if (source_ == Source::kUnknown) source_ = Source::kScripted;
    if (source_ != Source::kScripted) return !guessed_;
    for (double value : values) {
      if (!queue_.Push(value)) throw KeepFailed{queue_.Error()};
    }
    return true;
  }

  bool Guessed() const { return guessed_; }

 private:
  SeededRandom seeded_;
  Source source_;
  bool guessed_ = false;
  std::function<void()> onGuess_;
  DrawQueue queue_;
};

// False when a draws line shows that the run had ended out of draws.
bool RunLine(const ScriptLine& line, HeadlessWindow& game, ReplayRandom& random,
             std::ostream& out) {
  Form1& form = game.form;
  switch (line.kind) {
    case Kind::kSkip:
    case Kind::kError:
      break;
    case Kind::kOpponent:
      form.UserSelectOptAite(line.values[0]);
      break;
    case Kind::kSide:
      form.UserSelectOptCPU(line.values[0]);
      break;
    case Kind::kLevel:
      form.UserSelectCboCPU(line.values[0]);
      break;
    case Kind::kItems:
      for (int item = 1; item <= 3; ++item) form.UserSelectCboItem(item, line.values[item - 1]);
      break;
    case Kind::kDraws:
      return random.Draws(line.draws);
    case Kind::kStart:
      form.UserClickStart();
      break;
    case Kind::kRetry:
      form.UserClickRetry();
      break;
    case Kind::kClick:
      form.LblMasuClick(static_cast<std::int16_t>(line.values[0]));
      break;
    case Kind::kShow:
      WriteWindow(out, form);
      break;
  }
  return true;
}

bool IsDrawsLine(std::string_view text) {
  return text.starts_with("draws ") && ParseScriptLine(text).kind == Kind::kDraws;
}

// Reads the script through for a draws line and goes back to its start. Empty when it cannot be
// read twice; the read error's errno value in `error` when it could not be read.
std::optional<ReplayRandom::Source> ScanForDraws(LineReader& reader, int& error) {
  if (!reader.Rewind()) return std::nullopt;
  bool scripted = false;
  for (InputLine line = reader.Next(); line.kind != InputLine::Kind::kEnd && !scripted;
       line = reader.Next()) {
    if (line.kind == InputLine::Kind::kReadError) {
      error = line.error;
      return std::nullopt;
    }
    scripted = line.kind == InputLine::Kind::kLine && IsDrawsLine(line.text);
  }
  if (!reader.Rewind()) return std::nullopt;
  return scripted ? ReplayRandom::Source::kScripted : ReplayRandom::Source::kSeeded;
}

// The most output held back by default, in MiB: far more than any game prints, well short of
// filling a disk.
constexpr std::uint64_t kDefaultHoldMib = 1024;
constexpr std::uint64_t kMaxHoldMib = std::uint64_t{1} << 30;

std::string KeepFailedMessage(int error) {
  return "error: cannot hold the output back until the script is read: " +
         std::string(std::strerror(error)) + '\n';
}

}  // namespace

int RunReplay(Arguments args, Io& io) {
  std::string error;
  const std::optional<SplitArguments> split = Split(args, {"--seed", "--hold"}, error);
  if (!split) return BadArguments(io, "replay", error);
  if (!split->positionals.empty()) {
    return BadArguments(io, "replay", "replay reads its script from standard input");
  }
  const std::optional<std::uint64_t> seed = SeedOption(*split);
  if (!seed) return BadArguments(io, "replay", "the seed must be a decimal number");
  std::uint64_t holdMib = kDefaultHoldMib;
  if (const auto hold = split->Option("--hold")) {
    const auto value = ParseNumber<std::uint64_t>(*hold, 1, kMaxHoldMib);
    if (!value) return BadArguments(io, "replay", "--hold takes a whole number of MiB from 1");
    holdMib = *value;
  }

  LineReader reader(io.in);
  int readError = 0;
  const std::optional<ReplayRandom::Source> known = ScanForDraws(reader, readError);
  if (readError != 0) {
    io.err << "error: " << ReadErrorMessage(readError) << '\n';
    return kIoError;
  }

  // Where the output goes: straight out, or held back from a guessed first draw on.
  HeldOutput heldOut;
  HeldOutput heldErr;
  std::ostream heldOutStream(&heldOut);
  std::ostream heldErrStream(&heldErr);
  std::ostream* out = &io.out;
  std::ostream* err = &io.err;
  // The line running, from 1; the line of the guessed first draw.
  std::uint64_t running = 1;
  std::uint64_t guessLine = 0;
  ReplayRandom random(*seed, known.value_or(ReplayRandom::Source::kUnknown), [&] {
    guessLine = running;
    out = &heldOutStream;
    err = &heldErrStream;
  });
  HeadlessWindow game(random);
  // What is held cannot be kept: the run ends at once, as nothing more it prints could stand.
  auto heldFailed = [&]() -> std::optional<int> {
    const int failed = heldOut.Error() != 0 ? heldOut.Error() : heldErr.Error();
    if (failed != 0) {
      io.out.flush();
      io.err << KeepFailedMessage(failed);
      return kIoError;
    }
    if (heldOut.Size() + heldErr.Size() > holdMib << 20) {
      io.out.flush();
      io.err << "error: line " << running << ": more than " << holdMib
             << " MiB of output to hold back until the script is read (--hold); a script in a "
                "file is read twice and holds nothing back\n";
      return kIoError;
    }
    return std::nullopt;
  };
  auto outOfDraws = [&io](std::uint64_t line) {
    io.out.flush();
    io.err << "error: line " << line << ": out of draws\n";
    return kOutOfDraws;
  };

  int status = kOk;
  try {
    game.form.Load();
    for (InputLine line = reader.Next(); line.kind != InputLine::Kind::kEnd; line = reader.Next()) {
      if (line.kind == InputLine::Kind::kReadError) {
        // Held output may stand on a guess that the rest of the script would have refuted.
        io.out.flush();
        io.err << "error: " << ReadErrorMessage(line.error) << '\n';
        return kIoError;
      }
      // What the lines before this one held, bad lines' messages included.
      if (const std::optional<int> failed = heldFailed()) return *failed;
      running = line.number;
      if (line.kind == InputLine::Kind::kTooLong) {
        *err << "error: line " << running << ": " << TooLongMessage(line.text) << '\n';
        status = kBadInput;
        continue;
      }
      const ScriptLine script = ParseScriptLine(line.text);
      if (script.kind == Kind::kError) {
        *err << "error: line " << running << ": " << script.error << '\n';
        status = kBadInput;
      }
      if (!RunLine(script, game, random, *out)) return outOfDraws(guessLine);
      // Nobody reads the rest.
      if (!io.out) return kIoError;
    }
  } catch (const OutOfDraws&) {
    return outOfDraws(running);
  } catch (const KeepFailed& failed) {
    io.out.flush();
    io.err << KeepFailedMessage(failed.error);
    return kIoError;
  }
  if (random.Guessed() && (!heldOut.Release(io.out) || !heldErr.Release(io.err))) {
    io.out.flush();
    io.err << KeepFailedMessage(heldOut.Error() != 0 ? heldOut.Error() : heldErr.Error());
    return kIoError;
  }
  return status;
}

}  // namespace karu::lab
