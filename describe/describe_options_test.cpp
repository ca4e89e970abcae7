/*
 * Tests ReadDescribeCommandLine by running it on argument lists with the program name put in
 * front. Standard output and standard error are captured around the call, and the returned status,
 * the filled options and both texts are compared with what is expected. The cases cover option
 * order and repetition, defaults, help and version handling, and argument files read from a
 * temporary directory.
 */
#include "describe/describe_options.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/tools/version.h"
#include "tests/test_util.h"

namespace zor2::describe {
namespace {

struct Outcome {
  std::optional<ExitStatus> status;
  DescribeOptions options;
  std::string out;
  std::string err;
};

Outcome Read(std::vector<const char*> arguments) {
  // ReadDescribeCommandLine treats argv[0] as the program name, so each case lists only the real
  // arguments.
  arguments.insert(arguments.begin(), "zor2describe");
  Outcome outcome;
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  outcome.status = ReadDescribeCommandLine(static_cast<int>(arguments.size()), arguments.data(),
                                           &outcome.options);
  // Both streams are collected after the call, so the help and version text and the error messages
  // can each be checked on its own stream.
  outcome.out = ::testing::internal::GetCapturedStdout();
  outcome.err = ::testing::internal::GetCapturedStderr();
  return outcome;
}

// The usage text as written, ended.
std::string Usage() {
  // The usage text has no trailing newline of its own, so one is added to match what is written.
  return std::string(DescribeProgramTexts().usage) + "\n";
}

TEST(ReadDescribeCommandLine, FillsEveryOptionInAnyOrder) {
  const Outcome outcome = Read({"-o",
                                "out.xml",
                                "-I",
                                "inc1",
                                "-D",
                                "A=1",
                                "-public",
                                "old",
                                "-framework",
                                "Geo",
                                "-protected",
                                "prot",
                                "-I",
                                "inc2",
                                "-D",
                                "B",
                                "-std",
                                "c++20",
                                "-default-level",
                                "L1",
                                "-default-usage",
                                "U3",
                                "-public",
                                "pub"});
  ASSERT_FALSE(outcome.status.has_value()) << outcome.err;
  const DescribeOptions& options = outcome.options;
  EXPECT_EQ(options.framework, "Geo");
  // -public is given twice, "old" then "pub"; -I and -D must keep the order in which they were
  // given.
  EXPECT_EQ(options.public_dir, "pub");  // a later occurrence wins
  EXPECT_EQ(options.protected_dir, "prot");
  EXPECT_EQ(options.include_dirs, (std::vector<std::string>{"inc1", "inc2"}));
  EXPECT_EQ(options.defines, (std::vector<std::string>{"A=1", "B"}));
  EXPECT_EQ(options.standard, "c++20");
  EXPECT_EQ(options.default_level, "L1");
  EXPECT_EQ(options.default_usage, "U3");
  EXPECT_EQ(options.output, "out.xml");
  EXPECT_EQ(outcome.err, "");
}

TEST(ReadDescribeCommandLine, DefaultsWhenOnlyTheRequiredOptionsAreGiven) {
  const Outcome outcome = Read({"-framework", "F", "-public", "p", "-o", "o.xml"});
  ASSERT_FALSE(outcome.status.has_value());
  // With only the required options, every optional field stays empty, so later defaults can tell
  // "not given" apart.
  EXPECT_FALSE(outcome.options.standard || outcome.options.protected_dir ||
               outcome.options.default_level || outcome.options.default_usage ||
               outcome.options.build_dir);
}

TEST(ReadDescribeCommandLine, HelpWinsUnlessTakenAsAValue) {
  // "-h" still wins after the unknown "-x" and with "-public" lacking its value: help goes to
  // standard output, the status is kDone, and "-x" is still reported on standard error.
  const Outcome help = Read({"-x", "-h", "-public"});
  EXPECT_EQ(help.status, ExitStatus::kDone);
  EXPECT_EQ(help.out, Usage());
  EXPECT_EQ(help.err, "zor2describe: Unknown option or missing arguments -x\n");

  // Here "-h" follows "-framework" and so is consumed as its value rather than as help.
  const Outcome value = Read({"-framework", "-h", "-public", "p", "-o", "o.xml"});
  EXPECT_FALSE(value.status.has_value());
  EXPECT_EQ(value.options.framework, "-h");
}

TEST(ReadDescribeCommandLine, LongFormsForHelpAndVersion) {
  const Outcome help = Read({"--help"});
  EXPECT_EQ(help.status, ExitStatus::kDone);
  EXPECT_EQ(help.out, Usage());

  // --version ends the run with kDone even though required options are missing and "-public" has
  // no value, and nothing is written to standard error.
  const Outcome version = Read({"-o", "o.xml", "--version", "-public"});
  EXPECT_EQ(version.status, ExitStatus::kDone);
  EXPECT_EQ(version.out, std::string("zor2describe ") + kVersion + "\n");
  EXPECT_EQ(version.err, "");

  // Only the long forms: a near miss is an unknown option.
  const Outcome near_miss = Read({"-version"});
  EXPECT_EQ(near_miss.status, ExitStatus::kUsageError);
}

class ArgumentFileTest : public testing::TempDirTest {};

TEST_F(ArgumentFileTest, ItemsComeFromTheFile) {
  // Double quotes keep blanks inside one item, and items may span several lines of the file.
  const std::string path =
      Write("args", "-framework \"My Framework\"\n-public pub -o out.xml -I \"dir with blanks\"\n");
  const Outcome outcome = Read({"=", path.c_str()});
  ASSERT_FALSE(outcome.status.has_value()) << outcome.err;
  EXPECT_EQ(outcome.options.framework, "My Framework");
  EXPECT_EQ(outcome.options.include_dirs, (std::vector<std::string>{"dir with blanks"}));
}

TEST_F(ArgumentFileTest, UnreadableFileIsAUsageErrorWithoutTheUsageText) {
  const std::string path = Path("missing");
  const Outcome outcome = Read({"=", path.c_str()});
  EXPECT_EQ(outcome.status, ExitStatus::kUsageError);
  // Only the read error is written, without the usage text that other usage errors carry.
  EXPECT_EQ(outcome.err,
            "zor2describe: unable to read file " + path + ": No such file or directory\n");
}

}  // namespace
}  // namespace zor2::describe
