/*
 * Builds the XML output tree of an interface description from a FrameworkDescription. The root is
 * a workspace holding one framework, which holds an interfaces element per group, a file element
 * per described header, and under each file its classes, then its enumerations, aliases,
 * variables, macros and opaque classes. Most text attributes pass through DocumentText, so bytes
 * XML cannot carry become visible escapes. Optional values become attributes only when present,
 * line numbers only when nonzero, and most flags only as "Y" when set. The caller owns the
 * returned root and the elements it holds.
 */
#include "describe/interface_document.h"

#include "platform/xml/interface_names.h"
#include "platform/xml/xml_characters.h"

namespace zor2::describe {

// kNonVirtual breaks out of the switch so that it shares the final return with any value outside
// the four enumerators; both give "NonVirtual".
const char* MethodKindName(MethodKind kind) {
  switch (kind) {
    case MethodKind::kVirtual:
      return "Virtual";
    case MethodKind::kPureVirtual:
      return "PureVirtual";
    case MethodKind::kStatic:
      return "Static";
    case MethodKind::kNonVirtual:
      break;
  }
  return "NonVirtual";
}

// A tab or line end is below 0x20 and so takes the slow path, where it is kept as it is if
// DecodeUtf8 accepts it and XML allows it.
std::string DocumentText(std::string_view text) {
  // Most texts are printable ASCII, which stays as it is.
  bool plain = true;
  for (char c : text) plain = plain && c >= 0x20 && c < 0x7F;
  if (plain) return std::string(text);
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string kept;
  kept.reserve(text.size());
  while (!text.empty()) {
    char32_t code_point = 0;
    const size_t length = xml::DecodeUtf8(text, &code_point);
    // A decodable character that XML allows is copied as its original bytes, so valid UTF-8 text
    // comes out unchanged.
    if (length > 0 && xml::IsXmlCharacter(code_point)) {
      kept.append(text.substr(0, length));
      text.remove_prefix(length);
      continue;
    }
    // A byte that is no UTF-8, or a character that XML forbids, is written
    // as an escape, one byte at a time, so that nothing is lost from sight.
    const size_t bytes = length > 0 ? length : 1;
    // A lone byte that DecodeUtf8 gives length 0 is escaped by itself: 0xFF gives 0xFF >> 4 = 15
    // and 0xFF & 0xF = 15, so "\xFF". A decoded character XML forbids has all its bytes escaped,
    // so U+FFFE (EF BF BE) becomes "\xEF\xBF\xBE".
    for (size_t i = 0; i < bytes; ++i) {
      const auto byte = static_cast<unsigned char>(text[i]);
      kept += "\\x";
      kept += kHex[byte >> 4];
      kept += kHex[byte & 0xF];
    }
    text.remove_prefix(bytes);
  }
  return kept;
}

namespace {

// Every string attribute set through here goes through DocumentText first, so raw bytes that XML
// cannot carry never reach the element.
void Set(xml::OutputElement* element, std::string_view name, std::string_view value) {
  element->SetAttribute(name, DocumentText(value));
}

void SetOptional(xml::OutputElement* element, std::string_view name,
                 const std::optional<std::string>& value) {
  if (value) Set(element, name, *value);
}

// A line of 0 marks a member the compiler declared, with no place in the header, so no line
// attribute is written for it.
void SetLine(xml::OutputElement* element, unsigned line) {
  if (line > 0) element->SetAttribute(xml::attribute::kLine, std::to_string(line));
}

// Writes one method element, with its attributes in a fixed order and one arg child per parameter
// in the order of method.args. The "Y" flags are left out when false rather than written as "N".
void AddMethod(xml::OutputElement* parent, const MethodDescription& method) {
  xml::OutputElement* element = parent->AddChild(xml::tag::kMethod);
  Set(element, xml::attribute::kName, method.name);
  Set(element, xml::attribute::kAccess, method.access);
  Set(element, xml::attribute::kType, MethodKindName(method.kind));
  SetOptional(element, xml::attribute::kProperty, method.property);
  SetOptional(element, xml::attribute::kReturnedType, method.returned_type);
  Set(element, xml::attribute::kSignature, method.signature);
  if (method.nodoc) element->SetAttribute(xml::attribute::kNodoc, "Y");
  SetOptional(element, xml::attribute::kDeprecated, method.deprecated);
  SetLine(element, method.line);
  if (method.implicit) element->SetAttribute(xml::attribute::kImplicit, "Y");
  if (method.inherited) element->SetAttribute(xml::attribute::kInherited, "Y");
  SetOptional(element, xml::attribute::kQualifiers, method.qualifiers);
  for (const ArgDescription& arg : method.args) {
    xml::OutputElement* arg_element = element->AddChild(xml::tag::kArg);
    Set(arg_element, xml::attribute::kType, arg.type);
    Set(arg_element, xml::attribute::kName, arg.name);
    SetOptional(arg_element, xml::attribute::kValue, arg.value);
    if (arg.retval) arg_element->SetAttribute(xml::attribute::kRetval, "Y");
  }
}

// Writes the number in decimal, and nothing at all when it is absent. A size of 0 is still
// written, because only absence leaves it out.
void SetNumber(xml::OutputElement* element, std::string_view name,
               const std::optional<long long>& value) {
  if (value) element->SetAttribute(name, std::to_string(*value));
}

// What C++ says of a class beyond its methods: its traits, size and
// alignment, then its bases and data members, in the order it declares them.
void AddClassFacts(xml::OutputElement* element, const ClassDescription& described) {
  SetOptional(element, xml::attribute::kTraits, described.traits);
  SetNumber(element, xml::attribute::kSize, described.size);
  SetNumber(element, xml::attribute::kAlign, described.align);
  for (const BaseDescription& base : described.bases) {
    xml::OutputElement* base_element = element->AddChild(xml::tag::kBase);
    Set(base_element, xml::attribute::kType, base.type);
    Set(base_element, xml::attribute::kAccess, base.access);
    if (base.is_virtual) base_element->SetAttribute(xml::attribute::kVirtual, "Y");
  }
  for (const FieldDescription& field : described.fields) {
    xml::OutputElement* field_element = element->AddChild(xml::tag::kField);
    Set(field_element, xml::attribute::kName, field.name);
    Set(field_element, xml::attribute::kType, field.type);
    Set(field_element, xml::attribute::kAccess, field.access);
    SetNumber(field_element, xml::attribute::kBitOffset, field.bit_offset);
    // bit_width is an optional<int>, not an optional<long long>, so it is written here with the
    // same rule instead of through SetNumber.
    if (field.bit_width)
      field_element->SetAttribute(xml::attribute::kBitWidth, std::to_string(*field.bit_width));
    if (field.is_static) field_element->SetAttribute(xml::attribute::kStatic, "Y");
    SetOptional(field_element, xml::attribute::kValue, field.value);
    SetLine(field_element, field.line);
  }
}

// The enumerations, aliases, variables, macros and opaque classes of a file,
// after its classes.
void AddFileTypes(xml::OutputElement* file_element, const FileDescription& file) {
  for (const EnumDescription& described : file.enums) {
    xml::OutputElement* element = file_element->AddChild(xml::tag::kEnum);
    Set(element, xml::attribute::kName, described.name);
    element->SetAttribute(xml::attribute::kScoped, described.scoped ? "Y" : "N");
    SetOptional(element, xml::attribute::kType, described.type);
    SetLine(element, described.line);
    for (const EnumeratorDescription& enumerator : described.enumerators) {
      xml::OutputElement* enumerator_element = element->AddChild(xml::tag::kEnumerator);
      Set(enumerator_element, xml::attribute::kName, enumerator.name);
      Set(enumerator_element, xml::attribute::kValue, enumerator.value);
    }
  }
  for (const AliasDescription& alias : file.aliases) {
    xml::OutputElement* element = file_element->AddChild(xml::tag::kAlias);
    Set(element, xml::attribute::kName, alias.name);
    Set(element, xml::attribute::kType, alias.type);
    SetLine(element, alias.line);
  }
  for (const VariableDescription& variable : file.variables) {
    xml::OutputElement* element = file_element->AddChild(xml::tag::kVariable);
    Set(element, xml::attribute::kName, variable.name);
    Set(element, xml::attribute::kType, variable.type);
    SetOptional(element, xml::attribute::kValue, variable.value);
    SetLine(element, variable.line);
  }
  for (const MacroDescription& macro : file.macros) {
    xml::OutputElement* element = file_element->AddChild(xml::tag::kMacro);
    Set(element, xml::attribute::kName, macro.name);
    Set(element, xml::attribute::kValue, macro.value);
    SetLine(element, macro.line);
  }
  for (const OpaqueClassDescription& opaque : file.opaque_classes) {
    xml::OutputElement* element = file_element->AddChild(xml::tag::kOpaqueClass);
    Set(element, xml::attribute::kName, opaque.name);
    SetLine(element, opaque.line);
  }
}

}  // namespace

// Walks the framework's groups and files in their stored order, so the document keeps the order in
// which the groups and files were described.
std::unique_ptr<xml::OutputElement> BuildDocument(const FrameworkDescription& framework) {
  auto root = std::make_unique<xml::OutputElement>(xml::tag::kWorkspace);
  xml::OutputElement* framework_element = root->AddChild(xml::tag::kFramework);
  Set(framework_element, xml::attribute::kName, framework.name);
  for (const GroupDescription& group : framework.groups) {
    xml::OutputElement* group_element = framework_element->AddChild(xml::tag::kInterfaces);
    group_element->SetAttribute(xml::attribute::kName, group.name);
    for (const FileDescription& file : group.files) {
      xml::OutputElement* file_element = group_element->AddChild(xml::tag::kFile);
      Set(file_element, xml::attribute::kName, file.name);
      Set(file_element, xml::attribute::kAut, file.aut);
      SetOptional(file_element, xml::attribute::kLevel, file.level);
      SetOptional(file_element, xml::attribute::kUsage, file.usage);
      SetLine(file_element, 1);
      file_element->SetAttribute(xml::attribute::kFacts, "C++");
      // Classes come first, each with its facts before its methods; AddFileTypes then appends the
      // file's other declarations after them.
      for (const ClassDescription& described : file.classes) {
        xml::OutputElement* class_element = file_element->AddChild(xml::tag::kClass);
        Set(class_element, xml::attribute::kName, described.name);
        Set(class_element, xml::attribute::kAut, described.aut);
        SetOptional(class_element, xml::attribute::kDeprecated, described.deprecated);
        SetLine(class_element, described.line);
        AddClassFacts(class_element, described);
        for (const MethodDescription& method : described.methods) {
          AddMethod(class_element, method);
        }
      }
      AddFileTypes(file_element, file);
    }
  }
  return root;
}

}  // namespace zor2::describe
