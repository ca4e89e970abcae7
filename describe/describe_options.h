#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tools/exit_status.h"
#include "platform/tools/program_shell.h"

namespace zor2::describe {

// What a run is asked to describe, as read from the command line.
struct DescribeOptions {
  std::string framework;
  std::string public_dir;
  std::optional<std::string> protected_dir;
  std::vector<std::string> include_dirs;     // -I, in order
  std::vector<std::string> defines;          // -D NAME or NAME=VALUE, in order
  std::optional<std::string> standard;       // -std; else the build's, else c++17
  std::optional<std::string> build_dir;      // -p: where compile_commands.json is
  std::vector<std::string> extra_args;       // -extra-arg, handed to clang last, in order
  std::optional<std::string> default_level;  // for headers without @ZOR2Level (else L1)
  std::optional<std::string> default_usage;  // for headers without @ZOR2Usage
  std::string output;
};

// zor2describe's name and usage text (which "-h" shows too) for the program
// shell.
const ProgramTexts& DescribeProgramTexts();

// Whether clang knows `standard` as a C++ language standard ("c++17", "gnu++20").
bool IsKnownStandard(std::string_view standard);

// Reads the program's arguments (`argv[0]` is the program name), or the items
// of the argument file named by the two arguments "=" and a path. Fills
// `options` and returns nothing when the run may go on; otherwise returns the
// status to end with, having written the usage errors and the usage text to
// standard error (or, for "-h" and "--help", the usage text to standard
// output; for "--version", the program's name and release).
std::optional<ExitStatus> ReadDescribeCommandLine(int argc, const char* const* argv,
                                                  DescribeOptions* options);

}  // namespace zor2::describe
