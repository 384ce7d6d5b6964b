// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The built tool as a separate process, on inputs and outputs that only a real file descriptor
// gives: a pipe, a regular file, a directory, /dev/zero, /dev/full.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "LabRun.h"

namespace karu::lab::test {
namespace {

// Peak memory the tool may reach on any input: its own size and fixed buffers, nothing that
// grows with the input.
constexpr long kMaxPeakKb = 32 * 1024;
// How far a long script may take the peak beyond that of a short one.
constexpr long kMaxGrowthKb = 16 * 1024;
#if defined(__SANITIZE_ADDRESS__)
// The sanitizers run the tool some twenty times slower, and their allocator holds freed memory
// back for a while: fewer lines, and the bound is the growth alone.
constexpr int kRounds = 25000;
#else
// Two million lines: the whole script held would take some 200 MB.
constexpr int kRounds = 500000;
#endif

struct Child {
  pid_t pid = -1;
  int errPipe = -1;
};

struct Finished {
  int status = -1;
  long peakKb = 0;
  std::string err;
};

// A file of this process's own: ctest runs the tests of this file side by side.
std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + "karu-lab-" + std::to_string(getpid()) + "-" + name;
}

// Starts the tool with stdin and stdout on the given descriptors; stderr goes to a pipe. With a
// file size limit, a write that would pass it fails as on a full disk (EFBIG).
Child Start(const std::vector<std::string>& args, int in, int out,
            rlim_t fileSizeLimit = RLIM_INFINITY) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return {};
  std::vector<char*> argv;
  std::string program = KARU_LAB_TOOL;
  argv.push_back(program.data());
  std::vector<std::string> copies(args);
  for (std::string& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(pipeEnds[1], STDERR_FILENO);
    close(pipeEnds[0]);
    if (fileSizeLimit != RLIM_INFINITY) {
      const rlimit limit{fileSizeLimit, fileSizeLimit};
      setrlimit(RLIMIT_FSIZE, &limit);
      // The write fails with EFBIG instead of the signal's end.
      signal(SIGXFSZ, SIG_IGN);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipeEnds[1]);
  return {pid, pipeEnds[0]};
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t count; (count = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, count);
  return text;
}

Finished Wait(const Child& child) {
  Finished finished;
  finished.err = ReadAll(child.errPipe);
  close(child.errPipe);
  int status = 0;
  rusage usage{};
  if (wait4(child.pid, &status, 0, &usage) == child.pid) {
    finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    finished.peakKb = usage.ru_maxrss;
  }
  return finished;
}

// Waits for the tool to end by itself, for `seconds` at most; one still running then is killed
// (status 128 + SIGKILL).
Finished WaitWithin(const Child& child, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  siginfo_t info{};
  while (std::chrono::steady_clock::now() < deadline) {
    info.si_pid = 0;
    if (waitid(P_PID, static_cast<id_t>(child.pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
        info.si_pid == child.pid) {
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (info.si_pid != child.pid) kill(child.pid, SIGKILL);
  return Wait(child);
}

// Writes `text` over and over into the pipe's end until nobody reads it, then closes it.
std::thread EndlessWriter(int fd, std::string text) {
  return std::thread([fd, text = std::move(text)] {
    std::string many;
    while (many.size() < 65536) many += text;
    for (;;) {
      const ssize_t count = write(fd, many.data(), many.size());
      if (count <= 0) break;
    }
    close(fd);
  });
}

// Runs the tool to its end with stdin from `in` and stdout to `outPath`.
Finished RunOn(const std::vector<std::string>& args, int in, const char* outPath = "/dev/null") {
  const int out = open(outPath, O_WRONLY | O_CLOEXEC);
  const Finished finished = Wait(Start(args, in, out));
  close(out);
  return finished;
}

Finished RunOnText(const std::vector<std::string>& args, const std::string& input,
                   const char* outPath) {
  const std::string path = TempPath("lab-input.txt");
  std::ofstream(path) << input;
  const int in = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const Finished finished = RunOn(args, in, outPath);
  close(in);
  unlink(path.c_str());
  return finished;
}

std::string FileText(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The status line of a running process: "VmHWM:" and the like, in kB.
long StatusKb(pid_t pid, const std::string& key) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(key)) return std::stol(line.substr(key.size()));
  }
  return -1;
}

long BytesRead(pid_t pid) {
  std::ifstream io("/proc/" + std::to_string(pid) + "/io");
  for (std::string line; std::getline(io, line);) {
    if (line.starts_with("rchar:")) return std::stol(line.substr(6));
  }
  return -1;
}

TEST(LabProcess, AScriptOfMillionsOfLinesRunsInBoundedMemoryFromAFileAndFromAPipe) {
  std::string script;
  for (int i = 0; i < kRounds; ++i) {
    script += i % 1000 == 0 ? "start\nclick 34\nshow\nretry\n" : "start\nclick 34\n# r\nretry\n";
  }
  const std::string fromFile = TempPath("lab-file.out");
  const std::string fromPipe = TempPath("lab-pipe.out");
  std::ofstream(fromFile).close();
  std::ofstream(fromPipe).close();
  const long shortPeakKb =
      RunOnText({"replay", "--seed", "5"}, script.substr(0, 4000), "/dev/null").peakKb;
  const Finished file = RunOnText({"replay", "--seed", "5"}, script, fromFile.c_str());
  EXPECT_EQ(file.status, 0) << file.err;
  EXPECT_EQ(file.err, "");
  EXPECT_LT(file.peakKb, shortPeakKb + kMaxGrowthKb) << "a short script's peak: " << shortPeakKb;

  // From a pipe the output waits until the end, in a temporary file: the same output.
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
  const int out = open(fromPipe.c_str(), O_WRONLY | O_CLOEXEC);
  const Child child = Start({"replay", "--seed", "5"}, ends[0], out);
  close(ends[0]);
  close(out);
  std::thread writer([&] {
    for (std::size_t at = 0; at < script.size();) {
      const ssize_t count = write(ends[1], script.data() + at, script.size() - at);
      if (count <= 0) break;
      at += static_cast<std::size_t>(count);
    }
    close(ends[1]);
  });
  const Finished piped = Wait(child);
  writer.join();
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(piped.err, "");
  EXPECT_LT(piped.peakKb, shortPeakKb + kMaxGrowthKb) << "a short script's peak: " << shortPeakKb;
  const std::string shown = FileText(fromFile);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), (kRounds + 999) / 1000 * 14);
  EXPECT_TRUE(FileText(fromPipe) == shown);
  unlink(fromFile.c_str());
  unlink(fromPipe.c_str());
}

// An endless script from a pipe has its output held from its first draw on: the hold ends the
// run at once, with one message and status 4, when it passes its bound and when the temporary
// file cannot grow (a full disk; here a file size limit).
TEST(LabProcess, HeldOutputPastItsBoundOrTheDisksEndsTheRunAtOnce) {
  struct Case {
    std::vector<std::string> args;
    rlim_t fileSizeLimit;
    std::string line;
    std::string err;
  };
  const Case cases[] = {
      {{"replay", "--seed", "1", "--hold", "1"},
       RLIM_INFINITY,
       "show",
       "more than 1 MiB of output to hold back until the script is read (--hold); a script in "
       "a file is read twice and holds nothing back\n"},
      {{"replay", "--seed", "1"},
       256 * 1024,
       "show",
       "error: cannot hold the output back until the script is read: File too large\n"},
      // Too long to run, each line is one message, and those are held as well.
      {{"replay", "--seed", "1", "--hold", "1"},
       RLIM_INFINITY,
       std::string(65537, 's'),
       "more than 1 MiB of output to hold back until the script is read (--hold); a script in "
       "a file is read twice and holds nothing back\n"},
  };
  for (const Case& c : cases) {
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const auto previous = signal(SIGPIPE, SIG_IGN);
    const Child child = Start(c.args, ends[0], null, c.fileSizeLimit);
    close(ends[0]);
    close(null);
    ASSERT_EQ(write(ends[1], "start\n", 6), 6);
    std::thread writer = EndlessWriter(ends[1], c.line + '\n');
    const Finished finished = WaitWithin(child, 60);
    writer.join();
    signal(SIGPIPE, previous);
    EXPECT_EQ(finished.status, 4) << c.err << finished.err;
    EXPECT_TRUE(finished.err.ends_with(c.err) && Lines(finished.err).size() == 1) << finished.err;
  }
}

// With SIGPIPE ignored a progress line to a pipe that nobody reads fails with EPIPE: the storm
// ends there, not a billion events later.
TEST(LabProcess, AStormEndsAtItsFirstProgressLineThatCannotBeWritten) {
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
  close(ends[0]);
  const int null = open("/dev/null", O_RDONLY | O_CLOEXEC);
  const auto previous = signal(SIGPIPE, SIG_IGN);
  const Child child = Start(
      {"storm", "--events", "1000000000", "--progress", "1000", "--seed", "1"}, null, ends[1]);
  signal(SIGPIPE, previous);
  close(null);
  close(ends[1]);
  const Finished finished = WaitWithin(child, 60);
  EXPECT_EQ(finished.status, 4);
  EXPECT_EQ(finished.err, "karunedora-lab: writing standard output: Broken pipe\n");
}

TEST(LabProcess, AnEndlessLineIsAnsweredAtOnceAndReadInBoundedMemory) {
  const std::vector<std::string> commands[] = {{"replay"}, {"choose", "1"}};
  for (const std::vector<std::string>& args : commands) {
    const int zero = open("/dev/zero", O_RDONLY | O_CLOEXEC);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const Child child = Start(args, zero, null);
    close(zero);
    close(null);
    // The message comes while the line goes on.
    std::string err;
    char byte = 0;
    while (err.find('\n') == std::string::npos && read(child.errPipe, &byte, 1) == 1) err += byte;
    EXPECT_EQ(
        err, "error: line 1: the line is longer than 65536 bytes: \"" +
                 [] {
                   std::string zeros;
                   for (int i = 0; i < 40; ++i) zeros += "\\x00";
                   return zeros;
                 }() +
                 "\"...\n")
        << args[0];
    // A quarter of a gigabyte later, memory has not grown with it.
    while (BytesRead(child.pid) >= 0 && BytesRead(child.pid) < (256L << 20)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const long peakKb = StatusKb(child.pid, "VmHWM:");
    EXPECT_GT(peakKb, 0) << args[0];
    EXPECT_LT(peakKb, kMaxPeakKb) << args[0];
    kill(child.pid, SIGKILL);
    const Finished finished = Wait(child);
    EXPECT_EQ(finished.status, 128 + SIGKILL) << args[0] << ": it ended by itself";
    EXPECT_EQ(finished.err, "") << args[0];
  }
}

TEST(LabProcess, ADirectoryAsInputIsAReadError) {
  const std::vector<std::string> commands[] = {{"replay"}, {"choose", "1"}};
  for (const std::vector<std::string>& args : commands) {
    const int folder = open(::testing::TempDir().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    const Finished finished = RunOn(args, folder);
    close(folder);
    EXPECT_EQ(finished.status, 4) << args[0];
    EXPECT_EQ(finished.err, "error: reading standard input: Is a directory\n") << args[0];
  }
}

TEST(LabProcess, EveryCommandReportsAFullOutputDevice) {
  std::string position(64, '.');
  position.replace(27, 2, "XO");
  position.replace(35, 2, "OX");
  struct Case {
    std::vector<std::string> args;
    std::string input;
  };
  const Case cases[] = {
      {{"help"}, ""},
      {{"perft", "3"}, ""},
      {{"choose", "1", "--seed", "1"}, position + " 1\n"},
      {{"arena", "--black", "1", "--white", "1", "--games", "2", "--jobs", "1"}, ""},
      {{"replay", "--seed", "1"}, "show\n"},
      {{"storm", "--events", "200", "--seed", "1"}, ""},
  };
  for (const Case& c : cases) {
    const Finished finished = RunOnText(c.args, c.input, "/dev/full");
    EXPECT_EQ(finished.status, 4) << c.args[0];
    EXPECT_EQ(finished.err, "karunedora-lab: writing standard output: No space left on device\n")
        << c.args[0];
    // The same command with somewhere to write succeeds.
    EXPECT_EQ(RunOnText(c.args, c.input, "/dev/null").status, 0) << c.args[0];
  }
}

}  // namespace
}  // namespace karu::lab::test
