#include "platform/tools/program_shell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zor2 {
namespace {

struct Scanned {
  std::optional<ExitStatus> status;
  std::vector<std::string> flags;
  std::vector<std::string> values;  // option=value
  std::string out;
  std::string err;
};

// Scans `arguments` (after the program name "prog") with "-f" as a flag and
// "-v" and "-w" wanting values, requiring "-v".
Scanned Scan(const ProgramTexts& texts, std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "prog");
  Scanned scanned;
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  CommandLineScan scan(texts, static_cast<int>(arguments.size()), arguments.data());
  if (!scan.ReadItems()) {
    scanned.status = ExitStatus::kUsageError;
  } else {
    scanned.status = scan.Scan(
        [&](const std::string& option) {
          if (option != "-f") return false;
          scanned.flags.push_back(option);
          return true;
        },
        [&](const std::string& option, const std::string& value) {
          if (option != "-v" && option != "-w") return false;
          scanned.values.push_back(option + "=" + value);
          return true;
        });
    if (!scanned.status) {
      scan.Require({"-v"});
      scanned.status = scan.Finish();
    }
  }
  scanned.out = ::testing::internal::GetCapturedStdout();
  scanned.err = ::testing::internal::GetCapturedStderr();
  return scanned;
}

const ProgramTexts kEscaping{"prog", "help\ntext", "usage", true, true};
const ProgramTexts kWhole{"prog", "help", "usage", false, false};

TEST(CommandLineScanTest, TakesFlagsAndValuesAndReportsEachFaultBeforeTheUsage) {
  const Scanned fine = Scan(kEscaping, {"-f", "-v", "-f", "-w", "x"});
  EXPECT_FALSE(fine.status.has_value()) << fine.err;
  EXPECT_EQ(fine.flags, (std::vector<std::string>{"-f"}));
  EXPECT_EQ(fine.values, (std::vector<std::string>{"-v=-f", "-w=x"}));

  // An unknown option does not stop the scan; a value missing at the end is
  // an unknown option too; the required option comes last.
  const Scanned faults = Scan(kEscaping, {"-x", "-f", "-w"});
  EXPECT_EQ(faults.status, ExitStatus::kUsageError);
  EXPECT_EQ(faults.err,
            "prog: Unknown option or missing arguments -x\n"
            "prog: Unknown option or missing arguments -w\n"
            "prog: Option -v missing\n"
            "usage\n");
  EXPECT_EQ(faults.out, "");
}

TEST(CommandLineScanTest, AStrayWordEndsTheScan) {
  const Scanned stray = Scan(kEscaping, {"word", "-h"});
  EXPECT_EQ(stray.status, ExitStatus::kUsageError);
  EXPECT_EQ(stray.err, "prog: unexpected token [word]\nprog: Option -v missing\nusage\n");
  EXPECT_EQ(stray.out, "");
}

TEST(CommandLineScanTest, HelpAndVersionEndTheRunDone) {
  const Scanned help = Scan(kEscaping, {"-x", "--help", "-v"});
  EXPECT_EQ(help.status, ExitStatus::kDone);
  EXPECT_EQ(help.out, "help\ntext\n");
  EXPECT_EQ(help.err, "prog: Unknown option or missing arguments -x\n");

  const Scanned version = Scan(kEscaping, {"--version"});
  EXPECT_EQ(version.status, ExitStatus::kDone);
  EXPECT_EQ(version.out.substr(0, 5), "prog ");
}

// Whichever way a program shows its items, a control character in one either
// reaches the line whole or escaped, never both ways in one program.
TEST(CommandLineScanTest, ItemsAreShownAsTheProgramChooses) {
  const std::string rest = "prog: Option -v missing\nusage\n";
  EXPECT_EQ(Scan(kEscaping, {"-\x01\n"}).err,
            "prog: Unknown option or missing arguments -\\x01\\n\n" + rest);
  EXPECT_EQ(Scan(kWhole, {"-\x01\n"}).err,
            "prog: Unknown option or missing arguments -\x01\n\n" + rest);
}

}  // namespace
}  // namespace zor2
