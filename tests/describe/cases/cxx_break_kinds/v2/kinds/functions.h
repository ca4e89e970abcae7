// Header-visible changes, one namespace each (see the case's steps).
#pragma once

namespace removed_function {
void Walk();
}  // namespace removed_function

namespace last_function_removed {
}  // namespace last_function_removed

namespace param_type_changed {
void Run(long);
}  // namespace param_type_changed

namespace param_added {
void Run(int, int);
}  // namespace param_added

namespace param_removed {
void Run(int);
}  // namespace param_removed

namespace return_type_changed {
long Run();
}  // namespace return_type_changed

namespace default_argument_changed {
void Run(int = 2);
}  // namespace default_argument_changed

namespace param_pointer_level {
void Run(int**);
}  // namespace param_pointer_level

namespace param_became_reference {
void Run(int&);
}  // namespace param_became_reference

namespace param_const_reference {
void Run(const int&);
}  // namespace param_const_reference

namespace param_renamed {
void Run(int b);
}  // namespace param_renamed

namespace noexcept_added {
void Run() noexcept;
}  // namespace noexcept_added

namespace overload_added {
void Run(); void Run(int);
}  // namespace overload_added

namespace function_added {
void Run(); void Walk();
}  // namespace function_added
