#pragma once
// Numeric and geometric routines of the fishing code: tolerant comparisons, clamping, a
// first-order smoothing step, ray intersections with the water plane, a plane and a sphere, and
// Bezier curves of any degree.
#include <vector>

#include "engine/math/Plane.h"
#include "engine/math/Vector.h"
#include "framework/singleton/Singleton.h"

class MathUtil : public Common::Singleton::Singleton<MathUtil> {
public:
    using Vector3 = engine::Vector3;

    // The largest n whose n! fits in 32 bits.
    static constexpr int kMaxFactorial = 12;
    // Bezier coefficients are computed in doubles; above this degree they leave its range.
    static constexpr int kMaxBezierDegree = 1000;

    MathUtil();

    // Smoothing: current + (target - current) * min(kd * dt, 1), never overshooting.
    float SimpleFeedbackFloat(float fCurrent, float fTarget, float fKd, float fDt) const;
    Vector3 SimpleFeedback(Vector3 vCurrent, Vector3 vTarget, float fKd, float fDt) const;

    // Comparisons within a tolerance, both bounds inclusive (0.0001 unless given).
    bool IsFloatValueEqual(float f1, float f2) const { return IsFloatValueEqual(f1, f2, 0.0001f); }
    bool IsFloatValueEqual(float f1, float f2, float f3) const;
    bool IsVector3ValueEqual(Vector3 vec1, Vector3 vec2) const { return IsVector3ValueEqual(vec1, vec2, 0.0001f); }
    bool IsVector3ValueEqual(Vector3 vec1, Vector3 vec2, float f3) const;
    float Clamp(float fValue, float fMin, float fMax) const;

    // Intersections of the line through vOrg along vDir, behind vOrg too. vOut is zero first
    // and stays zero when the line runs parallel (false).
    bool IntersectLineWaterPlane(Vector3 vOrg, Vector3 vDir, Vector3& vOut) const;
    bool IntersectLinePlane(Vector3 vOrg, Vector3 vDir, const engine::Plane& plane, Vector3& vOut) const;
    // vDir is taken as a unit vector.
    bool IsCollideLineSphere(Vector3 vOrg, Vector3 vDir, Vector3 vCenter, float fRad) const;

    // The point at t of the Bezier curve of degree nControl over pControl[0..nControl]; zero
    // for a negative degree, and zero with an error for too few points or too high a degree.
    Vector3 LeBezierCurve(const std::vector<Vector3>& pControl, float t, int nControl) const;
    // n over r, exact; 0 outside 0 <= r <= n, and 0 with an error when it does not fit in 32 bits.
    int LeCombination(int nN, int nR) const;
    // 1 * 2 * ... * nF; 1 below 1, and 0 with an error above kMaxFactorial.
    int LeFactorial(int nF) const;

    float m_fInv360;  // multiplying degrees by it gives turns
};
