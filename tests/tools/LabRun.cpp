// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LabRun.h"

#include <sstream>
#include <string_view>

#include "Command.h"
#include "Input.h"

namespace karu::lab::test {

LabResult RunLab(const std::vector<std::string>& args, const std::string& input) {
  const std::vector<std::string_view> views(args.begin(), args.end());
  StringSource in(input);
  std::ostringstream out;
  std::ostringstream err;
  Io io{in, out, err, false};
  LabResult result;
  result.status = Dispatch(views, io);
  result.out = out.str();
  result.err = err.str();
  return result;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace karu::lab::test
