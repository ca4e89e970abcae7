// Header-visible changes, one namespace each (see the case's steps).
#pragma once

namespace removed_function {
void Run(int); void Walk();
}  // namespace removed_function

namespace last_function_removed {
void Run(int);
}  // namespace last_function_removed

namespace param_type_changed {
void Run(int);
}  // namespace param_type_changed

namespace param_added {
void Run(int);
}  // namespace param_added

namespace param_removed {
void Run(int, int);
}  // namespace param_removed

namespace return_type_changed {
int Run();
}  // namespace return_type_changed

namespace default_argument_changed {
void Run(int = 1);
}  // namespace default_argument_changed

namespace param_pointer_level {
void Run(int*);
}  // namespace param_pointer_level

namespace param_became_reference {
void Run(int);
}  // namespace param_became_reference

namespace param_const_reference {
void Run(int&);
}  // namespace param_const_reference

namespace param_renamed {
void Run(int a);
}  // namespace param_renamed

namespace noexcept_added {
void Run();
}  // namespace noexcept_added

namespace overload_added {
void Run();
}  // namespace overload_added

namespace function_added {
void Run();
}  // namespace function_added
