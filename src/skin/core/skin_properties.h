#pragma once

// Window properties are QObject dynamic properties of the same names: the 1-based indices that
// tie a widget to its record, and the event filter that stands for its window procedure.

#include <QObject>

#include "skin/core/skin_records.h"

namespace tarvelo {

// Property names, exactly as every skin family reads them.
namespace prop {
inline constexpr char kHwProc[] = "Hw_hProc";
inline constexpr char kHwLbId[] = "Hw_lbID";
inline constexpr char kHwFuId[] = "Hw_FuID";
inline constexpr char kKjZtys[] = "Kj_Ztys";
inline constexpr char kKjDxjb[] = "Kj_dxjb";
inline constexpr char kKjWtjb[] = "Kj_wtjb";
inline constexpr char kKjFuId[] = "Kj_FuID";
inline constexpr char kKjLbId[] = "Kj_lbID";
inline constexpr char kKjHProc[] = "Kj_hProc";
inline constexpr char kMngdZct[] = "Mngd_zct";
}  // namespace prop

// An index property (Hw_lbID, Hw_FuID, Kj_FuID, ...); a missing property reads as 0.
int IndexProperty(const QObject* object, const char* name);
void SetIndexProperty(QObject* object, const char* name, int value);
// The event filter stored in Hw_hProc / Kj_hProc, or nullptr.
QObject* ProcProperty(const QObject* object, const char* name = prop::kHwProc);
void SetProcProperty(QObject* object, QObject* filter, const char* name = prop::kHwProc);

// The properties a family's controls carry: toolbars use their own Kj_ names.
struct FamilyProperties {
  const char* listIndex;
  const char* ownerIndex;
  const char* proc;
};
inline constexpr FamilyProperties kHwProperties{prop::kHwLbId, prop::kHwFuId, prop::kHwProc};
inline constexpr FamilyProperties kKjProperties{prop::kKjLbId, prop::kKjFuId, prop::kKjHProc};
constexpr FamilyProperties PropertiesOf(ControlFamily family) {
  return family == ControlFamily::kToolbars ? kKjProperties : kHwProperties;
}

}  // namespace tarvelo
