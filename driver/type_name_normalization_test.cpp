/*
 * Checks NormalizeTypeNames through a helper that turns a declined rewrite into the marker
 * "<unchanged>". The cases cover each C long spelling becoming its portable name, long double
 * surviving even when written as its portable name, rewrites inside larger values, and near misses
 * that must stay as they are.
 */
#include "driver/type_name_normalization.h"

#include <gtest/gtest.h>

#include "tests/test_util.h"

namespace zor2 {

namespace {

// Yields the rewritten text, or "<unchanged>" when the rewrite reports no change, so an untouched
// value can be told apart from one rewritten to the same text.
std::string Normalized(std::string_view value) {
  return testing::Rewritten(NormalizeTypeNames, value);
}

}  // namespace

TEST(NormalizeTypeNamesTest, RewritesEachLongSpelling) {
  EXPECT_EQ(Normalized("unsigned long long"), "QEXULONG64");
  EXPECT_EQ(Normalized("signed long long"), "QEXLONG64");
  EXPECT_EQ(Normalized("long long"), "QEXLONG64");
  EXPECT_EQ(Normalized("unsigned long int"), "QEXULONG32");
  EXPECT_EQ(Normalized("unsigned long"), "QEXULONG32");
  EXPECT_EQ(Normalized("signed long int"), "QEXLONG32");
  EXPECT_EQ(Normalized("long int"), "QEXLONG32");
  EXPECT_EQ(Normalized("signed long"), "QEXLONG32");
  EXPECT_EQ(Normalized("long"), "QEXLONG32");
  // Any run of blanks and tabs between the words still counts as one spelling.
  EXPECT_EQ(Normalized("unsigned  long\tlong"), "QEXULONG64");
  // The longest spelling is taken, and the "int" after "long long" stays as written.
  EXPECT_EQ(Normalized("long long int"), "QEXLONG64 int");
}

TEST(NormalizeTypeNamesTest, KeepsLongDouble) {
  // Parked and restored: reported as a change although the text is the same.
  EXPECT_EQ(Normalized("long double"), "long double");
  // The kept spelling comes back with one blank, whatever spacing it had.
  EXPECT_EQ(Normalized("long  double"), "long double");
  // The portable name of long double is turned back into the C spelling, so documents using either
  // form compare alike.
  EXPECT_EQ(Normalized("QEXDOUBLE128"), "long double");
  EXPECT_EQ(Normalized("QEXDOUBLE128*"), "long double*");
  // A long double earlier in the value does not shield a later plain long.
  EXPECT_EQ(Normalized("long double, long"), "long double, QEXLONG32");
}

TEST(NormalizeTypeNamesTest, RewritesInsideLargerValues) {
  EXPECT_EQ(Normalized("const long & x"), "const QEXLONG32 & x");
  EXPECT_EQ(Normalized("f(unsigned long a, long long* b)"), "f(QEXULONG32 a, QEXLONG64* b)");
  // Any whole word "long" is rewritten, even in plain prose.
  EXPECT_EQ(Normalized("as long as"), "as QEXLONG32 as");
}

TEST(NormalizeTypeNamesTest, LeavesOtherValuesAlone) {
  for (const char* value :
       {"", "int", "double", "unsigned int", "short", "char", "longer", "my_long", "Long", "LONG",
        "long_t", "QEXLONG32", "QEXDOUBLE1280", "aQEXDOUBLE128"}) {
    // Near misses: case changes, longer words, names already portable, and QEXDOUBLE128 only as
    // part of a longer word.
    EXPECT_EQ(Normalized(value), "<unchanged>") << value;
  }
}

}  // namespace zor2
