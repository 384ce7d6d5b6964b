// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The choose command's position reader: a line it accepts is exactly a position written back
// the same way, with stones on the centre squares; one it refuses has its reason. Then choose
// itself over the whole input answers each position it accepts with a legal square of the side
// to move, or "pass" exactly when that side has none, and each other line with an error.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Check.h"
#include "Command.h"
#include "Input.h"
#include "PositionLine.h"
#include "ReferenceRules.h"

namespace karu::fuzz {

namespace {

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void TestOneInput(const std::string& bytes) {
  const std::vector<std::string_view> lines = Lines(bytes);
  std::vector<std::optional<lab::PositionLine>> accepted;
  for (std::string_view line : lines) {
    std::string error;
    std::optional<lab::PositionLine> position =
        line.size() <= lab::kMaxLineBytes ? lab::ParsePositionLine(line, error) : std::nullopt;
    if (position) {
      Require(error.empty(), "an accepted position with a reason to refuse it");
      const std::string back =
          position->position.Rows("") + " " + std::to_string(static_cast<int>(position->side));
      Require(back == line, "the position read is not the line: " + back);
      for (int n : {44, 45, 54, 55}) {
        Require(position->position[n] != Stone::kEmpty, "an empty centre square accepted");
      }
    } else if (line.size() <= lab::kMaxLineBytes) {
      Require(!error.empty(), "a refused position without a reason");
    }
    accepted.push_back(position);
  }

  // Levels 1 and 2 choose apart; 3 to 5 fall back to 2.
  for (std::string_view level : {"1", "2"}) {
    lab::StringSource in(bytes);
    std::ostringstream out;
    std::ostringstream err;
    lab::Io io{in, out, err};
    const std::string_view args[] = {level, "--seed", "31"};
    const int status = lab::RunChoose(args, io);
    const std::vector<std::string> answers = Split(out.str());
    const std::vector<std::string> errors = Split(err.str());
    std::size_t answer = 0;
    std::size_t refused = 0;
    for (std::size_t i = 0; i < accepted.size(); ++i) {
      const std::string number = std::to_string(i + 1);
      if (!accepted[i]) {
        Require(
            refused < errors.size() && errors[refused].starts_with("error: line " + number + ": "),
            "line " + number + " is refused without its error line");
        ++refused;
        continue;
      }
      Require(answer < answers.size(), "position " + number + " is not answered");
      const std::string& said = answers[answer++];
      const std::vector<int> legal =
          storm::LegalSquares(accepted[i]->position, static_cast<int>(accepted[i]->side));
      if (legal.empty()) {
        Require(said == "pass",
                "position " + number + " has no legal square, not \"" + said + "\"");
      } else {
        Require(said.find_first_not_of("0123456789") == std::string::npos && !said.empty() &&
                    std::find(legal.begin(), legal.end(), std::stoi(said)) != legal.end(),
                "position " + number + " answered with " + said + ", not a legal square");
      }
    }
    Require(answer == answers.size(), "more answers than positions");
    Require(refused == errors.size(), "more error lines than refused lines");
    Require(status == (refused > 0 ? lab::kBadInput : lab::kOk),
            "status " + std::to_string(status) + " with " + std::to_string(refused) + " refused");
  }
}

}  // namespace

}  // namespace karu::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  karu::fuzz::TestOneInput(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
