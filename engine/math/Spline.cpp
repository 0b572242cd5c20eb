/*
 * Evaluates single Catmull-Rom and Bezier segments and samples whole paths of them into a caller's
 * vector. Both samplers push a segment's start point unchanged, then its evaluated interior, and
 * add the final point after the loop, so joints are exact and not doubled.
 */
#include "engine/math/Spline.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine::Spline {
namespace {

// Knot intervals shorter than this count as repeated points.
constexpr float kTinyInterval = 1e-4f;

// The centripetal knot interval: |b - a|^0.5.
float KnotInterval(Vector3 a, Vector3 b) { return std::sqrt(std::sqrt((b - a).SqrMagnitude())); }

// Zero and negative counts become 1, which skips the interior loop and leaves just the segment
// ends.
int ClampSamples(int samples) { return std::clamp(samples, 1, kMaxSamplesPerSegment); }

}  // namespace

Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float d1 = KnotInterval(p1, p2);
    if (d1 < kTinyInterval) return Vector3::LerpUnclamped(p1, p2, t);  // the segment is a point
    float d0 = KnotInterval(p0, p1);
    float d2 = KnotInterval(p2, p3);
    // With p0 on top of p1, borrowing d1 avoids a division by zero and makes m1 half of p2 - p1.
    if (d0 < kTinyInterval) d0 = d1;
    if (d2 < kTinyInterval) d2 = d1;
    // The Barry-Goldman pyramid on knots (0, d0, d0 + d1, ...) written as a Hermite segment on
    // [0, 1]: its end tangents, scaled by the segment's own interval d1.
    Vector3 m1 = ((p1 - p0) / d0 - (p2 - p0) / (d0 + d1) + (p2 - p1) / d1) * d1;
    // For evenly spaced points the tangents reduce to (p2 - p0) / 2 and (p3 - p1) / 2.
    Vector3 m2 = ((p2 - p1) / d1 - (p3 - p1) / (d1 + d2) + (p3 - p2) / d2) * d1;
    float t2 = t * t, t3 = t2 * t;
    // At t = 0 only h00 is nonzero and at t = 1 only h01, so the curve meets p1 and p2.
    float h00 = 2 * t3 - 3 * t2 + 1;  // p1
    float h10 = t3 - 2 * t2 + t;      // m1
    float h01 = -2 * t3 + 3 * t2;     // p2
    float h11 = t3 - t2;              // m2
    return p1 * h00 + m1 * h10 + p2 * h01 + m2 * h11;
}

Vector3 Bezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

void SampleCatmullRom(std::span<const Vector3> points, int samplesPerSegment, std::vector<Vector3>& out) {
    // `points` must not view `out`, whose elements end here.
    out.clear();
    if (points.size() < 2) {
        out.assign(points.begin(), points.end());
        return;
    }
    const int samples = ClampSamples(samplesPerSegment);
    const size_t last = points.size() - 1;
    out.reserve(last * static_cast<size_t>(samples) + 1);
    for (size_t i = 0; i < last; ++i) {
        Vector3 p1 = points[i], p2 = points[i + 1];
        // Mirroring points 1 and 3 gives -1, so the missing neighbour lies as far away as the real
        // one.
        Vector3 p0 = i > 0 ? points[i - 1] : p1 * 2.0f - p2;
        Vector3 p3 = i + 1 < last ? points[i + 2] : p2 * 2.0f - p1;
        out.push_back(p1);
        for (int s = 1; s < samples; ++s)
            out.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(s) / static_cast<float>(samples)));
    }
    out.push_back(points[last]);
}

void SampleBezier(std::span<const Vector3> points, int samplesPerSegment, std::vector<Vector3>& out) {
    out.clear();
    // Must come first: size() - 1 would wrap around for an empty span.
    if (points.empty()) return;
    // Nine points give 2 segments using 7 points, leaving 2 out. One to three points give no
    // segment, and the output is just the first point.
    const size_t segments = (points.size() - 1) / 3;
    if (segments * 3 + 1 != points.size())
        Log::Warning(Str("Bezier path of ", points.size(), " points: the last ", points.size() - 1 - segments * 3,
                         " make no whole segment and are left out"));
    const int samples = ClampSamples(samplesPerSegment);
    out.reserve(segments * static_cast<size_t>(samples) + 1);
    for (size_t k = 0; k < segments; ++k) {
        const Vector3* p = &points[k * 3];
        out.push_back(p[0]);
        for (int s = 1; s < samples; ++s)
            out.push_back(Bezier(p[0], p[1], p[2], p[3], static_cast<float>(s) / static_cast<float>(samples)));
    }
    out.push_back(points[segments * 3]);
}

}  // namespace engine::Spline
