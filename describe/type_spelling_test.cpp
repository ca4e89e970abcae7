/*
 * Checks the text rewrites with hand-built parameter levels and literal type texts, so no source
 * is parsed.
 */
#include "describe/type_spelling.h"

#include <gtest/gtest.h>

namespace zor2::describe {
namespace {

// Two levels: a class template's T and N at depth 0, and a member template's pack Stream at depth
// 1.
TemplateParameters OneClassTemplateAndOneMember() {
  return TemplateParameters({{{"T", "T1", false}, {"N", "T2", false}}, {{"Stream", "U1", true}}});
}

TEST(TemplateParameters, NamesEachParameterByItsPosition) {
  const TemplateParameters parameters = OneClassTemplateAndOneMember();
  EXPECT_EQ(parameters.Rename("const type-parameter-0-0 &"), "const T1 &");
  EXPECT_EQ(parameters.Rename("array<type-parameter-0-0, N>"), "array<T1, T2>");
  // The pack's declared name is renamed like any other, and the "..." after it is kept.
  EXPECT_EQ(parameters.Rename("const Stream &..."), "const U1 &...");
  // A member of the same name, a longer word and a literal are left alone.
  EXPECT_EQ(parameters.Rename("typename type-parameter-1-0::T"), "typename U1::T");
  EXPECT_EQ(parameters.Rename("decltype(x.N + NN)"), "decltype(x.N + NN)");
  EXPECT_EQ(parameters.Rename("f(\"T\", 'N')"), "f(\"T\", 'N')");
  // A canonical name that runs on into an identifier is not one.
  EXPECT_EQ(parameters.Rename("type-parameter-0-0x"), "type-parameter-0-0x");
}

TEST(TemplateParameters, WritesCompilerNamesAsDeclared) {
  const TemplateParameters parameters = OneClassTemplateAndOneMember();
  EXPECT_EQ(parameters.Written("Box<type-parameter-0-0 *, 3> &"), "Box<T *, 3> &");
  // Depth 5 lies outside the two levels, so the positional name is used.
  EXPECT_EQ(parameters.Written("type-parameter-5-0"), "Y1");
  // Depth 8 is past the letters, so the letter restarts at T and the depth is written out.
  EXPECT_EQ(TemplateParameters::PositionalName(8, 1), "T9_2");
}

TEST(WithStandardNames, UsesTheUsualNamesOfWholeNamesOnly) {
  EXPECT_EQ(WithStandardNames("const std::basic_string<char> &"), "const std::string &");
  EXPECT_EQ(WithStandardNames("std::map<std::basic_string<char>, std::basic_string<wchar_t>>"),
            "std::map<std::string, std::wstring>");
  EXPECT_EQ(WithStandardNames("std::__cxx11::list<int>"), "std::list<int>");
  // A longer namespace name that ends in "std" is not the standard one.
  EXPECT_EQ(WithStandardNames("mystd::basic_string<char>"), "mystd::basic_string<char>");
  EXPECT_EQ(WithStandardNames("_IO_FILE *"), "FILE *");
}

TEST(WithoutPlaces, LeavesOutWhereAnUnnamedTypeIsDeclared) {
  EXPECT_EQ(WithoutPlaces("lib::S::(unnamed struct at inc/lib/t.h:13:46)"),
            "lib::S::(unnamed struct)");
  EXPECT_EQ(WithoutPlaces("pair<(anonymous union at a.h:1:2), (unnamed enum at b.h:3:4) *>"),
            "pair<(anonymous union), (unnamed enum) *>");
  EXPECT_EQ(WithoutPlaces("(unnamed struct)"), "(unnamed struct)");
  // With no " at " after the kind, there is no place to remove.
  EXPECT_EQ(WithoutPlaces("f(unnamed at"), "f(unnamed at");
}

TEST(WithoutTopLevelQualifiers, DropsOnlyTheQualifiersOfTheTypeItself) {
  EXPECT_EQ(WithoutTopLevelQualifiers("const int", false), "int");
  EXPECT_EQ(WithoutTopLevelQualifiers("const volatile std::string", false), "std::string");
  // In pointer mode only the trailing qualifier goes, because the leading const belongs to the
  // pointee.
  EXPECT_EQ(WithoutTopLevelQualifiers("const char *const", true), "const char *");
  EXPECT_EQ(WithoutTopLevelQualifiers("int *const volatile", true), "int *");
  EXPECT_EQ(WithoutTopLevelQualifiers("constant_t", false), "constant_t");
  EXPECT_EQ(WithoutTopLevelQualifiers("my_const", true), "my_const");
}

}  // namespace
}  // namespace zor2::describe
