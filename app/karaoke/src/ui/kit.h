// All that a window of the player is drawn with: the GUI layer, icons, texts, colours and the shared widgets.
// Widgets show a text as it is given, so pass it through `tr`.
#pragma once

#include "ui/style/style.h"
#include "ui/style/surfaces.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/meter.h"
#include "ui/widgets/popup.h"
#include "ui/widgets/slider_row.h"
#include "ui/widgets/switches.h"
#include "zov_gui/gui.h"
#include "zov_gui/icons.h"
#include "zov_i18n/tr.h"
