#include "trip/FishLine.h"

#include <cmath>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Spline.h"
#include "engine/scene/LineRenderer.h"

using namespace engine;

namespace {

constexpr const char* kColorProperty = "_BaseColor";
const Vector3 kNoWaterEntry{-1000, 0, 0};

// Widths of the set-up phases: plain, curve, and the thick end of the landing.
struct Phase {
    float startWidth, endWidth;
};
constexpr Phase kPhases[] = {{0.004f, 0.004f}, {0.002f, 0.003f}, {0.002f, 0.02f}};

// The smoothing's knobs (see SmoothLine).
constexpr int kCatmullRomSamples = 4;
constexpr float kControlScale = 0.25f;
constexpr float kMinSpanSqr = 0.01f;     // a span shorter than 0.1 is not split
constexpr float kStraightCos = -0.99f;   // chords this opposite make a straight span
constexpr int kMaxSplitDepth = 6;        // at most 63 points inside one Bezier segment

// The sideways and vertical offsets of middle point k (1 … 3) in a bent mode, as fractions of
// the wave's H and V; fishJump swings the middle point the other way, an S.
struct Bend {
    float h, sag, v;  // x −= h H; y −= sag b + v V
};
constexpr Bend kCurveBends[] = {{0.5f, 1, 0.5f}, {0.7f, 1, 0.7f}, {1, 0.5f, 1}};
constexpr Bend kJumpBends[] = {{0.5f, 1, 0.5f}, {-0.7f, 1, 0.7f}, {1, 0.5f, 1}};

void SplitSpan(const Vector3 (&seg)[4], float t0, Vector3 p0, float t1, Vector3 p1, int depth,
               std::vector<Vector3>& out) {
    if (depth >= kMaxSplitDepth || (p1 - p0).SqrMagnitude() < kMinSpanSqr) return;
    const float tm = (t0 + t1) * 0.5f;
    const Vector3 m = Spline::Bezier(seg[0], seg[1], seg[2], seg[3], tm);
    const Vector3 a = p0 - m, b = p1 - m;
    const float la = a.Magnitude(), lb = b.Magnitude();
    // A middle on top of an end says nothing about the bend: split and look closer.
    const bool bent = la < 1e-6f || lb < 1e-6f || Vector3::Dot(a, b) / (la * lb) > kStraightCos;
    const bool segmentMiddle = std::fabs(tm - 0.5f) < 1e-4f;
    if (!bent && !segmentMiddle) return;
    SplitSpan(seg, t0, p0, tm, m, depth + 1, out);
    out.push_back(m);
    SplitSpan(seg, tm, m, t1, p1, depth + 1, out);
}

}  // namespace

// --- Point ----------------------------------------------------------------------------------

FishLine::Point::Point(GameObject* object) : m_pTransform(object) {
    if (object) m_vStartPos = m_vTargetPos = object->GetTransform().Position();
}

void FishLine::Point::SetPosition(Vector3 v) {
    if (GameObject* g = m_pTransform.Get()) g->GetTransform().SetPosition(v);
    m_vStartPos = m_vTargetPos = v;
    m_flagMove = false;
}

void FishLine::Point::SetTarget(Vector3 v) { SetPosition(v); }

void FishLine::Point::SetTarget(Vector3 v, float fSpeed) {
    if (position() == v && m_pTransform) return;
    m_vStartPos = position();
    m_vTargetPos = v;
    m_flagMove = true;
    m_fSpeed = fSpeed * 20;
}

void FishLine::Point::OnMove(float fTime) {
    GameObject* g = m_pTransform.Get();
    if (!g) return;
    Transform& t = g->GetTransform();
    const Vector3 now = t.Position();
    t.SetPosition(now + (m_vTargetPos - now) * Mathf::Clamp(m_fSpeed * fTime, 0.f, 1.f));
    if (t.Position() == m_vTargetPos) m_flagMove = false;
}

bool FishLine::Point::IsObjectMoving() const {
    GameObject* g = m_pTransform.Get();
    return g && g->GetTransform().Position() != m_vTargetPos;
}

Vector3 FishLine::Point::position() const {
    GameObject* g = m_pTransform.Get();
    return g ? g->GetTransform().Position() : Vector3{};
}

// --- the chain ------------------------------------------------------------------------------

LineRenderer* FishLine::m_pRenderer() const { return gameObject().GetComponent<LineRenderer>(); }

void FishLine::SetUp(GameObject* start, GameObject* end, int nLinePhase, int nAddLineCount) {
    Clear();
    m_StartPoint = start;
    m_EndPoint = end;
    if (!start || !end) {
        Log::Warning(Str("FishLine '", Name(), "': set up without ", start ? "an end" : "a start", "; left cleared"));
        return;
    }
    m_flag_Clear = false;
    int middle = nAddLineCount;
    if (middle < 0 || middle > kMaxMiddlePoints) {
        Log::Warning(Str("FishLine '", Name(), "': ", nAddLineCount, " middle points asked; ", kMaxMiddlePoints,
                         " at most"));
        middle = Mathf::Clamp(middle, 0, kMaxMiddlePoints);
    }

    m_listLine.emplace_back(start);
    m_listLine.back().SetPosition(start->GetTransform().Position());
    if (LineRenderer* r = m_pRenderer(); r && nLinePhase >= 0 && nLinePhase < 3) {
        r->SetStartWidth(kPhases[nLinePhase].startWidth);
        r->SetEndWidth(kPhases[nLinePhase].endWidth);
        r->SetStartColor(Color::white());
        r->SetEndColor(Color{0.4f, 1, 1, 1});
        r->SetPositionCount(0);
    }
    m_fBaseRatio = 1.f / static_cast<float>(middle + 1);
    const Vector3 s = start->GetTransform().Position(), e = end->GetTransform().Position();
    for (int k = 1; k <= middle; ++k) {
        GameObject* point = GameObject::Create(Str("Point", k - 1), &transform());
        m_listGameobject.emplace_back(point);
        m_listLine.emplace_back(point);
        m_listLine.back().SetPosition(s + (e - s) * (static_cast<float>(k) * m_fBaseRatio));
    }
    m_listLine.emplace_back(end);
    m_listLine.back().SetPosition(e);
}

void FishLine::Clear() {
    m_flag_Clear = true;
    if (LineRenderer* r = m_pRenderer()) r->SetPositionCount(0);
    for (Ref<GameObject>& g : m_listGameobject)
        if (GameObject* object = g.Get()) Destroy(object);
    m_listGameobject.clear();
    m_listLine.clear();
}

// --- modes and the wave ---------------------------------------------------------------------

void FishLine::SetLineStatus(LineStatus status) {
    lineStatus = status;
    switch (status) {
        case LineStatus::fishJump: StartWave(0.4f, 1.4f); break;
        case LineStatus::easingToCurve: StartWave(1, 1); break;
        default: StopWave(); break;
    }
}

bool FishLine::IsWaving() const { return wave_.IsRunning(); }

void FishLine::OnEnable() {
    // A hidden line lost its wave with its routines; it waves again when shown.
    if (lineStatus == LineStatus::fishJump || lineStatus == LineStatus::easingToCurve) SetLineStatus(lineStatus);
}

void FishLine::StartWave(float timeFactor, float distanceFactor) {
    StopWave();
    if (!IsActiveAndEnabled()) return;  // OnEnable starts it
    wave_ = StartRoutine([this, timeFactor, distanceFactor] { return Wave(timeFactor, distanceFactor); });
}

void FishLine::StopWave() {
    StopRoutine(wave_);
    wave_ = {};
}

Task<> FishLine::Wave(float timeFactor, float distanceFactor) {
    const float hAmplitude = distanceFactor * 0.05f, hPeriod = timeFactor * 0.5f;
    const float vAmplitude = distanceFactor * 0.03f, vPeriod = timeFactor * 0.8f;
    float hTarget = 0, vTarget = 0;  // where each offset heads now
    float hTimer = 0, vTimer = 0;    // since each last flipped
    float hDue = 0, vDue = 0;        // when each flips next
    bool first = true;
    while (true) {
        RandomSource& random = Random::UI();
        if (first || hTimer >= hDue) {
            hTarget = (hTarget > 0 ? -hAmplitude : hAmplitude) + random.Range(-0.01f, 0.01f);
            hDue = hPeriod + random.Range(-0.1f, 0.1f);
            hTimer = 0;
        }
        first = false;
        if (vTimer > vDue) {
            vTarget = (vTarget > 0 ? -vAmplitude : vAmplitude) + random.Range(-0.01f, 0.01f);
            vDue = vPeriod + random.Range(-0.2f, 0.2f);
            vTimer = 0;
        }
        currentHWaveDist += (hTarget - currentHWaveDist) * Mathf::Clamp01(hTimer / hPeriod);
        currentVWaveDist += (vTarget - currentVWaveDist) * Mathf::Clamp01(vTimer / vPeriod);
        const float dt = Time::DeltaTime();
        hTimer += dt;
        vTimer += dt;
        co_await NextFrame();
    }
}

// --- the update -----------------------------------------------------------------------------

void FishLine::OnUpdate(float fTime) {
    if (m_flag_Clear || m_listLine.size() < 2) return;
    // An end gone with its object (a released fish) would pull the line to the origin: the
    // line holds its last drawing until the next set-up.
    if (!m_listLine.front().Object() || !m_listLine.back().Object()) return;
    if (!m_flagEndObjectMove && (m_listLine.front().IsObjectMoving() || m_listLine.back().IsObjectMoving()))
        m_flagRender = m_flagEndObjectMove = true;
    if (m_flagEndObjectMove) ReAim();
    Draw();
    for (Point& p : m_listLine)
        if (p.IsEasing()) p.OnMove(fTime);
}

void FishLine::ReAim() {
    Point& first = m_listLine.front();
    Point& last = m_listLine.back();
    const Vector3 s = first.position(), e = last.position();
    const float b = std::fabs(e.y - s.y) * 0.1f;
    const float h = currentHWaveDist, v = currentVWaveDist;
    const int middle = static_cast<int>(m_listLine.size()) - 2;
    for (int k = 1; k <= middle; ++k) {
        Vector3 p = s + (e - s) * (static_cast<float>(k) * m_fBaseRatio);
        Point& point = m_listLine[static_cast<size_t>(k)];
        const bool bent = lineStatus == LineStatus::easingToCurve || lineStatus == LineStatus::fishJump;
        // The bends are written for three middle points; any others sit on the chord.
        if (bent && k <= 3) {
            const Bend& bend = (lineStatus == LineStatus::fishJump ? kJumpBends : kCurveBends)[k - 1];
            p.x -= bend.h * h;
            p.y -= bend.sag * b + bend.v * v;
        }
        switch (lineStatus) {
            case LineStatus::straight: point.SetTarget(p); break;
            case LineStatus::easingToStraight:
            case LineStatus::easingToCurve: point.SetTarget(p, 5); break;
            case LineStatus::fishJump: point.SetTarget(p, 0.7f); break;
        }
    }
    first.SetPosition(s);
    last.SetPosition(e);
}

void FishLine::Draw() {
    LineRenderer* r = m_pRenderer();
    if (!r || !m_flagRender) return;
    chain_.clear();
    for (const Point& p : m_listLine) chain_.push_back(p.position());
    if (lineStatus == LineStatus::straight) {
        r->SetPositions(chain_);
        return;
    }
    SmoothLine(chain_, drawn_);
    r->SetPositions(drawn_);
}

// The chain goes through a centripetal Catmull-Rom spline of 4 samples per segment (the engine's:
// open, each end extended by mirroring its neighbour), so the curve passes through every point
// of the chain. A cubic Bezier path is fitted through those samples: each sample is an anchor,
// and its two control points lie along the tangent (next − previous sample, normalized) at 0.25
// of the chord to each side; an end's single control point lies at 0.25 of its one chord. The
// path is drawn by adaptive subdivision of each segment: a span shorter than 0.1 is kept whole;
// a longer one is split at its middle when the chords from that middle to the span's ends bend
// (cosine above −0.99) or when it is the segment's middle, which every long segment shows.
// Every chain point is therefore a vertex, the ends exactly, and a straight chain draws straight.
void FishLine::SmoothLine(const std::vector<Vector3>& chain, std::vector<Vector3>& out) {
    out.clear();
    if (chain.size() < 2) {
        out = chain;
        return;
    }
    std::vector<Vector3> anchors;
    Spline::SampleCatmullRom(chain, kCatmullRomSamples, anchors);
    const size_t n = anchors.size();
    std::vector<Vector3> before(n), after(n);  // each anchor's incoming and outgoing control
    for (size_t i = 0; i < n; ++i) {
        const Vector3 p = anchors[i];
        if (i == 0) {
            after[i] = p + (anchors[1] - p) * kControlScale;
            continue;
        }
        if (i == n - 1) {
            before[i] = p - (p - anchors[i - 1]) * kControlScale;
            continue;
        }
        const Vector3 tangent = (anchors[i + 1] - anchors[i - 1]).Normalized();
        before[i] = p - tangent * (kControlScale * Vector3::Distance(p, anchors[i - 1]));
        after[i] = p + tangent * (kControlScale * Vector3::Distance(p, anchors[i + 1]));
    }
    out.push_back(anchors[0]);
    for (size_t i = 0; i + 1 < n; ++i) {
        const Vector3 seg[4] = {anchors[i], after[i], before[i + 1], anchors[i + 1]};
        SplitSpan(seg, 0, seg[0], 1, seg[3], 0, out);
        out.push_back(anchors[i + 1]);
    }
}

// --- what the line answers ------------------------------------------------------------------

Vector3 FishLine::GetTouchWaterPosi() const {
    const LineRenderer* r = m_pRenderer();
    if (!r || r->PositionCount() == 0) return kNoWaterEntry;
    const Vector3 a = r->GetPosition(0);
    const Vector3 b = r->GetPosition(r->PositionCount() - 1);
    if (!(b.y < kWaterY)) return kNoWaterEntry;
    // b is below the water; a at or above it meets it on the segment, a below it is clamped
    // back to the start rather than reaching past it.
    const float t = a.y >= kWaterY ? -a.y / (b.y - a.y) : 0.f;
    return a + (b - a) * t;
}

void FishLine::DoDragSkill(Vector3 dir) {
    if (m_flag_Clear || m_listLine.size() < 2) return;
    const float side = dir.x > 0 ? 8.f : -8.f;
    const Vector3 s = m_listLine.front().position(), e = m_listLine.back().position();
    static constexpr float kShares[] = {0.5f, 1, 0.7f};
    const int middle = static_cast<int>(m_listLine.size()) - 2;
    for (int k = 1; k <= middle; ++k) {
        Vector3 p = s + (e - s) * (static_cast<float>(k) * m_fBaseRatio);
        if (k <= 3) p.x += kShares[k - 1] * side;
        m_listLine[static_cast<size_t>(k)].SetPosition(p);
    }
}

void FishLine::SetPosition(int index, Vector3 position) {
    if (LineRenderer* r = m_pRenderer()) r->SetPosition(index, position);
}

void FishLine::ChangeColor(Color32 color) {
    lineColor = color;
    if (LineRenderer* r = m_pRenderer()) r->SetMaterialColor(kColorProperty, Color(color));
}

void FishLine::Declare(FieldsOf<FishLine>&) {}
