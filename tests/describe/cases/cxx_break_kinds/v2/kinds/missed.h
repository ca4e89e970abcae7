// Header-visible changes, one namespace each (see the case's steps).
#pragma once

namespace template_default_argument {
template <class T = long> struct C { T a; };
}  // namespace template_default_argument

namespace inline_function_body {
inline int C() { return 2; }
}  // namespace inline_function_body

namespace anonymous_struct_typedef_field {
typedef struct { long a; } C;
}  // namespace anonymous_struct_typedef_field
