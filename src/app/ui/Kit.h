#pragma once

// What nearly every screen is built from.

#include "app/Analytics.h"
#include "app/CStrConfig.h"
#include "app/MusicCtrl.h"
#include "app/NotificationNames.h"
#include "app/ZOrder.h"
#include "app/ui/CLabelTTF.h"
#include "app/ui/Factory.h"
#include "app/ui/Layout.h"
#include "engine/actions/Actions.h"
