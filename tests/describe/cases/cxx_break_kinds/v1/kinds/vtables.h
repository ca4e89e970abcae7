// Header-visible changes, one namespace each (see the case's steps).
#pragma once

namespace virtual_appended {
class C { public: C(); virtual ~C(); virtual void A(); };
}  // namespace virtual_appended

namespace virtual_inserted {
class C { public: C(); virtual ~C(); virtual void A(); virtual void B(); };
}  // namespace virtual_inserted

namespace virtual_removed {
class C { public: C(); virtual ~C(); virtual void A(); virtual void B(); };
}  // namespace virtual_removed

namespace virtual_reordered {
class C { public: C(); virtual ~C(); virtual void A(); virtual void B(); };
}  // namespace virtual_reordered

namespace pure_virtual_added {
class C { public: C(); virtual ~C(); virtual void A(); };
}  // namespace pure_virtual_added

namespace virtual_became_pure {
class C { public: C(); virtual ~C(); virtual void A(); };
}  // namespace virtual_became_pure

namespace class_became_final {
class C { public: C(); virtual ~C(); virtual void A(); };
}  // namespace class_became_final

namespace virtual_became_final {
class C { public: C(); virtual ~C(); virtual void A(); };
}  // namespace virtual_became_final

namespace private_virtual_changed {
class C { public: C(); virtual ~C(); private: virtual void Hook(int); };
}  // namespace private_virtual_changed

namespace virtual_appended_not_derivable {
class C { public: static C* Make(); virtual void A(); private: C(); };
}  // namespace virtual_appended_not_derivable

namespace virtual_appended_final_class {
class C final { public: C(); virtual void A(); };
}  // namespace virtual_appended_final_class

namespace virtual_inserted_not_derivable {
class C { public: static C* Make(); virtual void A(); virtual void B(); private: C(); };
}  // namespace virtual_inserted_not_derivable

namespace override_added {
struct B { virtual ~B(); virtual void A(); }; class C : public B { public: C(); };
}  // namespace override_added
