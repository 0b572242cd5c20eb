/*
 * Computes smoothing steps, tolerant comparisons, intersections, Bezier points and combinatorics
 * from the arguments alone, so calls need no order. The Vector3 comparison applies the float one
 * to each axis. LeBezierCurve builds its own coefficients in doubles instead of calling
 * LeCombination, whose results are limited to 32 bits.
 */
#include "framework/util/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/base/Log.h"

using engine::Log;
using engine::Str;
using engine::Vector3;

MathUtil::MathUtil() : m_fInv360(1.0f / 360.0f) {}

float MathUtil::SimpleFeedbackFloat(float fCurrent, float fTarget, float fKd, float fDt) const {
    // The cap makes a long frame land on the target: with fKd 5, an fDt of 0.1 covers half the gap
    // and 0.2 or more covers all of it.
    float k = std::min(fKd * fDt, 1.0f);
    return fCurrent + (fTarget - fCurrent) * k;
}

Vector3 MathUtil::SimpleFeedback(Vector3 vCurrent, Vector3 vTarget, float fKd, float fDt) const {
    float k = std::min(fKd * fDt, 1.0f);
    return vCurrent + (vTarget - vCurrent) * k;
}

// The tolerance is absolute: near 1e6, where floats lie 0.0625 apart, 0.0001 amounts to exact
// equality. NaN never matches.
bool MathUtil::IsFloatValueEqual(float f1, float f2, float f3) const { return f2 - f3 <= f1 && f1 <= f2 + f3; }

bool MathUtil::IsVector3ValueEqual(Vector3 vec1, Vector3 vec2, float f3) const {
    return IsFloatValueEqual(vec1.x, vec2.x, f3) && IsFloatValueEqual(vec1.y, vec2.y, f3) &&
           IsFloatValueEqual(vec1.z, vec2.z, f3);
}

float MathUtil::Clamp(float fValue, float fMin, float fMax) const {
    if (fValue < fMin) return fMin;
    if (fValue > fMax) return fMax;
    return fValue;
}

bool MathUtil::IntersectLineWaterPlane(Vector3 vOrg, Vector3 vDir, Vector3& vOut) const {
    vOut = Vector3::zero();
    if (vDir.y == 0) return false;
    // The water plane is y = 0: from height 6 with vDir.y -2, t is 3.
    float t = -vOrg.y / vDir.y;
    vOut = vOrg + vDir * t;
    return true;
}

bool MathUtil::IntersectLinePlane(Vector3 vOrg, Vector3 vDir, const engine::Plane& plane, Vector3& vOut) const {
    vOut = Vector3::zero();
    float d = Vector3::Dot(vDir, plane.normal);
    if (d == 0) return false;
    // Points p on the plane satisfy Dot(p, normal) + distance = 0; this solves that for t.
    float t = -(plane.distance + Vector3::Dot(vOrg, plane.normal)) / d;
    vOut = vOrg + vDir * t;
    return true;
}

bool MathUtil::IsCollideLineSphere(Vector3 vOrg, Vector3 vDir, Vector3 vCenter, float fRad) const {
    Vector3 m = vCenter - vOrg;
    float c = Vector3::Dot(m, m) - fRad * fRad;
    // c is the squared distance to the centre minus the squared radius, so 0 or less means vOrg is
    // already inside or on the sphere.
    if (c <= 0) return true;
    float b = Vector3::Dot(vDir, m);
    // b is how far along vDir the centre lies; a negative b means the sphere is behind. For a
    // centre 5 ahead and 1 aside with radius 2, c is 22 and b * b is 25: a hit.
    return b >= 0 && c <= b * b;
}

Vector3 MathUtil::LeBezierCurve(const std::vector<Vector3>& pControl, float t, int nControl) const {
    if (nControl < 0) return Vector3::zero();
    if (nControl > kMaxBezierDegree) {
        Log::Error(Str("MathUtil.LeBezierCurve: degree ", nControl, " is above ", kMaxBezierDegree));
        return Vector3::zero();
    }
    if (pControl.size() < static_cast<size_t>(nControl) + 1) {
        Log::Error(Str("MathUtil.LeBezierCurve: degree ", nControl, " needs ", nControl + 1, " points, got ",
                       pControl.size()));
        return Vector3::zero();
    }
    // The binomial coefficients grow past 32-bit integers from degree 13 on; built up one from
    // the other in doubles, they stay exact far beyond any curve the game draws.
    const double u = 1.0 - t;
    double coefficient = 1;  // n over r
    double x = 0, y = 0, z = 0;
    for (int r = 0; r <= nControl; ++r) {
        // For degree 3 this yields 1, 3, 3, 1.
        if (r > 0) coefficient = coefficient * (nControl - r + 1) / r;
        // std::pow(0, 0) is 1, so t = 0 gives the first control point and t = 1 the last.
        double w = coefficient * std::pow(u, nControl - r) * std::pow(static_cast<double>(t), r);
        x += w * pControl[r].x;
        y += w * pControl[r].y;
        z += w * pControl[r].z;
    }
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

int MathUtil::LeCombination(int nN, int nR) const {
    if (nR < 0 || nR > nN) return 0;
    // n over r equals n over n - r, so the shorter loop is taken.
    int r = std::min(nR, nN - nR);
    // Each step is itself a binomial coefficient, so the division is exact.
    int64_t result = 1;
    for (int i = 1; i <= r; ++i) {
        result = result * (nN - r + i) / i;
        // Steps never shrink, so one above the limit settles the answer; stopping here also keeps
        // the next 64-bit product from overflowing.
        if (result > std::numeric_limits<int32_t>::max()) {
            Log::Error(Str("MathUtil.LeCombination: ", nN, " over ", nR, " does not fit in 32 bits"));
            return 0;
        }
    }
    return static_cast<int>(result);
}

int MathUtil::LeFactorial(int nF) const {
    if (nF > kMaxFactorial) {
        Log::Error(Str("MathUtil.LeFactorial: ", nF, "! does not fit in 32 bits"));
        return 0;
    }
    int result = 1;
    for (int i = 2; i <= nF; ++i) result *= i;
    return result;
}
