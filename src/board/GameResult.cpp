#include "board/Module1.h"
#include "board/Texts.h"

namespace karu {

void Module1::JudgeGame() {
  const bool over =
      intPass >= 2 || board_.ReadCount(kWhite) + board_.ReadCount(kBlack) >= 64;
  if (over) {
    if (board_.ReadCount(kWhite) < board_.ReadCount(kBlack)) {
      board_.ShowMessage(text::kBlackWins, kBlackColour);
    } else if (board_.ReadCount(kWhite) > board_.ReadCount(kBlack)) {
      board_.ShowMessage(text::kWhiteWins, kWhiteColour);
    } else {
      board_.ShowMessage(text::kDraw, kPromptColour);
    }
  }
  if (board_.ReadCount(kBlack) == 0) board_.ShowMessage(text::kWhitePerfect, kWhiteColour);
  if (board_.ReadCount(kWhite) == 0) board_.ShowMessage(text::kBlackPerfect, kBlackColour);
}

}  // namespace karu
