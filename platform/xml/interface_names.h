#pragma once

namespace zor2::xml {

// The names of the elements and attributes of an interface description, as
// zor2describe writes them and zor2check reads them (docs/input-format.md
// tells each), spelled once: a misspelt name would read as an absent element
// or attribute, and a rule would silently stop firing. The report mirrors the
// elements under the same names.

// Element tags.
namespace tag {
inline constexpr char kWorkspace[] = "Workspace";
inline constexpr char kFramework[] = "Framework";
inline constexpr char kInterfaces[] = "Interfaces";
inline constexpr char kFile[] = "File";
inline constexpr char kClass[] = "Class";
inline constexpr char kMethod[] = "Method";
inline constexpr char kArg[] = "Arg";
// Of the C++ facts.
inline constexpr char kBase[] = "Base";
inline constexpr char kField[] = "Field";
inline constexpr char kEnum[] = "Enum";
inline constexpr char kEnumerator[] = "Enumerator";
inline constexpr char kAlias[] = "Alias";
inline constexpr char kVariable[] = "Variable";
inline constexpr char kMacro[] = "Macro";
inline constexpr char kOpaqueClass[] = "OpaqueClass";
}  // namespace tag

// Attribute names.
namespace attribute {
inline constexpr char kName[] = "Name";
inline constexpr char kAut[] = "Aut";
inline constexpr char kLevel[] = "@ZOR2Level";
inline constexpr char kUsage[] = "@ZOR2Usage";
inline constexpr char kDeprecated[] = "Deprecated";
inline constexpr char kAccess[] = "Access";
inline constexpr char kType[] = "Type";
inline constexpr char kProperty[] = "Property";
inline constexpr char kReturnedType[] = "ReturnedType";
inline constexpr char kSignature[] = "Signature";
inline constexpr char kNodoc[] = "@nodoc";
inline constexpr char kValue[] = "Value";
inline constexpr char kRetval[] = "Retval";
inline constexpr char kLine[] = "Line";
// Of the C++ facts.
inline constexpr char kFacts[] = "Facts";
inline constexpr char kImplicit[] = "Implicit";
inline constexpr char kInherited[] = "Inherited";
inline constexpr char kQualifiers[] = "Qualifiers";
inline constexpr char kTraits[] = "Traits";
inline constexpr char kSize[] = "Size";
inline constexpr char kAlign[] = "Align";
inline constexpr char kVirtual[] = "Virtual";
inline constexpr char kBitOffset[] = "BitOffset";
inline constexpr char kBitWidth[] = "BitWidth";
inline constexpr char kStatic[] = "Static";
inline constexpr char kScoped[] = "Scoped";
}  // namespace attribute

}  // namespace zor2::xml
