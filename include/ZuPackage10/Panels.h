#pragma once
// Styles and the panel group: style components, panels with animated collapse, their link items,
// the group that stacks them (zu::TZuGroup), and the tab sheet and page control extensions.

#include "ZuPackage10/Foundation.h"
#include "src/panels/ZuGroup.h"
#include "src/panels/ZuPageControl.h"
#include "src/panels/ZuPanel.h"
#include "src/panels/ZuPanelItem.h"
#include "src/panels/ZuStyles.h"
#include "src/panels/ZuTabSheet.h"
