/*
 * Reads the "Method" children of a class element into records and picks out the methods that the
 * rules compare. ReadClassMethods reads every method's attributes, but reads arguments only for
 * methods that can land in one of the two lists. ComparableMethods and PureVirtualMethods return
 * pointers into the vector they are given, so that vector must not change or go away while the
 * lists are used. Each list function logs, for its side, every missing attribute that keeps a
 * method out.
 */
#include "rules/method_lists.h"

#include <cstring>

#include "platform/xml/interface_names.h"
#include "rules/attribute_values.h"

namespace zor2 {
namespace {

void LogMissing(const char* attribute, const MethodRecord& method, ClassSide side, Log& log) {
  log.Warning() << "  No " << attribute << " found for method "
                << (side == ClassSide::kReference ? "(ref)" : "(check)") << " : " << method.name;
}

bool IsPublicOrProtected(const char* access) {
  return TextIs(access, "Public") || TextIs(access, "Protected");
}

// "Type" is optional on a method, so an absent type counts as not pure virtual instead of reaching
// TextIs.
bool IsPureVirtual(const char* type) {
  return type != nullptr && TextIs(type, "PureVirtual");
}

}  // namespace

std::vector<MethodRecord> ReadClassMethods(const xml::Element& cls) {
  std::vector<MethodRecord> methods;
  for (const xml::Element* child = cls.first_child(); child; child = child->next_sibling()) {
    if (!TextIs(child->tag(), xml::tag::kMethod)) continue;
    methods.push_back(ReadMethodAttributes(*child));
    // Only the methods that a list keeps are compared by their arguments.
    MethodRecord& method = methods.back();
    // This is the same test the two lists apply, so arguments are read for exactly the records
    // that SameMethod can later compare by argument types.
    if (method.signature != nullptr && method.access != nullptr &&
        (IsPublicOrProtected(method.access) || IsPureVirtual(method.type))) {
      ReadArguments(method);
    }
  }
  return methods;
}

std::vector<const MethodRecord*> ComparableMethods(const std::vector<MethodRecord>& methods,
                                                   ClassSide side, Log& log) {
  std::vector<const MethodRecord*> kept;
  for (const MethodRecord& method : methods) {
    if (method.signature != nullptr && method.access != nullptr) {
      // A method that has both attributes but another access, such as Private, is dropped without
      // a warning; only absent attributes are logged.
      if (IsPublicOrProtected(method.access)) kept.push_back(&method);
      continue;
    }
    // The two checks are independent, so a method lacking both attributes gives two warnings.
    if (method.signature == nullptr) LogMissing("signature", method, side, log);
    if (method.access == nullptr) LogMissing("Access", method, side, log);
  }
  return kept;
}

std::vector<const MethodRecord*> PureVirtualMethods(const std::vector<MethodRecord>& methods,
                                                    ClassSide side, Log& log) {
  std::vector<const MethodRecord*> kept;
  for (const MethodRecord& method : methods) {
    // Unlike ComparableMethods, "Type" is required here too, and a method with all three
    // attributes that is not pure virtual is dropped silently.
    if (method.signature != nullptr && method.access != nullptr && method.type != nullptr) {
      if (IsPureVirtual(method.type)) kept.push_back(&method);
      continue;
    }
    if (method.signature == nullptr) LogMissing("signature", method, side, log);
    if (method.access == nullptr) LogMissing("Access", method, side, log);
    if (method.type == nullptr) LogMissing("Type", method, side, log);
  }
  return kept;
}

}  // namespace zor2
