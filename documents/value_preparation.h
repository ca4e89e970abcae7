#pragma once

#include <string>
#include <string_view>

namespace zor2 {

// Prepares one attribute value of an input document for the rules, as a value
// rewrite (xml::ValueRewrite): the spellings of the long integer types are
// normalised as NormalizeTypeNames does, then entity and character references
// are decoded as DecodeXmlReferences does, so that the normalisation only ever
// sees the text as written in the document. Both steps are made in one scan
// from one candidate ("&", "long", "QEXDOUBLE128") to the next, which
// writes into `rewritten` only for a value that changes, reusing its capacity.
bool PrepareValue(std::string_view value, std::string* rewritten);

// Bytes of which a value must hold one for PrepareValue to change it (the
// reader's triggers): "&" of a reference, "g" of "long" (rarer in values than
// its other letters) and "Q" of "QEXDOUBLE128".
inline constexpr std::string_view kPreparedValueTriggers = "&gQ";

}  // namespace zor2
