#pragma once
// The group of collapsible panels (zu::TZuGroup) with its panels, link items and styles (the
// plain, vendor and XP looks), and the tab sheet and page control extensions (zu::TZuTabSheet,
// zu::TZuPageControl).

#include "ZuPackage10/Foundation.h"
#include "ZuPackage10/Text.h"
#include "src/panels/ZuComponentStyles.h"
#include "src/panels/ZuGroup.h"
#include "src/panels/ZuPageControl.h"
#include "src/panels/ZuPanel.h"
#include "src/panels/ZuPanelItem.h"
#include "src/panels/ZuPanelStyles.h"
#include "src/panels/ZuStyles.h"
#include "src/panels/ZuTabSheet.h"
