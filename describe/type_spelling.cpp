/*
 * Turns clang types into texts that are equal exactly when the types are the same, with template
 * parameters renamed by their position. TemplateParameters::Around walks a declaration's semantic
 * parents to gather each enclosing template's parameter list, numbering the outermost as depth 0
 * to match clang's "type-parameter-D-I" spellings. With then adds a member function template's
 * list one level deeper. TypeIdentity takes the canonical spelling, passes it through Rename, then
 * drops std::span's dynamic extent, restores the usual standard library names and strips the
 * places of unnamed types, in that order. ParameterTypeIdentity adds a parameter's own
 * adjustments, while Written gives declared names for texts that people read.
 */
#include "describe/type_spelling.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>
#include <vector>

#include "describe/clang_handles.h"

namespace zor2::describe {
namespace {

// The cast to unsigned char keeps bytes above 127 valid arguments for the <cctype> functions;
// IsIdentifierChar casts for the same reason.
bool IsIdentifierStart(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool IsIdentifierChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Cursor kinds whose children include a template parameter list; each such ancestor adds one level
// in Around.
bool IsTemplateKind(CXCursorKind kind) {
  return kind == CXCursor_ClassTemplate || kind == CXCursor_ClassTemplatePartialSpecialization ||
         kind == CXCursor_FunctionTemplate || kind == CXCursor_TypeAliasTemplateDecl;
}

// The children of a template that Around and With count as its parameters, in the order they are
// visited.
bool IsTemplateParameterKind(CXCursorKind kind) {
  return kind == CXCursor_TemplateTypeParameter || kind == CXCursor_NonTypeTemplateParameter ||
         kind == CXCursor_TemplateTemplateParameter;
}

// Whether the identifier that starts at `pos` is reached through "::", "." or
// "->", that is, names a member rather than something in scope.
bool IsMemberAccess(std::string_view text, size_t pos) {
  // Blanks before the identifier are skipped, so a ".", "::" or "->" followed by a space is still
  // seen.
  size_t at = pos;
  while (at > 0 && text[at - 1] == ' ') --at;
  if (at >= 1 && text[at - 1] == '.') return true;
  if (at >= 2 && text.substr(at - 2, 2) == "::") return true;
  return at >= 2 && text.substr(at - 2, 2) == "->";
}

// Reads clang's "type-parameter-D-I" at `pos`; its length, or 0.
size_t ReadCanonicalParameter(std::string_view text, size_t pos, unsigned* depth, unsigned* index) {
  // Matches only the exact prefix at `pos`; the caller must place `pos` at a word boundary itself.
  constexpr std::string_view kPrefix = "type-parameter-";
  if (text.substr(pos, kPrefix.size()) != kPrefix) return 0;
  size_t at = pos + kPrefix.size();
  auto read_number = [&](unsigned* value) {
    const size_t start = at;
    *value = 0;
    // At most six digits are read, so a value stays within 999999 and cannot overflow unsigned; a
    // seventh digit then fails the '-' test or the identifier test below.
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0 &&
           at - start < 6) {
      *value = *value * 10 + static_cast<unsigned>(text[at] - '0');
      ++at;
    }
    return at > start;
  };
  // Depth and index are joined by exactly one '-': "type-parameter-0" alone gives 0.
  if (!read_number(depth) || at >= text.size() || text[at] != '-') return 0;
  ++at;
  if (!read_number(index)) return 0;
  // A name that runs on as an identifier is not a parameter: "type-parameter-0-0x" gives 0, while
  // "type-parameter-1-0::T" gives 18 and stops at ':'.
  if (at < text.size() && IsIdentifierChar(text[at])) return 0;
  return at - pos;
}

// Array kinds, which ParameterTypeIdentity turns into a pointer to their element.
bool IsArrayKind(CXTypeKind kind) {
  return kind == CXType_ConstantArray || kind == CXType_IncompleteArray ||
         kind == CXType_VariableArray || kind == CXType_DependentSizedArray;
}

// Pointer kinds, whose own qualifiers clang prints after the '*', so WithoutTopLevelQualifiers
// must strip them from the end.
bool IsPointerKind(CXTypeKind kind) {
  return kind == CXType_Pointer || kind == CXType_MemberPointer || kind == CXType_BlockPointer ||
         kind == CXType_ObjCObjectPointer;
}

}  // namespace

std::string WithoutTopLevelQualifiers(std::string text, bool pointer) {
  static constexpr std::string_view kQualifiers[] = {"const", "volatile", "restrict", "__restrict"};
  // Passes repeat until one removes nothing, because the list's order need not match the text's:
  // "int *const volatile" loses "volatile" in the first pass and "const" in the second.
  for (bool changed = true; changed;) {
    changed = false;
    for (std::string_view qualifier : kQualifiers) {
      if (pointer) {
        // The text must be longer than the qualifier so that a character comes before it, and that
        // character must not continue an identifier: "my_const" is kept whole, and a lone "const"
        // is never emptied.
        if (text.size() > qualifier.size() &&
            text.compare(text.size() - qualifier.size(), qualifier.size(), qualifier) == 0 &&
            !IsIdentifierChar(text[text.size() - qualifier.size() - 1])) {
          text.erase(text.size() - qualifier.size());
          while (!text.empty() && text.back() == ' ') text.pop_back();
          changed = true;
        }
      } else if (text.size() > qualifier.size() &&
                 text.compare(0, qualifier.size(), qualifier) == 0 &&
                 text[qualifier.size()] == ' ') {
        text.erase(0, qualifier.size() + 1);
        changed = true;
      }
    }
  }
  return text;
}

bool IsTemplateParameterPack(CXCursor parameter) {
  // What a macro writes is not read: its tokens are the macro's use, and a
  // range that a macro stretches could be long.
  const CXSourceRange extent = clang_getCursorExtent(parameter);
  CXFile file = nullptr;
  unsigned begin = 0;
  unsigned end = 0;
  // With no readable extent in a file, or with either end inside a macro argument, the parameter
  // counts as no pack.
  if (IsInMacroArgument(clang_getRangeStart(extent)) ||
      IsInMacroArgument(clang_getRangeEnd(extent)) || !FileExtent(parameter, &file, &begin, &end) ||
      end - begin > 4096) {
    return false;
  }
  const std::string name = Take(clang_getCursorSpelling(parameter));
  const Tokens tokens(clang_Cursor_getTranslationUnit(parameter), extent);
  // Depth counts "<" and "(" against ">" and ")", so a "..." inside a nested template argument or
  // a parenthesized default is skipped.
  int depth = 0;
  for (unsigned i = 0; i < tokens.size(); ++i) {
    const std::string spelling = tokens.Spelling(i);
    if (spelling == "<" || spelling == "(") ++depth;
    if (spelling == ">" || spelling == ")") --depth;
    if (depth != 0) continue;
    // At depth 0 the first "..." makes a pack, as in "typename... Ts".
    if (spelling == "...") return true;
    // Reaching "=" or the parameter's own name first means no pack: in "class T =
    // std::tuple<Args...>", the "=" comes before the inner "...".
    if (spelling == "=" || (!name.empty() && spelling == name)) return false;
  }
  // The tokens ran out with neither a "..." nor a stop, so there is no pack.
  return false;
}

// Unnamed parameters get no entry. When two levels declare the same name, the later, inner level's
// positional name wins, since levels_ runs from the outermost in.
TemplateParameters::TemplateParameters(std::vector<std::vector<Parameter>> levels)
    : levels_(std::move(levels)) {
  for (const std::vector<Parameter>& level : levels_) {
    for (const Parameter& parameter : level) {
      if (!parameter.declared.empty()) {
        positional_of_declared_[parameter.declared] = parameter.positional;
      }
    }
  }
}

TemplateParameters TemplateParameters::Around(CXCursor declaration) {
  // The templates from the innermost out; depths count from the outermost.
  std::vector<std::vector<CXCursor>> templates;
  // Semantic parents lead outward from the declaration. A non-template class or namespace on the
  // way adds no level, and the walk ends at the translation unit or an invalid cursor.
  for (CXCursor at = declaration; !clang_Cursor_isNull(at);
       at = clang_getCursorSemanticParent(at)) {
    const CXCursorKind kind = clang_getCursorKind(at);
    if (kind == CXCursor_TranslationUnit || clang_isInvalid(kind)) break;
    if (!IsTemplateKind(kind)) continue;
    std::vector<CXCursor> parameters;
    for (CXCursor child : ChildrenOf(at)) {
      if (IsTemplateParameterKind(clang_getCursorKind(child))) parameters.push_back(child);
    }
    templates.push_back(std::move(parameters));
  }
  std::vector<std::vector<Parameter>> levels;
  // Reversed so that the outermost template gets depth 0, like the D in "type-parameter-D-I"; a
  // class template's member template at depth 1 then names its parameters U1, U2 and so on.
  for (auto level = templates.rbegin(); level != templates.rend(); ++level) {
    const auto depth = static_cast<unsigned>(levels.size());
    std::vector<Parameter> parameters;
    for (CXCursor parameter : *level) {
      const auto index = static_cast<unsigned>(parameters.size());
      // Each index counts only the parameter children before it, so other children never shift
      // positions.
      parameters.push_back({Take(clang_getCursorSpelling(parameter)), PositionalName(depth, index),
                            IsTemplateParameterPack(parameter)});
    }
    levels.push_back(std::move(parameters));
  }
  return TemplateParameters(std::move(levels));
}

TemplateParameters TemplateParameters::With(CXCursor function) const {
  // Any other cursor, a plain member function included, sees exactly the class's parameters.
  if (clang_getCursorKind(function) != CXCursor_FunctionTemplate) return *this;
  std::vector<std::vector<Parameter>> levels = levels_;
  // The function's list goes one level below the innermost one already held.
  const auto depth = static_cast<unsigned>(levels.size());
  std::vector<Parameter> parameters;
  for (CXCursor child : ChildrenOf(function)) {
    if (!IsTemplateParameterKind(clang_getCursorKind(child))) continue;
    const auto index = static_cast<unsigned>(parameters.size());
    parameters.push_back({Take(clang_getCursorSpelling(child)), PositionalName(depth, index),
                          IsTemplateParameterPack(child)});
  }
  levels.push_back(std::move(parameters));
  // Built anew so that positional_of_declared_ also maps the function's own parameter names.
  return TemplateParameters(std::move(levels));
}

const TemplateParameters::Parameter* TemplateParameters::At(unsigned depth, unsigned index) const {
  // Out of range gives null, as for a "type-parameter-D-I" deeper than the known levels; Written
  // then falls back to the positional name.
  if (depth >= levels_.size() || index >= levels_[depth].size()) return nullptr;
  return &levels_[depth][index];
}

const std::vector<TemplateParameters::Parameter>& TemplateParameters::Innermost() const {
  // A static empty list lets a reference be returned when there is no template.
  static const std::vector<Parameter> kNone;
  return levels_.empty() ? kNone : levels_.back();
}

std::string TemplateParameters::PositionalName(unsigned depth, unsigned index) {
  // Depths 0 to 6 take the letters T to Z: (0, 0) is "T1" and (1, 2) is "U3".
  static constexpr std::string_view kLetters = "TUVWXYZ";
  std::string name(1, depth < kLetters.size() ? kLetters[depth] : 'T');
  // From depth 7 the letter restarts at 'T' and the depth is written too, with '_' keeping it
  // apart from the index: (7, 0) is "T8_1".
  if (depth >= kLetters.size()) name.append(std::to_string(depth + 1)).append("_");
  return name.append(std::to_string(index + 1));
}

std::string TemplateParameters::Written(std::string_view text) const {
  // Without a canonical parameter in it, the text is returned unchanged.
  if (text.find("type-parameter-") == std::string_view::npos) return std::string(text);
  std::string written;
  written.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    unsigned depth = 0;
    unsigned index = 0;
    // Matches only at a word start, so a name that merely ends in "type-parameter-" is copied
    // untouched.
    const bool word_start = pos == 0 || !IsIdentifierChar(text[pos - 1]);
    const size_t length = word_start ? ReadCanonicalParameter(text, pos, &depth, &index) : 0;
    if (length == 0) {
      written += text[pos++];
      continue;
    }
    const Parameter* parameter = At(depth, index);
    // An unnamed parameter, or one outside the levels, is written by its position instead.
    written += parameter != nullptr && !parameter->declared.empty() ? parameter->declared
                                                                    : PositionalName(depth, index);
    pos += length;
  }
  return written;
}

std::string TemplateParameters::Rename(std::string_view text) const {
  // With no declared names to map and no canonical parameter, nothing can change.
  if (positional_of_declared_.empty() && text.find("type-parameter-") == std::string_view::npos) {
    return std::string(text);
  }
  std::string renamed;
  renamed.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    const char c = text[pos];
    // String and character literals of expressions are kept as they are.
    if (c == '"' || c == '\'') {
      // Escapes are skipped two characters at a time, so an escaped quote does not end the
      // literal; an unclosed literal runs to the end of the text.
      size_t end = pos + 1;
      while (end < text.size() && text[end] != c) end += text[end] == '\\' ? 2 : 1;
      end = std::min(end + 1, text.size());
      renamed.append(text.substr(pos, end - pos));
      pos = end;
      continue;
    }
    // Characters that cannot be in a word are copied. From here on `pos` is always at a word
    // start, because the branches below consume whole words.
    if (!IsIdentifierChar(c)) {
      renamed += c;
      ++pos;
      continue;
    }
    unsigned depth = 0;
    unsigned index = 0;
    // A canonical parameter always becomes its positional name, whatever the levels hold, unlike
    // in Written.
    if (const size_t length = ReadCanonicalParameter(text, pos, &depth, &index)) {
      renamed += PositionalName(depth, index);
      pos += length;
      continue;
    }
    size_t end = pos + 1;
    while (end < text.size() && IsIdentifierChar(text[end])) ++end;
    const std::string_view word = text.substr(pos, end - pos);
    // A word that starts with a digit is a number and is never looked up.
    const auto found =
        IsIdentifierStart(c) ? positional_of_declared_.find(word) : positional_of_declared_.end();
    // A declared name reached through ".", "::" or "->" names a member and stays: with N mapped to
    // T2, "x.N" is kept, while a bare "N" becomes "T2".
    if (found != positional_of_declared_.end() && !IsMemberAccess(text, pos)) {
      renamed += found->second;
    } else {
      renamed.append(word);
    }
    pos = end;
  }
  return renamed;
}

std::string WithStandardNames(std::string text) {
  // Texts with neither "std::" nor "_IO_FILE" have nothing to rewrite.
  if (text.find("std::") == std::string::npos && text.find("_IO_FILE") == std::string::npos) {
    return text;
  }
  // The library's own inline namespaces, which clang prints where leaving
  // them out would be ambiguous.
  for (std::string_view inner : {"std::__cxx11::", "std::__1::"}) {
    // Erasing keeps the first five characters, "std::", and drops the rest of the prefix. This
    // runs before the table, so "std::__1::basic_string<char>" can still become "std::string".
    for (size_t at = text.find(inner); at != std::string::npos; at = text.find(inner, at)) {
      text.erase(at + 5, inner.size() - 5);
    }
  }
  static const std::pair<std::string_view, std::string_view> kNames[] = {
      {"std::basic_string<char>", "std::string"},
      {"std::basic_string<wchar_t>", "std::wstring"},
      {"std::basic_string<char8_t>", "std::u8string"},
      {"std::basic_string<char16_t>", "std::u16string"},
      {"std::basic_string<char32_t>", "std::u32string"},
      {"std::basic_string_view<char>", "std::string_view"},
      {"std::basic_string_view<wchar_t>", "std::wstring_view"},
      {"std::basic_string_view<char8_t>", "std::u8string_view"},
      {"std::basic_string_view<char16_t>", "std::u16string_view"},
      {"std::basic_string_view<char32_t>", "std::u32string_view"},
      {"std::basic_ostream<char>", "std::ostream"},
      {"std::basic_istream<char>", "std::istream"},
      {"std::basic_iostream<char>", "std::iostream"},
      {"std::basic_ios<char>", "std::ios"},
      {"std::basic_streambuf<char>", "std::streambuf"},
      {"std::basic_ostringstream<char>", "std::ostringstream"},
      {"std::basic_istringstream<char>", "std::istringstream"},
      {"std::basic_stringstream<char>", "std::stringstream"},
      {"std::basic_ofstream<char>", "std::ofstream"},
      {"std::basic_ifstream<char>", "std::ifstream"},
      {"std::basic_fstream<char>", "std::fstream"},
      {"std::basic_ostream<wchar_t>", "std::wostream"},
      {"std::basic_istream<wchar_t>", "std::wistream"},
      {"_IO_FILE", "FILE"},
  };
  for (const auto& [long_name, usual_name] : kNames) {
    for (size_t at = text.find(long_name); at != std::string::npos; at = text.find(long_name, at)) {
      // A match preceded by an identifier character or ':' belongs to a longer name, such as
      // "mystd::basic_string<char>", and is skipped.
      if (at > 0 && (IsIdentifierChar(text[at - 1]) || text[at - 1] == ':')) {
        at += long_name.size();
        continue;
      }
      text.replace(at, long_name.size(), usual_name);
      // Searching resumes after the inserted name, so it is never matched again.
      at += usual_name.size();
    }
  }
  return text;
}

namespace {

// `text` with the dynamic extent of each std::span, its default argument,
// left out as the other defaults are: "std::span<int, 18446744073709551615>"
// is "std::span<int>".
std::string WithoutDynamicExtents(std::string text) {
  constexpr std::string_view kSpan = "std::span<";
  constexpr std::string_view kDynamic = ", 18446744073709551615>";
  // Each later search starts one past the previous "std::span<", so a span nested in this one's
  // arguments gets its own pass.
  for (size_t at = text.find(kSpan); at != std::string::npos; at = text.find(kSpan, at + 1)) {
    int depth = 0;
    // Starting on the span's own '<' sets depth to 1 there, so the loop stops at the matching '>'.
    for (size_t i = at + kSpan.size() - 1; i < text.size(); ++i) {
      if (text[i] == '<') ++depth;
      if (text[i] != '>' || --depth != 0) continue;
      const size_t tail = i + 1 - kDynamic.size();
      if (i + 1 >= kDynamic.size() && text.compare(tail, kDynamic.size(), kDynamic) == 0) {
        // One character less than the pattern is erased, which keeps the closing '>'.
        text.erase(tail, kDynamic.size() - 1);
      }
      // Only the matching '>' is examined; a span whose brackets never close is left as it is.
      break;
    }
  }
  return text;
}

}  // namespace

std::string WithoutPlaces(std::string text) {
  for (std::string_view unnamed : {"(unnamed ", "(anonymous "}) {
    for (size_t at = text.find(unnamed); at != std::string::npos; at = text.find(unnamed, at)) {
      at += unnamed.size();
      // The kind of the type ("struct"), then " at FILE:LINE:COLUMN".
      const size_t blank = text.find(' ', at);
      // The kind must be followed directly by " at ": "(unnamed struct)" has no blank before its
      // ')' and is skipped.
      if (blank == std::string::npos || text.compare(blank, 4, " at ") != 0) continue;
      const size_t close = text.find(')', blank);
      // Without a closing ')' nothing later in the text can be a place.
      if (close == std::string::npos) break;
      // Erases from the blank up to, but not including, the ')': "(anonymous union at x.h:1:2)"
      // keeps "(anonymous union)".
      text.erase(blank, close - blank);
    }
  }
  return text;
}

std::string TypeIdentity(CXType type, const TemplateParameters& parameters) {
  // The canonical type resolves typedefs and aliases, so two spellings of one type reach the steps
  // below as one text.
  const CXType canonical = clang_getCanonicalType(type);
  // Renaming works on clang's raw text first, so every later step sees positional names.
  std::string text = parameters.Rename(Take(clang_getTypeSpelling(canonical)));
  if (text.find("std::span<") != std::string::npos) text = WithoutDynamicExtents(std::move(text));
  return WithoutPlaces(WithStandardNames(std::move(text)));
}

std::string ParameterTypeIdentity(CXType type, const TemplateParameters& parameters) {
  const CXType canonical = clang_getCanonicalType(type);
  const CXTypeKind kind = canonical.kind;
  // In the function's type, an array parameter is a pointer to its element.
  if (IsArrayKind(kind)) {
    std::string element = TypeIdentity(clang_getArrayElementType(canonical), parameters);
    // A pointer to an array is spelled around it: "int (*)[4]".
    const size_t bracket = element.find('[');
    // An element that is itself an array gets "(*)" before its bracket: "int [3][4]" has the
    // element "int [4]" and becomes "int (*)[4]", while "int [4]" becomes "int *".
    if (bracket != std::string::npos) return element.insert(bracket, "(*)");
    return element + " *";
  }
  std::string spelled = TypeIdentity(canonical, parameters);
  const bool qualified = clang_isConstQualifiedType(canonical) != 0 ||
                         clang_isVolatileQualifiedType(canonical) != 0 ||
                         clang_isRestrictQualifiedType(canonical) != 0;
  // Only a qualified type can carry top-level qualifiers to remove.
  if (!qualified) return spelled;
  // Clang prints a pointer's qualifiers last and any other type's first, which selects the branch.
  return WithoutTopLevelQualifiers(std::move(spelled), IsPointerKind(kind));
}

}  // namespace zor2::describe
