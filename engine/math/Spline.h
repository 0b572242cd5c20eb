#pragma once
// Curves for lines drawn through a few points (a fishing line, a trail): centripetal
// Catmull-Rom through points, cubic Bezier from end points and control points, and polylines
// sampled from either for a line renderer.
//
// Centripetal (alpha 0.5) Catmull-Rom spaces its knots by the square root of the distance
// between points, so it neither loops nor cusps inside a segment. Repeated points are safe: a
// neighbour on top of its segment's end borrows the segment's own spacing, and a segment whose
// ends coincide is that point. Nothing here makes a NaN out of finite points.
#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace engine::Spline {

// Samples per segment are clamped to this range; 1 gives the control polyline itself.
inline constexpr int kMaxSamplesPerSegment = 256;

// The centripetal Catmull-Rom segment from p1 (t = 0) to p2 (t = 1), with p0 and p3 its
// neighbours. t is not clamped.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);

// The cubic Bezier from p0 (t = 0) to p3 (t = 1) with control points p1, p2:
// (1-t)^3 p0 + 3(1-t)^2 t p1 + 3(1-t) t^2 p2 + t^3 p3. t is not clamped.
Vector3 Bezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);

// The Catmull-Rom curve through every point, as a polyline of `samplesPerSegment` samples per
// segment plus the last point: (n - 1) * samplesPerSegment + 1 points for n >= 2, the points
// as given for fewer. Every control point appears exactly. The ends are extended by mirroring
// their neighbour. `out` is cleared first, so a caller can reuse it every frame.
void SampleCatmullRom(std::span<const Vector3> points, int samplesPerSegment, std::vector<Vector3>& out);

// A Bezier path: p0, c, c, p1, c, c, p2, ... (3k + 1 points, k segments), sampled like
// SampleCatmullRom; every end point appears exactly. Points after the last whole segment are
// left out with a warning.
void SampleBezier(std::span<const Vector3> points, int samplesPerSegment, std::vector<Vector3>& out);

}  // namespace engine::Spline
