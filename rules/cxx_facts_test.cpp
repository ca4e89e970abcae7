#include "rules/cxx_facts.h"

#include <gtest/gtest.h>

#include "rules/method_lists.h"
#include "tests/test_util.h"

namespace zor2 {
namespace {

// Words are read whatever their order and written in the documents' order;
// a word the reader does not know is passed over, not taken for another.
TEST(CxxFactsTest, ReadsAndWritesQualifierWords) {
  const unsigned bits = QualifierBits("const virtual && bogus");
  EXPECT_EQ(bits, kQualifierVirtual | kQualifierConst | kQualifierRvalueRef);
  EXPECT_EQ(QualifierWords(bits), "virtual const &&");
  EXPECT_EQ(QualifierBits(""), 0u);
  EXPECT_EQ(QualifierBits("&"), unsigned{kQualifierLvalueRef});
  EXPECT_EQ(QualifierWords(kCallQualifiers & QualifierBits("virtual pure override final")),
            "virtual");
  EXPECT_EQ(TraitBits("final polymorphic creatable"),
            kTraitFinal | kTraitPolymorphic | kTraitCreatable);
  EXPECT_EQ(AccessRank("Public"), 2);
  EXPECT_EQ(AccessRank("Private"), 0);
  EXPECT_EQ(AccessRank("public"), -1);
  EXPECT_EQ(AccessRank(nullptr), -1);
}

// A document describes the C++ facts when one of its files says so.
TEST(CxxFactsTest, TellsDocumentsThatDescribeTheFacts) {
  const auto with = testing::Parse(
      "<W><Framework><Interfaces Name=\"Public\"><File/><File Facts=\"C++\"/></Interfaces>"
      "</Framework></W>");
  const auto without = testing::Parse(
      "<W><Framework><Interfaces><File Facts=\"C\"/></Interfaces></Framework>"
      "<File Facts=\"C++\"/></W>");
  EXPECT_TRUE(DocumentDescribesCxxFacts(with->root()));
  EXPECT_FALSE(DocumentDescribesCxxFacts(without->root()));
}

// Overriders share the key of the function they override: name, argument
// types and cv and ref qualifiers; the arguments of a private function, which
// the thirteen rules do not read, count as well.
TEST(CxxFactsTest, KeysVirtualFunctionsByWhatOverridersShare) {
  const auto document = testing::Parse(
      "<Class>"
      "<Method Name=\"F\" Access=\"Private\" Signature=\"s\" Qualifiers=\"virtual const\">"
      "<Arg Type=\"int\"/></Method>"
      "<Method Name=\"F\" Access=\"Public\" Signature=\"t\" Qualifiers=\"virtual override const\">"
      "<Arg Type=\"int\"/></Method>"
      "<Method Name=\"F\" Access=\"Public\" Signature=\"u\" Qualifiers=\"virtual\">"
      "<Arg Type=\"int\"/></Method>"
      "<Method Name=\"F\" Access=\"Public\" Signature=\"v\" Qualifiers=\"virtual const\">"
      "<Arg Type=\"long\"/></Method>"
      "</Class>");
  const std::vector<MethodRecord> methods = ReadClassMethods(document->root());
  ASSERT_EQ(methods.size(), 4u);
  EXPECT_TRUE(methods[0].args.empty());
  const CxxMethod hook = ReadCxxMethod(methods[0]);
  ASSERT_EQ(hook.record.args.size(), 1u);
  EXPECT_EQ(VirtualKey(hook), VirtualKey(ReadCxxMethod(methods[1])));
  EXPECT_NE(VirtualKey(hook), VirtualKey(ReadCxxMethod(methods[2])));
  EXPECT_NE(VirtualKey(hook), VirtualKey(ReadCxxMethod(methods[3])));
}

}  // namespace
}  // namespace zor2
