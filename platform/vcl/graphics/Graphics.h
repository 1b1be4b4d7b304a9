#pragma once
// The framework's graphics classes in one include.

#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/Brush.h"
#include "platform/vcl/graphics/Canvas.h"
#include "platform/vcl/graphics/Color.h"
#include "platform/vcl/graphics/Font.h"
#include "platform/vcl/graphics/Geometry.h"
#include "platform/vcl/graphics/Graphic.h"
#include "platform/vcl/graphics/GraphicsUnit.h"
#include "platform/vcl/graphics/ImageListApi.h"
#include "platform/vcl/graphics/ImgList.h"
#include "platform/vcl/graphics/JpegImage.h"
#include "platform/vcl/graphics/Pen.h"
#include "platform/vcl/graphics/Picture.h"
#include "platform/vcl/graphics/PngImage.h"
