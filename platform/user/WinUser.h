#pragma once
// The whole window system in one include.

#include "platform/user/Backend.h"
#include "platform/user/Clock.h"
#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/Painting.h"
#include "platform/user/Rect.h"
#include "platform/user/ScrollBar.h"
#include "platform/user/Sound.h"
#include "platform/user/Timers.h"
#include "platform/user/UserTypes.h"
#include "platform/user/VirtualKeys.h"
#include "platform/user/Window.h"
#include "platform/user/WindowMessages.h"
#include "platform/user/WindowStyles.h"
