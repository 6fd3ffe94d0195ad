/*
 * Renders an SVG drawing to a PNG with its size and border. RasterizeSvg parses the text with
 * pugixml, reads the header, completes the root element and adds the shared definitions. It then
 * writes the tree out as text again, because librsvg does the drawing from that.
 */
#include "tools/pack/media/SvgPicture.h"

#include <librsvg/rsvg.h>

#include <pugixml.hpp>
#include <sstream>

#include "tools/pack/media/MediaError.h"

namespace {

// Ties a C library's release function to a unique_ptr, so handles are released on exceptions too.
// A null pointer is never passed to it.
template <class T, auto kFree>
using Owned = std::unique_ptr<T, decltype([](T* object) { kFree(object); })>;

// Takes ownership before throwing, so that unwinding frees the GError once its message is in the
// exception.
void ThrowIfSet(GError* error) {
  if (!error) return;
  const Owned<GError, g_error_free> owned(error);
  throw DataError(error->message);
}

/// Reads the size, scale and border from the root element. The viewBox stands in for a missing size.
PictureFile ReadHeader(pugi::xml_node root) {
  Rect viewBox;
  ParseValue(root.attribute("viewBox").value(), viewBox);
  PictureFile file;
  file.pixelsPerUnit = root.attribute("data-scale").as_float(1);
  // A viewBox of 64 by 32 with data-scale 2 and no width or height gives 128 by 64 pixels.
  file.width = Math::RoundToInt(root.attribute("width").as_float(viewBox.width) * file.pixelsPerUnit);
  file.height = Math::RoundToInt(root.attribute("height").as_float(viewBox.height) * file.pixelsPerUnit);
  if (std::min(file.width, file.height) < 1 || std::max(file.width, file.height) > PictureFile::kMaxSide) {
    throw DataError("a picture needs a size from 1 to " + std::to_string(PictureFile::kMaxSide) + " pixels");
  }

  Vector4 border;
  if (!ParseValue(root.attribute("data-border").as_string("0"), border)) {
    throw DataError("data-border takes one number, or four: left, bottom, right, top");
  }
  file.border = {border.x, border.y, border.z, border.w};
  // The border is in canvas units and is scaled only for this comparison. At 20 units and scale 2
  // the picture is 40 pixels wide, so left and right borders that add up to 21 units need 42 and
  // fail.
  if (std::round((border.x + border.z) * file.pixelsPerUnit) > file.width ||
      std::round((border.y + border.w) * file.pixelsPerUnit) > file.height) {
    throw DataError("data-border is larger than the picture");
  }
  return file;
}

// Removes the old attribute first, since append_attribute would otherwise add a second one of the
// same name.
void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
  node.remove_attribute(name);
  node.append_attribute(name) = value.c_str();
}

std::string RenderPng(const std::string& svg, int width, int height) {
  GError* error = nullptr;
  // With no base address, a drawing cannot refer to other files.
  const Owned<RsvgHandle, g_object_unref> drawing(rsvg_handle_new_from_data(AsBytes(svg).data(), svg.size(), &error));
  ThrowIfSet(error);

  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
  // The drawing is fitted to the full pixel size here, which is how data-scale takes effect.
  const RsvgRectangle viewport{0, 0, double(width), double(height)};
  rsvg_handle_render_document(drawing.get(), canvas.get(), &viewport, &error);
  ThrowIfSet(error);

  std::string png;
  // Cairo hands over the PNG in pieces, so they are appended.
  const auto append = [](void* out, const unsigned char* bytes, unsigned size) {
    static_cast<std::string*>(out)->append(AsText({bytes, size}));
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_write_to_png_stream(surface.get(), append, &png);
  return png;
}

}  // namespace

PictureFile RasterizeSvg(std::string_view svg, std::string_view sharedDefinitions) {
  pugi::xml_document document;
  if (const pugi::xml_parse_result parsed = document.load_buffer(svg.data(), svg.size()); !parsed) {
    // The parser reports an offset; the newlines before it give the line, counted from 1.
    const auto line = 1 + std::ranges::count(svg.substr(0, parsed.offset), '\n');
    throw MediaError(int(line), parsed.description());
  }
  pugi::xml_node root = document.child("svg");
  if (!root) throw DataError("there is no <svg> element");
  PictureFile file = ReadHeader(root);

  // The viewBox relates the drawing's units to the viewport. Without one it is built from the
  // size: width 64 and height 32 give "0 0 64 32".
  if (!root.attribute("viewBox")) {
    SetAttribute(root, "viewBox",
                 std::string("0 0 ") + root.attribute("width").value() + " " + root.attribute("height").value());
  }
  // librsvg recognises elements by namespace, so this lets a drawing leave the declaration out.
  SetAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
  // They go last, since the first of two equal ids wins and the drawing's own should.
  if (!sharedDefinitions.empty() && !root.append_buffer(sharedDefinitions.data(), sharedDefinitions.size())) {
    throw DataError("the shared definitions are not well-formed");
  }

  std::ostringstream complete;
  document.save(complete, "", pugi::format_raw);
  file.png = RenderPng(complete.str(), file.width, file.height);
  return file;
}
