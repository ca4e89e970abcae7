// Header-visible changes, one namespace each (see the case's steps).
#pragma once

namespace template_default_argument {
template <class T = int> struct C { T a; };
}  // namespace template_default_argument

namespace inline_function_body {
inline int C() { return 1; }
}  // namespace inline_function_body

namespace anonymous_struct_typedef_field {
typedef struct { int a; } C;
}  // namespace anonymous_struct_typedef_field
