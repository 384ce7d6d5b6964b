// perft DEPTH: the number of move sequences of each length from the opening position, every move
// played through the square click on a private copy of the board and the game state.
#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include "Arguments.h"
#include "Command.h"
#include "Headless.h"

namespace karu::lab {

namespace {

constexpr int kMaxDepth = 60;

// The window of one ply, in the two-player mode, so that no computer move follows a click, and
// with a game running, so that the square click acts. No item square is hidden: intItem stays
// zero, which names no square, so no effect ever fires.
class Ply {
 public:
  Ply() {
    game_.form.Load();
    game_.form.UserSelectOptAite(1);
    game_.form.SetFraSetteiEnabled(false);
  }

  Module1& Module() { return game_.Module(); }
  LiveBoard& Board() { return game_.board; }
  Form1& Window() { return game_.form; }

  void CopyFrom(Ply& parent) {
    game_.board = parent.game_.board;
    static_cast<GameState&>(Module()) = parent.Module();
  }

 private:
  SeededRandom random_{0};
  Headless game_{random_};
};

class Perft {
 public:
  explicit Perft(int maxDepth) {
    for (int ply = 0; ply <= maxDepth; ++ply) plies_.push_back(std::make_unique<Ply>());
    // Black to move in the opening position, with the lists as the turn change fills them.
    Module1& root = plies_[0]->Module();
    root.intTurn = kWhite;
    root.intPass = 0;
    root.ChangeTurn();
  }

  // Sequences of length depth from the node at this ply. A node whose move gave the opponent
  // nothing to play has the opponent's pass as its one move; a game ended by two passes has none.
  std::uint64_t Count(int ply, int depth, bool passPending) {
    if (depth == 0) return 1;
    Module1& m = plies_[ply]->Module();
    if (m.intPass >= 2) return 0;
    if (passPending) return Count(ply, depth - 1, false);

    std::uint64_t total = 0;
    Ply& child = *plies_[ply + 1];
    for (int moveClass = 1; moveClass <= 8; ++moveClass) {
      const std::string& list = m.strCand[moveClass];
      for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
        const auto square = static_cast<std::int16_t>((list[i] - '0') * 10 + (list[i + 1] - '0'));
        child.CopyFrom(*plies_[ply]);
        child.Window().LblMasuClick(square);
        if (!child.Board().HasStone(square)) {
          refused_ = square;
          return total;
        }
        total += Count(ply + 1, depth - 1, child.Module().intPass == 1);
        if (refused_ != 0) return total;
      }
    }
    return total;
  }

  // A listed square that the click refused: the rules contradict themselves.
  std::int16_t Refused() const { return refused_; }

 private:
  std::vector<std::unique_ptr<Ply>> plies_;
  std::int16_t refused_ = 0;
};

}  // namespace

int RunPerft(Arguments args, Io& io) {
  if (args.size() != 1) return BadArguments(io, "perft", "perft takes one depth");
  const std::optional<int> depth = ParseNumber(args[0], 1, kMaxDepth);
  if (!depth) {
    return BadArguments(io, "perft", "the depth must be a whole number from 1 to 60");
  }
  Perft perft(*depth);
  for (int d = 1; d <= *depth; ++d) {
    const std::uint64_t count = perft.Count(0, d, false);
    if (perft.Refused() != 0) {
      io.err << "error: square " << perft.Refused()
             << " is in the candidate lists, but the square click refused it\n";
      return kFault;
    }
    io.out << "depth " << d << ": " << count << '\n' << std::flush;
  }
  return kOk;
}

}  // namespace karu::lab
