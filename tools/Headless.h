#pragma once

#include "board/Clock.h"
#include "board/LiveBoard.h"
#include "board/Random.h"
#include "ui/Form1.h"

namespace karu::lab {

// The whole game without a window and with instant pauses: nothing ever arrives during a
// pause, so a chain of moves runs to its end at once.
struct Headless {
  explicit Headless(RandomSource& random) : form(board, random, clock, pump) {}
  Headless(const Headless&) = delete;
  Headless& operator=(const Headless&) = delete;

  Module1& Module() { return form.Module(); }

  InstantClock clock;
  NullPump pump;
  LiveBoard board;
  Form1 form;
};

}  // namespace karu::lab
