/*
 * Builds the box's world shape from the transform, offset and size.
 */
#include "platform/physics2d/BoxCollider2D.h"

namespace plat {

Shape2D BoxCollider2D::worldShape() const { return Shape2D::box(transform(), offset(), size_); }

}  // namespace plat
