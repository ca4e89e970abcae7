#pragma once

#include "rules/element_pairs.h"
#include "rules/report_mirror.h"

namespace zor2 {

// The rules of the C++ rule set ("-cxx") that look at a class pair as a
// whole, for classes whose both sides have "Traits" (what the reference
// class's traits allow clients decides what breaks them), under `report`:
// - CBF: a class that clients could derive from became final;
// - VTHC: the virtual functions that a polymorphic class introduces changed
//   (removed, moved, or, where clients derive, added);
// - PVMHBA: a class that clients derive from has a new pure virtual function
//   (under a "Method" element named after the checked method);
// - for a class that clients create or derive from: CSHC for its size or
//   alignment, BCHC for its bases, and, under a "Field" element, DMHC and
//   DMHM for its public and protected data members.
void CompareCxxClasses(const ClassPair& classes, ReportMirror& report);

}  // namespace zor2
