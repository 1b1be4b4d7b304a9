#pragma once
// The runtime the components stand on: the run-time library (vcl::StrToInt, vcl::Format...),
// the object model and form files (vcl::TComponent, published tables, ReadComponentFromText),
// the framework's graphics, controls and forms (vcl::TForm, vcl::TButton, vcl::Application),
// the window system's backends (win::backend::InstallDefault, the headless backend), and the
// package's start-up (zu::InitializePackage), which a program calls once before it creates forms.

#include "platform/backend/DefaultBackend.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/classes/Classes.h"
#include "platform/classes/FormReader.h"
#include "platform/classes/FormWriter.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/comctrls/PageControl.h"
#include "platform/vcl/extctrls/Panel.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/graphics/Graphics.h"
#include "platform/vcl/stdctrls/Button.h"
#include "platform/vcl/stdctrls/Label.h"
#include "platform/vcl/stdctrls/SpeedButton.h"
#include "src/package/ZuPackage10.h"
