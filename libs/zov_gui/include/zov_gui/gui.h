// What nearly every piece of a window needs.
#pragma once

#include "zov_gui/chip.h"
#include "zov_gui/containers.h"
#include "zov_gui/fonts.h"
#include "zov_gui/graph.h"
#include "zov_gui/icons.h"
#include "zov_gui/modal.h"
#include "zov_gui/numbers.h"
#include "zov_gui/text_field.h"
#include "zov_gui/widgets.h"
