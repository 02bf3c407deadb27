/*
 * Loads an SVG through librsvg and draws it whole or one element at a time. The constructor
 * settles the document's size in pixels, and both measuring and drawing of elements use it as
 * their viewport. A box from elementBox therefore only needs scaling and shifting to tell where
 * renderElement puts the element. Failures are thrown as std::runtime_error.
 */
#include "svg_document.h"

#include <librsvg/rsvg.h>

#include <stdexcept>

namespace sol::cardgen {

namespace {

// Takes over `error`, which may be null; its text is copied before it is freed.
[[noreturn]] void fail(const std::string& what, GError* error) {
  std::string message = what;
  if (error != nullptr) {
    message += ": ";
    message += error->message;
    g_error_free(error);
  }
  throw std::runtime_error(message);
}

RsvgRectangle toRsvg(const Box& box) { return {box.x, box.y, box.width, box.height}; }

}  // namespace

SvgDocument::SvgDocument(const std::string& path) : path_(path) {
  GError* error = nullptr;
  handle_ = rsvg_handle_new_from_file(path.c_str(), &error);
  if (handle_ == nullptr) {
    fail("cannot read " + path, error);
  }
  gdouble width = 0.0;
  gdouble height = 0.0;
  // There is no pixel size when, for example, width or height is a percentage; the viewBox then
  // supplies it.
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle_, &width, &height) == FALSE) {
    RsvgRectangle viewBox{};
    gboolean hasViewBox = FALSE;
    rsvg_handle_get_intrinsic_dimensions(handle_, nullptr, nullptr, nullptr, nullptr,
                                         &hasViewBox, &viewBox);
    if (hasViewBox == FALSE) {
      // The destructor does not run when the constructor throws, so the handle is released here.
      g_object_unref(handle_);
      fail(path + " has no size", nullptr);
    }
    width = viewBox.width;
    height = viewBox.height;
  }
  document_ = {0.0, 0.0, width, height};
}

SvgDocument::~SvgDocument() { g_object_unref(handle_); }

void SvgDocument::render(cairo_t* cr, const Box& target) const {
  GError* error = nullptr;
  const RsvgRectangle viewport = toRsvg(target);
  if (rsvg_handle_render_document(handle_, cr, &viewport, &error) == FALSE) {
    fail("cannot draw " + path_, error);
  }
}

Box SvgDocument::elementBox(const std::string& id) const {
  GError* error = nullptr;
  RsvgRectangle logical{};
  const RsvgRectangle viewport = toRsvg(document_);
  const std::string ref = "#" + id;
  if (rsvg_handle_has_sub(handle_, ref.c_str()) == FALSE) {
    fail(path_ + " has no element " + id, nullptr);
  }
  // Asks for the logical box, which leaves out stroke widths, and passes null for the ink box.
  if (rsvg_handle_get_geometry_for_layer(handle_, ref.c_str(), &viewport, nullptr, &logical,
                                         &error) == FALSE) {
    fail("cannot measure " + id + " in " + path_, error);
  }
  return {logical.x, logical.y, logical.width, logical.height};
}

void SvgDocument::renderElement(cairo_t* cr, const std::string& id, double originX,
                                double originY, double scale) const {
  GError* error = nullptr;
  // The viewport is the whole document, scaled, with its corner at the origin given. An element at
  // x = 300 drawn at scale 0.5 therefore lands at originX + 150, and a caller who wants it
  // elsewhere subtracts that offset first.
  const RsvgRectangle viewport{originX, originY, document_.width * scale,
                               document_.height * scale};
  const std::string ref = "#" + id;
  if (rsvg_handle_render_layer(handle_, cr, ref.c_str(), &viewport, &error) == FALSE) {
    fail("cannot draw " + id + " of " + path_, error);
  }
}

}  // namespace sol::cardgen
