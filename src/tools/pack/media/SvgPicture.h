#pragma once

#include <string_view>

#include "engine/render/PictureFile.h"

/// Rasterises an SVG drawing, one pixel to a canvas unit. The <svg> element may carry
/// data-border="LEFT BOTTOM RIGHT TOP" (or one number) for nine-slicing and data-scale for more or fewer pixels.
/// `sharedDefinitions` are gradients and styles that the drawing may use. Throws DataError.
PictureFile RasterizeSvg(std::string_view svg, std::string_view sharedDefinitions);
