#include "ArenaGame.h"

#include <algorithm>

#include "ui/HeadlessWindow.h"

namespace karu::lab {

namespace {

class ChoiceRecorder : public ChoiceObserver {
 public:
  explicit ChoiceRecorder(ChoiceTimes& times) : times_(times) {}
  void Chose(int level, std::chrono::nanoseconds took) override { times_.Add(level, took); }

 private:
  ChoiceTimes& times_;
};

int StonesOnBoard(const LiveBoard& board) {
  return static_cast<int>(std::count_if(kAllSquares.begin(), kAllSquares.end(),
                                        [&board](int n) { return board.HasStone(n); }));
}

}  // namespace

void ChoiceTimes::Add(int level, std::chrono::nanoseconds took) {
  if (level < 1 || level > 5) return;
  byLevel[level].Add(took);
}

void ChoiceTimes::Merge(const ChoiceTimes& other) {
  for (int level = 1; level <= 5; ++level) byLevel[level].Merge(other.byLevel[level]);
}

std::uint64_t GameSeed(std::uint64_t seed, std::uint64_t index) {
  // SplitMix64 over the run's seed stepped by the game's number: neighbouring games get unrelated
  // seeds.
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL * (index + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::optional<FinalCounts> PlayArenaGame(const ArenaSetup& setup, std::uint64_t index,
                                         ChoiceTimes& times, std::string& fault) {
  SeededRandom random(GameSeed(setup.seed, index));
  HeadlessWindow game(random);
  Form1& form = game.form;
  Module1& m = game.Module();
  LiveBoard& board = game.board;

  form.Load();
  form.UserSelectOptAite(0);
  form.UserSelectOptCPU(0);
  form.UserSelectCboCPU(setup.blackLevel - 1);
  for (int item = 1; item <= 3; ++item) form.UserSelectCboItem(item, setup.items[item - 1]);
  ChoiceRecorder recorder(times);
  m.SetChoiceObserver(&recorder);

  // The computer opens for black; every click afterwards returns when white is to move or the
  // game is over.
  form.UserClickStart();
  for (;;) {
    if (m.GameOver()) break;
    if (m.intTurn != kWhite) {
      fault = "black is to move, but the computer did not play";
      return std::nullopt;
    }
    const int before = StonesOnBoard(board);
    const auto start = std::chrono::steady_clock::now();
    m.RunLevel(setup.whiteLevel - 1);
    times.Add(setup.whiteLevel, std::chrono::steady_clock::now() - start);
    const std::int16_t square = m.intPos;
    form.LblMasuClick(square);
    if (StonesOnBoard(board) == before) {
      fault = "level " + std::to_string(setup.whiteLevel) + " chose square " +
              std::to_string(square) + " for white, which the square click refused";
      return std::nullopt;
    }
  }
  return FinalCounts{board.ReadCount(kBlack), board.ReadCount(kWhite)};
}

}  // namespace karu::lab
