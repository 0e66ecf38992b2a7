#pragma once

#include <QWidget>

#include "platform/control_table.h"

namespace tarvelo {

// The control factory of the pages that show web pages: their web browsers, whose pages never
// hold up the program with a script's box.
QWidget* WebBrowserControl(const ControlSpec& spec, QWidget* parent);

}  // namespace tarvelo
