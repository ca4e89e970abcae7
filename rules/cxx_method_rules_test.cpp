#include "rules/cxx_method_rules.h"

#include <gtest/gtest.h>

#include "rules/cxx_facts.h"
#include "rules/method_lists.h"
#include "tests/test_util.h"

namespace zor2 {
namespace {

// A method is narrowed when the checked class has it, by name and argument
// types, with a narrower access: its twin with its own signature first, a
// private one included; a wider access is no narrowing.
TEST(CxxMethodRulesTest, FindsTheMethodWhoseAccessNarrowed) {
  const auto reference = testing::Parse(
      "<Class>"
      "<Method Name=\"Get\" Access=\"Public\" Signature=\"int Get() const\"/>"
      "<Method Name=\"Set\" Access=\"Protected\" Signature=\"void Set(int)\"><Arg Type=\"int\"/>"
      "</Method>"
      "<Method Name=\"Grow\" Access=\"Protected\" Signature=\"void Grow()\"/>"
      "<Method Name=\"Gone\" Access=\"Public\" Signature=\"void Gone()\"/>"
      "</Class>");
  const auto checked = testing::Parse(
      "<Class>"
      "<Method Name=\"Get\" Access=\"Protected\" Signature=\"int Get()\"/>"
      "<Method Name=\"Get\" Access=\"Private\" Signature=\"int Get() const\"/>"
      "<Method Name=\"Set\" Access=\"Private\" Signature=\"void Set(int)\"><Arg Type=\"int\"/>"
      "</Method>"
      "<Method Name=\"Grow\" Access=\"Public\" Signature=\"void Grow()\"/>"
      "<Method Name=\"Gone\" Access=\"Public\" Signature=\"void Gone(int)\"><Arg Type=\"int\"/>"
      "</Method>"
      "</Class>");
  const std::vector<MethodRecord> reference_methods = ReadClassMethods(reference->root());
  const std::vector<MethodRecord> checked_methods = ReadClassMethods(checked->root());
  NarrowedAccessFinder finder(checked_methods);
  EXPECT_EQ(finder.Find(reference_methods[0]), &checked_methods[1]);
  EXPECT_EQ(finder.Find(reference_methods[1]), &checked_methods[2]);
  EXPECT_EQ(finder.Find(reference_methods[2]), nullptr);
  EXPECT_EQ(finder.Find(reference_methods[3]), nullptr);
}

// Qualifiers are compared only when both sides describe them, and only
// those a call depends on make MQHC; explicit and final have rules of their
// own, and final only counts where clients derive.
TEST(CxxMethodRulesTest, ComparesTheQualifiersBothSidesDescribe) {
  const auto reference = testing::Parse(
      "<Class>"
      "<Method Name=\"A\" Access=\"Public\" Signature=\"a\" Qualifiers=\"const\"/>"
      "<Method Name=\"B\" Access=\"Public\" Signature=\"b\" Qualifiers=\"virtual\"/>"
      "<Method Name=\"C\" Access=\"Public\" Signature=\"c\"/>"
      "</Class>");
  const auto checked = testing::Parse(
      "<Class>"
      "<Method Name=\"A\" Access=\"Public\" Signature=\"a\" Qualifiers=\"explicit\"/>"
      "<Method Name=\"B\" Access=\"Public\" Signature=\"b\" Qualifiers=\"virtual pure final\"/>"
      "<Method Name=\"C\" Access=\"Public\" Signature=\"c\" Qualifiers=\"static\"/>"
      "</Class>");
  const std::vector<MethodRecord> m = ReadClassMethods(reference->root());
  const std::vector<MethodRecord> n = ReadClassMethods(checked->root());
  auto codes = [&](size_t i, const CxxClassPair& pair) {
    xml::OutputElement root("R");
    ReportMirror report(&root);
    ReportMirror method(report, "Method");
    CompareQualifiers(m[i], n[i], pair, method);
    return testing::Shape(root);
  };
  CxxClassPair derivable{true, kTraitDerivable};
  CxxClassPair sealed{true, kTraitCreatable};
  CxxClassPair unknown{false, kTraitDerivable};
  EXPECT_NE(codes(0, derivable).find("ID=\"MQHC\""), std::string::npos);
  EXPECT_NE(codes(0, derivable).find("ID=\"CBE\""), std::string::npos);
  EXPECT_EQ(codes(1, derivable).find("MQHC"), std::string::npos);
  EXPECT_NE(codes(1, derivable).find("ID=\"VMBF\""), std::string::npos);
  EXPECT_EQ(codes(1, sealed), "<R/>");
  EXPECT_EQ(codes(2, derivable), "<R/>");
  EXPECT_EQ(codes(0, unknown), "<R/>");
}

}  // namespace
}  // namespace zor2
