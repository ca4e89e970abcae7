#include "describe/interface_document.h"

#include "platform/xml/xml_characters.h"

namespace zor2::describe {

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
    if (length > 0 && xml::IsXmlCharacter(code_point)) {
      kept.append(text.substr(0, length));
      text.remove_prefix(length);
      continue;
    }
    // A byte that is no UTF-8, or a character that XML forbids, is written
    // as an escape, one byte at a time, so that nothing is lost from sight.
    const size_t bytes = length > 0 ? length : 1;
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

void Set(xml::OutputElement* element, std::string_view name, std::string_view value) {
  element->SetAttribute(name, DocumentText(value));
}

void SetOptional(xml::OutputElement* element, std::string_view name,
                 const std::optional<std::string>& value) {
  if (value) Set(element, name, *value);
}

void SetLine(xml::OutputElement* element, unsigned line) {
  if (line > 0) element->SetAttribute("Line", std::to_string(line));
}

void AddMethod(xml::OutputElement* parent, const MethodDescription& method) {
  xml::OutputElement* element = parent->AddChild("Method");
  Set(element, "Name", method.name);
  Set(element, "Access", method.access);
  Set(element, "Type", MethodKindName(method.kind));
  SetOptional(element, "Property", method.property);
  SetOptional(element, "ReturnedType", method.returned_type);
  Set(element, "Signature", method.signature);
  if (method.nodoc) element->SetAttribute("@nodoc", "Y");
  SetOptional(element, "Deprecated", method.deprecated);
  SetLine(element, method.line);
  if (method.implicit) element->SetAttribute("Implicit", "Y");
  if (method.inherited) element->SetAttribute("Inherited", "Y");
  SetOptional(element, "Qualifiers", method.qualifiers);
  for (const ArgDescription& arg : method.args) {
    xml::OutputElement* arg_element = element->AddChild("Arg");
    Set(arg_element, "Type", arg.type);
    Set(arg_element, "Name", arg.name);
    SetOptional(arg_element, "Value", arg.value);
    if (arg.retval) arg_element->SetAttribute("Retval", "Y");
  }
}

void SetNumber(xml::OutputElement* element, std::string_view name,
               const std::optional<long long>& value) {
  if (value) element->SetAttribute(name, std::to_string(*value));
}

// What C++ says of a class beyond its methods: its traits, size and
// alignment, then its bases and data members, in the order it declares them.
void AddClassFacts(xml::OutputElement* element, const ClassDescription& described) {
  SetOptional(element, "Traits", described.traits);
  SetNumber(element, "Size", described.size);
  SetNumber(element, "Align", described.align);
  for (const BaseDescription& base : described.bases) {
    xml::OutputElement* base_element = element->AddChild("Base");
    Set(base_element, "Type", base.type);
    Set(base_element, "Access", base.access);
    if (base.is_virtual) base_element->SetAttribute("Virtual", "Y");
  }
  for (const FieldDescription& field : described.fields) {
    xml::OutputElement* field_element = element->AddChild("Field");
    Set(field_element, "Name", field.name);
    Set(field_element, "Type", field.type);
    Set(field_element, "Access", field.access);
    SetNumber(field_element, "BitOffset", field.bit_offset);
    if (field.bit_width) field_element->SetAttribute("BitWidth", std::to_string(*field.bit_width));
    if (field.is_static) field_element->SetAttribute("Static", "Y");
    SetOptional(field_element, "Value", field.value);
    SetLine(field_element, field.line);
  }
}

// The enumerations, aliases, variables, macros and opaque classes of a file,
// after its classes.
void AddFileTypes(xml::OutputElement* file_element, const FileDescription& file) {
  for (const EnumDescription& described : file.enums) {
    xml::OutputElement* element = file_element->AddChild("Enum");
    Set(element, "Name", described.name);
    element->SetAttribute("Scoped", described.scoped ? "Y" : "N");
    SetOptional(element, "Type", described.type);
    SetLine(element, described.line);
    for (const EnumeratorDescription& enumerator : described.enumerators) {
      xml::OutputElement* enumerator_element = element->AddChild("Enumerator");
      Set(enumerator_element, "Name", enumerator.name);
      Set(enumerator_element, "Value", enumerator.value);
    }
  }
  for (const AliasDescription& alias : file.aliases) {
    xml::OutputElement* element = file_element->AddChild("Alias");
    Set(element, "Name", alias.name);
    Set(element, "Type", alias.type);
    SetLine(element, alias.line);
  }
  for (const VariableDescription& variable : file.variables) {
    xml::OutputElement* element = file_element->AddChild("Variable");
    Set(element, "Name", variable.name);
    Set(element, "Type", variable.type);
    SetOptional(element, "Value", variable.value);
    SetLine(element, variable.line);
  }
  for (const MacroDescription& macro : file.macros) {
    xml::OutputElement* element = file_element->AddChild("Macro");
    Set(element, "Name", macro.name);
    Set(element, "Value", macro.value);
    SetLine(element, macro.line);
  }
  for (const OpaqueClassDescription& opaque : file.opaque_classes) {
    xml::OutputElement* element = file_element->AddChild("OpaqueClass");
    Set(element, "Name", opaque.name);
    SetLine(element, opaque.line);
  }
}

}  // namespace

std::unique_ptr<xml::OutputElement> BuildDocument(const FrameworkDescription& framework) {
  auto root = std::make_unique<xml::OutputElement>("Workspace");
  xml::OutputElement* framework_element = root->AddChild("Framework");
  Set(framework_element, "Name", framework.name);
  for (const GroupDescription& group : framework.groups) {
    xml::OutputElement* group_element = framework_element->AddChild("Interfaces");
    group_element->SetAttribute("Name", group.name);
    for (const FileDescription& file : group.files) {
      xml::OutputElement* file_element = group_element->AddChild("File");
      Set(file_element, "Name", file.name);
      Set(file_element, "Aut", file.aut);
      SetOptional(file_element, "@ZOR2Level", file.level);
      SetOptional(file_element, "@ZOR2Usage", file.usage);
      SetLine(file_element, 1);
      file_element->SetAttribute("Facts", "C++");
      for (const ClassDescription& described : file.classes) {
        xml::OutputElement* class_element = file_element->AddChild("Class");
        Set(class_element, "Name", described.name);
        Set(class_element, "Aut", described.aut);
        SetOptional(class_element, "Deprecated", described.deprecated);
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
