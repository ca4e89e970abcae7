#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zor2::describe {

// What zor2describe learns about a framework from its headers, before it is
// written as an interface description document. Optional values are
// attributes that are left out when absent.

struct ArgDescription {
  std::string type;                  // the type's identity (see type_spelling.h)
  std::string name;                  // empty for an unnamed parameter
  std::optional<std::string> value;  // the default argument's source text
  bool retval = false;               // named by the method's @ZOR2Retval tag
};

// How a method is dispatched: a member function that is neither virtual nor
// static, like a free function, is kNonVirtual.
enum class MethodKind { kNonVirtual, kVirtual, kPureVirtual, kStatic };

// The word the documents write for `kind`: "NonVirtual", "Virtual",
// "PureVirtual" or "Static".
const char* MethodKindName(MethodKind kind);

// Whether a method of `kind` is called through the virtual table.
inline bool IsVirtual(MethodKind kind) {
  return kind == MethodKind::kVirtual || kind == MethodKind::kPureVirtual;
}

struct MethodDescription {
  std::string name;
  std::string access;  // "Public", "Protected" or "Private"
  MethodKind kind = MethodKind::kNonVirtual;
  std::optional<std::string> property;
  std::optional<std::string> returned_type;  // absent for constructors and destructors
  std::string signature;
  bool nodoc = false;
  std::optional<std::string> deprecated;
  std::vector<ArgDescription> args;
  unsigned line = 0;       // of the declaration; 0 for a member the compiler declares
  bool implicit = false;   // declared by the compiler, not written in the header
  bool inherited = false;  // a virtual function of a base that the class does not override
  // Of a member function: its qualifiers ("virtual override const", see
  // Qualifiers in declaration_text.h), empty when it has none; absent for a
  // free function.
  std::optional<std::string> qualifiers;
};

// A data member.
struct FieldDescription {
  std::string name;
  std::string type;    // the type's identity (see type_spelling.h)
  std::string access;  // "Public", "Protected" or "Private"
  // From the start of the class, in bits; absent for a static member and
  // where the layout depends on template parameters.
  std::optional<long long> bit_offset;
  std::optional<int> bit_width;  // of a bit-field
  bool is_static = false;
  std::optional<std::string> value;  // of a constant (see VariableDescription)
  unsigned line = 0;
};

// A variable of a namespace.
struct VariableDescription {
  std::string name;  // qualified
  std::string type;  // the type's identity
  // Of a constant (a const variable whose initializer the compiler
  // evaluates): the value that clients compile in.
  std::optional<std::string> value;
  unsigned line = 0;
};

// A direct base class, in the order the class lists them.
struct BaseDescription {
  std::string type;    // the type's identity
  std::string access;  // "Public", "Protected" or "Private"
  bool is_virtual = false;
};

struct ClassDescription {
  std::string name;  // qualified, without a leading "::"
  std::string aut;   // "Y" for an automation class, else "N"
  std::optional<std::string> deprecated;
  std::vector<MethodDescription> methods;
  unsigned line = 0;  // of the definition
  // Of a C++ class (absent for the class of a namespace's free functions):
  // words among "final", "abstract", "polymorphic", "creatable" and
  // "derivable", in that order.
  std::optional<std::string> traits;
  // In bytes; absent where they depend on template parameters.
  std::optional<long long> size;
  std::optional<long long> align;
  std::vector<BaseDescription> bases;
  std::vector<FieldDescription> fields;
};

struct EnumeratorDescription {
  std::string name;
  std::string value;  // in decimal
};

// An enumeration; the enumerations without a name of one scope are one.
struct EnumDescription {
  std::string name;  // qualified; "SCOPE::(anonymous)" for those without a name
  bool scoped = false;
  std::optional<std::string> type;  // the underlying type's identity
  std::vector<EnumeratorDescription> enumerators;
  unsigned line = 0;
};

// A typedef or alias declaration (an alias template included).
struct AliasDescription {
  std::string name;  // qualified
  std::string type;  // the identity of the type it names
  unsigned line = 0;
};

// An object-like macro that has a value.
struct MacroDescription {
  std::string name;
  std::string value;  // its tokens, spaced as JoinTokens spaces them
  unsigned line = 0;
};

// A class that the header declares and that no header of the unit defines.
struct OpaqueClassDescription {
  std::string name;  // qualified
  unsigned line = 0;
};

struct FileDescription {
  std::string name;  // the path relative to its group's directory, with '/'
  std::string aut;   // "Y" unless the header says otherwise
  std::optional<std::string> level;
  std::optional<std::string> usage;
  std::vector<ClassDescription> classes;
  std::vector<EnumDescription> enums;
  std::vector<AliasDescription> aliases;
  std::vector<VariableDescription> variables;
  std::vector<MacroDescription> macros;
  std::vector<OpaqueClassDescription> opaque_classes;
};

struct GroupDescription {
  std::string name;  // "Public" or "Protected"
  std::vector<FileDescription> files;
};

struct FrameworkDescription {
  std::string name;
  std::vector<GroupDescription> groups;
};

// The class that holds the free functions of the global namespace; those of a
// named namespace are held by a class named after the namespace. No C++ class
// can be named so.
inline constexpr char kGlobalNamespaceClass[] = "::";

}  // namespace zor2::describe
