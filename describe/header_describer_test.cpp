#include "describe/header_describer.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/test_util.h"

namespace zor2::describe {
namespace {

class DescribeGroupTest : public testing::TempDirTest {
 protected:
  // Describes the headers written so far in the directory, sorted, on two
  // threads.
  GroupOutcome Describe(std::vector<std::string> headers) {
    GroupInput input{"Public", dir_.string(), std::move(headers)};
    CompileSettings settings;
    settings.roots.push_back(input.dir);
    settings.arguments.push_back("-std=c++17");
    ProgressLine progress("test", false);
    return DescribeGroup(input, settings, 2, &progress);
  }

  // "name:Class1,Class2" for each described file, in order.
  static std::vector<std::string> Described(const GroupOutcome& outcome) {
    std::vector<std::string> files;
    for (const FileDescription& file : outcome.group.files) {
      std::string text = file.name + ":";
      for (const ClassDescription& described : file.classes) {
        text += (text.back() == ':' ? "" : ",") + described.name;
      }
      files.push_back(text);
    }
    return files;
  }

  static std::vector<std::string> Failed(const GroupOutcome& outcome) {
    std::vector<std::string> headers;
    for (const HeaderFailure& failure : outcome.failures) headers.push_back(failure.header);
    return headers;
  }
};

TEST_F(DescribeGroupTest, AHeaderWithAnErrorIsLeftOutAndTheOthersKeepTheirOrder) {
  Write("a.h", "#pragma once\nclass A {};\n");
  Write("b.h", "#pragma once\nclass B { Unknown u; };\n");
  Write("c.h", "#pragma once\n#include \"a.h\"\nclass C : public A {};\n");
  const GroupOutcome outcome = Describe({"a.h", "b.h", "c.h"});
  EXPECT_EQ(Described(outcome), (std::vector<std::string>{"a.h:A", "c.h:C"}));
  ASSERT_EQ(Failed(outcome), (std::vector<std::string>{"b.h"}));
  ASSERT_FALSE(outcome.failures[0].diagnostics.empty());
  EXPECT_NE(outcome.failures[0].diagnostics[0].find("b.h:2:"), std::string::npos)
      << outcome.failures[0].diagnostics[0];
}

// A brace left open swallows the headers after it in one unit: each is then
// compiled on its own, starting from what they include from elsewhere.
TEST_F(DescribeGroupTest, ABraceLeftOpenCostsOnlyItsOwnHeader) {
  Write("a.h", "#pragma once\nnamespace broken {\nclass Open {\n");
  Write("b.h", "#pragma once\n#include <vector>\nclass B { std::vector<int> v; };\n");
  Write("c.h", "#pragma once\n#include <vector>\nclass C {};\n");
  const GroupOutcome outcome = Describe({"a.h", "b.h", "c.h"});
  EXPECT_EQ(Described(outcome), (std::vector<std::string>{"b.h:B", "c.h:C"}));
  EXPECT_EQ(Failed(outcome), (std::vector<std::string>{"a.h"}));
}

// Two headers sharing an include guard: the unit leaves the second empty, so
// it is described from a unit of its own.
TEST_F(DescribeGroupTest, AHeaderWhoseGuardWasTakenIsStillDescribed) {
  Write("a.h", "#ifndef GUARD\n#define GUARD\nclass A {};\n#endif\n");
  Write("b.h", "#ifndef GUARD\n#define GUARD\nclass B {};\n#endif\n");
  const GroupOutcome outcome = Describe({"a.h", "b.h"});
  EXPECT_EQ(Described(outcome), (std::vector<std::string>{"a.h:A", "b.h:B"}));
  EXPECT_TRUE(outcome.failures.empty());
}

TEST_F(DescribeGroupTest, APathThatCannotBeIncludedIsAFailureOfItsOwn) {
  Write("a.h", "#pragma once\nclass A {};\n");
  Write("q\"b.h", "#pragma once\nclass B {};\n");
  const GroupOutcome outcome = Describe({"a.h", "q\"b.h"});
  EXPECT_EQ(Described(outcome), (std::vector<std::string>{"a.h:A"}));
  ASSERT_EQ(Failed(outcome), (std::vector<std::string>{"q\"b.h"}));
  EXPECT_EQ(outcome.failures[0].diagnostics,
            (std::vector<std::string>{
                Path("q\"b.h") + ": a path holding a quote or a line end cannot be included"}));
}

// The precompiled header of what the headers include from elsewhere lives in
// a directory of its own, which goes when the group is described.
TEST_F(DescribeGroupTest, LeavesNoTemporaryDirectoryBehind) {
  const std::string tmp = Path("tmp");
  std::filesystem::create_directory(tmp);
  const char* old = getenv("TMPDIR");
  const std::string saved = old != nullptr ? old : "";
  setenv("TMPDIR", tmp.c_str(), 1);
  Write("a.h", "#pragma once\n#include <vector>\nnamespace open {\n");
  Write("b.h", "#pragma once\n#include <vector>\nclass B {};\n");
  const GroupOutcome outcome = Describe({"a.h", "b.h"});
  if (old != nullptr) {
    setenv("TMPDIR", saved.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
  EXPECT_EQ(Described(outcome), (std::vector<std::string>{"b.h:B"}));
  EXPECT_TRUE(std::filesystem::is_empty(tmp));
}

}  // namespace
}  // namespace zor2::describe
