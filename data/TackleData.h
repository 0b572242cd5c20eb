/*
 * Collects compile-time constants for the fishing tackle in a class that serves as a namespace:
 * all members are static and constexpr, so there is no state and no object is needed. The bone and
 * line counts also size the pose tables further down, so a count and its tables have to change
 * together.
 */
#pragma once
// Fixed pose, physics and colour constants of rod, reel, line and lure.
#include <array>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

class TackleData {
public:
    // Bones, guides and line points; the lure's and the line springs' physics.
    static constexpr int nRodBoneNum = 7;
    // One less than the bone count, but a literal of its own: changing nRodBoneNum does not move
    // it.
    static constexpr int nRodGuideNum = 6;
    // Sizes vRetryLinePos. A larger number still compiles and leaves the added points without
    // measured positions; a smaller one fails to compile because the list is too long.
    static constexpr int nLineNum = 15;
    static constexpr float fLureInitMass = 0.001f;
    static constexpr float fLureInitDrag = 7.5f;
    static constexpr float fLureInitSpringForce = 0.6f;
    static constexpr float fLureInitSpringDamper = 0.001f;
    static constexpr float fLureInitSpringMaxDist = 0.01f;
    static constexpr float fSpringForce = 0.3f;
    // The lure has two sets of values, those with Init in the name and these. They differ widely:
    // the mass is 0.001 there and 0.5 here, the drag 7.5 there and 0 here, so do not mix members
    // of the two.
    static constexpr float fLureMass = 0.5f;
    static constexpr float fLureDrag = 0.f;
    static constexpr float fLureSpringForce = 0.2f;
    static constexpr float fLureSpringDamper = 0.01f;
    static constexpr float fLureSpringMaxDist = 0.01f;
    static constexpr float fSpringMass = 0.0003f;
    static constexpr float fSpringMaxDist = 0.01f;
    static constexpr float fSpringDrag = 7.9f;
    static constexpr float fSpringDamper = 0.06f;

    // Poses and distances of cast, pull and jerk.
    static constexpr float fCastLureDist = 9.12f;
    static constexpr engine::Vector3 vRodInitRot{56.86566f, 8.031606f, 5.955992f};
    static constexpr engine::Vector3 vRodInitPos{-0.2520034f, 3.131434f, 0.5948393f};
    // As degrees, the last angle is a full turn less 0.0177. Blending it to the 0 of
    // vRodCastEndRot number by number would sweep almost a whole turn; blending as rotations takes
    // the short way.
    static constexpr engine::Vector3 vRodCastStartRot{9.88844f, 4.446205f, 359.9823f};
    static constexpr engine::Vector3 vRodCastEndRot{71.49638f, 0.f, 0.f};
    // Entry i here and entry i of fRodBonePullEndRot belong to the same bone. Bone 0 goes down
    // from 270 to 230, while bone 1 goes up from 1 to 15. A list that is too short would compile
    // and fill up with zeros.
    static constexpr std::array<float, nRodBoneNum> fRodBonePullStartRot{270.f, 1.f, 1.f, 2.5f, 3.f, 3.5f, 5.f};
    static constexpr std::array<float, nRodBoneNum> fRodBonePullEndRot{230.f, 15.f, 13.f, 12.f, 17.f, 15.f, 12.f};
    static constexpr engine::Vector3 vRodPullOffset{-0.2959485f, 3.15455f, 0.4550778f};
    static constexpr float fRodRotY = 7.5f;
    static constexpr float fRodJerkRotZ = 90.f;
    static constexpr engine::Vector3 vRodJerkRightPos{3.f, 3.3f, -0.5f};
    static constexpr engine::Vector3 vRodJerkLeftPos{-3.f, 3.3f, -0.5f};
    static constexpr engine::Vector3 vWatingLurePos{-0.2421961f, -0.3f, 9.139211f};
    static constexpr engine::Vector3 vReelButtonPos{0.f, -65.f, 2.f};
    static constexpr float fDrivingStdDist = 10.f;
    static constexpr float fDrivingMaxDist = 100.f;
    static constexpr float fCastPointMaxSpeed = 40.f;
    static constexpr float fCastPointMaxHeight = 1.f;
    static constexpr float fAutoReelUnit = 1.f;
    // Points along a sagging line: y falls from 3.18 to -0.14, with the last two points below
    // zero, while z grows by about 0.5 a step and by 0.29 at the end. The outer braces are for
    // std::array, the inner ones for the array inside it.
    static constexpr std::array<engine::Vector3, nLineNum> vRetryLinePos{{
        {-0.2517123f, 3.181662f, 2.250092f},    {-0.2514167f, 2.8623f, 2.743729f},
        {-0.2511204f, 2.554217f, 3.238569f},    {-0.2508238f, 2.257829f, 3.734014f},
        {-0.250527f, 1.973309f, 4.229812f},     {-0.25023f, 1.700724f, 4.725876f},
        {-0.2499328f, 1.440099f, 5.22218f},     {-0.2496355f, 1.191449f, 5.718719f},
        {-0.2493381f, 0.9547845f, 6.215493f},   {-0.2490405f, 0.7301165f, 6.712506f},
        {-0.2487428f, 0.517463f, 7.209743f},    {-0.2484449f, 0.316844f, 7.707179f},
        {-0.2481469f, 0.1282255f, 8.20493f},    {-0.2478484f, -0.04856512f, 8.703528f},
        {-0.2476755f, -0.1439164f, 8.992288f},
    }};
    static constexpr float fReadyRodAngLimit = 0.5f;
    static constexpr float fLandingRodAngLimit = 0.9f;
    static constexpr float fReelSoundUnit = 10.f;
    static constexpr float fDamageConst = 10.f;

    // Line colours.
    static constexpr engine::Color colorLine01{0.f, 1.f, 0.f, 1.f};
    static constexpr engine::Color colorLine02{0.f, 1.f, 1.f, 1.f};
    static constexpr engine::Color colorLine03{1.f, 0.4f, 0.f, 1.f};
    static constexpr engine::Color colorLine04{1.f, 1.f, 0.f, 1.f};
    static constexpr engine::Color colorLine05{0.f, 0.2f, 1.f, 1.f};
    static constexpr engine::Color colorLine06{0.8156f, 0.f, 1.f, 1.f};
    static constexpr engine::Color colorLine07{1.f, 1.f, 1.f, 1.f};
};
