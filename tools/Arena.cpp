// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// arena: whole games of one level against another, shared among worker threads.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <iomanip>
#include <limits>
#include <mutex>
#include <ostream>
#include <thread>
#include <vector>

#include "ArenaGame.h"
#include "Arguments.h"
#include "Command.h"
#include "Ranges.h"

namespace karu::lab {

namespace {

// Parses the options into one ArenaOptions, plays the games on a set of threads and prints a
// report of results and timings. The workers share the options, which none of them changes, and a
// few atomics that hand out game numbers, track progress and signal a stop. Each worker fills a
// Tally of its own, so counting needs no lock, and RunArena merges the tallies once all threads
// are joined. A fault in a game replaces the report with an error line.
struct Tally {
  std::uint64_t blackWins = 0;
  std::uint64_t whiteWins = 0;
  std::uint64_t draws = 0;
  std::uint64_t blackStones = 0;
  std::uint64_t whiteStones = 0;
  ChoiceTimes times;
  // The lowest game number that went wrong, so the report does not depend on the threads.
  std::uint64_t faultGame = std::numeric_limits<std::uint64_t>::max();
  std::string fault;

  void Count(const FinalCounts& counts) {
    if (counts.black > counts.white) {
      ++blackWins;
    } else if (counts.white > counts.black) {
      ++whiteWins;
    } else {
      ++draws;
    }
    // Summed in 64 bits because a run may have 1000000000 games: at up to 64 stones each that is
    // 64000000000, beyond a 32-bit count.
    blackStones += static_cast<std::uint64_t>(counts.black);
    whiteStones += static_cast<std::uint64_t>(counts.white);
  }

  void Merge(const Tally& other) {
    blackWins += other.blackWins;
    whiteWins += other.whiteWins;
    draws += other.draws;
    blackStones += other.blackStones;
    whiteStones += other.whiteStones;
    times.Merge(other.times);
    // A tally without a fault carries the largest possible number, so it can't displace a real
    // fault; the text has to move together with its number.
    if (other.faultGame < faultGame) {
      faultGame = other.faultGame;
      fault = other.fault;
    }
  }
};

struct ArenaOptions {
  ArenaSetup setup;
  std::uint64_t games = 1000;
  unsigned jobs = 1;
};

std::optional<std::array<int, 3>> ParseItems(std::string_view text) {
  std::array<int, 3> items{};
  for (int i = 0; i < 3; ++i) {
    const std::size_t comma = text.find(',');
    if ((i < 2) == (comma == std::string_view::npos)) return std::nullopt;
    const std::optional<int> kind = ParseNumber(text.substr(0, comma), 0, kTopItemKind);
    if (!kind) return std::nullopt;
    items[i] = *kind;
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  }
  return items;
}

// Empty, with the answer to bad arguments already given, when the arguments are wrong.
std::optional<ArenaOptions> ParseArenaOptions(Arguments args, Io& io, int& status) {
  auto bad = [&io, &status](std::string_view reason) {
    status = BadArguments(io, "arena", reason);
    return std::nullopt;
  };
  std::string error;
  const std::optional<SplitArguments> split =
      Split(args, {"--black", "--white", "--games", "--items", "--seed", "--jobs"}, error);
  if (!split) return bad(error);
  if (!split->positionals.empty()) return bad("arena takes only options");

  ArenaOptions options;
  const std::optional<std::string_view> black = split->Option("--black");
  const std::optional<std::string_view> white = split->Option("--white");
  if (!black || !white) return bad("arena needs --black and --white");
  const std::optional<int> blackLevel = ParseNumber(*black, 1, kTopLevel);
  const std::optional<int> whiteLevel = ParseNumber(*white, 1, kTopLevel);
  if (!blackLevel || !whiteLevel) return bad("a level is a number from " + LevelSpan(" to "));
  options.setup.blackLevel = *blackLevel;
  options.setup.whiteLevel = *whiteLevel;

  if (const auto games = split->Option("--games")) {
    const auto parsed = ParseNumber<std::uint64_t>(*games, 1, 1'000'000'000);
    if (!parsed) return bad("--games is a number from 1 to 1000000000");
    options.games = *parsed;
  }
  if (const auto items = split->Option("--items")) {
    const auto parsed = ParseItems(*items);
    if (!parsed)
      return bad("--items is three kind list indices " + ItemKindSpan("-") + ", as A,B,C");
    options.setup.items = *parsed;
  }
  const std::optional<std::uint64_t> seed = SeedOption(*split);
  if (!seed) return bad("the seed must be a decimal number");
  options.setup.seed = *seed;

  options.jobs = std::max(1U, std::thread::hardware_concurrency());
  if (const auto jobs = split->Option("--jobs")) {
    const auto parsed = ParseNumber<unsigned>(*jobs, 1, 1024);
    if (!parsed) return bad("--jobs is a number from 1 to 1024");
    options.jobs = *parsed;
  }
  return options;
}

void WriteReport(std::ostream& out, const ArenaOptions& options, const Tally& tally,
                 double seconds) {
  const ArenaSetup& setup = options.setup;
  const auto games = static_cast<double>(options.games);
  out << "games: " << options.games << '\n'
      << "black level: " << setup.blackLevel << '\n'
      << "white level: " << setup.whiteLevel << '\n'
      << "items: " << setup.items[0] << ',' << setup.items[1] << ',' << setup.items[2] << '\n'
      << "seed: " << setup.seed << '\n'
      << "black wins: " << tally.blackWins << '\n'
      << "white wins: " << tally.whiteWins << '\n'
      << "draws: " << tally.draws << '\n'
      << std::fixed << std::setprecision(2)
      << "mean black count: " << static_cast<double>(tally.blackStones) / games << '\n'
      << "mean white count: " << static_cast<double>(tally.whiteStones) / games << '\n';
  for (int level = 1; level <= kTopLevel; ++level) {
    if (level != setup.blackLevel && level != setup.whiteLevel) continue;
    const TimeHistogram& times = tally.times.byLevel[level];
    out << "level " << level << " choices: " << times.Count() << '\n';
    if (times.Count() == 0) continue;
    out << "level " << level << " choice median us: " << times.MedianNanoseconds() / 1000 << '\n'
        << "level " << level
        << " choice max us: " << static_cast<double>(times.Max().count()) / 1000 << '\n';
  }
  out << "jobs: " << options.jobs << '\n'
      << std::setprecision(3) << "seconds: " << seconds << '\n'
      << std::setprecision(1) << "games per second: " << games / seconds << '\n';
  out.unsetf(std::ios::floatfield);
}

}  // namespace

int RunArena(Arguments args, Io& io) {
  int status = kOk;
  const std::optional<ArenaOptions> parsed = ParseArenaOptions(args, io, status);
  if (!parsed) return status;
  const ArenaOptions& options = *parsed;
  // A thread beyond the number of games would have nothing to play. Both numbers are at least 1,
  // so there is a worker and max_element below gets a non-empty range.
  const unsigned jobs = static_cast<unsigned>(std::min<std::uint64_t>(options.jobs, options.games));

  std::vector<Tally> tallies(jobs);
  std::atomic<std::uint64_t> next{0};
  std::atomic<std::uint64_t> done{0};
  // Starts at the full count rather than being raised by the threads, so the progress loop can't
  // see 0 before they have begun.
  std::atomic<unsigned> running{jobs};
  std::atomic<bool> stop{false};
  using Clock = std::chrono::steady_clock;
  std::vector<Clock::time_point> finished(jobs);

  const Clock::time_point start = Clock::now();
  std::vector<std::thread> workers;
  for (unsigned job = 0; job < jobs; ++job) {
    workers.emplace_back([&, job] {
      Tally& tally = tallies[job];
      // Each number goes to one worker. With 3 games and 2 workers, 0, 1 and 2 are played, and the
      // 3 and 4 drawn next end the two loops. Since stop is tested before drawing, a number once
      // drawn is still played.
      for (std::uint64_t game; !stop && (game = next++) < options.games;) {
        std::string fault;
        const std::optional<FinalCounts> counts =
            PlayArenaGame(options.setup, game, tally.times, fault);
        // Numbers are drawn in rising order, so the games below this one are already drawn and
        // still run to their end after stop is set. If one of them fails too, Merge prefers it,
        // which makes the reported game the same for any number of threads.
        if (!counts) {
          tally.faultGame = game;
          tally.fault = fault;
          stop = true;
          break;
        }
        tally.Count(*counts);
        ++done;
      }
      finished[job] = Clock::now();
      --running;
    });
  }
  if (io.errIsTerminal) {
    while (running > 0) {
      io.err << "\rarena: " << done << '/' << options.games << " games" << std::flush;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    io.err << "\r\x1b[K" << std::flush;
  }
  // The joins make the workers' writes to tallies and finished visible here, which is why both are
  // read only afterwards. Destroying a thread that was not joined would end the program.
  for (std::thread& worker : workers) worker.join();

  Tally total;
  for (const Tally& tally : tallies) total.Merge(tally);
  if (!total.fault.empty()) {
    io.err << "error: game " << total.faultGame << ": " << total.fault << '\n';
    return kFault;
  }
  // The end is the last worker's own time stamp, so the progress loop's 100 ms sleep does not
  // lengthen the measured run.
  const Clock::time_point end = *std::max_element(finished.begin(), finished.end());
  const double seconds = std::chrono::duration<double>(end - start).count();
  WriteReport(io.out, options, total, seconds);
  return kOk;
}

}  // namespace karu::lab
