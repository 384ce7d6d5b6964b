// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "support/Game.h"
#include "support/ShownTexts.h"

namespace karu::test {
namespace {

TEST(ShownTexts, EveryMessageShowsOnTheLineInItsSituation) {
  for (const shown::Message& message : shown::Messages()) {
    Game game;
    message.setUp(game.form);
    // The first events processed after the click are those of the item's pause.
    std::string duringPause;
    game.pump.pending.push_back([&] { duringPause = game.board.MessageText(); });
    if (message.square != 0) game.form.UserClickSquare(message.square);
    EXPECT_EQ(message.duringPause ? duringPause : game.board.MessageText(), message.text)
        << message.name;
  }
}

}  // namespace
}  // namespace karu::test
