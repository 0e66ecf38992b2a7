#pragma once

// The engine's global state: the skin settings and SkinWindowTable, and the lookups from a
// widget to its record. The 1-based indices are what the outside sees; inside the engine objects
// hold their record by reference (the table owns records through unique_ptr, so addresses survive
// renumbering).

#include <QByteArray>
#include <QIcon>
#include <QObject>
#include <QWidget>

#include <memory>

#include "skin/core/one_based_list.h"
#include "skin/core/skin_records.h"

namespace tarvelo {

// Global engine state, one instance.
struct SkinEngineState {
  OneBasedList<std::unique_ptr<SkinWindowRecord>> skinWindowTable;
  QByteArray skinImage;  // encoded JPEG or PNG; empty until SetSkinImage
  Colour skinColour = 0;
  int imagePlacement = kPlaceTiledAcross;
  Colour themeColour = kDefaultThemeColour;
  int veilAlpha = kDefaultVeilAlpha;
  bool skinChildControls = true;
  bool skinCtlColours = false;
  int trackbarSwitch = 1;
  bool listFocusRing = true;
  int borderWidth = 3;
  bool firstSizePending = true;
  QIcon windowIcon;  // drawn at the left of every caption
};

SkinEngineState& SkinState();
// The record at a 1-based index of SkinWindowTable, or nullptr.
SkinWindowRecord* SkinRecord(int index);
// The record of a skinned top-level window, or nullptr.
SkinWindowRecord* SkinRecordOf(const QObject* window);

// Lookups; 0 means "not found".
int WindowIndexOf(const QObject* window);
int OwningWindowIndex(const QWidget* control);
// The record of the skinned window a control belongs to, or nullptr.
SkinWindowRecord* OwningRecord(const QWidget* control);
int ContainerIndexOf(const SkinWindowRecord& record, const QWidget* control);

}  // namespace tarvelo
