// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LabRun.h"

#include <sstream>
#include <string_view>

#include "Command.h"
#include "Input.h"

namespace karu::lab::test {

namespace {

// A pipe's answer to a second reading.
class OnceSource : public StringSource {
 public:
  using StringSource::StringSource;
  // Refusing the rewind is the only difference from StringSource, so a test can give the same text
  // either way and compare.
  bool Rewind() override { return false; }
};

LabResult Run(const std::vector<std::string>& args, ByteSource& in) {
  // The views point into the strings of args without copying them, so args must stay alive and
  // unchanged until Dispatch returns.
  const std::vector<std::string_view> views(args.begin(), args.end());
  std::ostringstream out;
  std::ostringstream err;
  Io io{in, out, err, false};
  LabResult result;
  result.status = Dispatch(views, io);
  // Both streams are read after Dispatch returns, so what was written before a failing status is
  // kept as well.
  result.out = out.str();
  result.err = err.str();
  return result;
}

}  // namespace

LabResult RunLab(const std::vector<std::string>& args, const std::string& input) {
  StringSource in(input);
  return Run(args, in);
}

LabResult RunLabOnce(const std::vector<std::string>& args, const std::string& input) {
  OnceSource in(input);
  return Run(args, in);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace karu::lab::test
