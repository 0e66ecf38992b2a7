#pragma once

// The pictures of registered containers: a group box's frame and caption, a tab control's page,
// tabs and gap, or the plain frame of another container, each over the container's backdrop.

#include <QGroupBox>
#include <QImage>
#include <QRect>
#include <QString>

#include "skin/containers/container_look.h"
#include "skin/core/skin_records.h"

namespace tarvelo {

// The platform's caption placement bits of a group box; both together centre the caption.
inline constexpr int kBsLeft = 0x100;
inline constexpr int kBsRight = 0x200;
inline constexpr int kBsCenter = kBsLeft | kBsRight;

// A group box's caption placement as those bits, from its Qt alignment: AlignLeft stands for
// BS_LEFT, AlignRight for BS_RIGHT, AlignHCenter for both; no horizontal flag for neither.
int GroupBoxCaptionStyle(const QGroupBox* box);
// The caption's x for a group box `width` wide and a caption `textWidth` wide: centred with
// both bits, at the margin with BS_LEFT alone, else at the margin from the right edge.
int GroupBoxCaptionX(int width, int textWidth, int style, const ContainerLook& look);
// The caption rectangle (x, 1, N, fontSize + 3) of a group box, N its measured text width;
// empty when the group box has no caption.
QRect GroupBoxCaptionRect(const ContainerSkinRecord& container, const ContainerLook& look);

// Renders the container's picture over its backdrop (which carries its tint), publishes it into
// the window's CompositeBuffer and returns it; the container is then up to date.
QImage PaintContainer(ContainerSkinRecord& container, const ContainerLook& look);
// Frame lines, the cut under the caption and the caption, onto the group box's backdrop.
void PaintGroupBox(const ContainerSkinRecord& container, QImage& image, const ContainerLook& look);
// Page frame, every tab and the gap under the selected tab, onto the tab control's backdrop.
void PaintTabControl(const ContainerSkinRecord& container, QImage& image,
                     const ContainerLook& look);

}  // namespace tarvelo
