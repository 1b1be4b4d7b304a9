#pragma once
// The object model in one include: objects and the class registry, persistent objects,
// components, events, published-property tables, lists, string lists and collections.

#include "platform/classes/Collection.h"
#include "platform/classes/Component.h"
#include "platform/classes/Events.h"
#include "platform/classes/Filer.h"
#include "platform/classes/Lists.h"
#include "platform/classes/Object.h"
#include "platform/classes/Persistent.h"
#include "platform/classes/Sets.h"
#include "platform/classes/StringList.h"
#include "platform/classes/TypInfo.h"
