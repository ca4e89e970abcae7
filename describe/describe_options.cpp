/*
 * Reads zor2describe's command line into DescribeOptions. A CommandLineScan first gathers the
 * items, from argv or from an argument file, and then Scan hands each option and its value to
 * TakeValue. Once scanning ends, the three required options are checked and the values of -std,
 * -default-level and -default-usage are validated. Each problem goes to scan.Fail, and Finish
 * turns what was collected into the status to return, or into nothing when the run may go on.
 */
#include "describe/describe_options.h"

#include <string_view>

namespace zor2::describe {
namespace {

// The usage text, whose last line the log ends.
constexpr std::string_view kUsage =
    "Usage : zor2describe -framework NAME -public DIR [options] -o OUTPUT.xml\n"
    "        zor2describe = ARGUMENT-FILE\n"
    "Options :\n"
    "   -framework NAME     : Framework described\n"
    "   -public DIR         : Directory of the public headers\n"
    "   -protected DIR      : Directory of the protected headers\n"
    "   -I DIR              : Include directory (may be repeated)\n"
    "   -D NAME[=VALUE]     : Macro definition (may be repeated)\n"
    "   -std STANDARD       : Language standard (default: the build's, else c++17)\n"
    "   -p BUILD_DIR        : Take -I, -D and -std from BUILD_DIR/compile_commands.json\n"
    "   -extra-arg ARG      : Hand ARG to clang as it is (may be repeated)\n"
    "   -default-level L1   : @ZOR2Level of headers without the tag (default: L1)\n"
    "   -default-usage U1   : @ZOR2Usage of headers without the tag (default: U2 when\n"
    "                         the header declares a class clients can derive from\n"
    "                         and override, else U1)\n"
    "   -o FILE             : Output file\n"
    "   -h                  : This text";

// Takes `value` for `option` when it is an option that wants a value.
bool TakeValue(std::string_view option, const std::string& value, DescribeOptions* options) {
  // Single-valued options are overwritten, so a repeated one keeps its last value, while -I, -D
  // and -extra-arg append in order.
  if (option == "-framework") {
    options->framework = value;
  } else if (option == "-public") {
    options->public_dir = value;
  } else if (option == "-protected") {
    options->protected_dir = value;
  } else if (option == "-I") {
    options->include_dirs.push_back(value);
  } else if (option == "-D") {
    options->defines.push_back(value);
  } else if (option == "-std") {
    options->standard = value;
  } else if (option == "-p") {
    options->build_dir = value;
  } else if (option == "-extra-arg") {
    options->extra_args.push_back(value);
  } else if (option == "-default-level") {
    options->default_level = value;
  } else if (option == "-default-usage") {
    options->default_usage = value;
  } else if (option == "-o") {
    options->output = value;
  } else {
    // False tells the scan that `option` is not one that takes a value.
    return false;
  }
  return true;
}

// "L" and digits.
bool IsLevel(std::string_view level) {
  // A lone "L" is rejected by the size test. "L12" passes, while "Lx" fails on its first
  // non-digit.
  if (level.size() < 2 || level[0] != 'L') return false;
  for (char c : level.substr(1)) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// "U1" to "U5".
bool IsUsage(std::string_view usage) {
  // Exactly two characters, so "U6" and "U10" both fail.
  return usage.size() == 2 && usage[0] == 'U' && usage[1] >= '1' && usage[1] <= '5';
}

}  // namespace

const ProgramTexts& DescribeProgramTexts() {
  // Built once on first call, so the returned reference stays valid for the whole run.
  static const ProgramTexts texts{"zor2describe", kUsage, kUsage, true, true};
  return texts;
}

bool IsKnownStandard(std::string_view standard) {
  static constexpr std::string_view kVersions[] = {"98", "03", "0x", "11", "1y", "14",
                                                   "1z", "17", "2a", "20", "2b"};
  // Each dialect prefix is tried in turn. For "gnu++17", "c++" does not match, "gnu++" does, and
  // the remaining "17" is found in kVersions. "c++23" fails because "23" is not listed.
  for (std::string_view dialect : {"c++", "gnu++"}) {
    // substr from position 0 never throws; a shorter string is simply compared whole and differs.
    if (standard.substr(0, dialect.size()) != dialect) continue;
    for (std::string_view version : kVersions) {
      if (standard.substr(dialect.size()) == version) return true;
    }
  }
  return false;
}

std::optional<ExitStatus> ReadDescribeCommandLine(int argc, const char* const* argv,
                                                  DescribeOptions* options) {
  CommandLineScan scan(DescribeProgramTexts(), argc, argv);
  // An argument file that cannot be read ends the run here as a usage error.
  if (!scan.ReadItems()) return ExitStatus::kUsageError;
  // The first callback, given a single item, accepts nothing. Scan returns a status only when the
  // run must end now, as for help or version.
  if (std::optional<ExitStatus> help =
          scan.Scan([](const std::string&) { return false; },
                    [options](const std::string& option, const std::string& value) {
                      return TakeValue(option, value, options);
                    })) {
    return help;
  }
  scan.Require({"-framework", "-public", "-o"});
  // Values are only validated when the option was given, since an absent one is filled in later.
  if (options->standard && !IsKnownStandard(*options->standard)) {
    scan.Fail({"-std wants a C++ standard such as c++17, not ", scan.Shown(*options->standard)});
  }
  if (options->default_level && !IsLevel(*options->default_level)) {
    scan.Fail({"-default-level wants L and digits such as L1, not ",
               scan.Shown(*options->default_level)});
  }
  if (options->default_usage && !IsUsage(*options->default_usage)) {
    scan.Fail({"-default-usage wants one of U1 to U5, not ", scan.Shown(*options->default_usage)});
  }
  // Failures are reported by Finish, so every problem found above is reported in one run.
  return scan.Finish();
}

}  // namespace zor2::describe
