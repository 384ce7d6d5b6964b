// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace karu::lab::test {

struct LabResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the tool in this process, as "karunedora-lab ARGS < input" would, on a stderr that is no
// terminal.
LabResult RunLab(const std::vector<std::string>& args, const std::string& input = "");
// The same, with an input that can be read only once, as from a pipe.
LabResult RunLabOnce(const std::vector<std::string>& args, const std::string& input);

// The lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text);

}  // namespace karu::lab::test
