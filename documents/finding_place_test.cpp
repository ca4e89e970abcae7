#include "documents/finding_place.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zor2 {
namespace {

Finding At(std::string framework, std::string group, std::string file, MessageCode code) {
  return {code,
          std::move(framework),
          std::move(group),
          std::move(file),
          "",
          "",
          "",
          "",
          "",
          "",
          false,
          "",
          nullptr,
          ""};
}

TEST(GroupByFrameworkAndFileTest, GathersEachFileOnceInTheOrderOfItsFirstFinding) {
  // Two documents of a directory can hold the same framework, so findings of
  // one file need not be adjacent; a file of the same name in the other group
  // is another file.
  const std::vector<Finding> findings = {
      At("Geo", "Public", "B.h", MessageCode::kMRTHC),
      At("Doc", "Public", "A.h", MessageCode::kCHBD),
      At("Geo", "Public", "A.h", MessageCode::kFHBD),
      At("Geo", "Protected", "B.h", MessageCode::kLHC),
      At("Geo", "Public", "B.h", MessageCode::kADVHC),
  };
  const std::vector<FrameworkFindings> groups = GroupByFrameworkAndFile(findings);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].framework, "Geo");
  EXPECT_EQ(groups[1].framework, "Doc");
  std::vector<std::string> files;
  for (const FileFindings& file : groups[0].files) {
    files.push_back(file.group + "/" + file.file + ":" + std::to_string(file.findings.size()));
  }
  EXPECT_EQ(files, (std::vector<std::string>{"Public/B.h:2", "Public/A.h:1", "Protected/B.h:1"}));
  EXPECT_EQ(groups[0].files[0].findings[0], &findings[0]);
  EXPECT_EQ(groups[0].files[0].findings[1], &findings[4]);
}

// The places of the C++ rule set are named, sectioned and keyed; the keys of
// the other findings stay what they were, whatever those places hold.
TEST(FindingPlaceTest, NamesSectionsAndKeysThePlacesOfTheCxxRuleSet) {
  Finding enumerator = At("Geo", "Public", "units.h", MessageCode::kEVHC);
  enumerator.enumeration = "Units";
  enumerator.enumerator = "kPoint";
  Finding member = At("Geo", "Public", "units.h", MessageCode::kDMHM);
  member.class_name = "Palette";
  member.data_member = "count";
  EXPECT_EQ(FindingPlace(enumerator).InFile(), "enum Units, enumerator kPoint");
  EXPECT_EQ(FindingPlace(member).InFile(), "class Palette, data member count");
  EXPECT_EQ(FindingPlace(enumerator).Declaration().first, "Enum");
  EXPECT_EQ(FindingPlace(enumerator).Declaration().second, "Units");
  EXPECT_EQ(FindingPlace(member).Declaration().first, "Class");
  EXPECT_EQ(FindingPlace(enumerator).Innermost(), CxxPlace::kEnumerator);
  EXPECT_EQ(NamesOf(CxxPlace::kEnumerator).sarif_kind, "member");

  // A finding outside the rule set has no section of an enumeration of its
  // own, and its whole key leaves such places out.
  Finding classic = At("Geo", "Public", "units.h", MessageCode::kCHBD);
  const std::string key = FindingPlace(classic).Key(PlaceDepth::kWhole);
  classic.enumeration = "Units";
  EXPECT_EQ(FindingPlace(classic).Key(PlaceDepth::kWhole), key);
  EXPECT_EQ(FindingPlace(classic).Declaration().second, "");
  EXPECT_EQ(key, std::string("Geo\0Public\0units.h\0\0\0\0", 22));
}

// Names that run into each other differently make different keys.
TEST(FindingPlaceTest, KeysTellNamesApartWhereverTheyAreCut) {
  Finding first = At("Geo", "Public", "a.h", MessageCode::kMHBDM);
  Finding second = first;
  first.class_name = "AB";
  first.method = "C";
  second.class_name = "A";
  second.method = "BC";
  EXPECT_NE(FindingPlace(first).Key(PlaceDepth::kWhole),
            FindingPlace(second).Key(PlaceDepth::kWhole));
  EXPECT_EQ(FindingPlace(first).Key(PlaceDepth::kFile),
            FindingPlace(second).Key(PlaceDepth::kFile));
  second.signature = "void C()";
  EXPECT_EQ(FindingPlace(second).Method(), "void C()");
}

}  // namespace
}  // namespace zor2
