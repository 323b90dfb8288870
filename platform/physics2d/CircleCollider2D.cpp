/*
 * Builds the circle's world shape from the transform, offset and radius.
 */
#include "platform/physics2d/CircleCollider2D.h"

namespace plat {

Shape2D CircleCollider2D::worldShape() const { return Shape2D::circle(transform(), offset(), radius_); }

}  // namespace plat
