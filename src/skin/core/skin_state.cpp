/*
 * Keeps the engine's one state object and finds the record behind a widget by searching its window
 * table. A control climbs its parents until WindowIndexOf matches a table entry, and SkinRecord
 * turns that index into the record. Index 0 stands for "not found" throughout, so the lookups can
 * be chained without a test in between.
 */
#include "skin/core/skin_state.h"

#include <QVariant>

#include "skin/core/skin_properties.h"

namespace tarvelo {

SkinEngineState& SkinState() {
  static SkinEngineState state;
  return state;
}

SkinWindowRecord* SkinRecord(int index) {
  auto* slot = SkinState().skinWindowTable.at(index);
  return slot ? slot->get() : nullptr;
}

int IndexProperty(const QObject* object, const char* name) {
  return object ? object->property(name).toInt() : 0;
}

void SetIndexProperty(QObject* object, const char* name, int value) {
  object->setProperty(name, value);
}

QObject* ProcProperty(const QObject* object, const char* name) {
  return object ? object->property(name).value<QObject*>() : nullptr;
}

void SetProcProperty(QObject* object, QObject* filter, const char* name) {
  // A null filter stores an invalid QVariant, which removes a dynamic property; ProcProperty then
  // reads nullptr.
  object->setProperty(name, filter ? QVariant::fromValue(filter) : QVariant());
}

int WindowIndexOf(const QObject* window) {
  if (!window) return 0;
  const auto& table = SkinState().skinWindowTable;
  for (int i = 1; i <= table.size(); ++i) {
    // Each slot up to size() must hold a record, because it is dereferenced untested.
    if ((*table.at(i))->window == window) return i;
  }
  return 0;
}

SkinWindowRecord* SkinRecordOf(const QObject* window) {
  return SkinRecord(WindowIndexOf(window));
}

int OwningWindowIndex(const QWidget* control) {
  // Starts at the control itself, so a skinned window finds its own index.
  for (const QWidget* w = control; w; w = w->parentWidget()) {
    if (const int index = WindowIndexOf(w)) return index;
  }
  return 0;
}

int ContainerIndexOf(const SkinWindowRecord& record, const QWidget* control) {
  if (!control) return 0;
  for (int k = 1; k <= record.containers.size(); ++k) {
    if (record.containers.at(k)->window == control) return k;
  }
  return 0;
}

SkinWindowRecord* OwningRecord(const QWidget* control) {
  return SkinRecord(OwningWindowIndex(control));
}

}  // namespace tarvelo
