/*
 * Turns "Method" and "Arg" elements into records and decides when two records stand for the same
 * method. ReadMethodAttributes reads a method's own attributes in one FindAttributes pass,
 * ReadArguments fills the argument list from the "Arg" children, and ReadMethod does both. A
 * record keeps the pointers that FindAttributes gives and a pointer to its element, not copies of
 * them. SameMethod pairs records by name, access and argument types only; signature, returned type
 * and default values are left to the rules that compare paired methods.
 */
#include "rules/method_records.h"

#include <cstring>
#include <string_view>

#include "platform/xml/interface_names.h"
#include "rules/attribute_values.h"

namespace zor2 {
namespace {

// Equality of two texts that must both be present.
bool SamePresentText(const char* a, const char* b) {
  // Two absent texts are not equal, so a method missing its name or access never pairs, not even
  // with itself.
  return a != nullptr && b != nullptr && std::strcmp(a, b) == 0;
}

bool IsArg(const xml::Element& element) {
  return TextIs(element.tag(), xml::tag::kArg);
}

ArgumentRecord ReadArgument(const xml::Element& arg) {
  // The enumerators index `values` and must stay in the same order as `kNames`.
  enum { kType, kName, kValue, kRetval, kCount };
  static constexpr std::string_view kNames[kCount] = {xml::attribute::kType, xml::attribute::kName,
                                                      xml::attribute::kValue,
                                                      xml::attribute::kRetval};
  const char* values[kCount];
  arg.FindAttributes(kNames, values);
  return {values[kType], values[kName], values[kValue], values[kRetval]};
}

}  // namespace

MethodRecord ReadMethodAttributes(const xml::Element& method) {
  // Asked for in the order in which documents hold them, which is what
  // FindAttributes is quickest with.
  enum { kName, kAccess, kReturnedType, kSignature, kType, kNodoc, kProperty, kDeprecated, kCount };
  static constexpr std::string_view kNames[kCount] = {
      xml::attribute::kName,      xml::attribute::kAccess,    xml::attribute::kReturnedType,
      xml::attribute::kSignature, xml::attribute::kType,      xml::attribute::kNodoc,
      xml::attribute::kProperty,  xml::attribute::kDeprecated};
  const char* values[kCount];
  method.FindAttributes(kNames, values);
  MethodRecord record;
  record.element = &method;
  record.name = values[kName];
  record.access = values[kAccess];
  record.returned_type = values[kReturnedType];
  record.signature = values[kSignature];
  record.type = values[kType];
  // Only the presence of "Nodoc" matters; its value is never read.
  record.nodoc = values[kNodoc] != nullptr;
  // Only the first character of "Property" is kept; without the attribute the record keeps its
  // default.
  if (const char* property = values[kProperty]) record.property = property[0];
  record.deprecated = ReleaseFromFourthCharacter(values[kDeprecated]);
  return record;
}

void ReadArguments(MethodRecord& method) {
  const xml::Element& element = *method.element;
  // Counted first, so that the list is allocated once.
  size_t count = 0;
  for (const xml::Element* child = element.first_child(); child; child = child->next_sibling()) {
    if (IsArg(*child)) ++count;
  }
  // Clearing first means a second call on the same record rebuilds the list instead of doubling
  // it.
  method.args.clear();
  method.args.reserve(count);
  // Arguments are kept in document order, because SameMethod compares them position by position.
  for (const xml::Element* child = element.first_child(); child; child = child->next_sibling()) {
    if (IsArg(*child)) method.args.push_back(ReadArgument(*child));
  }
}

MethodRecord ReadMethod(const xml::Element& method) {
  MethodRecord record = ReadMethodAttributes(method);
  ReadArguments(record);
  return record;
}

bool SameArgType(const ArgumentRecord& a, const ArgumentRecord& b) {
  return SameOptionalValue(a.type, b.type);
}

bool SameDefaultValue(const ArgumentRecord& a, const ArgumentRecord& b) {
  return SameOptionalValue(a.value, b.value);
}

bool SameReturnedType(const MethodRecord& m, const MethodRecord& n) {
  return SameOptionalValue(m.returned_type, n.returned_type);
}

// Return type and signature text are not part of this test, so a method whose returned type
// changed still pairs with its old self.
bool SameMethod(const MethodRecord& m, const MethodRecord& n) {
  if (!SamePresentText(m.name, n.name)) return false;
  if (!SamePresentText(m.access, n.access)) return false;
  // The counts are compared first, so the loop only reads positions that both lists hold.
  if (m.args.size() != n.args.size()) return false;
  for (size_t i = 0; i < m.args.size(); ++i) {
    if (!SameArgType(m.args[i], n.args[i])) return false;
  }
  return true;
}

}  // namespace zor2
