#pragma once
// Rendering painters into pixels: supersampled rendering, trimming and copying.

#include <cairo.h>

#include "frame_table.h"
#include "painters.h"

namespace artgen {

// Renders the painter into a width x height ARGB surface, drawn supersample
// times larger and reduced with a box filter for smooth edges.
cairo_surface_t* renderFrame(const Painter& painter, int width, int height, int supersample);

// Smallest rectangle holding every pixel with any opacity; a fully clear
// picture keeps a 1 x 1 rectangle.
Trim opaqueBounds(cairo_surface_t* surface);
Trim unite(const Trim& a, const Trim& b);

// Copies a rectangle of source to (x, y) of target, replacing what was there.
void copyRect(cairo_surface_t* source, const Trim& rect, cairo_surface_t* target, int x, int y);

// Clears every pixel of the surface outside the rectangle.
void clearOutside(cairo_surface_t* surface, const Trim& keep);
// Repeats the outermost pixels of the rectangle one pixel outwards, so that
// smooth scaling never blends a frame's edge with what lies beside it.
void extrudeEdges(cairo_surface_t* surface, int x, int y, int width, int height);

}  // namespace artgen
