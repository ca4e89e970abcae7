/*
 * Wraps the libclang calls the describer makes, so that strings, token runs and child lists come
 * back as owned C++ values. Take copies a CXString and disposes of it. Tokens keeps a tokenized
 * range and returns it to libclang on destruction. SourceTexts keeps each file's contents per unit
 * so that IsWrittenAt can check a cursor's name against the source. The location helpers separate
 * the expansion location, where macro output lands, from the file location, where a macro argument
 * is written. The kind predicates group cursor kinds.
 */
#include "describe/clang_handles.h"

#include <cctype>

#include "describe/token_text.h"

namespace zor2::describe {

std::string Take(CXString text) {
  const char* chars = clang_getCString(text);
  // A null C string becomes empty, so callers never test for null; the characters are copied into
  // the std::string before the CXString is disposed of.
  std::string result = chars != nullptr ? chars : "";
  clang_disposeString(text);
  return result;
}

Tokens::Tokens(CXTranslationUnit unit, CXSourceRange range) : unit_(unit) {
  clang_tokenize(unit, range, &tokens_, &count_);
}

Tokens::~Tokens() {
  // The same unit, array and count go back to libclang, so the unit must outlive this object.
  clang_disposeTokens(unit_, tokens_, count_);
}

std::string Tokens::Spelling(unsigned i) const {
  return Take(clang_getTokenSpelling(unit_, tokens_[i]));
}

unsigned Tokens::Offset(unsigned i) const {
  unsigned offset = 0;
  clang_getSpellingLocation(clang_getTokenLocation(unit_, tokens_[i]), nullptr, nullptr, nullptr,
                            &offset);
  return offset;
}

std::string Tokens::Join(unsigned begin, unsigned end) const {
  std::vector<std::string> spellings;
  // Both bounds are checked, so an end past the token count stops at the last token, and begin >=
  // end gives an empty join.
  for (unsigned i = begin; i < end && i < count_; ++i) {
    if (Kind(i) != CXToken_Comment) spellings.push_back(Spelling(i));
  }
  return JoinTokens(spellings);
}

std::vector<CXCursor> ChildrenOf(CXCursor parent) {
  std::vector<CXCursor> children;
  clang_visitChildren(
      parent,
      [](CXCursor child, CXCursor, CXClientData data) {
        // The visitor gets the vector through the client data and returns Continue rather than
        // Recurse, so only direct children are collected.
        static_cast<std::vector<CXCursor>*>(data)->push_back(child);
        return CXChildVisit_Continue;
      },
      &children);
  return children;
}

std::optional<FileKey> KeyOf(CXFile file) {
  CXFileUniqueID id;
  // A null file, or a nonzero return meaning libclang has no ID for it, yields no key.
  if (file == nullptr || clang_getFileUniqueID(file, &id) != 0) return std::nullopt;
  return FileKey{id.data[0], id.data[1], id.data[2]};
}

CXFile ExpansionFile(CXSourceLocation location, unsigned* line, unsigned* column) {
  CXFile file = nullptr;
  clang_getExpansionLocation(location, &file, line, column, nullptr);
  return file;
}

unsigned LineOf(CXCursor cursor) {
  unsigned line = 0;
  ExpansionFile(clang_getCursorLocation(cursor), &line);
  return line;
}

bool IsInMacroArgument(CXSourceLocation location) {
  CXFile expansion_file = nullptr;
  CXFile written_file = nullptr;
  unsigned expansion_offset = 0;
  unsigned written_offset = 0;
  clang_getExpansionLocation(location, &expansion_file, nullptr, nullptr, &expansion_offset);
  clang_getFileLocation(location, &written_file, nullptr, nullptr, &written_offset);
  // Outside macros both queries agree; in a macro argument the expansion location is the macro use
  // while the file location is the argument's own text, so the offset or the file differs.
  return expansion_offset != written_offset || expansion_file != written_file;
}

std::string_view SourceTexts::Of(CXFile file) {
  const auto found = texts_.find(file);
  // Each file, the null file included, is asked of libclang once; later calls return the kept
  // view, which points into contents libclang holds for the unit.
  if (found != texts_.end()) return found->second;
  size_t size = 0;
  const char* text = file != nullptr ? clang_getFileContents(unit_, file, &size) : nullptr;
  // A null file or missing contents is kept as an empty view, so IsWrittenAt then finds no name
  // there.
  const std::string_view view = text != nullptr ? std::string_view(text, size) : "";
  texts_.emplace(file, view);
  return view;
}

bool IsWrittenAt(CXCursor cursor, SourceTexts& texts) {
  const std::string name = Take(clang_getCursorSpelling(cursor));
  if (name.empty()) return false;
  CXFile file = nullptr;
  unsigned offset = 0;
  clang_getFileLocation(clang_getCursorLocation(cursor), &file, nullptr, nullptr, &offset);
  if (file == nullptr) return false;
  const std::string_view text = texts.Of(file);
  // For a declaration that a macro's body makes, the file location is the macro use, whose text is
  // not the name, so the comparison fails.
  if (text.compare(offset, name.size(), name) != 0) return false;
  const size_t after = offset + name.size();
  // The name must also end there: a following letter, digit or underscore means it is only a
  // prefix, as with Foo at the start of Foobar.
  return after == text.size() ||
         !(std::isalnum(static_cast<unsigned char>(text[after])) != 0 || text[after] == '_');
}

bool FileExtent(CXCursor cursor, CXFile* file, unsigned* begin, unsigned* end) {
  const CXSourceRange extent = clang_getCursorExtent(cursor);
  CXFile end_file = nullptr;
  clang_getExpansionLocation(clang_getRangeStart(extent), file, nullptr, nullptr, begin);
  clang_getExpansionLocation(clang_getRangeEnd(extent), &end_file, nullptr, nullptr, end);
  // Callers may then read texts.Of(file).substr(begin, end - begin) without the range spanning two
  // files or running backwards.
  return *file != nullptr && *file == end_file && *begin <= *end;
}

bool IsLinkageKind(CXCursorKind kind) {
  return kind == CXCursor_LinkageSpec || kind == CXCursor_UnexposedDecl;
}

bool IsClassKind(CXCursorKind kind) {
  return kind == CXCursor_ClassDecl || kind == CXCursor_StructDecl || kind == CXCursor_UnionDecl ||
         kind == CXCursor_ClassTemplate || kind == CXCursor_ClassTemplatePartialSpecialization;
}

bool IsMemberFunctionKind(CXCursorKind kind) {
  return kind == CXCursor_CXXMethod || kind == CXCursor_Constructor ||
         kind == CXCursor_Destructor || kind == CXCursor_ConversionFunction ||
         kind == CXCursor_FunctionTemplate;
}

std::string AccessName(CX_CXXAccessSpecifier access) {
  switch (access) {
    case CX_CXXProtected:
      return "Protected";
    case CX_CXXPrivate:
      return "Private";
    // CX_CXXPublic and CX_CXXInvalidAccessSpecifier both land here, so a cursor without an access
    // reads as Public.
    default:
      return "Public";
  }
}

bool HasAttribute(CXCursor cursor, CXCursorKind kind) {
  // Attributes are direct children of the declaration, so only one level is scanned.
  for (CXCursor child : ChildrenOf(cursor)) {
    if (clang_getCursorKind(child) == kind) return true;
  }
  return false;
}

}  // namespace zor2::describe
