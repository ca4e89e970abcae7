/*
 * Tests CompareCxxClasses on pairs of hand-written "Class" documents. Findings parses each text,
 * builds a ClassPair from the two roots and their method lists, and runs the rules into a
 * collector. It prints each finding as one line, so every expectation is a single string showing
 * the code, the member and both compared values.
 */
#include "rules/cxx_class_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "rules/method_lists.h"
#include "tests/test_util.h"

namespace zor2 {
namespace {

// The findings CompareCxxClasses makes of two classes, one per line: the
// code, then the values compared.
std::string Findings(const std::string& reference, const std::string& checked) {
  const auto reference_class = testing::Parse(reference);
  const auto checked_class = testing::Parse(checked);
  // The CxxClassPair stays default, because CompareCxxClasses reads the traits from the class
  // elements themselves.
  const ClassPair classes{reference_class->root(),
                          checked_class->root(),
                          ReadClassMethods(reference_class->root()),
                          ReadClassMethods(checked_class->root()),
                          {}};
  FindingCollector collector(nullptr, nullptr, false);
  std::unique_ptr<xml::OutputElement> holder;
  ReportMirror report(&holder, "Class", &collector);
  CompareCxxClasses(classes, report);
  std::string text;
  for (const Finding& finding : collector.findings()) {
    // data_member is empty for class-wide findings, giving lines such as "VTHC [...]". Field
    // findings carry the member's name, as in "DMHM x[...]".
    text += std::string(MessageTypeOf(finding.code).id) + " " + finding.data_member + "[" +
            finding.reference_value + "|" + finding.checked_value + "]\n";
  }
  return text;
}

std::string Virtual(const std::string& name, const std::string& qualifiers,
                    const std::string& more = "") {
  // Every generated method is public, returns void and takes no argument, so its VirtualKey
  // differs only by name and qualifiers. `more` adds raw attributes such as Inherited.
  return "<Method Name=\"" + name + "\" Access=\"Public\" Signature=\"virtual void " + name +
         "()\" Qualifiers=\"" + qualifiers + "\"" + more + "/>";
}

// Clients that only call through a pointer keep working when a virtual
// function is appended; clients that derive do not. Overrides and inherited
// functions have no entry of their own.
TEST(CxxClassRulesTest, VirtualTablesGrowOnlyWhereClientsCannotDerive) {
  const std::string a = Virtual("A", "virtual");
  const std::string b = Virtual("B", "virtual");
  const std::string reference = "<Class Traits=\"polymorphic\">" + a + b + "</Class>";
  // The class is not derivable. C is appended, and D, an override, has no entry of its own, so the
  // table only grew at its end and nothing is reported.
  EXPECT_EQ(Findings(reference, "<Class Traits=\"polymorphic\">" + a + b + Virtual("C", "virtual") +
                                    Virtual("D", "virtual override") + "</Class>"),
            "");
  // Swapping A and B is a move: the count is the same, but the keys differ at index 0.
  EXPECT_EQ(Findings(reference, "<Class Traits=\"polymorphic\">" + b + a + "</Class>"),
            "VTHC [virtual void A()\nvirtual void B()|virtual void B()\nvirtual void A()]\n");
  EXPECT_EQ(Findings(reference, "<Class Traits=\"polymorphic\">" + a + "</Class>"),
            "VTHC [virtual void A()\nvirtual void B()|virtual void A()]\n");
  const std::string derivable = "<Class Traits=\"polymorphic derivable\">" + a + b;
  // The class is derivable. The inherited C and the override D are not introduced here, so the
  // counts stay equal.
  EXPECT_EQ(
      Findings(derivable + "</Class>", derivable + Virtual("C", "virtual", " Inherited=\"Y\"") +
                                           Virtual("D", "virtual override") + "</Class>"),
      "");
  // For a derivable class, one more introduced function gives VTHC, which lists all three checked
  // signatures.
  EXPECT_EQ(Findings(derivable + "</Class>", derivable + Virtual("C", "virtual") + "</Class>"),
            "VTHC [virtual void A()\nvirtual void B()|virtual void A()\nvirtual void B()\n"
            "virtual void C()]\n");
}

// Only the classes whose size clients see have a layout to keep: its size,
// its public and protected data members (a private one may move), its bases.
TEST(CxxClassRulesTest, LayoutsOfClassesClientsCreateOrDeriveFrom) {
  const std::string fields =
      "<Field Name=\"x\" Type=\"int\" Access=\"Public\" BitOffset=\"0\"/>"
      "<Field Name=\"f\" Type=\"int\" Access=\"Protected\" BitOffset=\"32\" BitWidth=\"3\"/>"
      "<Field Name=\"p\" Type=\"int\" Access=\"Private\" BitOffset=\"64\"/>";
  const std::string moved =
      "<Field Name=\"p\" Type=\"int\" Access=\"Private\" BitOffset=\"0\"/>"
      "<Field Name=\"x\" Type=\"int\" Access=\"Public\" BitOffset=\"32\"/>"
      "<Field Name=\"f\" Type=\"int\" Access=\"Protected\" BitOffset=\"67\" BitWidth=\"3\"/>";
  const std::string base = "<Base Type=\"B\" Access=\"Public\"/>";
  // The class is creatable. Its size and alignment changed and its base became virtual. x moved
  // from bit 0 to 32 (byte 0 to byte 4), and f from 32 to 67, which is not a whole byte. p is
  // private, so its move is not reported.
  EXPECT_EQ(
      Findings("<Class Traits=\"creatable\" Size=\"12\" Align=\"4\">" + base + fields + "</Class>",
               "<Class Traits=\"creatable\" Size=\"16\" Align=\"8\">" + moved +
                   "<Base Type=\"B\" Access=\"Public\" Virtual=\"Y\"/></Class>"),
      "CSHC [12 bytes, aligned on 4|16 bytes, aligned on 8]\n"
      "BCHC [Public B|Public virtual B]\n"
      "DMHM x[byte 0|byte 4]\n"
      "DMHM f[byte 4|bit 67]\n");
  // A polymorphic-only class has no layout and no static members, so even a size change yields
  // nothing.
  EXPECT_EQ(Findings("<Class Traits=\"polymorphic\" Size=\"12\">" + fields + "</Class>",
                     "<Class Traits=\"polymorphic\" Size=\"16\">" + moved + "</Class>"),
            "");
  // A derivable class became final, giving CBF. Then x's type change and f's narrowing from
  // Protected to Private are both DMHC, and their offsets are not compared.
  EXPECT_EQ(Findings("<Class Traits=\"derivable\">" + fields + "</Class>",
                     "<Class Traits=\"derivable final\">"
                     "<Field Name=\"x\" Type=\"long\" Access=\"Public\" BitOffset=\"0\"/>"
                     "<Field Name=\"f\" Type=\"int\" Access=\"Private\" BitOffset=\"32\" "
                     "BitWidth=\"3\"/></Class>"),
            "CBF [derivable|derivable final]\n"
            "DMHC x[Public int x|Public long x]\n"
            "DMHC f[Protected int f : 3|Private int f : 3]\n");
  // Without traits on a side, nothing is compared.
  EXPECT_EQ(Findings("<Class Size=\"4\"/>", "<Class Traits=\"creatable\" Size=\"8\"/>"), "");
}

}  // namespace
}  // namespace zor2
