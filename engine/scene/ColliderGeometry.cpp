#include "engine/scene/ColliderGeometry.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kParallel = 1e-12f;  // below this a direction has no component along an axis

Vector3 NormalOr(Vector3 v, Vector3 fallback) {
    const float m = v.Magnitude();
    return m > 1e-12f ? v / m : fallback;
}

// --- points and segments -------------------------------------------------------------------

float ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float len2 = Vector3::Dot(ab, ab);
    return len2 > 0 ? Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2) : 0.0f;
}

float SqrDistancePointSegment(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 q = a + (b - a) * ClosestOnSegment(p, a, b);
    return (p - q).SqrMagnitude();
}

// The closest points of two segments (p1 q1, p2 q2), as their squared distance.
float SqrDistanceSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
    float s = 0, t = 0;
    if (a <= kParallel && e <= kParallel) return r.SqrMagnitude();
    if (a <= kParallel) {
        t = Mathf::Clamp01(f / e);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= kParallel) {
            s = Mathf::Clamp01(-c / a);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denom = a * e - b * b;
            s = denom > kParallel ? Mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = Mathf::Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Mathf::Clamp01((b - c) / a);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).SqrMagnitude();
}

// --- boxes ---------------------------------------------------------------------------------

Vector3 ToBox(const WorldShape& box, Vector3 world) { return Quaternion::Inverse(box.rotation) * (world - box.center); }

float SqrDistanceLocalPointBox(Vector3 p, Vector3 h) {
    float d2 = 0;
    for (int i = 0; i < 3; ++i) {
        const float excess = Mathf::Abs(p[i]) - h[i];
        if (excess > 0) d2 += excess * excess;
    }
    return d2;
}

// Whether the segment a b (box space) crosses the box.
bool SegmentCrossesBox(Vector3 a, Vector3 b, Vector3 h) {
    const Vector3 d = b - a;
    float enter = 0, leave = 1;
    for (int i = 0; i < 3; ++i) {
        if (Mathf::Abs(d[i]) < kParallel) {
            if (Mathf::Abs(a[i]) > h[i]) return false;
            continue;
        }
        float t1 = (-h[i] - a[i]) / d[i], t2 = (h[i] - a[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        enter = Mathf::Max(enter, t1);
        leave = Mathf::Min(leave, t2);
        if (enter > leave) return false;
    }
    return true;
}

// Squared distance from the segment a b (box space) to the box. The distance to a convex set is
// convex along a line, so a golden-section search over the segment finds its minimum.
float SqrDistanceSegmentBox(Vector3 a, Vector3 b, Vector3 h) {
    if (SegmentCrossesBox(a, b, h)) return 0;
    auto at = [&](float t) { return SqrDistanceLocalPointBox(a + (b - a) * t, h); };
    constexpr float kGolden = 0.6180339887f;
    float lo = 0, hi = 1;
    float x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
    float f1 = at(x1), f2 = at(x2);
    for (int i = 0; i < 48; ++i) {  // 0.618^48: well below a float step of the segment
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kGolden * (hi - lo);
            f1 = at(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kGolden * (hi - lo);
            f2 = at(x2);
        }
    }
    return Mathf::Min(Mathf::Min(f1, f2), Mathf::Min(at(0), at(1)));
}

// Separating-axis test of two oriented boxes: the three axes of each and their nine cross
// products. A small term on the rotation keeps near-parallel edges from making a zero axis
// look separating.
bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
    const Vector3 au[3] = {a.rotation * Vector3::right(), a.rotation * Vector3::up(), a.rotation * Vector3::forward()};
    const Vector3 bu[3] = {b.rotation * Vector3::right(), b.rotation * Vector3::up(), b.rotation * Vector3::forward()};
    const Vector3 ha = a.halfExtents, hb = b.halfExtents;
    float r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Vector3::Dot(au[i], bu[j]);
            absR[i][j] = Mathf::Abs(r[i][j]) + 1e-6f;
        }
    const Vector3 d = b.center - a.center;
    const float t[3] = {Vector3::Dot(d, au[0]), Vector3::Dot(d, au[1]), Vector3::Dot(d, au[2])};

    for (int i = 0; i < 3; ++i) {
        const float rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
        if (Mathf::Abs(t[i]) > ha[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
        if (Mathf::Abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + hb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
            const float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            if (Mathf::Abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

// --- rays ----------------------------------------------------------------------------------

// The entering distance of a ray into a sphere; nullopt when it misses or starts inside.
std::optional<float> RaySphereEnter(const Ray& ray, Vector3 center, float radius) {
    const Vector3 m = ray.origin - center;
    const float b = Vector3::Dot(m, ray.direction);
    const float c = Vector3::Dot(m, m) - radius * radius;
    if (c < 0) return std::nullopt;  // inside
    if (b >= 0) return std::nullopt;  // outside (or on it) and going away
    const float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    return Mathf::Max(0.0f, -b - Mathf::Sqrt(disc));
}

std::optional<ShapeRayHit> RaySphere(const Ray& ray, float maxDistance, const WorldShape& s) {
    const auto t = RaySphereEnter(ray, s.center, s.radius);
    if (!t || *t > maxDistance) return std::nullopt;
    return ShapeRayHit{*t, NormalOr(ray.GetPoint(*t) - s.center, -ray.direction)};
}

// Slabs in the box's own space: the ray enters at the last of the near planes.
std::optional<ShapeRayHit> RayBox(const Ray& ray, float maxDistance, const WorldShape& box) {
    const Quaternion inv = Quaternion::Inverse(box.rotation);
    const Vector3 o = inv * (ray.origin - box.center);
    const Vector3 d = inv * ray.direction;
    const Vector3 h = box.halfExtents;
    float enter = -Mathf::Infinity, leave = Mathf::Infinity;
    int axis = -1;
    float side = 0;
    for (int i = 0; i < 3; ++i) {
        if (Mathf::Abs(d[i]) < kParallel) {
            if (Mathf::Abs(o[i]) > h[i]) return std::nullopt;
            continue;
        }
        const float t1 = (-h[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
        const float near = Mathf::Min(t1, t2), far = Mathf::Max(t1, t2);
        if (near > enter) {
            enter = near;
            axis = i;
            side = d[i] > 0 ? -1.0f : 1.0f;  // the face the ray comes through faces back at it
        }
        leave = Mathf::Min(leave, far);
        if (enter > leave) return std::nullopt;
    }
    // No near plane ahead: the origin is inside (or the box lies behind).
    if (axis < 0 || enter < 0 || enter > maxDistance) return std::nullopt;
    Vector3 n;
    n[axis] = side;
    return ShapeRayHit{enter, box.rotation * n};
}

// The capsule is its finite cylinder and two end spheres; from outside, the ray enters the
// union where it first enters one of them (entering through a flat end would mean being inside
// an end sphere first).
std::optional<ShapeRayHit> RayCapsule(const Ray& ray, float maxDistance, const WorldShape& s) {
    const Vector3 a = s.center - s.halfSegment, b = s.center + s.halfSegment;
    const float r = s.radius;
    if (SqrDistancePointSegment(ray.origin, a, b) < r * r) return std::nullopt;  // inside
    float best = Mathf::Infinity;
    if (auto t = RaySphereEnter(ray, a, r)) best = *t;
    if (auto t = RaySphereEnter(ray, b, r)) best = Mathf::Min(best, *t);

    const Vector3 ba = b - a, oa = ray.origin - a;
    const float baba = Vector3::Dot(ba, ba);
    if (baba > kParallel) {
        const float bard = Vector3::Dot(ba, ray.direction), baoa = Vector3::Dot(ba, oa);
        // |(o + t d - a) x axis|^2 = r^2 |axis|^2, as qa t^2 + 2 qb t + qc = 0
        const float qa = baba - bard * bard;
        const float qb = baba * Vector3::Dot(oa, ray.direction) - baoa * bard;
        const float qc = baba * Vector3::Dot(oa, oa) - baoa * baoa - r * r * baba;
        const float disc = qb * qb - qa * qc;
        if (qa > kParallel * baba && disc >= 0) {
            const float t = (-qb - Mathf::Sqrt(disc)) / qa;
            const float y = baoa + t * bard;  // along the axis, scaled by |axis|
            if (t >= 0 && y >= 0 && y <= baba) best = Mathf::Min(best, t);
        }
    }
    if (best == Mathf::Infinity || best > maxDistance) return std::nullopt;  // no part entered, or too far
    const Vector3 p = ray.GetPoint(best);
    const Vector3 onAxis = a + ba * ClosestOnSegment(p, a, b);
    return ShapeRayHit{best, NormalOr(p - onAxis, -ray.direction)};
}

}  // namespace

float WorldShape::BoundingRadius() const {
    switch (kind) {
        case ShapeKind::Sphere: return radius;
        case ShapeKind::Box: return halfExtents.Magnitude();
        case ShapeKind::Capsule: return halfSegment.Magnitude() + radius;
    }
    return 0;
}

std::optional<ShapeRayHit> RayShape(const Ray& ray, float maxDistance, const WorldShape& shape) {
    switch (shape.kind) {
        case ShapeKind::Sphere: return RaySphere(ray, maxDistance, shape);
        case ShapeKind::Box: return RayBox(ray, maxDistance, shape);
        case ShapeKind::Capsule: return RayCapsule(ray, maxDistance, shape);
    }
    return std::nullopt;
}

bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
    // One order per pair of kinds: sphere < box < capsule.
    if (static_cast<int>(a.kind) > static_cast<int>(b.kind)) return ShapesOverlap(b, a);
    const float reach = a.radius + b.radius;
    switch (a.kind) {
        case ShapeKind::Sphere:
            switch (b.kind) {
                case ShapeKind::Sphere: return (a.center - b.center).SqrMagnitude() <= reach * reach;
                case ShapeKind::Box:
                    return SqrDistanceLocalPointBox(ToBox(b, a.center), b.halfExtents) <= a.radius * a.radius;
                case ShapeKind::Capsule:
                    return SqrDistancePointSegment(a.center, b.center - b.halfSegment, b.center + b.halfSegment) <=
                           reach * reach;
            }
            break;
        case ShapeKind::Box:
            if (b.kind == ShapeKind::Box) return BoxesOverlap(a, b);
            // b is a capsule
            return SqrDistanceSegmentBox(ToBox(a, b.center - b.halfSegment), ToBox(a, b.center + b.halfSegment),
                                         a.halfExtents) <= b.radius * b.radius;
        case ShapeKind::Capsule:
            return SqrDistanceSegmentSegment(a.center - a.halfSegment, a.center + a.halfSegment,
                                             b.center - b.halfSegment, b.center + b.halfSegment) <= reach * reach;
    }
    return false;
}

}  // namespace engine
